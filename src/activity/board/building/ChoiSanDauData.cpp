/*
 * Keeps the state the server pushes for the building board and computes the rules the client works
 * out itself. A push handler merges into or replaces its own container and then raises a dirty
 * flag for the screens to poll; the lookups return pointers into those containers, or null without
 * an entry. The static helper reaches the node through Data() and the config tables through the
 * season row. Its drop, income and route rules share one addressing of cells by index, position id
 * or vector. The event table at the end connects the pushes to their handlers.
 */
#include "activity/board/building/ChoiSanDauData.h"

#include <algorithm>
#include <cmath>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivitySeason.h"
#include "config/ActivityWealthBuildingTable.h"
#include "config/ActivityWealthRoundTable.h"
#include "core/GameAgent.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"

namespace activity {

namespace detail_ChoiSanDauData {

const config::ActivitySeason* Season(std::int32_t seasonId) { return ActivityTemplateHelper::GetSeasonConfig(seasonId); }

template <class Table>
const Table* Loaded(Table* table) {
  // Folds a missing table and one that has not loaded into null, so callers need a single check
  // before reading rows.
  return table && table->IsLoaded() ? table : nullptr;
}

}  // namespace detail_ChoiSanDauData

namespace dc = detail_ChoiSanDauData;

// ---- the node ----

void ChoiSanDauData::ShopEvent(const pbproto::WealthBuildBuyNotify& notify) {
  // Offers are matched by Index, so a push for an offer already held updates it instead of adding
  // a second one.
  core::GameDataNodeHelper::AddOrUpdate(ShopInfo, notify.infoList, notify.isInit,
                                        [](const pbproto::WealthBuildingBuyInfo& held, const pbproto::WealthBuildingBuyInfo& in) {
                                          return held.Index == in.Index;
                                        });
  SetDirty(ChoiSanDauFlag::Shop);
}

void ChoiSanDauData::BuildEvent(const pbproto::WealthBuildingNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(BuildingInfo, notify.infoList, notify.isInit,
                                        [](const pbproto::WealthBuildingInfo& b) { return b.Pos; });
  // Deletions follow the merge, so a position named in both lists ends up empty.
  core::GameDataNodeHelper::RemoveAll(BuildingInfo, notify.delList);
  SetDirty(ChoiSanDauFlag::Build);
}

void ChoiSanDauData::RoundEvent(const pbproto::WealthRoundNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(WealthRound, notify.roundList, notify.isInit);
  SetDirty(ChoiSanDauFlag::Round);
}

void ChoiSanDauData::RoundEvent(const pbproto::WealthComeStartNotify& notify) {
  // Announced routes are kept apart from the visits in WealthCome. Both raise the same bit, so a
  // reader has to look into both maps to learn which one arrived.
  core::GameDataNodeHelper::AddOrUpdate(WealthStartCome, notify.infoList, notify.isInit,
                                        [](const pbproto::WealthComeInfo& c) { return c.Day; });
  SetDirty(ChoiSanDauFlag::ComeStart);
}

void ChoiSanDauData::ComeEvent(const pbproto::WealthComeNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(WealthCome, notify.infoList, notify.isInit,
                                        [](const pbproto::WealthComeInfo& c) { return c.Day; });
  SetDirty(ChoiSanDauFlag::Come);
}

void ChoiSanDauData::WealthEvent(const pbproto::WealthNotify& notify) {
  // The base state is replaced whole, not merged, so nothing of the previous push survives.
  Info = notify;
  SetDirty(ChoiSanDauFlag::Info);
}

void ChoiSanDauData::OnReset() {
  GameDataNode::OnReset();
  ShopInfo.clear();
  BuildingInfo.clear();
  WealthRound.clear();
  // The god's visits belong to the account too: the next one would otherwise replay them.
  WealthCome.clear();
  WealthStartCome.clear();
  // GetBaseInfo returns null from here until the next WealthEvent, and its callers must cope with
  // that gap.
  Info.reset();
}

// The pointer refers to the map's own entry. Inserting other positions leaves it valid, but a
// deletion or OnReset ends its life, so it must not be held across pushes.
const pbproto::WealthBuildingInfo* ChoiSanDauData::GetBuildInfo(std::int32_t posId) const {
  auto it = BuildingInfo.find(posId);
  return it == BuildingInfo.end() ? nullptr : &it->second;
}

const pbproto::WealthComeInfo* ChoiSanDauData::GetComeInfo(std::int32_t day) const {
  auto it = WealthCome.find(day);
  return it == WealthCome.end() ? nullptr : &it->second;
}

const pbproto::WealthComeInfo* ChoiSanDauData::GetComeStartInfo(std::int32_t day) const {
  auto it = WealthStartCome.find(day);
  return it == WealthStartCome.end() ? nullptr : &it->second;
}

// ---- requests ----

ChoiSanDauData* ChoiSanDauHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<ChoiSanDauData>() : nullptr;
}

void ChoiSanDauHelper::ChoiSanDauReq(pbproto::WealthReqType type, std::int32_t activityID, std::int32_t turn, std::int32_t parma1,
                                     std::int32_t toPos, std::int32_t costPos) {
  pbproto::WealthRequest req;
  req.ReqType = type;
  req.ActivityID = activityID;
  req.Turn = turn;
  req.SetParam1(parma1);
  req.SetToPos(toPos);
  req.SetCostPos(costPos);
  SendOnMain(req);
}

void ChoiSanDauHelper::SendReq(const ActParam& actParam, pbproto::WealthReqType type, std::int32_t parma1, std::int32_t toPos,
                               std::int32_t costPos) {
  const std::int32_t seasonId = SeasonOf(actParam);
  const config::ActivitySeason* season = dc::Season(seasonId);
  // Without the row neither the activity id nor the turn is known, so the request is dropped and
  // logged.
  if (!season) {
    core::Log::Error("[ChoiSanDau] no season row " + std::to_string(seasonId) + ": request not sent");
    return;
  }
  ChoiSanDauReq(type, season->ActivityID, season->Turn, parma1, toPos, costPos);
}

// ---- board geometry ----

std::int32_t ChoiSanDauHelper::IndexToPosId(std::int32_t index) { return index % TileXNum + index / TileXNum * 10000; }

// Inverse of IndexToPosId on the board: index 6 is column 2 of row 1, so its id is 10002, and
// 10002 gives 2 + 1 * 4 = 6. The factor 10000 recurs in the other conversions and in inGrids, and
// has to change in all of them together.
std::int32_t ChoiSanDauHelper::PosIdToIndex(std::int32_t posId) { return posId % 10000 + posId / 10000 * TileXNum; }

std::int32_t ChoiSanDauHelper::Vector2ToPosId(ChoiSanDauVec v) { return v.y * 10000 + v.x; }

ChoiSanDauVec ChoiSanDauHelper::PosIdToVector2(std::int32_t posId) { return {posId % 10000, posId / 10000}; }

bool ChoiSanDauHelper::inGrids(ChoiSanDauVec v) {
  // Negative coordinates are off the board whatever their sum.
  if (v.x < 0 || v.y < 0) return false;
  // Widened before multiplying, because y * 10000 leaves the 32-bit range from y = 214749 on.
  const std::int64_t p = static_cast<std::int64_t>(v.y) * 10000 + v.x;
  return p % 10000 < TileXNum && p < TileYNum * 10000LL;
}

bool ChoiSanDauHelper::Contains(float centerX, float centerY, float width, float height, float x, float y) {
  // An area without size holds no point, and leaving here keeps the divisions below away from
  // zero.
  if (width <= 0 || height <= 0) return false;
  // Diamond test, not a rectangle test. With width 100 and height 50 around (0, 0), the point (25,
  // 10) gives 0.5 + 0.4 = 0.9 and is inside, while (40, 10) gives 0.8 + 0.4 = 1.2 and is outside
  // although the bounding box holds it.
  return std::fabs(x - centerX) / (width / 2) + std::fabs(y - centerY) / (height / 2) <= 1.0f;
}

std::int32_t ChoiSanDauHelper::TestCollide(std::int32_t butIndex, float x, float y,
                                           const std::vector<ChoiSanDauDropArea>& grids) {
  std::int32_t best = -1;
  float bestDistance = 0;
  for (const ChoiSanDauDropArea& g : grids) {
    if (g.posId == butIndex) continue;
    if (!Contains(g.cx, g.cy, g.width, g.height, x, y)) continue;
    // Squared distances are enough for comparing. On a tie the strict test below keeps the area
    // that comes first in the list.
    const float d = (x - g.cx) * (x - g.cx) + (y - g.cy) * (y - g.cy);
    if (best < 0 || d < bestDistance) {
      best = g.posId;
      bestDistance = d;
    }
  }
  return best;
}

const std::vector<ChoiSanDauVec>& ChoiSanDauHelper::GetNeighBors() {
  // The first four offsets share a side with the cell, the last four only a corner. Their order
  // (up, down, right, left) matches DetectShape's EntranceIndex 1 to 4 but not kOrder in
  // CountPriceNum, so indexes cannot be carried over between the two lists.
  static const std::vector<ChoiSanDauVec> kDirections = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  return kDirections;
}

// ---- tables ----

std::int32_t ChoiSanDauHelper::SeasonOf(const ActParam& actParam) {
  return actParam.seasonID > 0 ? actParam.seasonID : ActivityTemplateData::ActivitySeasonId;
}

const config::ActivityWealthBuilding* ChoiSanDauHelper::GetBuildTable(const ActParam& actParam, std::int32_t buildId,
                                                                      std::int32_t Level, std::int32_t& MaxLevel) {
  MaxLevel = 0;
  const config::ActivitySeason* season = dc::Season(SeasonOf(actParam));
  const config::ActivityWealthBuildingTable* table = season ? dc::Loaded(season->ActivityWealthBuildingTable()) : nullptr;
  if (!table) return nullptr;
  const auto& levels = table->Get(buildId);
  MaxLevel = static_cast<std::int32_t>(levels.size());
  // Levels count from 1. MaxLevel is already set at this point, so a caller asking for a level out
  // of range still learns how many there are.
  if (Level < 1 || Level > MaxLevel) return nullptr;
  return levels[static_cast<std::size_t>(Level - 1)];
}

std::int32_t ChoiSanDauHelper::GetCurrentDay(const ActParam& actParam) {
  return ActivityTemplateHelper::GetCurrentActDay(SeasonOf(actParam));
}

std::vector<const config::ActivityWealthRound*> ChoiSanDauHelper::GetDayRounds(std::int32_t seasonId, std::int32_t day) {
  const config::ActivitySeason* season = dc::Season(seasonId);
  const config::ActivityWealthRoundTable* table = season ? dc::Loaded(season->ActivityWealthRoundTable()) : nullptr;
  if (!table) return {};
  const auto& rows = table->Get(day);
  return {rows.begin(), rows.end()};
}

const config::ActivityWealthRound* ChoiSanDauHelper::GetCurrentRounTable(const ActParam& actParam,
                                                                         const config::ActivityWealthRound*& nextRoundTable) {
  nextRoundTable = nullptr;
  const std::vector<const config::ActivityWealthRound*> rows = GetDayRounds(SeasonOf(actParam), GetCurrentDay(actParam));
  if (rows.empty()) return nullptr;
  const int hour = net::TimeHelper::FromUnixTimeSeconds(net::ServerTimeHelper::unixTime()).Hour();
  // Relies on the rows being in ascending hour order. With rounds at 10, 14 and 20, hour 15 gives
  // 14 as current and 20 as next; hour 9 gives 10 for both; hour 21 gives 20 and no next.
  const config::ActivityWealthRound* current = rows.front();
  for (const config::ActivityWealthRound* row : rows) {
    if (hour < row->RoundTime) {
      nextRoundTable = row;
      break;
    }
    current = row;
  }
  return current;
}

// ---- income ----

std::int64_t ChoiSanDauHelper::CountPriceNum(const config::ActivityWealthBuilding* table, std::int32_t posId, std::int32_t Round,
                                             bool isGod, const config::ActivityWealthRound* roundTable, bool isRoute) {
  // Each bonus is a share of Produce, not of the running sum; only the god's round rate multiplies
  // the total. Produce 100, TurnRate 0.1 over 2 rounds and WealthScore 0.5 make 100 + 20 + 50 =
  // 170, and a BuildingRate of 2 turns that into 340.
  if (!table) return 0;
  const std::int32_t produce = table->Produce;
  float m = static_cast<float>(produce);
  // The rounds stood are the server's number: the growth's product is taken in 64 bits.
  if (table->TurnRate != 0) m += table->TurnRate * static_cast<float>(static_cast<std::int64_t>(produce) * Round);
  if (isGod && table->WealthScore != 0) m += table->WealthScore * static_cast<float>(produce);
  // Orthogonal neighbours first (up, right, down, left), then the diagonals.
  static const ChoiSanDauVec kOrder[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // The replay shows the board as it stood at the visit, so its neighbours must come from its own
  // lookup and not from the main screen's.
  const CellLookup& cells = isRoute ? RouteCells : MainCells;
  const ChoiSanDauVec here = PosIdToVector2(posId);
  for (std::size_t i = 0; i < std::size(kOrder); ++i) {
    const ChoiSanDauVec at = here + kOrder[i];
    if (!inGrids(at) || !cells) continue;
    const config::ActivityWealthBuilding* neighbour = cells(Vector2ToPosId(at));
    if (!neighbour) continue;
    // The index test depends on kOrder listing the sides first. The rates are the neighbour's, the
    // Produce is this building's: Add 0.2 and Add2 0.1 bring 30 on a Produce of 100 from a side,
    // but 10 from a corner.
    const float factor = i < 4 ? neighbour->Add + neighbour->Add2 : neighbour->Add2;
    m += factor * static_cast<float>(produce);
  }
  if (isGod && roundTable) m *= roundTable->BuildingRate;
  // Past the int64 range (a huge growth factor on a huge round count) the income is refused and logged.
  return core::ServerNumber::Or<std::int64_t>(m, 0, "building income");
}

// ---- route shapes ----

std::int32_t ChoiSanDauHelper::GetLeastCommonValue(const std::vector<std::int32_t>& values) {
  // The ordered map is what makes the tie rule below hold. An empty input falls through to 0.
  std::map<std::int32_t, std::int32_t> counts;
  for (std::int32_t v : values) ++counts[v];
  std::int32_t best = 0;
  std::int32_t bestCount = -1;
  for (const auto& [value, count] : counts) {  // ascending values: the smallest wins a tie
    if (bestCount < 0 || count < bestCount) {
      best = value;
      bestCount = count;
    }
  }
  return best;
}

std::int32_t ChoiSanDauHelper::DetectShape(ChoiSanDauVec a, ChoiSanDauVec b, ChoiSanDauVec c, std::int32_t& EntranceIndex) {
  // Equal columns before and after mean a straight vertical pass. EntranceIndex names the side of
  // b that c lies on: 1 up, 2 down, 3 right, 4 left.
  if (c.x == a.x) {
    EntranceIndex = c == b + ChoiSanDauVec(0, 1) ? 2 : 1;
    return 2;
  }
  if (c.y == a.y) {
    EntranceIndex = c == b + ChoiSanDauVec(1, 0) ? 3 : 4;
    return 1;
  }
  // On a turn two of the three cells share each coordinate, so the least common values give the
  // fourth corner of their 2 × 2 square, and d points from b towards it. For (0,0), (1,0), (1,1)
  // that corner is (0,1) and d is (-1,1): page 4, with c below b, so EntranceIndex 2.
  const std::int32_t mx = GetLeastCommonValue({a.x, b.x, c.x});
  const std::int32_t my = GetLeastCommonValue({a.y, b.y, c.y});
  const ChoiSanDauVec d(mx - b.x, my - b.y);
  if (d == ChoiSanDauVec(1, 1)) {
    EntranceIndex = c == b + ChoiSanDauVec(1, 0) ? 3 : 2;
    return 5;
  }
  if (d == ChoiSanDauVec(-1, 1)) {
    EntranceIndex = c == b + ChoiSanDauVec(-1, 0) ? 4 : 2;
    return 4;
  }
  if (d == ChoiSanDauVec(-1, -1)) {
    EntranceIndex = c == b + ChoiSanDauVec(-1, 0) ? 4 : 1;
    return 3;
  }
  if (d == ChoiSanDauVec(1, -1)) {
    EntranceIndex = c == b + ChoiSanDauVec(0, -1) ? 1 : 3;
    return 6;
  }
  // No shape fits, so both the page and the side are 0.
  EntranceIndex = 0;
  return 0;
}

// ---- red dot and keys ----

bool ChoiSanDauHelper::ShowRed(std::int32_t seasonID) {
  if (!dc::Season(seasonID)) return false;
  const std::int32_t day = ActivityTemplateHelper::GetCurrentActDay(seasonID);
  const ChoiSanDauData* data = Data();
  const pbproto::WealthNotify* info = data ? data->GetBaseInfo() : nullptr;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  for (const config::ActivityWealthRound* row : GetDayRounds(seasonID, day)) {
    if (row->Award.empty()) continue;
    // Rounds whose reward is already drawn raise no dot. Before the base state arrives info is
    // null and no round counts as drawn.
    if (info && std::find(info->DrawList.begin(), info->DrawList.end(), row->Round) != info->DrawList.end()) continue;
    if (now >= net::TimeHelper::BJTimeHour(row->RoundTime)) return true;  // the row's reward-track value
  }
  return false;
}

std::string ChoiSanDauHelper::RulesKey(std::int32_t seasonId) { return std::to_string(seasonId) + RunKey; }

std::string ChoiSanDauHelper::WalkKey(std::int32_t seasonId, std::int32_t day) {
  return RulesKey(seasonId) + std::to_string(day);
}

std::string ChoiSanDauHelper::SettlementShownKey(std::int32_t seasonId, std::int32_t day, std::int32_t round) {
  // The separator between the numbers keeps day 1, round 12 distinct from day 11, round 2. The
  // marks stored under these keys are permanent, so a changed format would show old rounds again.
  return std::to_string(seasonId) + SettlementKey + std::to_string(day) + "_" + std::to_string(round);
}

}  // namespace activity

// RoundEvent has two overloads, so its address is ambiguous without a cast; each cast picks the
// one for its message type.
NET_PROTO_EVENTS(
    activity::ChoiSanDauData, &activity::ChoiSanDauData::ShopEvent, &activity::ChoiSanDauData::BuildEvent,
    static_cast<void (activity::ChoiSanDauData::*)(const pbproto::WealthRoundNotify&)>(&activity::ChoiSanDauData::RoundEvent),
    static_cast<void (activity::ChoiSanDauData::*)(const pbproto::WealthComeStartNotify&)>(&activity::ChoiSanDauData::RoundEvent),
    &activity::ChoiSanDauData::ComeEvent, &activity::ChoiSanDauData::WealthEvent)
