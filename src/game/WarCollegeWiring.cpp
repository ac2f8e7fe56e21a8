/*
 * Registers the war-college dialog types and cells, then fills two sets of callback slots: those
 * through which the home research opens war-college dialogs, and those through which the
 * war-college screens read and request home research. Install only stores the lambdas; the ones
 * that need the default agent look it up when they are called, so no agent is captured. The
 * helpers above Install do the lookups and open dialogs as coroutines, whose tasks the lambdas let
 * run with Forget.
 */
#include "game/WarCollegeWiring.h"

#include <memory>
#include <vector>

#include "camp/buildings/CampServices.h"
#include "camp/college/CampCollege.h"
#include "camp/college/OneClickResearch.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeServices.h"
#include "config/Talent.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/building/BuffSelectDialog.h"
#include "home/building/BuildingHelper.h"
#include "home/building/TalentHelper.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_WarCollegeWiring {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Without an agent the level reads as 0, so a comparison with an earlier level cannot report a
// rise.
std::int32_t HomeLevel(std::int32_t talentId) {
  core::GameAgentBase* agent = Agent();
  return agent ? home::TalentHelper::GetLevel(*agent, talentId) : 0;
}

// The old level has to come from the caller, because the talent has already risen by the time this
// runs. The dialog is filled only after the open completes, and a null result is skipped.
platform::Task<> OpenHomeResult(std::int32_t talentId, std::int32_t levelBefore) {
  auto dialog = co_await ui::UIHelper::OpenDialog<camp::SlgBuildingWarCollegeSuccessDialog>("SlgBuildingWarCollegeSuccessDialog");
  if (dialog) dialog->Assign(talentId, false, levelBefore);
}

platform::Task<> OpenOneKeyStudy(std::int32_t talentId) {
  auto dialog = co_await ui::UIHelper::OpenDialog<camp::OneClickResearchDialog>("OneClickResearchDialog");
  if (dialog) dialog->Assign(talentId, camp::OneKeyResearchType::StudyTech);
}

}  // namespace detail_WarCollegeWiring

void WarCollegeWiring::Install() {
  namespace d = detail_WarCollegeWiring;
  for (const ui::DialogType& type : camp::WarCollegeDialogTypes()) DialogRegistry::Add(type);
  camp::RegisterWarCollegeCells();

  // The home research's bar: its result opens from the push that raised the talent (the bar
  // sends the finish request right after), and its one-key button opens the home mode.
  auto& study = home::BuffSelectServices::Get();
  study.openStudySuccess = [](std::int32_t talentId) {
    // Read the level now, before the push can raise it. With before = 3 the condition is false
    // while the level is 3 and true at 4, and the dialog then receives 3 as the old level.
    const std::int32_t before = d::HomeLevel(talentId);
    camp::WarCollegeResultWatch::Expect([talentId, before] { return d::HomeLevel(talentId) > before; },
                                        [talentId, before] { d::OpenHomeResult(talentId, before).Forget(); });
  };
  study.openOneKeyStudy = [](std::int32_t talentId) { d::OpenOneKeyStudy(talentId).Forget(); };

  auto& college = camp::WarCollegeServices::Get();
  college.assignHomeResearchCell = [](platform::GObject* cell, std::int32_t talentId) {
    // A cell of another class, or a null one, fails the cast and is left untouched.
    if (auto* buff = dynamic_cast<home::BuffItem*>(cell)) {
      buff->Assign(talentId);
      buff->SetRedDot(0);
    }
  };
  college.homeFrontSkillConditions = [](std::int32_t talentId, std::int32_t level) {
    core::GameAgentBase* agent = d::Agent();
    return agent ? home::TalentHelper::GetFrontSkillConditionList(*agent, talentId, level) : std::vector<std::int32_t>{};
  };
  college.homeFrontSkillCosts = [](std::int32_t talentId, std::int32_t level) {
    core::GameAgentBase* agent = d::Agent();
    return agent ? home::TalentHelper::GetFrontSkillCostList(*agent, talentId, level) : std::vector<std::int64_t>{};
  };
  // The prerequisite research time is narrowed to 32 bits and then adjusted by effects for the
  // talent's label. The label comes from the level 1 row whatever level is asked for, and is 0
  // when that row is missing. Without an agent the answer is 0 seconds.
  college.homeOneClickSeconds = [](std::int32_t talentId, std::int32_t level) -> std::int64_t {
    core::GameAgentBase* agent = d::Agent();
    if (!agent) return 0;
    const config::Talent* first = home::TalentHelper::GetTalentConfig(talentId, 1);
    const auto label = first ? static_cast<std::int32_t>(first->Label) : 0;
    return home::TalentHelper::GetAfterEffectCostTime(
        *agent, static_cast<std::int32_t>(home::TalentHelper::GetFrontSkillCostTime(*agent, talentId, level)), label);
  };
  college.homeBuildingName = [](std::int32_t buildingId) { return home::BuildingHelper::GetBuildingName(buildingId); };
  college.reqHomeQuickLearn = [](std::int32_t talentId, const std::vector<pbproto::AccelerateItem>& items,
                                 const std::vector<pbproto::TalentInfo>& levels) {
    if (core::GameAgentBase* agent = d::Agent()) {
      // Both lists go in by address, so they must outlive this call. With no agent the request is
      // dropped and the caller gets no sign of it.
      home::BuildingHelper::ReqTalent(*agent, pbproto::TalentRequestType::TalentRequestQuickLearn, talentId, &items, &levels);
    }
  };
}

}  // namespace game
