// The tour's visits to the base and the world: the base screen, its hall levelled, its buildings
// opened, the sawpit collected, the war college's gold and the coach camp's part composed; the
// world map entered with its teams, its mark list, and its tiles tapped open as a finger taps them.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "camp/base/SLBDialog.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/base/SlgBuildingCoachDialog.h"
#include "camp/base/SlgCampHuds.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgMainCityDialog.h"
#include "camp/buildings/SlgQueueDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/parts/PartCompose.h"
#include "camp/parts/PartComposeDialogs.h"
#include "camp/parts/PartDetailDialog.h"
#include "camp/parts/SlgPart.h"
#include "camp/scene/SLBManager.h"
#include "camp/scene/SLBWorld.h"
#include "config/Accessory.h"
#include "config/AccessoryTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/AppsClient.h"
#include "hero/ui/HeroAltarDialog.h"
#include "home/HomeTabWidget.h"
#include "home/building/BuffSelectDialog.h"
#include "home/building/BuildConfirmDialog.h"
#include "home/building/BuildingDetailDialog.h"
#include "home/building/BuildingHelper.h"
#include "home/building/TalentHelper.h"
#include "item/ItemSourceDialog.h"
#include "item/PropsUseDialog.h"
#include "mapscreens/SlgMarkListDialog.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "mapscreens/SlgWorldDialog.h"
#include "mapscreens/TileDetailCampPanels.h"
#include "mapscreens/TileDetailCastlePanel.h"
#include "mapscreens/TileDetailUnitPanels.h"
#include "modes/lineup/SlgGroupDialog.h"
#include "net/messages/SlgUnitViews.h"
#include "net/messages/slgmark.pb.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Touches.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SystemFuncList.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/TilePosHelper.h"

namespace client {

namespace detail_DemoScriptVisits {
// Waits for the base screen's HUD item of building `id` (the HUD items come as the building models
// load, a few a frame) and taps it.
platform::Task<bool> TapHud(camp::SLBDialog& base, std::int32_t id, std::string what) {
  auto made = [&] {
    const auto hud = base._panel->_dict.find(id);
    return hud != base._panel->_dict.end() && hud->second;
  };
  if (!co_await detail_DemoScript::WaitUntil(made, what)) co_return false;
  co_return detail_DemoScript::Click(base._panel->_dict.find(id)->second.get(), what.c_str());
}
}  // namespace detail_DemoScriptVisits

platform::Task<bool> DemoScript::VisitBase() {
  using detail_DemoScript::Click;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  // The client carries no art: the base scene's ground gets a plain stand-in texture.
  detail_DemoScript::RegisterStandInTexture(data::ClientParameterFields::SlBBackgroundRes, 256, 256);
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->shopBtn : nullptr, "the Building tab")) {
    core::Log::Error("[Demo] the home tab bar has no Building tab to tap");
    co_return false;
  }
  std::shared_ptr<camp::SLBDialog> base;
  auto built = [&] {
    base = Visible<camp::SLBDialog>("SLBDialog");
    return base && base->_world && base->_mgr && base->_mgr->world() == base->_world;
  };
  if (!co_await WaitFor(built, "the base screen")) co_return false;
  // Its first frames: the models load a few per frame and each ready model gets its HUD item.
  for (int i = 0; i < 30 && !(base->_panel && !base->_panel->_dict.empty()); ++i) co_await platform::Yield();
  const camp::SLBWorld& world = *base->_world;
  if (!detail_DemoScript::Shows(world.buildings.Count() > 0, "the base screen")) co_return false;
  core::Log::Info("[Demo] the base screen shows " + std::to_string(world.buildings.Count()) + " buildings, " +
                  std::to_string(world.sceneObjs.Count()) + " scene objects and " +
                  std::to_string(base->_panel ? base->_panel->_dict.size() : 0) + " HUD items");
  if (!co_await LevelHall(*base)) co_return false;
  if (!co_await ConfirmGranary(*base)) co_return false;
  if (!co_await OpenCampBuildings(*base)) co_return false;
  if (!co_await ShowSawpitOutputTip(*base)) co_return false;
  if (!co_await MakeGoldForCoachCamp(*base)) co_return false;
  if (!co_await BuildCoachCamp(*base)) co_return false;
  if (!co_await UnfoldResearchBars(*base)) co_return false;
  if (!co_await TapWaitQueueRow(*base)) co_return false;
  if (!co_await SpeedUpTrainerUpgrade(*base)) co_return false;
  if (!co_await StudyAtWarCollege(*base)) co_return false;
  if (!co_await QuickLearnAtWarCollege(*base)) co_return false;
  if (!co_await UpgradeFirstAidPost(*base)) co_return false;
  if (!co_await TapCampHudBubbles(*base)) co_return false;
  if (!co_await FinishFirstAidPost(*base)) co_return false;
  if (!co_await TapTownGateFlags(*base)) co_return false;
  if (!co_await DragBase(*base)) co_return false;
  base->Close();
  base.reset();
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SLBDialog"}, "the base screen");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::LevelHall(camp::SLBDialog& base) {
  using detail_DemoScript::Click;
  using detail_DemoScript::Text;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  constexpr std::int32_t kHall = 1;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !base._panel) co_return detail_DemoScript::Shows(false, "the base screen's HUD");
  if (!co_await detail_DemoScriptVisits::TapHud(base, kHall, "the hall's HUD item")) co_return false;
  std::shared_ptr<home::BuildingDetailDialog> detail;
  auto opened = [&] {
    detail = Visible<home::BuildingDetailDialog>("BuildingDetailDialog");
    return detail && detail->_buildingId == kHall && detail->_levelNum;
  };
  if (!co_await WaitFor(opened, "the hall's detail screen")) co_return false;
  const std::int32_t before = home::BuildingHelper::GetLevel(*agent, kHall);
  const std::string shownBefore = Text(detail->_levelNum);
  core::Log::Info("[Demo] the hall's detail screen shows \"" + shownBefore + "\" (level " + std::to_string(before) +
                  "); dialog stack:" + DialogStack());
  if (!Click(detail->_upGradeBtn, "the hall's upgrade button")) co_return false;
  // The server's answer pushes the hall's new record; the screen redraws from it.
  auto levelled = [&] {
    return home::BuildingHelper::GetLevel(*agent, kHall) == before + 1 && Text(detail->_levelNum) != shownBefore;
  };
  if (!co_await WaitFor(levelled, "the hall's next level on its detail screen")) co_return false;
  const std::int32_t after = home::BuildingHelper::GetLevel(*agent, kHall);
  core::Log::Info("[Demo] reach: building " + std::to_string(kHall) + " levelled from " + std::to_string(before) + " to " +
                  std::to_string(after) + " by its upgrade button, the server's record shown as \"" + Text(detail->_levelNum) +
                  "\"");
  // The detail's right arrow browses on to the research building, whose next level wants a hall
  // the account has not built yet: its upgrade button shows the condition's tip and sends nothing.
  constexpr std::int32_t kResearch = 4;
  for (std::size_t step = 0; step < detail->_buildings.size() && detail->_buildingId != kResearch; ++step) {
    if (!Click(detail->_rightBtn, "the detail screen's right arrow")) co_return false;
  }
  if (detail->_buildingId != kResearch) co_return detail_DemoScript::Shows(false, "the research building's detail");
  const std::string refusal = home::BuildingHelper::GetBuildingName(1) + " must reach level 5 before " +
                              home::BuildingHelper::GetBuildingName(kResearch) + " can level up";
  const std::int32_t researchBefore = home::BuildingHelper::GetLevel(*agent, kResearch);
  if (!Click(detail->_upGradeBtn, "the research building's upgrade button")) co_return false;
  if (!co_await WaitFor([&] { return TipShown(refusal); }, "the research level-up's condition tip")) co_return false;
  core::Log::Info("[Demo] reach: the research building's detail, browsed to by the right arrow, lists its prerequisite \"" +
                  Text(detail->_tipResearch) + "\" and its upgrade button shows \"" + refusal + "\" at level " +
                  std::to_string(researchBefore));
  if (!co_await ChooseResearch(*detail)) co_return false;
  if (!Click(detail->_backBtn, "the detail screen's back button")) co_return false;
  auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("BuildingDetailDialog"); };
  detail.reset();
  co_return co_await WaitFor(closed, "the hall's detail screen to close");
}

platform::Task<bool> DemoScript::ChooseResearch(home::BuildingDetailDialog& detail) {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t running = agent ? home::TalentHelper::GetInResearchTalentId(*agent) : 0;
  if (running < 1) co_return detail_DemoScript::Shows(false, "the login's running research");
  // The study button opens the research choice on the running research, whose item button (the
  // research runs) opens the research's speed-up screen.
  auto* study = detail._study && detail._study->_studyBtn ? detail._study->_studyBtn->Content() : nullptr;
  if (!Click(study, "the research building's study button")) co_return false;
  std::shared_ptr<home::BuffSelectDialog> choice;
  auto shown = [&] {
    choice = Visible<home::BuffSelectDialog>("BuffSelectDialog");
    return choice && choice->_buffCamp && choice->_buffCamp->_selectTalentId == running && choice->_buffCamp->_itemBtn &&
           choice->_list && choice->_list->NumChildren() >= 2;
  };
  if (!co_await WaitFor(shown, "the research choice on the running research")) co_return false;
  if (!Click(choice->_buffCamp->_itemBtn, "the running research's item button")) co_return false;
  auto speedUp = [] { return Visible<ui::UIDialog>("ItemSpeedDetailDialog") != nullptr; };
  if (!co_await WaitFor(speedUp, "the running research's speed-up screen")) co_return false;
  ui::UIHelper::CloseDialog("ItemSpeedDetailDialog");
  auto speedUpClosed = [] { return !ui::UIDialogManager::Instance().GetDialog("ItemSpeedDetailDialog"); };
  if (!co_await WaitFor(speedUpClosed, "the research's speed-up screen to close")) co_return false;
  // A talent of the tree's second floor, tapped, becomes the chosen one: the bottom panel shows it.
  auto* floor = dynamic_cast<home::BuffSelectItem*>(choice->_list->GetChildAt(1));
  auto* cell = floor && floor->_list && floor->_list->NumChildren() > 0
                   ? dynamic_cast<home::BuffListItem*>(floor->_list->GetChildAt(0))
                   : nullptr;
  const std::int32_t talent = cell ? cell->_talentId : 0;
  if (talent < 1 || talent == running) co_return detail_DemoScript::Shows(false, "a talent of the tree's second floor");
  if (!TapControl(cell, "the tree's second floor's first talent")) co_return false;
  auto chosen = [&] { return choice->_buffCamp->_selectTalentId == talent && choice->_cacheSelect == talent; };
  if (!co_await WaitFor(chosen, "the tapped talent shown on the bottom panel")) co_return false;
  const std::string name = choice->_buffCamp->_name ? choice->_buffCamp->_name->Text() : std::string();
  if (!Click(choice->_backBtn, "the research choice's back button")) co_return false;
  choice.reset();
  auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("BuffSelectDialog"); };
  if (!co_await WaitFor(closed, "the research choice to close")) co_return false;
  core::Log::Info("[Demo] reach: research choice opened from the research building's study button: talent " +
                  std::to_string(running) + " in research, its speed-up screen opened from the item button, talent " +
                  std::to_string(talent) + " (\"" + name + "\") chosen in the tree");
  co_return true;
}

platform::Task<bool> DemoScript::ConfirmGranary(camp::SLBDialog& base) {
  using detail_DemoScript::Click;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  constexpr std::int32_t kGranary = 6;
  if (!base._panel) co_return detail_DemoScript::Shows(false, "the base screen's HUD");
  if (!co_await detail_DemoScriptVisits::TapHud(base, kGranary, "the granary's HUD item")) co_return false;
  std::shared_ptr<home::BuildConfirmDialog> confirm;
  auto opened = [&] {
    confirm = Visible<home::BuildConfirmDialog>("BuildConfirmDialog");
    return confirm && confirm->_buildID == kGranary && confirm->_isBuilding;
  };
  if (!co_await WaitFor(opened, "the granary's build confirmation")) co_return false;
  std::string conditions;
  for (const auto& cell : confirm->_conditionDatas) {
    conditions += (conditions.empty() ? "" : ", ") + cell.desc + (cell.isOK ? " (met)" : " (unmet)");
  }
  const bool met = confirm->_condOK;
  if (!Click(confirm->_goBtn, "the granary's go button")) co_return false;
  confirm.reset();
  auto pointed = [&] {
    return !ui::UIDialogManager::Instance().GetDialog("BuildConfirmDialog") &&
           static_cast<const ui::UIDialog&>(base).state == ui::State::Visible;
  };
  if (!co_await WaitFor(pointed, "the base screen after the granary's go button")) co_return false;
  core::Log::Info("[Demo] reach: the granary's build confirmation opened from its HUD item: " + conditions +
                  (met ? "" : ", its go button back to the base screen"));
  co_return true;
}

platform::Task<bool> DemoScript::OpenCampBuildings(camp::SLBDialog& base) {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitFor;
  if (!base._panel) co_return detail_DemoScript::Shows(false, "the base screen's HUD");
  struct CampTap {
    std::int32_t campId;
    const char* screen;
  };
  constexpr CampTap kCamps[] = {{10301, "SlgBuildingResourceDialog"},
                                {10302, "SlgBuildingSubResourceDialog"},
                                {10801, "SlgBuildingTownGateDialog"},
                                {11201, "SlgFirstAidDialog"},
                                {10901, "SlgBuildingCoachDialog"},
                                {10903, "BuildConfirmDialog"},
                                {11001, "SlgBuildingWarCollegeDialog"},
                                {10201, "SlgUpgradeDialog"},
                                {10101, "SlgMainCityDialog"}};
  std::string opened;
  for (const CampTap& camp : kCamps) {
    const std::string what = "the HUD item of camp " + std::to_string(camp.campId);
    auto hudMade = [&] {
      const auto hud = base._panel->_dict.find(camp.campId);
      return hud != base._panel->_dict.end() && hud->second;
    };
    if (!co_await WaitFor(hudMade, what.c_str())) co_return false;
    if (!Click(base._panel->_dict.find(camp.campId)->second.get(), what.c_str())) co_return false;
    auto shown = [&] { return Visible<ui::UIDialog>(camp.screen) != nullptr; };
    if (!co_await WaitFor(shown, camp.screen)) co_return false;
    opened += (opened.empty() ? "" : ", ") + std::to_string(camp.campId) + " " + camp.screen;
    if (auto screen = ui::UIDialogManager::Instance().GetDialog(camp.screen)) screen->Close();
    auto closed = [&] { return !ui::UIDialogManager::Instance().GetDialog(camp.screen); };
    if (!co_await WaitFor(closed, camp.screen)) co_return false;
  }
  core::Log::Info("[Demo] reach: camp buildings' screens opened from their HUD items on the base screen: " + opened);
  if (!co_await OpenResearchQueue(base)) co_return false;
  co_return co_await CollectSawpit(base);
}

platform::Task<bool> DemoScript::OpenResearchQueue(camp::SLBDialog& base) {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitFor;
  // The city's fourth build queue opens with the second level of the war college's research 1
  // (`CampBuilder` row 4), which the login's account has not learnt: its cell offers the research.
  constexpr std::int32_t kCity = 10101;
  constexpr std::int32_t kQueue = 4;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !base._panel) co_return detail_DemoScript::Shows(false, "the base screen's HUD");
  if (camp::SlgBuildingHelper::IsBuildingQueueUnlock(*agent, kQueue)) {
    co_return detail_DemoScript::Shows(false, "the city's fourth build queue locked behind its research");
  }
  const auto hud = base._panel->_dict.find(kCity);
  if (hud == base._panel->_dict.end() || !Click(hud->second.get(), "the city's HUD item")) co_return false;
  auto queueCell = []() -> camp::SlgBuildingUnlockItem* {
    auto city = Visible<camp::SlgMainCityDialog>("SlgMainCityDialog");
    platform::GList* list = city && city->_list ? city->_list->Content() : nullptr;
    for (int i = 0; list && i < list->NumChildren(); ++i) {
      auto* cell = dynamic_cast<camp::SlgBuildingUnlockItem*>(list->GetChildAt(i));
      if (cell && cell->_buildId == kQueue) return cell;
    }
    return nullptr;
  };
  if (!co_await WaitFor(queueCell, "the city screen's fourth build queue")) co_return false;
  // The city's master attributes, not active in the login, are activated by their button: the
  // server's record of the city opens them, which plays the panel's activation effect.
  auto city = Visible<camp::SlgMainCityDialog>("SlgMainCityDialog");
  camp::SlgHeroAttrComp* master = city ? city->_heroAttrComp.get() : nullptr;
  if (!master || !Click(master->_activeBtn, "the city's master attributes' activation button")) co_return false;
  auto opened = [&] {
    const pbproto::CampInfo* info = camp::SlgBuildingHelper::GetCampInfo(*agent, kCity);
    return info && info->OpenCampAttr >= 1 && master->_activeState && master->_activeState->SelectedIndex() == 1;
  };
  if (!co_await WaitFor(opened, "the city's master attributes active")) co_return false;
  core::Log::Info("[Demo] reach: the city's master attributes activated from its screen: the server's record of city " +
                  std::to_string(kCity) + " opens them");
  master = nullptr;
  city.reset();
  if (!Click(queueCell(), "the city screen's fourth build queue")) co_return false;
  auto lockPage = [] {
    auto queue = Visible<camp::SlgQueueDialog>("SlgQueueDialog");
    return queue && queue->_index == kQueue && queue->_queueState == camp::SlgQueueState::Lock;
  };
  if (!co_await WaitFor(lockPage, "the build queue's lock page")) co_return false;
  auto queue = Visible<camp::SlgQueueDialog>("SlgQueueDialog");
  const std::string lockText = detail_DemoScript::Text(queue->_lockDesc);
  if (!Click(queue->_btnGo, "the build queue's go button")) co_return false;
  queue.reset();
  // The go button closes the queue and the city screens and opens the research in the college.
  auto research = [] {
    auto learning = Visible<camp::SlgBuildingWarCollegeLearningDialog>("SlgBuildingWarCollegeLearningDialog");
    return learning && !ui::UIDialogManager::Instance().GetDialog("SlgQueueDialog") &&
           !ui::UIDialogManager::Instance().GetDialog("SlgMainCityDialog");
  };
  if (!co_await WaitFor(research, "the research the build queue waits for")) co_return false;
  if (auto learning = ui::UIDialogManager::Instance().GetDialog("SlgBuildingWarCollegeLearningDialog")) learning->Close();
  auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("SlgBuildingWarCollegeLearningDialog"); };
  if (!co_await WaitFor(closed, "the research screen to close")) co_return false;
  core::Log::Info("[Demo] reach: the city's fourth build queue showed its lock page (\"" + lockText +
                  "\"), whose go button opened the war college's research it waits for");
  co_return true;
}

platform::Task<bool> DemoScript::CollectSawpit(camp::SLBDialog& base) {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitFor;
  // The sawpit (10302) has stored half an hour of its output since the login's last collection:
  // its HUD item shows the collect bubble, whose tap asks the server to collect it.
  constexpr std::int32_t kSawpit = 10302;
  // Looked up again each time: the panel may remake its items.
  auto hud = [&]() -> camp::SlgSubResourceHud* {
    if (!base._panel) return nullptr;
    const auto it = base._panel->_dict.find(kSawpit);
    return it != base._panel->_dict.end() ? dynamic_cast<camp::SlgSubResourceHud*>(it->second.get()) : nullptr;
  };
  auto prompted = [&] {
    camp::SlgSubResourceHud* item = hud();
    return item && item->_hasPrompt && item->_hasPrompt->SelectedIndex() == 1;
  };
  if (!co_await WaitFor(prompted, "the sawpit's collect bubble")) co_return false;
  if (!Click(hud()->_promptBubble, "the sawpit's collect bubble")) co_return false;
  // The server's answer restarts the storage: the bubble goes.
  auto collected = [&] {
    camp::SlgSubResourceHud* item = hud();
    return item && item->_hasPrompt && item->_hasPrompt->SelectedIndex() == 0;
  };
  if (!co_await WaitFor(collected, "the sawpit's output collected")) co_return false;
  // The answer shows what was collected (the sample sawpit's camp food, 920, which the base
  // screen's currency bar does not show): the item's reward tip, and copies of it fly from the
  // sawpit to the bag button.
  auto shown = [&] {
    camp::SlgSubResourceHud* item = hud();
    return item && item->_rewardTip && item->_rewardTip->Visible() && base.AllFlyCount > 0;
  };
  if (!co_await WaitFor(shown, "the collected output's tip and flight")) co_return false;
  core::Log::Info("[Demo] reach: sawpit's output collected from its HUD item's bubble on the base screen, its tip shown and " +
                  std::to_string(base.AllFlyCount) + " copies flying to the bag");
  co_return true;
}

namespace detail_DemoScript {

// The world's stand-ins registered, taps the home tab bar's world-map tab; false, with its line,
// when the bar has none.
bool TapWorldTab() {
  RegisterWorldStandIns();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (Click(bar ? bar->slgWorldBtn : nullptr, "the world-map tab")) return true;
  core::Log::Error("[Demo] the home tab bar has no world-map tab to tap");
  return false;
}

// Taps the world-map tab and waits for the world screen over the entered world with at least
// `icons` team icons on its map; null (with its line) when it never comes.
platform::Task<std::shared_ptr<mapscreens::SlgWorldDialog>> OpenWorldWithTeams(int icons) {
  if (!TapWorldTab()) co_return nullptr;
  std::shared_ptr<mapscreens::SlgWorldDialog> world;
  auto entered = [&] {
    world = Visible<mapscreens::SlgWorldDialog>("SlgWorldDialog");
    core::GameAgent* agent = core::GameAgent::Default();
    return world && agent && agent->Get<worldmap::SlgWorldDriver>().IsEntered() && world->_coachList &&
           world->_coachList->NumChildren() >= icons;
  };
  if (!co_await WaitFor(entered, "the world screen with its team icons")) co_return nullptr;
  co_return world;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::VisitWorld() {
  using namespace detail_DemoScript;
  if (!TapWorldTab()) co_return false;
  std::shared_ptr<mapscreens::SlgWorldDialog> screen;
  auto entered = [&] {
    screen = Visible<mapscreens::SlgWorldDialog>("SlgWorldDialog");
    core::GameAgent* agent = core::GameAgent::Default();
    return screen && agent && agent->Get<worldmap::SlgWorldDriver>().IsEntered() && screen->LastPosLabel().has_value();
  };
  if (!co_await WaitFor(entered, "the world screen over the world map")) co_return false;
  core::Log::Info("[Demo] the world screen shows the map at position " + Text(screen->_currentPos) +
                  "; dialog stack:" + DialogStack());
  screen->Close();
  screen.reset();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SlgWorldDialog"}, "the world screen", detail_DemoScript::OutOfTheWorld);
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// DemoScriptWorld.cpp: the mark list's first mark edited in the mark editor and saved.
platform::Task<bool> EditFirstMark(mapscreens::SlgMarkListDialog& marks);
// DemoScriptWorld.cpp: the other rows' buttons, then the first mark reached by its go button.
platform::Task<bool> TendMarks(mapscreens::SlgMarkListDialog& marks, worldmap::ISlgWorld& map);

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::VisitMarkList() {
  using namespace detail_DemoScript;
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->slgWorldBtn : nullptr, "the world-map tab")) co_return false;
  std::shared_ptr<mapscreens::SlgWorldDialog> world;
  auto entered = [&] {
    world = Visible<mapscreens::SlgWorldDialog>("SlgWorldDialog");
    core::GameAgent* agent = core::GameAgent::Default();
    return world && agent && agent->Get<worldmap::SlgWorldDriver>().IsEntered();
  };
  if (!co_await WaitFor(entered, "the world screen")) co_return false;
  if (!Click(world->_btnPos, "the world screen's mark button")) co_return false;
  const auto listed = [](const mapscreens::SlgMarkListDialog& d) { return !d.showInfo.empty(); };
  std::shared_ptr<mapscreens::SlgMarkListDialog> marks =
      co_await WaitVisible<mapscreens::SlgMarkListDialog>("SlgMarkListDialog", "the mark list's rows", listed);
  if (!marks) co_return false;
  std::string rows;
  for (const mapscreens::MarkListData& row : marks->showInfo) {
    rows += "\n  tile " + std::to_string(row.TileIndex) + " \"" + (row.info ? row.info->Desc : std::string()) + "\" tag " +
            std::to_string(row.info ? row.info->Tag : 0) + (row.type == 2 ? " shared" : " personal") +
            (row.info && row.info->IsTop ? " pinned" : "");
  }
  core::Log::Info("[Demo] the mark list shows " + std::to_string(marks->_list ? marks->_list->NumItems() : 0) + " rows:" + rows +
                  "\n; dialog stack:" + DialogStack());
  if (!co_await EditFirstMark(*marks)) co_return false;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<worldmap::SlgWorldDriver>().HasWorld()) {
    core::Log::Error("[Demo] the world map is not there");
    co_return false;
  }
  if (!co_await TendMarks(*marks, agent->Get<worldmap::SlgWorldDriver>().GetWorld())) co_return false;
  marks.reset();
  world->Close();
  world.reset();
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SlgWorldDialog", "SlgMarkListDialog"}, "the mark list and the world screen",
                                          detail_DemoScript::OutOfTheWorld, "the mark list");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::ComposeCampPart() {
  using namespace detail_DemoScript;
  using Parts = camp::SlgBuildingHelper;
  std::shared_ptr<mapscreens::SlgWorldDialog> world = co_await OpenWorldWithTeams(1);
  if (!world) co_return false;
  if (!Click(world->_coachList->GetChildAt(0), "the first team's icon on the map")) co_return false;
  auto team = co_await WaitVisible<modes::SlgGroupDialog>(
      "SlgGroupDialog", "the team screen from the map", [](const modes::SlgGroupDialog& d) {
        return !d._Coachs.empty() && d._groupList && d._groupList->GetButton(config::SystemUnlockID::SlbGroupCoach);
      });
  if (!team) co_return false;
  if (!Click(team->_groupList->GetButton(config::SystemUnlockID::SlbGroupCoach), "the team screen's coach button"))
    co_return false;
  auto coach = co_await WaitVisible<camp::SlgBuildingCoachDialog>(
      "SlgBuildingCoachDialog", "the coach camp's screen",
      [](const camp::SlgBuildingCoachDialog& d) { return d._tabLst && d._tabLst->GetChild("part") && d._part; });
  if (!coach) co_return false;
  const std::int32_t campId = coach->_campID;
  core::Log::Info("[Demo] the team screen's coach button opened the screen of coach camp " + std::to_string(campId) +
                  "; dialog stack:" + DialogStack());
  if (!Click(coach->_tabLst->GetChild("part"), "the coach camp's part tab")) co_return false;
  auto* tab = dynamic_cast<camp::SlgPart*>(coach->_part);
  if (!co_await WaitFor([&] { return tab && tab->_campId == campId && tab->_compose; }, "the part tab of the coach camp"))
    co_return false;
  const auto worn = [campId] { return Parts::GetAccessoryInfoByOnwer(campId); };
  const std::size_t wornBefore = worn().size();
  // Put on: the best unworn part of each slot, answered by the server's part push.
  if (!Click(tab->_oneKeyPutOn, "the part tab's one-key button")) co_return false;
  if (!co_await WaitFor([&] { return worn().size() > wornBefore && tab->Slot(1) && tab->Slot(1)->_info; }, "the parts put on"))
    co_return false;
  core::Log::Info("[Demo] the one-key button put on " + std::to_string(worn().size() - wornBefore) + " parts; coach camp " +
                  std::to_string(campId) + " wears " + std::to_string(worn().size()));
  // The worn part of the first slot, chosen by its slot, then composed on the compose tab.
  camp::PartSlotItem* slot = tab->Slot(1);
  const pbproto::AccessoryInfo target = *slot->_info;
  const bool slotTaken = slot->FireClick();
  core::Log::Info(std::string("[Demo] tap the part tab's first slot") + (slotTaken ? "" : " (not taken)"));
  if (!slotTaken || !tab->_curChooseInfo || tab->_curChooseInfo->AccessoryUid != target.AccessoryUid) co_return false;
  if (!co_await LookAtPartCandidate(*tab)) co_return false;
  if (!Click(tab->_composeTab, "the part tab's compose tab")) co_return false;
  camp::PartCompose* compose = tab->_compose;
  if (!compose->_curChooseAccessoryinfo || compose->_curChooseAccessoryinfo->AccessoryUid != target.AccessoryUid) {
    core::Log::Error("[Demo] the compose panel does not show the chosen part " + target.AccessoryUid);
    co_return false;
  }
  if (!co_await LookAtComposePanel(*compose)) co_return false;
  if (!Click(compose->_btnOneKeyAdd, "the compose panel's one-key add")) co_return false;
  if (!compose->_chooseInfo1 || !compose->_chooseInfo2) {
    core::Log::Error("[Demo] the compose panel's one-key add chose no two twins of " + target.AccessoryUid);
    co_return false;
  }
  const std::string twin1 = compose->_chooseInfo1->AccessoryUid;
  const std::string twin2 = compose->_chooseInfo2->AccessoryUid;
  if (!Click(compose->_btnStrong, "the compose panel's strengthen button")) co_return false;
  auto result = co_await WaitVisible<camp::PartInheritResultDialog>(
      "PartInheritResultDialog", "the compose result",
      [](const camp::PartInheritResultDialog& d) { return d._itemAfter != nullptr; });
  if (!result) co_return false;
  // The server's record of the composed part: the next row, shown in its slot and on the panel.
  const config::Accessory* row = config::AccessoryTable::Instance().Get(target.AccessoryID);
  const std::int32_t next = row ? row->NextID : 0;
  auto composed = [&] {
    const pbproto::AccessoryInfo* info = Parts::GetAccessoryInfoByUid(target.AccessoryUid);
    camp::PartSlotItem* shown = tab->Slot(1);
    return info && info->AccessoryID == next && shown && shown->_equip && shown->_equip->shownId == next && compose->_wearItem &&
           compose->_wearItem->shownId == next && !Parts::GetAccessoryInfoByUid(twin1) && !Parts::GetAccessoryInfoByUid(twin2);
  };
  if (!co_await WaitFor(composed, "the composed part's record on the part tab")) co_return false;
  core::Log::Info("[Demo] reach: camp part composed: part " + target.AccessoryUid + " of coach camp " + std::to_string(campId) +
                  " strengthened from row " + std::to_string(target.AccessoryID) + " to row " + std::to_string(next) + " with " +
                  twin1 + " and " + twin2 + ", the result dialog showing row " + std::to_string(result->_itemAfter->shownId) +
                  ", the server's record shown in its slot and on the compose panel as row " +
                  std::to_string(compose->_wearItem->shownId));
  if (!TapMaskUnder(*result, "the compose result")) co_return false;
  result.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("PartInheritResultDialog"); },
                        "the compose result to close"))
    co_return false;
  // The composed part's slot, tapped again while its part is the chosen one, opens the part's
  // detail (with its take-off), which the tour closes.
  camp::PartSlotItem* composedSlot = tab->Slot(1);
  if (!composedSlot || !composedSlot->FireClick()) co_return Shows(false, "the part tab's first slot tapped again");
  auto partDetail =
      co_await WaitVisible<camp::PartDetailDialog>("PartDetailDialog", "the chosen part's detail from its slot",
                                                   [](const camp::PartDetailDialog& d) { return d._curchoosePart != nullptr; });
  if (!partDetail) co_return false;
  partDetail->Close();
  partDetail.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("PartDetailDialog"); },
                        "the part's detail to close"))
    co_return false;
  core::Log::Info("[Demo] reach: camp part's detail opened from its worn slot once chosen: part " + target.AccessoryUid);
  if (!Click(coach->_backBtn, "the coach camp screen's back button")) co_return false;
  coach.reset();
  team->Close();
  team.reset();
  world->Close();
  world.reset();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home =
      WaitHome({"SlgWorldDialog", "SlgGroupDialog", "SlgBuildingCoachDialog"}, "the coach camp's part tab", OutOfTheWorld);
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::MakeGoldForCoachCamp(camp::SLBDialog& base) {
  using namespace detail_DemoScript;
  // The third coach camp (camp 10903) is not built; its first level costs 8000 gold (CampLevel), of
  // which the demo account holds 5000, and gold names the items that make it as its source (97).
  constexpr std::int32_t kCoachCamp = 10903;
  constexpr std::int32_t kGold = 1001;
  if (!base._panel) co_return Shows(false, "the base screen's HUD");
  const auto hud = base._panel->_dict.find(kCoachCamp);
  if (!Click(hud != base._panel->_dict.end() ? hud->second.get() : nullptr, "the third coach camp's HUD item")) co_return false;
  auto confirm =
      co_await WaitVisible<home::BuildConfirmDialog>("BuildConfirmDialog", "the third coach camp's build confirmation");
  if (!confirm) co_return false;
  std::int64_t need = 0;
  for (const auto& [id, count] : confirm->needItems) need = id == kGold ? count : need;
  if (!Shows(need > 0 && !confirm->checkItemsOK, "the build confirmation's lacking gold")) co_return false;
  if (!Click(confirm->_okBtn, "the build confirmation's OK button")) co_return false;
  auto source = co_await WaitVisible<item::ItemSourceDialog>(
      "ItemSourceDialog", "the gold's source screen",
      [](const item::ItemSourceDialog& d) { return d._list && d._list->NumChildren() > 0; });
  if (!source) co_return false;
  if (!Shows(source->_info.ID() == kGold && source->_target == need, "the source screen of gold for the building's count"))
    co_return false;
  auto* row = dynamic_cast<platform::GComponent*>(source->_list->GetChildAt(0));
  if (!Click(row ? row->GetChild("goBtn") : nullptr, "the source row of the items that make gold")) co_return false;
  source.reset();
  auto use = co_await WaitVisible<item::PropsUseDialog>(
      "PropsUseDialog", "the resource-use screen",
      [](const item::PropsUseDialog& d) { return d._list && d._list->NumChildren() > 0; });
  if (!use) co_return false;
  if (!Shows(use->_resId == kGold && use->_target == need, "the resource-use screen for the building's count")) co_return false;
  const int entries = use->_list->NumChildren();
  auto* oneKey = dynamic_cast<platform::GComponent*>(use->_list->GetChildAt(0));
  if (!Click(oneKey ? oneKey->GetChild("peekBtn") : nullptr, "the one-key entry's peek button")) co_return false;
  co_await platform::Yield();
  const bool popped = use->_popup && use->_popup->Visible() && use->_popup->_list;
  if (!Shows(popped && use->_popup->_list->NumChildren() == static_cast<int>(use->_combinations.size()),
             "the proposed combination's rows"))
    co_return false;
  std::string combination;
  for (const auto& [id, count] : use->_combinations)
    combination += (combination.empty() ? "" : ", ") + std::to_string(id) + " x" + std::to_string(count);
  core::Log::Info("[Demo] reach: third coach camp's build confirmation lacking gold opened the resource-use screen for " +
                  std::to_string(need) + " gold: " + std::to_string(entries - 1) + " convertible items, the combination " +
                  combination + " making " + std::to_string(use->_combinationValue));
  if (!co_await UseGoldCombination(*use, need)) co_return false;
  if (!Click(use->_backBtn, "the resource-use screen's back button")) co_return false;
  use.reset();
  auto& dialogs = ui::UIDialogManager::Instance();
  const std::array<const char*, 3> screens{"PropsUseDialog", "ItemSourceDialog", "BuildConfirmDialog"};
  for (const char* name : screens)
    if (auto d = dialogs.GetDialog(name)) d->Close();
  confirm.reset();
  auto closed = [&] {
    for (const char* name : screens)
      if (dialogs.GetDialog(name)) return false;
    return true;
  };
  const bool gone = co_await WaitFor(closed, "the third coach camp's screens to close");
  co_return gone;
}

namespace detail_DemoScript {

// The screen point (pixels, origin at the lower left) over the centre of tile `tileIndex`, for the
// world's camera: the inverse of the world's own screen-to-world step.
platform::Vector2 TileOnScreen(worldmap::ISlgWorld& world, std::int32_t tileIndex) {
  worldmap::CameraEntity* camera = world.Camera();
  const float width = static_cast<float>(platform::Screen::Width());
  const float height = static_cast<float>(platform::Screen::Height());
  if (!camera || height <= 0 || camera->Size().Height() <= 0) return {-1, -1};
  const float pixelsPerUnit = height / camera->Size().Height();
  const platform::Vector2 centre = camera->Transform().WorldPos;
  const platform::Vector2 tile = worldmap::TilePosHelper::TileToWorld(tileIndex);
  return platform::Vector2(width / 2 + (tile.x - centre.x) * pixelsPerUnit, height / 2 + (tile.y - centre.y) * pixelsPerUnit);
}

platform::Touch Finger(platform::Vector2 at, platform::TouchPhase phase, platform::Vector2 delta = {}) {
  platform::Touch touch;
  touch.position = at;
  touch.deltaPosition = delta;
  touch.phase = phase;
  return touch;
}

// One frame with this finger on the screen (none for a phase of Canceled with no position: the
// frame after a finger left).
platform::Task<> TouchFrame(platform::Touch finger) {
  std::vector<platform::Touch> touches;
  if (finger.phase != platform::TouchPhase::Canceled) touches.push_back(finger);
  platform::Input::Inject(platform::InputEvent::Touches(std::move(touches)));
  co_await platform::Yield();
}

// A frame with no finger on the screen.
platform::Touch NoFinger() {
  platform::Touch none;
  none.phase = platform::TouchPhase::Canceled;
  return none;
}

// Taps the map over tile `tileIndex` as a finger does: while the tile is off the middle of the
// screen, drags the map toward it (ending each drag with a one-pixel move, so that it flings no
// further), then a touch down and up over it. False when the tile never comes into view.
platform::Task<bool> TapTile(worldmap::ISlgWorld& world, std::int32_t tileIndex) {
  const float width = static_cast<float>(platform::Screen::Width());
  const float height = static_cast<float>(platform::Screen::Height());
  const platform::Vector2 middle(width / 2, height / 2);
  for (int drag = 0; drag < 80; ++drag) {
    const platform::Vector2 at = TileOnScreen(world, tileIndex);
    if (at.x >= width / 4 && at.x <= width * 3 / 4 && at.y >= height / 4 && at.y <= height * 3 / 4) {
      co_await TouchFrame(Finger(at, platform::TouchPhase::Began));
      co_await TouchFrame(Finger(at, platform::TouchPhase::Ended));
      co_await TouchFrame(NoFinger());
      co_return true;
    }
    // The map follows the finger: a finger moved in the direction from the tile to the middle
    // brings the tile toward the middle, at most four fifths of the screen's width a drag, across
    // the middle.
    platform::Vector2 step(middle.x - at.x, middle.y - at.y);
    const float limit = std::min(width, height) * 0.8f;
    const float length = std::sqrt(step.x * step.x + step.y * step.y);
    if (length > limit) step = platform::Vector2(step.x * limit / length, step.y * limit / length);
    const platform::Vector2 from(middle.x - step.x / 2, middle.y - step.y / 2);
    const platform::Vector2 to(middle.x + step.x / 2, middle.y + step.y / 2);
    co_await TouchFrame(Finger(from, platform::TouchPhase::Began));
    co_await TouchFrame(Finger(to, platform::TouchPhase::Moved, step));
    const platform::Vector2 last(to.x + 1, to.y);
    co_await TouchFrame(Finger(last, platform::TouchPhase::Moved, platform::Vector2(1, 0)));
    co_await TouchFrame(Finger(last, platform::TouchPhase::Ended));
    for (int i = 0; i < 3; ++i) co_await platform::Yield();
  }
  core::Log::Error("[Demo] tile " + std::to_string(tileIndex) + " never came into view on the world map");
  co_return false;
}

// Taps tile `tileIndex`, waits for the tile detail showing panel class T, with `attack` taps its
// attack button and closes the march order that opens, and closes the detail by a tap beside it;
// its panel's address (and the march order's mention), or empty (with its line) when a step does
// not come.
template <typename T>
platform::Task<std::string> OpenTileDetail(worldmap::ISlgWorld& world, std::int32_t tileIndex, const char* what,
                                           bool attack = false) {
  if (!co_await TapTile(world, tileIndex)) co_return std::string();
  core::Log::Info("[Demo] tap " + std::string(what) + "'s tile " + std::to_string(tileIndex) + " on the world map");
  std::shared_ptr<mapscreens::SlgTileDetailDialog> detail;
  auto shown = [&] {
    detail = Visible<mapscreens::SlgTileDetailDialog>("SlgTileDetailDialog");
    return detail && dynamic_cast<T*>(detail->Panel()) != nullptr;
  };
  if (!co_await WaitFor(shown, what)) co_return std::string();
  std::string name = detail->Panel()->ResourceURL();
  if constexpr (requires(T & panel) { panel._btnAttack; }) {
    // The panel's attack button: the occupy check of the player's territory limits, then the
    // march order for the attack, which the tour closes unsent.
    if (attack) {
      auto* panel = dynamic_cast<T*>(detail->Panel());
      detail.reset();
      if (!Click(panel ? panel->_btnAttack : nullptr, "the tile detail's attack button")) co_return std::string();
      auto order = co_await WaitVisible<ui::UIDialog>("SlgCoachOperationDialog", "the attack's march order");
      if (!order) co_return std::string();
      order->Close();
      order.reset();
      if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SlgCoachOperationDialog"); },
                            "the march order to close"))
        co_return std::string();
      name += ", its attack's march order";
      detail = Visible<mapscreens::SlgTileDetailDialog>("SlgTileDetailDialog");
    }
  }
  // A tap beside the panel (its mask) closes the detail, as the player closes it.
  if (detail) {
    const bool tapped = TapMaskUnder(*detail, "the tile detail");
    detail.reset();
    if (!tapped) co_return std::string();
  }
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SlgTileDetailDialog"); },
                        "the tile detail to close"))
    co_return std::string();
  co_return name;
}

// The main camp of Ann (under her shield) and the stronghold of Bob in the area feed
// (testdata/server/worldmap-area.json): their labels on the map, their tile details and the march
// orders of their attack buttons, closed unsent.
platform::Task<bool> OpenOtherPlayersTileDetails(worldmap::SlgWorld& map) {
  constexpr std::int32_t kCampTile = 1048596;
  constexpr std::int32_t kStrongholdTile = 655386;
  const std::string camp = co_await OpenTileDetail<mapscreens::TileDetailCampUnitPanel>(map, kCampTile, "Ann's main camp", true);
  if (camp.empty()) co_return false;
  const std::string stronghold =
      co_await OpenTileDetail<mapscreens::TileDetailStrongholdUnitPanel>(map, kStrongholdTile, "Bob's stronghold", true);
  if (stronghold.empty()) co_return false;
  core::Log::Info("[Demo] reach: other players' tile details opened from the world map: a main camp's (" + camp +
                  ") and a stronghold's (" + stronghold + ")");
  co_return true;
}

// The resource field of the area feed (tile 196611, gathered by Ann's march): its tile detail with
// the gatherer, the amount gathered and the speed.
platform::Task<bool> OpenResourceTileDetail(worldmap::SlgWorld& map) {
  constexpr std::int32_t kResourceTile = 196611;
  const std::string field = co_await OpenTileDetail<mapscreens::TileDetailResUnitPanel>(map, kResourceTile, "the resource field");
  if (field.empty()) co_return false;
  core::Log::Info("[Demo] reach: a resource field's tile detail opened from the world map (" + field + ")");
  co_return true;
}

// The player's second team, on its way over the map (team 2 of testdata/server/housekeeper-figure.json,
// the area feed's march m-3): a tap on its icon on the world screen makes the camera follow the
// march, which then carries the camera along; a finger's drag of the map lets it go again.
platform::Task<bool> FollowMovingTeam(mapscreens::SlgWorldDialog& screen, worldmap::SlgWorld& map) {
  constexpr const char* kMarch = "m-3";
  platform::GObject* icon =
      screen._coachList && screen._coachList->NumChildren() > 1 ? screen._coachList->GetChildAt(1) : nullptr;
  Tap(icon, "the second team's icon on the map");
  auto followed = [&map]() -> const pbproto::ISlgMovableUnitInfo* {
    worldmap::CameraEntity* camera = map.Camera();
    return camera ? dynamic_cast<const pbproto::ISlgMovableUnitInfo*>(camera->Follow().UnitInfo.get()) : nullptr;
  };
  if (!co_await WaitFor(
          [&] {
            const auto* march = followed();
            return march && march->Id() == kMarch;
          },
          "the camera to follow the second team's march"))
    co_return false;
  const platform::Vector2 from = map.Camera()->Transform().WorldPos;
  for (int i = 0; i < 120; ++i) co_await platform::Yield();
  const platform::Vector2 to = map.Camera()->Transform().WorldPos;
  if (from.x == to.x && from.y == to.y) co_return Shows(false, "the camera moving with the followed march");
  const float width = static_cast<float>(platform::Screen::Width());
  const float height = static_cast<float>(platform::Screen::Height());
  const platform::Vector2 start(width / 2, height / 2), end(width / 2 + 40, height / 2);
  co_await TouchFrame(Finger(start, platform::TouchPhase::Began));
  co_await TouchFrame(Finger(end, platform::TouchPhase::Moved, platform::Vector2(40, 0)));
  co_await TouchFrame(Finger(end, platform::TouchPhase::Ended));
  co_await TouchFrame(NoFinger());
  if (followed()) co_return Shows(false, "the camera let go of the march by the drag");
  // The march itself, tapped where it stands on the map (within its skin's size): the camera
  // follows it again, and a second drag lets it go.
  worldmap::MovableUnitEntity* march = map.MovableUnitsIndex().GetEntity(kMarch);
  worldmap::CameraEntity* camera = map.Camera();
  if (!march || !camera || height <= 0 || camera->Size().Height() <= 0) co_return Shows(false, "the march on the map");
  const float pixelsPerUnit = height / camera->Size().Height();
  const platform::Vector2 centre = camera->Transform().WorldPos;
  const platform::Vector2 at = march->Transform().WorldPos;
  march = nullptr;
  camera = nullptr;
  const platform::Vector2 onScreen(width / 2 + (at.x - centre.x) * pixelsPerUnit, height / 2 + (at.y - centre.y) * pixelsPerUnit);
  co_await TouchFrame(Finger(onScreen, platform::TouchPhase::Began));
  co_await TouchFrame(Finger(onScreen, platform::TouchPhase::Ended));
  co_await TouchFrame(NoFinger());
  if (!co_await WaitFor(
          [&] {
            const auto* followedMarch = followed();
            return followedMarch && followedMarch->Id() == kMarch;
          },
          "the camera to follow the march tapped on the map"))
    co_return false;
  co_await TouchFrame(Finger(start, platform::TouchPhase::Began));
  co_await TouchFrame(Finger(end, platform::TouchPhase::Moved, platform::Vector2(40, 0)));
  co_await TouchFrame(Finger(end, platform::TouchPhase::Ended));
  co_await TouchFrame(NoFinger());
  if (followed()) co_return Shows(false, "the camera let go of the march by the second drag");
  char moved[96];
  std::snprintf(moved, sizeof moved, "(%.1f, %.1f) to (%.1f, %.1f)", from.x, from.y, to.x, to.y);
  core::Log::Info("[Demo] reach: a moving team followed from its icon on the world screen: the camera on march " +
                  std::string(kMarch) + " moved from " + moved +
                  ", and let it go at a drag of the map; the march tapped on the map followed again, let go by a second drag");
  co_return true;
}

// DemoScriptWorld.cpp: Bob's stone quarry (its scout cost's sources, its collector's profile, its attack's march
// order closed unsent) and castle 11's rally set-up.
platform::Task<bool> ScoutAndAttackQuarry(worldmap::ISlgWorld& world);

// DemoScriptWorld.cpp: the tile details of a rally monster and a daily monster.
platform::Task<bool> OpenMonsterKindDetails(worldmap::ISlgWorld& world);

// DemoScriptWorld.cpp: the followed march's detail and back buttons on the world's HUD.
platform::Task<bool> TapFollowedMarchOptions(mapscreens::SlgWorldDialog& screen, worldmap::SlgWorld& map);

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::OpenTileDetails() {
  using namespace detail_DemoScript;
  // The area feed's castle 11 and the temporary camp of Bob (testdata/server/worldmap-area.json).
  constexpr std::int32_t kCastleTile = 655380;
  constexpr std::int32_t kTempCampTile = 131074;
  auto world = co_await OpenWorldWithTeams(0);
  if (!world) co_return false;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<worldmap::SlgWorldDriver>().HasWorld()) co_return Shows(false, "the world map");
  worldmap::SlgWorld& map = agent->Get<worldmap::SlgWorldDriver>().GetWorld();
  const std::string castle = co_await OpenTileDetail<mapscreens::TileDetailCastlePanel>(map, kCastleTile, "the castle", true);
  if (castle.empty()) co_return false;
  const std::string camp =
      co_await OpenTileDetail<mapscreens::TileDetailTempCampUnitPanel>(map, kTempCampTile, "the temporary camp");
  if (camp.empty()) co_return false;
  core::Log::Info("[Demo] reach: tile details opened from the world map: the castle's (" + castle +
                  ") and the temporary camp's (" + camp + ")");
  if (!co_await OpenOtherPlayersTileDetails(map)) co_return false;
  if (!co_await OpenResourceTileDetail(map)) co_return false;
  if (!co_await FollowMovingTeam(*world, map)) co_return false;
  if (!co_await TapFollowedMarchOptions(*world, map)) co_return false;
  if (!co_await ScoutAndAttackQuarry(map)) co_return false;
  if (!co_await OpenMonsterKindDetails(map)) co_return false;
  world->Close();
  world.reset();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = WaitHome({"SlgWorldDialog", "SlgTileDetailDialog"}, "the world screen", OutOfTheWorld);
  co_return co_await std::move(home);
}
}  // namespace client
