/*
 * Answers questions about artifact awakening by combining the heroes' artifact records, the
 * awakening table and configured limits. Small lookups return 0 or an empty list when a record is
 * missing, and the larger checks build on them. Levels run on across steps, so the helpers convert
 * between a total level, its step and the level inside that step. The red dot joins the
 * account-wide conditions, the hero's own state and the cost of the next action. Nothing is cached
 * between calls, and only the request function sends anything.
 */
#include "gear/artifacts/ArtifactAwakeHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/ArtifactAwakeTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/GearArtifacts.h"
#include "gear/GearRequests.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ArtifactHelper.h"
#include "item/ItemHelper.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerValueData.h"
#include "unlock/SystemUnlockHelper.h"

namespace gear {

namespace detail_ArtifactAwakeHelper {
// The configured value may be below 1, so code that divides by it checks first.
std::int32_t AwakeS() { return config::ClientParameterTable::ArtifactAwakeStepLevel; }
const config::ArtifactAwake* AwakeRow(std::int32_t step) {
  const auto& table = config::ArtifactAwakeTable::Instance();
  return table.IsLoaded() ? table.Get(step) : nullptr;
}
// The empty static list gives the reference something lasting to point to when row 0 is missing.
const std::vector<std::int32_t>& AwakeAttrs() {
  static const std::vector<std::int32_t> none;
  const config::ArtifactAwake* first = AwakeRow(0);
  return first ? first->AttrList : none;
}
// A cost list is flat: item id, amount, item id, amount. The index k points at an id, and the
// caller must make sure that k + 1 is inside the list.
bool AwakeAffords(core::GameAgentBase& agent, const std::vector<std::int32_t>& cost, std::size_t k) {
  return item::ItemHelper::GetMoneyNum(agent, cost[k]) >= cost[k + 1];
}
}  // namespace detail_ArtifactAwakeHelper

using namespace detail_ArtifactAwakeHelper;

void ArtifactAwakeHelper::RequestArtifactAwakeUp(core::GameAgentBase& agent, pbproto::ArtifactRequestType type,
                                                 const std::string& heroUid) {
  pbproto::ArtifactRequest req;
  req.reqType = type;
  req.heroUid = heroUid;
  SendOnMain(agent, req);
}

std::int32_t ArtifactAwakeHelper::GetArtifactAwakeStep(core::GameAgentBase& agent, const std::string& heroUid) {
  const pbproto::ArtifactInfo* info = heroUid.empty() ? nullptr : agent.Get<ArtifactData>().Get(heroUid);
  return info ? info->AwakeStep() : 0;
}

// Returns a copy, so changing the result does not touch the stored record.
std::vector<pbproto::ArtifactAwakeInfo> ArtifactAwakeHelper::GetArtifactAwakeInfoList(core::GameAgentBase& agent,
                                                                                      const std::string& heroUid) {
  const pbproto::ArtifactInfo* info = heroUid.empty() ? nullptr : agent.Get<ArtifactData>().Get(heroUid);
  return info ? info->AwakeInfo : std::vector<pbproto::ArtifactAwakeInfo>{};
}

// Needs both the system unlock and a stored player value that has reached ArtifactAwakeCount.
bool ArtifactAwakeHelper::CheckCanArtifactAwakeUp(core::GameAgentBase& agent) {
  return unlock::SystemUnlockHelper::CheckUnlock(&agent, config::SystemUnlockID::HeroArtifactAwake, false) &&
         agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueArtifactAwakeMax, 0) >=
             config::ParameterTable::ArtifactAwakeCount;
}

// Returns the total level across steps, not the level inside the current one. An attribute without
// an entry reads as 0, just like a missing hero.
std::int32_t ArtifactAwakeHelper::GetArtifactAwakeAttrLevel(core::GameAgentBase& agent, const std::string& heroUid,
                                                            std::int32_t attrType) {
  const pbproto::ArtifactInfo* info = heroUid.empty() ? nullptr : agent.Get<ArtifactData>().Get(heroUid);
  if (!info) return 0;
  for (const pbproto::ArtifactAwakeInfo& a : info->AwakeInfo) {
    if (a.AttrId == attrType) return a.AwakeLevel;
  }
  return 0;
}

std::int32_t ArtifactAwakeHelper::GetArtifactAwakeVirtualLevel(core::GameAgentBase& agent, const std::string& heroUid,
                                                               std::int32_t attrType) {
  const std::int32_t s = AwakeS();
  const std::int32_t level = GetArtifactAwakeAttrLevel(agent, heroUid, attrType);
  if (level < 1 || s < 1) return 0;
  const std::int32_t r = level % s;
  const std::int32_t step = GetArtifactAwakeStep(agent, heroUid);
  // With S = 5, level 7 at step 1 gives 2. Level 10 at step 1 has remainder 0 but lies above 1 *
  // 5, so it gives 5; once the step becomes 2, the same level 10 gives 0. The product is taken in
  // 64 bits so that a large step cannot overflow.
  return std::int64_t{level} > std::int64_t{step} * s && r == 0 ? s : r;
}

float ArtifactAwakeHelper::GetGetArtifactAwakeLevelProgress(core::GameAgentBase& agent, const std::string& heroUid) {
  std::int32_t sum = 0;
  for (std::int32_t type : AwakeAttrs())
    sum = core::ServerNumber::HeldSum(sum, GetArtifactAwakeVirtualLevel(agent, heroUid, type));
  // A sum of 7 gives 7 * 100 / 20 = 35, then 0.35. The result is 1 at a sum of 20 and is not
  // capped above that.
  return std::floor(static_cast<float>(sum) * 100.0f / 20.0f) / 100.0f;
}

std::int32_t ArtifactAwakeHelper::GetAwakeStepByLevel(std::int32_t level) {
  const std::int32_t s = AwakeS();
  if (s < 1) return 0;
  // With S = 5, levels 1 to 5 give step 0 and level 6 gives step 1. The division is done in double
  // because integer division would drop the fraction before ceil sees it. Level 0 gives -1.
  return static_cast<std::int32_t>(std::ceil(static_cast<double>(level) / s)) - 1;
}

// Every awakening attribute must sit exactly at the top of the current step: at step 1 with S = 5
// the target is 10, and a single attribute at 9 or 11 makes the answer false.
bool ArtifactAwakeHelper::CheckAwakeArtifactCanTupo(core::GameAgentBase& agent, const std::string& heroUid) {
  // In 64 bits: the server's step may be as large as an int holds.
  const std::int64_t target = (std::int64_t{GetArtifactAwakeStep(agent, heroUid)} + 1) * AwakeS();
  for (std::int32_t type : AwakeAttrs()) {
    if (GetArtifactAwakeAttrLevel(agent, heroUid, type) != target) return false;
  }
  return true;
}

// Counts all artifacts that have enough stars and whose hero is not a follower.
// CheckAwakeArtifactCanLevelUp applies the same condition, so the two must change together.
std::int32_t ArtifactAwakeHelper::GetAwakeArtifactCanLevelUpCount(core::GameAgentBase& agent) {
  std::int32_t count = 0;
  for (const pbproto::ArtifactInfo& info : agent.Get<ArtifactData>().Infos) {
    if (!ArtifactHelper::IsFollowerHero(agent, info.HeroUid) && info.Star >= config::ParameterTable::ArtifactAwakeStarNeed) {
      ++count;
    }
  }
  return count;
}

bool ArtifactAwakeHelper::CheckAwakeArtifactCanLevelUp(core::GameAgentBase& agent) {
  // The count stops once it reaches the need: every hero's dot asks this.
  const std::int32_t need = config::ParameterTable::ArtifactAwakeCount;
  // A need of zero is met without any artifact; the loop alone would return false when none
  // qualifies.
  if (need <= 0) return true;
  std::int32_t count = 0;
  for (const pbproto::ArtifactInfo& info : agent.Get<ArtifactData>().Infos) {
    // The increment stands last in the condition, so it runs only for artifacts that passed the
    // other two tests.
    if (!ArtifactHelper::IsFollowerHero(agent, info.HeroUid) && info.Star >= config::ParameterTable::ArtifactAwakeStarNeed &&
        ++count >= need) {
      return true;
    }
  }
  return false;
}

bool ArtifactAwakeHelper::CheckAwakeArtifactHaveLevel(core::GameAgentBase& agent, const std::string& heroUid) {
  for (std::int32_t type : AwakeAttrs()) {
    if (GetArtifactAwakeAttrLevel(agent, heroUid, type) > 0) return true;
  }
  return false;
}

// Tests the account-wide conditions first, then the hero's record, and last whether the player can
// pay for the next action. A missing row or a cost list that is too short means no dot.
bool ArtifactAwakeHelper::CheckShowArtifactRedDot(core::GameAgentBase& agent, const std::string& heroUid) {
  if (heroUid.empty()) return false;
  if (!CheckCanArtifactAwakeUp(agent) || !CheckAwakeArtifactCanLevelUp(agent)) return false;
  const pbproto::ArtifactInfo* info = agent.Get<ArtifactData>().Get(heroUid);
  if (!info) return false;
  if (ArtifactHelper::IsFollowerHero(agent, heroUid) || info->Star < config::ParameterTable::ArtifactAwakeStarNeed) {
    return false;
  }
  const std::int32_t step = info->AwakeStep();
  if (step >= config::ClientParameterTable::ArtifactAwakeMaxStep) return false;
  // A full step waits for the breakthrough, whose cost is stored in the row of the step being
  // entered. Otherwise the next action is a level-up, paid from the current step's row.
  if (CheckAwakeArtifactCanTupo(agent, heroUid)) {
    const config::ArtifactAwake* next = AwakeRow(step + 1);
    if (!next) return false;
    const std::vector<std::int32_t>& cost = next->StepNeedItems;
    // Four entries are two id and amount pairs, and both must be affordable; two or three entries
    // hold one complete pair.
    if (cost.size() >= 4) return AwakeAffords(agent, cost, 0) && AwakeAffords(agent, cost, 2);
    if (cost.size() >= 2) return AwakeAffords(agent, cost, 0);
    return false;
  }
  const config::ArtifactAwake* row = AwakeRow(step);
  if (!row || row->LvNeedItems.size() < 2) return false;
  return AwakeAffords(agent, row->LvNeedItems, 0);
}

player::AttrCell ArtifactAwakeHelper::GetAttrIdAttrCell(std::int32_t index, std::int32_t attrId, std::int32_t level) {
  double sum = 0;
  // The level is the server's: levels past the table's last step add nothing, so the walk stops
  // there (a level beyond it is refused, logged, and read as the last one).
  std::int64_t lastStep = -1;
  const auto& table = config::ArtifactAwakeTable::Instance();
  if (table.IsLoaded()) {
    for (const config::ArtifactAwake& row : table.RawData()) lastStep = std::max<std::int64_t>(lastStep, row.Step);
  }
  // With a last step of 3 and S = 5 the top level is (3 + 1) * 5 = 20. The max with 0 keeps a
  // negative S from producing a negative limit.
  const std::int64_t topLevel = std::max<std::int64_t>(0, (lastStep + 1) * std::max(AwakeS(), 0));
  const std::int32_t top = core::ServerNumber::Or<std::int32_t>(
      level, static_cast<std::int32_t>(std::min<std::int64_t>(topLevel, std::numeric_limits<std::int32_t>::max())),
      "artifact awakening level", std::numeric_limits<std::int32_t>::lowest(),
      static_cast<std::int32_t>(std::min<std::int64_t>(topLevel, std::numeric_limits<std::int32_t>::max())));
  // Each level adds the value of its own step. With S = 5 and values of 10 in step 0 and 20 in
  // step 1, level 7 gives 5 * 10 + 2 * 20 = 90. A level of 0 or below skips the loop and gives 0.
  for (std::int32_t l = top; l >= 1; --l) {
    const config::ArtifactAwake* row = AwakeRow(GetAwakeStepByLevel(l));
    // A step without a row, or with a shorter value list, adds nothing.
    if (row && index >= 0 && static_cast<std::size_t>(index) < row->AttrValue.size()) {
      sum += row->AttrValue[static_cast<std::size_t>(index)];
    }
  }
  player::AttrCell cell = player::AttrCell::CreateNoAttr(player::AttrConfigHelper::AttrName(attrId),
                                                         player::AttrValue::Double(sum), player::AttrValue::Double(0));
  cell.type = attrId;
  return cell;
}

std::vector<player::AttrCell> ArtifactAwakeHelper::GetArtifactLevelAttrCell(core::GameAgentBase& agent,
                                                                            const std::string& heroUid) {
  std::vector<player::AttrCell> out;
  const std::vector<std::int32_t>& attrs = AwakeAttrs();
  for (std::size_t i = 0; i < attrs.size(); ++i) {
    // The position i matters as much as the id: it selects the entry of each row's AttrValue, so
    // that list must keep the order of step 0's AttrList.
    out.push_back(GetAttrIdAttrCell(static_cast<std::int32_t>(i), attrs[i], GetArtifactAwakeAttrLevel(agent, heroUid, attrs[i])));
  }
  return out;
}

std::vector<player::AttrCell> ArtifactAwakeHelper::GetArtifactAwakeAttrCell(core::GameAgentBase& agent,
                                                                            const std::string& heroUid) {
  std::vector<player::AttrCell> out;
  const std::int32_t step = GetArtifactAwakeStep(agent, heroUid);
  const config::ArtifactAwake* row = AwakeRow(step);
  if (!row) return out;
  const config::ArtifactAwake* next = AwakeRow(step + 1);
  const bool hasNext = next && !next->StepAttr.empty();
  // StepAttr holds type and value pairs; the bound i + 1 skips a last type that has no value.
  for (std::size_t i = 0; i + 1 < row->StepAttr.size(); i += 2) {
    const auto type = static_cast<std::int32_t>(row->StepAttr[i]);
    const double value = row->StepAttr[i + 1];
    // The next step is matched by position, not by type, so both rows must list the same types in
    // the same order. Values of 100 now and 150 next give a gain of 50.
    const double gain = hasNext && i + 1 < next->StepAttr.size() ? next->StepAttr[i + 1] - value : 0;
    player::AttrCell cell = player::AttrCell::CreateNoAttr(player::AttrConfigHelper::AttrName(type),
                                                           player::AttrValue::Double(value), player::AttrValue::Double(gain));
    cell.type = type;
    out.push_back(std::move(cell));
  }
  return out;
}

}  // namespace gear
