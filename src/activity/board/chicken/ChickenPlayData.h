// The chicken farm: chicks bought with an activity currency grow in numbered slots, speed-up items
// shorten their growth, and a grown chicken is sold or bred with a second grown one of its kind.
// ChickenPlayData keeps the chickens as the server pushes them; ChickenPlayHelper sends the
// farm's requests and answers its rules; ChickenViewHelper reads the display values of a kind
// from the current season's ActivityChicken table.
//
//   activity::ChickenPlayHelper::ChickenReq(pbproto::ChickenReqType::ChickenReqBuy, kindId);
//   if (activity::ChickenPlayHelper::CanRaise(index)) OfferBreeding(index);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/chicken.pb.h"
#include "platform/tasks/Task.h"

namespace activity {

class ChickenPlayData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Merged by slot: a full push replaces the list, otherwise each record replaces the one of its
  // slot or is appended; the slots of DelList go afterwards.
  void OnChickenNotify(const pbproto::ChickenNotify& notify);
  // Before a game login (a silent relogin runs none): the chickens belong to the account, so the
  // list empties with the farm's entry check.
  void OnReset() override;

  std::vector<pbproto::ChickenInfo> ChickenInfos;
};

class ChickenPlayHelper {
 public:
  static constexpr std::int32_t kFarmActivityId = 1006;

  // True after the farm was opened from its season entry, until the next profile push.
  static inline bool IsCheck = false;

  // Buy (param1 = kind), breed and sell (param1 = slot); sent even without a season row.
  static void ChickenReq(pbproto::ChickenReqType type, std::int32_t param1, std::int32_t param2 = 0);
  static void GrowReq(std::int32_t index, const std::vector<pbproto::GroupItem>* list);

  static const pbproto::ChickenInfo* GetChickenInfo(std::int32_t index);
  static std::optional<std::vector<std::int32_t>> GetSpeedItemList();
  // The owned speed-up items that best cover the time until `researchUnixTime`; entries may hold 0.
  static std::vector<pbproto::GroupItem> AutoSpeedUp(std::int64_t researchUnixTime);
  static bool OnlyTwo(std::int32_t index);
  static bool CanRaise(std::int32_t index);
  static bool IsMaxChicken();
  static bool HadEnough(std::int32_t num);
  static bool HadRedPoint(std::int32_t seasonId);
  // The node of the default agent; null without one.
  static ChickenPlayData* Data();
};

class ChickenViewHelper {
 public:
  // The farm screens' ready wait: the season table when it is not loaded yet, then the current
  // season's nested tables.
  static platform::Task<bool> LoadSeasonTables();
  static std::int64_t GetTime(std::int64_t startTime, std::int32_t id);
  static std::int64_t GetMaxTime(std::int32_t id);
  static float GetModesScale(std::int32_t id, pbproto::ChickenStateType type);
  // The breeding results of a kind as the tip ChickenOverviewDoc per (kind, rate) pair, joined by ",".
  static std::string GetDes(std::int32_t id);

  // The speed-up items the player has chosen on a detail screen (shared by every detail screen).
  static void ClearSpeedUpList();
  // Sets the count of the entry of itemId (a count of 0 stays as an entry) or appends one.
  static void AddSpeedUpList(std::int32_t itemId, std::int32_t itemNum);
  static std::int32_t GetSpeedUpNum(std::int32_t itemId);
  // The choice becomes the automatic one for the whole remaining growth.
  static void SetMaxSpeedUpList(std::int64_t startTime, std::int32_t id);
  // Seconds the choice takes off (items without an Item row count nothing).
  static std::int64_t GetSpeedUpTotalTime();
  // Whole minutes by which the choice overshoots the growth end; negative while it falls short.
  static std::int64_t OutSpeedTime(std::int64_t startTime, std::int32_t id);
  static bool IsMaxSpeedTime(std::int64_t startTime, std::int32_t id);
  // Sends the choice for slot `index`, asking first when it overshoots by SpeedOutTime minutes.
  static void GrowReq(std::int32_t index);
  static inline std::vector<pbproto::GroupItem> _speedUpList;
};

}  // namespace activity
