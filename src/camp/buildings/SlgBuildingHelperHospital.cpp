// The camp rules of the hospital: requests, capacity, cure cost and time, the cured
// count, help and states.
#include <algorithm>
#include <cmath>
#include <limits>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBHospitalData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampHospitalLevelTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/CampBuildings.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/camphospital.pb.h"
#include "net/messages/help.pb.h"
#include "player/AdditionData.h"

namespace camp {

namespace {

// May be null when there is no default agent, so the helpers below test it before use.
core::GameAgentBase* HospitalAgent() { return core::GameAgentBase::Default(); }

// Returns null without an agent. Callers turn that into 0, false or no action.
SlgBHospitalData* Hospital() {
  core::GameAgentBase* agent = HospitalAgent();
  return agent ? &agent->Get<SlgBHospitalData>() : nullptr;
}

// Gives 0 without an agent, which leaves sums unchanged and turns factors of the form 1 + addition
// into 1.
double HospitalAddition(pbproto::AdditionType type, std::int32_t id = 0) {
  core::GameAgentBase* agent = HospitalAgent();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, id) : 0;
}

// Without an agent the request is dropped silently; callers get no sign of it.
void SendHospital(pbproto::CampHospitalRequest& req) {
  core::GameAgentBase* agent = HospitalAgent();
  if (agent) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// The cure row of a soldier level: its HealCost holds an item and a count.
const config::CampSoldierLevel* CureRow(std::int32_t lv) {
  const config::CampSoldierLevel* row = config::CampSoldierLevelTable::Instance().Get(lv);
  // Callers read HealCost[0] and HealCost[1] without a further check, so a row with a shorter
  // list, such as a lone 7, is treated as no row at all.
  return row && row->HealCost.size() >= 2 ? row : nullptr;
}

}  // namespace

// Sends the list as given, with no check for empty or zero counts; the overload without arguments
// does that check.
void SlgBuildingHelper::HospitalCure(const std::vector<pbproto::CampSoldier>& list) {
  pbproto::CampHospitalRequest req;
  req.reqType = pbproto::CampHospitalRequestType::CampHospitalReqHeal;
  req.Soldier = list;
  SendHospital(req);
}

// Sends the current selection only if at least one entry has a positive count. The whole selection
// goes out then, zero entries included.
void SlgBuildingHelper::HospitalCure() {
  const SlgBHospitalData* h = Hospital();
  if (!h) return;
  for (const pbproto::CampSoldier& s : h->SoldierSelect()) {
    if (s.Count > 0) {
      HospitalCure(h->SoldierSelect());
      return;
    }
  }
}

void SlgBuildingHelper::HospitalGet() {
  pbproto::CampHospitalRequest req;
  req.reqType = pbproto::CampHospitalRequestType::CampHospitalReqReceive;
  SendHospital(req);
}

void SlgBuildingHelper::HospitalSpeedUp(const std::vector<pbproto::AccelerateItem>& list) {
  pbproto::CampHospitalRequest req;
  req.reqType = pbproto::CampHospitalRequestType::CampHospitalReqSpeedUp;
  req.speedUpItemList = list;
  SendHospital(req);
}

// Wraps the item in a one-element vector so that both forms share one request path.
void SlgBuildingHelper::HospitalSpeedUp(const pbproto::AccelerateItem& item) { HospitalSpeedUp(std::vector{item}); }

// Carries only the request type: no soldier list is sent along, unlike with HospitalCure.
void SlgBuildingHelper::CureFast() {
  pbproto::CampHospitalRequest req;
  req.reqType = pbproto::CampHospitalRequestType::CampHospitalReqImmediateHeal;
  SendHospital(req);
}

std::int32_t SlgBuildingHelper::GetHospitalId() { return data::ClientParameterFields::SlgHospitalId; }
std::int64_t SlgBuildingHelper::GetHospitalStartTime() { return Hospital() ? Hospital()->GetStartTime() : 0; }
std::int64_t SlgBuildingHelper::GetHospitalEndTime() { return Hospital() ? Hospital()->GetEndTime() : 0; }
// A negative value from the data is reported as 0.
std::int64_t SlgBuildingHelper::GetHospitalSpeedUpSecond() {
  return Hospital() ? std::max<std::int64_t>(Hospital()->GetSpeedUpSecond(), 0) : 0;
}
// Goes negative once the end has passed, and with an end time of 0 it is minus the current time,
// so check IsHospitalRelax before showing it as a countdown.
std::int64_t SlgBuildingHelper::GetHospitalLastTime() { return GetHospitalEndTime() - net::ServerTimeHelper::unixTime(); }

// An end time of 0 means no cure is running and counts as relaxed, as does the exact second of the
// end. It is therefore also true without hospital data.
bool SlgBuildingHelper::IsHospitalRelax() {
  const std::int64_t end = GetHospitalEndTime();
  return end == 0 || net::ServerTimeHelper::unixTime() >= end;
}

std::int64_t SlgBuildingHelper::HospitalInjuredNum() {
  std::int64_t sum = 0;
  if (const SlgBHospitalData* h = Hospital()) {
    // HeldSum stops at the ends of the int64 range instead of wrapping, so huge counts from the
    // server cannot turn the sum negative.
    for (const pbproto::CampSoldier& s : h->SoldiersInjured()) sum = core::ServerNumber::HeldSum(sum, s.Count);
  }
  return sum;
}

// Sums in 64 bits and clamps only at the end, because a plain cast of a large sum could yield a
// small or negative number and upset GetHospitalState, which tests for at least 1.
std::int32_t SlgBuildingHelper::HospitalInCureNum() {
  std::int64_t sum = 0;
  if (const SlgBHospitalData* h = Hospital()) {
    for (const pbproto::CampSoldier& s : h->SoldiersHealing()) sum = core::ServerNumber::HeldSum(sum, s.Count);
  }
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::lowest(), std::numeric_limits<std::int32_t>::max()));
}

// A hospital level without a table row has no places. The flat addition comes before the
// percentage: (100 + 20) * 1.25 = 150.
std::int64_t SlgBuildingHelper::HospitalMaxNum() {
  const config::CampHospitalLevel* row = config::CampHospitalLevelTable::Instance().Get(GetCampLevel(GetHospitalId()));
  if (!row) return 0;
  const double places = (row->Capacity + HospitalAddition(pbproto::AdditionType::AdditionCampHospitalCapacity)) *
                        (1 + HospitalAddition(pbproto::AdditionType::AdditionCampHospitalCapacityPct));
  // Drops the fraction, so 120 * 1.255 = 150.6 gives 150. A value no int64 can hold, such as
  // 1e300, becomes 0 places.
  return core::ServerNumber::Or<std::int64_t>(places, 0, "hospital places");
}

std::int32_t SlgBuildingHelper::HospitalCurLeaveNum() {
  // In 64 bits and held, then kept to the int's range: the counts come from the server.
  using core::ServerNumber;
  // Both soldiers in cure and injured ones take up places. The result may be negative when the
  // hospital is overfull: 150 - 5 - 160 = -15.
  const std::int64_t left = ServerNumber::HeldDifference(
      ServerNumber::HeldDifference(HospitalMaxNum(), std::int64_t{HospitalInCureNum()}), HospitalInjuredNum());
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::lowest(), std::numeric_limits<std::int32_t>::max()));
}

double SlgBuildingHelper::HospitalRate() { return 1 + HospitalAddition(pbproto::AdditionType::AdditionCampHospitalCapacityPct); }

double SlgBuildingHelper::HospitalCureRate() {
  return (1 + HospitalAddition(pbproto::AdditionType::AdditionCampHealEfficientPct) +
          HospitalAddition(pbproto::AdditionType::AdditionClanBattleCampHealEfficientPct)) *
         (1 + HospitalAddition(pbproto::AdditionType::AdditionCampHealEfficientPctFinal));
}

// Estimates how many healing soldiers are done by spending the time since the last get on the
// entries in list order. With 45 s elapsed and 10 s per soldier, an entry of 3 takes 30 s, and the
// remaining 15 s pay for 1 of the next entry, so 4 are cured.
std::int64_t SlgBuildingHelper::HospitalCureNum() {
  const SlgBHospitalData* h = Hospital();
  if (!h || h->SoldiersHealing().empty()) return 0;
  const double rate = HospitalRate();
  // The server's times and counts may be as large as their fields hold: the sums and products
  // hold at the ends of the range, and a soldier's time that no int holds (a rate of 0 or NaN
  // from the additions) is refused.
  using core::ServerNumber;
  // The budget is in milliseconds. If the clock is behind the last get time the budget is
  // negative, which is below any accepted unit, so the loop stops with nothing cured.
  std::int64_t budget = ServerNumber::HeldProduct(
      ServerNumber::HeldDifference(std::int64_t{net::ServerTimeHelper::unixTime()}, std::int64_t{h->GetLastGetTime()}),
      std::int64_t{1000});
  std::int64_t cured = 0;
  for (const pbproto::CampSoldier& entry : h->SoldiersHealing()) {
    const config::CampSoldierLevel* row = config::CampSoldierLevelTable::Instance().Get(entry.Lv);
    // A level missing from the table is skipped without using up time, so the entries behind it
    // still get their share.
    if (!row) continue;
    // The fallback is -1 and not 0, because 0 is a valid time meaning an instant cure; a refused
    // value must not cure a whole entry.
    const std::int32_t unit = ServerNumber::Or<std::int32_t>(
        std::floor(static_cast<std::int32_t>(row->HealCostSec * 1000) / rate), -1, "hospital soldier's heal time");
    // A refused or negative time (a rate of 0, below 0 or NaN from the additions) cures nothing.
    if (unit < 0) continue;
    // Stops instead of skipping: when not even one soldier of this entry is paid for, later and
    // quicker entries must wait. With 9 s left, a 10 s soldier blocks the 1 s soldiers behind it.
    if (budget < unit) break;
    std::int64_t n = entry.Count;
    // A soldier that takes no time is cured at once and takes nothing from the budget.
    if (unit > 0 && n > budget / unit) n = budget / unit;  // n * unit > budget, without the product
    cured = ServerNumber::HeldSum(cured, n);
    budget = ServerNumber::HeldDifference(budget, ServerNumber::HeldProduct(n, std::int64_t{unit}));
  }
  return cured;
}

// Returns the item id and the total count for curing the selection. The item comes from the first
// entry alone, so the total assumes that all selected levels pay with the same item.
std::pair<std::int32_t, std::int64_t> SlgBuildingHelper::GetHealItem() {
  const SlgBHospitalData* h = Hospital();
  if (!h || h->SoldierSelect().empty()) return {0, 0};
  const config::CampSoldierLevel* first = CureRow(h->SoldierSelect().front().Lv);
  // Without a usable first row there is no item to name, so the result is {0, 0} even if later
  // entries have a cost.
  if (!first) return {0, 0};
  const double r = HospitalAddition(pbproto::AdditionType::AdditionCampHospitalCostSubPct);
  // The reduction and the counts are the server's: the per-soldier cost goes through the checked
  // conversion (a NaN or out-of-range result costs nothing) and the total holds at the int64's ends.
  using core::ServerNumber;
  std::int64_t total = 0;
  for (const pbproto::CampSoldier& s : h->SoldierSelect()) {
    const config::CampSoldierLevel* row = CureRow(s.Lv);
    if (!row) continue;
    // Rounded down per soldier, before multiplying. With a reduction of 0.1, a cost of 7 becomes
    // floor(6.3) = 6, so 10 soldiers cost 60 and not 63.
    const std::int64_t each =
        ServerNumber::Or<std::int64_t>(std::floor((1 - r) * row->HealCost[1]), 0, "hospital soldier's cost");
    total = ServerNumber::HeldSum(total, ServerNumber::HeldProduct(s.Count, each));
  }
  return {first->HealCost[0], total};
}

// Adds up the base heal time of the selection with no rate applied: 10 soldiers and 5 soldiers at
// 10 s each give 150000 ms. Levels whose cost list is too short add no time, matching GetHealItem,
// which charges nothing for them.
std::int64_t SlgBuildingHelper::GetHealTotalMilliseconds() {
  const SlgBHospitalData* h = Hospital();
  if (!h) return 0;
  std::int64_t total = 0;
  for (const pbproto::CampSoldier& s : h->SoldierSelect()) {
    if (const config::CampSoldierLevel* row = CureRow(s.Lv)) {
      using core::ServerNumber;
      const std::int64_t ms =
          ServerNumber::HeldProduct(ServerNumber::HeldProduct(std::int64_t{row->HealCostSec}, s.Count), std::int64_t{1000});
      total = ServerNumber::HeldSum(total, ms);
    }
  }
  return total;
}

// The service callbacks are optional, and an unset one has its own meaning: no isInHelp counts as
// not in help, no hadFriendOrClan refuses, and no helpedTimes counts as 0 times helped.
bool SlgBuildingHelper::CanHospitalHelp() {
  const CampServices& services = CampServices::Get();
  if (services.isInHelp && services.isInHelp(pbproto::HelpType::HelpHospital, GetHospitalId())) return false;
  if (!services.hadFriendOrClan || !services.hadFriendOrClan()) return false;
  if (!config::CampHospitalLevelTable::Instance().Get(GetCampLevel(GetHospitalId()))) return false;
  const std::int32_t helped = services.helpedTimes ? services.helpedTimes(pbproto::HelpType::HelpHospital) : 0;
  const std::int32_t max = GetTreatHelpedTimes();
  return max > 0 && helped < max;
}

// The addition loses its fraction before it joins the configured limit: 1.5 on a limit of 2 gives
// 3. A value no int holds adds nothing, and the sum stops at the int maximum.
std::int32_t SlgBuildingHelper::GetTreatHelpedTimes() {
  return core::ServerNumber::HeldSum(
      core::ServerNumber::Or<std::int32_t>(HospitalAddition(pbproto::AdditionType::AdditionSlgHelp, 4), 0, "treat help addition"),
      config::ParameterTable::HelpTreatTimes);
}

// Returns 0 when nobody is in cure, 2 while the cure runs and 3 once its end time has passed. The
// count is tested first because IsHospitalRelax is also true for an idle hospital.
std::int32_t SlgBuildingHelper::GetHospitalState() {
  core::GameAgentBase* agent = HospitalAgent();
  if (!agent || !GetCampInfo(*agent, GetHospitalId()) || HospitalInCureNum() < 1) return 0;
  return IsHospitalRelax() ? 3 : 2;
}

// Returns 0 for no agent or a level below 1, 1 for idle, 2 while levelling up and 3 when that is
// finished. The finished test comes first, so 3 wins if both tests hold.
std::int32_t SlgBuildingHelper::GetHospitalBuildingState() {
  core::GameAgentBase* agent = HospitalAgent();
  if (!agent || GetCampLevel(GetHospitalId()) < 1) return 0;
  if (InLevelUpFinish(*agent, GetHospitalId())) return 3;
  if (InLevelUpState(*agent, GetHospitalId())) return 2;
  return 1;
}

// Cure states take priority over building states, and both use 2 and 3, so bubbleType tells them
// apart: 1 for the cure, 0 for the building. On a result of 0 bubbleType is left untouched, so
// callers should check the return value first.
std::int32_t SlgBuildingHelper::GetHospitalBubbleState(std::int32_t& bubbleType) {
  const std::int32_t cure = GetHospitalState();
  if (cure == 2 || cure == 3) {
    bubbleType = 1;
    return cure;
  }
  const std::int32_t building = GetHospitalBuildingState();
  // The idle state 1 shows no bubble and falls through to 0.
  if (building == 2 || building == 3) {
    bubbleType = 0;
    return building;
  }
  return 0;
}

bool SlgBuildingHelper::HospitalDataDirty() { return Hospital() && Hospital()->IsDirty(); }

void SlgBuildingHelper::ResetHospitalSelect() {
  if (SlgBHospitalData* h = Hospital()) h->ResetSelect();
}

void SlgBuildingHelper::HospitalSelectAll() {
  if (SlgBHospitalData* h = Hospital()) h->SelectAll();
}

std::int64_t SlgBuildingHelper::GetHospitalSelectNum(std::int32_t level) {
  return Hospital() ? Hospital()->GetSelectNum(level) : 0;
}

void SlgBuildingHelper::SetHospitalSelectNum(std::int32_t level, std::int64_t num) {
  if (SlgBHospitalData* h = Hospital()) h->SetSelectNum(level, num);
}

// Marks the data dirty explicitly after the change, a step that SetHospitalSelectNum does not take
// here.
void SlgBuildingHelper::ReduceHospitalSelectNum(std::int32_t level, std::int64_t num) {
  if (SlgBHospitalData* h = Hospital()) {
    h->ReduceSelectNum(level, num);
    h->SetDirty();
  }
}

// Uses the GetSelectNum overload without a level, which gives the total over all levels.
std::int64_t SlgBuildingHelper::GetHospitalSelectTotalNum() { return Hospital() ? Hospital()->GetSelectNum() : 0; }

void SlgBuildingHelper::SetHospitalDirty() {
  if (SlgBHospitalData* h = Hospital()) h->SetDirty();
}

}  // namespace camp
