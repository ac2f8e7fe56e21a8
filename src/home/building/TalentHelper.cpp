/*
 * Answers questions about talent research from three sources: the account's learnt levels in
 * BuildingTalentData, the research building's record in BuildingData and the rows of TalentTable.
 * Whether a research runs, and until when, is read from that record's TalentID and UnlockTime
 * through TechRecord. The chain queries share one walk: GetFrontSkillConditionList lists the
 * missing (talent, level) pairs, and the price, time and building queries look up rows for them.
 * Apart from SetSelectTalentId, the TalentHelper methods here leave the account's state as it is.
 * The ReqTalent overloads fill a request and hand it to SendTalent, which raises the notice prompt
 * before sending.
 */
#include "home/building/TalentHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "camp/buildings/SlgBuildingHelper.h"
#include "clan/ClanHelper.h"
#include "config/BuildingTable.h"
#include "config/ItemTable.h"
#include "config/TalentTable.h"
#include "config/rules/Home.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/CampBuildings.h"
#include "data/params/SubMessageKey_1.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "player/AdditionData.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SubMsgSDKHelper.h"
#include "social/friends/FriendsHelper.h"

namespace home {

namespace detail_TalentHelper {

// Null when the account has no record of the research building, so callers test it before reading
// TalentID or UnlockTime. A record with TalentID 0 is a different case: the building exists and is
// idle.
const pbproto::BuildingInfo* TechRecord(core::GameAgentBase& agent) {
  const std::int32_t tech = config::BuildingTable::Instance().TechBuildingId;
  return agent.Get<BuildingData>().Find(tech);
}

double TalentAddition(core::GameAgentBase& agent, pbproto::AdditionType type, std::int32_t id) {
  return player::AdditionHelper::GetAdditionValue(agent, type, id);
}

// Every (id, level) pair of a condition list met by `levelOf`; an odd last element is ignored.
template <class LevelOf>
bool PairsMet(const std::vector<std::int32_t>& pairs, LevelOf&& levelOf) {
  // Comparing i + 1 with the size, rather than i with size - 1, keeps an empty list from wrapping
  // the unsigned size. An empty list therefore runs no round and counts as met.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (levelOf(pairs[i]) < pairs[i + 1]) return false;
  }
  return true;
}

bool BuildLevelsMet(core::GameAgentBase& agent, const config::Talent& row) {
  return PairsMet(row.BuildLevel, [&](std::int32_t id) { return BuildingHelper::GetLevel(agent, id); });
}

bool PreIdsMet(core::GameAgentBase& agent, const config::Talent& row) {
  return PairsMet(row.PreID, [&](std::int32_t id) { return TalentHelper::GetLevel(agent, id); });
}

// The chain of (talent, level) pairs still to learn, depth first. A talent that names
// itself again along its own prerequisites would recurse without end: that branch is
// dropped with an error.
void AppendChain(core::GameAgentBase& agent, std::int32_t talentId, std::int32_t level, std::vector<std::int32_t>& path,
                 std::vector<std::int32_t>& out) {
  // The pair goes out before its row is looked up, so a level without a row still appears in the
  // chain, just without prerequisites of its own.
  out.push_back(talentId);
  out.push_back(level);
  const config::Talent* row = TalentHelper::GetTalentConfig(talentId, level);
  if (!row) return;
  // The path holds the talents of the current branch, not all those seen so far. A talent may thus
  // appear in two branches: if 3 needs 2 and 1, and 2 needs 1 as well, 1 is listed twice, perhaps
  // at different levels. A set of visited talents would lose the second, possibly higher, level.
  path.push_back(talentId);
  for (std::size_t i = 0; i + 1 < row->PreID.size(); i += 2) {
    const std::int32_t pre = row->PreID[i];
    const std::int32_t preLevel = row->PreID[i + 1];
    // A prerequisite already learnt ends the branch here, before the cycle test, so a loop in the
    // table that the account has already passed logs no error.
    if (TalentHelper::GetLevel(agent, pre) >= preLevel) continue;
    if (std::ranges::find(path, pre) != path.end()) {
      core::Log::Error("[TalentHelper] talent " + std::to_string(talentId) + " level " + std::to_string(level) +
                       " needs talent " + std::to_string(pre) + ", which needs it in turn: the cycle is not followed");
      continue;
    }
    AppendChain(agent, pre, preLevel, path, out);
  }
  // Undoes the push above, so that the caller's next prerequisite starts from its own branch
  // again.
  path.pop_back();
}

// The amount of a price list whose second element is the amount; a shorter list counts as 0.
std::int64_t SecondOf(const std::vector<std::int32_t>& list) { return list.size() >= 2 ? list[1] : 0; }

}  // namespace detail_TalentHelper

using namespace detail_TalentHelper;

// A talent without an entry is at level 0, the same as one stored with level 0.
std::int32_t TalentHelper::GetLevel(Agent& agent, std::int32_t talentId) {
  const auto& levels = agent.Get<BuildingTalentData>().talentLevel;
  auto it = levels.find(talentId);
  return it == levels.end() ? 0 : it->second;
}

// Scans the talent's rows for the exact level and gives null when none matches. Level 0 usually
// takes that way, which the chain prices rely on to tell an unlearnt talent from a learnt one.
const config::Talent* TalentHelper::GetTalentConfig(std::int32_t talentId, std::int32_t level) {
  for (const config::Talent* row : config::TalentTable::Instance().Get(talentId)) {
    if (row && row->Level == level) return row;
  }
  return nullptr;
}

std::int32_t TalentHelper::GetSelectTalentId(Agent& agent) { return agent.Get<BuildingTalentData>().SelectTalentID; }

void TalentHelper::SetSelectTalentId(Agent& agent, std::int32_t selectId) {
  agent.Get<BuildingTalentData>().SelectTalentID = selectId;
}

std::int32_t TalentHelper::GetInResearchTalentId(Agent& agent) {
  const pbproto::BuildingInfo* info = TechRecord(agent);
  return info ? info->TalentID : -1;
}

std::int64_t TalentHelper::GetInResearchTalentTime(Agent& agent) {
  const pbproto::BuildingInfo* info = TechRecord(agent);
  return info ? static_cast<std::int64_t>(info->UnlockTime) : -1;
}

std::int64_t TalentHelper::GetInResearchTalentTime(Agent& agent, std::int32_t talentId) {
  const pbproto::BuildingInfo* info = TechRecord(agent);
  // An idle building has TalentID 0, so without the test for talentId above 0 a query for talent 0
  // would match it and return its UnlockTime instead of -1.
  if (!info || talentId <= 0 || info->TalentID != talentId) return -1;
  return static_cast<std::int64_t>(info->UnlockTime);
}

std::int32_t TalentHelper::GetResearchState(Agent& agent) {
  const pbproto::BuildingInfo* info = TechRecord(agent);
  if (!info || info->TalentID < 1) return 0;
  // The second UnlockTime itself already counts as finished: with UnlockTime 5000 the state is 1
  // at 4999 and 2 at 5000.
  return net::ServerTimeHelper::GetUnixTime(&agent) < static_cast<std::int64_t>(info->UnlockTime) ? 1 : 2;
}

// With a talent in the building the answer depends on the clock alone: false while it runs, true
// once it can be claimed. HasResearchId differs there, as it returns the running talent's id at
// any time, so its result can't stand in for this one.
bool TalentHelper::HasResearch(Agent& agent) {
  const pbproto::BuildingInfo* info = TechRecord(agent);
  if (!info) return false;
  if (info->TalentID > 0) {
    return net::ServerTimeHelper::GetUnixTime(&agent) >= static_cast<std::int64_t>(info->UnlockTime);
  }
  return HasResearchId(agent) != 0;
}

std::int32_t TalentHelper::HasResearchId(Agent& agent) {
  const pbproto::BuildingInfo* info = TechRecord(agent);
  if (!info) return 0;
  if (info->TalentID > 0) return info->TalentID;
  // The first match in the table's order of ids wins, so several researchable talents still give
  // one answer.
  for (std::int32_t id : config::TalentTable::Instance().TalentIds()) {
    const std::int32_t level = GetLevel(agent, id);
    // A level at the int's end (the server's) has no next level.
    const config::Talent* next = level < std::numeric_limits<std::int32_t>::max() ? GetTalentConfig(id, level + 1) : nullptr;
    if (!next) continue;
    // A level without a price is not researchable from here (the data gives every level one).
    if (next->Cost.size() < 2 || item::ItemHelper::GetMoneyNum(agent, next->Cost[0]) < next->Cost[1]) continue;
    // These tests read the next level's row, not the learnt one's: a talent at level 1 must meet
    // the conditions of level 2.
    if (PreIdsMet(agent, *next) && BuildLevelsMet(agent, *next)) return id;
  }
  return 0;
}

bool TalentHelper::IsTalentUnlock(Agent& agent, std::int32_t selectTalentId, std::int32_t currentLevel) {
  // The level passed in is the one whose row is checked; 0 and negative levels are checked as
  // level 1.
  const std::int32_t level = currentLevel < 2 ? 1 : currentLevel;
  // Past the table's highest level there is nothing left to unlock, and the answer is true. This
  // comes before the row lookup, which would find no row and answer false.
  if (level > config::TalentTable::Instance().MaxLevel(selectTalentId)) return true;
  const config::Talent* row = GetTalentConfig(selectTalentId, level);
  if (!row) return false;
  return BuildLevelsMet(agent, *row) && PreIdsMet(agent, *row);
}

// Looks for a learnt talent on the given floor of the tree that names talentId among the
// prerequisites of its learnt level. The level in the prerequisite pair is not compared, just the
// id.
bool TalentHelper::NextFloorUnlock(Agent& agent, std::int32_t talentId, std::int32_t floor, std::int32_t label) {
  const std::vector<std::int32_t>* ids = config::TalentTable::Instance().GetIdsByFloor(label, floor);
  if (!ids) return false;
  for (std::int32_t id : *ids) {
    const std::int32_t learnt = GetLevel(agent, id);
    if (learnt < 1) continue;
    const config::Talent* row = GetTalentConfig(id, learnt);
    if (!row) continue;
    for (std::size_t i = 0; i + 1 < row->PreID.size(); i += 2) {
      if (row->PreID[i] == talentId) return true;
    }
  }
  return false;
}

// Tries in turn the talent in research, the first learnt-list entry of this tree below its highest
// level, and the table's default for the tree; -1 if none fits. An entry stored with level 0
// counts in the second step too.
std::int32_t TalentHelper::GetDefaultTalentId(Agent& agent, std::int32_t label) {
  const auto& table = config::TalentTable::Instance();
  auto hasLabel = [&](std::int32_t id) {
    // A talent's tree is taken from its level 1 row, so a talent without that row belongs to no
    // tree here.
    const config::Talent* first = GetTalentConfig(id, 1);
    return first && static_cast<std::int32_t>(first->Label) == label;
  };
  const pbproto::BuildingInfo* info = TechRecord(agent);
  if (info && info->TalentID > 0 && hasLabel(info->TalentID)) return info->TalentID;
  const auto levels = agent.Get<BuildingTalentData>().talentLevel;  // a snapshot
  for (const auto& [id, level] : levels) {
    if (level < table.MaxLevel(id) && hasLabel(id)) return id;
  }
  const std::int32_t first = table.GetDefaultId(label);
  return first < 1 ? -1 : first;
}

// Works in seconds: 1 minute with a value bonus of 3 and a force of 0.5 gives (60 - 3) * 0.5 =
// 28.5, rounded to 28; a new rate of 0.5 then makes it 14. The new rate is applied after the
// rounding, so moving it inside would change results.
std::int32_t TalentHelper::GetAfterEffectCostTime(Agent& agent, std::int32_t costTime, std::int32_t label) {
  using pbproto::AdditionType;
  const double rate = BuildingHelper::GetResearchAddRate(agent);
  // Rate and value bonuses are the sum of the tree's own (id label) and the general one (id 0);
  // the new rate below is read for the tree alone.
  const double techRate =
      TalentAddition(agent, AdditionType::AdditionTechRate, label) + TalentAddition(agent, AdditionType::AdditionTechRate, 0);
  const double techValue =
      TalentAddition(agent, AdditionType::AdditionTechValue, label) + TalentAddition(agent, AdditionType::AdditionTechValue, 0);
  const double newRate = TalentAddition(agent, AdditionType::AdditionTechNewRate, label);
  const float force = config::ParameterTable::TechHeroForce;
  // The minutes become a double before the multiplication, so a large costTime can't overflow an
  // int. The value bonus is subtracted after it and so counts in seconds.
  const double base = static_cast<double>(costTime) * 60.0 - techValue;
  const float keep = 1.0f - force;
  // The building's rate is a percentage and is divided by 100, while techRate is already a
  // fraction. Both are scaled by the force: with a force of 0 they have no effect and the full
  // time is kept.
  const double factor = static_cast<double>(keep) - (rate / 100.0 + techRate) * static_cast<double>(force);
  const double seconds = (1.0 - newRate) * std::nearbyint(base * factor);  // halves to even
  // The server's bonuses may drive the time beyond any int32 (or to NaN): such a time is refused
  // (logged) and the table's own time given.
  return core::ServerNumber::Or<std::int32_t>(seconds, core::ServerNumber::HeldProduct(costTime, 60), "research seconds");
}

const std::vector<std::int32_t>& TalentHelper::GetSpeedItemList() { return config::ItemTable::Instance().TechCdIds(); }

std::int64_t TalentHelper::GetTotalTime_Minute(const std::vector<pbproto::AccelerateItem>& list) {
  std::int64_t total = 0;
  for (const pbproto::AccelerateItem& e : list) {
    if (const config::Item* row = config::ItemTable::Instance().Get(e.ItemId)) {
      // Widened before multiplying, so a large count of a long item doesn't overflow 32 bits.
      // Items without a row add nothing.
      total += static_cast<std::int64_t>(row->Value1) * e.Num;
    }
  }
  return total;
}

// Two passes over the speed-up items: the first takes whole items from the end of the list without
// overshooting, the second walks from the front and may overshoot to cover the remainder. With
// 5400 seconds left and items of 480, 60 and 5 minutes owned 3, 0 and 1, the first takes one of 5
// and the second one of 480.
std::vector<pbproto::AccelerateItem> TalentHelper::AutoSpeedUp(Agent& agent, std::int64_t researchUnixTime) {
  std::vector<pbproto::AccelerateItem> list;
  if (researchUnixTime <= 0) return list;
  const config::ItemTable& items = config::ItemTable::Instance();
  const std::vector<std::int32_t>& ids = items.TechCdIds();
  // Negative when the research is already over; both loops are then skipped and the list stays
  // empty.
  std::int64_t left = researchUnixTime - net::ServerTimeHelper::GetUnixTime(&agent);
  // Whole items that fit, largest first. An item worth no time takes nothing off (and
  // would divide by zero): it is skipped in both passes.
  for (auto it = ids.rbegin(); it != ids.rend() && left > 0; ++it) {
    const config::Item* row = items.Get(*it);
    if (!row) continue;
    const std::int64_t worth = static_cast<std::int64_t>(row->Value1) * 60;
    if (worth <= 0 || worth > left) continue;
    const auto want =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(static_cast<float>(left) / static_cast<float>(worth))));
    const std::int64_t n = std::min(want, item::ItemHelper::GetItemNumByID(agent, *it));
    pbproto::AccelerateItem entry;
    entry.ItemId = *it;
    entry.Num = static_cast<std::int32_t>(n);
    // The entry is added even when none is owned, so the list can hold items with a count of 0.
    list.push_back(entry);
    left -= n * worth;
  }
  if (left <= 0) return list;
  // The rest with the smallest items, rounding up.
  for (auto it = ids.begin(); it != ids.end() && left >= 1; ++it) {
    const config::Item* row = items.Get(*it);
    if (!row) continue;
    const std::int64_t worth = static_cast<std::int64_t>(row->Value1) * 60;
    if (worth <= 0) continue;
    auto entry = std::ranges::find_if(list, [&](const pbproto::AccelerateItem& e) { return e.ItemId == *it; });
    const std::int64_t taken = entry == list.end() ? 0 : entry->Num;
    const auto want =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(static_cast<float>(left) / static_cast<float>(worth))));
    // What the first pass took is subtracted from the stock, since the items are still owned until
    // the request is handled; otherwise the same item would be counted twice.
    const std::int64_t n = std::min(want, item::ItemHelper::GetItemNumByID(agent, *it) - taken);
    // An item already chosen gets its count raised in place, which keeps one entry per item.
    if (entry != list.end()) {
      entry->Num += static_cast<std::int32_t>(n);
    } else {
      pbproto::AccelerateItem added;
      added.ItemId = *it;
      added.Num = static_cast<std::int32_t>(n);
      list.push_back(added);
    }
    left -= n * worth;
  }
  return list;
}

std::vector<std::int32_t> TalentHelper::GetFrontSkillConditionList(Agent& agent, std::int32_t talentId, std::int32_t level) {
  std::vector<std::int32_t> out;
  if (GetLevel(agent, talentId) >= level) return out;
  std::vector<std::int32_t> path;
  AppendChain(agent, talentId, level, path, out);
  return out;
}

std::vector<std::int64_t> TalentHelper::GetFrontSkillCostList(Agent& agent, std::int32_t talentId, std::int32_t level) {
  // The braces make a list of the two elements 2 and 0; parentheses would make two elements of
  // value 0.
  std::vector<std::int64_t> out{2, 0};
  if (GetLevel(agent, talentId) >= level) return out;
  // The raw chain can name a talent at several levels. Pricing those pairs one by one would charge
  // the lower levels again, so the list is reduced first.
  const auto chain = camp::SlgBuildingHelper::SelectDiffValueFromList(GetFrontSkillConditionList(agent, talentId, level));
  for (std::size_t i = 0; i + 1 < chain.size(); i += 2) {
    const std::int32_t current = GetLevel(agent, chain[i]);
    if (current >= chain[i + 1]) continue;
    const config::Talent* target = GetTalentConfig(chain[i], chain[i + 1]);
    if (!target || target->OneQuickCost.empty()) continue;
    const config::Talent* had = GetTalentConfig(chain[i], current);
    // OneQuickCost is a running total up to its level, so a learnt level's total is subtracted:
    // from level 1 (100) to level 3 (450) costs 350. Without a row for the learnt level the whole
    // total counts.
    if (!had) {
      out[1] += SecondOf(target->OneQuickCost);
    } else if (!had->OneQuickCost.empty()) {
      out[1] += SecondOf(target->OneQuickCost) - SecondOf(had->OneQuickCost);
    }
  }
  return out;
}

std::int64_t TalentHelper::GetFrontSkillCostTime(Agent& agent, std::int32_t talentId, std::int32_t level) {
  if (GetLevel(agent, talentId) >= level) return 0;
  const auto chain = camp::SlgBuildingHelper::SelectDiffValueFromList(GetFrontSkillConditionList(agent, talentId, level));
  std::int64_t minutes = 0;
  for (std::size_t i = 0; i + 1 < chain.size(); i += 2) {
    const std::int32_t current = GetLevel(agent, chain[i]);
    if (current >= chain[i + 1]) continue;
    const config::Talent* target = GetTalentConfig(chain[i], chain[i + 1]);
    if (!target) continue;
    const config::Talent* had = GetTalentConfig(chain[i], current);
    // OneQuickCostTime is a running total as well, so the learnt level's minutes come off in the
    // same way.
    minutes += target->OneQuickCostTime - (had ? had->OneQuickCostTime : 0);
  }
  return minutes;
}

std::vector<std::int32_t> TalentHelper::GetFrontBuildingConditionList(Agent& agent, std::int32_t talentId, std::int32_t level) {
  std::vector<std::int32_t> out;
  if (GetLevel(agent, talentId) >= level) return out;
  // The chain is used unreduced here, so a building can appear more than once with different
  // levels; the result is a list of conditions and not one entry per building.
  const auto chain = GetFrontSkillConditionList(agent, talentId, level);
  for (std::size_t i = 0; i + 1 < chain.size(); i += 2) {
    if (GetLevel(agent, chain[i]) >= chain[i + 1]) continue;
    if (const config::Talent* row = GetTalentConfig(chain[i], chain[i + 1])) {
      out.insert(out.end(), row->BuildLevel.begin(), row->BuildLevel.end());
    }
  }
  return out;
}

bool TalentHelper::CheckVipLevelOverQuickStudy(Agent& agent) {
  // Just the whole part counts, so 0.9 does not unlock it and 1 does. A value that is infinite or
  // NaN is refused first.
  const double value = TalentAddition(agent, pbproto::AdditionType::AdditionUnlockQuickLearn, 0);
  return std::isfinite(value) && std::trunc(value) > 0;
}

// Adds the value of each learnt talent's current row, so a level's AdditionValue replaces that of
// the levels below it. AdditionBuildProduceMax also gets the general addition of id 0, which is
// added whatever the building.
float TalentHelper::GetAdditionValue(Agent& agent, pbproto::AdditionType additionType, std::int32_t buildingId) {
  float sum = 0;
  for (const auto& [id, level] : agent.Get<BuildingTalentData>().talentLevel) {
    const config::Talent* row = GetTalentConfig(id, level);
    if (row && row->AdditionType == additionType && row->AdditionID == buildingId) sum += row->AdditionValue;
  }
  if (additionType == pbproto::AdditionType::AdditionBuildProduceMax) {
    sum += static_cast<float>(TalentAddition(agent, additionType, 0));
  }
  return sum;
}

std::int32_t TalentHelper::TechHelpTime(Agent& agent) { return agent.Get<BuildingTalentData>().HelpTimes; }

std::int32_t TalentHelper::TechHelpedTime(Agent& agent) { return agent.Get<BuildingTalentData>().HelpedTimes; }

const std::vector<pbproto::TechHelpInfo>& TalentHelper::TechHelpInfos(Agent& agent) {
  return agent.Get<BuildingTalentData>().TechHelpInfos;
}

std::int32_t TalentHelper::TechHelpedAdditionTime(Agent& agent) {
  // The server's addition may be any double: one outside the int's range adds nothing.
  return core::ServerNumber::Or<std::int32_t>(TalentAddition(agent, pbproto::AdditionType::AdditionTechHelpValue, 0), 0,
                                              "research help addition");
}

bool TalentHelper::CanHelp(Agent& agent, const std::string& playerUid, std::int32_t id, std::int32_t level) {
  // All four fields must match, so a request for the same talent at another level does not count.
  return std::ranges::any_of(TechHelpInfos(agent), [&](const pbproto::TechHelpInfo& info) {
    return info.HelpType == pbproto::TechHelpType::TechHelpClan && info.playerUId == playerUid && info.TalentID == id &&
           info.Level == level;
  });
}

bool TalentHelper::HadHelped(Agent& agent) {
  // A clan whose one member is the player offers nobody to ask, so it counts like no clan; a
  // friend is then enough. Without either the answer is true, as if the request had gone out.
  const bool clanMates = clan::ClanHelper::HadClan(agent) && !clan::ClanHelper::OnlyOneClanMember(agent);
  if (clanMates || social::FriendsHelper::HadFriend(agent)) {
    return !agent.Get<BuildingTalentData>().SendPlayerUID.empty();
  }
  return true;
}

namespace detail_TalentHelper {

// The research-finished notice: the platform's subscription prompt is forced before every
// research request, and today's mark stored when it answers.
void SendTalent(core::GameAgentBase& agent, const pbproto::TalentRequest& req) {
  // The answer decides just the mark: the request below is sent whether or not the prompt was
  // accepted.
  if (sdk::SubMsgSDKHelper::RequestSubscribeMessage(data::ClientParameterFields::SubMessageTmpIds_1, true)) {
    player::UserLocalStorageHelper::SetInt(data::ClientParameterFields::SubMessageKey_1, 1, core::DataValidityType::Today);
  }
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace detail_TalentHelper

using namespace detail_TalentHelper;

void BuildingHelper::ReqTalent(Agent& agent, pbproto::TalentRequestType reqType, const std::string& uid) {
  pbproto::TalentRequest req;
  req.reqType = reqType;
  req.SetplayerUid(uid);
  SendTalent(agent, req);
}

void BuildingHelper::ReqTalent(Agent& agent, pbproto::TalentRequestType reqType, std::int32_t talentId,
                               const std::vector<pbproto::AccelerateItem>* items,
                               const std::vector<pbproto::TalentInfo>* talentInfos) {
  pbproto::TalentRequest req;
  req.reqType = reqType;
  req.ID = talentId;
  // A null pointer leaves the request's list empty. The elements are copied, so the caller keeps
  // its own lists.
  if (items) req.itemList.insert(req.itemList.end(), items->begin(), items->end());
  if (talentInfos) req.QuickLearnList.insert(req.QuickLearnList.end(), talentInfos->begin(), talentInfos->end());
  SendTalent(agent, req);
}

void BuildingHelper::ReqTalent(Agent& agent, pbproto::TalentRequestType reqType, std::int32_t talentId,
                               const pbproto::AccelerateItem* item) {
  pbproto::TalentRequest req;
  req.reqType = reqType;
  req.ID = talentId;
  if (item) req.itemList.push_back(*item);
  SendTalent(agent, req);
}

}  // namespace home
