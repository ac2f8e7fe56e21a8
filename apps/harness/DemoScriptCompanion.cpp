// The tour's companions. The study: the students' screen (the `Student` feature) opens on study
// slot 1, whose student studies with 5 energy; the tour taps slot 2's tab and slot 1's again, then
// the study button, and the server's study push (student-study.json) raises the progress from 40
// to 340, which the screen counts up to in steps of 100 before it shows the pushed record.
//
// The companion skill: the companions' main screen (the `Beauty` feature, which has no
// button of its own on the main screen), the cell of companion 1 and the cultivation screen's skill
// button open the skill screen. The tour taps the locked next skill (its intimacy tip) and the first
// skill, the upgrade button (paid in companion knowledge, which the login's beauty-skill.json
// gives), and, once the server's skill push shows the new level, the one-click button: the elevate
// screen's add button raises the target a level, the budget is typed in, and its upgrade button
// starts the automatic run, which asks the server for one more level and stops at the target with
// its overview of what it spent. Back on the cultivation screen, the tour picks the rose and the
// poem book from the gift cells and sends each, which raise the companion's intimacy and knowledge
// (beauty-gift.json gives the gifts and answers the sends). Before the cell, the main screen's
// sort drop-down orders the companions by intimacy, by knowledge and again by quality.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "companion/beauty/BeautyCultivateDialog.h"
#include "companion/beauty/BeautyElevateDialog.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyMainDialog.h"
#include "companion/beauty/BeautySkillDialog.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/student/StudentData.h"
#include "companion/student/StudentDialog.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "item/ItemUseDialog.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/IntSlider.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptCompanion {

constexpr std::int32_t kCompanion = 1;  // the login's obtained companion, with skill 1 at level 1

// The skill level of companion 1's skill 1 as the server last pushed it; 0 while none is held.
std::int32_t SkillLevel() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return 0;
  for (const pbproto::BeautySkill* skill : companion::BeautyHelper::GetBeautySkillsList(*agent, kCompanion)) {
    if (skill && skill->ID == 1) return skill->Level;
  }
  return 0;
}

std::string Text(const platform::GTextField* field) { return field ? field->Text() : std::string("(none)"); }

// Companion 1's intimacy and knowledge as the server last pushed them; -1 each while none is held.
std::pair<std::int32_t, std::int32_t> Affection() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::BeautyInfo* info = agent ? companion::BeautyHelper::GetBeautyInfo(*agent, kCompanion) : nullptr;
  return info ? std::pair<std::int32_t, std::int32_t>{info->Intimacy, info->Knowledge}
              : std::pair<std::int32_t, std::int32_t>{-1, -1};
}

// The cultivation screen's gifts, each picked by its cell and sent by the send button: the rose
// (a gift of intimacy) and the poem book (of knowledge), which the login's beauty-gift.json gives.
// The screen's sent-value effect plays on each; the server's companion push carries the new values.
platform::Task<bool> SendGifts(std::shared_ptr<companion::BeautyCultivateDialog> cultivate, std::string& line) {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  const std::int32_t gifts[] = {8716, 8717};
  for (int i = 0; i < 2; ++i) {
    const auto drawn = [cultivate, i] { return cultivate->_itemList && cultivate->_itemList->NumChildren() > i; };
    if (!co_await WaitUntil(drawn, "the cultivation screen's gift cells")) co_return false;
    if (!TapControl(cultivate->_itemList->GetChildAt(i), "a gift cell of the cultivation screen")) co_return false;
    if (cultivate->curChooseItemId != gifts[i]) {
      core::Log::Error("[Demo] the cultivation screen chose gift " + std::to_string(cultivate->curChooseItemId) + ", not " +
                       std::to_string(gifts[i]));
      co_return false;
    }
    const std::pair<std::int32_t, std::int32_t> before = Affection();
    if (!Click(cultivate->_btnSend, "the cultivation screen's send button")) co_return false;
    const auto raised = [before, i] {
      const std::pair<std::int32_t, std::int32_t> now = Affection();
      return i == 0 ? now.first > before.first : now.second > before.second;
    };
    if (!co_await WaitUntil(raised,
                            i == 0 ? "the companion's intimacy after the rose" : "the companion's knowledge after the book"))
      co_return false;
    const std::pair<std::int32_t, std::int32_t> after = Affection();
    line += (i == 0 ? "intimacy " + std::to_string(before.first) + " to " + std::to_string(after.first)
                    : ", knowledge " + std::to_string(before.second) + " to " + std::to_string(after.second));
  }
  co_return true;
}

// The companions' main screen's sort drop-down: its second entry orders the obtained companions
// by intimacy, its third by knowledge, and the first brings back the order by quality. The travel
// board's walk before this step gave companion 2 (intimacy 10, knowledge 0), so each order is
// checked on companion 1 and 2: the higher value comes first. The picks are logged into line.
bool PickSortOrders(const std::shared_ptr<companion::BeautyMainDialog>& hub, std::string& line) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !hub->_dropList) {
    core::Log::Error("[Demo] the companions' main screen shows no sort drop-down");
    return false;
  }
  const auto place = [&hub](std::int32_t id) {
    for (std::size_t i = 0; i < hub->beautyIds.size(); ++i) {
      if (hub->beautyIds[i] == id) return static_cast<int>(i);
    }
    return -1;
  };
  const pbproto::BeautyInfo* first = companion::BeautyHelper::GetBeautyInfo(*agent, kCompanion);
  const pbproto::BeautyInfo* second = companion::BeautyHelper::GetBeautyInfo(*agent, kCompanion + 1);
  if (!first || !second || !first->Unlock || !second->Unlock) {
    core::Log::Error("[Demo] the companions' main screen's orders want companions 1 and 2 obtained");
    return false;
  }
  for (const int entry : {1, 2, 0}) {
    if (!hub->_dropList->Pick(entry)) {
      core::Log::Error("[Demo] the companions' sort drop-down took no pick of its entry " + std::to_string(entry));
      return false;
    }
    const int a = place(kCompanion), b = place(kCompanion + 1);
    if (entry != 0) {
      const bool byIntimacy = entry == 1;
      const std::int32_t va = byIntimacy ? first->Intimacy : first->Knowledge;
      const std::int32_t vb = byIntimacy ? second->Intimacy : second->Knowledge;
      if (a < 0 || b < 0 || va == vb || (va > vb) != (a < b)) {
        core::Log::Error("[Demo] the companions' order by " + std::string(byIntimacy ? "intimacy" : "knowledge") +
                         " put companion 1 (" + std::to_string(va) + ") at " + std::to_string(a) + " and companion 2 (" +
                         std::to_string(vb) + ") at " + std::to_string(b));
        return false;
      }
    }
    line += (line.empty() ? "\"" : ", \"") + hub->_dropList->Text() + "\" puts companion 1 at " + std::to_string(a) +
            " and companion 2 at " + std::to_string(b);
  }
  return true;
}

}  // namespace detail_DemoScriptCompanion

namespace detail_DemoScript {

bool OpenByEntry(config::SystemUnlockID feature, const std::string& what) {
  // The main screen's column holds the feature's button: a finger taps it.
  if (widget::SysFuncButton* button = MainScreenButton(feature))
    return Click(button, ("the main screen's button of " + what).c_str());
  core::Log::Error("[Demo] " + what + ": the main screen shows no button of its feature");
  return false;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::TrainCompanionSkill() {
  using namespace detail_DemoScriptCompanion;
  using detail_DemoScript::Click;
  using detail_DemoScript::OpenByEntry;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  if (!OpenByEntry(config::SystemUnlockID::Beauty, "the companions' main screen")) co_return false;
  std::shared_ptr<companion::BeautyMainDialog> hub;
  int index = -1;
  const auto listed = [&] {
    hub = Visible<companion::BeautyMainDialog>("BeautyMainDialog");
    if (!hub || !hub->_showList) return false;
    for (std::size_t i = 0; i < hub->beautyIds.size(); ++i) {
      if (hub->beautyIds[i] == kCompanion) index = static_cast<int>(i);
    }
    return index >= 0 && hub->_showList->NumItems() > index;
  };
  if (!co_await WaitUntil(listed, "companion 1's cell on the companions' main screen")) co_return false;
  std::string orders;
  if (!PickSortOrders(hub, orders)) co_return false;
  index = -1;
  if (!co_await WaitUntil(listed, "companion 1's cell on the companions' main screen in its first order")) co_return false;
  core::Log::Info("[Demo] reach: the companions' main screen sorted from its drop-down: " + orders);
  hub->_showList->ScrollToView(index);
  co_await platform::Yield();
  if (!TapControl(hub->_showList->GetItemAt(index), "the companions' main screen's cell of companion 1")) co_return false;
  std::shared_ptr<companion::BeautyCultivateDialog> cultivate;
  const auto cultivating = [&] {
    cultivate = Visible<companion::BeautyCultivateDialog>("BeautyCultivateDialog");
    return cultivate && cultivate->curBeautyId == kCompanion && cultivate->_btnSkill && cultivate->_btnSkill->Content();
  };
  if (!co_await WaitUntil(cultivating, "companion 1's cultivation screen")) co_return false;
  if (!TapControl(cultivate->_btnSkill->Content(), "the cultivation screen's skill button")) co_return false;
  std::shared_ptr<companion::BeautySkillDialog> skills;
  const auto skillsShown = [&] {
    skills = Visible<companion::BeautySkillDialog>("BeautySkillDialog");
    return skills && skills->beautyId == kCompanion && skills->_skillList && skills->_skillList->NumChildren() >= 2 &&
           skills->curSelectedSkill.has_value();
  };
  if (!co_await WaitUntil(skillsShown, "companion 1's skill screen with its skill and the locked next one")) co_return false;
  // The locked next skill answers with its intimacy tip and selects nothing.
  if (!TapControl(skills->_skillList->GetChildAt(1), "the skill screen's locked next skill")) co_return false;
  if (!TapControl(skills->_skillList->GetChildAt(0), "the skill screen's first skill")) co_return false;
  if (skills->curSelectedIndex != 0) {
    core::Log::Error("[Demo] the skill screen selected skill " + std::to_string(skills->curSelectedIndex) +
                     " after the tap on its first skill");
    co_return false;
  }
  const std::int32_t before = SkillLevel();
  if (!Click(skills->_btnUpgrade, "the skill screen's upgrade button")) co_return false;
  const auto raised = [&] {
    return SkillLevel() == before + 1 && skills->curSelectedSkill && skills->curSelectedSkill->Level == before + 1;
  };
  if (!co_await WaitUntil(raised, "the skill's next level on the skill screen")) co_return false;
  const std::string afterUpgrade = Text(skills->_curLevel);
  // The one-click run: to the next level, within a budget of 50 knowledge.
  if (!Click(skills->_btnOneClick, "the skill screen's one-click button")) co_return false;
  std::shared_ptr<companion::BeautyElevateDialog> elevate;
  const auto elevating = [&] {
    elevate = Visible<companion::BeautyElevateDialog>("BeautyElevateDialog");
    return elevate && elevate->_slider && elevate->_slider->_addBtn && elevate->_input && elevate->_btnUpgrade &&
           elevate->curSkillLevel == before + 1;
  };
  if (!co_await WaitUntil(elevating, "the elevate screen")) co_return false;
  while (elevate->_slider->GetNum() <= before + 1) {
    if (!Click(elevate->_slider->_addBtn, "the elevate screen's add button")) co_return false;
  }
  const std::int32_t target = elevate->_slider->GetNum();
  if (!TapControl(elevate->_input, "the elevate screen's budget input")) co_return false;
  elevate->_input->Type("50");
  if (!Click(elevate->_btnUpgrade, "the elevate screen's upgrade button")) co_return false;
  elevate.reset();
  std::shared_ptr<companion::BeautyElevateOverviewDialog> overview;
  const auto stopped = [&] {
    overview = Visible<companion::BeautyElevateOverviewDialog>("BeautyElevateOverviewDialog");
    return overview && SkillLevel() == target && !skills->isAutoUpgrade;
  };
  if (!co_await WaitUntil(stopped, "the automatic run's overview at the target level")) co_return false;
  const std::string spent = Text(overview->_showCount2);
  core::Log::Info("[Demo] reach: companion 1's skill 1 upgraded from its skill screen from level " + std::to_string(before) +
                  " to " + std::to_string(before + 1) + " (\"" + afterUpgrade + "\"), then run automatically to level " +
                  std::to_string(target) + ", the overview showing " + spent + " knowledge");
  if (!Click(overview->_backBtn, "the overview's back button")) co_return false;
  overview.reset();
  if (!Click(skills->_backBtn, "the skill screen's back button")) co_return false;
  skills.reset();
  std::string gifts;
  if (!co_await SendGifts(cultivate, gifts)) co_return false;
  core::Log::Info("[Demo] reach: companion 1's gifts picked and sent from the cultivation screen: " + gifts);
  if (!Click(cultivate->_backBtn, "the cultivation screen's back button")) co_return false;
  cultivate.reset();
  if (!Click(hub->_backBtn, "the companions' main screen's back button")) co_return false;
  hub.reset();
  std::vector<std::string> gone{"BeautyElevateOverviewDialog", "BeautyElevateDialog", "BeautySkillDialog",
                                "BeautyCultivateDialog", "BeautyMainDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the companion skill screen", {}, {});
}

platform::Task<bool> DemoScript::StudyWithStudent() {
  using namespace detail_DemoScriptCompanion;
  using detail_DemoScript::Click;
  using detail_DemoScript::OpenByEntry;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  constexpr const char* kLearning = "l1";  // study slot 1's student, at progress 40 with 5 energy
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return false;
  const companion::StudentData& students = agent->Get<companion::StudentData>();
  const auto progress = [&] {
    const pbproto::StudentLearnInfo* learning = students.GetLearningInfo(kLearning);
    return learning ? learning->Progress : -1;
  };
  if (!OpenByEntry(config::SystemUnlockID::Student, "the students' screen")) co_return false;
  std::shared_ptr<companion::StudentDialog> study;
  const auto shown = [&] {
    study = Visible<companion::StudentDialog>("StudentDialog");
    return study && study->_tabList && study->_tabList->NumChildren() >= 2 && study->_okBtn && study->_exp &&
           study->CurIndex == 0 && static_cast<std::int32_t>(study->_exp->Value()) == progress();
  };
  if (!co_await WaitUntil(shown, "the students' screen on study slot 1")) co_return false;
  const std::int32_t before = progress();
  if (!TapControl(study->_tabList->GetChildAt(1), "the students' screen's tab of study slot 2")) co_return false;
  if (study->CurIndex != 1) {
    core::Log::Error("[Demo] the students' screen shows slot index " + std::to_string(study->CurIndex) +
                     " after the tap on slot 2's tab");
    co_return false;
  }
  if (!TapControl(study->_tabList->GetChildAt(0), "the students' screen's tab of study slot 1")) co_return false;
  if (!Click(study->_okBtn, "the students' screen's study button")) co_return false;
  // The screen counts up to the pushed progress, then shows the record as pushed.
  bool countedUp = false;
  const auto studied = [&] {
    if (study->isOpenOneKey() && study->CurTimes > 0) countedUp = true;
    return progress() > before && !study->isOpenOneKey() && static_cast<std::int32_t>(study->_exp->Value()) == progress();
  };
  if (!co_await WaitUntil(studied, "the study's progress counted up on the students' screen")) co_return false;
  core::Log::Info("[Demo] reach: student studied from the students' screen: study slot 1 from progress " +
                  std::to_string(before) + " to " + std::to_string(progress()) + ", counted up " +
                  (countedUp ? "in steps" : "at once") + ", \"" + Text(study->_expNum) + "\" shown");
  // The energy's add button: the login gave Student Stamina (`StudentsPsItem`), so the button
  // opens its use box; its confirm uses it on the slot, and the screen flies the count used off
  // its money bar.
  if (!Click(study->_addPsBtn, "the students' screen's energy add button")) co_return false;
  std::shared_ptr<item::ItemUseDialog> use;
  const auto useShown = [&] {
    use = Visible<item::ItemUseDialog>("ItemUseDialog");
    return use && use->_okBtn;
  };
  if (!co_await WaitUntil(useShown, "Student Stamina's use box from the students' screen")) co_return false;
  if (!Click(use->_okBtn, "the use box's confirm button")) co_return false;
  use.reset();
  const auto flown = [&] { return study->CostNum > 0; };
  if (!co_await WaitUntil(flown, "the students' screen's count of Student Stamina used")) co_return false;
  core::Log::Info("[Demo] reach: student energy added from the students' screen: " + std::to_string(study->CostNum) +
                  " Student Stamina used on study slot 1 through its use box");
  if (!Click(study->_backBtn, "the students' screen's back button")) co_return false;
  study.reset();
  std::vector<std::string> gone;
  gone.emplace_back("StudentDialog");
  gone.emplace_back("ItemUseDialog");
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the students' screen", {}, {});
}

}  // namespace client
