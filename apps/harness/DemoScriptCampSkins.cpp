// The tour's march-team skins: on the world map the player taps his own main camp, whose tile
// detail's decoration button opens the skin screen; its coach tab lists the wagon skins, the team
// tabs turn to the second team and refuse the locked third, the active skill's icon shows its tip,
// the locked Banner wagon is unlocked with the forge stone its row asks for (the new-skin screen
// shows it when the server's skin push comes) and worn by the first team.
// The decorate screen opened from the base screen's decoration button: its only-owned box ticked,
// then its camp and building pages, which list only the camps and buildings the player has.
#include <functional>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/skins/CampDecorateDialog.h"
#include "camp/skins/SlgCustomization.h"
#include "camp/skins/SlgSkinChange.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "mapscreens/SlgWorldDialog.h"
#include "mapscreens/TileDetailCampPanels.h"
#include "net/messages/slgskin.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace client {

namespace detail_DemoScriptCampSkins {

using detail_DemoScript::Click;
using detail_DemoScript::WaitUntil;

constexpr std::int32_t kOwnCampTile = 1048596;  // the player's main camp in the area feed
constexpr std::int32_t kBannerWagon = 4;        // the coach skin the player does not own yet

using Customization = camp::SlgBuildingCustomizationDialog;

std::shared_ptr<Customization> Screen() { return DemoScript::Visible<Customization>("SlgBuildingCustomizationDialog"); }

// The decoration button of the own camp's tile detail, once the detail shows the camp.
platform::GButton* DecorateButton() {
  auto detail = DemoScript::Visible<mapscreens::SlgTileDetailDialog>("SlgTileDetailDialog");
  auto* panel = detail ? dynamic_cast<mapscreens::TileDetailCampUnitPanel*>(detail->Panel()) : nullptr;
  return panel && panel->UnitTitle ? panel->UnitTitle->_btnDecorate : nullptr;
}

// A child of a tab list by its name; null without one.
platform::GObject* Tab(platform::GList* list, const char* name) { return list ? list->GetChild(name) : nullptr; }

// The record of a skin the player owns; null before its push.
const pbproto::SlgSkinInfo* Owned(std::int32_t skin) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return nullptr;
  for (const pbproto::SlgSkinInfo& info : agent->Get<camp::SlgBCustomizationData>().SkinInfos) {
    if (info.Skin == skin) return &info;
  }
  return nullptr;
}

}  // namespace detail_DemoScriptCampSkins

platform::Task<bool> DemoScript::DressCoachInSkin() {
  using namespace detail_DemoScriptCampSkins;
  auto world = co_await detail_DemoScript::OpenWorldWithTeams(0);
  if (!world) co_return false;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<worldmap::SlgWorldDriver>().HasWorld()) co_return false;
  worldmap::SlgWorld& map = agent->Get<worldmap::SlgWorldDriver>().GetWorld();
  if (!co_await detail_DemoScript::TapTile(map, kOwnCampTile)) co_return false;
  core::Log::Info("[Demo] tap the own main camp's tile " + std::to_string(kOwnCampTile) + " on the world map");
  if (!co_await WaitUntil([] { return DecorateButton() != nullptr; }, "the own camp's tile detail")) co_return false;
  if (!Click(DecorateButton(), "the tile detail's decoration button")) co_return false;
  const auto listed = [] {
    auto screen = Screen();
    return screen && screen->_tab && screen->_wallList1 && screen->_wallList1->NumItems() == 2;
  };
  if (!co_await WaitUntil(listed, "the skin screen with its 2 wagon skins")) co_return false;
  auto screen = Screen();

  if (!Click(Tab(screen->_tab, "coach"), "the skin screen's coach tab")) co_return false;
  if (screen->_curSlgSkinType != pbproto::SlgSkinType::SlgSkinCoach ||
      screen->_curSlgSkinUnitID != pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach1) {
    core::Log::Error("[Demo] the coach tab did not turn to the first team's skins");
    co_return false;
  }
  // The third team is not formed: its tab is refused and the second team's stays chosen.
  if (!Click(Tab(screen->_coachTabLst, "team2"), "the second team's tab")) co_return false;
  if (!Click(Tab(screen->_coachTabLst, "team3"), "the third team's tab")) co_return false;
  if (screen->_selectCoachTabBtnIdx != 1) {
    core::Log::Error("[Demo] the locked third team's tab was taken");
    co_return false;
  }
  if (!Click(Tab(screen->_coachTabLst, "team1"), "the first team's tab")) co_return false;

  // The worn wagon's active skill: its icon shows the skill's tip.
  auto* skills =
      screen->_coachSkillInfo ? dynamic_cast<platform::GList*>(screen->_coachSkillInfo->GetChild("skillLst")) : nullptr;
  auto* active = skills && skills->NumChildren() > 0 ? skills->GetChildAt(0)->AsCom() : nullptr;
  if (!detail_DemoScript::TapControl(active ? active->GetChild("skillItem") : nullptr, "the wagon's active skill"))
    co_return false;
  if (!screen->_skillTips || !screen->_skillTips->Visible() || !screen->_skillTips->_name ||
      screen->_skillTips->_name->Text().empty()) {
    core::Log::Error("[Demo] the active skill's tip did not show");
    co_return false;
  }
  const std::string skill = screen->_skillTips->_name->Text();

  // The locked Banner wagon: chosen, unlocked with its forge stone, then worn.
  if (!detail_DemoScript::TapControl(screen->_wallList1->NumChildren() > 1 ? screen->_wallList1->GetChildAt(1) : nullptr,
                                     "the Banner wagon's cell"))
    co_return false;
  if (!Click(screen->_wear, "the skin screen's unlock button")) co_return false;
  if (!co_await WaitUntil([] { return Visible<ui::UIDialog>("SlgBuildingSkinNewGetDialog") != nullptr; },
                          "the new-skin screen of the Banner wagon"))
    co_return false;
  if (auto shown = ui::UIDialogManager::Instance().GetDialog("SlgBuildingSkinNewGetDialog")) shown->Close();
  if (!co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog("SlgBuildingSkinNewGetDialog"); },
                          "the new-skin screen to close"))
    co_return false;
  screen = Screen();
  if (!screen || !Click(screen->_wear, "the skin screen's wear button")) co_return false;
  const auto worn = [] {
    const pbproto::SlgSkinInfo* info = Owned(kBannerWagon);
    return info && info->IsWear;
  };
  if (!co_await WaitUntil(worn, "the Banner wagon worn by the first team")) co_return false;

  if (!Click(screen->_backBtn, "the skin screen's back button")) co_return false;
  screen.reset();
  // The tile detail stays under the skin screen; the skin screen's mask covers it, so it is closed.
  if (auto detail = ui::UIDialogManager::Instance().GetDialog("SlgTileDetailDialog")) detail->Close();
  world->Close();
  world.reset();
  if (auto bar = Visible<home::HomeTabWidget>("HomeTabWidget")) Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SlgWorldDialog", "SlgTileDetailDialog", "SlgBuildingCustomizationDialog"},
                                          "the world screen", detail_DemoScript::OutOfTheWorld, std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info(
      "[Demo] reach: march-team skins dressed from the own camp's decoration button: the coach tab's 2 wagons, "
      "the locked third team refused, the skill " +
      skill + " shown, the Banner wagon unlocked and worn by the first team");
  co_return true;
}

platform::Task<bool> DemoScript::ShowOwnedDecorations() {
  using namespace detail_DemoScriptCampSkins;
  if (!co_await detail_DemoScript::TapBaseButton(config::SystemUnlockID::CampSkin, "decoration")) co_return false;
  std::shared_ptr<camp::CampDecorateDialog> screen;
  const auto shown = [&screen] {
    screen = Visible<camp::CampDecorateDialog>("CampDecorateDialog");
    return screen && screen->_onlyBtn && screen->_tab;
  };
  if (!co_await WaitUntil(shown, "the decorate screen with its only-owned box and page tabs")) co_return false;
  if (!Click(screen->_onlyBtn, "the decorate screen's only-owned box")) co_return false;
  if (screen->_showAll) {
    core::Log::Error("[Demo] the decorate screen's only-owned box left every skin listed");
    co_return false;
  }
  std::string pages;
  for (const char* tab : {"camps", "normal", "sets"}) {
    if (!Click(screen->_tab->GetChild(tab), (std::string("the decorate screen's ") + tab + " tab").c_str())) co_return false;
    const std::size_t listed = screen->_campDecoratePageType == camp::CampDecoratePageType::SkinSet ? screen->_skinCollects.size()
                                                                                                    : screen->_skins.size();
    pages += std::string(pages.empty() ? "" : ", ") + tab + " " + std::to_string(listed);
  }
  if (!Click(screen->_backBtn, "the decorate screen's back button")) co_return false;
  screen.reset();
  if (auto base = ui::UIDialogManager::Instance().GetDialog("SLBDialog")) base->Close();
  if (auto bar = Visible<home::HomeTabWidget>("HomeTabWidget")) Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"CampDecorateDialog", "SLBDialog"}, "the decorate screen", std::function<bool()>(),
                                          std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: decorate screen's owned skins listed from the base screen's decoration button: " + pages);
  co_return true;
}

}  // namespace client
