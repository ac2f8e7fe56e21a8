// The camp rules that choose speed-up items for a running queue and plan a one-click
// research: its chain of talents, costs, time and building conditions.
#include <algorithm>
#include <cmath>
#include <limits>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampAcademySkill.h"
#include "config/CampAcademySkillTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/talent.pb.h"
#include "player/AdditionData.h"

namespace camp {

namespace {

// May be null: AccelerationBonus, OwnedItems, LearnedLevel and AutoSpeedUp each test it, so
// without an agent there is no bonus, nothing owned and nothing learned.
core::GameAgentBase* SpeedAgent() { return core::GameAgentBase::Default(); }

// A fraction looked up by the item's SubType and added to 1 by the callers: with 0.5, an item of
// 60 minutes is worth 1.5 * 3600 = 5400 seconds.
double AccelerationBonus(const config::Item& row) {
  core::GameAgentBase* agent = SpeedAgent();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionAccelerationPct,
                                                          static_cast<std::int32_t>(row.SubType))
               : 0;
}

// Seconds one item takes off a queue; the server's bonus may be any double: a worth no int32
// holds is refused (logged), and the item takes nothing off.
std::int32_t Worth(const config::Item& row) {
  // The item's minutes (a table number) are taken to seconds in doubles: at the int's end the
  // product would overflow.
  return core::ServerNumber::Or<std::int32_t>((1 + AccelerationBonus(row)) * (static_cast<double>(row.Value1) * 60), 0,
                                              "acceleration item worth");
}

// `base` (the items' time without the bonus) with the server's bonus, held at the int64's ends;
// nothing when the product is not a number.
std::int64_t WithBonus(const config::Item& row, std::int64_t base) {
  // An infinite bonus times a base of 0 gives NaN. For a NaN v < 0 is false, so without the next
  // line the largest int64 would be the fallback.
  const double v = (1 + AccelerationBonus(row)) * static_cast<double>(base);
  if (std::isnan(v)) return 0;
  // The sign picks which end a product out of range is held at. Worth differs: it falls back to 0,
  // so the item is not planned at all.
  return core::ServerNumber::Or<std::int64_t>(
      v, v < 0 ? std::numeric_limits<std::int64_t>::lowest() : std::numeric_limits<std::int64_t>::max(), "acceleration time");
}

// Value1 (minutes an item takes off) times a count of items, in 64 bits held at the ends.
std::int64_t ItemMinutes(const config::Item& row, std::int64_t num) {
  // Num can be as high as an int32 goes, so the product with Value1 needs the 64 bits.
  return core::ServerNumber::HeldProduct<std::int64_t>(row.Value1, num);
}

// A count of 0 does not remove the item from planning: the passes of GetAutoSpeedUpList then take
// 0 of it and drop the empty entry at the end.
std::int64_t OwnedItems(std::int32_t id) {
  core::GameAgentBase* agent = SpeedAgent();
  return agent ? item::ItemHelper::GetItemNumByID(*agent, id) : 0;
}

// Level 0 stands for "not learned", so without an agent a chain is planned from its very
// beginning.
std::int32_t LearnedLevel(std::int32_t talentId) {
  core::GameAgentBase* agent = SpeedAgent();
  return agent ? SlgBuildingHelper::GetTalentLevel(*agent, talentId) : 0;
}

// The flag picks one of two research trees: the academy records of the agent, or the home tree
// behind the CampServices slots. A slot that is not set reads as level 0.
std::int32_t TreeLevel(std::int32_t talentId, bool isWarCollege) {
  if (isWarCollege) return LearnedLevel(talentId);
  const auto& level = CampServices::Get().homeTalentLevel;
  return level ? level(talentId) : 0;
}

// With the home slots unset both the top and the level are 0. CheckTalentCanUp then says no and
// GetCurCanUpToMaxLevel gives 0, without asking for any condition.
std::int32_t TreeTop(std::int32_t talentId, bool isWarCollege) {
  if (isWarCollege) return config::CampAcademySkillTable::Instance().MaxLevel(talentId);
  const auto& top = CampServices::Get().homeTalentMaxLevel;
  return top ? top(talentId) : 0;
}

// Brings the conditions of either tree to one pair per building, at the highest level asked. For
// the academy they include the buildings of unlearned prerequisites; for the home tree they are
// what the slot returns for this level.
std::vector<std::int32_t> TreeBuildingConditions(std::int32_t talentId, std::int32_t level, bool isWarCollege) {
  if (isWarCollege)
    return SlgBuildingHelper::SelectDiffValueFromList(SlgBuildingHelper::GetFrontBuildingConditionList(talentId, level));
  const auto& conditions = CampServices::Get().homeFrontBuildingConditions;
  return SlgBuildingHelper::SelectDiffValueFromList(conditions ? conditions(talentId, level) : std::vector<std::int32_t>{});
}

// Appends the chain of (talentId, level); false when a prerequisite leads back onto the path.
bool Chain(std::int32_t talentId, std::int32_t level, std::vector<std::int32_t>& out, std::vector<std::int32_t>& path) {
  // The path holds just the talents between the start and this one, not all that were visited. A
  // talent needed by two branches is therefore no cycle and is simply appended twice;
  // SelectDiffValueFromList merges such pairs later.
  if (std::find(path.begin(), path.end(), talentId) != path.end()) return false;
  out.push_back(talentId);
  out.push_back(level);
  const config::CampAcademySkill* row = SlgBuildingHelper::GetCampAcademySkillConfig(talentId, level);
  // A level without a row stays in the chain but ends its branch, as its prerequisites are not
  // known. The cost, time and building sums skip such a pair.
  if (!row) return true;
  path.push_back(talentId);
  // PreSkillLv is a flat list of (talentId, level) pairs. Writing i + 1 < size keeps an empty list
  // from wrapping the unsigned size, and passes over a lone last number.
  for (std::size_t i = 0; i + 1 < row->PreSkillLv.size(); i += 2) {
    // Prerequisites already learned are not followed, so the chain holds only work still to do.
    if (LearnedLevel(row->PreSkillLv[i]) < row->PreSkillLv[i + 1] &&
        !Chain(row->PreSkillLv[i], row->PreSkillLv[i + 1], out, path)) {
      // The path is left as it is on failure, because the whole search stops here and the caller
      // throws the collected pairs away.
      return false;
    }
  }
  // Taking the talent off again lets a sibling branch reach it without being mistaken for a cycle.
  path.pop_back();
  return true;
}

// Adds up the amounts of equal ids and keeps the order in which the ids first appear: {7, 2, 9, 1,
// 7, 4} gives {7, 6, 9, 1}. The sums are int64 even for an int32 list, so large amounts do not
// overflow the narrower type.
template <class T>
std::vector<std::int64_t> SumById(const std::vector<T>& list) {
  std::vector<std::int64_t> out;
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    bool merged = false;
    for (std::size_t k = 0; k + 1 < out.size(); k += 2) {
      if (out[k] == static_cast<std::int64_t>(list[i])) {
        out[k + 1] += list[i + 1];
        merged = true;
        break;
      }
    }
    if (!merged) {
      out.push_back(list[i]);
      out.push_back(list[i + 1]);
    }
  }
  return out;
}

}  // namespace

// The first argument has two meanings: with isNormal it is the unix second at which the queue
// ends, without it the seconds still to cover. One pass takes items that fit whole, a second pass
// rounds up what is left. The list may cover less than asked when the bag runs out, and nothing in
// the result says so.
std::vector<pbproto::AccelerateItem> SlgBuildingHelper::GetAutoSpeedUpList(std::int64_t _researchUnixTime, SpeedUpType type,
                                                                           bool isNormal) {
  std::vector<pbproto::AccelerateItem> list;
  if (_researchUnixTime <= 0) return list;
  const config::ItemTable& items = config::ItemTable::Instance();
  // An end time already past gives a remainder of 0 or less; neither pass then runs and the list
  // is empty.
  std::int64_t remaining =
      isNormal ? core::ServerNumber::HeldDifference(_researchUnixTime, net::ServerTimeHelper::unixTime()) : _researchUnixTime;
  // Both passes rely on the candidates running from small to large, as nothing here sorts them. A
  // type without a strategy gives no candidates.
  const std::vector<std::int32_t> candidates =
      isNormal ? SlgSpeedHelper::GetSpeedNormalItemList(type).value_or(std::vector<std::int32_t>{}) : items.TechCdIds();
  // Whole items that fit, largest first.
  for (auto it = candidates.rbegin(); it != candidates.rend() && remaining > 0; ++it) {
    const config::Item* row = items.Get(*it);
    if (!row) continue;
    const std::int32_t worth = Worth(*row);
    // An item worth nothing takes no time off (and would divide by zero).
    if (worth <= 0 || worth > remaining) continue;
    // In float, as the counts always were; a quotient rounded up past the int64 is held there.
    std::int64_t n = core::ServerNumber::Or<std::int64_t>(std::floor(static_cast<float>(remaining) / static_cast<float>(worth)),
                                                          std::numeric_limits<std::int64_t>::max(), "acceleration items");
    // Num is an int32, hence the last bound. For an item that is not owned n becomes 0 and the
    // entry is added empty.
    n = std::min({std::max<std::int64_t>(n, 1), OwnedItems(*it), std::int64_t{std::numeric_limits<std::int32_t>::max()}});
    pbproto::AccelerateItem entry;
    entry.ItemId = *it;
    entry.Num = static_cast<std::int32_t>(n);
    list.push_back(entry);
    // Both factors stay within an int32's upper end, so the product fits in 64 bits.
    remaining -= n * worth;
  }
  // Entries of 0 come from items the bag does not hold. They go out on both ways of returning, so
  // the caller never gets one.
  auto dropEmpty = [&] { std::erase_if(list, [](const pbproto::AccelerateItem& e) { return e.Num == 0; }); };
  if (remaining <= 0) {
    dropEmpty();
    return list;
  }
  // The rest with the smallest items, rounding up.
  for (auto it = candidates.begin(); it != candidates.end() && remaining >= 1; ++it) {
    const config::Item* row = items.Get(*it);
    if (!row) continue;
    const std::int32_t worth = Worth(*row);
    if (worth <= 0) continue;
    // The first pass may already have planned this item. Its entry is raised instead of adding a
    // second one for the same id.
    auto entry = std::find_if(list.begin(), list.end(), [&](const pbproto::AccelerateItem& e) { return e.ItemId == *it; });
    // What the first pass took is no longer free, so it comes off both the owned count and the
    // room left in the int32.
    const std::int64_t taken = entry == list.end() ? 0 : entry->Num;
    std::int64_t n = core::ServerNumber::Or<std::int64_t>(std::ceil(static_cast<float>(remaining) / static_cast<float>(worth)),
                                                          std::numeric_limits<std::int64_t>::max(), "acceleration items");
    // With 420 seconds left and three items of 300, the first pass takes one and leaves 120. Here
    // the quotient rounds up to 1 and two are still free, so the entry becomes 2 and the remainder
    // -180. When none is free, n is 0 and the next larger item is tried.
    n = std::min({std::max<std::int64_t>(n, 1), core::ServerNumber::HeldDifference(OwnedItems(*it), taken),
                  std::numeric_limits<std::int32_t>::max() - taken});
    if (entry != list.end()) {
      entry->Num = static_cast<std::int32_t>(taken + n);
    } else {
      pbproto::AccelerateItem added;
      added.ItemId = *it;
      added.Num = static_cast<std::int32_t>(n);
      list.push_back(added);
    }
    remaining -= n * worth;
  }
  dropEmpty();
  return list;
}

// Plans in two stages: the items made for this queue type first, then general items for the time
// those leave open. Planning changes no item count; the list is only returned.
std::vector<pbproto::AccelerateItem> SlgBuildingHelper::AutoSpeedUp(std::int64_t _researchUnixTime, SpeedUpType type) {
  core::GameAgentBase* agent = SpeedAgent();
  if (type == SpeedUpType::Building && agent) {
    // The free time is taken from the end time, so the rest of the function sees a queue that ends
    // earlier. With 600 free seconds, a building due in 500 already counts as over and needs no
    // item.
    _researchUnixTime = core::ServerNumber::HeldDifference(
        _researchUnixTime,
        core::ServerNumber::Or<std::int64_t>(
            player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionSlgCampFinishFreeTime, 0), 0,
            "free finish time"));
  }
  std::vector<pbproto::AccelerateItem> out = GetAutoSpeedUpList(_researchUnixTime, type, true);
  // GetAutoSpeedUpList does not return what it left open, so the covered time is worked out again
  // from its list.
  std::int64_t covered = 0;
  for (const pbproto::AccelerateItem& e : out) {
    if (const config::Item* row = config::ItemTable::Instance().Get(e.ItemId)) {
      covered = core::ServerNumber::HeldSum(
          covered, WithBonus(*row, core::ServerNumber::HeldProduct<std::int64_t>(ItemMinutes(*row, e.Num), 60)));
    }
  }
  // Falls below 0 when the own items were rounded up past the end; 600 seconds covered out of 420
  // leave -180, and no general item is added.
  const std::int64_t rest = core::ServerNumber::HeldDifference(
      core::ServerNumber::HeldDifference(_researchUnixTime, net::ServerTimeHelper::unixTime()), covered);
  if (rest > 0) {
    // The rest is a duration, so isNormal is false here: with true the current time would be
    // subtracted a second time.
    std::vector<pbproto::AccelerateItem> general = GetAutoSpeedUpList(rest, type, false);
    out.insert(out.end(), general.begin(), general.end());
  }
  return out;
}

// Sums the minutes of a planned list with the bonus included; ids without a table row add nothing.
// Two items of 30 minutes give 60 when there is no bonus.
std::int32_t SlgBuildingHelper::GetTotalTime_Minute(const std::vector<pbproto::AccelerateItem>& list) {
  std::int32_t minutes = 0;
  for (const pbproto::AccelerateItem& e : list) {
    if (const config::Item* row = config::ItemTable::Instance().Get(e.ItemId)) {
      // The 64-bit time is clamped before the cast, as a plain cast could turn a huge total into a
      // small or negative one.
      const std::int64_t m = WithBonus(*row, ItemMinutes(*row, e.Num));
      minutes = core::ServerNumber::HeldSum(
          minutes, static_cast<std::int32_t>(std::clamp<std::int64_t>(m, std::numeric_limits<std::int32_t>::lowest(),
                                                                      std::numeric_limits<std::int32_t>::max())));
    }
  }
  return minutes;
}

// Applies the bonus to seconds and not to minutes, so parts of a minute are kept: 5 minutes with a
// bonus of 0.5 are exactly 450 seconds but no whole number of minutes.
std::int64_t SlgBuildingHelper::GetTotalTime_Second(const std::vector<pbproto::AccelerateItem>& list) {
  std::int64_t seconds = 0;
  for (const pbproto::AccelerateItem& e : list) {
    if (const config::Item* row = config::ItemTable::Instance().Get(e.ItemId)) {
      seconds = core::ServerNumber::HeldSum(
          seconds, WithBonus(*row, core::ServerNumber::HeldProduct<std::int64_t>(ItemMinutes(*row, e.Num), 60)));
    }
  }
  return seconds;
}

// Lists the talent itself first and then each unlearned prerequisite, depth first, so an id may
// appear more than once. Empty means either that the level is already learned or that the
// prerequisites form a cycle.
std::vector<std::int32_t> SlgBuildingHelper::GetFrontSkillConditionList(std::int32_t talentId, std::int32_t level) {
  std::vector<std::int32_t> out;
  if (LearnedLevel(talentId) >= level) return out;
  std::vector<std::int32_t> path;
  if (!Chain(talentId, level, out, path)) {
    // One flag for the whole process: the first cycle is reported and later ones, also of other
    // talents, stay silent.
    static bool logged = false;
    if (!logged) core::Log::Error("[Camp] the prerequisites of talent " + std::to_string(talentId) + " form a cycle");
    logged = true;
    // Pairs gathered before the cycle was met must not reach the callers, who would price half a
    // chain.
    out.clear();
  }
  return out;
}

// Keeps the highest value of each id, because reaching level 4 also meets a demand for level 2:
// {7, 2, 9, 1, 7, 4} gives {7, 4, 9, 1}. For amounts that add up, use AddDiffValueFromList.
std::vector<std::int32_t> SlgBuildingHelper::SelectDiffValueFromList(const std::vector<std::int32_t>& list) {
  std::vector<std::int32_t> out;
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    bool seen = false;
    for (std::size_t k = 0; k + 1 < out.size(); k += 2) {
      if (out[k] == list[i]) {
        out[k + 1] = std::max(out[k + 1], list[i + 1]);
        seen = true;
        break;
      }
    }
    if (!seen) {
      out.push_back(list[i]);
      out.push_back(list[i + 1]);
    }
  }
  return out;
}

// Drops each pair of the given id, whatever its level; applied to a chain and its own talent, this
// leaves the prerequisites.
std::vector<std::int32_t> SlgBuildingHelper::GetSkillListExceptCurId(std::int32_t talentId,
                                                                     const std::vector<std::int32_t>& skillList) {
  std::vector<std::int32_t> out;
  for (std::size_t i = 0; i + 1 < skillList.size(); i += 2) {
    if (skillList[i] == talentId) continue;
    out.push_back(skillList[i]);
    out.push_back(skillList[i + 1]);
  }
  return out;
}

std::vector<std::int64_t> SlgBuildingHelper::AddDiffValueFromList(const std::vector<std::int32_t>& list) { return SumById(list); }

std::vector<std::int64_t> SlgBuildingHelper::AddDiffValueFromList(const std::vector<std::int64_t>& list) { return SumById(list); }

// OneQuickCost is read as the total from level 0 up to its row, so going from one level to another
// costs the difference of two rows. The costs of the talents are put one after the other, so an
// item can appear several times until AddDiffValueFromList merges it.
std::vector<std::int64_t> SlgBuildingHelper::GetFrontSkillCostList(std::int32_t talentId, std::int32_t level) {
  std::vector<std::int64_t> out;
  if (LearnedLevel(talentId) >= level) return out;
  // Merging first matters: a talent asked for at 2 by one branch and at 3 by another would
  // otherwise be charged twice.
  const std::vector<std::int32_t> chain = SelectDiffValueFromList(GetFrontSkillConditionList(talentId, level));
  for (std::size_t i = 0; i + 1 < chain.size(); i += 2) {
    const std::int32_t c = LearnedLevel(chain[i]);
    if (c >= chain[i + 1]) continue;
    const config::CampAcademySkill* target = GetCampAcademySkillConfig(chain[i], chain[i + 1]);
    if (!target) continue;
    const config::CampAcademySkill* current = c > 0 ? GetCampAcademySkillConfig(chain[i], c) : nullptr;
    // Nothing learned yet, or no row for the learned level: there is nothing to subtract and the
    // full list is charged.
    if (!current) {
      for (std::size_t k = 0; k + 1 < target->OneQuickCost.size(); k += 2) {
        out.push_back(target->OneQuickCost[k]);
        out.push_back(target->OneQuickCost[k + 1]);
      }
      continue;
    }
    if (target->OneQuickCost.empty() || current->OneQuickCost.empty()) continue;
    for (std::size_t k = 0; k + 1 < target->OneQuickCost.size(); k += 2) {
      const std::int32_t item = static_cast<std::int32_t>(target->OneQuickCost[k]);
      std::optional<std::int64_t> had;
      for (std::size_t j = 0; j + 1 < current->OneQuickCost.size(); j += 2) {
        if (current->OneQuickCost[j] == item) {
          had = current->OneQuickCost[j + 1];
          break;
        }
      }
      // An item that the learned level's row does not mention is charged in full. With 150 in the
      // target row and 60 in the current one, 90 are left to pay.
      const std::int64_t count = target->OneQuickCost[k + 1] - had.value_or(0);
      // An item already paid for in full is left out, so a known item never enters with a count of
      // 0 or less.
      if (!had || count > 0) {
        out.push_back(item);
        out.push_back(count);
      }
    }
  }
  return out;
}

// Differences of running totals, as with the costs. A cycle gives an empty chain and so 0 seconds,
// the same answer as for a talent already learned.
std::int64_t SlgBuildingHelper::GetFrontSkillCostTime(std::int32_t talentId, std::int32_t level) {
  if (LearnedLevel(talentId) >= level) return 0;
  const std::vector<std::int32_t> chain = SelectDiffValueFromList(GetFrontSkillConditionList(talentId, level));
  if (chain.size() < 2) return 0;
  std::int64_t total = 0;
  for (std::size_t i = 0; i + 1 < chain.size(); i += 2) {
    const std::int32_t c = LearnedLevel(chain[i]);
    if (c >= chain[i + 1]) continue;
    const config::CampAcademySkill* target = GetCampAcademySkillConfig(chain[i], chain[i + 1]);
    if (!target) continue;
    const config::CampAcademySkill* current = c > 0 ? GetCampAcademySkillConfig(chain[i], c) : nullptr;
    total += target->OneQuickCostTime - (current ? current->OneQuickCostTime : 0);
  }
  return total;
}

// Collects the building demands of the chain unmerged, so a building may appear at several levels.
// For each talent only the row of its target level is read, not the levels between.
std::vector<std::int32_t> SlgBuildingHelper::GetFrontBuildingConditionList(std::int32_t talentId, std::int32_t level) {
  std::vector<std::int32_t> out;
  if (LearnedLevel(talentId) >= level) return out;
  const std::vector<std::int32_t> chain = GetFrontSkillConditionList(talentId, level);
  for (std::size_t i = 0; i + 1 < chain.size(); i += 2) {
    if (LearnedLevel(chain[i]) >= chain[i + 1]) continue;
    const config::CampAcademySkill* target = GetCampAcademySkillConfig(chain[i], chain[i + 1]);
    if (!target) continue;
    for (std::size_t k = 0; k + 1 < target->PreCampLv.size(); k += 2) {
      out.push_back(target->PreCampLv[k]);
      out.push_back(target->PreCampLv[k + 1]);
    }
  }
  return out;
}

// An empty list passes. A home building counts as level 0 when the slot is unset, so it then meets
// no demand above 0.
bool SlgBuildingHelper::CheckBuildingLevelEnough(const std::vector<std::int32_t>& buildingList, bool isWarCollege) {
  const auto& homeLevel = CampServices::Get().homeBuildingLevel;
  for (std::size_t i = 0; i + 1 < buildingList.size(); i += 2) {
    const std::int32_t have = isWarCollege ? GetCampLevel(buildingList[i]) : (homeLevel ? homeLevel(buildingList[i]) : 0);
    if (have < buildingList[i + 1]) return false;
  }
  return true;
}

// Looks at the top level and the buildings for the next level only; costs and unlearned
// prerequisites do not make it false.
bool SlgBuildingHelper::CheckTalentCanUp(std::int32_t talentId, bool isWarCollege) {
  const std::int32_t top = TreeTop(talentId, isWarCollege);
  const std::int32_t c = TreeLevel(talentId, isWarCollege);
  if (c >= top) return false;
  return CheckBuildingLevelEnough(TreeBuildingConditions(talentId, c + 1, isWarCollege), isWarCollege);
}

// Climbs from the learned level and stops below the first level whose buildings are missing, even
// if a higher one would pass. A talent at or above its top gives the top.
std::int32_t SlgBuildingHelper::GetCurCanUpToMaxLevel(std::int32_t talentId, bool isWarCollege) {
  const std::int32_t top = TreeTop(talentId, isWarCollege);
  // The walk goes level by level up to the top: a learned level below 0 (near the int's bottom it
  // was billions of steps) is refused and walked from 0.
  std::int32_t c = core::ServerNumber::Or<std::int32_t>(TreeLevel(talentId, isWarCollege), 0, "learned research level", 0);
  if (c >= top) return top;
  while (true) {
    if (!CheckBuildingLevelEnough(TreeBuildingConditions(talentId, c + 1, isWarCollege), isWarCollege)) return c;
    // Since c starts below top, this test ends the walk at the latest there, and c + 1 cannot
    // overflow.
    if (c + 1 == top) return top;
    ++c;
  }
}

}  // namespace camp
