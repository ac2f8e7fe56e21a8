// The camp rules over the builder queues and the wait queue.
#include <cmath>
#include <optional>

#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampBuilderTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/CampBase.h"
#include "data/params/CampBuildings.h"
#include "item/RedDotHelper.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"

namespace camp {

namespace {

// Points at the agent's own list, or null without an agent.
const std::vector<pbproto::CampBuilderInfo>* Builders() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgBBuilderInfoData>().CampBuilderInfos : nullptr;
}

// Queue IDs are matched with BuilderId. GetCampBuilderInfo searches the same list by
// BuildingCampId, the building being worked on, so the two kinds of ID must not be mixed.
const pbproto::CampBuilderInfo* BuilderOfQueue(core::GameAgentBase& agent, std::int32_t queueId) {
  for (const pbproto::CampBuilderInfo& b : agent.Get<SlgBBuilderInfoData>().CampBuilderInfos) {
    if (b.BuilderId == queueId) return &b;
  }
  return nullptr;
}

// The purchase of the goods was made at least once.
bool Bought(std::int32_t payStoreId) {
  // The lookup may not be installed, and it may have no count for the goods. Both read as not
  // bought, so a paid queue stays locked until a count of 1 or more is known.
  const auto& lookup = item::RedDotSources::Get().payInfos;
  if (!lookup) return false;
  const std::optional<std::int32_t> count = lookup(std::to_string(payStoreId));
  return count && *count >= 1;
}

// Stays a double because the addition may be fractional; GetQueueLockList and CheckWait decide how
// a fraction counts.
double WaitSlots() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionSlgBuildingQueue, 0) : 0;
}

}  // namespace

const pbproto::CampBuilderInfo* SlgBuildingHelper::GetCampBuilderInfo(std::int32_t slgBuildingId) {
  const auto* builders = Builders();
  if (!builders) return nullptr;
  for (const pbproto::CampBuilderInfo& b : *builders) {
    if (b.BuildingCampId == slgBuildingId) return &b;
  }
  return nullptr;
}

const pbproto::CampBuilderInfo* SlgBuildingHelper::GetCampBuilderInfoByQueueId(std::int32_t queueId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? BuilderOfQueue(*agent, queueId) : nullptr;
}

// Only the first entry for the building is asked; a building that no builder works on is not
// dirty.
bool SlgBuildingHelper::IsCampBuilderInfoDirty(Agent& agent, std::int32_t slgBuildingId) {
  for (const pbproto::CampBuilderInfo& b : agent.Get<SlgBBuilderInfoData>().CampBuilderInfos) {
    if (b.BuildingCampId == slgBuildingId) return b.IsDirty();
  }
  return false;
}

bool SlgBuildingHelper::IsCampBuilderInfoDirtyByQueueId(Agent& agent, std::int32_t queueId) {
  const pbproto::CampBuilderInfo* b = BuilderOfQueue(agent, queueId);
  return b && b->IsDirty();
}

// Every condition set on the row must hold: the season flag, the purchase and the talent level. A
// row with none of them is unlocked, and an index without a row is locked.
bool SlgBuildingHelper::IsBuildingQueueUnlock(Agent& agent, std::int32_t index) {
  const config::CampBuilder* row = config::CampBuilderTable::Instance().Get(index);
  if (!row) return false;
  // The row's season number is not compared with the current season here. It only marks the queue
  // as seasonal, and the builder's Unlock flag decides; a missing builder counts as locked.
  if (row->Season > 0) {
    const pbproto::CampBuilderInfo* b = BuilderOfQueue(agent, index);
    if (!b || b->Unlock == 0) return false;
  }
  if (row->PayStoreID > 0 && !Bought(row->PayStoreID)) return false;
  // AcademyId holds a talent ID and then the level it needs: {7, 3} asks for talent 7 at level 3
  // or higher. Fewer than two entries mean no such condition, and this check must come before the
  // indexing below.
  if (row->AcademyId.size() < 2) return true;
  return GetTalentLevel(agent, row->AcademyId[0]) >= row->AcademyId[1];
}

// Tests the conditions in the same order as IsBuildingQueueUnlock, so the text names the first one
// that is not met. Keep the two methods in step. The study text is returned without looking at the
// talent level, so it fits only a queue already known to be locked.
std::string SlgBuildingHelper::BuildingQueueUnlockContent(Agent& agent, std::int32_t index) {
  const config::CampBuilder* row = config::CampBuilderTable::Instance().Get(index);
  if (!row) return std::string();
  if (row->Season > 0) {
    const pbproto::CampBuilderInfo* b = BuilderOfQueue(agent, index);
    if (!b || b->Unlock == 0) return player::UITextHelper::GetStr("SlgMainCitySeasonUnlock", row->Season);
  }
  if (row->PayStoreID > 0 && !Bought(row->PayStoreID)) {
    const config::PayStore* goods = config::PayStoreTable::Instance().Get(std::to_string(row->PayStoreID));
    // Without the goods row there is no price to show, so the text is empty.
    if (!goods) return std::string();
    return player::UITextHelper::GetStr("SlgMainCityPayUnlock", goods->Price);
  }
  if (row->AcademyId.size() >= 2) return player::UITextHelper::GetStr("SlgMainCityStudyUnlock");
  return std::string();
}

// 0 means that the queue needs no purchase.
std::int32_t SlgBuildingHelper::GetQueuePayStoreId(Agent&, std::int32_t index) {
  const config::CampBuilder* row = config::CampBuilderTable::Instance().Get(index);
  return row && row->PayStoreID > 0 ? row->PayStoreID : 0;
}

// A non-null result has at least two entries, so callers may read the talent ID and the level
// without a size check. It points into the table row and is valid only while the table stays
// loaded.
const std::vector<std::int32_t>* SlgBuildingHelper::GetQueueAcademy(Agent&, std::int32_t index) {
  const config::CampBuilder* row = config::CampBuilderTable::Instance().Get(index);
  return row && row->AcademyId.size() >= 2 ? &row->AcademyId : nullptr;
}

std::int32_t SlgBuildingHelper::GetTalentLevel(Agent& agent, std::int32_t talentId) {
  return agent.Get<SlgBWarCollegeData>().TalentLevel(talentId);
}

// Lists the queues whose Unlock is 1, followed by one entry for each wait slot. Both kinds share
// one list of integers, and the wait entries are told apart by starting at SeasonSeatWallOffset.
std::vector<std::int32_t> SlgBuildingHelper::GetQueueLockList() {
  std::vector<std::int32_t> ids;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return ids;
  // Queue IDs count from 1, so the last ID equals the queue count.
  for (std::int32_t id = 1; id <= data::ClientParameterFields::SlgMainCityQueueCount; ++id) {
    const pbproto::CampBuilderInfo* b = BuilderOfQueue(*agent, id);
    if (b && b->Unlock == 1) ids.push_back(id);
  }
  if (UnlockWaitQueue()) {
    // The wait-slot count is the server's addition and bounds this loop: a count past any real
    // number of slots is refused (the wait entries are then not listed).
    constexpr std::int32_t kMostWaitSlots = 1024;
    // Rounds up so that a fraction still gives a slot: 1.5 becomes 2. CheckWait reaches the same
    // number by comparing its index with the unrounded value.
    const std::optional<std::int32_t> slots =
        core::ServerNumber::To<std::int32_t>(std::ceil(WaitSlots()), "wait slots", 0, kMostWaitSlots);
    for (std::int32_t i = 0; slots && i < *slots; ++i) ids.push_back(data::ClientParameterFields::SeasonSeatWallOffset + i);
  }
  return ids;
}

// Any positive addition unlocks the wait queue, even one below 1.
bool SlgBuildingHelper::UnlockWaitQueue() { return WaitSlots() > 0; }

// The static empty list gives the reference something to point to when there is no agent.
// Otherwise it refers to the agent's own list, so later changes show through it.
const std::vector<pbproto::CampBuildQueue>& SlgBuildingHelper::GetWaitQueue() {
  static const std::vector<pbproto::CampBuildQueue> none;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<SlgBBuilderInfoData>().CampWaitInfos : none;
}

bool SlgBuildingHelper::IsInWaitQueue(std::int32_t campId) {
  for (const pbproto::CampBuildQueue& entry : GetWaitQueue()) {
    if (entry.CampId == campId) return true;
  }
  return false;
}

// True means that no unlocked queue is free. That includes having no agent and having no unlocked
// queue at all; wait slots play no part.
bool SlgBuildingHelper::IsUnlockQueueFull() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return true;
  for (std::int32_t id = 1; id <= data::ClientParameterFields::SlgMainCityQueueCount; ++id) {
    const pbproto::CampBuilderInfo* b = BuilderOfQueue(*agent, id);
    // A BuildingCampId below 1 means that the builder is idle. Queues without a builder entry are
    // passed over and do not count as free.
    if (b && b->Unlock == 1 && b->BuildingCampId < 1) return false;
  }
  return true;
}

// Asks the server to look at the wait queue when one of the usable slots holds a building. With
// force it asks even if nothing is waiting, but still only when there are wait slots.
void SlgBuildingHelper::CheckWait(bool force) {
  const double slots = WaitSlots();
  // Written as a negation so that NaN is turned away too; slots <= 0 would let it through.
  if (!(slots > 0)) return;
  if (force) ReqCheckWait();
  const std::vector<pbproto::CampBuildQueue>& waits = GetWaitQueue();
  // Entries beyond the slot count are ignored, so with 1 slot and two waiting entries only the
  // first is tested. One occupied slot is enough, hence the return after the request.
  for (std::size_t i = 0; static_cast<double>(i) < slots && i < waits.size(); ++i) {
    if (waits[i].CampId > 0) {
      ReqCheckWait();
      return;
    }
  }
}

}  // namespace camp
