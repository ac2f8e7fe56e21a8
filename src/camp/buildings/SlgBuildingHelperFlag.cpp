// The camp rules of the town gate's flags: lookups, slots, the three flag lists,
// attribute sums and skills of the planted flags, the plant, activate and upgrade
// tests, the request and the new-flag pop-up.
#include <algorithm>
#include <chrono>

#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampFlagStarTable.h"
#include "config/ItemTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "platform/tasks/Delay.h"

namespace camp {

namespace {

core::GameAgentBase* FlagAgent() { return core::GameAgentBase::Default(); }

// Without an agent the count is 0, so any cost above 0 counts as not covered.
std::int64_t Owned(std::int32_t itemId) {
  core::GameAgentBase* agent = FlagAgent();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, itemId) : 0;
}

// The flag item's quality; a flag without its Item row counts as quality 0 (logged once).
std::int32_t Quality(std::int32_t flagId) {
  if (const config::Item* row = config::ItemTable::Instance().Get(flagId)) return row->Quality;
  // One flag for the whole process: only the first flag found without a row is named in the log.
  // Quality also runs inside sort comparisons, where a message for each call would flood it.
  static bool logged = false;
  if (!logged) core::Log::Error("[Camp] flag " + std::to_string(flagId) + " has no Item row");
  logged = true;
  return 0;
}

// Adds an inactive placeholder for every flag the player holds as an item but the server has not listed.
void InjectUnActiveFlag(SlgBTownGateData& gate) {
  const config::CampFlagStarTable& stars = config::CampFlagStarTable::Instance();
  std::int32_t previous = 0;
  // Needed besides previous, whose starting 0 would otherwise hide a first row with ID 0.
  bool first = true;
  auto visit = [&](const config::CampFlagStar& row) {
    // A flag's star rows follow each other: one look per flag.
    if (!first && row.ID == previous) return;
    first = false;
    previous = row.ID;
    // An entry already in the map is left as it is, be it the server's or an earlier placeholder,
    // and the item count is then not looked up. A placeholder therefore stays in the map even
    // after the item is gone, as far as this walk goes.
    if (gate.Flags.contains(row.ID) || Owned(row.ID) <= 0) return;
    pbproto::CampFlagInfo placeholder;
    placeholder.Id = row.ID;
    gate.Flags.emplace(row.ID, std::move(placeholder));
  };
  if (!stars.IsBlock()) {
    // The rows in place: the walk runs every HUD frame.
    for (const config::CampFlagStar& row : stars.RawData()) visit(row);
    return;
  }
  // A table in block form is read record by record through its index; the visitor and the result
  // are the same.
  const std::int32_t count = stars.Count();
  for (std::int32_t i = 0; i < count; ++i) visit(stars.GetRecordAt(i));
}

// Takes the table from the caller, so a walk over many flags fetches the instance once. Null means
// the flag has no row for that star.
const config::CampFlagStar* StarRow(const config::CampFlagStarTable& stars, std::int32_t flagId, std::int32_t star) {
  for (const config::CampFlagStar* row : stars.Get(flagId)) {
    if (row && row->Star == star) return row;
  }
  return nullptr;
}

// Quality 0 lets every flag through without an Item lookup. A flag without its Item row has
// quality 0 itself, so it passes only that setting.
bool PassesQuality(std::int32_t quality, std::int32_t flagId) { return quality == 0 || Quality(flagId) == quality; }

// Planted flags first, then higher quality, then lower id. The id settles ties, because std::sort
// does not keep the order of equal entries.
void SortByPlantQualityId(std::vector<pbproto::CampFlagInfo>& flags, const std::set<std::int32_t>& planted) {
  std::sort(flags.begin(), flags.end(), [&](const pbproto::CampFlagInfo& a, const pbproto::CampFlagInfo& b) {
    const bool pa = planted.contains(a.Id), pb = planted.contains(b.Id);
    if (pa != pb) return pa;
    const std::int32_t qa = Quality(a.Id), qb = Quality(b.Id);
    if (qa != qb) return qa > qb;
    return a.Id < b.Id;
  });
}

// The star an active flag goes up to (the server's star may be the int maximum: it stays there,
// which no row has), or an inactive flag's own, which its activation reaches.
std::int32_t StarToReach(const pbproto::CampFlagInfo& flag) {
  return flag.Active ? core::ServerNumber::HeldSum(flag.Star, 1) : flag.Star;
}

// Walks the cost pairs of a star step. A shortfall of the flag's own pieces (the first
// pair) may be made up with universal flag items when `universal` is set; any other
// shortfall fails.
bool CostCovered(const std::vector<std::int32_t>& need, bool universal) {
  // A list without one whole pair asks for nothing, so the step counts as covered.
  if (need.size() < 2) return true;
  for (std::size_t i = 0; i + 1 < need.size(); i += 2) {
    const std::int64_t owned = Owned(need[i]);
    if (owned >= need[i + 1]) continue;
    // Only the first pair can be made up, and only when the caller allows it.
    if (!universal || i != 0) return false;
    const config::Item* piece = config::ItemTable::Instance().Get(need[0]);
    // The exchange rate stands in the piece's Item row; without it the shortfall cannot be priced.
    if (!piece) return false;
    // Held arithmetic: the count owned comes from the server.
    const std::int64_t missing = core::ServerNumber::HeldDifference<std::int64_t>(need[1], owned);
    // Value2 is the number of universal items for one missing piece. Needing 10, owning 7 and a
    // Value2 of 5 leaves 3 missing and asks for 15 universal items. If they are there, the walk
    // goes on to the remaining pairs.
    if (Owned(config::ParameterTable::CampFlagUniversalItem) <
        core::ServerNumber::HeldProduct<std::int64_t>(piece->Value2, missing))
      return false;
  }
  return true;
}

}  // namespace

// Returns a copy, so changing it does not touch the gate's data. An unlisted flag gives a
// placeholder with only its id set, which is not stored, unlike those of InjectUnActiveFlag.
// Callers can thus read Active and Star without a null test.
pbproto::CampFlagInfo SlgBuildingHelper::GetFlag(Agent& agent, std::int32_t flagId) {
  const auto& flags = agent.Get<SlgBTownGateData>().Flags;
  auto it = flags.find(flagId);
  if (it != flags.end()) return it->second;
  pbproto::CampFlagInfo placeholder;
  placeholder.Id = flagId;
  return placeholder;
}

// Null for a star without a row, such as the one past a flag's highest. The callers take that as
// nothing to add or to offer.
const config::CampFlagStar* SlgBuildingHelper::GetFlagStarConfig(std::int32_t flagId, std::int32_t star) {
  for (const config::CampFlagStar* row : config::CampFlagStarTable::Instance().Get(flagId)) {
    if (row && row->Star == star) return row;
  }
  return nullptr;
}

// Sorts the gate's own vector in place and hands out a reference to it, so changes by the caller
// reach the shared data. Slots change places here: a pointer taken earlier from GetFlagSlot may
// then show another slot.
std::vector<pbproto::CampFlagSlotInfo>& SlgBuildingHelper::GetFlagSlots(Agent& agent) {
  auto& slots = agent.Get<SlgBTownGateData>().PlantFlags;
  std::stable_sort(slots.begin(), slots.end(),
                   [](const pbproto::CampFlagSlotInfo& a, const pbproto::CampFlagSlotInfo& b) { return a.Id < b.Id; });
  return slots;
}

// The pointer leads into PlantFlags and holds only until that vector is sorted or changed.
const pbproto::CampFlagSlotInfo* SlgBuildingHelper::GetFlagSlot(Agent& agent, std::int32_t slotId) {
  for (const pbproto::CampFlagSlotInfo& slot : agent.Get<SlgBTownGateData>().PlantFlags) {
    if (slot.Id == slotId) return &slot;
  }
  return nullptr;
}

// Filters into a copy and sorts that, which leaves the gate's own slot order alone. A locked slot
// is skipped even if it names a flag.
std::vector<pbproto::CampFlagSlotInfo> SlgBuildingHelper::GetPlantFlags(Agent& agent) {
  std::vector<pbproto::CampFlagSlotInfo> out;
  for (const pbproto::CampFlagSlotInfo& slot : agent.Get<SlgBTownGateData>().PlantFlags) {
    if (slot.Unlock && slot.FlagId > 0) out.push_back(slot);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const pbproto::CampFlagSlotInfo& a, const pbproto::CampFlagSlotInfo& b) { return a.Id < b.Id; });
  return out;
}

// Answers from PlantHashSet instead of walking the slots, so the set has to agree with PlantFlags
// whenever those change.
bool SlgBuildingHelper::IsPlantFlag(Agent& agent, std::int32_t flagId) {
  return agent.Get<SlgBTownGateData>().PlantHashSet.contains(flagId);
}

std::vector<pbproto::CampFlagInfo> SlgBuildingHelper::GetFlags(std::int32_t quality, std::int32_t ignoreFlagId, bool isSort) {
  std::vector<pbproto::CampFlagInfo> out;
  core::GameAgentBase* agent = FlagAgent();
  if (!agent) return out;
  SlgBTownGateData& gate = agent->Get<SlgBTownGateData>();
  // Has to come before the loop: it inserts into the map the loop walks, and flags held only as
  // items would otherwise be absent from the list.
  InjectUnActiveFlag(gate);
  for (const auto& [id, flag] : gate.Flags) {
    if (id != ignoreFlagId && PassesQuality(quality, id)) out.push_back(flag);
  }
  if (isSort) SortByPlantQualityId(out, gate.PlantHashSet);
  return out;
}

std::vector<pbproto::CampFlagInfo> SlgBuildingHelper::GetActiveOrUpgradeFlags(std::int32_t quality, bool isSort) {
  std::vector<pbproto::CampFlagInfo> out;
  core::GameAgentBase* agent = FlagAgent();
  if (!agent) return out;
  SlgBTownGateData& gate = agent->Get<SlgBTownGateData>();
  InjectUnActiveFlag(gate);
  for (const auto& [id, flag] : gate.Flags) {
    if (PassesQuality(quality, id)) out.push_back(flag);
  }
  if (!isSort) return out;
  // The sort keys are worked out once for each flag. Both tests look up table rows and item
  // counts, which would be costly to repeat in every comparison.
  struct Keyed {
    bool active, upgrade, planted;
    std::int32_t quality;
    pbproto::CampFlagInfo flag;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(out.size());
  for (auto& flag : out) {
    // The values in the braces are evaluated from left to right, so the move has to stay last: the
    // keys before it still read the flag.
    keyed.push_back(
        {CanActiveFlag(flag), CanUpgradeFlag(flag), gate.PlantHashSet.contains(flag.Id), Quality(flag.Id), std::move(flag)});
  }
  // Flags that can be activated come first, then those that can be upgraded, then planted ones;
  // higher quality and lower id settle the rest.
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.active != b.active) return a.active;
    if (a.upgrade != b.upgrade) return a.upgrade;
    if (a.planted != b.planted) return a.planted;
    if (a.quality != b.quality) return a.quality > b.quality;
    return a.flag.Id < b.flag.Id;
  });
  // The flags in out have been moved from, so the leftovers go before the sorted ones are put
  // back.
  out.clear();
  for (auto& k : keyed) out.push_back(std::move(k.flag));
  return out;
}

// Keeps active flags only. Planted ones are not left out but come first; a caller that wants one
// gone names it in ignoreFlagId.
std::vector<pbproto::CampFlagInfo> SlgBuildingHelper::GetPlantableFlags(std::int32_t quality, std::int32_t ignoreFlagId) {
  std::vector<pbproto::CampFlagInfo> out;
  core::GameAgentBase* agent = FlagAgent();
  if (!agent) return out;
  SlgBTownGateData& gate = agent->Get<SlgBTownGateData>();
  InjectUnActiveFlag(gate);
  for (const auto& [id, flag] : gate.Flags) {
    if (flag.Active && id != ignoreFlagId && PassesQuality(quality, id)) out.push_back(flag);
  }
  SortByPlantQualityId(out, gate.PlantHashSet);
  return out;
}

// Adds up the attributes of planted flags by attribute id. AttrList alternates id and value: lists
// of {1, 0.5, 2, 3} and {1, 0.25} give 0.75 for attribute 1 and 3 for attribute 2.
std::map<std::int32_t, double> SlgBuildingHelper::GetFlagsAttrAdd(Agent& agent) {
  std::map<std::int32_t, double> sums;
  for (const pbproto::CampFlagSlotInfo& slot : agent.Get<SlgBTownGateData>().PlantFlags) {
    if (!slot.Unlock || slot.FlagId <= 0) continue;
    // The slot knows only the flag's id; the star that selects the row comes from the flag's
    // record.
    const pbproto::CampFlagInfo flag = GetFlag(agent, slot.FlagId);
    const config::CampFlagStar* row = GetFlagStarConfig(flag.Id, flag.Star);
    if (!row) continue;
    for (std::size_t i = 0; i + 1 < row->AttrList.size(); i += 2) {
      // A new attribute id starts at 0 in the map, so the first value needs no separate case.
      sums[static_cast<std::int32_t>(row->AttrList[i])] += row->AttrList[i + 1];
    }
  }
  return sums;
}

std::vector<SlgBuildingHelper::Attr> SlgBuildingHelper::GetFlagsAttrAddList(Agent& agent, bool) {
  // The sums come keyed by attribute id, so the list is in ascending id order either way.
  std::vector<Attr> out;
  for (const auto& [id, value] : GetFlagsAttrAdd(agent)) out.push_back({id, value});
  return out;
}

// One skill for each planted slot that has a star row, in the order of PlantFlags. Equal skills
// are not merged.
std::vector<std::int32_t> SlgBuildingHelper::GetPlantFlagSkill(Agent& agent) {
  std::vector<std::int32_t> skills;
  for (const pbproto::CampFlagSlotInfo& slot : agent.Get<SlgBTownGateData>().PlantFlags) {
    if (!slot.Unlock || slot.FlagId <= 0) continue;
    const pbproto::CampFlagInfo flag = GetFlag(agent, slot.FlagId);
    if (const config::CampFlagStar* row = GetFlagStarConfig(flag.Id, flag.Star)) skills.push_back(row->SlgSkill);
  }
  return skills;
}

bool SlgBuildingHelper::CanPlantFlag(Agent& agent) {
  const SlgBTownGateData& gate = agent.Get<SlgBTownGateData>();
  for (const pbproto::CampFlagSlotInfo& slot : gate.PlantFlags) {
    // The first open slot without a flag settles the answer, as the comparison below does not
    // depend on which slot it is.
    if (slot.Unlock && slot.FlagId < 1) {
      const auto active = std::count_if(gate.Flags.begin(), gate.Flags.end(), [](const auto& f) { return f.second.Active; });
      // There must be more active flags than planted ones: 2 planted and 3 active leave one to
      // plant, 3 and 3 leave none. The cast keeps the comparison between signed numbers.
      return static_cast<std::int64_t>(gate.PlantHashSet.size()) < active;
    }
  }
  return false;
}

// Activation is paid at the flag's present star, and universal items cannot make up for missing
// pieces.
bool SlgBuildingHelper::CanActiveFlag(const pbproto::CampFlagInfo& flag) {
  if (flag.Active) return false;
  const config::CampFlagStar* row = GetFlagStarConfig(flag.Id, flag.Star);
  if (!row) {
    // A flag without the row of its star has no activation to offer (logged once).
    static bool logged = false;
    if (!logged)
      core::Log::Error("[Camp] flag " + std::to_string(flag.Id) + " has no CampFlagStar row for star " +
                       std::to_string(flag.Star));
    logged = true;
    return false;
  }
  return CostCovered(row->NeedItems, false);
}

// Looks at the row of the next star. A flag at its highest star has no such row and therefore
// cannot be upgraded. Universal items may help here.
bool SlgBuildingHelper::CanUpgradeFlag(const pbproto::CampFlagInfo& flag) {
  if (!flag.Active) return false;
  const config::CampFlagStar* row = GetFlagStarConfig(flag.Id, StarToReach(flag));
  return row && CostCovered(row->NeedItems, true);
}

// Joins both tests: an inactive flag is measured at its own star without universal items, an
// active one at the next star with them. A missing row gives false without a log entry.
bool SlgBuildingHelper::CanActiveOrUpgradeFlag(const pbproto::CampFlagInfo& flag) {
  const config::CampFlagStar* row = GetFlagStarConfig(flag.Id, StarToReach(flag));
  return row && CostCovered(row->NeedItems, flag.Active);
}

// A flag that is not listed is judged as an inactive placeholder.
bool SlgBuildingHelper::CanActiveOrUpgradeFlag(std::int32_t flagId) {
  core::GameAgentBase* agent = FlagAgent();
  return agent && CanActiveOrUpgradeFlag(GetFlag(*agent, flagId));
}

bool SlgBuildingHelper::CanActiveOrUpgradeFlag(Agent& agent) {
  SlgBTownGateData& gate = agent.Get<SlgBTownGateData>();
  // Without this a flag the player holds only as an item could not light the red dot.
  InjectUnActiveFlag(gate);
  const config::CampFlagStarTable& stars = config::CampFlagStarTable::Instance();
  for (const auto& [id, flag] : gate.Flags) {
    // CanActiveOrUpgradeFlag(flag), with the table looked up once for the walk.
    const config::CampFlagStar* row = StarRow(stars, flag.Id, StarToReach(flag));
    // Has to follow the same rule as the single-flag test, or the red dot and the flag's own state
    // would differ. The first match ends the walk.
    if (row && CostCovered(row->NeedItems, flag.Active)) return true;
  }
  return false;
}

// The slot test comes first; when it holds, the walk over flags and costs is skipped.
bool SlgBuildingHelper::IsFlagRedDot(Agent& agent) { return CanPlantFlag(agent) || CanActiveOrUpgradeFlag(agent); }

// Sends the ids as given, without testing whether the action is possible; callers use the Can
// tests for that. Without an agent nothing is sent.
void SlgBuildingHelper::SendFlagRequest(pbproto::CampFlagRequestType type, std::int32_t flagId, std::int32_t slotId) {
  core::GameAgentBase* agent = FlagAgent();
  if (!agent) return;
  pbproto::CampFlagRequest req;
  req.reqType = type;
  req.SlotId = slotId;
  req.FlagId = flagId;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// Picks at most one flag from the rewards. When several qualify, the last one wins, since each
// match overwrites the candidate.
void SlgBuildingHelper::TryOpenNewFlagDialog(const std::vector<item::ItemWrapInfo>& itemInfos) {
  core::GameAgentBase* agent = FlagAgent();
  if (!agent) return;
  std::int32_t candidate = 0;
  for (const item::ItemWrapInfo& reward : itemInfos) {
    const config::Item* row = config::ItemTable::Instance().Get(reward.ID());
    if (!row || row->SubType != pbproto::ItemSubType::ItemSubCampFlag) continue;
    if (GetFlag(*agent, reward.ID()).Active) continue;
    // Owning no more than was just received means there were none before, provided the reward is
    // already counted. A reward of 2 with 2 owned is new; with 5 owned, 3 were there earlier. The
    // dialog gets the item's Value1, not its id.
    if (reward.Num() >= Owned(reward.ID())) candidate = row->Value1;
  }
  // The task is started and not awaited, so the caller goes on before the pop-up appears.
  if (candidate > 0) OpenNewFlagDialog(candidate).Forget();
}

// Takes the id by value because the coroutine outlives the call that started it.
platform::Task<> SlgBuildingHelper::OpenNewFlagDialog(std::int32_t flagId) {
  co_await platform::Delay(0.3);
  // The agent is fetched again after the wait, since the earlier one may be gone by then. Setting
  // newFlagId is all that happens here.
  if (core::GameAgentBase* agent = FlagAgent()) agent->Get<SlgBTownGateData>().newFlagId = flagId;
}

}  // namespace camp
