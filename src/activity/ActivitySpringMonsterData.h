// Three small activity nodes and their helpers: the New Year monster hunt's combats of the day
// (ActivitySpringMonsterData), the items an activity's drops have given, per activity and turn
// (ActivityDropsData, key "activity_turn"), and the random shops with their slots and refresh
// counts (ActivityRandomShopData, key activity * 1000 + turn).
//
//   activity::ActivityDropsHelper::ActivityDropsReq();           // the answer fills ActivityDropsData
//   auto items = agent.Get<activity::ActivityDropsData>().GetItems(7, 3);
//   int free = activity::ActivityRandomShopHelper::FreeTime(7, 3);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/activity.pb.h"
#include "net/messages/drops.pb.h"
#include "net/messages/spring.pb.h"

namespace activity {

class ActivitySpringMonsterData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::int32_t activityID = 0;
  std::int32_t turn = 0;
  std::int32_t todayCombatTimes = 0;

  void OnSpringMonsterInfoNotify(const pbproto::ActivitySpringMonsterInfoNotify& notify);
  // Before a game login: state 0 and the counts of the last account cleared.
  void OnReset() override;
};

class ActivitySpringMonsterHelper {
 public:
  static bool ActivitySpringMonsterDataDirty();
  // The player has reached the world-map stage (PlayerData seasonID above 3).
  static bool IsInSlgState();
};

class ActivityDropsData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::map<std::string, pbproto::ActivityDropsInfo> Infos;

  static std::string Key(std::int32_t activityId, std::int32_t turnId);
  void HandleEvent(const pbproto::ActivityDropsNotify& notify);
  // The drops of that activity and turn; empty without a record.
  std::vector<pbproto::ItemShowInfo> GetItems(std::int32_t activityId, std::int32_t turnId) const;
  void OnReset() override;
};

class ActivityDropsHelper {
 public:
  // Asks the server for the player's own drops (Pid is the logged-in player's uid).
  static void ActivityDropsReq();
};

class ActivityRandomShopData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // In 64 bits: the server's activity ids and turns are not bounded, and the int product overflowed.
  static std::int64_t GetKey(std::int32_t activity, std::int32_t turn) {
    return std::int64_t{turn} + std::int64_t{activity} * 1000;
  }
  // isInit drops the held slot lists (not the shop records); each shop's slots are stored sorted
  // by ascending BuyCount, then Slot.
  void OnActivityRandomShop(const pbproto::ActivityRandomShopNotify& notify);
  const pbproto::ActivityRandomShop* GetActivityRandomShop(std::int32_t activity, std::int32_t turn) const;
  const std::vector<pbproto::ActivityRandomShopItem>* GetActivityRandomShopItems(std::int32_t activity, std::int32_t turn) const;
  // Before a game login: state 0 and both maps emptied (per-account state).
  void OnReset() override;

 private:
  std::map<std::int64_t, std::vector<pbproto::ActivityRandomShopItem>> _activityRandomShopItems;
  std::map<std::int64_t, pbproto::ActivityRandomShop> _activityRandomShop;
};

class ActivityRandomShopHelper {
 public:
  static const std::vector<pbproto::ActivityRandomShopItem>* GetActivityRandomShopItems(std::int32_t activity, std::int32_t turn);
  // FreeRefreshTime / RefreshTime of the shop; 0 when it was never pushed.
  static std::int32_t FreeTime(std::int32_t activity, std::int32_t turn);
  static std::int32_t RefreshTime(std::int32_t activity, std::int32_t turn);
};

}  // namespace activity
