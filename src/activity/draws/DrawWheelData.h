// The turntable: a wheel of ten slots whose grand prize (slot 0) the player chooses among the
// current floor's candidates before spinning; the server decides every spin. DrawWheelData mirrors
// the server's pushes (floor, spins, chosen prize, prizes got and grand prizes taken, the season's
// paid total and the last recharge-track reward claimed, the last spin's rewards);
// DrawWheelActivityWrap joins it with the season's tables and answers the rules; DrawWheelHelper
// sends the three requests.
//
//   activity::DrawWheelActivityWrap wrap(seasonId, activity::DrawWheelHelper::Data());
//   if (wrap.CanDraw()) activity::DrawWheelHelper::RequestDraw(season->ActivityID, season->Turn, onPrize);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "config/ItemEntity.h"
#include "core/DirtyData.h"
#include "core/GameDataNode.h"
#include "net/messages/item.pb.h"
#include "net/messages/turntable.pb.h"

namespace config {
class ActivitySeason;
class ActivityTotalPay;
class ActivityTurntable;
class ActivityTurntableItem;
}  // namespace config

namespace activity {

enum class DrawWheelDirtyMask : std::int32_t {
  None = 0,
  Turntable = 1,
  TurntablePay = 2,
};

enum class DrawWheelPayTaskState : std::int32_t {
  None = 0,       // the paid total is below the target
  Completed = 1,  // reached, not claimed
  Received = 2,   // claimed
};

// The prize of a spin; empty when the push carried none.
using OnDrawWheelResult = std::function<void(std::optional<pbproto::TurntableSelectEnd>)>;

class DrawWheelData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Floor, spins and chosen prize; isInit empties both lists (a pending callback stays), a later
  // push calls the pending callback once with its first prize; the prizes are appended.
  void HandleNotify(const pbproto::TurntableNotify& notify);
  // The paid total and the last recharge-track reward claimed.
  void HandleNotify(const pbproto::TurntablePayNotify& notify);
  // Keeps the rewards of a turntable spin (show type 13) until the screen takes them.
  void HandleNotify(const pbproto::ItemShowNotify& notify);
  // Before a game login: state 0 and every field cleared, so that one account's wheel never
  // shows to the next (a silent relogin runs no reset and keeps them).
  void OnReset() override;

  // The rewards of the last spin, once; empty afterwards.
  std::optional<std::vector<pbproto::ItemShowInfo>> TakeRewards();
  // Num of the first entry of that ID; 0 without one.
  std::int32_t GetGotCount(std::int32_t itemId) const;
  std::int32_t GetSelectedCount(std::int32_t itemId) const;

  OnDrawWheelResult onDrawWheelResult;
  core::MutableDirtyData<std::int32_t> Floor;
  core::MutableDirtyData<std::int32_t> Times;
  core::MutableDirtyData<std::int32_t> SelectId;
  std::vector<pbproto::TurntableSelectEnd> _gotList;
  std::vector<pbproto::TurntableSelectEnd> _selectedList;
  core::MutableDirtyData<std::int32_t> TotalPay;
  core::MutableDirtyData<std::int32_t> TotalDrawID;
  std::optional<std::vector<pbproto::ItemShowInfo>> _rewards;
};

// The turntable's rules over one season: copied by value into the screens.
class DrawWheelActivityWrap {
 public:
  DrawWheelActivityWrap(std::int32_t seasonId, const DrawWheelData* data);

  // The floor row of min(MaxFloor, Floor); null without one.
  const config::ActivityTurntable* GetActivityTurntable() const;
  // The chosen grand prize's row; null when none is chosen or its row is missing.
  const config::ActivityTurntableItem* GetMasterTurntableItem() const;
  // The current floor's cost per spin; (0, 0) without a row.
  config::ItemEntity GetCost() const;
  // The recharge-track row to show: the first of type PayTotalTotal above the last claimed,
  // else the one of the largest Value (the first of equal ones); null without such rows.
  const config::ActivityTotalPay* GetPayTask() const;
  DrawWheelPayTaskState GetPayTaskState(const config::ActivityTotalPay* task) const;
  // Some candidate of the floor is reached (NeedIndex) and can still be chosen.
  bool IsAnyMasterRewards() const;
  // A cost is set, the player holds it, and a grand prize can still be chosen.
  bool CanDraw() const;
  // Spins still needed before the skip option unlocks; never negative.
  std::int32_t GetSkipTimes() const;

  const DrawWheelData* Data = nullptr;
  const config::ActivitySeason* ActivitySeason = nullptr;
  std::int32_t SeasonId = 0;
  std::int32_t MaxFloor = 0;
};

class DrawWheelHelper {
 public:
  // TurntableRequest { TurntableReqTurn }; the callback waits for the next spin push.
  static void RequestDraw(std::int32_t activityId, std::int32_t turn, OnDrawWheelResult callBack);
  // TurntableRequest { TurntableReqSelect, param1 = itemId }.
  static void RequestChoose(std::int32_t activityId, std::int32_t turn, std::int32_t itemId);
  // ActivityDayAwardRequest { ActivityPayReqTotal }.
  static void RequestPayAward(std::int32_t activityId, std::int32_t turn);
  // The node of the default agent; null without one.
  static DrawWheelData* Data();
};

}  // namespace activity
