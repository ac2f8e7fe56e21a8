// The camp rules of the beast trainer: modes, times, costs, batch limits, receivable
// units, unlock conditions, states and the per-level tallies.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBBeastTrainingData.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBHospitalData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "clan/ClanHelper.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTable.h"
#include "config/CampTrainerLevelTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/campcoach.pb.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"

namespace camp {

namespace {

// May be null when there is no default agent. The helpers built on it then fall back to zero, null
// or a neutral value, so the rules below can be asked before an account is present.
core::GameAgentBase* BeastAgent() { return core::GameAgentBase::Default(); }

const SlgBBeastTrainingData* Trainer() {
  core::GameAgentBase* agent = BeastAgent();
  return agent ? &agent->Get<SlgBBeastTrainingData>() : nullptr;
}

std::int64_t BeastNow() { return net::ServerTimeHelper::unixTime(); }

double Addition(pbproto::AdditionType type) {
  core::GameAgentBase* agent = BeastAgent();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, 0) : 0;
}

// The reference may be empty when there is no batch of that kind; that reads as a count of 0.
std::int64_t CountOf(const pbproto::Ref<pbproto::CampTrainerSoldier>& soldier) { return soldier ? soldier->Count : 0; }

std::int64_t IdleCount(std::int32_t level) {
  const pbproto::CampTrainerSoldier* idle = SlgBuildingHelper::GetTrainBeastInfoByLevel(level);
  return idle ? idle->Count : 0;
}

// An addition as a whole count (a NaN or out-of-range value from the server is refused as 0).
std::int64_t CountAddition(pbproto::AdditionType type) {
  // The bounds are plus and minus 2^53, the range in which a double holds each whole number
  // exactly. Inside it, adding an int from the tables can't overflow 64 bits either.
  return core::ServerNumber::Or<std::int64_t>(Addition(type), 0, "beast training addition", -(std::int64_t{1} << 53),
                                              std::int64_t{1} << 53);
}

// A count worked out in 64 bits from the server's counts, held at the int ends for the screens.
std::int32_t HeldCount(std::int64_t count) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(count, std::numeric_limits<std::int32_t>::lowest(), std::numeric_limits<std::int32_t>::max()));
}

// The table facts of each beast level's unlock conditions, built once.
std::map<std::int32_t, std::vector<SlgBuildingHelper::CondData>>* condDatas = nullptr;
// Null means "not built yet", as with the conditions above. GetBeastAttr fills it on first use.
std::map<std::int32_t, std::vector<player::AttrCell>>* attrDatas = nullptr;

// Finds, for each beast level, the lowest trainer level that allows it, by scanning the trainer
// rows in table order. The row's position plus one is taken as the building level, so the table
// must be ordered by level without gaps.
void CollectBeastConds() {
  static std::map<std::int32_t, std::vector<SlgBuildingHelper::CondData>> built;
  built.clear();
  std::vector<std::int32_t> maxLevels;
  const config::CampTrainerLevelTable& trainers = config::CampTrainerLevelTable::Instance();
  for (std::int32_t i = 0; i < trainers.Count(); ++i) maxLevels.push_back(trainers.GetRecordAt(i).MaxSoldierLv);
  const config::CampSoldierLevelTable& soldiers = config::CampSoldierLevelTable::Instance();
  for (std::int32_t i = 0; i < soldiers.Count(); ++i) {
    const config::CampSoldierLevel& row = soldiers.GetRecordAt(i);
    SlgBuildingHelper::CondData cond;
    cond.buildId = SlgBuildingHelper::GetBuildId();
    // Stays at -1 when no trainer row reaches this beast level. CheckBeastConds then refuses the
    // condition at any building level.
    cond.needLv = -1;
    for (std::size_t k = 0; k < maxLevels.size(); ++k) {
      // The first row that reaches the level wins. With maximum beast levels 2, 4 and 6, beast
      // level 3 stops at k = 1 and needs building level 2.
      if (maxLevels[k] >= row.Level) {
        cond.needLv = static_cast<std::int32_t>(k + 1);
        break;
      }
    }
    // The text is formatted once and kept in the cache, so a change of texts or tables shows only
    // after ResetBeastCaches.
    cond.desc = player::UITextHelper::GetStr("SlbBeastTrainerLVCondition", cond.needLv);
    built[row.Level] = {cond};
  }
  // Published last, once the map is complete. The static map owns the data and the pointer only
  // marks it as built.
  condDatas = &built;
}

}  // namespace

// Only drops the pointers; the static maps keep their content until the next query clears and
// refills them. A pointer obtained from GetBeastAttr before the reset goes stale at that rebuild,
// so it must not be kept across it.
void SlgBuildingHelper::ResetBeastCaches() {
  condDatas = nullptr;
  attrDatas = nullptr;
}

// ---- The node ----

SlgBBeastTrainingData* SlgBuildingHelper::GetAllData() {
  core::GameAgentBase* agent = BeastAgent();
  return agent ? &agent->Get<SlgBBeastTrainingData>() : nullptr;
}

// The result points into the node's own map, so it is for immediate use and not for keeping. Null
// means that there is no node or no entry for the level.
const pbproto::CampTrainerSoldier* SlgBuildingHelper::GetTrainBeastInfoByLevel(std::int32_t level) {
  const SlgBBeastTrainingData* t = Trainer();
  if (!t) return nullptr;
  auto it = t->TrainBeastInfos.find(level);
  return it == t->TrainBeastInfos.end() ? nullptr : &it->second;
}

const pbproto::CampTrainerSoldier* SlgBuildingHelper::GetTrainingBeast() {
  const SlgBBeastTrainingData* t = Trainer();
  return t ? t->TrainingSoldier.get() : nullptr;
}

const pbproto::CampTrainerSoldier* SlgBuildingHelper::GetTrainedBeast() {
  const SlgBBeastTrainingData* t = Trainer();
  return t ? t->TrainedSoldier.get() : nullptr;
}

bool SlgBuildingHelper::GetIsUp() { return Trainer() && Trainer()->IsUp; }
bool SlgBuildingHelper::GetIsHelped() { return Trainer() && Trainer()->IsHelped; }
std::int32_t SlgBuildingHelper::GetUpgradingSoldierLv() { return Trainer() ? Trainer()->UpgradingSoldierLv : 0; }
std::int64_t SlgBuildingHelper::GetStartTime() { return Trainer() ? Trainer()->StartTime : 0; }
std::int64_t SlgBuildingHelper::GetEndTime() { return Trainer() ? Trainer()->EndTime : 0; }
// Negative seconds from the node are raised to 0, so a caller can subtract the value without
// lengthening a time.
std::int64_t SlgBuildingHelper::GetSpeedUpSecond() { return Trainer() ? std::max<std::int64_t>(Trainer()->SpeedUpSecond, 0) : 0; }
std::int64_t SlgBuildingHelper::GetNextTrainPassedTime() {
  return Trainer() ? std::max<std::int64_t>(Trainer()->NextTrainPassedTime, 0) : 0;
}
// Without a node this is 1.0, the neutral factor, so GetTrainTime leaves the table's seconds
// unchanged.
double SlgBuildingHelper::GetTrainingEfficient() { return Trainer() ? Trainer()->TrainingEfficient : 1.0; }
double SlgBuildingHelper::GetRealTrainingCost() { return Trainer() ? Trainer()->RealTrainingCost : 1.0; }

// Sums AllBeastInfos, while GetBeastTrainCount sums TrainBeastInfos. GetMaxTrainingCount checks
// each total against a capacity of its own, so the two are not interchangeable.
std::int64_t SlgBuildingHelper::GetBeastAllCount() {
  std::int64_t sum = 0;
  if (const SlgBBeastTrainingData* t = Trainer()) {
    for (const auto& [lv, s] : t->AllBeastInfos) sum = core::ServerNumber::HeldSum(sum, s.Count);
  }
  return sum;
}

std::int64_t SlgBuildingHelper::GetBeastTrainCount() {
  std::int64_t sum = 0;
  if (const SlgBBeastTrainingData* t = Trainer()) {
    for (const auto& [lv, s] : t->TrainBeastInfos) sum = core::ServerNumber::HeldSum(sum, s.Count);
  }
  return sum;
}

bool SlgBuildingHelper::BeastTrainerDataDirty() { return Trainer() && Trainer()->IsDirty(); }

// Goes negative once the end has passed, and is far below zero when no end time is set. Callers
// compare it with 0 or 1, or raise it to 0 before calculating.
std::int64_t SlgBuildingHelper::GetTrainingLastTime() { return GetEndTime() - BeastNow(); }

// A span under one second, such as both times being 0, gives -1 instead of a length. Test for it
// before dividing by the result.
std::int64_t SlgBuildingHelper::GetTrainingDurationTime() {
  const std::int64_t d = GetEndTime() - GetStartTime();
  return d < 1 ? -1 : d;
}

const std::vector<pbproto::CampCoachInfo>* SlgBuildingHelper::GetCoachInfos() {
  core::GameAgentBase* agent = BeastAgent();
  return agent ? &agent->Get<SlgBCoachData>().Infos : nullptr;
}

const pbproto::CampCoachInfo* SlgBuildingHelper::GetCoachInfo(Agent& agent, std::int32_t campID) {
  return agent.Get<SlgBCoachData>().Find(campID);
}

// ---- Modes, times and costs ----

bool SlgBuildingHelper::CheckCanLevelUp(std::int32_t buildLv, std::int32_t level) {
  const config::CampTrainerLevel* row = config::CampTrainerLevelTable::Instance().Get(buildLv);
  return row && level < row->MaxSoldierLv;
}

// Seconds to bring one beast from its level up to the building's maximum, summed over the levels
// in between. From level 3 with a maximum of 5, the rows of levels 4 and 5 are added. At the
// maximum the loop doesn't run and the sum is 0.
std::int32_t SlgBuildingHelper::CalcUpgradeLevelSecCost(std::int32_t buildLv, std::int32_t beastLv) {
  const config::CampTrainerLevel* row = config::CampTrainerLevelTable::Instance().Get(buildLv);
  if (!row) return 0;
  std::int32_t sum = 0;
  // From the level after the server's (levels start at 1), in 64 bits: a level at either end of the
  // int neither wraps nor walks the int's range.
  for (std::int64_t lv = std::max<std::int64_t>(beastLv, 0) + 1; lv <= row->MaxSoldierLv; ++lv) {
    const config::CampSoldierLevel* soldier = config::CampSoldierLevelTable::Instance().Get(static_cast<std::int32_t>(lv));
    // Missing rows and non-positive times add nothing, so a gap in the table can't shorten the
    // sum.
    if (soldier && soldier->UpgradeCostSec > 0) sum += soldier->UpgradeCostSec;
  }
  return sum;
}

// Costs are flat lists of item id and amount in turn, here and in the functions that take them.
// The levels walked are those of CalcUpgradeLevelSecCost.
std::vector<std::int32_t> SlgBuildingHelper::CalcUpgradeLevelItemCost(std::int32_t buildLv, std::int32_t beastLv) {
  std::vector<std::int32_t> total;
  const config::CampTrainerLevel* row = config::CampTrainerLevelTable::Instance().Get(buildLv);
  if (!row) return total;
  for (std::int64_t lv = std::max<std::int64_t>(beastLv, 0) + 1; lv <= row->MaxSoldierLv; ++lv) {
    const config::CampSoldierLevel* soldier = config::CampSoldierLevelTable::Instance().Get(static_cast<std::int32_t>(lv));
    if (!soldier) continue;
    const std::vector<std::int32_t>& cost = soldier->UpgradeCost;
    for (std::size_t i = 0; i + 1 < cost.size(); i += 2) {
      if (i + 1 < total.size()) {
        if (total[i] == cost[i]) total[i + 1] += cost[i + 1];
      } else {
        total.push_back(cost[i]);
        total.push_back(cost[i + 1]);
      }
    }
  }
  return total;
}

// Seconds for one beast, after efficiency. The flag asks for the running batch's own unit time.
// Without it, or when nothing runs, the time is worked out from the tables.
float SlgBuildingHelper::GetTrainTime(std::int32_t buildLv, std::int32_t beastLv, bool getTrainTime) {
  const bool running = BeastNow() < GetEndTime();
  const config::CampSoldierLevel* soldier = config::CampSoldierLevelTable::Instance().Get(beastLv);
  if (!soldier) return 0;
  // A running batch keeps the unit cost recorded in the node, so a change in efficiency or
  // building level during the batch doesn't alter its progress.
  if (getTrainTime && running) return static_cast<float>(GetRealTrainingCost());
  // While a batch runs its own mode decides; otherwise the levels do, through CheckCanLevelUp.
  const bool upgrade = running ? GetIsUp() : CheckCanLevelUp(buildLv, beastLv);
  const std::int32_t seconds = upgrade ? CalcUpgradeLevelSecCost(buildLv, beastLv) : soldier->TrainCostSec;
  // The thousandfold efficiency is a server number: NaN or beyond the int counts as 1 too.
  const double thousandfold = GetTrainingEfficient() * 1000;
  const bool held = std::isfinite(thousandfold) && thousandfold < 2147483648.0;
  std::int32_t per1000 = held && thousandfold > 0 ? static_cast<std::int32_t>(thousandfold) : 0;
  if (per1000 <= 0) {
    // An efficiency that truncates to nothing would divide by zero: it counts as 1.
    static bool logged = false;
    // Logged once per run, since screens may ask for this time again and again.
    if (!logged) core::Log::Error("[Camp] training efficiency " + std::to_string(GetTrainingEfficient()) + " counts as 1");
    logged = true;
    per1000 = 1000;
  }
  // The product is taken in 64 bits because seconds times 1000 can pass the int. With 60 seconds
  // and an efficiency of 1.5, per1000 is 1500 and the result is 60000 / 1500 = 40 seconds.
  const float result = static_cast<float>(std::int64_t{seconds} * 1000) / static_cast<float>(per1000);
  return result < 0 ? 0 : result;
}

// The time from the tables before efficiency. Unlike GetTrainTime it ignores any running batch, so
// the mode comes from the levels alone.
float SlgBuildingHelper::GetTrainOriginTime(std::int32_t buildLv, std::int32_t beastLv) {
  const config::CampSoldierLevel* soldier = config::CampSoldierLevelTable::Instance().Get(beastLv);
  if (!soldier) return 0;
  return static_cast<float>(CheckCanLevelUp(buildLv, beastLv) ? CalcUpgradeLevelSecCost(buildLv, beastLv)
                                                              : soldier->TrainCostSec);
}

namespace {
// The item cost of one beast before any reduction, for whichever mode the levels select. An
// unknown beast level in training mode gives an empty list.
std::vector<std::int32_t> UnitCost(std::int32_t buildLv, std::int32_t beastLv) {
  if (SlgBuildingHelper::CheckCanLevelUp(buildLv, beastLv)) return SlgBuildingHelper::CalcUpgradeLevelItemCost(buildLv, beastLv);
  const config::CampSoldierLevel* soldier = config::CampSoldierLevelTable::Instance().Get(beastLv);
  return soldier ? soldier->TrainCost : std::vector<std::int32_t>{};
}
}  // namespace

void SlgBuildingHelper::CalcSelectCountBeastCost(std::int32_t buildLv, std::int32_t beastLv, std::int32_t count,
                                                 std::vector<std::int32_t>& costItems, std::int32_t& costTime) {
  costItems.clear();
  const std::vector<std::int32_t> unit = UnitCost(buildLv, beastLv);
  // Products past the int (a tiny efficiency, a reduction the server sent out of range) are
  // held at the int's ends instead of cast.
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  // The flag is false so that a new batch is priced from the tables and not with the running
  // batch's recorded unit time.
  const float time = GetTrainTime(buildLv, beastLv, false) * static_cast<float>(count);
  costTime = core::ServerNumber::Or<std::int32_t>(time, time > 0 ? kMost : 0, "beast batch time");
  // The time has already been written at this point: a beast without an item cost still takes
  // time.
  if (unit.empty()) return;
  const float r = static_cast<float>(Addition(pbproto::AdditionType::AdditionCampTrainCostSubPct));
  for (std::size_t i = 0; i + 1 < unit.size(); i += 2) {
    costItems.push_back(unit[i]);
    // The reduction is a fraction, applied to the unit price before the count. With r = 0.25, a
    // price of 40 becomes 30, and five beasts cost 150. As the unit price is made whole first, any
    // rounding is multiplied by the count.
    const float reduced = (1 - r) * static_cast<float>(unit[i + 1]);
    const std::int32_t each = core::ServerNumber::Or<std::int32_t>(reduced, reduced > 0 ? kMost : 0, "beast unit cost");
    costItems.push_back(HeldCount(core::ServerNumber::HeldProduct<std::int64_t>(count, each)));
  }
}

bool SlgBuildingHelper::CheckCostsEnough(const std::vector<std::int32_t>& costs) {
  core::GameAgentBase* agent = BeastAgent();
  if (!agent) return false;
  for (std::size_t i = 0; i + 1 < costs.size(); i += 2) {
    if (item::ItemHelper::GetMoneyNum(*agent, costs[i]) < costs[i + 1]) return false;
  }
  return true;
}

// The batch size to offer at first: what the owned items pay for, capped by
// GetEachMaxTrainingCount. With 100 and 35 owned at prices 10 and 5, the items allow min(10, 7) =
// 7.
std::int64_t SlgBuildingHelper::DefualtTrainingBeastCount(std::int32_t buildLv, std::int32_t beastLv) {
  if (!config::CampSoldierLevelTable::Instance().Get(beastLv)) return 0;
  const std::vector<std::int32_t> unit = UnitCost(buildLv, beastLv);
  const std::int64_t each = GetEachMaxTrainingCount(buildLv, beastLv);
  // Without a complete cost pair the items set no limit, so only the batch cap applies.
  if (unit.size() < 2) return each;
  core::GameAgentBase* agent = BeastAgent();
  std::int64_t v = INT64_MAX;
  for (std::size_t i = 0; i + 1 < unit.size(); i += 2) {
    const std::int64_t owned = agent ? item::ItemHelper::GetMoneyNum(*agent, unit[i]) : 0;
    v = std::min(v, unit[i + 1] == 0 ? 0 : owned / unit[i + 1]);
  }
  return std::min(v, each);
}

std::int32_t SlgBuildingHelper::GetEachMaxTrainingCount(std::int32_t buildLv, std::int32_t beastLv) {
  const config::CampTrainerLevel* row = config::CampTrainerLevelTable::Instance().Get(buildLv);
  if (!row) return 0;
  const SlgBBeastTrainingData* t = Trainer();
  using core::ServerNumber;
  const std::int64_t a = CountAddition(pbproto::AdditionType::AdditionCampTrainingCountLimit);
  if (CheckCanLevelUp(buildLv, beastLv)) {
    const std::int64_t batch = t ? CountOf(t->TrainingSoldier) : 0;
    // Upgrading uses up beasts that already exist, so the idle ones of this level are a second
    // limit. An addition of 10, a row limit of 50 and a batch of 20 leave 40; with 30 idle the
    // answer is 30.
    return HeldCount(std::min(ServerNumber::HeldDifference(a + row->EachMaxUpgradeSoldier, batch), IdleCount(beastLv)));
  }
  std::int64_t limit = a + row->EachMaxSoldier;
  // Beasts of the same level that are in training or waiting to be received already fill part of
  // the batch limit. Those of another level don't count here.
  if (t && t->TrainingSoldier && t->TrainingSoldier->Lv == beastLv)
    limit = ServerNumber::HeldDifference(limit, t->TrainingSoldier->Count);
  if (t && t->TrainedSoldier && t->TrainedSoldier->Lv == beastLv)
    limit = ServerNumber::HeldDifference(limit, t->TrainedSoldier->Count);
  // The batch limit alone isn't enough: the trainer must also have room for the new beasts.
  return HeldCount(std::min<std::int64_t>(limit, GetMaxTrainingCount(buildLv, beastLv)));
}

// Uses the building's current level, whereas the functions taking buildLv can answer for another
// level.
std::int32_t SlgBuildingHelper::GetLevelTrainerMaxCount() {
  const config::CampTrainerLevel* row = config::CampTrainerLevelTable::Instance().Get(GetBuildLv());
  if (!row) return 0;
  return HeldCount(row->MaxSoldier + CountAddition(pbproto::AdditionType::AdditionCampTrainerCapacity));
}

// Room for new beasts is the smaller of two remainders, less the batches of the same level. With
// 30 left by the total count, 50 left by the trainer's own count and 5 of this level in training,
// the room is 25.
std::int32_t SlgBuildingHelper::GetMaxTrainingCount(std::int32_t buildLv, std::int32_t beastLv) {
  const config::CampTrainerLevel* row = config::CampTrainerLevelTable::Instance().Get(buildLv);
  if (!row) return 0;
  using core::ServerNumber;
  const std::int64_t capacity = CountAddition(pbproto::AdditionType::AdditionCampTrainerCapacity);
  std::int64_t room = std::min(ServerNumber::HeldDifference<std::int64_t>(GetLevelTrainerMaxCount(), GetBeastAllCount()),
                               ServerNumber::HeldDifference(capacity + row->MaxSoldier, GetBeastTrainCount()));
  const SlgBBeastTrainingData* t = Trainer();
  if (t && t->TrainingSoldier && t->TrainingSoldier->Lv == beastLv)
    room = ServerNumber::HeldDifference(room, t->TrainingSoldier->Count);
  if (t && t->TrainedSoldier && t->TrainedSoldier->Lv == beastLv)
    room = ServerNumber::HeldDifference(room, t->TrainedSoldier->Count);
  return HeldCount(room);
}

// Adds the beasts waiting to be received to those the running batch has finished so far, the
// latter worked out from the time left and not from a stored count.
std::int32_t SlgBuildingHelper::GetCanReceiveBeastCount() {
  const SlgBBeastTrainingData* t = Trainer();
  if (!t) return 0;
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  const std::int32_t base = static_cast<std::int32_t>(std::clamp<std::int64_t>(CountOf(t->TrainedSoldier), 0, kMost));
  if (!t->TrainingSoldier || t->TrainingSoldier->Count < 1) return base;
  // An upgrade batch is timed from the level its beasts started at, because the upgrade sum climbs
  // from there. This matters once the batch has ended and GetTrainTime falls back to the tables.
  const float unit = GetTrainTime(GetBuildLv(), t->IsUp ? t->UpgradingSoldierLv : t->TrainingSoldier->Lv, true);
  // A unit time of 0 finishes nothing (it would divide by zero).
  if (!(unit > 0)) return base;
  const float passed = static_cast<float>(GetNextTrainPassedTime());
  // Raised to 0 so that time after the end doesn't count as progress. Otherwise five beasts of 10
  // seconds that ended an hour ago would give 365 instead of 5.
  const std::int64_t remaining = std::max<std::int64_t>(GetTrainingLastTime(), 0);
  // The time already passed on the next beast is taken off the batch's length, by one unit at
  // most. With a unit of 10, five beasts and 4 seconds passed, the total is 46. At 25 seconds
  // remaining, (46 - 25) / 10 = 2.1, so 2 are done.
  const float total = unit * static_cast<float>(t->TrainingSoldier->Count) - std::min(unit, passed);
  const float done = std::floor((std::trunc(total) - static_cast<float>(remaining)) / unit);
  // A batch count the int can not hold gives a count held at the int's top, not a wrapped one.
  const std::int32_t doneCount = core::ServerNumber::Or<std::int32_t>(done, done > 0 ? kMost : 0, "receivable beasts");
  return std::max(0, core::ServerNumber::HeldSum(base, doneCount));
}

// A yes or no answer, cheapest checks first: beasts waiting, then a batch whose end has passed,
// then a running batch with at least one unit behind it.
bool SlgBuildingHelper::CheckHasBeastCanReceive(std::int32_t buildLv, std::int32_t beastLv) {
  const SlgBBeastTrainingData* t = Trainer();
  if (!t) return false;
  if (t->TrainedSoldier && t->TrainedSoldier->Count > 0) return true;
  if (!t->TrainingSoldier || t->TrainingSoldier->Count < 1) return false;
  const std::int64_t remaining = GetTrainingLastTime();
  if (remaining <= 0) return true;
  const float unit = GetTrainTime(buildLv, beastLv, true);
  // With a unit of 10 and five beasts, 41 seconds remaining means 9 have gone by and nothing is
  // ready; at 40 the first beast is.
  return unit * static_cast<float>(t->TrainingSoldier->Count) - static_cast<float>(remaining) >= unit;
}

// ---- Unlock conditions and help ----

std::optional<std::vector<SlgBuildingHelper::CondData>> SlgBuildingHelper::GetBeastConds(std::int32_t level) {
  if (!condDatas) CollectBeastConds();
  auto it = condDatas->find(level);
  if (it == condDatas->end()) return std::nullopt;
  // The cache holds the table facts only: whether a condition is met is the account's, tested now.
  std::vector<CondData> conds = it->second;
  CheckBeastConds(conds);
  return conds;
}

void SlgBuildingHelper::CheckBeastConds(std::vector<CondData>& conds) {
  for (CondData& cond : conds) {
    // Conditions already met are skipped, and a needLv of -1 is never met. The explicit test is
    // needed because any camp level would pass a comparison with -1.
    if (!cond.isOK && cond.needLv >= 0 && GetCampLevel(cond.buildId) >= cond.needLv) cond.isOK = true;
  }
}

bool SlgBuildingHelper::CheckBeastUnlock(std::int32_t Level) {
  const std::optional<std::vector<CondData>> conds = GetBeastConds(Level);
  // A level without a row in the beast table has no conditions and so counts as unlocked.
  if (!conds || conds->empty()) return true;
  return std::all_of(conds->begin(), conds->end(), [](const CondData& c) { return c.isOK; });
}

std::int32_t SlgBuildingHelper::GetAskHelpTimes() {
  core::GameAgentBase* agent = BeastAgent();
  if (!agent || GetIsHelped()) return 0;
  // Help comes from other clan members, so a clan of one offers none.
  if (!clan::ClanHelper::HadClan(*agent) || clan::ClanHelper::OnlyOneClanMember(*agent)) return 0;
  const auto& remain = CampServices::Get().remainTrainHelpedTimes;
  // The service is an optional callback. When it isn't set no help is offered, and a negative
  // remainder reads as 0.
  return remain ? std::max(remain(), 0) : 0;
}

// ---- States ----

bool SlgBuildingHelper::IsRelax() {
  const std::int64_t end = GetEndTime();
  return end == 0 || BeastNow() >= end;
}

std::int32_t SlgBuildingHelper::GetTraningState() {
  const pbproto::CampTrainerSoldier* batch = GetTrainingBeast();
  return batch && batch->Count > 0 && !IsRelax() ? 1 : 0;
}

// Compares with the batch's own level only and ignores its mode. LevelBeastIsTraining also
// recognises the level that an upgrade batch started from.
bool SlgBuildingHelper::IsTrainingState(std::int32_t level) {
  const pbproto::CampTrainerSoldier* batch = GetTrainingBeast();
  return batch && batch->Count >= 1 && batch->Lv == level && BeastNow() < GetEndTime();
}

bool SlgBuildingHelper::LevelBeastIsTraining(std::int32_t buildLv, std::int32_t beastLv) {
  const pbproto::CampTrainerSoldier* batch = GetTrainingBeast();
  if (GetTrainingLastTime() < 1 || !batch) return false;
  if (batch->Lv == beastLv && !GetIsUp()) return true;
  // In an upgrade batch, a level that can still climb matches as the starting level, and a level
  // at the maximum matches as the batch's level. With a maximum of 5, a start at 3 and a batch
  // level of 5, both 3 and 5 report training.
  if (CheckCanLevelUp(buildLv, beastLv)) return beastLv == GetUpgradingSoldierLv();
  return beastLv == batch->Lv;
}

// Returns 0 without a camp, 1 when idle, 2 while a batch runs and 3 when the time is up and beasts
// wait. Beasts waiting beside a running batch still give 2.
std::int32_t SlgBuildingHelper::GetTraningState2() {
  core::GameAgentBase* agent = BeastAgent();
  if (!agent || !GetCampInfo(*agent, GetBuildId())) return 0;
  const pbproto::CampTrainerSoldier* done = GetTrainedBeast();
  const pbproto::CampTrainerSoldier* batch = GetTrainingBeast();
  const bool busy = done || (batch && batch->Count > 0);
  if (!busy) return 1;
  return IsRelax() ? 3 : 2;
}

// Returns 0 when not built, 1 when at rest, 2 while levelling up and 3 when the level-up has
// finished. GetBubbleState relies on values from 2 up meaning that there is something to show, in
// this function and in GetTraningState2.
std::int32_t SlgBuildingHelper::GetCurBuildingState() {
  core::GameAgentBase* agent = BeastAgent();
  if (!agent || GetBuildLv() < 1) return 0;
  // Tested before the levelling state, so a finished level-up is reported as 3 even if both tests
  // hold.
  if (InLevelUpFinish(*agent, GetBuildId())) return 3;
  if (InLevelUpState(*agent, GetBuildId())) return 2;
  return 1;
}

std::int32_t SlgBuildingHelper::GetBubbleState(std::int32_t& workingType, std::int32_t& bublleType) {
  const std::int32_t a = GetCurBuildingState();
  const std::int32_t b = GetTraningState2();
  if (a >= 2 && b >= 2) {
    core::GameAgentBase* agent = BeastAgent();
    bublleType = 1;
    // When both jobs are active the one that started first is shown. If training began at 100 and
    // the level-up at 200, the training state is returned with workingType 1; on a tie the
    // building's state wins.
    if (agent && LevelUpStartTime(*agent, GetBuildId()) > GetStartTime()) {
      workingType = 1;
      return b;
    }
    workingType = 0;
    return a;
  }
  if (a >= 2) {
    bublleType = 0;
    workingType = 0;
    return a;
  }
  if (b >= 2) {
    bublleType = 1;
    workingType = 1;
    return b;
  }
  bublleType = 0;
  return b;
}

// ---- Tallies, overview and attributes ----

std::vector<SlgBuildingHelper::BeastForceData> SlgBuildingHelper::GetBeastForceData(std::int32_t buildLv) {
  std::vector<BeastForceData> out;
  core::GameAgentBase* agent = BeastAgent();
  const config::CampTrainerLevel* row = config::CampTrainerLevelTable::Instance().Get(buildLv);
  const SlgBBeastTrainingData* t = Trainer();
  // Nothing is tallied without an agent, a trainer row or any beasts, so the caller gets an empty
  // list.
  if (!agent || !row || row->MaxSoldierLv <= 0 || !t || t->AllBeastInfos.empty()) return out;
  const config::CampTable& camps = config::CampTable::Instance();
  const SlgBHospitalData& hospital = agent->Get<SlgBHospitalData>();
  for (std::int32_t lv = 1; lv <= row->MaxSoldierLv; ++lv) {
    auto it = t->AllBeastInfos.find(lv);
    // Levels with no beasts are left out, so the position in the result is not the level; use
    // beastLv.
    if (it == t->AllBeastInfos.end() || it->second.Count <= 0) continue;
    BeastForceData data;
    data.beastLv = lv;
    data.allCount = HeldCount(it->second.Count);
    data.lastCount = HeldCount(IdleCount(lv));
    // The tallies in 64 bits, held at the int ends for the screen: the counts are the server's.
    std::int64_t coach = 0;
    std::int64_t gate = 0;
    std::int64_t hospitalled = 0;
    for (const pbproto::CampCoachInfo& team : agent->Get<SlgBCoachData>().Infos) {
      std::int64_t seated = 0;
      for (const pbproto::CampCoachSlot& slot : team.CampCoachSlots) {
        for (const pbproto::CampCoachSoldier& s : slot.Soldiers) {
          if (s.Lv == lv) {
            seated = core::ServerNumber::HeldSum(seated, s.Count);
            // A slot is counted through its first entry of this level only.
            break;
          }
        }
      }
      const config::Camp* camp = camps.Get(team.CampId);
      // A reference, so the sum below lands in the chosen tally. A team whose camp has no table
      // row, or is of another type, counts towards the gate.
      std::int64_t& tally = camp && camp->Type == pbproto::CampType::CampCoach ? coach : gate;
      tally = core::ServerNumber::HeldSum(tally, seated);
    }
    // Injured and healing beasts are both in the hospital, so the two lists go into one tally.
    for (const auto* list : {&hospital.SoldiersInjured(), &hospital.SoldiersHealing()}) {
      for (const pbproto::CampSoldier& s : *list) {
        if (s.Lv == lv) hospitalled = core::ServerNumber::HeldSum<std::int64_t>(hospitalled, s.Count);
      }
    }
    data.coacohCount = HeldCount(coach);
    data.gateCount = HeldCount(gate);
    data.hospitalCount = HeldCount(hospitalled);
    out.push_back(data);
  }
  return out;
}

std::vector<SlgBuildingHelper::LevelInfoData> SlgBuildingHelper::GetAllLevelInfoData() {
  std::vector<LevelInfoData> out;
  const config::CampSoldierLevelTable& soldiers = config::CampSoldierLevelTable::Instance();
  for (std::int32_t i = 0; i < soldiers.Count(); ++i) out.push_back(GetLevelInfoData(soldiers.GetRecordAt(i).Level));
  return out;
}

SlgBuildingHelper::LevelInfoData SlgBuildingHelper::GetLevelInfoData(std::int32_t level) {
  LevelInfoData data;
  data.beastLv = level;
  if (const config::CampSoldierLevel* row = config::CampSoldierLevelTable::Instance().Get(level)) data.name = row->Name;
  data.lastCount = HeldCount(IdleCount(level));
  // The attributes are copied, so the returned data stays valid after the cache is rebuilt. A
  // level without attributes keeps an empty list.
  if (const std::vector<player::AttrCell>* attrs = GetBeastAttr(level)) data.attrs = *attrs;
  data.unlock = CheckBeastUnlock(level);
  return data;
}

const std::vector<player::AttrCell>* SlgBuildingHelper::GetBeastAttr(std::int32_t level) {
  if (!attrDatas) {
    static std::map<std::int32_t, std::vector<player::AttrCell>> built;
    built.clear();
    const config::CampSoldierLevelTable& soldiers = config::CampSoldierLevelTable::Instance();
    for (std::int32_t i = 0; i < soldiers.Count(); ++i) {
      const config::CampSoldierLevel& row = soldiers.GetRecordAt(i);
      // A level without attributes gets no entry, so the lookup below returns null for it just as
      // for an unknown level.
      if (row.Attr.empty()) continue;
      player::AttrConfigHelper::AttrDict dict;
      // The row lists attribute id and value in turn. A last id without a value is skipped, and a
      // repeated id keeps its last value.
      for (std::size_t k = 0; k + 1 < row.Attr.size(); k += 2) dict[row.Attr[k]] = row.Attr[k + 1];
      built[row.Level] = player::AttrConfigHelper::GetAttrs(dict);
    }
    attrDatas = &built;
  }
  auto it = attrDatas->find(level);
  return it == attrDatas->end() ? nullptr : &it->second;
}

}  // namespace camp
