// The tour's artifact awakening: hero h1's detail (from the hero bag) opens its artifact from the
// artifact tab, the artifact's star button its star screen and that screen's awaken button the
// awakening screen. The awaken button levels the step's attributes: the server's answer tops each of
// them, so the screen offers the breakthrough with its cost, which the same button then makes. The
// reset button asks first; its OK sends the reset (the first is free), and the server's answer takes
// the awakening back to nothing.
// The artifact stage: hero h7's artifact stands at star 10, the season's top, so its star screen
// shows the stage page with the stage's skill slot. A tap on the chosen skill shows its tip; the
// clean button clears the slot (the server's answer), a tap on the empty slot asks for the offer,
// and the skill choice's entry sends the chosen skill, which the answer puts in the slot.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "gear/artifacts/ArtifactAwakeHelper.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/ArtifactAwakeDialog.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "gear/artifacts/ui/HeroArtifactDialog.h"
#include "gear/artifacts/ui/HeroArtifactRiseDialog.h"
#include "gear/artifacts/ui/Unit_ArtifacSkill.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "net/messages/artifact.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "widget/ButtonWithRedDot.h"

namespace client {

namespace detail_DemoScriptArtifactAwake {

constexpr const char* kHero = "h1";  // hero 7, whose artifact is at star 1, enough for the awakening

// A button that shows and takes taps.
platform::GObject* Shown(const std::shared_ptr<widget::ButtonWithRedDot>& button) {
  platform::GObject* content = button ? button->Content() : nullptr;
  return content && content->Visible() ? content : nullptr;
}

// Whether the artifact of h1 has any awakening level.
bool Awakened() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && gear::ArtifactAwakeHelper::CheckAwakeArtifactHaveLevel(*agent, kHero);
}

constexpr const char* kStageHero = "h7";  // hero 9, whose artifact stands at star 10

// The skill in slot 0 of the artifact that the stage screen holds, 0 for none.
std::int32_t StageSkill(const gear::HeroArtifactRiseDialog& d) {
  if (!d._equipInfo) return 0;
  for (const auto& skill : d._equipInfo->Skills) {
    if (skill.Index == 0) return skill.SkillID;
  }
  return 0;
}

// The stage page's first skill cell, once the list shows it.
platform::GObject* StageCell(const gear::HeroArtifactRiseDialog& d) {
  return d._skilllist && d._skilllist->NumItems() > 0 ? d._skilllist->GetItemAt(0) : nullptr;
}

// As the player reaches an artifact's star screen: the hero bag, the hero's cell, its detail's
// artifact tab and the artifact screen's star button; the artifact screen, or null (logged).
platform::Task<std::shared_ptr<gear::HeroArtifactDialog>> OpenArtifactStarScreen(const char* heroUid) {
  using detail_DemoScript::Click;
  if (!co_await detail_DemoScript::TapHeroInBag(heroUid)) co_return nullptr;
  const auto tabbed = [](const hero::HeroDetailTabWidget& t) { return Shown(t.artifact) != nullptr; };
  auto tabs = co_await detail_DemoScript::WaitVisible<hero::HeroDetailTabWidget>("HeroDetailTabWidget",
                                                                                 "the hero detail's artifact tab", tabbed);
  if (!tabs || !Click(Shown(tabs->artifact), "the hero detail's artifact tab")) co_return nullptr;
  const auto starButton = [](const gear::HeroArtifactDialog& d) {
    return Shown(d._starupBtn) ? Shown(d._starupBtn) : Shown(d._changeBtn);
  };
  auto artifact = co_await detail_DemoScript::WaitVisible<gear::HeroArtifactDialog>(
      "HeroArtifactDialog", "the artifact screen's star button",
      [&](const gear::HeroArtifactDialog& d) { return starButton(d) != nullptr; });
  if (!artifact || !Click(starButton(*artifact), "the artifact screen's star button")) co_return nullptr;
  co_return artifact;
}

}  // namespace detail_DemoScriptArtifactAwake

platform::Task<bool> DemoScript::AwakenArtifact() {
  using namespace detail_DemoScriptArtifactAwake;
  using detail_DemoScript::Click;
  using detail_DemoScript::PageOf;
  using detail_DemoScript::WaitUntil;
  auto artifact = co_await OpenArtifactStarScreen(kHero);
  if (!artifact) co_return false;
  const auto awakeShown = [](const gear::HeroArtifactRiseDialog& d) { return Shown(d._btnAwake) != nullptr; };
  auto rise = co_await detail_DemoScript::WaitVisible<gear::HeroArtifactRiseDialog>(
      "HeroArtifactRiseDialog", "the artifact star screen's awaken button", awakeShown);
  if (!rise || !Click(Shown(rise->_btnAwake), "the artifact star screen's awaken button")) co_return false;
  const auto leveling = [](const gear::ArtifactAwakeDialog& d) {
    return d.heroInfo.HeroUid == kHero && Shown(d.w.btnUpgrade) && !d.isCanAwake && PageOf(d.w.state) == 1;
  };
  auto awake = co_await detail_DemoScript::WaitVisible<gear::ArtifactAwakeDialog>(
      "ArtifactAwakeDialog", "the awakening screen levelling its step", leveling);
  if (!awake) co_return false;

  // The awaken button: the server tops the step's attributes, and the screen offers the breakthrough.
  if (!Click(Shown(awake->w.btnUpgrade), "the awakening screen's awaken button")) co_return false;
  gear::ArtifactAwakeDialog* screen = awake.get();
  const auto breakthrough = [screen] { return Awakened() && screen->isCanAwake && PageOf(screen->w.state) == 0; };
  if (!co_await WaitUntil(breakthrough, "the awakening screen's breakthrough")) co_return false;
  std::string cost;
  for (std::size_t i = 0; i + 1 < screen->showCostList.size(); i += 2) {
    cost +=
        (cost.empty() ? "" : ", ") + std::to_string(screen->showCostList[i]) + " x" + std::to_string(screen->showCostList[i + 1]);
  }

  // The breakthrough: the same button, now paying the step's cost, takes the artifact to step 1.
  if (!Click(Shown(screen->w.btnUpgrade), "the awakening screen's breakthrough button")) co_return false;
  const auto nextStep = [screen] { return screen->awakeStep == 1 && !screen->isCanAwake && PageOf(screen->w.state) == 1; };
  if (!co_await WaitUntil(nextStep, "the awakening screen at step 1 after the breakthrough")) co_return false;

  // The reset: its box's OK sends it, and the server's answer clears the awakening.
  if (!Click(screen->w.btnRemark, "the awakening screen's reset button")) co_return false;
  if (!co_await detail_DemoScript::ConfirmBox("MsgDialog", "the awakening reset's box")) co_return false;
  const auto reset = [screen] { return !Awakened() && !screen->isCanAwake && !screen->isReset; };
  if (!co_await WaitUntil(reset, "the awakening cleared by the reset")) co_return false;
  core::Log::Info(std::string("[Demo] reach: artifact of ") + kHero +
                  " awakened to its step's top from the awakening screen, the breakthrough offered for " + cost +
                  " and made to step 1, then reset from its box's OK");

  awake->Close();
  awake.reset();
  rise->Close();
  rise.reset();
  artifact->Close();
  artifact.reset();
  detail_DemoScript::CloseHeroBagScreens();
  std::vector<std::string> left{"ArtifactAwakeDialog", "HeroArtifactRiseDialog", "HeroArtifactDialog",
                                "HeroDetailTabWidget", "HeroBagDialog1",         "MsgDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(left), "the artifact awakening");
}

platform::Task<bool> DemoScript::ShowArtifactStageSkills() {
  using namespace detail_DemoScriptArtifactAwake;
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitUntil;
  auto artifact = co_await OpenArtifactStarScreen(kStageHero);
  if (!artifact) co_return false;
  const auto stagePage = [](const gear::HeroArtifactRiseDialog& d) {
    return d._hero && d._hero->HeroUid == kStageHero && d._states == 2 && StageCell(d) != nullptr;
  };
  auto rise = co_await detail_DemoScript::WaitVisible<gear::HeroArtifactRiseDialog>(
      "HeroArtifactRiseDialog", "the artifact star screen's stage page", stagePage);
  if (!rise) co_return false;
  gear::HeroArtifactRiseDialog* screen = rise.get();
  const std::int32_t first = StageSkill(*screen);

  // The chosen skill's cell shows the skill's tip.
  if (!Click(StageCell(*screen), "the stage page's skill cell")) co_return false;
  if (!co_await WaitUntil([screen] { return screen->_tips && screen->_tips->Visible(); }, "the stage skill's tip")) {
    co_return false;
  }
  const std::string tipName = detail_DemoScript::Text(screen->_tips->_skillName);

  // The clean button empties the slot.
  if (!Click(screen->_cleanBtn, "the stage page's clean button")) co_return false;
  const auto cleared = [screen] { return screen->_equipInfo && screen->_equipInfo->Skills.empty() && StageCell(*screen); };
  if (!co_await WaitUntil(cleared, "the stage slot cleared by the server's answer")) co_return false;

  // The empty slot asks for the offer; the choice's second skill fills it.
  if (!Click(StageCell(*screen), "the stage page's empty skill cell")) co_return false;
  const auto offered = [](const gear::Unit_ArtifacSkill& d) {
    return d._heroUId == kStageHero && d.list1 && d.list1->NumItems() > 1;
  };
  auto choice = co_await detail_DemoScript::WaitVisible<gear::Unit_ArtifacSkill>("Unit_ArtifacSkill",
                                                                                 "the stage slot's skill choice", offered);
  if (!choice) co_return false;
  const std::int32_t picked = choice->_skillIds[1];
  if (!detail_DemoScript::TapControl(choice->list1->GetItemAt(1), "the skill choice's second skill")) co_return false;
  choice.reset();
  const auto filled = [screen, picked] { return StageSkill(*screen) == picked && StageCell(*screen); };
  if (!co_await WaitUntil(filled, "the stage slot filled with the chosen skill")) co_return false;
  core::Log::Info(std::string("[Demo] reach: artifact of ") + kStageHero + " at star " +
                  std::to_string(screen->_equipInfo->Star) + " shown on its stage page: skill " + std::to_string(first) +
                  "'s tip (\"" + tipName + "\"), the slot cleaned, skill " + std::to_string(picked) +
                  " chosen from the empty slot's offer");

  // The back button closes the screen and marks the stage's slots seen.
  if (!Click(screen->_backBtn, "the stage page's back button")) co_return false;
  rise.reset();
  artifact->Close();
  artifact.reset();
  detail_DemoScript::CloseHeroBagScreens();
  std::vector<std::string> left{"Unit_ArtifacSkill", "HeroArtifactRiseDialog", "HeroArtifactDialog", "HeroDetailTabWidget",
                                "HeroBagDialog1"};
  co_return co_await detail_DemoScript::WaitHome(std::move(left), "the artifact stage");
}

}  // namespace client
