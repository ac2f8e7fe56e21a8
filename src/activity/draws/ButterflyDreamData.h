// The dream-tree draw: a board of prize slots by quality tier, emptied by paid draws of one or
// five. ButterflyDreamData keeps the slots already taken (per quality, their positions), the
// slots the last draw took and the last dream-tree reward, which the open screen shows in
// AliceGetRewardDialog once its animation ends (OpenDreamTreeReward, DreamTreeReward.h). ButterflyDreamHelper sends the draw and
// answers whether a slot is taken; its two flags are shared by every skin of the screen.
//
//   activity::ButterflyDreamHelper::ActivityDrawReq(season->ActivityID, season->Turn, 5);
//   if (data.IsDirty(activity::ButterflyDreamFlag::GalaxyDraw)) Animate(data.GetDrawItems());
//   activity::OpenDreamTreeReward(data).Forget();   // from the screen, once its animation ends
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "activity/draws/GachaAwardDialog.h"
#include "core/GameDataNode.h"
#include "net/messages/butterfly.pb.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/Task.h"

namespace activity {

enum class ButterflyDreamFlag : std::int32_t {
  None = 0,
  Info = 1,           // the taken slots changed
  DreamTreeDraw = 2,  // a draw result arrived (the butterfly skin)
  Refresh = 4,        // reserved
  GalaxyDraw = 8,     // a draw result arrived (the other skins)
};

class ButterflyDreamData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Taken slots: isInit empties the board first; positions are appended as they come.
  void HandleEvent(const pbproto::ActivityButterflyInfoNotify& notify);
  // The slots of the draw just made, replacing the last ones; raises both draw flags.
  void OnceGetEvent(const pbproto::ActivityButterflyDrawBallInfoNotify& notify);
  // Keeps a dream-tree reward (show type 18) until the reward dialog opens for it.
  void ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify);
  // Before a game login: state 0, and the board, the last draw and an unopened reward go (the
  // next account would see them otherwise); the screens' callbacks stay.
  void OnReset() override;

  const std::map<std::int32_t, std::vector<std::int32_t>>& GetItems() const { return getItems; }
  const std::vector<pbproto::ActivityButterflyBallInfo>& GetDrawItems() const { return drawInfos; }

  std::vector<pbproto::ActivityButterflyBallInfo> drawInfos;
  std::map<std::int32_t, std::vector<std::int32_t>> getItems;
  ShowGachaAward _showLoader;
  ShowGachaDesc _showDesc;
  ShowGachaDrawBtn _showDrawBtn;
  std::optional<std::vector<std::int32_t>> ShowInfos;
  std::vector<pbproto::ItemShowInfo> _ShowInfos;
  bool _needShowReward = false;

 private:
  void SetGetItems(const std::vector<pbproto::ActivityButterflyBallInfo>& list, bool isInit);
};

class ButterflyDreamHelper {
 public:
  // ActivityButterflyDrawRequest: a single draw below 5, else a five draw. Checks nothing.
  static void ActivityDrawReq(std::int32_t ActId, std::int32_t TurnId, std::int32_t Num);
  // Whether position `Index` of quality `Qua` is taken on the board the server pushed last.
  static bool HadItem(std::int32_t ActId, std::int32_t TurnId, std::int32_t Qua, std::int32_t Index);
  static ButterflyDreamData* Data();
  // The butterfly skin's draw animation over the last draw's slots; `callback` refreshes the
  // screen when it ends. Nothing without drawn slots.
  static platform::Task<> ShowDreamTreeEffect(std::function<void()> callback);

  // The five-draw choice of the fish, archer and space-travel skins; kept across screens.
  static inline bool IsFive = false;
  // Whether the last animated draw held the grand prize (the reward summary reads it).
  static inline bool isBig = false;
};

}  // namespace activity
