/*
 * Builds the node-path adventure's requests and answers questions about its current state. The
 * sending methods fill a message and pass it to SendOnMain without changing the data nodes, so a
 * query sees the outcome only once those nodes have been updated elsewhere. Queries look up the
 * data nodes through the default GameAgent on each call, join them with the season's config rows,
 * and fall back to a neutral value such as false, 0, null or an empty list when a link is absent.
 * The play-window cache is shared static state: inPlayTime fills it and isInit clears its start
 * and end.
 */
#include "activity/adventure/nodepath/SaveAQiuHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "commerce/TimeGiftData.h"
#include "config/ActivityAQiuBoxTable.h"
#include "config/ActivityAQiuBuffTable.h"
#include "config/ActivityAQiuHeroStaminaCostTable.h"
#include "config/ActivityAQiuMonster.h"
#include "config/ActivityAQiuNodeTable.h"
#include "config/ActivityAQiuShopTable.h"
#include "config/ActivitySeason.h"
#include "config/DropTable.h"
#include "config/Hero.h"
#include "config/PopGiftTable.h"
#include "config/rules/Activity.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "item/BuyHelper.h"
#include "item/ItemWrapInfo.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "player/PlayerData.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_SaveAQiuHelper {

// Null when there is no default agent, so callers test the pointer before use. It is fetched anew
// on each call rather than stored, which keeps a query from holding a node of an agent that has
// gone.
SaveAQiuData* AQiuData() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<SaveAQiuData>() : nullptr;
}

SaveAQiuRareTreasureData* AQiuChests() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<SaveAQiuRareTreasureData>() : nullptr;
}

// Every link of the lookup may be absent: a null season, a null node table or an unknown id gives
// null instead of a crash.
const config::ActivityAQiuNode* AQiuNodeRow(const config::ActivitySeason* table, std::int32_t id) {
  const config::ActivityAQiuNodeTable* nodes = table ? table->ActivityAQiuNodeTable() : nullptr;
  return nodes ? nodes->Get(id) : nullptr;
}

const config::ActivityAQiuBox* AQiuBoxRow(std::int32_t seasonId, std::int32_t id) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityAQiuBoxTable* boxes = season ? season->ActivityAQiuBoxTable() : nullptr;
  return boxes ? boxes->Get(id) : nullptr;
}

// The red dots' window: both ends inside; false without two hours.
bool AQiuDotWindow() {
  // Uses the same two hours as inPlayTime but works them out on each call, with no cache and no
  // look at the season's end.
  const std::vector<std::int32_t>& hours = config::ParameterTable::AQiuPlayerTime;
  if (hours.size() < 2) return false;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  return now >= net::TimeHelper::BJTimeHour(hours[0]) && now <= net::TimeHelper::BJTimeHour(hours[1]);
}

// Fills only the season and the request type. Step, Col and the selection stay unset unless the
// caller adds them, which is how one message serves entering a node, opening a chest and
// continuing.
pbproto::ActivitySaveAQiuNodeRequest AQiuNodeRequest(std::int32_t seasonId, pbproto::ActivityNodeReqType type) {
  pbproto::ActivitySaveAQiuNodeRequest req;
  req.TplID = seasonId;
  req.ReqType = type;
  return req;
}

}  // namespace detail_SaveAQiuHelper

namespace aqiu_helper_detail = detail_SaveAQiuHelper;

// ---- requests ----

void SaveAQiuHelper::CallSerShowNode(std::int32_t seasonId) {
  pbproto::ActivitySaveAQiuRequest req;
  req.TplID = seasonId;
  SendOnMain(req);
}

// Takes only Step and Col from the node; the type is fixed to entering.
void SaveAQiuHelper::CallSerInNode(std::int32_t seasonId, const pbproto::NodeInfo& info, std::int32_t select) {
  CallSerNode(seasonId, info.Step, info.Col, pbproto::ActivityNodeReqType::ActivityNodeReqEnter, select);
}

void SaveAQiuHelper::CallSerNode(std::int32_t seasonId, std::int32_t Step, std::int32_t Col, pbproto::ActivityNodeReqType type,
                                 std::int32_t select) {
  pbproto::ActivitySaveAQiuNodeRequest req = aqiu_helper_detail::AQiuNodeRequest(seasonId, type);
  req.Step = Step;
  req.Col = Col;
  req.SetSelect(select);
  SendOnMain(req);
}

// Sends the bare season and type, with no step, column or selection.
void SaveAQiuHelper::CallSerLightningFast(std::int32_t seasonId, pbproto::ActivityNodeReqType type) {
  SendOnMain(aqiu_helper_detail::AQiuNodeRequest(seasonId, type));
}

void SaveAQiuHelper::CallSerReport(std::int32_t seasonId, const std::vector<std::int32_t>& HeroIds) {
  pbproto::ActivityAQiuReportRequest req;
  req.TplID = seasonId;
  req.HeroIDList = HeroIds;
  SendOnMain(req);
}

// The message carries a list, but one call sends a single entry, so switches that are not meant to
// change are left out of it.
void SaveAQiuHelper::SetSwtichState(std::int32_t seasonId, pbproto::AQiuSwitchType type, bool isOpen) {
  pbproto::SaveAQiuSwitchRequest req;
  req.TplID = seasonId;
  pbproto::SaveAQiuSwitchInfo one;
  one.type = type;
  one.IsOpen = isOpen;
  req.SwitchList.push_back(one);
  SendOnMain(req);
}

// Checks the local box list first, then the config row, then the cost. With 3 boxes held, a count
// of 3 passes and a count of 5 returns false.
bool SaveAQiuHelper::SendOpenBox(std::int32_t boxId, std::int32_t seasonID, std::int32_t count) {
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  if (!d) return false;
  auto held = std::find_if(d->AQiuBoxInfos.begin(), d->AQiuBoxInfos.end(), [&](const auto& b) { return b.ID == boxId; });
  if (held == d->AQiuBoxInfos.end() || held->Num <= 0 || held->Num < count) return false;
  const config::ActivityAQiuBox* row = aqiu_helper_detail::AQiuBoxRow(seasonID, boxId);
  // The cost check stays last because it may open a screen: run earlier, it could send the player
  // off to buy currency for a box that is not held.
  if (!row || !ActivityTemplateHelper::IsEnoughBuy(row->Cost, count)) return false;
  pbproto::ActivityOpenAQiuBoxRequest req;
  req.TplID = seasonID;
  pbproto::AQiuBoxInfo one;
  one.ID = boxId;
  one.Num = count;
  req.InfoList.push_back(one);
  SendOnMain(req);
  return true;
}

void SaveAQiuHelper::SendRequstMonsterList(std::int32_t seasonID) {
  pbproto::ActivityAQiuEliteMonsterRequest req;
  req.Action = pbproto::AQiuEliteMonsterActionType::AQiuEliteMonsterActionPullList;
  req.TplID = seasonID;
  SendOnMain(req);
}

void SaveAQiuHelper::SendMonsterStepInfo(std::int32_t seasonID, std::int32_t step, std::int32_t col) {
  pbproto::ActivityAQiuEliteMonsterRequest req;
  req.Action = pbproto::AQiuEliteMonsterActionType::AQiuEliteMonsterActionPullDetail;
  req.TplID = seasonID;
  req.SetStep(step);
  req.SetCol(col);
  SendOnMain(req);
}

void SaveAQiuHelper::SendGetMonsterStepReward(std::int32_t seasonID) {
  pbproto::ActivityAQiuEliteMonsterRequest req;
  req.Action = pbproto::AQiuEliteMonsterActionType::AQiuEliteMonsterActionDraw;
  req.TplID = seasonID;
  SendOnMain(req);
}

// ---- queries ----

bool SaveAQiuHelper::inPlayTime() {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  // The season's end overrides the daily hours. Without season info this test is passed over and
  // the hours alone decide.
  if (d && d->info && now >= ActivityTemplateHelper::GetEndTime(d->info->TplID)) return false;
  const std::vector<std::int32_t>& hours = config::ParameterTable::AQiuPlayerTime;
  if (hours.size() < 2) return false;
  bool refresh = false;
  // A full day has passed since the cached midnight, so the window belongs to an earlier day.
  // TodayZeroTime starts at 0, which makes the first call refresh as well.
  if (now - 86400 >= TodayZeroTime) {
    TodayZeroTime = net::TimeHelper::BJTimeHour(0);
    refresh = true;
  }
  // Zero means "not cached", the state isInit leaves behind. Both bounds are therefore rebuilt
  // after isInit even on a day whose midnight is already cached.
  if (starTime == 0 || refresh) starTime = net::TimeHelper::BJTimeHour(hours[0]);
  if (endTime == 0 || refresh) endTime = net::TimeHelper::BJTimeHour(hours[1]);
  return starTime <= now && now < endTime;
}

// Lit as soon as one listed box can be paid for; a box without a config row is passed over rather
// than ending the search.
bool SaveAQiuHelper::CheckBoxRedDot(std::int32_t seasonID) {
  if (!aqiu_helper_detail::AQiuDotWindow()) return false;
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!d || !agent) return false;
  for (const pbproto::AQiuBoxInfo& box : d->AQiuBoxInfos) {
    const config::ActivityAQiuBox* row = aqiu_helper_detail::AQiuBoxRow(seasonID, box.ID);
    if (!row) continue;
    // A cost too short to hold one id and amount pair counts as free.
    if (row->Cost.size() < 2) return true;
    bool enough = true;
    // Cost is a flat list of pairs, currency id then amount, and every pair must be covered. The
    // bound i + 1 < size keeps a trailing odd entry from being read as a pair.
    for (std::size_t i = 0; i + 1 < row->Cost.size(); i += 2) {
      if (item::BuyHelper::GetMoneyNum(*agent, row->Cost[i]) < row->Cost[i + 1]) enough = false;
    }
    if (enough) return true;
  }
  return false;
}

bool SaveAQiuHelper::CheckMonsterAwardRedDot() {
  if (!aqiu_helper_detail::AQiuDotWindow()) return false;
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  return d && !d->AwardStepList.empty();
}

// Walks mapDic from the player's step onwards and collects rows nearest first, then reverses both
// lists together so that index i in the result and in Dist means the same row. The running
// distance relies on mapDic yielding its steps in ascending order.
std::vector<std::int32_t> SaveAQiuHelper::GetShowNodeList(std::vector<std::int32_t>& Dist, const config::ActivitySeason* table) {
  Dist.clear();
  std::vector<std::int32_t> rows;
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  if (!d) return rows;
  const std::int32_t S = d->Step;
  // The limit counts filler rows as well as real ones, so a long road can use up the view before
  // the step at its end is reached.
  const std::size_t limit = S != 0 ? 4 : 3;
  std::int32_t running = d->TotalDistance;
  // Both exits go through here. Returning without it would hand out the rows nearest first, or
  // leave the two lists in opposite orders.
  auto finish = [&] {
    std::reverse(rows.begin(), rows.end());
    std::reverse(Dist.begin(), Dist.end());
    return rows;
  };
  for (const auto& [k, nodes] : d->mapDic) {
    if (k < S) continue;
    // The first node stands for the whole step: its row's Distance is taken as the road leading to
    // that step. A step without nodes or without a row adds 0.
    const config::ActivityAQiuNode* row = nodes.empty() ? nullptr : aqiu_helper_detail::AQiuNodeRow(table, nodes.front().TplID);
    // One filler for each full 10 of distance beyond the first, and none before the first row.
    // Example with Step 5, TotalDistance 100 and step 6 at Distance 30: 30 / 10 - 1 gives 2
    // fillers, so the result is 6, -2, -2, 5 with distances 130, -2, -2, 100.
    if (!rows.empty() && row && row->Distance >= 20) {
      const std::int32_t fillers = row->Distance / 10 - 1;
      for (std::int32_t i = 0; i < fillers; ++i) {
        rows.push_back(-2);
        Dist.push_back(-2);
        if (rows.size() >= limit) return finish();
      }
    }
    std::int32_t dist = d->TotalDistance;
    // The player's own step shows TotalDistance as it is; adding its row's Distance would count a
    // road already travelled.
    if (k != S) {
      running = core::ServerNumber::HeldSum(running, row ? row->Distance : 0);
      dist = running;
    }
    Dist.push_back(dist);
    rows.push_back(k);
    if (rows.size() >= limit) break;
  }
  return finish();
}

const std::optional<pbproto::MonsterNotify>& SaveAQiuHelper::GetMonsterInfo() {
  // The method returns a reference, so the empty answer needs an object that outlives the call.
  // With a data node the reference points into that node and is not a copy.
  static const std::optional<pbproto::MonsterNotify> kNone;
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  return d ? d->MonsterInfo : kNone;
}

// Decided by comparing travelled distance with the boss's distance, not by step number; false
// without data.
bool SaveAQiuHelper::GetIsBossNode() {
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  return d && d->TotalDistance == d->BossTotalDistance;
}

double SaveAQiuHelper::GetHeroForceAdd(std::int32_t heroId, const config::ActivitySeason* table) {
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  if (!d) return 0;
  auto hero = d->HeroDic.find(heroId);
  return hero == d->HeroDic.end() ? 0 : GetHeroForceAdd(&hero->second, table);
}

// Sums the hero's buffs as a signed fraction: type AQiuBuffAdd adds its Value and any other type
// subtracts it. Values 0.5 (add) and 0.25 (other) give 0.25. A buff without a config row counts as
// nothing.
double SaveAQiuHelper::GetHeroForceAdd(const pbproto::SaveAQiuHeroInfo* info, const config::ActivitySeason* table) {
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  if (!d || !info) return 0;
  auto buffs = d->DictHeroBuffs.find(info->HeroID);
  if (buffs == d->DictHeroBuffs.end()) return 0;
  const config::ActivityAQiuBuffTable* rows = table ? table->ActivityAQiuBuffTable() : nullptr;
  double sum = 0;
  for (const pbproto::SaveAQiuBuffInfo& buff : buffs->second) {
    const config::ActivityAQiuBuff* row = rows ? rows->Get(buff.ID) : nullptr;
    if (!row) continue;
    sum += row->Type == pbproto::AQiuBuffType::AQiuBuffAdd ? row->Value : -row->Value;
  }
  return sum;
}

std::int64_t SaveAQiuHelper::GetHeroForce(std::int32_t heroId, const config::ActivitySeason* table) {
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  if (!d) return 0;
  auto hero = d->HeroDic.find(heroId);
  return hero == d->HeroDic.end() ? 0 : GetHeroForce(&hero->second, table);
}

// Without buffs the server's force is returned untouched, so the lower bound of 1 applies only to
// a buffed figure. It keeps heavy reductions from showing zero or a negative force.
std::int64_t SaveAQiuHelper::GetHeroForce(const pbproto::SaveAQiuHeroInfo* info, const config::ActivitySeason* table) {
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  if (!info) return 0;
  if (!d) return info->Force;
  auto buffs = d->DictHeroBuffs.find(info->HeroID);
  if (buffs == d->DictHeroBuffs.end() || buffs->second.empty()) return info->Force;
  // The bonus is a fraction on top of 1, and the product is cut towards zero: force 1001 with a
  // bonus of 0.25 is 1251.25 and becomes 1251.
  const double force = std::trunc((1.0 + GetHeroForceAdd(info, table)) * static_cast<double>(info->Force));
  // The server's force times the bonus may pass any int64: such a product is refused (logged) and
  // the server's own figure shown.
  return std::max<std::int64_t>(core::ServerNumber::Or<std::int64_t>(force, info->Force, "rescue hero force"), 1);
}

// Scales the force by the hero row's ReportCoe; a hero without a config row gives 0.
double SaveAQiuHelper::GetReportForce(const hero::HeroWrapInfo& hero) {
  const config::Hero* row = hero.Config();
  return static_cast<double>(hero.Force()) * (row ? row->ReportCoe : 0.0);
}

// Finds the stamina cost for a battle count. An empty optional means that no row covers the count
// or the table is absent, which differs from a row whose Cost list is empty.
std::optional<std::vector<std::int32_t>> SaveAQiuHelper::GetCostPs(const config::ActivitySeason* table,
                                                                   std::int32_t BattleTimes) {
  const config::ActivityAQiuHeroStaminaCostTable* costs = table ? table->ActivityAQiuHeroStaminaCostTable() : nullptr;
  if (!costs) return std::nullopt;
  for (const config::ActivityAQiuHeroStaminaCost& row : costs->RawData()) {
    if (row.CostTimes.size() < 2) continue;
    // Both ends belong to the range and the first matching row wins. A CostTimes of 1, 3 covers
    // counts 1, 2 and 3.
    if (row.CostTimes[0] <= BattleTimes && BattleTimes <= row.CostTimes[1]) return row.Cost;
  }
  return std::nullopt;
}

// A stored switch counts as on only while IsVipUnlock holds; without the unlock every type reads
// as off, whatever the list says. A type absent from the list is off too.
bool SaveAQiuHelper::GetSwtichState(pbproto::AQiuSwitchType type) {
  SaveAQiuData* d = aqiu_helper_detail::AQiuData();
  if (!d || !d->info || !d->info->IsVipUnlock()) return false;
  for (const pbproto::SaveAQiuSwitchInfo& s : d->info->SwitchList) {
    if (s.type == type) return s.IsOpen;
  }
  return false;
}

// Clears both outputs first, so a caller may reuse its vectors and gets empty lists on an early
// return.
void SaveAQiuHelper::GetMonsterReward(const config::ActivityAQiuMonster* info, std::vector<item::ItemWrapInfo>& must,
                                      std::vector<item::ItemWrapInfo>& probability) {
  must.clear();
  probability.clear();
  if (!info) return;
  const config::DropTable& drops = config::DropTable::Instance();
  if (!drops.IsLoaded()) return;
  // Groups in the order they first appear.
  std::vector<std::pair<std::int32_t, std::vector<item::ItemWrapInfo>>> groups;
  for (const config::Drop* drop : drops.Get(info->AwardDrop)) {
    if (!drop) continue;
    // A linear search in a vector keeps the groups in table order; a map would sort them by group
    // number and change the order shown.
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == drop->Group; });
    if (it == groups.end()) it = groups.insert(groups.end(), {drop->Group, {}});
    it->second.emplace_back(drop->ItemID, drop->MinNum, 0, drop->MaxNum);
  }
  for (auto& [group, items] : groups) {
    // The split can run only after all drops are grouped, since a group's size is not known
    // earlier. Item A alone in group 1 goes to must; B and C sharing group 2 both go to
    // probability.
    std::vector<item::ItemWrapInfo>& target = items.size() < 2 ? must : probability;
    target.insert(target.end(), items.begin(), items.end());
  }
}

// Shares the points between the strips left and right of the block in proportion to their areas.
// The result may hold fewer than count points, so callers must go by its size.
std::vector<SaveAQiuPoint> SaveAQiuHelper::GetRandomPoints(std::int32_t count, float bigX, float bigY, float bigW, float bigH,
                                                           float blockX, float blockW, float minDistance, float biasPower) {
  std::vector<SaveAQiuPoint> points;
  // Widths of the two strips. With bigX 0, bigW 100, blockX 30 and blockW 20 they are 30 and 50.
  const float L = blockX - bigX;
  const float R = (bigX + bigW) - (blockX + blockW);
  const float leftArea = L * bigH;
  const float rightArea = R * bigH;
  // Both strips empty: nowhere to place a point (the share below would divide by zero).
  if (!(leftArea + rightArea > 0.0f) || count < 1) return points;
  // In that example a count of 8 gives 8 * 30 / 80 = 3 points on the left. The right strip takes
  // the remainder, 5, instead of being rounded separately, so the two shares always add up to
  // count.
  const std::int32_t leftCount =
      static_cast<std::int32_t>(std::nearbyint(static_cast<float>(count) * leftArea / (leftArea + rightArea)));
  points.reserve(static_cast<std::size_t>(count));
  // Both calls append to the same vector, so the right strip's points also keep their distance
  // from those on the left.
  GenerateWithBias(points, leftCount, bigX, bigY, L, bigH, minDistance, true, biasPower, blockX);
  GenerateWithBias(points, count - leftCount, blockX + blockW, bigY, R, bigH, minDistance, false, biasPower, blockX + blockW);
  return points;
}

// Rejection sampling: draws a candidate, drops it when it lies too close to a point already in the
// list, and stops when count points are placed or the attempts run out.
void SaveAQiuHelper::GenerateWithBias(std::vector<SaveAQiuPoint>& points, std::int32_t count, float, float rectY, float rectW,
                                      float rectH, float minDistance, bool isLeft, float biasPower, float innerEdgeX) {
  if (count < 1) return;
  // A fixed seed makes the layout repeatable: the same arguments give the same points, so they do
  // not jump when the view is rebuilt.
  std::mt19937 random;  // the default seed, as each call starts afresh
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::int32_t remaining = count;
  std::int64_t attempts = 0;
  // Bounds the loop when minDistance leaves no room. The attempts are counted across all points
  // while the limit follows what is left to place: a count of 3 starts at 6000, and the first
  // placed point lowers it to 4000.
  std::int64_t limit = static_cast<std::int64_t>(remaining) * 2000;
  const float minSq = minDistance * minDistance;
  while (attempts < limit) {
    // A power above 1 pulls the draw towards 0 and so towards the block's edge: 0.5 with power 2
    // becomes 0.25, a quarter of the strip's width away. Power 1 spreads the points evenly.
    const float u = std::pow(unit(random), biasPower);
    const float offset = u * rectW;
    const float x = isLeft ? innerEdgeX - offset : innerEdgeX + offset;
    const float y = unit(random) * rectH + rectY;
    ++attempts;
    const bool tooClose = std::any_of(points.begin(), points.end(), [&](const SaveAQiuPoint& p) {
      const float dx = p.x - x;
      const float dy = p.y - y;
      // Compares squared distances, which spares a square root; a point exactly minDistance away
      // is accepted.
      return dx * dx + dy * dy < minSq;
    });
    if (tooClose) continue;
    points.push_back({x, y});
    if (--remaining == 0) break;
    limit = static_cast<std::int64_t>(remaining) * 2000;
  }
}

// Runs in two parts: the new id is taken and marked read at once, then a detached task loads the
// table, checks that the gift belongs to this adventure and opens the screen.
void SaveAQiuHelper::CheckPopGift(const ActParam& actParam) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  commerce::TimeGiftData& gifts = agent->Get<commerce::TimeGiftData>();
  if (gifts.ShowNewId.empty()) return;
  // Copied, not referenced, so the id stays the same whatever ReadIds or a later push does to
  // ShowNewId.
  const std::string id = gifts.ShowNewId;
  gifts.ReadIds(id);
  // The page and id are parameters by value, not captures: parameters live in the coroutine's
  // frame, while the closure object is destroyed at the end of this statement, possibly with the
  // task still suspended.
  [](ActParam page, std::string giftId) -> platform::Task<> {
    // The gift rows load on first use: an offer that comes before any gift screen has opened finds
    // them not loaded, and would be dropped unseen.
    if (!config::PopGiftTable::Instance().IsLoaded()) {
      platform::Task<> tables = data::TableHelper::LoadTable<config::PopGiftTable>();
      co_await std::move(tables);
    }
    core::GameAgent* a = core::GameAgent::Default();
    if (!a) co_return;
    // Looked up only after the wait, because the agent and its gift list may have changed while
    // the table was loading. A gift no longer listed ends the task without a screen.
    const commerce::TimeGiftData& data = a->Get<commerce::TimeGiftData>();
    auto it =
        std::find_if(data.Infos.begin(), data.Infos.end(), [&](const pbproto::PopPayInfo& info) { return info.ID == giftId; });
    if (it == data.Infos.end()) co_return;
    const config::PopGiftTable& table = config::PopGiftTable::Instance();
    const config::PopGift* row = table.IsLoaded() ? table.Get(it->popID) : nullptr;
    if (!row || row->Type != pbproto::PopGiftType::PopGiftSaveAQiu) co_return;
    std::shared_ptr<ui::UIDialog> d = co_await ui::UIHelper::OpenDialog<ui::UIDialog>(
        ui::UIHelper::GetConfig("SaveAQiuSupervalueGiftDialog"), ui::UIDialog::Args{});
    // The interface is unrelated to UIDialog by type, so this cast goes through the dialog's real
    // class. A null dialog or one without the interface gives null and Assign is not called.
    if (auto* gift = dynamic_cast<ISaveAQiuSupervalueGift*>(d.get())) gift->Assign(page, giftId);
  }(actParam, id)
                                               .Forget();
}

void SaveAQiuHelper::CloseAllDialog() {
  for (const char* name : {"MonsterStrongholdDialog", "SaveAQiuRareTreasureDialog", "SaveAQiuShopDialog",
                           "SaveAQiuChooseBuffDialog", "SaveAQiuRareTreasureDialog"}) {
    ui::UIHelper::CloseDialog(name);
  }
}

// TodayZeroTime and actParam keep their values. Zeroing the start and end is enough to make
// inPlayTime read the configured hours again.
void SaveAQiuHelper::isInit() {
  isBoss = false;
  HeroId = 0;
  OldForce = 0;
  starTime = 0;
  endTime = 0;
}

// ---- rare treasure ----

void SaveAQiuRareTreasureHelper::DoActivityNodeReqOpenChest(pbproto::ActivityNodeReqType type, std::int32_t seasonId,
                                                            std::int32_t slotIndex) {
  pbproto::ActivitySaveAQiuNodeRequest req = aqiu_helper_detail::AQiuNodeRequest(seasonId, type);
  req.SetSelect(slotIndex);
  SendOnMain(req);
}

void SaveAQiuRareTreasureHelper::DoActivityNodeReqContinue(std::int32_t seasonId) {
  SendOnMain(aqiu_helper_detail::AQiuNodeRequest(seasonId, pbproto::ActivityNodeReqType::ActivityNodeReqContinue));
}

std::int32_t SaveAQiuRareTreasureHelper::GetRareTreasureCount() {
  SaveAQiuRareTreasureData* d = aqiu_helper_detail::AQiuChests();
  return d ? d->TotalCount : 0;
}

std::int32_t SaveAQiuRareTreasureHelper::GetGroupId() {
  SaveAQiuRareTreasureData* d = aqiu_helper_detail::AQiuChests();
  return d ? d->GroupId : 0;
}

// Counts the entries received for taken slots, without checking whether each has a player id.
std::int32_t SaveAQiuRareTreasureHelper::GetAllGetCount() {
  SaveAQiuRareTreasureData* d = aqiu_helper_detail::AQiuChests();
  return d ? static_cast<std::int32_t>(d->infoList.size()) : 0;
}

namespace detail_SaveAQiuHelper {
// Returns the first entry for the slot, or null. The pointer leads into infoList, so use it at
// once and do not keep it across a change of that list.
const pbproto::AQiuChestSlotInfo* AQiuSlot(std::int32_t slot) {
  SaveAQiuRareTreasureData* d = AQiuChests();
  if (!d) return nullptr;
  for (const auto& s : d->infoList) {
    if (s.Slot == slot) return &s;
  }
  return nullptr;
}
}  // namespace detail_SaveAQiuHelper

std::string SaveAQiuRareTreasureHelper::GetPlayerNameBySlotIndex(std::int32_t slot) {
  const pbproto::AQiuChestSlotInfo* s = aqiu_helper_detail::AQiuSlot(slot);
  return s ? s->Name : std::string();
}

std::string SaveAQiuRareTreasureHelper::GetPlayerUidBySlotIndex(std::int32_t slot) {
  const pbproto::AQiuChestSlotInfo* s = aqiu_helper_detail::AQiuSlot(slot);
  return s ? s->Pid : std::string();
}

std::int32_t SaveAQiuRareTreasureHelper::GetChestIdBySlotIndex(std::int32_t slot) {
  const pbproto::AQiuChestSlotInfo* s = aqiu_helper_detail::AQiuSlot(slot);
  return s ? s->ChestID : 0;
}

bool SaveAQiuRareTreasureHelper::CheckIsGetted() {
  SaveAQiuRareTreasureData* d = aqiu_helper_detail::AQiuChests();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!d || !agent) return false;
  const player::PlayerData& me = agent->Get<player::PlayerData>();
  // Entries without a player id are ruled out before the comparison, so an unclaimed slot is never
  // taken for the player's own.
  return std::any_of(d->infoList.begin(), d->infoList.end(), [&](const auto& s) { return !s.Pid.empty() && me.IsMe(s.Pid); });
}

// Not random: it yields the lowest free slot. The -1 of GetCanTakeFirstSlotId is turned into 0, so
// callers here have a single "nothing to take" value.
std::int32_t SaveAQiuRareTreasureHelper::GetRandomCanGetBoxId(const ActParam&) {
  if (GetAllGetCount() >= GetRareTreasureCount() || CheckIsGetted()) return 0;
  const std::int32_t first = GetCanTakeFirstSlotId();
  return first > 0 ? first : 0;
}

std::int32_t SaveAQiuRareTreasureHelper::GetCanTakeFirstSlotId() {
  // The first of slots 1..count whose first entry has no taker: walked over the taken slots, not
  // over the server's count, which may be anything up to the int's top.
  SaveAQiuRareTreasureData* d = aqiu_helper_detail::AQiuChests();
  if (!d) return -1;
  std::map<std::int32_t, bool> taken;  // slot -> its first entry has a taker
  // emplace keeps the first entry when a slot is listed twice, in line with AQiuSlot, which also
  // stops at the first match.
  for (const auto& s : d->infoList) taken.emplace(s.Slot, !s.Pid.empty());
  const std::int32_t total = GetRareTreasureCount();
  for (std::int32_t slot = 1; slot <= total; ++slot) {
    const auto it = taken.find(slot);
    // A slot is free when it has no entry or its entry has no player id. With slots 1 and 2 taken
    // and a total of 4, this returns 3.
    if (it == taken.end() || !it->second) return slot;
    // Leaves before ++slot could overflow, since with a total at the int's maximum the loop
    // condition would never turn false.
    if (slot == std::numeric_limits<std::int32_t>::max()) break;
  }
  return -1;
}

// ---- shop ----

void SaveAQiuShopHelper::SendShopRequest(std::int32_t seasonID, std::int32_t slotIndex) {
  pbproto::ActivityAQiuShopBuyRequest req;
  req.TplID = seasonID;
  req.SetBuyIndex(slotIndex);
  req.IsOneKey = false;
  SendOnMain(req);
}

// Buys without a slot: IsOneKey is set and the buy index stays unset, the reverse of
// SendShopRequest.
void SaveAQiuShopHelper::SendShopOneKeyRequest(std::int32_t seasonID) {
  pbproto::ActivityAQiuShopBuyRequest req;
  req.TplID = seasonID;
  req.IsOneKey = true;
  SendOnMain(req);
}

// Sends the same message as DoActivityNodeReqContinue of the rare-treasure helper; nothing in it
// marks the node as a shop.
void SaveAQiuShopHelper::SenShopContinueRequest(std::int32_t seasonID) {
  SendOnMain(aqiu_helper_detail::AQiuNodeRequest(seasonID, pbproto::ActivityNodeReqType::ActivityNodeReqContinue));
}

// Returns the stored list by reference, with a static empty list standing in when there is no
// agent, so callers can iterate without a null check.
const std::vector<pbproto::AQiuShopItemInfo>& SaveAQiuShopHelper::GetShopList() {
  static const std::vector<pbproto::AQiuShopItemInfo> kNone;
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<SaveAQiuShopData>().list : kNone;
}

const config::ActivityAQiuShop* SaveAQiuShopHelper::GetShopItem(std::int32_t activitySeasonId, std::int32_t itemId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(activitySeasonId);
  const config::ActivityAQiuShopTable* shop = season ? season->ActivityAQiuShopTable() : nullptr;
  return shop && shop->IsLoaded() ? shop->Get(itemId) : nullptr;
}

}  // namespace activity
