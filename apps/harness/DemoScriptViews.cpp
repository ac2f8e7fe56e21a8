// The taps whose screens their openers fill through the screens' own views (tools/run-demo.sh views).

#include <memory>
#include <string>
#include <utility>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "camp/base/SLBDialog.h"
#include "camp/scene/RectClickableObject.h"
#include "camp/scene/SLBManager.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "data/params/AppsClient.h"
#include "data/params/SubMessageKey_1.h"
#include "data/params/WorldmapScreens.h"
#include "gear/gems/GemHelper.h"
#include "hero/ui/HeroInfoDialog.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/HeroStats.h"
#include "home/HomeTabWidget.h"
#include "mapscreens/SlgWorldDialog.h"
#include "minigame/arcade/ricochet/MiniGame69Dialog.h"
#include "modes/lineup/SlgGroupDialog.h"
#include "modes/temple/TempleData.h"
#include "net/messages/enums.pb.h"
#include "platform/engine/Input.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Touches.h"
#include "player/UserLocalStorageHelper.h"
#include "quest/guide/GuideStrong.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIDialogManager.h"
#include "view/scene/CameraExtensions.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace client {

// Plays four stretches in a row: the help bubble, another player's hero and stats, the base map's
// border, and the world's team and gate pages. The last three each go back to the home screen,
// because the next stretch starts from the home tab bar again. The first step that fails ends the
// run with false, and the later ones are not tried.
platform::Task<bool> DemoScript::PlayViews() {
  using namespace detail_DemoScript;
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->_isFin : nullptr, "the tab bar's help bubble")) {
    core::Log::Error("[Demo] the home tab bar has no help bubble to tap");
    co_return false;
  }
  // Read straight after the tap with no wait between, so the mark must be stored while the click
  // is being handled. The default of 0 stands for no mark.
  if (player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::SubMessageKey_1, 0) != 1) {
    core::Log::Error("[Demo] the help bubble's research request came without the research notice's prompt");
    co_return false;
  }
  core::Log::Info("[Demo] the help bubble asked for research help with the research notice's prompt (today marked)");

  // Another player's hero from the line-up of his profile (opened as its openers open it): the
  // hero's look loads, the gem screens take it as their hero, and its stats button opens the
  // stats of the record.
  social::PlayerInfoDialog::Open("2003", 2, pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleSeason);
  // Filled by the predicate below, which captures it by reference; it points into the profile's
  // panel and is used while `profile` is held.
  social::RoleModel* role = nullptr;
  auto profile = co_await WaitVisible<social::PlayerInfoDialog>("PlayerInfoDialog", "the other player's profile",
                                                                [&role](const social::PlayerInfoDialog& d) {
                                                                  if (!d._infoPanel) return false;
                                                                  // The roles may exist before their records arrive,
                                                                  // so the wait lasts until one has its detail. The
                                                                  // `!role` test keeps the first such role if several
                                                                  // are filled.
                                                                  for (social::RoleModel* r : d._infoPanel->_roles)
                                                                    if (r && r->_detailInfo && !role) role = r;
                                                                  return role != nullptr;
                                                                });
  // On failure the log tells apart a profile that never opened, one without a panel, and one whose
  // roles lack records. Three roles could read " hero empty none": record present, role without a
  // record, null entry.
  if (!profile) {
    auto open =
        std::dynamic_pointer_cast<social::PlayerInfoDialog>(ui::UIDialogManager::Instance().GetDialog("PlayerInfoDialog"));
    std::string roles;
    if (open && open->_infoPanel)
      for (social::RoleModel* r : open->_infoPanel->_roles) roles += r ? (r->_detailInfo ? " hero" : " empty") : " none";
    core::Log::Info(std::string("[Demo] the profile: ") + (open ? "open" : "not open") +
                    (open && open->_infoPanel ? ", roles" + roles : ", no panel"));
    co_return false;
  }
  // The record is copied, so the hero and stats screens opened next are compared with the values
  // as they stood when the role was tapped.
  const pbproto::HeroDetailInfo shown = *role->_detailInfo;
  Tap(role, "a hero of the other player's line-up");
  // The wait asks just for some hero to be loaded; whether it is the right one is tested
  // afterwards, so that a wrong hero fails with its own message.
  auto info = co_await WaitVisible<hero::HeroInfoDialog>(
      "HeroInfoDialog", "the other player's hero",
      [](const hero::HeroInfoDialog& d) { return d._loader && d._loader->_heroID != 0; });
  if (!info) co_return false;
  const auto& gemHero = gear::GemHelper::GetCurChooseHeroWrapInfo();
  // Two effects of the same tap are checked: the look is that of the record's hero, and the gem
  // helper's current hero has the record's unique ID. The null test comes first because the helper
  // may have no hero.
  if (!Shows(info->_loader->_heroID == shown.HeroID && gemHero && gemHero->UID() == shown.HeroUid, "the other player's hero"))
    co_return false;
  core::Log::Info("[Demo] the other player's hero " + Text(info->_name) + " shows its look (hero " +
                  std::to_string(info->_loader->_heroID) + ") and is the gem screens' hero");
  if (!Click(info->_infoPanel ? info->_infoPanel->_btnInfo : nullptr, "the hero's stats button")) co_return false;
  auto stats = co_await WaitVisible<hero::StatsDialog>("StatsDialog", "the hero's stats");
  // The record must have attributes, or an empty stats screen would pass by matching 0 with 0.
  if (!stats || !Shows(!shown.Attributes.empty() && stats->_attrs.size() == shown.Attributes.size(), "the hero's stats"))
    co_return false;
  core::Log::Info("[Demo] the stats show the record's " + std::to_string(stats->_attrs.size()) + " attributes");
  // Closed in reverse order of opening, the topmost screen first, and then released before the
  // wait for the home screen.
  stats->Close();
  info->Close();
  profile->Close();
  stats.reset();
  info.reset();
  profile.reset();
  auto backFromProfile = WaitHome({"PlayerInfoDialog", "HeroInfoDialog", "StatsDialog"}, "the other player's profile");
  if (!co_await std::move(backFromProfile)) co_return false;
  // Looked up again after the return home instead of trusting the pointer taken before the other
  // screens opened.
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!bar) co_return false;

  // The base scene's border: a finger down and up on the map past its upper bound.
  detail_DemoScript::RegisterStandInTexture(data::ClientParameterFields::SlBBackgroundRes, 256, 256);
  if (!Click(bar->shopBtn, "the Building tab")) co_return false;
  std::shared_ptr<camp::SLBDialog> base;
  auto built = [&] {
    base = Visible<camp::SLBDialog>("SLBDialog");
    // The manager must already be bound to this same world, and the main camera must exist, since
    // the border's position is projected through it below.
    return base && base->_world && base->_mgr && base->_mgr->world() == base->_world && base->_world->cameraEntity.mainCamera;
  };
  if (!co_await WaitFor(built, "the base screen")) co_return false;
  // Checked before the first border is taken by index, which an empty list would not allow.
  if (!Shows(base->_mgr->borders().size() == 4, "the base scene's border areas")) co_return false;
  const camp::SLBBorderClickableObject& top = *base->_mgr->borders()[0];
  const platform::Vector3 at = top.GetGameObject().GetTransform().Position();
  // The touch point is the border object's position plus its rectangle's x and y, projected to the
  // screen. An object at (10, 20) with a rectangle at (-5, 3) gives the world point (5, 23).
  const platform::Vector3 screen = view::CameraExtensions::WorldToScreenPointRT(base->_world->cameraEntity.mainCamera.Get(),
                                                                                {at.x + top.Rect.x, at.y + top.Rect.y, 0});
  // Both phases use the same screen point, so the finger goes down and up without moving, as a tap
  // and not a drag.
  const auto touch = [&](platform::TouchPhase phase) {
    platform::Touch t;
    t.position = platform::Vector2(screen.x, screen.y);
    t.phase = phase;
    platform::Input::Inject(platform::InputEvent::Touches({t}));
  };
  // An earlier tip has gone first, so that the one after the tap is the border's.
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SystemTipDialog"); }, "earlier tips to go"))
    co_return false;
  core::Log::Info("[Demo] tap the base map's upper border");
  // Down, up and no finger each get an injection of their own, with a yield between them, so that
  // the phases are not handed over in one frame. The empty list at the end takes the lifted finger
  // out of the input.
  touch(platform::TouchPhase::Began);
  co_await platform::Yield();
  touch(platform::TouchPhase::Ended);
  co_await platform::Yield();
  platform::Input::Inject(platform::InputEvent::Touches({}));
  // The tip's text is not compared, which is why the wait above had to see earlier tips gone.
  if (!co_await WaitFor([] { return Visible<ui::UIDialog>("SystemTipDialog") != nullptr; }, "the border's tip")) co_return false;
  core::Log::Info("[Demo] the base map's border answers with its tip");
  base->Close();
  base.reset();
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto backFromBase = WaitHome({"SLBDialog"}, "the base screen");
  if (!co_await std::move(backFromBase)) co_return false;
  // Four icons are asked for because the ones at index 0 and index 3 are both tapped below.
  std::shared_ptr<mapscreens::SlgWorldDialog> world = co_await OpenWorldWithTeams(4);
  if (!world) co_return false;

  Tap(world->_coachList->GetChildAt(0), "the first team's icon on the map");
  auto team = co_await WaitVisible<modes::SlgGroupDialog>("SlgGroupDialog", "the team screen from the map",
                                                          [](const modes::SlgGroupDialog& d) { return !d._Coachs.empty(); });
  if (!team) co_return false;
  // CurTeam counts from 0, so team 0 is logged as page 1.
  core::Log::Info("[Demo] the team screen shows page " + std::to_string(team->CurTeam + 1) + " of " +
                  std::to_string(team->_Coachs.size()) + " teams (menu of " +
                  std::to_string(data::ClientParameterFields::SlgGroupAndGateMenu.size()) + "), " +
                  std::to_string(team->WrapInfos().size()) + " heroes to seat");
  // Page 0 must show, matching the icon at index 0 that was tapped; a page with no heroes to seat
  // fails too.
  if (!Shows(team->CurTeam == 0 && !team->_Coachs.empty() && !team->WrapInfos().empty(), "the team screen")) co_return false;
  team->Close();
  team.reset();
  // The town gate's page is the same dialog under the same name, so the team page must leave the
  // manager before the gate's icon is tapped.
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SlgGroupDialog"); }, "the team screen to close"))
    co_return false;

  Tap(world->_coachList->GetChildAt(3), "the town gate's icon on the map");
  auto gate = co_await WaitVisible<modes::SlgGroupDialog>("SlgGroupDialog", "the town gate's page",
                                                          [](const modes::SlgGroupDialog& d) { return d.isGate(); });
  if (!gate) co_return false;
  // The gate's button list may be absent, in which case the button is null and the step ends with
  // its own log line.
  widget::SysFuncButton* presetButton =
      gate->_gateList ? gate->_gateList->GetButton(config::SystemUnlockID::SlbGroupPreset) : nullptr;
  if (!Click(presetButton, "the gate page's preset button")) {
    core::Log::Error("[Demo] the town gate's page has no preset button to tap");
    co_return false;
  }
  // Besides the right plan, the preset needs its operate data in place before it is counted as
  // ready to be saved.
  auto preset = co_await WaitVisible<modes::SlgGatePresetDialog>(
      "SlgGatePresetDialog", "the gate preset on its plan", [](const modes::SlgGatePresetDialog& d) {
        return d._planId == pbproto::PlanDefine::PlanDefineCampRampartPreset && d.OperateData() != nullptr;
      });
  if (!preset) co_return false;
  core::Log::Info("[Demo] the gate preset shows plan " + std::to_string(static_cast<int>(preset->_planId)) + " with " +
                  std::to_string(preset->WrapInfos().size()) + " heroes to seat");
  if (!Click(preset->_save, "the gate preset's save button")) co_return false;
  preset.reset();
  // The preset is expected to close itself after the save button; nothing here closes it, so its
  // leaving is the sign that the save went through.
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("SlgGatePresetDialog"); },
                        "the saved preset to close"))
    co_return false;
  // The gate's page lies over the world screen and is closed first; the main tab is tapped once
  // both have been told to close.
  gate->Close();
  gate.reset();
  world->Close();
  world.reset();
  bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = WaitHome({"SlgWorldDialog", "SlgGroupDialog"}, "the world screen", OutOfTheWorld);
  co_return co_await std::move(home);
}
}  // namespace client
