// The tour's camp on the base screen: the first-aid post's upgrade through its screen's limit
// widget and its HUD item's finish bubble; the war college built with the gold the bag's items
// make, its research learnt, collected and raised by the one-click research; the HUD items'
// bubbles (the city's newcomers, the house's settling, the hospital's healed, the trainer's
// trained beasts) and the town gate's flag slots.
#include <functional>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "camp/base/HomeBuildingWidgets.h"
#include "camp/base/SLBDialog.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudBuilding.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/base/SlgCampHuds.h"
#include "camp/base/SlgServiceHuds.h"
#include "camp/base/SlgWorkingUnits.h"
#include "camp/buildings/CampBubbles.h"
#include "camp/buildings/SlgBuildingBeastTrainingDialog.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingHospitalDialog.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgBuildingResourceDialog.h"
#include "camp/buildings/SlgFirstAidDialog.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/SlgUpgradeDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "camp/college/OneClickResearch.h"
#include "camp/college/SlgBuildingWarCollegeDialog.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"
#include "camp/college/SlgWarCollegeSlectBottomComp.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/flags/SlgFlagInfoDialog.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "camp/flags/SlgTownGateFlag.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/building/BuildConfirmDialog.h"
#include "item/ItemHelper.h"
#include "item/PropsUseDialog.h"
#include "item/UnitItem.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Touches.h"
#include "player/PopulationPopups.h"
#include "player/UITextHelper.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/IntSlider.h"

namespace client {

namespace detail_DemoScriptCamp {

constexpr std::int32_t kFirstAidPost = 11201;
constexpr std::int32_t kWarCollege = 11001;
// The limit widget's pages: the next level can be started (1), the upgrade runs (2).
constexpr std::int32_t kCanUpgrade = 1;
constexpr std::int32_t kUpgrading = 2;

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, const char* what) {
  co_return co_await detail_DemoScript::WaitFor(done, what, {});
}

// The first-aid post's screen's limit widget while the screen is shown; null otherwise.
camp::UnitSlgLimitItem* Limit() {
  auto screen = DemoScript::Visible<camp::SlgFirstAidDialog>("SlgFirstAidDialog");
  return screen ? screen->_limit : nullptr;
}

// The instant cure's time-left tip up to its first placeholder: the hours and minutes follow from
// the frames between the use and the tap.
std::string CoolDownTipStart() {
  const std::string text = player::UITextHelper::GetStr("CampHospitalImmediateHealCD");
  return text.substr(0, text.find('{'));
}

// The base screen's HUD item of camp `id` as a T, looked up again at each use (the panel may remake
// its items); null while it has none.
template <class T>
T* HudOf(camp::SLBDialog& base, std::int32_t id) {
  if (!base._panel) return nullptr;
  const auto it = base._panel->_dict.find(id);
  return it != base._panel->_dict.end() ? dynamic_cast<T*>(it->second.get()) : nullptr;
}

// Waits until the dialog `name` is shown as a T and `ready` holds for it; null, with the wait's
// Error line naming `what`, when it never does.
template <class T, class Ready>
platform::Task<std::shared_ptr<T>> Shown(const char* name, const char* what, Ready ready) {
  std::shared_ptr<T> dialog;
  auto shown = [&] {
    dialog = DemoScript::Visible<T>(name);
    return dialog && ready(*dialog);
  };
  if (!co_await WaitFor(shown, what)) co_return nullptr;
  co_return dialog;
}

platform::Task<bool> Closed(const char* name) {
  if (auto screen = ui::UIDialogManager::Instance().GetDialog(name)) screen->Close();
  co_return co_await WaitFor([name] { return !ui::UIDialogManager::Instance().GetDialog(name); }, name);
}

// Waits until the speed-up screen shows the queue kind `type`, then closes it; false, with the
// wait's Error line naming `what`, when it never shows.
platform::Task<bool> SpeedUpShownAndClosed(camp::SpeedUpType type, const char* what) {
  auto screen = co_await Shown<camp::SlgItemSpeedDetailDialog>(
      "SlgItemSpeedDetailDialog", what, [type](const camp::SlgItemSpeedDetailDialog& d) { return d._type == type; });
  if (!screen) co_return false;
  screen.reset();
  co_return co_await Closed("SlgItemSpeedDetailDialog");
}

// The built college's HUD item opens its screen, whose study slot opens the research overview;
// the overview's state button opens the recommended skill's tree with the skill chosen. The tree,
// or null with the wait's Error line.
platform::Task<std::shared_ptr<camp::SlgBuildingWarCollegeLearningDialog>> OpenRecommendedTree(camp::SLBDialog& base) {
  if (!DemoScript::TapButton(HudOf<camp::SlgWarCollegeHud>(base, kWarCollege), "the war college's HUD item")) co_return nullptr;
  auto college = co_await Shown<camp::SlgBuildingWarCollegeDialog>(
      "SlgBuildingWarCollegeDialog", "the war college's screen",
      [](const camp::SlgBuildingWarCollegeDialog& d) { return d.study && d.study->studyBtnControl; });
  if (!college || !DemoScript::TapButton(college->study->studyBtnControl, "the war college's study slot")) co_return nullptr;
  auto overview = co_await Shown<camp::SlgBuildingWarCollegeResearchDialog>(
      "SlgBuildingWarCollegeResearchDialog", "the war college's research overview",
      [](const camp::SlgBuildingWarCollegeResearchDialog& d) { return d.stateBtn != nullptr; });
  if (!overview || !DemoScript::TapButton(overview->stateBtn, "the research overview's recommended skill button"))
    co_return nullptr;
  co_return co_await Shown<camp::SlgBuildingWarCollegeLearningDialog>(
      "SlgBuildingWarCollegeLearningDialog", "the recommended skill's tree",
      [](const camp::SlgBuildingWarCollegeLearningDialog& d) {
        return d.buffCamp && d.buffCamp->_selectTalentId > 0 && d.buffCamp->btnLearnControl;
      });
}

// A finger down and up on the screen's own content outside its popups (its top-left corner), as
// a player taps beside a popup to hide it; false without content.
bool TouchBeside(ui::UIDialog& screen, const char* what) {
  platform::GComponent* content = screen.Content.get();
  if (!content) return false;
  const auto [x, y] = platform::touch::Origin(*content);
  platform::touch::Down(*content, x + 1, y + 1);
  platform::touch::Up(*content, x + 1, y + 1);
  core::Log::Info(std::string("[Demo] touch beside ") + what);
  return true;
}

// Closes the college's screens that are open, the last opened first.
platform::Task<bool> CloseCollegeScreens() {
  for (const char* name : {"OneClickResearchDialog", "SlgBuildingWarCollegeUpgradeDialog", "SlgBuildingWarCollegeLearningDialog",
                           "SlgBuildingWarCollegeResearchDialog", "SlgBuildingWarCollegeDialog"}) {
    if (!co_await Closed(name)) co_return false;
  }
  co_return true;
}

}  // namespace detail_DemoScriptCamp

platform::Task<bool> DemoScript::UpgradeFirstAidPost(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCamp;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !base._panel) {
    core::Log::Error("[Demo] the base screen has no HUD panel or no player for the first-aid post's upgrade");
    co_return false;
  }
  auto hudMade = [&] {
    const auto hud = base._panel->_dict.find(kFirstAidPost);
    return hud != base._panel->_dict.end() && hud->second;
  };
  if (!co_await WaitFor(hudMade, "the first-aid post's HUD item")) co_return false;
  if (!TapButton(base._panel->_dict.find(kFirstAidPost)->second.get(), "the first-aid post's HUD item")) co_return false;
  auto canUpgrade = [] {
    camp::UnitSlgLimitItem* limit = Limit();
    return limit && limit->slgBuildingId == kFirstAidPost && limit->curState == kCanUpgrade;
  };
  if (!co_await WaitFor(canUpgrade, "the first-aid post's limit widget offering its next level")) co_return false;
  const std::int32_t level = Limit()->curLevel;
  const std::size_t costs = Limit()->_levelUpCost.size() / 2;
  if (!TapButton(Limit()->_btnUpgrade, "the limit widget's upgrade button")) co_return false;
  std::shared_ptr<camp::SlgUpgradeDialog> confirm;
  auto confirmShown = [&] {
    confirm = Visible<camp::SlgUpgradeDialog>("SlgUpgradeDialog");
    return confirm && confirm->_slgBuildingId == kFirstAidPost && confirm->_upGradeBtn;
  };
  if (!co_await WaitFor(confirmShown, "the first-aid post's upgrade confirmation")) co_return false;
  if (!TapButton(confirm->_upGradeBtn, "the upgrade confirmation's button")) co_return false;
  confirm.reset();
  // The server's answer starts the upgrade: the screen redraws its limit widget as running.
  auto upgrading = [&] {
    camp::UnitSlgLimitItem* limit = Limit();
    return camp::SlgBuildingHelper::InLevelUpState(*agent, kFirstAidPost) && limit && limit->curState == kUpgrading;
  };
  if (!co_await WaitFor(upgrading, "the first-aid post's upgrade running on its screen")) co_return false;
  if (!TapButton(Limit()->_btnSpeedUp, "the limit widget's speed-up button")) co_return false;
  std::shared_ptr<camp::SlgItemSpeedDetailDialog> speed;
  auto speedShown = [&] {
    speed = Visible<camp::SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
    return speed != nullptr;
  };
  if (!co_await WaitFor(speedShown, "the first-aid post's speed-up screen")) co_return false;
  speed.reset();
  if (!co_await Closed("SlgItemSpeedDetailDialog")) co_return false;
  if (!co_await Closed("SlgFirstAidDialog")) co_return false;
  // Back on the base screen, the post's HUD item shows the running upgrade; its unit's tap asks for
  // the speed-up screen as well (or for help, while friends could still help).
  auto hudUnit = [&]() -> camp::SlgCommonWorkingUnit* {
    auto* hud = HudOf<camp::SlgFirstAidHud>(base, kFirstAidPost);
    return hud && hud->work._working && hud->work._working->SelectedIndex() == 1 ? hud->work._speedWork.get() : nullptr;
  };
  if (!co_await WaitFor([&] { return hudUnit() && hudUnit()->_click; }, "the first-aid post's HUD item showing its upgrade"))
    co_return false;
  const bool asksHelp = hudUnit()->_state && hudUnit()->_state->SelectedIndex() == 0;
  if (!TapButton(hudUnit()->_click, "the first-aid post's HUD upgrade unit")) co_return false;
  if (asksHelp) {
    // The server's answer lists the post among the help asked: the unit turns to the speed-up,
    // whose tap opens the upgrade's speed-up screen.
    auto turned = [&] { return hudUnit() && hudUnit()->_state && hudUnit()->_state->SelectedIndex() == 1; };
    if (!co_await WaitFor(turned, "the first-aid post's HUD unit turned to its speed-up once help was asked")) co_return false;
    if (!TapButton(hudUnit()->_click, "the first-aid post's HUD speed-up unit")) co_return false;
  }
  if (!co_await WaitFor(speedShown, "the speed-up screen from the HUD item")) co_return false;
  speed.reset();
  if (!co_await Closed("SlgItemSpeedDetailDialog")) co_return false;
  core::Log::Info("[Demo] reach: camp building upgrade started from its screen's limit widget: first-aid post " +
                  std::to_string(kFirstAidPost) + " from level " + std::to_string(level) + " (" + std::to_string(costs) +
                  " cost), its speed-up screen opened from the widget and " +
                  (asksHelp ? "from its HUD item after help was asked there" : "from its HUD item"));
  co_return true;
}

platform::Task<bool> DemoScript::ShowSawpitOutputTip(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCamp;
  constexpr std::int32_t kSawpit = 10302;
  constexpr const char* kScreen = "SlgBuildingSubResourceDialog";
  auto* hud = HudOf<platform::GObject>(base, kSawpit);
  if (!hud || !TapButton(hud, "the sawpit's HUD item")) co_return false;
  // The screen opens with its production tip hidden; the building card's detail button shows it.
  auto screen = co_await Shown<camp::SlgBuildingSubResourceDialog>(
      kScreen, "the sawpit's screen with its building card and hidden production tip",
      [](const auto& d) { return d._mainItem && d._mainItem->_detailBtn && d._resTip && !d._resTip->visible(); });
  if (!screen || !TapButton(screen->_mainItem->_detailBtn, "the sawpit's building card's detail button")) co_return false;
  if (!co_await WaitFor([&] { return screen->_resTip->visible(); }, "the sawpit's production tip")) co_return false;
  const camp::SlgResourceResTip& tip = *screen->_resTip;
  const std::string rate = tip._resNum ? tip._resNum->Text() : std::string();
  const std::size_t rows = tip._resAddList ? static_cast<std::size_t>(tip._resAddList->NumItems()) : 0;
  if (tip._slgBuildingId != 10301 || rate.empty()) {
    core::Log::Error("[Demo] the sawpit's production tip names camp " + std::to_string(tip._slgBuildingId) + " with the rate \"" +
                     rate + "\"");
    co_return false;
  }
  screen.reset();
  if (!co_await Closed(kScreen)) co_return false;
  core::Log::Info("[Demo] reach: sawpit's production tip shown from its screen's building card: \"" + rate +
                  "\" of lumber yard 10301, " + std::to_string(rows) + " bonus rows");
  co_return true;
}

platform::Task<bool> DemoScript::FinishFirstAidPost(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCamp;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return false;
  // The post's upgrade runs for twenty seconds (the server's answer): its HUD item's countdown
  // ends and the finish bubble takes the unit's place.
  auto hud = [&] { return HudOf<camp::SlgFirstAidHud>(base, kFirstAidPost); };
  auto finishShown = [&] {
    camp::SlgFirstAidHud* item = hud();
    return item && item->work._done && item->work._done->SelectedIndex() == 1 && item->work._bubbleFinish;
  };
  if (!co_await WaitFor(finishShown, "the first-aid post's finish bubble")) co_return false;
  const std::int32_t before = camp::SlgBuildingHelper::GetCampLevel(*agent, kFirstAidPost);
  if (!TapButton(hud()->work._bubbleFinish, "the first-aid post's finish bubble")) co_return false;
  // The server's answer records the next level and ends the upgrade: the bubble goes.
  auto finished = [&] {
    camp::SlgFirstAidHud* item = hud();
    return camp::SlgBuildingHelper::GetCampLevel(*agent, kFirstAidPost) == before + 1 && item && item->work._done &&
           item->work._done->SelectedIndex() == 0;
  };
  if (!co_await WaitFor(finished, "the first-aid post's next level")) co_return false;
  core::Log::Info("[Demo] reach: camp building upgrade finished from its HUD item's finish bubble: first-aid post " +
                  std::to_string(kFirstAidPost) + " from level " + std::to_string(before) + " to " + std::to_string(before + 1));
  co_return true;
}

platform::Task<bool> DemoScript::TapCampHudBubbles(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCamp;
  constexpr std::int32_t kCity = 10101;
  constexpr std::int32_t kHouse = 10201;
  constexpr std::int32_t kCoach = 10901;
  constexpr std::int32_t kHospital = 10601;
  constexpr std::int32_t kTrainer = 10501;
  constexpr std::int32_t kResearch = 4;  // the home research building, researching from the login
  // The city holds newcomers (the login's seven): its bubble gathers them into the city.
  auto city = [&] { return HudOf<camp::SlgMainCityHud>(base, kCity); };
  auto cityPrompt = [&] { return city() && city()->_hasPrompt && city()->_hasPrompt->SelectedIndex() == 1; };
  if (!co_await WaitFor(cityPrompt, "the city's newcomers bubble")) co_return false;
  if (!TapButton(city()->_promptBubble, "the city's newcomers bubble")) co_return false;
  auto gathered = [&] { return city() && city()->_hasPrompt && city()->_hasPrompt->SelectedIndex() == 0; };
  if (!co_await WaitFor(gathered, "the city's newcomers gathered")) co_return false;
  // The house has room for more people: its bubble settles them; the server's new count shows the
  // town's rating toast.
  auto house = [&] { return HudOf<camp::SlgMainCivilianResidenceiHud>(base, kHouse); };
  auto housePrompt = [&] { return house() && house()->_hasPrompt && house()->_hasPrompt->SelectedIndex() == 1; };
  if (!co_await WaitFor(housePrompt, "the house's settle bubble")) co_return false;
  const std::int64_t peopleBefore = house()->people;
  if (!TapButton(house()->_promptBubble, "the house's settle bubble")) co_return false;
  auto toast = co_await Shown<player::PopulationDialog>(
      "PopulationDialog", "the town rating toast of the settled house",
      [&](const player::PopulationDialog&) { return house() && house()->people != peopleBefore; });
  if (!toast) co_return false;
  const std::int64_t peopleAfter = house()->people;
  toast.reset();
  if (!co_await Closed("PopulationDialog")) co_return false;
  // The hospital's screen heals all the login's wounded pups (its select-all and heal buttons);
  // back on the base screen, the HUD item's bubble receives the ones healed so far.
  auto hospital = [&] { return HudOf<camp::SlgHospitalHud>(base, kHospital); };
  if (!TapButton(hospital(), "the hospital's HUD item")) co_return false;
  auto ward = co_await Shown<camp::SlgBuildingHospitalDialog>(
      "SlgBuildingHospitalDialog", "the hospital's screen",
      [](const camp::SlgBuildingHospitalDialog& d) { return d._btnAll && d._btnCure; });
  if (!ward) co_return false;
  // The first level's cell opens its treatment popup, whose add button chooses one pup; a finger
  // down beside the popup hides it and keeps the choice, which the select-all button then clears
  // before it chooses all.
  auto* wounded = ward->_injuredList && ward->_injuredList->NumChildren() > 0
                      ? dynamic_cast<camp::HospitalItem*>(ward->_injuredList->GetChildAt(0))
                      : nullptr;
  if (!detail_DemoScript::TapControl(wounded ? wounded->_click : nullptr, "the hospital's first wounded cell")) co_return false;
  auto* popup = ward->_selectPopUp;
  if (!popup || !popup->Visible() || !popup->_slider || !TapButton(popup->_slider->_addBtn, "the treatment popup's add button")) {
    core::Log::Error("[Demo] the wounded cell showed no treatment popup to choose in");
    co_return false;
  }
  co_await platform::Yield();
  co_await platform::Yield();
  if (!TouchBeside(*ward, "the treatment popup")) co_return false;
  if (popup->Visible() || camp::SlgBuildingHelper::GetHospitalSelectTotalNum() != 1) {
    core::Log::Error("[Demo] the treatment popup did not keep its choice of one when it was hidden");
    co_return false;
  }
  if (!TapButton(ward->_btnAll, "the hospital's select-all button (clears the choice)")) co_return false;
  co_await platform::Yield();
  if (!TapButton(ward->_btnAll, "the hospital's select-all button")) co_return false;
  co_await platform::Yield();
  if (!TapButton(ward->_btnCure, "the hospital's heal button")) co_return false;
  if (!co_await WaitFor([] { return camp::SlgBuildingHelper::HospitalInCureNum() > 0; }, "the hospital's healing"))
    co_return false;
  // With nobody chosen, the heal button asks the friends for help with the healing; once asked
  // (the server's help record lists the hospital), it opens the healing's speed-up screen.
  const bool hospitalAskedHelp = camp::SlgBuildingHelper::CanHospitalHelp();
  if (hospitalAskedHelp) {
    if (!TapButton(ward->_btnCure, "the hospital's heal button asking for help")) co_return false;
    if (!co_await WaitFor([] { return !camp::SlgBuildingHelper::CanHospitalHelp(); }, "the hospital's help asked"))
      co_return false;
  }
  if (!TapButton(ward->_btnCure, "the hospital's heal button during the healing")) co_return false;
  if (!co_await SpeedUpShownAndClosed(camp::SpeedUpType::Hospital, "the healing's speed-up screen")) co_return false;
  // The login's addition 699 offers the instant cure, unused so far: its button heals the healing
  // at once, and the server's answer records the use, which greys the button for the parameter's
  // day; tapped again, it tells the time left in hours and minutes.
  if (!ward->_btnCureFast || !ward->_btnCureFast->Visible() || ward->_btnCureFast->Grayed()) {
    core::Log::Error("[Demo] the hospital's instant cure is not offered");
    co_return false;
  }
  if (!TapButton(ward->_btnCureFast, "the hospital's instant cure")) co_return false;
  auto cured = [&] { return camp::SlgBuildingHelper::IsHospitalRelax() && ward->_btnCureFast->Grayed(); };
  if (!co_await WaitFor(cured, "the hospital's instant cure done and its button greyed")) co_return false;
  if (!TapButton(ward->_btnCureFast, "the hospital's instant cure while it cools down")) co_return false;
  const std::string coolDownStart = CoolDownTipStart();
  std::string coolDown;
  auto told = [&] { return !(coolDown = TipStarting(coolDownStart)).empty(); };
  if (!co_await WaitFor(told, "the instant cure's time-left tip")) co_return false;
  core::Log::Info("[Demo] reach: hospital's instant cure healed the healing at once; tapped again: \"" + coolDown + "\"");
  ward.reset();
  core::Log::Info(std::string("[Demo] reach: hospital's healing speed-up screen opened from its heal button with nobody chosen") +
                  (hospitalAskedHelp ? ", help asked before" : ""));
  if (!co_await Closed("SlgBuildingHospitalDialog")) co_return false;
  // Healed at once, the HUD item shows the healing's finish button, which receives them all; the
  // server's answer gives the next pups' healing.
  auto cureDone = [&] { return hospital() && hospital()->_workState == 3 && hospital()->_bublleType == 1 && hospital()->_fin; };
  if (!co_await WaitFor(cureDone, "the hospital's healing finish button")) co_return false;
  if (!TapButton(hospital()->_fin, "the hospital's healing finish button")) co_return false;
  if (!co_await WaitFor([&] { return hospital() && hospital()->_workState == 2; }, "the hospital's next healing"))
    co_return false;
  auto healed = [&] {
    return hospital() && hospital()->_hasPrompt && hospital()->_hasPrompt->SelectedIndex() == 1 && hospital()->_promptBubble &&
           hospital()->_promptBubble->Content();
  };
  if (!co_await WaitFor(healed, "the hospital's healed soldiers bubble")) co_return false;
  const std::int64_t received = camp::SlgBuildingHelper::HospitalCureNum();
  if (!TapButton(hospital()->_promptBubble->Content(), "the hospital's healed soldiers bubble")) co_return false;
  auto receivedAll = [&] { return hospital() && hospital()->_hasPrompt && hospital()->_hasPrompt->SelectedIndex() == 0; };
  if (!co_await WaitFor(receivedAll, "the hospital's healed soldiers received")) co_return false;
  // The next healing runs in the HUD item's unit; help with the hospital was asked from its heal
  // button, so the unit offers the speed-up, whose tap opens the healing's speed-up screen.
  auto healUnit = [&]() -> camp::SlgCommonWorkingUnit* {
    camp::SlgHospitalHud* item = hospital();
    return item && item->_working && item->_working->_click && item->_working->_state ? item->_working.get() : nullptr;
  };
  if (!co_await WaitFor([&] { return healUnit() && healUnit()->_state->SelectedIndex() == 1; },
                        "the hospital's HUD unit offering the healing's speed-up"))
    co_return false;
  if (!TapButton(healUnit()->_click, "the hospital's HUD healing unit")) co_return false;
  if (!co_await SpeedUpShownAndClosed(camp::SpeedUpType::Hospital, "the healing's speed-up screen from the HUD item"))
    co_return false;
  // The beast trainer holds two trained beasts (the login's): its bubble receives them.
  auto trainer = [&] { return HudOf<camp::SlgBeastTrainerHud>(base, kTrainer); };
  auto trained = [&] {
    return trainer() && trainer()->_hasPrompt && trainer()->_hasPrompt->SelectedIndex() == 1 && trainer()->_promptBubble &&
           trainer()->_promptBubble->Content();
  };
  if (!co_await WaitFor(trained, "the beast trainer's trained beasts bubble")) co_return false;
  if (!TapButton(trainer()->_promptBubble->Content(), "the beast trainer's trained beasts bubble")) co_return false;
  if (!co_await WaitFor([] { return camp::SlgBuildingHelper::GetCanReceiveBeastCount() == 0; }, "the trained beasts received"))
    co_return false;
  // The trainer's screen: the level 2 beasts (idle, below the trainer's highest level) are picked
  // from the list, which turns the train button into their level-up; the level 3 batch still
  // trains, so the level-up is refused with its tip.
  if (!TapButton(trainer(), "the beast trainer's HUD item")) co_return false;
  auto beasts = co_await Shown<camp::SlgBuildingBeastTrainingDialog>(
      "SlgBuildingBeastTrainingDialog", "the beast trainer's screen", [](const camp::SlgBuildingBeastTrainingDialog& d) {
        return d._train && d._train->_trainBtn && d._train->_soldierList && d._train->_soldierList->NumChildren() >= 2;
      });
  if (!beasts) co_return false;
  if (!detail_DemoScript::TapControl(beasts->_train->_soldierList->GetChildAt(1), "the beast trainer's level 2 beasts"))
    co_return false;
  const std::string levelUp = player::UITextHelper::GetStr("LevelUp");
  if (!co_await WaitFor([&] { return beasts->_train->selectLv == 2 && beasts->_train->_trainBtn->Title() == levelUp; },
                        "the level 2 beasts' level-up chosen"))
    co_return false;
  if (!TapButton(beasts->_train->_trainBtn, "the beast trainer's level-up button")) co_return false;
  const std::string stillTraining = player::UITextHelper::GetStr("SlgIsTraining");
  if (!co_await WaitFor([&] { return TipShown(stillTraining); }, "the level-up's refusal while the batch trains"))
    co_return false;
  // The level 3 batch's own cell shows its training; with no clan to ask for help, its speed-up
  // button opens the training's speed-up screen.
  constexpr std::int32_t kTraining = 3;
  if (!co_await WaitFor([&] { return beasts->_train->_soldierList->NumChildren() >= kTraining; }, "the level 3 beasts' cell"))
    co_return false;
  if (!detail_DemoScript::TapControl(beasts->_train->_soldierList->GetChildAt(kTraining - 1),
                                     "the beast trainer's level 3 beasts"))
    co_return false;
  auto trainingShown = [&] {
    return beasts->_train->selectLv == kTraining && beasts->_train->_type && beasts->_train->_type->SelectedIndex() == 3;
  };
  if (!co_await WaitFor(trainingShown, "the level 3 batch's training with its speed-up button")) co_return false;
  if (!TapButton(beasts->_train->_speedUpBtn, "the beast training's speed-up button")) co_return false;
  auto trainSpeedUp = co_await Shown<camp::SlgItemSpeedDetailDialog>(
      "SlgItemSpeedDetailDialog", "the training's speed-up screen", [](const camp::SlgItemSpeedDetailDialog& d) {
        return d._type == camp::SpeedUpType::Beast && d._selectTalentId == kTraining;
      });
  if (!trainSpeedUp) co_return false;
  const std::string trainSpeedName = trainSpeedUp->_name ? trainSpeedUp->_name->Text() : std::string();
  const int trainSpeedRows = trainSpeedUp->_itemList ? trainSpeedUp->_itemList->NumChildren() : 0;
  trainSpeedUp.reset();
  if (!co_await Closed("SlgItemSpeedDetailDialog")) co_return false;
  beasts.reset();
  if (!co_await Closed("SlgBuildingBeastTrainingDialog")) co_return false;
  // The research building's item shows the login's running research on its bar, which asks for
  // help while helps are left, else opens the research's speed-up screen.
  auto tech = [&] { return HudOf<camp::SLBHUDBuildingTech>(base, kResearch); };
  auto researching = [&] { return tech() && tech()->_working && tech()->_working->_click && tech()->_working->_talentId > 0; };
  if (!co_await WaitFor(researching, "the research building's running research bar")) co_return false;
  const bool speedUp = tech()->_working->_stateIndex == 1;
  if (!TapButton(tech()->_working->_click, "the research building's running research bar")) co_return false;
  if (speedUp) {
    if (!co_await WaitFor([] { return Visible<ui::UIDialog>("ItemSpeedDetailDialog") != nullptr; },
                          "the research's speed-up screen"))
      co_return false;
    if (!co_await Closed("ItemSpeedDetailDialog")) co_return false;
  }
  // The coach camp's level-up button opens its screen.
  auto* coach = HudOf<camp::SlgMainCoachHud>(base, kCoach);
  if (!TapButton(coach ? coach->_levelUp : nullptr, "the coach camp's level-up button")) co_return false;
  if (!co_await WaitFor([] { return Visible<ui::UIDialog>("SlgBuildingCoachDialog") != nullptr; },
                        "the coach camp's screen from its level-up button"))
    co_return false;
  if (!co_await Closed("SlgBuildingCoachDialog")) co_return false;
  core::Log::Info(
      "[Demo] reach: camp HUD bubbles tapped on the base screen: the city's newcomers gathered, house " + std::to_string(kHouse) +
      " settled from " + std::to_string(peopleBefore) + " to " + std::to_string(peopleAfter) + " people, " +
      std::to_string(received) +
      " healed received from the hospital's bubble after its screen started the healing (its treatment popup's choice of one "
      "kept, then all chosen), the next healing's speed-up screen opened from the hospital's HUD unit, the beast trainer's "
      "trained beasts received and its level 2 beasts' level-up refused while "
      "its batch trains, the training's speed-up screen opened for the level 3 " +
      trainSpeedName + " batch with " + std::to_string(trainSpeedRows) + " speed-up rows, the research building's bar " +
      std::string(speedUp ? "opened its research's speed-up screen" : "asked for research help") +
      ", the coach camp's level-up button opened its screen");
  co_return true;
}

platform::Task<bool> DemoScript::UseGoldCombination(item::PropsUseDialog& use, std::int64_t need) {
  using namespace detail_DemoScriptCamp;
  constexpr std::int32_t kGold = 1001;
  constexpr std::int32_t kPouch = 3011;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !use._list) co_return false;
  // Two pouches opened one at a time from their entry's use button, each adding its gold.
  auto pouchUse = [&]() -> platform::GObject* {
    for (int i = 1; use._list && i < use._list->NumChildren(); ++i) {
      auto* row = dynamic_cast<platform::GComponent*>(use._list->GetChildAt(i));
      auto* cell = row ? dynamic_cast<item::UnitItem*>(row->GetChild("item")) : nullptr;
      if (cell && cell->itemId == kPouch) return row->GetChild("useBtn");
    }
    return nullptr;
  };
  for (int opened = 1; opened <= 2; ++opened) {
    const std::int64_t before = item::ItemHelper::GetMoneyNum(*agent, kGold);
    if (!TapButton(pouchUse(), "the gold pouch's use button")) co_return false;
    auto more = [&] { return item::ItemHelper::GetMoneyNum(*agent, kGold) > before; };
    if (!co_await WaitFor(more, "the gold of the opened pouch")) co_return false;
  }
  // The screen redraws its entries from the new counts on its next frames.
  for (int i = 0; i < 3; ++i) co_await platform::Yield();
  // The first entry proposes the combination of items that makes the gold the building still
  // lacks; its button asks before the items are used.
  auto* oneKey = dynamic_cast<platform::GComponent*>(use._list->GetChildAt(0));
  if (!TapButton(oneKey ? oneKey->GetChild("oneKeyBtn") : nullptr, "the one-key entry's button")) co_return false;
  auto ask = co_await Shown<quest::MsgDialog>("MsgDialog", "the one-key use's question",
                                              [](const quest::MsgDialog& d) { return d.Content != nullptr; });
  if (!ask) co_return false;
  if (!TapButton(ask->Content->GetChildByPath("widget.okBtn"), "the one-key use's OK button")) co_return false;
  ask.reset();
  // The server uses the items and pushes the gold they make.
  auto enough = [&] { return item::ItemHelper::GetMoneyNum(*agent, kGold) >= need; };
  if (!co_await WaitFor(enough, "the gold the combination makes")) co_return false;
  co_return co_await Closed("MsgDialog");
}

platform::Task<bool> DemoScript::BuildCoachCamp(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCamp;
  constexpr std::int32_t kCoachCamp = 10903;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !base._panel) co_return false;
  auto hud = [&] { return HudOf<camp::SlgMainCoachHud>(base, kCoachCamp); };
  if (!TapButton(hud(), "the third coach camp's HUD item")) co_return false;
  auto confirm =
      co_await Shown<home::BuildConfirmDialog>("BuildConfirmDialog", "the third coach camp's build confirmation with its gold",
                                               [](const home::BuildConfirmDialog& d) { return d.checkItemsOK && d._okBtn; });
  if (!confirm) co_return false;
  if (!TapButton(confirm->_okBtn, "the build confirmation's OK button")) co_return false;
  confirm.reset();
  // The server's answer starts the building; its HUD item shows the work, then the finish button.
  auto finishShown = [&] {
    camp::SlgMainCoachHud* item = hud();
    return camp::SlgBuildingHelper::GetCampInfo(*agent, kCoachCamp) && item && item->_work && item->_work->SelectedIndex() == 2 &&
           item->_finish;
  };
  if (!co_await WaitFor(finishShown, "the third coach camp's finish button")) co_return false;
  if (!TapButton(hud()->_finish, "the third coach camp's finish button")) co_return false;
  auto built = [&] {
    const pbproto::CampInfo* info = camp::SlgBuildingHelper::GetCampInfo(*agent, kCoachCamp);
    return info && info->Level == 1 && info->StartTime == 0;
  };
  if (!co_await WaitFor(built, "the third coach camp's first level")) co_return false;
  core::Log::Info("[Demo] reach: third coach camp built from its build confirmation and finished from its HUD item: camp " +
                  std::to_string(kCoachCamp) + " at level 1");
  co_return true;
}

platform::Task<bool> DemoScript::StudyAtWarCollege(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCamp;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !base._panel) co_return false;
  auto hud = [&] { return HudOf<camp::SlgWarCollegeHud>(base, kWarCollege); };
  auto tree = co_await OpenRecommendedTree(base);
  if (!tree) co_return false;
  const std::int32_t skill = tree->buffCamp->_selectTalentId;
  // The economy tree's second floor holds two skills under the first floor's one, joined by its
  // connector: a tap on the second floor's last skill chooses it, a tap on the first floor's skill
  // the recommended one again.
  auto floorSkill = [&](int floor, int index) -> platform::GObject* {
    auto* item = tree->list && tree->list->NumChildren() > floor
                     ? dynamic_cast<camp::WarCollegeSelectItem*>(tree->list->GetChildAt(floor))
                     : nullptr;
    return item && item->list && item->list->NumChildren() > index ? item->list->GetChildAt(index) : nullptr;
  };
  if (!detail_DemoScript::TapControl(floorSkill(1, 1), "the tree's second floor's last skill")) co_return false;
  co_await platform::Yield();
  const std::int32_t other = tree->buffCamp->_selectTalentId;
  if (!detail_DemoScript::TapControl(floorSkill(0, 0), "the tree's first floor's skill")) co_return false;
  co_await platform::Yield();
  if (other == skill || tree->buffCamp->_selectTalentId != skill) {
    core::Log::Error("[Demo] the tree's skill taps chose " + std::to_string(other) + ", then " +
                     std::to_string(tree->buffCamp->_selectTalentId) + " instead of the recommended " + std::to_string(skill));
    co_return false;
  }
  if (!TapButton(tree->buffCamp->btnLearnControl, "the skill's learn button")) co_return false;
  auto learn = co_await Shown<camp::SlgBuildingWarCollegeUpgradeDialog>(
      "SlgBuildingWarCollegeUpgradeDialog", "the skill's learn confirmation",
      [](const camp::SlgBuildingWarCollegeUpgradeDialog& d) { return d.btnLearn != nullptr; });
  if (!learn) co_return false;
  if (!TapButton(learn->btnLearn, "the learn confirmation's button")) co_return false;
  learn.reset();
  // The server's answer starts the research.
  auto researching = [&] { return camp::SlgBuildingHelper::GetInResearchTalentId(*agent) == skill; };
  if (!co_await WaitFor(researching, "the skill's research running")) co_return false;
  // While it runs, the tree's state button asks the friends for help; once asked (the server's
  // help record lists the research), it offers the speed-up, whose screen lists the bag's
  // speed-ups for the research.
  using Bar = camp::SlgWarCollegeSlectBottomComp;
  auto offers = [&](std::int32_t state) {
    return [&, state] { return tree->buffCamp->controlState == state && tree->buffCamp->btnStateControl; };
  };
  auto helpOrSpeed = [&] { return offers(Bar::Help)() || offers(Bar::SpeedUp)(); };
  if (!co_await WaitFor(helpOrSpeed, "the tree's state button offering help or a speed-up")) co_return false;
  const bool askedHelp = tree->buffCamp->controlState == Bar::Help;
  if (askedHelp) {
    if (!TapButton(tree->buffCamp->btnStateControl, "the tree's help button")) co_return false;
    if (!co_await WaitFor(offers(Bar::SpeedUp), "the tree's state button offering the research's speed-up")) co_return false;
  }
  if (!TapButton(tree->buffCamp->btnStateControl, "the tree's speed-up button")) co_return false;
  std::shared_ptr<camp::SlgItemSpeedDetailDialog> speed;
  auto speedShown = [&] {
    speed = Visible<camp::SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
    return speed && speed->_type == camp::SpeedUpType::Academy && speed->_selectTalentId == skill && speed->_itemList &&
           speed->_itemList->NumChildren() > 0;
  };
  if (!co_await WaitFor(speedShown, "the research's speed-up screen with its items")) co_return false;
  const int speedRows = speed->_itemList->NumChildren();
  // The research's own speed-ups come first, then the ones for any queue: the use button of the
  // first row whose item the bag holds spends one five-minute speed-up on the research, which the
  // server's answer ends: the screen closes itself and the tree offers the collect.
  camp::SlgItemSpeedListItem* row = nullptr;
  for (int i = 0; i < speedRows && !row; ++i) {
    auto* candidate = dynamic_cast<camp::SlgItemSpeedListItem*>(speed->_itemList->GetChildAt(i));
    if (candidate && item::ItemHelper::GetMoneyNum(*agent, candidate->_itemId) > 0) row = candidate;
  }
  const std::int32_t speedItem = row ? row->_itemId : 0;
  const std::int64_t owned = item::ItemHelper::GetMoneyNum(*agent, speedItem);
  if (!TapButton(row ? row->_useBtn : nullptr, "the speed-up screen's first use button of an owned item")) co_return false;
  speed.reset();
  auto spent = [&] { return item::ItemHelper::GetMoneyNum(*agent, speedItem) == owned - 1 && offers(Bar::Collect)(); };
  if (!co_await WaitFor(spent, "the speed-up spent and the research ended")) co_return false;
  if (!co_await Closed("SlgItemSpeedDetailDialog")) co_return false;
  core::Log::Info("[Demo] reach: war college research's speed-up screen opened from the tree's state button: skill " +
                  std::to_string(skill) + ", " + std::to_string(speedRows) + " speed-up rows" +
                  (askedHelp ? ", help asked before" : "") + ", speed-up " + std::to_string(speedItem) +
                  " used from its row, which ended the research");
  tree.reset();
  if (!co_await CloseCollegeScreens()) co_return false;
  // Back on the base screen the HUD item shows the research, then its collect button.
  auto collectShown = [&] {
    camp::SlgWarCollegeHud* item = hud();
    return item && item->_work && item->_work->SelectedIndex() == 3 && item->_fin;
  };
  if (!co_await WaitFor(collectShown, "the research's collect button on the HUD item")) co_return false;
  const std::int32_t before = camp::SlgBuildingHelper::GetTalentLevel(*agent, skill);
  if (!TapButton(hud()->_fin, "the research's collect button")) co_return false;
  // The collect's push raises the skill and opens its result.
  auto result = co_await Shown<ui::UIDialog>(
      "SlgBuildingWarCollegeSuccessDialog", "the research's result",
      [&](const ui::UIDialog&) { return camp::SlgBuildingHelper::GetTalentLevel(*agent, skill) == before + 1; });
  if (!result) co_return false;
  result.reset();
  if (!co_await Closed("SlgBuildingWarCollegeSuccessDialog")) co_return false;
  core::Log::Info(
      "[Demo] reach: war college research learned from the recommended skill's tree and collected from the HUD item: skill " +
      std::to_string(skill) + " from level " + std::to_string(before) + " to " + std::to_string(before + 1) + ", skill " +
      std::to_string(other) + " of the next floor chosen and given up before");
  co_return true;
}

namespace detail_DemoScriptCampFlags {

// The planting page's row of the town gate's slots: the locked second slot tells its unlock level;
// the selected first slot tapped again keeps the banner planted there chosen. False (with an Error
// line) when the row is missing or a tap changes the choice.
bool TapPlantingSlots(camp::SlgPlantFlagDialog& plant) {
  platform::GList* slots = plant._topFlag ? plant._topFlag->_list : nullptr;
  if (!slots || slots->NumChildren() < 2) {
    core::Log::Error("[Demo] the planting page shows no row of the town gate's two slots");
    return false;
  }
  const std::int32_t slot = plant._curSelectSlotId;
  const std::int32_t chosen = plant._curSelectFlagId;
  if (!detail_DemoScript::TapControl(slots->GetChildAt(1), "the planting page's locked second slot") ||
      !detail_DemoScript::TapControl(slots->GetChildAt(0), "the planting page's chosen first slot"))
    return false;
  if (plant._curSelectSlotId != slot || plant._curSelectFlagId != chosen) {
    core::Log::Error("[Demo] the planting page's slot taps changed its choice to banner " +
                     std::to_string(plant._curSelectFlagId) + " of slot " + std::to_string(plant._curSelectSlotId));
    return false;
  }
  return true;
}

}  // namespace detail_DemoScriptCampFlags

platform::Task<bool> DemoScript::TapTownGateFlags(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCamp;
  // The town gate's two flag slots (`Camp` rows 13001 and 13002: slots 1 and 2): the first holds
  // the login's eagle banner, whose item opens its flag's screen; the second is locked, whose tap
  // tells the level that unlocks it.
  constexpr std::int32_t kPlanted = 13001;
  constexpr std::int32_t kLocked = 13002;
  constexpr std::int32_t kWolfBanner = 8302;  // the login's banner standing in no slot
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return false;
  auto planted = [&] { return HudOf<camp::SlgFlagHud>(base, kPlanted); };
  auto shownPlanted = [&] { return planted() && planted()->_flagState && planted()->_flagState->SelectedIndex() == 2; };
  if (!co_await WaitFor(shownPlanted, "the planted flag slot's HUD item")) co_return false;
  if (!TapButton(planted(), "the planted flag slot's HUD item")) co_return false;
  auto info = co_await Shown<camp::SlgFlagInfoDialog>("SlgFlagInfoDialog", "the planted flag's screen",
                                                      [](const camp::SlgFlagInfoDialog& d) { return d._rePlantBtn != nullptr; });
  if (!info) co_return false;
  // The replant button opens the planting page of the slot, which lists the login's other banner;
  // its card chosen, the plant button asks before it replaces the eagle banner, and OK plants it:
  // the server's slot push plays the slot item's planting effect on the base screen.
  const int effectsBefore = planted() ? planted()->vfxPlays : 0;
  if (!TapButton(info->_rePlantBtn, "the flag screen's replant button")) co_return false;
  info.reset();
  auto plant = co_await Shown<camp::SlgPlantFlagDialog>(
      "SlgPlantFlagDialog", "the slot's planting page",
      [](const camp::SlgPlantFlagDialog& d) { return d._list && d._list->NumChildren() > 0 && d._plantBtn; });
  // The page's upgrade tab lists the banners to raise: the first card's upgrade button raises the
  // banner a star (the bag holds its cost), whose star-up screen opens once the server's flag push
  // records it; its overview button shows its star popup. The plant tab then lists the banners to
  // plant again.
  if (!plant || !plant->_page || plant->_page->NumChildren() < 2 || !plant->_upgradeList) {
    core::Log::Error("[Demo] the planting page shows no upgrade tab");
    co_return false;
  }
  if (!TapButton(plant->_page->GetChildAt(1), "the planting page's upgrade tab")) co_return false;
  auto cardShown = [&]() -> camp::SlgFlagItem* {
    if (plant->_pageType != camp::SlgPlantFlagDialog::PageType::Upgrade || plant->_upgradeList->NumChildren() < 1) return nullptr;
    auto* card = dynamic_cast<camp::SlgFlagItem*>(plant->_upgradeList->GetChildAt(0));
    return card && card->_overviewBtn && card->_upgradeBtn ? card : nullptr;
  };
  if (!co_await WaitFor([&] { return cardShown() != nullptr; }, "the upgrade tab's first banner")) co_return false;
  const std::int32_t raised = cardShown()->_flag.Id;
  const std::int32_t starBefore = cardShown()->_flag.Star;
  if (!TapButton(cardShown()->_upgradeBtn, "the first banner's upgrade button")) co_return false;
  auto starUp = co_await Shown<ui::UIDialog>("SlgFlagUpgradeDialog", "the banner's star-up screen", [&](const ui::UIDialog&) {
    return camp::SlgBuildingHelper::GetFlag(*agent, raised).Star == starBefore + 1;
  });
  if (!starUp) co_return false;
  starUp.reset();
  if (!co_await Closed("SlgFlagUpgradeDialog")) co_return false;
  if (!TapButton(cardShown()->_overviewBtn, "the first banner's overview button")) co_return false;
  if (!co_await WaitFor([&] { return plant->_starPopup && plant->_starPopup->Visible(); }, "the banner's star popup"))
    co_return false;
  core::Log::Info("[Demo] reach: planting page's upgrade tab: banner " + std::to_string(raised) + " raised from star " +
                  std::to_string(starBefore) + " to " + std::to_string(starBefore + 1) +
                  " by its upgrade button with its star-up screen, its star popup shown from its overview button");
  if (!TapButton(plant->_page->GetChildAt(0), "the planting page's plant tab")) co_return false;
  auto plantTab = [&] {
    return plant->_pageType == camp::SlgPlantFlagDialog::PageType::Plant && plant->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(plantTab, "the plant tab's banners")) co_return false;
  if (!detail_DemoScriptCampFlags::TapPlantingSlots(*plant)) co_return false;
  if (!detail_DemoScript::TapControl(plant->_list->GetChildAt(0), "the planting page's first banner")) co_return false;
  const std::int32_t chosen = plant->_curSelectFlagId;
  if (chosen != kWolfBanner || !TapButton(plant->_plantBtn, "the planting page's plant button")) {
    core::Log::Error("[Demo] the planting page's first card chose banner " + std::to_string(chosen));
    co_return false;
  }
  plant.reset();
  auto ask = co_await Shown<quest::MsgDialog>("MsgDialog", "the replanting's question",
                                              [](const quest::MsgDialog& d) { return d.Content != nullptr; });
  if (!ask || !TapButton(ask->Content->GetChildByPath("widget.okBtn"), "the replanting question's OK button")) co_return false;
  ask.reset();
  const auto replanted = [&] { return planted() && planted()->vfxPlays > effectsBefore; };
  if (!co_await WaitFor(replanted, "the slot item's planting effect")) co_return false;
  if (!co_await Closed("MsgDialog")) co_return false;
  if (!co_await Closed("SlgPlantFlagDialog")) co_return false;
  auto* locked = HudOf<camp::SlgFlagHud>(base, kLocked);
  if (!TapButton(locked, "the locked flag slot's HUD item")) co_return false;
  core::Log::Info("[Demo] reach: town gate's flag slots tapped on the base screen: slot " + std::to_string(kPlanted % 100) +
                  " opened its planted flag's screen, whose replant button planted banner " + std::to_string(kWolfBanner) +
                  " in its place with the slot's planting effect, slot " + std::to_string(kLocked % 100) +
                  " (locked) told its unlock level");
  co_return true;
}

platform::Task<bool> DemoScript::QuickLearnAtWarCollege(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCamp;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return false;
  // The recommended skill's tree again; its one-click button opens the one-click research, whose
  // slider's add button asks for one level more, learnt at once with the bag's speed-ups.
  auto tree = co_await OpenRecommendedTree(base);
  if (!tree || !TapButton(tree->buffCamp->oneKeyBtn, "the skill's one-click button")) co_return false;
  const std::int32_t skill = tree->buffCamp->_selectTalentId;
  tree.reset();
  auto quick = co_await Shown<camp::OneClickResearchDialog>(
      "OneClickResearchDialog", "the one-click research",
      [skill](const camp::OneClickResearchDialog& d) { return d.talentId == skill && d.slider && d.oneKeyBtn; });
  if (!quick) co_return false;
  const std::int32_t before = camp::SlgBuildingHelper::GetTalentLevel(*agent, skill);
  if (!TapButton(quick->slider->_addBtn, "the one-click slider's add button")) co_return false;
  co_await platform::Yield();
  if (!TapButton(quick->oneKeyBtn, "the one-click research's button")) co_return false;
  auto ask = co_await Shown<quest::MsgDialog>("MsgDialog", "the one-click research's question",
                                              [](const quest::MsgDialog& d) { return d.Content != nullptr; });
  if (!ask || !TapButton(ask->Content->GetChildByPath("widget.okBtn"), "the one-click question's OK button")) co_return false;
  ask.reset();
  quick.reset();
  // The server's answer raises the skill, which opens the one-click result.
  auto result = co_await Shown<ui::UIDialog>(
      "OneClickLearningSuccessDialog", "the one-click research's result",
      [&](const ui::UIDialog&) { return camp::SlgBuildingHelper::GetTalentLevel(*agent, skill) > before; });
  if (!result) co_return false;
  result.reset();
  if (!co_await Closed("OneClickLearningSuccessDialog")) co_return false;
  if (!co_await Closed("MsgDialog")) co_return false;
  if (!co_await CloseCollegeScreens()) co_return false;
  core::Log::Info("[Demo] reach: war college one-click research from the skill's tree: skill " + std::to_string(skill) +
                  " from level " + std::to_string(before) + " to " +
                  std::to_string(camp::SlgBuildingHelper::GetTalentLevel(*agent, skill)));
  co_return true;
}

}  // namespace client
