// The relic rules of RelicHelper: checks with material conversion, the level-up cost text,
// halo keys, suit skills, pieces still needed and the red dots.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>

#include "config/AttributeTextTable.h"
#include "config/DrawPoolTable.h"
#include "config/ItemTable.h"
#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/Commerce.h"
#include "data/params/GearRelics.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/RelicHelper.h"
#include "gear/relics/RelicRows.h"
#include "item/ItemHelper.h"
#include "net/messages/relic.pb.h"
#include "player/AdditionData.h"
#include "player/AttrConfigHelper.h"
#include "player/PlayerData.h"
#include "player/UserLocalStorageHelper.h"

namespace gear {

namespace detail_RelicRules {

// Decides whether owned relics can gain a star or level, and works out the costs, attributes,
// halos and suit skills they bring. The list and red-dot functions take each owned relic from
// RelicData, read the table row one step above its current star or level, and test that row's
// conditions against the player's stock. Level costs go through the stored RelicUpgrade mode,
// which selects either a direct payment check or one that converts lower materials. Attributes
// take a separate path: GetAttrCell and GetHaloAtt build maps that SortAllAdditon merges with the
// suit bonuses through MultiplyDic. RelicMaxNeedPiece holds the figures of the last SetRelicPiece
// call, so that call has to come again after relics change.
const config::Relic* RulesRelicRow(std::int32_t id) {
  const auto& table = config::RelicTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
// 0 pays with the listed items, 1 lets lower materials fill a shortfall. For any other value
// RelicLevelPays refuses, while RelicCanUp treats it like 0.
std::int32_t RelicMode() { return player::UserLocalStorageHelper::GetInt("RelicUpgrade", 0); }
std::int32_t RelicSeason(core::GameAgentBase& agent) { return agent.Get<player::PlayerData>().GetSeasonID(); }

// Finds the entry by linear search or appends one with count 0, so a list keeps the order in which
// ids were first touched; the cost text relies on that order. The reference points into the
// vector: a later call that appends to the same list can invalidate it.
std::int64_t& RelicEntry(RelicHelper::ItemCounts& counts, std::int32_t id) {
  auto it = std::find_if(counts.begin(), counts.end(), [id](const auto& e) { return e.first == id; });
  if (it != counts.end()) return it->second;
  counts.emplace_back(id, 0);
  return counts.back().second;
}

// Reads a flat id, count, id, count list and merges repeated ids: 1001,2,1001,3 becomes one entry
// of 5. A trailing id without a count is ignored, and writing the bound as k + 1 keeps an empty
// list from wrapping the unsigned size.
RelicHelper::ItemCounts RelicSummed(const std::vector<std::int32_t>& pairs) {
  RelicHelper::ItemCounts out;
  for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) RelicEntry(out, pairs[k]) += pairs[k + 1];
  return out;
}

// Direct payment check: just the yes or no is passed on, and the item list the helper asks for is
// dropped.
bool CalCanUp(core::GameAgentBase& agent, const std::vector<std::int32_t>& cost) {
  item::ItemHelper::NeedItems need;
  return item::ItemHelper::CalCanUp(agent, cost, &need);
}

// Works on a fresh count of the stock and drops the consumed list, so this only asks whether
// conversion would cover the cost.
bool RelicConvertingPays(core::GameAgentBase& agent, const std::vector<std::int32_t>& cost) {
  RelicHelper::ItemCounts consumed;
  return RelicHelper::CanUpgrade(RelicSummed(cost), RelicHelper::AvailableItems(agent), consumed);
}

// Whether the level row at Level + 1 can be paid now in the stored mode (any mode but 0 and 1: no).
bool RelicLevelPays(core::GameAgentBase& agent, const std::vector<std::int32_t>& cost) {
  switch (RelicMode()) {
    case 0:
      return CalCanUp(agent, cost);
    case 1:
      return RelicConvertingPays(agent, cost);
    default:
      return false;
  }
}

// The highest suit level none of whose relics has fewer stars (unowned: −1); null when none.
const config::RelicSuit* RelicCompletedLevel(core::GameAgentBase& agent, std::int32_t suit,
                                             const std::vector<std::int32_t>& relics) {
  const auto& levels = RelicRowsOf(config::RelicSuitTable::Instance(), suit);
  const RelicData& node = agent.Get<RelicData>();
  // Rows are in ascending star order, so walking backwards makes the first complete row the
  // highest one. With rows at 1, 3 and 4 stars and relics at 4 and 3, row 4 fails and row 3 is
  // returned.
  for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
    if (!*it) continue;
    // An empty relic list would pass this test at once and yield the top row. GetSuitRelicData
    // creates a group only when it adds a relic to it, so its groups do not run into that.
    const bool complete = std::all_of(relics.begin(), relics.end(), [&](std::int32_t id) {
      const pbproto::RelicInfo* info = node.GetInfo(id);
      return (info ? info->Star : -1) >= (*it)->Star;
    });
    if (complete) return *it;
  }
  return nullptr;
}

}  // namespace detail_RelicRules

using namespace detail_RelicRules;

RelicHelper::ItemCounts RelicHelper::AvailableItems(core::GameAgentBase& agent) {
  ItemCounts out;
  // Only the materials in RelicMoneyList are counted. CanUpgrade therefore sees any other required
  // item as not held, even if the player has it. The count is assigned, not added, so an id listed
  // twice is not doubled.
  for (std::int32_t id : config::ParameterTable::RelicMoneyList) {
    RelicEntry(out, id) = item::ItemHelper::GetItemNumByID(agent, id);
  }
  return out;
}

// Takes num of id from the stock; if that is short, it takes all that is held and asks the next
// lower material for the rest. Needing 2 of 1001 with 1 held, 5 of 1002 and 60 of 1003, at a rate
// of 10 each: 1 is taken, 10 of 1002 are asked, 5 taken, then 50 of 1003. On failure both lists
// keep what was already taken, so the caller must not go on using them as if untouched.
bool RelicHelper::TryCombine(ItemCounts& availableItems, std::int32_t id, std::int64_t num, ItemCounts& consumedItems,
                             const std::map<std::int32_t, std::int32_t>& combineRule) {
  std::int64_t& held = RelicEntry(availableItems, id);
  if (held >= num) {
    RelicEntry(consumedItems, id) += num;
    held -= num;
    return true;
  }
  auto next = combineRule.find(id);
  if (next == combineRule.end()) return false;
  // held is a reference into the stock and is zeroed below, so its old value must be saved first
  // for the remainder num - used.
  const std::int64_t used = held;
  // Skipping zero keeps materials that contributed nothing out of the consumed list and so out of
  // the cost text.
  if (used != 0) {
    RelicEntry(consumedItems, id) += used;
    held = 0;
  }
  const auto& items = config::ItemTable::Instance();
  const config::Item* row = items.IsLoaded() ? items.Get(next->second) : nullptr;
  if (!row) return false;  // no conversion rate for the lower material
  // The rate comes from the lower material's own row: how many of it replace one of the material
  // above. It is widened to 64 bits before multiplying because the amount grows at each step down
  // the chain.
  return TryCombine(availableItems, next->second, static_cast<std::int64_t>(row->Compose) * (num - used), consumedItems,
                    combineRule);
}

// The stock is taken by value, so the caller's counts stay as they were, yet all needs draw on
// that one copy. With 1 A and 20 B, a need of 2 A takes 1 A and 10 B, leaving 10 B: a further need
// of 10 B passes, one of 15 fails.
bool RelicHelper::CanUpgrade(const ItemCounts& requiredItems, ItemCounts availableItems, ItemCounts& consumedItems) {
  consumedItems.clear();
  std::map<std::int32_t, std::int32_t> rule;
  const auto& list = config::ParameterTable::RelicMoneyList;
  // Each material falls back on its right-hand neighbour, so RelicMoneyList must run from highest
  // to lowest. The last one gets no rule, which ends the recursion in TryCombine.
  for (std::size_t k = 0; k + 1 < list.size(); ++k) rule.emplace(list[k], list[k + 1]);
  for (const auto& [id, count] : requiredItems) {
    if (!TryCombine(availableItems, id, count, consumedItems, rule)) return false;
  }
  return true;
}

bool RelicHelper::CanStarUp(core::GameAgentBase& agent, const pbproto::IRelicInfo* info) {
  if (!info) return false;
  const auto& stars = RelicRowsOf(config::RelicStarTable::Instance(), info->RelicID());
  // Widening before the + 1 keeps a star at the int maximum from overflowing; a position outside
  // the rows comes back empty and means there is no next star. The row list is indexed by star, so
  // star 0 reads row 1.
  const std::optional<std::size_t> at =
      core::ServerNumber::Index(std::int64_t{info->Star()} + 1, stars.size(), "relic next star");
  if (!at) return false;
  const config::RelicStar* next = stars[*at];
  if (!next || info->Piece() < next->NeedPiece) return false;
  // Star costs use the direct check in every mode; conversion applies to level costs alone.
  return RelicSeason(agent) >= next->NeedSeason && CalCanUp(agent, next->NeedItems);
}

bool RelicHelper::CanLevelUp(core::GameAgentBase& agent, const pbproto::IRelicInfo* info) {
  if (!info) return false;
  const config::Relic* relic = RulesRelicRow(info->RelicID());
  if (!relic) return false;
  // Level rows belong to the quality, so relics of one quality share the same costs and star
  // conditions.
  const auto& levels = RelicRowsOf(config::RelicLevelTable::Instance(), relic->Quality);
  const std::optional<std::size_t> at =
      core::ServerNumber::Index(std::int64_t{info->Level()} + 1, levels.size(), "relic next level");
  if (!at) return false;
  const config::RelicLevel* next = levels[*at];
  // A level is gated by the relic's star, not by the season as a star is.
  if (!next || info->Star() < next->NeedStar) return false;
  return RelicLevelPays(agent, next->NeedItems);
}

// Fills the two verdicts separately, so a screen can tell a missing star from missing items.
// lvConfig is the row to be paid for, not the relic's current level. needItems gets the merged
// table cost in both modes, while LvCost and paid follow the mode.
void RelicHelper::RelicCanUp(core::GameAgentBase& agent, const config::RelicLevel& lvConfig, const pbproto::IRelicInfo& relic,
                             bool& checkOK, bool& checkItemsOK, std::string& LvCost, ItemCounts& needItems, ItemCounts* paid) {
  checkOK = relic.Star() >= lvConfig.NeedStar;
  needItems = RelicSummed(lvConfig.NeedItems);
  checkItemsOK = CalCanUp(agent, lvConfig.NeedItems);
  const ItemCounts* listed = &needItems;
  ItemCounts consumed;
  // With conversion on, the verdict above is replaced and the text lists the materials actually
  // drawn, such as "1001;1|1002;5|1003;50" for a cost of 2 of 1001. If the conversion falls short,
  // the list holds what was taken up to that point, so read it together with checkItemsOK.
  if (RelicMode() == 1) {
    checkItemsOK = CanUpgrade(needItems, AvailableItems(agent), consumed);
    listed = &consumed;
  }
  LvCost.clear();
  for (const auto& [id, count] : *listed) {
    if (!LvCost.empty()) LvCost += "|";
    LvCost += std::to_string(id) + ";" + std::to_string(count);
  }
  if (paid) *paid = *listed;
}

// Gives one attribute key with its value, or an empty map for an unknown relic, a star without a
// row or an addition type outside the ranges below.
RelicHelper::AttrMap RelicHelper::GetHaloAtt(std::int32_t id, std::int32_t star, std::int32_t mul) {
  const config::Relic* relic = RulesRelicRow(id);
  const auto& stars = RelicRowsOf(config::RelicStarTable::Instance(), id);
  if (!relic || star < 0 || static_cast<std::size_t>(star) >= stars.size() || !stars[static_cast<std::size_t>(star)]) {
    return {};
  }
  // The star's value is scaled by the relic's multiplier: 2.5 with mul 2 gives 5.
  const double v = stars[static_cast<std::size_t>(star)]->AdditionValue * mul;
  const auto type = static_cast<std::int32_t>(relic->AdditionType);
  const auto base = static_cast<std::int32_t>(pbproto::AdditionType::AdditionHeroAttr);
  // A halo for all heroes keeps the plain attribute id. The other kinds add a multiple of 1000 or
  // 10000 above it, so MultiplyDic can recover the attribute with key % 1000; AdditionID must
  // therefore stay below 1000.
  if (type == base) return {{relic->AdditionID, v}};
  // AdditionHeroAttrRaceWater .. Dark (301 to 305): races 1 to 5; AdditionHeroAttrCareerRanger ..
  // Priest (306 to 309): careers 1 to 4.
  if (type >= base + 1 && type <= base + 5) return {{relic->AdditionID + (type - base) * 10000, v}};
  // Type 308 with attribute 7 gives 308 - 300 - 5 = 3, so key 3007. For comparison, race type 302
  // above gives 20007.
  if (type >= base + 6 && type <= base + 9) return {{relic->AdditionID + (type - base - 5) * 1000, v}};
  return {};
}

// Adds values into the totals rather than multiplying: group 0 for base attributes, group 1 for
// the others. Keys whose attribute has no text row are dropped, which is all of them while that
// table is not loaded.
void RelicHelper::MultiplyDic(std::map<std::int32_t, AttrMap>& allAttDaa, const AttrMap& attr) {
  const auto& texts = config::AttributeTextTable::Instance();
  for (const auto& [key, value] : attr) {
    const config::AttributeText* row = texts.IsLoaded() ? texts.GetByType(key % 1000) : nullptr;
    if (!row) continue;
    // The lookup uses the bare attribute, but the sum is kept under the full key, so 3007 and 7
    // stay separate lines.
    allAttDaa[row->IsBase ? 0 : 1][key] += value;
  }
}

std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> RelicHelper::GetSuitRelicData(core::GameAgentBase& agent,
                                                                                              std::int32_t type) {
  std::map<std::int32_t, std::vector<std::int32_t>, std::greater<>> groups;
  const auto& relics = config::RelicTable::Instance();
  if (!relics.IsLoaded()) return {};
  const std::int32_t season = RelicSeason(agent);
  for (const auto& [suit, ids] : relics.GetSuitInfo()) {
    for (std::int32_t id : ids) {
      const config::Relic* row = relics.Get(id);
      // type 0 accepts every season, yet relics of seasons the player has not reached are still
      // left out. Otherwise a relic that cannot be owned yet would keep its suit from being
      // completed.
      if (!row || (type != 0 && row->Season != type) || row->Season > season) continue;
      groups[row->Suit].push_back(row->ID);
    }
  }
  // Suit 0 marks relics without a suit; they must not be judged together as one.
  groups.erase(0);
  return {groups.begin(), groups.end()};
}

std::vector<std::int32_t> RelicHelper::GetSuitSkill(core::GameAgentBase& agent) {
  std::vector<std::int32_t> skills;
  for (const auto& [suit, relics] : GetSuitRelicData(agent, 0)) {
    const config::RelicSuit* level = RelicCompletedLevel(agent, suit, relics);
    // Only the highest completed level counts. If it has no skill the suit gives none, even when a
    // lower completed level has one.
    if (level && level->SkillID != 0) skills.push_back(level->SkillID);
  }
  return skills;
}

// Sums the pieces of all stars above the current one and takes off those held. Star 0 with later
// needs of 5 and 6 and 7 pieces held gives 4. The map is built aside and then replaces the old
// one, so relics no longer owned drop out.
void RelicHelper::SetRelicPiece(core::GameAgentBase& agent) {
  std::map<std::int32_t, std::int64_t> need;
  for (const pbproto::RelicInfo& info : agent.Get<RelicData>().Infos()) {
    const auto& stars = RelicRowsOf(config::RelicStarTable::Instance(), info.RelicID);
    std::int64_t sum = 0;
    // The clamp to 0 comes before the unsigned cast, so a negative star starts at the first row
    // instead of at a huge index.
    for (std::size_t s = static_cast<std::size_t>(std::max<std::int64_t>(std::int64_t{info.Star} + 1, 0)); s < stars.size();
         ++s) {
      if (stars[s]) sum += stars[s]->NeedPiece;
    }
    need[info.RelicID] = core::ServerNumber::HeldDifference<std::int64_t>(sum, info.Piece);
  }
  RelicMaxNeedPiece = std::move(need);
}

namespace detail_RelicRules {
// The relic's next star can be paid and reached in the player's season.
template <class Rows>
bool RelicStarPayable(core::GameAgentBase& agent, const pbproto::RelicInfo& info, const Rows& stars) {
  // In 64 bits: the server's star may be the int maximum.
  const std::int64_t step = std::int64_t{info.Star} + 1;
  if (step < 0 || static_cast<std::uint64_t>(step) >= stars.size()) return false;
  const config::RelicStar* next = stars[static_cast<std::size_t>(step)];
  // These conditions match CanStarUp, which selects the relics for the star-up list. Change both
  // together, or a dot could show with no relic listed behind it.
  return next && info.Piece >= next->NeedPiece && RelicSeason(agent) >= next->NeedSeason && CalCanUp(agent, next->NeedItems);
}
// The relic's next level is reached by its star and can be paid in the stored mode.
template <class Rows>
bool RelicLevelPayable(core::GameAgentBase& agent, const pbproto::RelicInfo& info, const Rows& levels) {
  const std::int64_t step = std::int64_t{info.Level} + 1;  // the server's level may be the int maximum
  if (step < 0 || static_cast<std::uint64_t>(step) >= levels.size()) return false;
  const config::RelicLevel* next = levels[static_cast<std::size_t>(step)];
  // The same conditions as in CanLevelUp, which selects the level-up list; keep the two in step.
  return next && info.Star >= next->NeedStar && RelicLevelPays(agent, next->NeedItems);
}
}  // namespace detail_RelicRules

// The two dots are found independently and may come from different relics; the loop stops once
// both are set.
RelicHelper::RelicUpDots RelicHelper::RelicRedDots(core::GameAgentBase& agent) {
  RelicUpDots dots;
  for (const pbproto::RelicInfo& info : agent.Get<RelicData>().Infos()) {
    if (dots.starUp && dots.levelUp) break;
    const config::Relic* relic = RulesRelicRow(info.RelicID);
    if (!relic) continue;
    const auto& levels = RelicRowsOf(config::RelicLevelTable::Instance(), relic->Quality);
    // A relic whose quality has no level rows sets neither dot, not even the star one.
    if (levels.empty()) continue;
    if (!dots.starUp) dots.starUp = RelicStarPayable(agent, info, RelicRowsOf(config::RelicStarTable::Instance(), info.RelicID));
    if (!dots.levelUp) dots.levelUp = RelicLevelPayable(agent, info, levels);
  }
  return dots;
}

// Returns 1 for a star, 2 for a level and 0 for nothing. Within one relic the star goes first, but
// the first relic with a result decides: an earlier relic that can level returns 2 even if a later
// one could gain a star.
std::int32_t RelicHelper::RelicRedCanUp(core::GameAgentBase& agent, bool checkStarUp, bool checkLevelUp) {
  for (const pbproto::RelicInfo& info : agent.Get<RelicData>().Infos()) {
    const config::Relic* relic = RulesRelicRow(info.RelicID);
    if (!relic) continue;
    const auto& levels = RelicRowsOf(config::RelicLevelTable::Instance(), relic->Quality);
    if (levels.empty()) continue;
    if (checkStarUp) {
      const auto& stars = RelicRowsOf(config::RelicStarTable::Instance(), info.RelicID);
      if (stars.empty()) continue;
      if (RelicStarPayable(agent, info, stars)) return 1;
    }
    if (checkLevelUp && RelicLevelPayable(agent, info, levels)) return 2;
  }
  return 0;
}

std::optional<std::int32_t> RelicHelper::SeasonDrawPool(core::GameAgentBase& agent) {
  const auto& pools = config::ClientParameterTable::RelicDrawId;
  // Without this check the index below would be min(season, 0) - 1, that is -1.
  if (pools.empty()) return std::nullopt;
  const std::int32_t season = RelicSeason(agent);
  const auto n = static_cast<std::int32_t>(pools.size());
  // Seasons count from 1. With pools 71 and 72, seasons 0 and 1 take 71, season 2 takes 72, and
  // season 5 stays on the last, 72.
  return pools[static_cast<std::size_t>(season < 1 ? 0 : std::min(season, n) - 1)];
}

bool RelicHelper::GetRelicDrawRed(core::GameAgentBase& agent) {
  const std::optional<std::int32_t> seasonPool = SeasonDrawPool(agent);
  if (!seasonPool) return false;
  const std::int32_t pool = *seasonPool;
  const auto& draws = config::DrawPoolTable::Instance();
  const config::DrawPool* row = draws.IsLoaded() ? draws.Get(pool) : nullptr;
  // HadDrawNum is a hook set from outside; while it is unset, no draws count as made. A pool
  // without a row has no draw limit here.
  const std::int64_t had = HadDrawNum ? HadDrawNum(agent, pool) : 0;
  if (row && had >= row->MaxNum) return false;
  const auto& money = config::ClientParameterTable::RelicDrawIdMoney;
  // The list holds money id and cost in pairs, and being able to pay one of them is enough for the
  // dot.
  for (std::size_t k = 0; k + 1 < money.size(); k += 2) {
    std::int64_t cost = money[k + 1];
    // Only costs at or above this mark are reduced. With a mark of 1000, a cost of 1200 and a
    // bonus of 200, 1000 held is enough; with a mark of 5000 the cost stays 1200 and 1000 is
    // short.
    if (cost >= config::ClientParameterTable::DefineRelicDrawMoneyNum) {
      // The server's reduction (a double): one no int64 holds is refused (logged) and takes nothing off.
      cost = core::ServerNumber::HeldDifference(
          cost, core::ServerNumber::Or<std::int64_t>(
                    player::AdditionHelper::GetAdditionValue(agent, pbproto::AdditionType::AdditionReduceRelicAccumulateTimes, 0),
                    0, "relic draw reduction"));
    }
    if (item::ItemHelper::GetMoneyNum(agent, money[k]) >= cost) return true;
  }
  return false;
}

bool RelicHelper::GetRelicRed(core::GameAgentBase& agent) {
  return GetRelicDrawRed(agent) || RelicRedCanUp(agent, true, true) > 0;
}

RelicHelper::AttrMap RelicHelper::GetAttrCell(std::int32_t id, std::int32_t qua, std::int32_t level, std::int32_t star) {
  AttrMap dict;
  // A negative star stands for a relic that is not owned, which has no attributes.
  if (star < 0) return dict;
  const config::Relic* relic = RulesRelicRow(id);
  const auto& levels = RelicRowsOf(config::RelicLevelTable::Instance(), qua);
  if (relic && level >= 0 && static_cast<std::size_t>(level) < levels.size() && levels[static_cast<std::size_t>(level)]) {
    // The level row may carry more attributes than the relic uses; AttrType picks its own. Zeros
    // are kept here, and GetRelicAttrCell removes them for display.
    CombinAttrs(levels[static_cast<std::size_t>(level)]->Attr, dict, relic->AttrType, false);
  }
  const auto& stars = RelicRowsOf(config::RelicStarTable::Instance(), id);
  if (static_cast<std::size_t>(star) < stars.size() && stars[static_cast<std::size_t>(star)]) {
    player::AttrConfigHelper::AttrDict factors;
    player::AttrConfigHelper::CombinAttrs(stars[static_cast<std::size_t>(star)], &factors,
                                          player::AttrConfigHelper::AttrSuffix::Factor, false);
    for (const auto& [type, factor] : factors) {
      auto it = dict.find(type);
      // The star raises what the level gave and adds no attribute of its own: 20 with factor 0.5
      // becomes 30. Factors of 0 or less change nothing.
      if (it != dict.end() && factor > 0) it->second *= 1 + factor;
    }
  }
  return dict;
}

std::vector<player::AttrCell> RelicHelper::GetRelicAttrCell(std::int32_t id, std::int32_t qua, std::int32_t level,
                                                            std::int32_t star) {
  player::AttrConfigHelper::AttrDict shown;
  for (const auto& [type, value] : GetAttrCell(id, qua, level, star)) {
    if (value > 0) shown[type] = value;
  }
  return player::AttrConfigHelper::GetAttrs(shown);
}

// Reads type and value pairs and adds them to what dict already holds. An empty filterIds lets
// nothing through, rather than everything. skipZero also drops negative values.
void RelicHelper::CombinAttrs(const std::vector<double>& attr, AttrMap& dict, const std::vector<std::int32_t>& filterIds,
                              bool skipZero) {
  for (std::size_t i = 0; i + 1 < attr.size(); i += 2) {
    const auto type = static_cast<std::int32_t>(attr[i]);
    const double value = attr[i + 1];
    if (skipZero && value <= 0) continue;
    if (std::find(filterIds.begin(), filterIds.end(), type) == filterIds.end()) continue;
    dict[type] += value;
  }
}

std::map<std::int32_t, RelicHelper::AttrMap> RelicHelper::SortAllAdditon(core::GameAgentBase& agent) {
  std::map<std::int32_t, AttrMap> total{{0, {}}};
  // The listed attributes start at 0 in the base group, so they appear even when no relic raises
  // them. Group 1 exists only once something has been added to it.
  for (std::int32_t type : config::ClientParameterTable::RelicAttList) total[0].emplace(type, 0.0);
  for (const pbproto::RelicInfo& info : agent.Get<RelicData>().Infos()) {
    if (info.Star < 0) continue;
    const config::Relic* relic = RulesRelicRow(info.RelicID);
    MultiplyDic(total, GetAttrCell(info.RelicID, relic ? relic->Quality : 0, info.Level, info.Star));
    MultiplyDic(total, GetHaloAtt(info.RelicID, info.Star, info.Mul));
  }
  // Suit bonuses come on top of the relics' own values and halos. Base attribute 0 with 30 and 10
  // from two relics and 7 from their suit totals 47.
  for (const auto& [suit, relics] : GetSuitRelicData(agent, 0)) {
    const config::RelicSuit* level = RelicCompletedLevel(agent, suit, relics);
    if (!level) continue;
    player::AttrConfigHelper::AttrDict attrs;
    player::AttrConfigHelper::CombinAttrs(level, &attrs, player::AttrConfigHelper::AttrSuffix::None, true);
    // CombinAttrs fills an AttrDict, so the entries are copied into the AttrMap that MultiplyDic
    // takes.
    MultiplyDic(total, AttrMap(attrs.begin(), attrs.end()));
  }
  return total;
}

// Compares the attributes at this level and the next with the star unchanged. HeldSum keeps a
// level at the int maximum where it is, so both sides are then equal.
std::vector<player::AttrCell> RelicHelper::GetRelicLvUpBaseAttrCell(const RelicWrapInfo& info) {
  return player::AttrConfigHelper::GenDiffAttrs(
      GetAttrCell(info.ID(), info.Qua(), info.Level(), info.Star()),
      GetAttrCell(info.ID(), info.Qua(), core::ServerNumber::HeldSum(info.Level(), 1), info.Star()), true);
}

// Same comparison one star up. It covers the star's factors on the level attributes; the halo from
// GetHaloAtt is not part of it.
std::vector<player::AttrCell> RelicHelper::GetRelicStarUpBaseAttrCell(const RelicWrapInfo& info) {
  return player::AttrConfigHelper::GenDiffAttrs(
      GetAttrCell(info.ID(), info.Qua(), info.Level(), info.Star()),
      GetAttrCell(info.ID(), info.Qua(), info.Level(), core::ServerNumber::HeldSum(info.Star(), 1)), true);
}

// Returns the suit's relics without the season limit that GetSuitRelicData applies; suit 0 means
// no suit and gives an empty list.
std::vector<const config::Relic*> RelicHelper::GetSuit(std::int32_t suitId) {
  const auto& relics = config::RelicTable::Instance();
  if (suitId == 0 || !relics.IsLoaded()) return {};
  return relics.GetSuitInfo(suitId).value_or(std::vector<const config::Relic*>{});
}

namespace detail_RelicRules {
// type is a season here, with 0 for any. A true result also means row is not null, and the callers
// dereference it on that ground.
bool RelicPasses(const config::Relic* row, std::int32_t type) { return row && (type == 0 || row->Season == type); }
// The map's order becomes the order of the groups, which is why the comparator is a parameter. The
// relic lists are moved out, so the map must not be read afterwards.
template <class Compare>
RelicHelper::RelicGroups RelicGrouped(std::map<std::int32_t, std::vector<RelicWrapInfo>, Compare>&& groups) {
  return {std::make_move_iterator(groups.begin()), std::make_move_iterator(groups.end())};
}
}  // namespace detail_RelicRules

// Owned relics by quality, highest first. A quality without level rows is left out.
RelicHelper::RelicGroups RelicHelper::GetHaveRelicData(core::GameAgentBase& agent, std::int32_t type) {
  std::map<std::int32_t, std::vector<RelicWrapInfo>, std::greater<>> groups;
  for (const pbproto::RelicInfo& info : agent.Get<RelicData>().Infos()) {
    const config::Relic* row = RulesRelicRow(info.RelicID);
    if (!RelicPasses(row, type) || RelicRowsOf(config::RelicLevelTable::Instance(), row->Quality).empty()) continue;
    groups[row->Quality].emplace_back(&info);
  }
  return RelicGrouped(std::move(groups));
}

// Goes through the table instead of the owned relics, so relics the player lacks appear too, and
// no level rows are required.
RelicHelper::RelicGroups RelicHelper::GetHandbookRelicData(core::GameAgentBase& agent, std::int32_t type) {
  std::map<std::int32_t, std::vector<RelicWrapInfo>, std::greater<>> groups;
  const auto& relics = config::RelicTable::Instance();
  if (!relics.IsLoaded()) return {};
  for (const auto& [quality, ids] : relics.GetQuaInfo()) {
    for (std::int32_t id : ids) {
      const config::Relic* row = relics.Get(id);
      if (RelicPasses(row, type)) groups[row->Quality].emplace_back(agent, *row);
    }
  }
  return RelicGrouped(std::move(groups));
}

// Groups by relic type in ascending order, with keys shifted by 6: type 1 becomes 7. The argument
// named type filters by season, not by this relic type.
RelicHelper::RelicGroups RelicHelper::GetStarUpRelicData(core::GameAgentBase& agent, std::int32_t type) {
  std::map<std::int32_t, std::vector<RelicWrapInfo>> groups;
  for (const pbproto::RelicInfo& info : agent.Get<RelicData>().Infos()) {
    const config::Relic* row = RulesRelicRow(info.RelicID);
    if (RelicPasses(row, type) && CanStarUp(agent, &info)) groups[static_cast<std::int32_t>(row->Type) + 6].emplace_back(&info);
  }
  return RelicGrouped(std::move(groups));
}

RelicHelper::RelicGroups RelicHelper::GetLevelUpRelicData(core::GameAgentBase& agent, std::int32_t type) {
  std::map<std::int32_t, std::vector<RelicWrapInfo>> groups;
  for (const pbproto::RelicInfo& info : agent.Get<RelicData>().Infos()) {
    const config::Relic* row = RulesRelicRow(info.RelicID);
    // CanLevelUp follows the stored mode, so switching conversion on or off can change which
    // relics are listed.
    if (RelicPasses(row, type) && CanLevelUp(agent, &info)) groups[static_cast<std::int32_t>(row->Type) + 6].emplace_back(&info);
  }
  return RelicGrouped(std::move(groups));
}

}  // namespace gear
