// The tour's steps on the world map's tiles. The tile-detail loop's last step: Bob's stone quarry,
// which he is collecting, shows its collector and the scout cost; its scout button opens the cost's
// sources, its collector button his profile and its attack button the march order for the attack
// (sent); castle 11's assembly button opens the rally's set-up. The mark list's first mark
// is edited in the mark editor and saved. Near the tour's end the first team's seat soldiers are
// changed on its team screen, the player jumps to the free gold mine by its position typed into the
// world screen's position box, the empty tile beside it opens the migration list (whose ways
// refuse while a team is out), sends the march order for a stronghold and shows its district's
// castle by the castle's name, and the mine shows its
// reserve and its reward box; its collect button opens the march order for the collection, whose
// confirmation sends the first team there
// (answered by testdata/server/worldmap-run.json: the team marches to the mine). The zoom loop
// pinches the map outward a detail level at a time, to the whole map, and back to the nearest.
// The commendation loop sends the slime den's conquest order, watches the den's fight shown on the
// map and sends its sweep, then sends castle 11's rally, sends a team to help the castle from its
// assistance list, taps its repair,
// enters the central castle from its detail and grants titles on its commendation screen: a player
// found by name dragged onto a seat, a clan's members, the confirmation; last, clan Nine's castle's
// attack asks first whether to take it for a while, as the clan holds all the castles its stage allows;
// Dee's camp's attack order is confirmed (its shield checked first); the shut castle 31 shows its
// countdown and its first occupation's rewards; the player's own stronghold, temporary camp and
// gathering are tended from their details (team screen, migration list, team called home; the
// migration held back by a team out, the camp given up; the gathering ended).
// In that loop the main camp's normal migration puts the placement model under the camera (its
// markers shown, its confirmation refused over the camp's own tile, the model dragged to another
// tile) and is cancelled.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SlgCentralCastleReward.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "item/UnitItem.h"
#include "mapscreens/SlgAssembleDialogs.h"
#include "mapscreens/SlgAssitantDialog.h"
#include "mapscreens/SlgCentralCastleDialog.h"
#include "mapscreens/SlgCoachOperationDialog.h"
#include "mapscreens/SlgCommendationMainDialog.h"
#include "mapscreens/SlgCommendationRewardDialogs.h"
#include "mapscreens/SlgMarkDialog.h"
#include "mapscreens/SlgMarkListDialog.h"
#include "mapscreens/SlgMigrateDialogs.h"
#include "mapscreens/SlgRepairDialog.h"
#include "mapscreens/SlgSearchDialog.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "mapscreens/SlgWorldDialog.h"
#include "mapscreens/TileDetailCampPanels.h"
#include "mapscreens/TileDetailCastlePanel.h"
#include "mapscreens/TileDetailUnitPanels.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/lineup/SlgGroupDialog.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgmark.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "widget/SysFuncButton.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/world/SlgBuildingTempCampCtrl.h"
#include "worldmap/world/SlgComponents.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/HudHelper.h"
#include "worldmap/world/hud/HudProcess.h"
#include "worldmap/world/hud/SlgHud.h"

namespace client {

namespace detail_DemoScript {
// DemoScriptVisits.cpp's steps the tile loops share.
platform::Touch Finger(platform::Vector2 at, platform::TouchPhase phase, platform::Vector2 delta = {});
platform::Task<> TouchFrame(platform::Touch finger);
platform::Touch NoFinger();
platform::Vector2 TileOnScreen(worldmap::ISlgWorld& world, std::int32_t tileIndex);
}  // namespace detail_DemoScript

namespace detail_DemoScriptWorld {

constexpr std::int32_t kQuarryTile = 786460;       // Bob's stone quarry (12, 28)
constexpr std::int32_t kCastleTile = 655380;       // castle 11 (10, 20)
constexpr std::int32_t kMineTile = 917528;         // the free gold mine (14, 24)
constexpr std::int32_t kEmptyTile = 851992;        // (13, 24), beside the mine, where no unit stands
constexpr std::int32_t kOwnCampTile = 1048596;     // the player's main camp (16, 20)
constexpr std::int32_t kTempCampTile = 131074;     // Bob's temporary camp (2, 2), built for a minute after login
constexpr std::int32_t kRivalCastleTile = 393230;  // castle 21 (6, 14), held by clan Nine
constexpr std::int32_t kRivalCastleId = 21;
constexpr std::int32_t kDeeCampTile = 65550;  // Dee's main camp (1, 14), clan Nine's, pushed at the world's entry
constexpr std::int32_t kTeam = 1;
constexpr std::int32_t kKeepTile = 9830550;       // castle 1001, the North keep (150, 150), held by clan Seven for a while
constexpr std::int32_t kShutCastleTile = 524296;  // castle 31, the Grey tower (8, 8), shut for the first two hours
constexpr std::int32_t kShutCastleId = 31;
constexpr std::int32_t kOwnStrongholdTile = 196614;  // the player's stronghold (3, 6), pushed at the world's entry
constexpr std::int32_t kOwnMineTile = 196611;        // the gold mine (3, 3) the player's second team gathers at
constexpr std::int32_t kOwnTempCampTile = 196620;    // the player's temporary camp (3, 12), pushed at the world's entry

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, const char* what) {
  co_return co_await detail_DemoScript::WaitFor(done, what, {});
}

bool Gone(const char* name) { return !ui::UIDialogManager::Instance().GetDialog(name); }

// The resource panel the tile detail shows this frame; null while none does.
mapscreens::TileDetailResUnitPanel* ResourcePanel() {
  auto detail = DemoScript::Visible<mapscreens::SlgTileDetailDialog>("SlgTileDetailDialog");
  return detail ? dynamic_cast<mapscreens::TileDetailResUnitPanel*>(detail->Panel()) : nullptr;
}

// Taps the tile and waits for its detail showing a resource panel; null when either does not come.
platform::Task<mapscreens::TileDetailResUnitPanel*> OpenResource(worldmap::ISlgWorld& world, std::int32_t tile,
                                                                 const char* what) {
  if (!co_await detail_DemoScript::TapTile(world, tile)) co_return nullptr;
  core::Log::Info("[Demo] tap " + std::string(what) + "'s tile " + std::to_string(tile) + " on the world map");
  if (!co_await WaitFor([] { return ResourcePanel() != nullptr; }, what)) co_return nullptr;
  co_return ResourcePanel();
}

// Waits for the popup `name` a button opened, closes it and waits for it to go.
platform::Task<bool> ShownAndClosed(const char* name, const char* what) {
  if (!co_await WaitFor([name] { return DemoScript::Visible<ui::UIDialog>(name) != nullptr; }, what)) co_return false;
  if (auto popup = ui::UIDialogManager::Instance().GetDialog(name)) popup->Close();
  co_return co_await WaitFor([name] { return Gone(name); }, what);
}

// The march order opened from a panel's button, once the server's cost answer is shown.
platform::Task<std::shared_ptr<mapscreens::SlgCoachOperationDialog>> WaitOrder(const char* what) {
  std::shared_ptr<mapscreens::SlgCoachOperationDialog> order;
  auto costed = [&] {
    order = DemoScript::Visible<mapscreens::SlgCoachOperationDialog>("SlgCoachOperationDialog");
    core::GameAgent* agent = core::GameAgent::Default();
    return order && agent && agent->Get<worldmap::SlgData>().CoachBehaviorCost != nullptr;
  };
  if (!co_await WaitFor(costed, what)) co_return nullptr;
  co_return order;
}

// Confirms the march order (`what` names it in the log) and waits for the order and the tile
// detail to close, as a sent order closes both.
platform::Task<bool> ConfirmOrder(std::shared_ptr<mapscreens::SlgCoachOperationDialog> order, const char* what) {
  if (!order) co_return false;
  const std::string button = std::string(what) + "'s confirm button";
  if (!detail_DemoScript::Click(order->_btnConfirm, button.c_str())) co_return false;
  order.reset();
  const std::string closed = std::string(what) + " and the tile detail to close";
  co_return co_await WaitFor([] { return Gone("SlgCoachOperationDialog") && Gone("SlgTileDetailDialog"); }, closed.c_str());
}

// Closes the march order and the tile detail, the detail by a tap beside it as the player does.
platform::Task<bool> CloseOrderAndDetail() {
  if (auto order = ui::UIDialogManager::Instance().GetDialog("SlgCoachOperationDialog")) order->Close();
  if (!co_await WaitFor([] { return Gone("SlgCoachOperationDialog"); }, "the march order to close")) co_return false;
  if (auto detail = DemoScript::Visible<ui::UIDialog>("SlgTileDetailDialog")) {
    if (!detail_DemoScript::TapMaskUnder(*detail, "the tile detail")) co_return false;
  }
  co_return co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the tile detail to close");
}

std::string Page(const platform::Controller* c) { return c ? std::to_string(c->SelectedIndex()) : std::string("(none)"); }

// Bob's quarry: its collector's page, its scout sent, the collector's profile and the attack's
// march order, closed unsent.
platform::Task<std::string> AttackQuarry(worldmap::ISlgWorld& world) {
  mapscreens::TileDetailResUnitPanel* panel = co_await OpenResource(world, kQuarryTile, "Bob's stone quarry");
  if (!panel) co_return std::string();
  const std::string state = Page(panel->_state);
  // The scout costs gold, of which the login holds enough: the scout button sends the scout, and
  // the sent order closes the tile detail (a dialog tagged "SlgOperation") as every order does.
  if (!detail_DemoScript::Click(panel->_btnScout, "the quarry's scout button")) co_return std::string();
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the quarry's tile detail closed by the sent scout"))
    co_return std::string();
  // The collector's profile, from the quarry's detail opened again.
  panel = co_await OpenResource(world, kQuarryTile, "Bob's stone quarry again");
  if (!detail_DemoScript::Click(panel ? panel->_btnPlayerInfo : nullptr, "the quarry's collector button"))
    co_return std::string();
  if (!co_await ShownAndClosed("PlayerInfoDialog", "the collector's profile")) co_return std::string();
  panel = ResourcePanel();
  if (!detail_DemoScript::Click(panel ? panel->_btnAttack : nullptr, "the quarry's attack button")) co_return std::string();
  // The attack's order, confirmed for the first team (no script answers it: the team stays in the
  // camp); the sent order closes the detail.
  auto order = co_await WaitOrder("the quarry attack's march order");
  if (!co_await ConfirmOrder(std::move(order), "the quarry attack's march order")) co_return std::string();
  co_return "the quarry's (collector page " + state + ", its scout sent, its collector's profile, its attack's march order sent)";
}

// The world screen's position jump: the box's input typed with `pos` ("x:y") and confirmed, until
// the camera stands over that tile.
platform::Task<bool> JumpTo(mapscreens::SlgWorldDialog& world, worldmap::ISlgWorld& map, const std::string& pos,
                            worldmap::SlgTilePos tile) {
  if (!detail_DemoScript::Click(world._posJumpBtn, "the world screen's position button")) co_return false;
  std::shared_ptr<ui::UIDialog> box;
  auto shown = [&box] {
    box = DemoScript::Visible<ui::UIDialog>("MsgWithInputDialog");
    return box && box->Content;
  };
  if (!co_await WaitFor(shown, "the position box")) co_return false;
  platform::GObject* widget = box->Content->GetChild("widget");
  platform::GComponent* root = widget && widget->AsCom() ? widget->AsCom() : box->Content.get();
  auto* input = dynamic_cast<platform::GTextInput*>(root->GetChild("input"));
  if (!input) {
    core::Log::Error("[Demo] the position box has no input");
    co_return false;
  }
  input->Type(pos);
  core::Log::Info("[Demo] type " + pos + " into the position box");
  if (!detail_DemoScript::Click(root->GetChild("rightBtn"), "the position box's go button")) co_return false;
  box.reset();
  auto over = [&map, tile] {
    worldmap::CameraEntity* camera = map.Camera();
    return camera && camera->Transform().TilePos() == tile;
  };
  co_return co_await WaitFor(over, "the camera over the typed position");
}

// The panel of type Panel the tile detail shows this frame, when `ready` accepts it; null otherwise.
template <class Panel>
Panel* ShownPanel(const std::function<bool(Panel&)>& ready) {
  auto detail = DemoScript::Visible<mapscreens::SlgTileDetailDialog>("SlgTileDetailDialog");
  auto* panel = detail ? dynamic_cast<Panel*>(detail->Panel()) : nullptr;
  return panel && (!ready || ready(*panel)) ? panel : nullptr;
}

// Taps the tile (`what` names it in the log) and waits for its detail showing a panel of type
// Panel that `ready` accepts; null when either does not come.
template <class Panel>
platform::Task<Panel*> OpenPanel(worldmap::ISlgWorld& world, std::int32_t tile, std::string what,
                                 std::function<bool(Panel&)> ready) {
  if (!co_await detail_DemoScript::TapTile(world, tile)) co_return nullptr;
  core::Log::Info("[Demo] tap " + what + " " + std::to_string(tile) + " on the world map");
  auto shown = [&ready] { return ShownPanel<Panel>(ready) != nullptr; };
  const std::string wait = what + "'s detail";
  if (!co_await WaitFor(shown, wait.c_str())) co_return nullptr;
  co_return ShownPanel<Panel>(ready);
}

// Taps castle 11 on the map and waits for its detail's castle panel; null when either does not come.
platform::Task<mapscreens::TileDetailCastlePanel*> OpenCastle(worldmap::ISlgWorld& world) {
  platform::Task<mapscreens::TileDetailCastlePanel*> open =
      OpenPanel<mapscreens::TileDetailCastlePanel>(world, kCastleTile, "the castle's tile", nullptr);
  co_return co_await std::move(open);
}

// The area feed's castle 11: its detail shows the ranks of its last fight, its assembly button
// opens the rally's set-up (closed), then the detail closes by a tap beside it.
platform::Task<std::string> RallyOnCastle(worldmap::ISlgWorld& world) {
  mapscreens::TileDetailCastlePanel* panel = co_await OpenCastle(world);
  if (!panel) co_return std::string();
  // The castle's ranks of the last fight: the defenders' and the wreckers' first.
  const std::string ranks = (panel->_defeatedRankList ? panel->_defeatedRankList->Text() : std::string()) + "/ " +
                            (panel->_wreckRankList ? panel->_wreckRankList->Text() : std::string());
  if (!detail_DemoScript::Click(panel->_btnAssembly, "the castle's assembly button")) co_return std::string();
  if (!co_await ShownAndClosed("SlgAssembleTimeDialog", "the rally's set-up on the castle")) co_return std::string();
  if (!co_await CloseOrderAndDetail()) co_return std::string();
  co_return "the castle's (its ranks \"" + ranks + "\", its rally's set-up)";
}

// Taps the tile and waits for its detail showing the empty tile's panel with the server's answer
// (a tile no unit stands on); null when either does not come.
platform::Task<mapscreens::TileDetailEmptyPanel*> OpenEmpty(worldmap::ISlgWorld& world, std::int32_t tile) {
  std::function<bool(mapscreens::TileDetailEmptyPanel&)> ground = [](mapscreens::TileDetailEmptyPanel& panel) {
    return panel._c1 && panel._c1->SelectedIndex() == 0;
  };
  platform::Task<mapscreens::TileDetailEmptyPanel*> open =
      OpenPanel<mapscreens::TileDetailEmptyPanel>(world, tile, "the empty tile", std::move(ground));
  co_return co_await std::move(open);
}

// The empty tile beside the mine: its migrate button opens the camp's migration list, whose random
// and adventure ways refuse (closed), and its stationed button the march order for a stronghold
// there, sent for the first team.
platform::Task<std::string> EmptyTile(worldmap::ISlgWorld& world) {
  mapscreens::TileDetailEmptyPanel* panel = co_await OpenEmpty(world, kEmptyTile);
  if (!panel) co_return std::string();
  if (!detail_DemoScript::Click(panel->_btnMigrate, "the empty tile's migrate button")) co_return std::string();
  // The migration list closes the tile detail it was opened from. Its random and adventure ways
  // refuse while a team is out of the camp (the second team returns), so the list stays.
  std::shared_ptr<mapscreens::SlgMigrateListDialog> list;
  auto listed = [&] {
    list = DemoScript::Visible<mapscreens::SlgMigrateListDialog>("SlgMigrateListDialog");
    return list && list->_list && list->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(listed, "the camp's migration list")) co_return std::string();
  int refused = 0;
  for (int i = 0; i < list->_list->NumChildren(); ++i) {
    platform::GObject* cell = list->_list->GetChildAt(i);
    if (auto* random = dynamic_cast<mapscreens::MigrateItemRandom*>(cell)) {
      if (!detail_DemoScript::Click(random->_btnUse, "the random migration's use button")) co_return std::string();
      ++refused;
    } else if (auto* adventure = dynamic_cast<mapscreens::MigrateItemAdventure*>(cell)) {
      if (!detail_DemoScript::Click(adventure->_btnUse, "the adventure migration's use button")) co_return std::string();
      ++refused;
    }
  }
  co_await platform::DelayFrames(2);
  if (!DemoScript::Visible<mapscreens::SlgMigrateListDialog>("SlgMigrateListDialog")) {
    core::Log::Error("[Demo] the migration list closed on a way it should refuse while a team is out");
    co_return std::string();
  }
  list.reset();
  if (!co_await ShownAndClosed("SlgMigrateListDialog", "the camp's migration list")) co_return std::string();
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the tile detail to close")) co_return std::string();
  panel = co_await OpenEmpty(world, kEmptyTile);
  if (!panel) co_return std::string();
  // The stronghold's march order, confirmed for the first team (the order and the detail close).
  if (!detail_DemoScript::Click(panel->_btnStationed, "the empty tile's stationed button")) co_return std::string();
  auto order = co_await WaitOrder("the stronghold's march order");
  if (!co_await ConfirmOrder(std::move(order), "the stronghold order")) co_return std::string();
  // The name of the castle whose district holds the tile: its tap takes the camera to the castle
  // and closes the detail.
  panel = co_await OpenEmpty(world, kEmptyTile);
  if (!panel) co_return std::string();
  const std::string castle = detail_DemoScript::Text(panel->_txtCastleName);
  if (!detail_DemoScript::TapControl(panel->_txtCastleName, "the empty tile's castle name")) co_return std::string();
  panel = nullptr;
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the tile detail to close after the castle name's tap"))
    co_return std::string();
  co_return "the empty tile's (its migration list, " + std::to_string(refused) +
      " ways refused while a team is out, its stronghold's march order sent, its district's castle \"" + castle +
      "\" shown by its name)";
}

// Castle 1001, the North keep far off at 150:150, which the player's clan holds for a while: the
// player jumps there by its typed position, and its detail shows the temporary hold with the time
// left before the clan gives the keep up; then the jump back to the mine.
platform::Task<std::string> VisitHeldKeep(mapscreens::SlgWorldDialog& screen, worldmap::ISlgWorld& map) {
  if (!co_await JumpTo(screen, map, "150:150", worldmap::SlgTilePos{150, 150})) co_return std::string();
  std::function<bool(mapscreens::TileDetailCastlePanel&)> held = [](mapscreens::TileDetailCastlePanel& panel) {
    return panel._state && panel._state->SelectedIndex() == 5 && panel._txtGiveUp && !panel._txtGiveUp->Text().empty();
  };
  platform::Task<mapscreens::TileDetailCastlePanel*> open =
      OpenPanel<mapscreens::TileDetailCastlePanel>(map, kKeepTile, "the North keep", std::move(held));
  mapscreens::TileDetailCastlePanel* panel = co_await std::move(open);
  if (!panel) co_return std::string();
  const std::string left = panel->_txtGiveUp->Text();
  panel = nullptr;
  if (!co_await CloseOrderAndDetail()) co_return std::string();
  if (!co_await JumpTo(screen, map, "14:24", worldmap::SlgTilePos{14, 24})) co_return std::string();
  co_return "the North keep's (held for a while, its give-up time \"" + left + "\"), then the jump back to 14:24";
}

// The free mine: its reward box, then the collection's march order confirmed for the first team.
platform::Task<std::string> CollectMine(worldmap::ISlgWorld& world) {
  mapscreens::TileDetailResUnitPanel* panel = co_await OpenResource(world, kMineTile, "the gold mine");
  if (!panel) co_return std::string();
  const std::string state = Page(panel->_state);
  if (!detail_DemoScript::Click(panel->_awardIcon, "the mine's reward box")) co_return std::string();
  if (!panel->_boxTips || !panel->_boxTips->Visible()) {
    core::Log::Error("[Demo] the gold mine's reward box did not show its rewards");
    co_return std::string();
  }
  // The box's reward is the shared item cell, showing the mine's first reward.
  if (const item::UnitItem* reward = panel->_boxTips->_unitItem; reward && reward->itemId != 0) {
    core::Log::Info("[Demo] reach: the gold mine's reward box shows its reward in its item cell (item " +
                    std::to_string(reward->itemId) + ")");
  } else {
    core::Log::Warn("[Demo] the gold mine's reward box shows no reward in an item cell");
  }
  if (!detail_DemoScript::Click(panel->_btnCollect, "the mine's collect button")) co_return std::string();
  auto order = co_await WaitOrder("the mine collection's march order");
  if (!order) co_return std::string();
  const std::string load = order->_selfValue ? order->_selfValue->Text() : std::string("(none)");
  if (!detail_DemoScript::Click(order->_btnConfirm, "the march order's confirm button")) co_return std::string();
  order.reset();
  core::GameAgent* agent = core::GameAgent::Default();
  auto marching = [agent] {
    auto team = agent ? agent->Get<worldmap::SlgData>().CoachStore.GetElement(kTeam) : nullptr;
    return team && team->State() == pbproto::SlgCoachState::SlgCoachStateMoving;
  };
  if (!co_await WaitFor(marching, "the first march team marching to the mine")) co_return std::string();
  if (!co_await CloseOrderAndDetail()) co_return std::string();
  co_return "the mine's (free page " + state + ", its reward box, the collection's march order loading " + load +
      ", confirmed: team " + std::to_string(kTeam) + " marches)";
}

// The team screen's second team tab: the screen shows team 2's line-up; a hero of the first
// team's line-up tapped in its list asks whether to take the hero from there (the box's cancel
// keeps the hero), and the first tab brings team 1 back. Its mention, or empty when a step does
// not come.
platform::Task<std::string> TurnTeamTabs(modes::SlgGroupDialog& team) {
  std::vector<std::string> firstTeam;
  modes::IGroupOperateData* seats = team.OperateData();
  for (const hero::HeroWrapInfo& row : team.WrapInfos()) {
    if (seats && row.HasUID() && seats->GetSeateID(row.UID()) != 0) firstTeam.push_back(row.UID());
  }
  if (team.pages.size() < 2 || firstTeam.empty()) {
    core::Log::Error("[Demo] the team screen shows " + std::to_string(team.pages.size()) + " team tabs and " +
                     std::to_string(firstTeam.size()) + " seated heroes");
    co_return std::string();
  }
  if (!detail_DemoScript::Click(team.pages[1], "the team screen's second team tab")) co_return std::string();
  for (int f = 0; f < 3; ++f) co_await platform::Yield();
  if (team.CurTeam != 1) {
    core::Log::Error("[Demo] the second team tab left the screen on team " + std::to_string(team.CurTeam + 1));
    co_return std::string();
  }
  std::string asked;
  for (std::size_t i = 0; team._list && i < team.WrapInfos().size() && static_cast<int>(i) < team._list->NumChildren(); ++i) {
    const hero::HeroWrapInfo& row = team.WrapInfos()[i];
    if (!row.HasUID() || std::find(firstTeam.begin(), firstTeam.end(), row.UID()) == firstTeam.end()) continue;
    asked = row.UID();
    const std::string what = "hero " + asked + " of the first team in the second team's list";
    if (!detail_DemoScript::TapControl(team._list->GetChildAt(static_cast<int>(i)), what.c_str())) co_return std::string();
    break;
  }
  std::shared_ptr<quest::MsgDialog> box;
  auto boxed = [&box] { return (box = DemoScript::Visible<quest::MsgDialog>("MsgDialog")) != nullptr; };
  if (asked.empty() || !co_await WaitFor(boxed, "the box asking to take the hero from the first team")) co_return std::string();
  const std::string question = box->content();
  platform::GObject* cancel = box->Content ? box->Content->GetChildByPath("widget.cancelBtn") : nullptr;
  if (!detail_DemoScript::Click(cancel, "the box's cancel button")) co_return std::string();
  box.reset();
  if (!co_await WaitFor([] { return Gone("MsgDialog"); }, "the box to close")) co_return std::string();
  if (!detail_DemoScript::Click(team.pages[0], "the team screen's first team tab")) co_return std::string();
  for (int f = 0; f < 3; ++f) co_await platform::Yield();
  seats = team.OperateData();
  if (team.CurTeam != 0 || !seats || seats->GetSeateID(asked) == 0) {
    core::Log::Error("[Demo] the first team tab did not bring back team 1 with hero " + asked + " seated");
    co_return std::string();
  }
  co_return "its second team's tab (hero " + asked + " of the first team asked about: \"" + question +
      "\", kept), its first team's tab again";
}

// The first team's screen from its icon on the map: the seated hero's soldiers icon opens the
// seat's soldier pane, its first row's minus and add buttons change the count (held within the
// seat's limit), and a tap beside
// the pane sends the seat's soldiers back; the screen closed.
platform::Task<std::string> EditTeamSoldiers(mapscreens::SlgWorldDialog& world) {
  platform::GObject* icon = world._coachList ? world._coachList->GetChildAt(0) : nullptr;
  if (!icon || !icon->FireClick()) {
    core::Log::Error("[Demo] the first team's icon on the map took no tap");
    co_return std::string();
  }
  core::Log::Info("[Demo] tap the first team's icon on the map");
  std::shared_ptr<modes::SlgGroupDialog> team;
  auto shown = [&] {
    team = DemoScript::Visible<modes::SlgGroupDialog>("SlgGroupDialog");
    return team && !team->_Coachs.empty();
  };
  if (!co_await WaitFor(shown, "the first team's screen")) co_return std::string();
  modes::RoleLevel* seat = nullptr;
  for (int i = 0; i < 5 && team->Pane() != 3; ++i) {
    modes::RoleLevel* cell = team->Area().Cell(i);
    if (!cell || !cell->soldiersClick || !cell->soldiersClick->FireClick()) continue;
    core::Log::Info("[Demo] tap seat " + std::to_string(i + 1) + "'s soldiers icon");
    seat = cell;
  }
  if (!seat || team->Pane() != 3 || !team->_soldierList || team->_soldierList->NumChildren() < 1) {
    core::Log::Error("[Demo] no seat of the first team opened its soldier pane");
    co_return std::string();
  }
  auto* row = dynamic_cast<modes::SoldierResizeItem*>(team->_soldierList->GetChildAt(0));
  if (!row) {
    core::Log::Error("[Demo] the soldier pane's first row is no soldier row");
    co_return std::string();
  }
  const std::int64_t before = row->selectNum;
  if (!detail_DemoScript::Click(row->_minusBtn, "the first soldier row's minus button")) co_return std::string();
  const std::int64_t less = row->selectNum;
  if (!detail_DemoScript::Click(row->_addBtn, "the first soldier row's add button")) co_return std::string();
  const std::int64_t back = row->selectNum;
  // The seat takes no more soldiers than its limit leaves: a count above it falls to the limit.
  if (less >= before || back < less) {
    core::Log::Error("[Demo] the soldier row counted " + std::to_string(before) + ", " + std::to_string(less) + ", " +
                     std::to_string(back) + " for its minus and add");
    co_return std::string();
  }
  if (!team->_mask || !team->_mask->FireClick() || team->Pane() != 0) {
    core::Log::Error("[Demo] a tap beside the soldier pane did not close it");
    co_return std::string();
  }
  core::Log::Info("[Demo] tap beside the soldier pane");
  const std::string tabs = co_await TurnTeamTabs(*team);
  if (tabs.empty()) co_return std::string();
  team->Close();
  team.reset();
  if (!co_await WaitFor([] { return Gone("SlgGroupDialog"); }, "the team screen to close")) co_return std::string();
  co_return "the first team's seat soldiers from " + std::to_string(before) + " to " + std::to_string(less) + " and " +
      std::to_string(back) + " by its minus and add buttons, " + tabs;
}

// The world screen opened from its tab (with the first team's icon) over the entered world map.
struct OpenedWorld {
  std::shared_ptr<mapscreens::SlgWorldDialog> screen;
  worldmap::SlgWorld* map = nullptr;  // null (with its Error line) when the screen or the map does not come
};

platform::Task<OpenedWorld> OpenWorldMap() {
  OpenedWorld opened;
  opened.screen = co_await detail_DemoScript::OpenWorldWithTeams(1);
  if (!opened.screen) co_return opened;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<worldmap::SlgWorldDriver>().HasWorld()) {
    core::Log::Error("[Demo] the world map is not there");
    co_return opened;
  }
  opened.map = &agent->Get<worldmap::SlgWorldDriver>().GetWorld();
  co_return opened;
}

// Closes the world screen and goes home by the main tab, waiting until none of `gone` shows.
platform::Task<bool> LeaveWorld(std::shared_ptr<mapscreens::SlgWorldDialog> world, std::vector<std::string> gone) {
  world->Close();
  world.reset();
  if (auto bar = DemoScript::Visible<home::HomeTabWidget>("HomeTabWidget"))
    detail_DemoScript::Click(bar->mainBtn, "the main tab");
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the world screen", detail_DemoScript::OutOfTheWorld,
                                                 std::string());
}

// The world map's detail level this frame (1 the nearest, 5 the whole map); 0 without a map.
int Level(worldmap::ISlgWorld& world) {
  worldmap::AoiEntity* aoi = world.Aoi();
  return aoi ? static_cast<int>(aoi->DetailLevel().Value) : 0;
}

// How many of the map's units show their HUD icon (a unit whose model the level hides).
int IconsShown(worldmap::ISlgWorld& world) {
  int shown = 0;
  for (worldmap::IHud* entity : world.Context().GetGroup<worldmap::IHud>()) {
    if (entity->Alive() && entity->Hud().HasPart(worldmap::HudPartIndex::Icon)) ++shown;
  }
  return shown;
}

std::string Icons(int n) { return std::to_string(n) + (n == 1 ? " icon" : " icons"); }

// Two fingers on the middle of the map, `gap` pixels apart on one row; a frame with them there.
platform::Task<> TwoFingers(float gap, platform::TouchPhase phase) {
  const float x = static_cast<float>(platform::Screen::Width()) / 2;
  const float y = static_cast<float>(platform::Screen::Height()) / 2;
  platform::Touch left, right;
  left.fingerId = 0;
  left.position = platform::Vector2(x - gap / 2, y);
  left.phase = phase;
  right.fingerId = 1;
  right.position = platform::Vector2(x + gap / 2, y);
  right.phase = phase;
  platform::Input::Inject(platform::InputEvent::Touches({left, right}));
  co_await platform::Yield();
}

// One pinch of the map as the player's fingers make it: a finger down on the map's middle, a
// second beside it, both moved `step` pixels closer a frame (apart, for a negative step) until the
// map's detail level is `level`, then lifted; the frames after wait for the HUD to follow. False
// when the level does not come within the pinch.
platform::Task<bool> PinchTo(worldmap::ISlgWorld& world, int level, float step) {
  const float x = static_cast<float>(platform::Screen::Width()) / 2;
  const float y = static_cast<float>(platform::Screen::Height()) / 2;
  float gap = step > 0 ? 300.0f : 60.0f;
  platform::Touch first;
  first.position = platform::Vector2(x - gap / 2, y);
  first.phase = platform::TouchPhase::Began;
  platform::Input::Inject(platform::InputEvent::Touches({first}));
  co_await platform::Yield();
  co_await TwoFingers(gap, platform::TouchPhase::Moved);
  for (int frame = 0; frame < 60 && Level(world) != level; ++frame) {
    gap -= step;
    co_await TwoFingers(gap, platform::TouchPhase::Moved);
  }
  co_await TwoFingers(gap, platform::TouchPhase::Ended);
  platform::Input::Inject(platform::InputEvent::Touches({}));
  for (int i = 0; i < 10; ++i) co_await platform::Yield();
  if (Level(world) != level) {
    core::Log::Error("[Demo] the pinch left the world map at detail level " + std::to_string(Level(world)) + ", not " +
                     std::to_string(level));
    co_return false;
  }
  co_return true;
}

constexpr std::int32_t kMonsterTile = 65538;  // the slime den (1, 2), monster 3 of one team

// The fight's show on the map (the client parameters' "m:slgcombatshow"): the client carries no
// art, so the show's model is a stand-in of the two fighters under the nodes its HUD plays the
// attack on, each a skeleton with the idle and attack actions.
void RegisterCombatShowStandIn() {
  platform::AssetManager& assets = platform::AssetManager::Current();
  if (assets.IsRegistered("slgcombatshow")) return;
  std::shared_ptr<const platform::SkeletonData> data = platform::SkeletonData::FromJson(
      R"({"bones": [{"name": "root"}], "skins": ["default"], "animations": {"idle": {"duration": 1}, "attack": {"duration": 0.3}}})",
      "slgcombatshow_SkeletonData");
  assets.RegisterTemplate("slgcombatshow", [data](platform::GameObject& root) {
    for (const char* side : {worldmap::CombatShowHudProcess::AttackerNode, worldmap::CombatShowHudProcess::DefenderNode}) {
      platform::GameObject* fighter = platform::GameObject::Create(side, &root);
      if (data) fighter->AddComponent<platform::SkeletonComponent>(data);
    }
  });
}

worldmap::CombatShowEntity* CombatShowOn(worldmap::ISlgWorld& world, std::int32_t tile) {
  for (worldmap::CombatShowEntity* show : world.Context().GetGroup<worldmap::CombatShowEntity>()) {
    if (show->CombatShow().Info && show->CombatShow().Info->TileIndex == tile) return show;
  }
  return nullptr;
}

worldmap::CombatShowTitle* CombatTitleOf(worldmap::CombatShowEntity& show) {
  return dynamic_cast<worldmap::CombatShowTitle*>(show.Hud().GetPart(worldmap::HudPartIndex::Title));
}

double BarValue(const worldmap::HudCombatTitle& side) { return side.HpBar() ? side.HpBar()->Value() : -1.0; }

// The den's fight played on the map after the conquest order went out: the server's summary of
// the fight (testdata/server/worldmap-run.json) starts the show over the den, whose title names
// both sides; both sides' bars fall turn by turn to their health after the fight, and the show
// ends at its animation row's time.
platform::Task<std::string> WatchDenFight(worldmap::ISlgWorld& world, std::int32_t tile) {
  worldmap::CombatShowTitle* title = nullptr;
  auto titled = [&] {
    worldmap::CombatShowEntity* show = CombatShowOn(world, tile);
    title = show ? CombatTitleOf(*show) : nullptr;
    return title && title->Right().Name() && !title->Right().Name()->Text().empty();
  };
  if (!co_await WaitFor(titled, "the slime den's fight shown on the map")) co_return std::string();
  const std::string defender = title->Right().Name()->Text();
  const double atkStart = BarValue(title->Left()), defStart = BarValue(title->Right());
  std::string hit;
  auto hitBoth = [&] {
    worldmap::CombatShowEntity* show = CombatShowOn(world, tile);
    worldmap::CombatShowTitle* now = show ? CombatTitleOf(*show) : nullptr;
    if (!now) return false;
    const double atk = BarValue(now->Left()), def = BarValue(now->Right());
    hit = std::to_string(static_cast<long long>(atkStart)) + " to " + std::to_string(static_cast<long long>(atk)) + " and " +
          std::to_string(static_cast<long long>(defStart)) + " to " + std::to_string(static_cast<long long>(def));
    return atk < atkStart && def < defStart;
  };
  if (!co_await WaitFor(hitBoth, "both sides of the den's fight hit")) co_return std::string();
  if (!co_await WaitFor([&world, tile] { return CombatShowOn(world, tile) == nullptr; }, "the den's fight show to end"))
    co_return std::string();
  co_return "its fight shown against \"" + defender + "\" (the bars from " + hit + "), ended";
}

// Taps the slime den and waits for its detail filled by the server's answer; null when it does
// not come.
platform::Task<mapscreens::TileDetailMonsterUnitPanel*> OpenDen(worldmap::ISlgWorld& world) {
  // The panel is filled once the server's detail of the den came (its team's heroes listed).
  std::function<bool(mapscreens::TileDetailMonsterUnitPanel&)> filled = [](mapscreens::TileDetailMonsterUnitPanel& panel) {
    return panel._heroList && panel._heroList->NumItems() > 0;
  };
  platform::Task<mapscreens::TileDetailMonsterUnitPanel*> open =
      OpenPanel<mapscreens::TileDetailMonsterUnitPanel>(world, kMonsterTile, "the slime den's tile", std::move(filled));
  co_return co_await std::move(open);
}

// The den's sweep: the detail's sweep button (the assembly button of a one-team monster) opens the
// march order for repeated attacks, whose add button raises the count by one and whose confirm
// sends the first team on the sweep's first attack (the order and the detail close).
platform::Task<std::string> SweepDen(worldmap::ISlgWorld& world) {
  mapscreens::TileDetailMonsterUnitPanel* panel = co_await OpenDen(world);
  if (!panel) co_return std::string();
  if (!detail_DemoScript::Click(panel->_btnAssemble, "the slime den's sweep button")) co_return std::string();
  auto order = co_await WaitOrder("the slime den's sweep order");
  if (!order) co_return std::string();
  // The order's team list: the third team (locked: its tip), the second (shown), then the first
  // again, which the sweep goes out with.
  std::string teams;
  for (const int index : {2, 1, 0}) {
    platform::GObject* cell = order->_coachList ? order->_coachList->GetChildAt(index) : nullptr;
    const std::string tap = "the sweep order's team " + std::to_string(index + 1);
    if (!detail_DemoScript::TapControl(cell, tap.c_str())) co_return std::string();
    co_await platform::DelayFrames(1);
    const auto shown = order->CoachModel();
    teams += (teams.empty() ? "" : ", ") + std::to_string(shown ? shown->Index : 0);
  }
  if (!detail_DemoScript::Click(order->_btnAdd, "the sweep order's add button")) co_return std::string();
  const std::string times = order->_sweepTimes ? order->_sweepTimes->Text() : std::string("(none)");
  if (!co_await ConfirmOrder(std::move(order), "the sweep order")) co_return std::string();
  core::GameAgent* agent = core::GameAgent::Default();
  auto team = agent ? agent->Get<worldmap::SlgData>().CoachStore.GetElement(kTeam) : nullptr;
  if (!team || !team->IsSweep()) {
    core::Log::Error("[Demo] the first team runs no sweep after the sweep order");
    co_return std::string();
  }
  co_return "its sweep order (teams shown " + teams + ") of " + times + " sent (team " + std::to_string(kTeam) +
      " asked attack " + std::to_string(team->Sweep().Value) + " of " + std::to_string(team->Sweep().Max) + ")";
}

// The slime den's detail: its attack button opens the march order for the conquest with the
// server's cost, whose confirm button sends the first team (the order and the detail close), and
// the fight's show plays over the den. The order asks for its cost only with an idle team to send,
// so this step comes before the first team's collection; the server's answer leaves the team idle.
// Then the den's sweep goes out for the same team; its collection later ends the sweep.
platform::Task<std::string> AttackMonster(worldmap::ISlgWorld& world) {
  RegisterCombatShowStandIn();
  mapscreens::TileDetailMonsterUnitPanel* panel = co_await OpenDen(world);
  if (!panel) co_return std::string();
  // The den's awards show in the shared item cells.
  const int awards = panel->_awardList ? panel->_awardList->NumChildren() : 0;
  const int awardsShown = detail_DemoScript::ItemCellsShowing(panel->_awardList);
  if (awards > 0 && awardsShown == awards) {
    core::Log::Info("[Demo] reach: the slime den's awards shown in their item cells (" + std::to_string(awardsShown) + ")");
  } else {
    core::Log::Warn("[Demo] the slime den shows " + std::to_string(awardsShown) + " of its " + std::to_string(awards) +
                    " awards in item cells");
  }
  if (!detail_DemoScript::Click(panel->_btnAttack, "the slime den's attack button")) co_return std::string();
  auto order = co_await WaitOrder("the slime den's march order");
  if (!co_await ConfirmOrder(std::move(order), "the conquest order")) co_return std::string();
  const std::string fight = co_await WatchDenFight(world, kMonsterTile);
  if (fight.empty()) co_return std::string();
  const std::string sweep = co_await SweepDen(world);
  if (sweep.empty()) co_return std::string();
  co_return "the slime den's march order with its cost, confirmed, " + fight + "; " + sweep;
}

// The central castle's commendation (castle 11 is the season's central castle): the castle's enter
// button opens the central castle, whose commendation button opens the titles' screen. There the
// player searches players by name (the server's answer fills the search list, testdata/server/
// worldmap-commendation.json), holds the first player found and drags the card onto the first
// empty seat, the duke's second (which asks the server to seat the player there), searches clans,
// opens the first clan's members by their grades, and confirms the pending titles (the marquis'
// second seat, held by Bo and not yet granted), which asks first.
std::shared_ptr<mapscreens::SlgCommendationMainDialog> CommendationScreen() {
  return DemoScript::Visible<mapscreens::SlgCommendationMainDialog>("SlgCommendationMainDialog");
}

// The search panel's list `list` once the server's answer filled it; false (with an Error line)
// when it stays empty.
platform::Task<bool> SearchFor(mapscreens::SlgCommendationMainDialog& screen, platform::GButton* open,
                               platform::GList* mapscreens::UnitSlgCommendationSearchPanel::*list, const std::string& name,
                               const char* what) {
  mapscreens::UnitSlgCommendationSearchPanel* panel = screen.SearchPanel.get();
  if (!panel || !panel->_input || !(panel->*list)) {
    core::Log::Error(std::string("[Demo] the commendation's search panel has no ") + what);
    co_return false;
  }
  if (!detail_DemoScript::Click(open, what)) co_return false;
  panel->_input->Type(name);
  core::Log::Info("[Demo] type " + name + " into the commendation's search box");
  if (!detail_DemoScript::Click(panel->_btnSearch, "the commendation's search button")) co_return false;
  platform::GList* found = panel->*list;
  co_return co_await WaitFor([found] { return found->NumItems() > 0 && found->NumChildren() > 0; }, what);
}

// The first seat card of the title rows whose seat nobody holds; null when every shown seat is
// taken.
mapscreens::UnitSlgCommendationPlayer* EmptySeat(mapscreens::SlgCommendationMainDialog& screen) {
  platform::GList* rows = screen._listNobilities;
  for (int r = 0; rows && r < rows->NumChildren(); ++r) {
    auto* row = dynamic_cast<mapscreens::UnitSlgNobilityItem*>(rows->GetChildAt(r));
    platform::GList* seats = row ? row->ListMember() : nullptr;
    for (int c = 0; seats && c < seats->NumChildren(); ++c) {
      auto* seat = dynamic_cast<mapscreens::UnitSlgCommendationPlayer*>(seats->GetChildAt(c));
      if (seat && seat->_state && seat->_state->SelectedIndex() == 1) return seat;
    }
  }
  return nullptr;
}

// Holds the found player's card a second and a half (the hold that lifts a card), moves the finger
// over the empty seat and lifts it there; true once the server's answer seats the player.
platform::Task<bool> DragFoundPlayerToSeat(mapscreens::SlgCommendationMainDialog& screen) {
  platform::GList* found = screen.SearchPanel ? screen.SearchPanel->_listPlayer : nullptr;
  platform::GObject* card = found && found->NumChildren() > 0 ? found->GetChildAt(0) : nullptr;
  mapscreens::UnitSlgCommendationPlayer* seat = EmptySeat(screen);
  if (!card || !seat) {
    core::Log::Error("[Demo] the commendation has no found player or no empty seat to drag to");
    co_return false;
  }
  const auto [fx, fy] = platform::touch::Centre(*card);
  const auto [tx, ty] = platform::touch::Centre(*seat);
  auto keep = card->shared_from_this();
  platform::touch::Down(*card, fx, fy);
  for (int frame = 0; frame < 90 && !card->IsDisposed(); ++frame) co_await platform::Yield();
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps && !card->IsDisposed(); ++i) {
    const float share = static_cast<float>(i) / kSteps;
    platform::touch::MoveTo(*card, fx + (tx - fx) * share, fy + (ty - fy) * share);
    co_await platform::Yield();
  }
  if (!card->IsDisposed()) platform::touch::Up(*card, tx, ty);
  co_await platform::Yield();
  core::Log::Info("[Demo] hold the found player's card and drag it onto an empty seat");
  auto seated = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<worldmap::SlgCommendationData>().GetNobilityByPlayerID("p-7").first != 0;
  };
  co_return co_await WaitFor(seated, "the dragged player seated by the server");
}

// The confirmation's question answered with its OK; true once the server granted the pending title.
platform::Task<bool> ConfirmTitles(mapscreens::SlgCommendationMainDialog& screen) {
  if (!detail_DemoScript::Click(screen._btnConfirm, "the commendation's confirm button")) co_return false;
  std::shared_ptr<ui::UIDialog> ask;
  if (!co_await WaitFor([&ask] { return (ask = DemoScript::Visible<ui::UIDialog>("MsgDialog")) && ask->Content; },
                        "the commendation's question"))
    co_return false;
  if (!detail_DemoScript::Click(ask->Content->GetChildByPath("widget.okBtn"), "the question's OK")) co_return false;
  ask.reset();
  auto granted = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::NobilityPlayer* seat = agent ? agent->Get<worldmap::SlgCommendationData>().GetPerson(3, 2) : nullptr;
    return seat && seat->Ennobled;
  };
  co_return co_await WaitFor(granted, "the marquis' second seat granted");
}

// The castle panel's assembly button: the rally's set-up lists its waiting times; the tour picks
// the second and taps go, which opens the rally's march order with the server's cost, confirmed
// for the first team; the sent order closes the detail, and the set-up is closed after it.
platform::Task<bool> RallyOrderOn(mapscreens::TileDetailCastlePanel& panel) {
  if (!detail_DemoScript::Click(panel._btnAssembly, "the castle's assembly button")) co_return false;
  std::shared_ptr<mapscreens::SlgAssembleTimeDialog> times;
  auto listed = [&times] {
    times = DemoScript::Visible<mapscreens::SlgAssembleTimeDialog>("SlgAssembleTimeDialog");
    return times && times->_list && times->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(listed, "the rally's waiting times")) co_return false;
  platform::GList* list = times->_list;
  if (list->NumChildren() > 1 && !detail_DemoScript::TapControl(list->GetChildAt(1), "the rally's second waiting time"))
    co_return false;
  if (!detail_DemoScript::Click(times->_btnGo, "the rally's go button")) co_return false;
  times.reset();
  // The order sent launches the rally for the first team (no script answers it, so the team stays
  // in the camp); the sent order closes the tile detail, and the set-up is closed after it.
  auto order = co_await WaitOrder("the rally's march order");
  if (!co_await ConfirmOrder(std::move(order), "the rally's march order")) co_return false;
  if (auto open = ui::UIDialogManager::Instance().GetDialog("SlgAssembleTimeDialog")) open->Close();
  co_return co_await WaitFor([] { return Gone("SlgAssembleTimeDialog"); }, "the rally's set-up to close");
}

// Taps `button` of the tile detail's panel (`what` names it) and waits for the popup `name` it
// opens, which it closes.
platform::Task<bool> TapAndClose(platform::GObject* button, const char* what, const char* name) {
  if (!detail_DemoScript::Click(button, what)) co_return false;
  co_return co_await ShownAndClosed(name, what);
}

// The player's main camp (the area feed's camp of Ann): its detail's name copied, the clan's
// entry (not open in this season), the assistance and rally set-ups, the owner's profile, then the
// camp's migration list, which takes the detail's place (closed).
platform::Task<std::string> TendOwnCamp(worldmap::ISlgWorld& world) {
  platform::Task<mapscreens::TileDetailCampUnitPanel*> open =
      OpenPanel<mapscreens::TileDetailCampUnitPanel>(world, kOwnCampTile, "the player's main camp", nullptr);
  mapscreens::TileDetailCampUnitPanel* panel = co_await std::move(open);
  if (!panel) co_return std::string();
  ui::ClipboardHelper::SetBuffer(std::string());
  if (!detail_DemoScript::Click(panel->_btnCopy, "the camp's copy button")) co_return std::string();
  std::string copied;
  ui::ClipboardHelper::GetBuffer([&copied](const std::string& text) { copied = text; });
  if (copied != "Ann") {
    core::Log::Error("[Demo] the camp's copy button put '" + copied + "' on the clipboard, not the owner's name");
    co_return std::string();
  }
  if (!detail_DemoScript::Click(panel->_btnClanInfo, "the camp's clan button")) co_return std::string();
  if (!co_await TapAndClose(panel->_btnAssistance, "the camp's assistance button", "SlgAssitantDialog")) co_return std::string();
  panel = ShownPanel<mapscreens::TileDetailCampUnitPanel>(nullptr);
  if (!co_await TapAndClose(panel ? panel->_btnAssemble : nullptr, "the camp's assembly button", "SlgAssembleTimeDialog"))
    co_return std::string();
  panel = ShownPanel<mapscreens::TileDetailCampUnitPanel>(nullptr);
  if (!co_await TapAndClose(panel ? panel->_btnPlayerInfo : nullptr, "the camp's owner button", "PlayerInfoDialog"))
    co_return std::string();
  panel = ShownPanel<mapscreens::TileDetailCampUnitPanel>(nullptr);
  if (!co_await TapAndClose(panel ? panel->_btnMigrate : nullptr, "the camp's migrate button", "SlgMigrateListDialog"))
    co_return std::string();
  panel = nullptr;
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the camp's detail to give way to the migration list"))
    co_return std::string();
  co_return "the main camp's (its owner's name copied, its clan entry, its assistance and rally set-ups, its owner's profile, "
            "its migration list)";
}

// The shown placement markers' controller: on the instance of the placement model the world map
// shows (its template's stays inactive); null while none marks a tile.
worldmap::SlgBuildingTempCampCtrl* ShownPlacementMarkers() {
  for (auto* ctrl : platform::Object::FindObjectsOfType<worldmap::SlgBuildingTempCampCtrl>()) {
    if (ctrl->GetGameObject().ActiveInHierarchy() && !ctrl->Markers().empty()) return ctrl;
  }
  return nullptr;
}

// The player's main camp moved the normal way as far as its placement: the migration list's
// normal use button opens the confirmation, which puts the placement model on the map under the
// camera; its markers show there (red where the camp may not stand, green elsewhere), its confirm
// button is refused over the camp's own tile, a drag of the map moves the model to another tile,
// and the confirmation's cancel takes the model away again, the camp unmoved.
platform::Task<std::string> PlaceOwnCamp(worldmap::ISlgWorld& world) {
  platform::Task<mapscreens::TileDetailCampUnitPanel*> open =
      OpenPanel<mapscreens::TileDetailCampUnitPanel>(world, kOwnCampTile, "the player's main camp", nullptr);
  mapscreens::TileDetailCampUnitPanel* panel = co_await std::move(open);
  if (!panel) co_return std::string();
  if (!detail_DemoScript::Click(panel->_btnMigrate, "the camp's migrate button")) co_return std::string();
  panel = nullptr;
  auto normalWay = []() -> mapscreens::MigrateItemNormal* {
    auto list = DemoScript::Visible<mapscreens::SlgMigrateListDialog>("SlgMigrateListDialog");
    if (!list || !list->_list) return nullptr;
    for (int i = 0; i < list->_list->NumChildren(); ++i) {
      if (auto* normal = dynamic_cast<mapscreens::MigrateItemNormal*>(list->_list->GetChildAt(i))) return normal;
    }
    return nullptr;
  };
  if (!co_await WaitFor([normalWay] { return normalWay() != nullptr; }, "the migration list's normal way"))
    co_return std::string();
  mapscreens::MigrateItemNormal* normal = normalWay();
  if (!detail_DemoScript::Click(normal ? normal->_btnUse : nullptr, "the normal migration's use button")) co_return std::string();
  normal = nullptr;
  auto marked = [] {
    return DemoScript::Visible<mapscreens::SlgMigrateConfirmDialog>("SlgMigrateConfirmDialog") != nullptr &&
           ShownPlacementMarkers() != nullptr;
  };
  if (!co_await WaitFor(marked, "the placement's markers on the map")) co_return std::string();
  int red = 0, green = 0;
  for (const auto marker : ShownPlacementMarkers()->Markers()) {
    if (marker == worldmap::SlgBuildingTempCampCtrl::Marker::Red) ++red;
    if (marker == worldmap::SlgBuildingTempCampCtrl::Marker::Green) ++green;
  }
  // Under the camera stands the main camp itself: the confirmation refuses a footprint on a tile a
  // unit holds (a tip, nothing sent), so its confirm button is tapped only over such a tile.
  std::string refused;
  worldmap::BuildingEntity* building = world.Context().GetGroup<worldmap::BuildingEntity>().GetSingleEntity();
  const bool held =
      building && std::any_of(building->Occupant().Tiles.begin(), building->Occupant().Tiles.end(), [&world](std::int32_t t) {
        worldmap::TileEntity* tile = worldmap::TileHelper::GetTile(world, t);
        return tile && !tile->Units().List.empty();
      });
  building = nullptr;
  auto confirm = DemoScript::Visible<mapscreens::SlgMigrateConfirmDialog>("SlgMigrateConfirmDialog");
  if (held) {
    if (!detail_DemoScript::Click(confirm ? confirm->_btnConfirm : nullptr, "the migration confirmation's confirm button"))
      co_return std::string();
    co_await platform::DelayFrames(2);
    confirm = DemoScript::Visible<mapscreens::SlgMigrateConfirmDialog>("SlgMigrateConfirmDialog");
    if (!confirm) {
      core::Log::Error("[Demo] the migration confirmation went ahead over a tile a unit holds");
      co_return std::string();
    }
    // The refusal names the held tile: the camp stands where the placement starts, so the
    // distance check lets it by.
    auto held = [] { return DemoScript::TipShown(ui::UITextSource::GetStr("SlgMigrateCampTileOccupied")); };
    if (!co_await WaitFor(held, "the migration confirmation's tip that the tile is held")) co_return std::string();
    refused = ", its confirmation refused over the camp's own tile (held)";
  }
  confirm.reset();
  // A drag of the map, as a finger does, takes the placement off the camp's tile: it snaps to the
  // tile now under the camera and its markers test that one.
  const platform::Vector2 middle(static_cast<float>(platform::Screen::Width()) / 2,
                                 static_cast<float>(platform::Screen::Height()) / 2);
  const platform::Vector2 step(static_cast<float>(platform::Screen::Width()) / 4, 0);
  const platform::Vector2 to(middle.x + step.x, middle.y);
  co_await detail_DemoScript::TouchFrame(detail_DemoScript::Finger(middle, platform::TouchPhase::Began));
  co_await detail_DemoScript::TouchFrame(detail_DemoScript::Finger(to, platform::TouchPhase::Moved, step));
  const platform::Vector2 last(to.x + 1, to.y);
  co_await detail_DemoScript::TouchFrame(detail_DemoScript::Finger(last, platform::TouchPhase::Moved, platform::Vector2(1, 0)));
  co_await detail_DemoScript::TouchFrame(detail_DemoScript::Finger(last, platform::TouchPhase::Ended));
  co_await detail_DemoScript::TouchFrame(detail_DemoScript::NoFinger());
  std::int32_t movedTo = kOwnCampTile;
  auto moved = [&world, &movedTo] {
    worldmap::BuildingEntity* placed = world.Context().GetGroup<worldmap::BuildingEntity>().GetSingleEntity();
    movedTo = placed ? placed->Transform().TileIndex() : kOwnCampTile;
    return movedTo != kOwnCampTile && ShownPlacementMarkers() != nullptr;
  };
  if (!co_await WaitFor(moved, "the placement dragged off the camp's tile")) co_return std::string();
  int movedRed = 0;
  for (const auto marker : ShownPlacementMarkers()->Markers()) {
    if (marker == worldmap::SlgBuildingTempCampCtrl::Marker::Red) ++movedRed;
  }
  const worldmap::SlgTilePos at = worldmap::TilePosHelper::IndexToTile(movedTo);
  refused += ", dragged to " + std::to_string(at.x) + ":" + std::to_string(at.y) + " (" + std::to_string(movedRed) + " red)";
  confirm = DemoScript::Visible<mapscreens::SlgMigrateConfirmDialog>("SlgMigrateConfirmDialog");
  if (!detail_DemoScript::Click(confirm ? confirm->_btnCancel : nullptr, "the migration confirmation's cancel button"))
    co_return std::string();
  confirm.reset();
  auto removed = [&world] {
    return Gone("SlgMigrateConfirmDialog") && world.Context().GetGroup<worldmap::BuildingEntity>().GetSingleEntity() == nullptr;
  };
  if (!co_await WaitFor(removed, "the placement to leave the map")) co_return std::string();
  co_return "the main camp's normal migration (its placement under the camera marked " + std::to_string(red) + " red and " +
      std::to_string(green) + " green" + refused + ", cancelled)";
}

// Bob's temporary camp, still being built: its migration refused until the camp stands, its
// cancel asked (and left), its assistance set-up, and its teardown's march order (closed unsent).
platform::Task<std::string> TendBuildingTempCamp(worldmap::ISlgWorld& world) {
  platform::Task<mapscreens::TileDetailTempCampUnitPanel*> open =
      OpenPanel<mapscreens::TileDetailTempCampUnitPanel>(world, kTempCampTile, "Bob's temporary camp", nullptr);
  mapscreens::TileDetailTempCampUnitPanel* panel = co_await std::move(open);
  if (!panel) co_return std::string();
  // Its building bar's page: 0 while the camp is being built, so the migration is refused for that.
  if (Page(panel->_buildingState) != "0") {
    core::Log::Error("[Demo] the temporary camp stands built already (building page " + Page(panel->_buildingState) + ")");
    co_return std::string();
  }
  if (!detail_DemoScript::Click(panel->_btnMigrate, "the temporary camp's migrate button")) co_return std::string();
  co_await platform::DelayFrames(2);
  if (!DemoScript::Visible<ui::UIDialog>("SlgTileDetailDialog")) {
    core::Log::Error("[Demo] the temporary camp's migration went ahead before the camp was built");
    co_return std::string();
  }
  panel = ShownPanel<mapscreens::TileDetailTempCampUnitPanel>(nullptr);
  if (!co_await TapAndClose(panel ? panel->_btnCancelMigrate : nullptr, "the temporary camp's cancel button", "MsgDialog"))
    co_return std::string();
  panel = ShownPanel<mapscreens::TileDetailTempCampUnitPanel>(nullptr);
  if (!co_await TapAndClose(panel ? panel->_btnAssistance : nullptr, "the temporary camp's assistance button",
                            "SlgAssitantDialog"))
    co_return std::string();
  panel = ShownPanel<mapscreens::TileDetailTempCampUnitPanel>(nullptr);
  if (!detail_DemoScript::Click(panel ? panel->_btnTeardown : nullptr, "the temporary camp's teardown button"))
    co_return std::string();
  panel = nullptr;
  auto order = co_await WaitOrder("the teardown's march order");
  if (!order) co_return std::string();
  order.reset();
  if (!co_await CloseOrderAndDetail()) co_return std::string();
  co_return "the temporary camp's (its migration refused while it is built, its cancel asked and left, its assistance set-up, "
            "its teardown's march order)";
}

// The commendation's rewards, given by the lord the player is once the titles are confirmed: the
// central castle's reward button opens the list of reward kinds; the icon of the first kind not
// given out yet opens the allocation screen, whose pick button lists the clan's members by grade (the highest unfolded);
// the player picks the first member listed, confirms the pick and sends the allocation past its
// question (answered by worldmap-union.json). Logs its reach line; false (with an Error line) when
// a step does not come.
platform::Task<bool> GiveCommendationReward() {
  std::shared_ptr<mapscreens::SlgCentralCastleDialog> castle =
      DemoScript::Visible<mapscreens::SlgCentralCastleDialog>("SlgCentralCastleDialog");
  if (!castle || !detail_DemoScript::Click(castle->_btnCommendationReward, "the central castle's reward button")) co_return false;
  castle.reset();
  std::shared_ptr<mapscreens::SlgCommendationAwardDialog> awards;
  mapscreens::SlgCommendationAwardItem* kind = nullptr;
  auto listed = [&] {
    awards = DemoScript::Visible<mapscreens::SlgCommendationAwardDialog>("SlgCommendationAwardDialog");
    kind = nullptr;
    // The kinds' records (who holds which) come with the server's answer to the button's request.
    if (!awards || !awards->_data || !awards->_data->CentralCastleRewardList) return false;
    for (int i = 0; awards->_list && i < awards->_list->NumChildren() && !kind; ++i) {
      auto* row = dynamic_cast<mapscreens::SlgCommendationAwardItem*>(awards->_list->GetChildAt(i));
      const config::SlgCentralCastleReward* config =
          row && row->_rewardId ? worldmap::SlgCommendationUtil::GetCommendationRewardByID(*row->_rewardId) : nullptr;
      if (config && row->_icon && worldmap::SlgCommendationUtil::GetRewardLeftAmount(config->ID) < config->Count) kind = row;
    }
    return kind != nullptr;
  };
  if (!co_await WaitFor(listed, "the commendation's reward kinds with one still to give")) co_return false;
  if (!detail_DemoScript::TapControl(kind->_icon, "the icon of the first reward kind still to give")) co_return false;
  std::shared_ptr<mapscreens::SlgCommendationDistributeDialog> share;
  auto opened = [&] {
    share = DemoScript::Visible<mapscreens::SlgCommendationDistributeDialog>("SlgCommendationDistributeDialog");
    return share && share->_curRewardId != 0 && share->IsKing();
  };
  if (!co_await WaitFor(opened, "the lord's allocation screen of the first reward kind")) co_return false;
  const std::int32_t rewardId = share->_curRewardId;
  if (!detail_DemoScript::Click(share->_btnOperate, "the allocation's pick button")) co_return false;

  std::shared_ptr<mapscreens::SlgCommendationOperateDialog> picker;
  mapscreens::SlgCommendationOperateGradeItem* grade = nullptr;
  mapscreens::SlgCommendationOperateMemberItem* member = nullptr;
  auto members = [&] {
    picker = DemoScript::Visible<mapscreens::SlgCommendationOperateDialog>("SlgCommendationOperateDialog");
    member = nullptr;
    for (int g = 0; picker && picker->_memberInfoList && g < picker->_memberInfoList->NumChildren() && !member; ++g) {
      grade = dynamic_cast<mapscreens::SlgCommendationOperateGradeItem*>(picker->_memberInfoList->GetChildAt(g));
      if (grade && grade->_list && grade->_list->NumChildren() > 0)
        member = dynamic_cast<mapscreens::SlgCommendationOperateMemberItem*>(grade->_list->GetChildAt(0));
    }
    return member && member->_chooseBtn && grade->_allChoose;
  };
  if (!co_await WaitFor(members, "the picker's members by grade")) co_return false;
  // The grade's all button picks its members (as many as the kind has left) and a second tap puts
  // them back.
  if (!detail_DemoScript::Click(grade->_allChoose, "the first grade's all button")) co_return false;
  const std::size_t all = picker->_hasChooseMemberInfo.size();
  if (all == 0 || !detail_DemoScript::Click(grade->_allChoose, "the first grade's all button again") ||
      !picker->_hasChooseMemberInfo.empty()) {
    core::Log::Error("[Demo] the grade's all button did not pick its members and put them back");
    co_return false;
  }
  if (!co_await WaitFor(members, "the picker's members after the all button")) co_return false;
  const std::string uid = member->Info().Player ? member->Info().Player->PlayerUid : std::string();
  if (!detail_DemoScript::Click(member->_chooseBtn, "the first member's pick") || picker->_hasChooseMemberInfo.size() != 1) {
    core::Log::Error("[Demo] the picker's first member was not picked: " + std::to_string(picker->_hasChooseMemberInfo.size()) +
                     " picked of at most " + std::to_string(picker->GetMaxChoose()));
    co_return false;
  }
  if (!detail_DemoScript::Click(picker->_checkBtn, "the picker's confirm button")) co_return false;
  picker.reset();
  auto picked = [&] {
    const auto it = share->_tempChooseMemberInfo.find(rewardId);
    return Gone("SlgCommendationOperateDialog") && it != share->_tempChooseMemberInfo.end() && it->second.size() == 1;
  };
  if (!co_await WaitFor(picked, "the pick on the allocation screen")) co_return false;
  const int rows = share->_memberList ? share->_memberList->NumItems() : 0;
  std::shared_ptr<quest::MsgDialog> ask;
  auto asked = [&] { return (ask = DemoScript::Visible<quest::MsgDialog>("MsgDialog")) != nullptr; };
  auto stays = [&] { return Gone("MsgDialog") && share->state == ui::State::Visible && share->_curRewardId == rewardId; };
  // With a pick unsent, another kind's cell (the kinds are listed in table order) and the close
  // button each ask first; cancelled, the screen stays on the kind with its pick.
  const int current = rewardId - 1;
  platform::GObject* other =
      share->_list && share->_list->NumChildren() > 1 ? share->_list->GetChildAt(current == 0 ? 1 : 0) : nullptr;
  for (platform::GObject* asking : {other, static_cast<platform::GObject*>(share->_close)}) {
    if (!detail_DemoScript::TapControl(asking, "a control that leaves the kind with its pick unsent")) co_return false;
    if (!co_await WaitFor(asked, "the question over the unsent pick")) co_return false;
    if (!DemoScript::TapButton(ask->Content ? ask->Content->GetChildByPath("widget.cancelBtn") : nullptr,
                               "the unsent pick question's cancel"))
      co_return false;
    ask.reset();
    if (!co_await WaitFor(stays, "the allocation to stay on its kind")) co_return false;
  }
  if (!detail_DemoScript::Click(share->_btnConfirm, "the allocation's send button")) co_return false;
  if (!co_await WaitFor(asked, "the allocation's question")) co_return false;
  if (!DemoScript::TapButton(ask->Content ? ask->Content->GetChildByPath("widget.okBtn") : nullptr,
                             "the allocation question's OK"))
    co_return false;
  ask.reset();
  auto sent = [&] { return Gone("MsgDialog") && share->_tempChooseMemberInfo.empty(); };
  if (!co_await WaitFor(sent, "the allocation sent")) co_return false;
  if (!detail_DemoScript::Click(share->_close, "the allocation's close button")) co_return false;
  share.reset();
  if (!co_await WaitFor([] { return Gone("SlgCommendationDistributeDialog"); }, "the allocation screen to close"))
    co_return false;
  if (!detail_DemoScript::Click(awards->_backBtn, "the reward kinds' back button")) co_return false;
  awards.reset();
  if (!co_await WaitFor([] { return Gone("SlgCommendationAwardDialog"); }, "the reward kinds to close")) co_return false;
  core::Log::Info(
      "[Demo] reach: commendation reward allocated by the lord from the central castle's reward button: kind " +
      std::to_string(rewardId) + " opened from its icon, the first grade's all button picking " + std::to_string(all) +
      " and putting them back, member " + uid + " picked by grade and confirmed (" + std::to_string(rows) +
      " member rows), another kind and the close held back over the unsent pick, the allocation sent past its question");
  co_return true;
}

// The castle's repair, opened by its button: the contribution row's donate button gives to the
// works (the server answers with the quest's new count, which the row shows), then the raiders
// row's go button leaves the repair for the unit search, where the monster kind is tapped (its
// level range and strength shown) and searched twice (the second tap meets the cool-down) before
// the search is closed.
platform::Task<bool> DonateThenSearchFromRepair() {
  std::shared_ptr<mapscreens::SlgRepairDialog> repair;
  auto listed = [&repair] {
    repair = DemoScript::Visible<mapscreens::SlgRepairDialog>("SlgRepairDialog");
    return repair && repair->_list && repair->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(listed, "the castle's repair")) co_return false;
  // The row's child `name` of the row whose title reads `title`, as a player finds it by its text.
  auto rowChild = [&repair](const char* title, const char* name) -> platform::GObject* {
    for (int i = 0; i < repair->_list->NumChildren(); ++i) {
      platform::GObject* cell = repair->_list->GetChildAt(i);
      platform::GComponent* row = cell ? cell->AsCom() : nullptr;
      auto* text = row ? dynamic_cast<platform::GTextField*>(row->GetChild("title")) : nullptr;
      if (text && text->Text() == title) return row->GetChild(name);
    }
    return nullptr;
  };
  if (!detail_DemoScript::Click(rowChild("Bring stone", "btnDonate"), "the repair's donate button")) co_return false;
  // The row is looked up each frame: the answer's refresh may draw the list anew.
  auto counted = [&rowChild] {
    auto* count = dynamic_cast<platform::GTextField*>(rowChild("Bring stone", "barNum"));
    return count && count->Text() == "6/5";
  };
  if (!co_await WaitFor(counted, "the donation's count on its row")) co_return false;
  if (!detail_DemoScript::Click(rowChild("Beat the raiders", "goBtn"), "the repair's go button of its raiders row"))
    co_return false;
  std::shared_ptr<mapscreens::SlgSearchDialog> search;
  auto searching = [&search] {
    search = DemoScript::Visible<mapscreens::SlgSearchDialog>("SlgSearchDialog");
    return search && search->_list && search->_list->NumChildren() > 0 && Gone("SlgRepairDialog");
  };
  if (!co_await WaitFor(searching, "the unit search in the repair's place")) co_return false;
  const int monster = search->_list->NumChildren() - 1;
  if (!detail_DemoScript::TapControl(search->_list->GetChildAt(monster), "the search's monster kind")) co_return false;
  if (search->SelectedIndex() != monster) {
    core::Log::Error("[Demo] the search's monster kind was not shown after its tap");
    co_return false;
  }
  // The search button asks for the kind at the level shown (held to the best level beaten); a
  // second tap at once is refused while the search cools down.
  if (!detail_DemoScript::Click(search->_btnSearch, "the search's search button") ||
      !detail_DemoScript::Click(search->_btnSearch, "the search's search button again"))
    co_return false;
  search->Close();
  search.reset();
  co_return co_await WaitFor([] { return Gone("SlgSearchDialog"); }, "the unit search to close");
}

// The castle's assistance list, opened by its button: its join button opens the assistance's march
// order, confirmed for the team it shows, which closes the order and the tile detail; the list is
// closed after. The team's index, or empty (with an Error line) when a step does not come.
platform::Task<std::string> AssistFromList() {
  std::shared_ptr<mapscreens::SlgAssitantDialog> list;
  auto shown = [&list] { return (list = DemoScript::Visible<mapscreens::SlgAssitantDialog>("SlgAssitantDialog")) != nullptr; };
  if (!co_await WaitFor(shown, "the castle's assistance")) co_return std::string();
  if (!detail_DemoScript::Click(list->_joinBtn, "the assistance's join button")) co_return std::string();
  auto order = co_await WaitOrder("the assistance's march order");
  if (!order) co_return std::string();
  const std::string team = order->_coachModel ? std::to_string(order->_coachModel->Index) : std::string("none");
  if (!co_await ConfirmOrder(std::move(order), "the assistance's march order")) co_return std::string();
  if (auto open = ui::UIDialogManager::Instance().GetDialog("SlgAssitantDialog")) open->Close();
  list.reset();
  if (!co_await WaitFor([] { return Gone("SlgAssitantDialog"); }, "the assistance to close")) co_return std::string();
  co_return team;
}

platform::Task<std::string> CommendOnCentralCastle(worldmap::ISlgWorld& world) {
  mapscreens::TileDetailCastlePanel* panel = co_await OpenCastle(world);
  if (!panel) co_return std::string();
  if (!co_await RallyOrderOn(*panel)) co_return std::string();
  panel = co_await OpenCastle(world);
  if (!panel) co_return std::string();
  // The clan's own castle: its assistance button lists the teams stationed to help it, whose join
  // button sends a team of the player's to help it (the castle tapped again), and its repair button
  // opens the repair of its defence, which takes the detail's place (closed; the castle tapped again).
  if (!detail_DemoScript::Click(panel->_btnAssistance, "the castle's assistance button")) co_return std::string();
  panel = nullptr;
  const std::string assist = co_await AssistFromList();
  if (assist.empty()) co_return std::string();
  panel = co_await OpenCastle(world);
  if (!panel) co_return std::string();
  if (!detail_DemoScript::Click(panel->_btnRepair, "the castle's repair button")) co_return std::string();
  if (!co_await DonateThenSearchFromRepair()) co_return std::string();
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the castle's detail to give way to its repair"))
    co_return std::string();
  panel = co_await OpenCastle(world);
  if (!panel) co_return std::string();
  if (!detail_DemoScript::Click(panel->_btnEnter, "the central castle's enter button")) co_return std::string();
  std::shared_ptr<mapscreens::SlgCentralCastleDialog> castle;
  if (!co_await WaitFor(
          [&castle] {
            return (castle = DemoScript::Visible<mapscreens::SlgCentralCastleDialog>("SlgCentralCastleDialog")) != nullptr;
          },
          "the central castle"))
    co_return std::string();
  if (!detail_DemoScript::Click(castle->_btnCommendation, "the central castle's commendation button")) co_return std::string();
  castle.reset();
  std::shared_ptr<mapscreens::SlgCommendationMainDialog> screen;
  auto listed = [&screen] {
    screen = CommendationScreen();
    return screen && screen->_listNobilities && screen->_listNobilities->NumChildren() > 0 && EmptySeat(*screen);
  };
  if (!co_await WaitFor(listed, "the commendation's title rows")) co_return std::string();
  using Panel = mapscreens::UnitSlgCommendationSearchPanel;
  if (!co_await SearchFor(*screen, screen->_btnSearchPlayer, &Panel::_listPlayer, "Gil", "the player search"))
    co_return std::string();
  const int players = screen->SearchPanel->_listPlayer->NumItems();
  if (!co_await DragFoundPlayerToSeat(*screen)) co_return std::string();
  if (!co_await SearchFor(*screen, screen->_btnSearchClan, &Panel::_listClan, "Seven", "the clan search"))
    co_return std::string();
  platform::GList* clans = screen->SearchPanel->_listClan;
  const int clanCount = clans->NumItems();
  if (!detail_DemoScript::TapControl(clans->GetChildAt(0), "the first clan found")) co_return std::string();
  platform::GList* grades = screen->SearchPanel->_memberList;
  mapscreens::UnitSlgCommendationClanMemberList* group = nullptr;
  auto members = [grades, &group] {
    for (int i = 0; grades && i < grades->NumChildren(); ++i) {
      group = dynamic_cast<mapscreens::UnitSlgCommendationClanMemberList*>(grades->GetChildAt(i));
      if (group && group->_memberList && group->_memberList->NumItems() > 0) return true;
    }
    group = nullptr;
    return false;
  };
  if (!co_await WaitFor(members, "the clan's members by grade")) co_return std::string();
  // The grade's title folds its members away and a second tap unfolds them.
  if (!detail_DemoScript::TapControl(group->_memberTitleCom, "the first grade's title") || group->IsExpanded() ||
      !detail_DemoScript::TapControl(group->_memberTitleCom, "the first grade's title again") || !group->IsExpanded()) {
    core::Log::Error("[Demo] the clan grade's title did not fold and unfold its members");
    co_return std::string();
  }
  if (!co_await ConfirmTitles(*screen)) co_return std::string();
  screen->Close();
  screen.reset();
  if (!co_await WaitFor([] { return Gone("SlgCommendationMainDialog"); }, "the commendation to close")) co_return std::string();
  if (!co_await GiveCommendationReward()) co_return std::string();
  if (auto open = ui::UIDialogManager::Instance().GetDialog("SlgCentralCastleDialog")) open->Close();
  if (!co_await WaitFor([] { return Gone("SlgCentralCastleDialog"); }, "the central castle to close")) co_return std::string();
  co_return "the rally's march order with its cost sent, the castle's assistance sent by team " + assist +
      ", a donation on its repair and its raiders row's "
      "search on the monster kind, then " +
      std::to_string(players) + " players found and the first dragged onto an empty seat, " + std::to_string(clanCount) +
      " clans found and the first one's members listed by grade (a grade folded and unfolded), the pending marquis confirmed";
}

// Clan Nine's castle 21: once the castle repair's answer has listed castle 11 as the clan's one
// castle (all the opening stage allows), its attack button asks whether to take the castle for a
// while; confirmed, the attack's march order opens (closed unsent) and the detail closes.
platform::Task<std::string> AttackRivalCastle(worldmap::ISlgWorld& world) {
  std::function<bool(mapscreens::TileDetailCastlePanel&)> rival = [](mapscreens::TileDetailCastlePanel& panel) {
    return panel._castleInfo && panel._castleInfo->CastleId == kRivalCastleId;
  };
  mapscreens::TileDetailCastlePanel* panel =
      co_await OpenPanel<mapscreens::TileDetailCastlePanel>(world, kRivalCastleTile, "clan Nine's castle", rival);
  if (!panel) co_return std::string();
  // The castle's rewards folded open and shut by the expand button, then its scout sent from the
  // scout button (the login holds the scout's gold), which closes the detail as a sent order does.
  const std::string folded = Page(panel->_expandState);
  if (!detail_DemoScript::Click(panel->_btnExpand, "clan Nine's castle's expand button")) co_return std::string();
  const std::string unfolded = Page(panel->_expandState);
  if (!detail_DemoScript::Click(panel->_btnExpand, "clan Nine's castle's expand button again")) co_return std::string();
  if (!detail_DemoScript::Click(panel->_btnScout, "clan Nine's castle's scout button")) co_return std::string();
  panel = nullptr;
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the castle's detail to close after its scout"))
    co_return std::string();
  panel = co_await OpenPanel<mapscreens::TileDetailCastlePanel>(world, kRivalCastleTile, "clan Nine's castle", std::move(rival));
  if (!panel) co_return std::string();
  if (!detail_DemoScript::Click(panel->_btnAttack, "clan Nine's castle's attack button")) co_return std::string();
  const std::optional<std::string> question =
      co_await detail_DemoScript::ConfirmBox("MsgDialog", "the question of a castle held for a while");
  if (!question) co_return std::string();
  auto order = co_await WaitOrder("the attack on clan Nine's castle's march order");
  if (!order) co_return std::string();
  order.reset();
  if (!co_await CloseOrderAndDetail()) co_return std::string();
  co_return "clan Nine's castle's rewards folded (page " + folded + " to " + unfolded +
      " and back), its scout sent, its attack asked \"" + *question + "\" (confirmed) and opened its march order";
}

// Dee's main camp: its scout button sends a scout (the login holds its gold), which closes the
// detail as a sent order does; opened again, its attack button opens the march order, whose
// confirmation checks the camp's shield (none) before it sends the first team.
platform::Task<std::string> AttackDeeCamp(worldmap::ISlgWorld& world) {
  mapscreens::TileDetailCampUnitPanel* panel =
      co_await OpenPanel<mapscreens::TileDetailCampUnitPanel>(world, kDeeCampTile, "Dee's main camp", nullptr);
  if (!panel) co_return std::string();
  if (!detail_DemoScript::Click(panel->_btnScout, "Dee's main camp's scout button")) co_return std::string();
  panel = nullptr;
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "Dee's camp's detail to close after its scout"))
    co_return std::string();
  panel = co_await OpenPanel<mapscreens::TileDetailCampUnitPanel>(world, kDeeCampTile, "Dee's main camp again", nullptr);
  if (!panel) co_return std::string();
  if (!detail_DemoScript::Click(panel->_btnAttack, "Dee's main camp's attack button")) co_return std::string();
  auto order = co_await WaitOrder("the attack on Dee's camp's march order");
  if (!co_await ConfirmOrder(std::move(order), "the attack on Dee's camp's march order")) co_return std::string();
  co_return "Dee's main camp's scout sent and its attack order confirmed past its shield check";
}

// Castle 31, the Grey tower, which no clan has held yet and which opens two hours after the login:
// its detail counts down to the opening and lists what the first occupation brings (the holders'
// rewards and the participants'); a tap beside the panel closes it.
platform::Task<std::string> VisitShutCastle(worldmap::ISlgWorld& world) {
  std::function<bool(mapscreens::TileDetailCastlePanel&)> shut = [](mapscreens::TileDetailCastlePanel& panel) {
    return panel._castleInfo && panel._castleInfo->CastleId == kShutCastleId;
  };
  mapscreens::TileDetailCastlePanel* panel =
      co_await OpenPanel<mapscreens::TileDetailCastlePanel>(world, kShutCastleTile, "the shut Grey tower", shut);
  if (!panel) co_return std::string();
  const int holders = detail_DemoScript::ItemCellsShowing(panel->_awardList);
  const int participants = detail_DemoScript::ItemCellsShowing(panel->_awardList2);
  const std::string page = Page(panel->_state);
  if (holders == 0 || participants == 0 || page != "0") {
    core::Log::Error("[Demo] the shut Grey tower's detail shows page " + page + " with " + std::to_string(holders) +
                     " holders' and " + std::to_string(participants) + " participants' rewards");
    co_return std::string();
  }
  panel = nullptr;
  if (auto detail = DemoScript::Visible<ui::UIDialog>("SlgTileDetailDialog")) {
    if (!detail_DemoScript::TapMaskUnder(*detail, "the tile detail")) co_return std::string();
  }
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the Grey tower's detail to close")) co_return std::string();
  co_return "the shut Grey tower's countdown with its first occupation's rewards (" + std::to_string(holders) +
      " for the holders, " + std::to_string(participants) + " for the participants)";
}

// The player's own stronghold: its detail's team button opens the team screen (closed), its migrate
// button the migration list, which takes the detail's place (closed), and its back button calls the
// stronghold's team home, which closes the detail; the stronghold is tapped again for each.
platform::Task<std::string> TendOwnStronghold(worldmap::ISlgWorld& world) {
  std::function<bool(mapscreens::TileDetailStrongholdUnitPanel&)> own;  // the tile's only stronghold: any panel of one
  using Panel = mapscreens::TileDetailStrongholdUnitPanel;
  Panel* panel = co_await OpenPanel<Panel>(world, kOwnStrongholdTile, "the own stronghold", own);
  if (!panel || !detail_DemoScript::Click(panel->_btnInfo, "the own stronghold's team button")) co_return std::string();
  panel = nullptr;
  std::shared_ptr<modes::SlgGroupDialog> team;
  auto teamShown = [&team] { return (team = DemoScript::Visible<modes::SlgGroupDialog>("SlgGroupDialog")) != nullptr; };
  if (!co_await WaitFor(teamShown, "the team screen from the stronghold's team button")) co_return std::string();
  team->Close();
  team.reset();
  if (!co_await WaitFor([] { return Gone("SlgGroupDialog") && Gone("SlgTileDetailDialog"); }, "the team screen to close"))
    co_return std::string();
  panel = co_await OpenPanel<Panel>(world, kOwnStrongholdTile, "the own stronghold", own);
  if (!panel) co_return std::string();
  if (!co_await TapAndClose(panel->_btnMigrate, "the own stronghold's migrate button", "SlgMigrateListDialog"))
    co_return std::string();
  panel = nullptr;
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the stronghold's detail to give way to the migration list"))
    co_return std::string();
  panel = co_await OpenPanel<Panel>(world, kOwnStrongholdTile, "the own stronghold", std::move(own));
  if (!panel || !detail_DemoScript::Click(panel->_btnBack, "the own stronghold's back button")) co_return std::string();
  panel = nullptr;
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the stronghold's detail to close after its back button"))
    co_return std::string();
  co_return "the own stronghold's team screen, its migration list and its team called home";
}

// The player's own temporary camp, built: its migrate button would move the main camp there, which
// waits while a team is out of the camp (the second is on its way home: a tip, the detail stays); its
// cancel button asks first and, confirmed, gives the camp up, which closes the detail.
platform::Task<std::string> GiveUpOwnTempCamp(worldmap::ISlgWorld& world) {
  using Panel = mapscreens::TileDetailTempCampUnitPanel;
  Panel* panel = co_await OpenPanel<Panel>(world, kOwnTempCampTile, "the own temporary camp", nullptr);
  if (!panel) co_return std::string();
  const std::string built = Page(panel->_buildingState);
  if (!detail_DemoScript::Click(panel->_btnMigrate, "the own temporary camp's migrate button")) co_return std::string();
  co_await platform::DelayFrames(2);
  panel = ShownPanel<Panel>(nullptr);
  if (!panel) {
    core::Log::Error("[Demo] the own temporary camp's migration went ahead with a team out of the camp");
    co_return std::string();
  }
  if (!detail_DemoScript::Click(panel->_btnCancelMigrate, "the own temporary camp's cancel button")) co_return std::string();
  panel = nullptr;
  const std::optional<std::string> asked = co_await detail_DemoScript::ConfirmBox("MsgDialog", "the cancel's question");
  if (!asked) co_return std::string();
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the given-up camp's detail to close"))
    co_return std::string();
  co_return "the own temporary camp (building page " + built + ") kept by its migration while a team is out, then given up";
}

// The gold mine the player's own march gathers at: its detail's cancel button ends the gathering,
// which closes the detail.
platform::Task<std::string> StopOwnGathering(worldmap::ISlgWorld& world) {
  mapscreens::TileDetailResUnitPanel* panel = co_await OpenResource(world, kOwnMineTile, "the gathered gold mine");
  if (!panel) co_return std::string();
  const std::string page = Page(panel->_state);
  if (!detail_DemoScript::Click(panel->_btnCancel, "the gathering's cancel button")) co_return std::string();
  panel = nullptr;
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the gold mine's detail to close")) co_return std::string();
  co_return "the own gathering (page " + page + ") ended from its cancel button";
}

}  // namespace detail_DemoScriptWorld

namespace detail_DemoScript {

// The mark list's first row's edit button: the mark editor opens filled with the row's mark, the
// player types a new description and saves it (the edit goes to the server), and the editor closes.
platform::Task<bool> EditFirstMark(mapscreens::SlgMarkListDialog& marks) {
  using detail_DemoScriptWorld::WaitFor;
  platform::GObject* cell = marks._list && marks._list->NumChildren() > 0 ? marks._list->GetChildAt(0) : nullptr;
  platform::GComponent* row = cell ? cell->AsCom() : nullptr;
  const std::string desc =
      !marks.showInfo.empty() && marks.showInfo.front().info ? marks.showInfo.front().info->Desc : std::string();
  if (!row || desc.empty() || !Click(row->GetChild("edit"), "the first mark's edit button")) {
    core::Log::Error("[Demo] the mark list's first row has no mark to edit");
    co_return false;
  }
  std::shared_ptr<mapscreens::SlgMarkDialog> editor;
  auto filled = [&editor] {
    editor = DemoScript::Visible<mapscreens::SlgMarkDialog>("SlgMarkDialog");
    return editor && editor->_input && !editor->_input->Text().empty();
  };
  if (!co_await WaitFor(filled, "the mark editor filled with the first mark")) co_return false;
  const std::string shown = editor->_input->Text();
  if (shown != desc) {
    core::Log::Error("[Demo] the mark editor shows \"" + shown + "\" for the mark \"" + desc + "\"");
    co_return false;
  }
  // The mark's kind: the second tag of the tag list the editor shows is tapped.
  platform::GList* tags = editor->_typeList && editor->_typeList->Visible() ? editor->_typeList : editor->_type2List;
  if (tags && tags->NumChildren() > 1) {
    if (!detail_DemoScript::TapControl(tags->GetChildAt(1), "the mark editor's second tag")) co_return false;
    if (editor->Tag != 1) {
      core::Log::Error("[Demo] the mark editor's second tag was not taken");
      co_return false;
    }
  }
  const std::string typed = desc + " north";
  editor->_input->Type(typed);
  core::Log::Info("[Demo] type \"" + typed + "\" into the mark editor");
  if (!Click(editor->_save, "the mark editor's save button")) co_return false;
  editor.reset();
  if (!co_await WaitFor([] { return detail_DemoScriptWorld::Gone("SlgMarkDialog"); }, "the saved mark editor to close")) {
    co_return false;
  }
  core::Log::Info("[Demo] reach: a world-map mark edited from the mark list: \"" + desc + "\" shown in its editor, saved as \"" +
                  typed + "\"");
  co_return true;
}

platform::Task<bool> ScoutAndAttackQuarry(worldmap::ISlgWorld& world) {
  const std::string quarry = co_await detail_DemoScriptWorld::AttackQuarry(world);
  if (quarry.empty()) co_return false;
  const std::string castle = co_await detail_DemoScriptWorld::RallyOnCastle(world);
  if (castle.empty()) co_return false;
  core::Log::Info("[Demo] reach: a resource tile's detail opened from the world map: " + quarry + ", then " + castle);
  co_return true;
}

// The area feed's ogre warband (monster 4, a rally monster) and wolf pack (monster 5, one team a
// day): each tile's detail shows the page of its monster's kind (the rally page, the daily page)
// with its challenge count, then closes by a tap beside it.
platform::Task<bool> OpenMonsterKindDetails(worldmap::ISlgWorld& world) {
  struct Monster {
    std::int32_t tile;
    int page;
    const char* what;
  };
  const std::array<Monster, 2> monsters{Monster{1966110, 0, "the ogre warband's tile"},
                                        Monster{327688, 1, "the wolf pack's tile"}};
  std::string shown;
  for (const Monster& monster : monsters) {
    std::function<bool(mapscreens::TileDetailMonsterUnitPanel&)> paged =
        [page = monster.page](mapscreens::TileDetailMonsterUnitPanel& panel) {
          return panel._state && panel._state->SelectedIndex() == page;
        };
    platform::Task<mapscreens::TileDetailMonsterUnitPanel*> open =
        detail_DemoScriptWorld::OpenPanel<mapscreens::TileDetailMonsterUnitPanel>(world, monster.tile, monster.what, paged);
    mapscreens::TileDetailMonsterUnitPanel* panel = co_await std::move(open);
    if (!panel) co_return false;
    const bool counted = panel->_unitTime && panel->_unitTime->Visible();
    shown += std::string(shown.empty() ? "" : ", ") + monster.what + " on page " + std::to_string(monster.page) +
             (counted ? " with its challenge count" : " without a challenge count");
    if (!co_await detail_DemoScriptWorld::CloseOrderAndDetail()) co_return false;
  }
  core::Log::Info("[Demo] reach: world monsters of the rally and daily kinds opened from the world map: " + shown);
  co_return true;
}

// The option buttons the world's HUD shows beside march `id` while the camera follows it; null
// while it does not.
worldmap::CoachOptions* FollowedOptions(worldmap::SlgWorld& map, const std::string& id) {
  worldmap::CameraEntity* camera = map.Camera();
  const auto* followed = camera ? dynamic_cast<const pbproto::ISlgMovableUnitInfo*>(camera->Follow().UnitInfo.get()) : nullptr;
  worldmap::MovableUnitEntity* march = map.MovableUnitsIndex().GetEntity(id);
  if (!followed || followed->Id() != id || !march) return nullptr;
  auto* options = dynamic_cast<worldmap::CoachOptions*>(march->Hud().GetPart(worldmap::HudPartIndex::Option));
  return options && options->DetailButton() && options->BackButton() ? options : nullptr;
}

// A HUD widget tapped as a finger does at the screen point `at` (pixels, origin at the lower
// left): the finger goes down and up on the widget (the stage's touch target), which is the map's
// tap too, and the map's tap asks the HUD under the finger first. False when the widget is gone.
platform::Task<bool> TapHudWidgetAt(platform::GObject* widget, platform::Vector2 at, const char* what) {
  std::shared_ptr<platform::GObject> keep = widget ? widget->weak_from_this().lock() : nullptr;
  if (!keep) {
    core::Log::Error(std::string("[Demo] ") + what + " is gone");
    co_return false;
  }
  core::Log::Info(std::string("[Demo] tap ") + what);
  platform::touch::Down(*keep, at.x, at.y);
  co_await TouchFrame(Finger(at, platform::TouchPhase::Began));
  platform::touch::Up(*keep, at.x, at.y);
  co_await TouchFrame(Finger(at, platform::TouchPhase::Ended));
  co_await TouchFrame(NoFinger());
  // The finger has left: nothing is under it any more.
  platform::Stage::Inst().SetTouchTarget(nullptr);
  co_return true;
}

// The same in the middle of the screen, where the camera stands on a followed march.
platform::Task<bool> TapHudWidget(platform::GObject* widget, const char* what) {
  const platform::Vector2 middle(static_cast<float>(platform::Screen::Width()) / 2,
                                 static_cast<float>(platform::Screen::Height()) / 2);
  co_return co_await TapHudWidgetAt(widget, middle, what);
}

// The followed march's option buttons on the world's HUD (the player's second team, march m-3): a
// tap on the team's icon makes the camera follow the march, whose HUD then shows its detail and back
// buttons beside it. A HUD button is tapped as a finger does: the finger goes down and up on the
// button (the stage's touch target), which is the map's tap too, and the map's tap asks the HUD
// part under the finger. The detail button opens the team's screen (closed again); the march's
// title follows the march again; the back button
// calls the moving team back, which the server answers with the march on its way home
// (testdata/server/worldmap-run.json); followed again from its icon, the returning march's back
// button asks for the instant return, which the sample player has not unlocked (a tip).
platform::Task<bool> TapFollowedMarchOptions(mapscreens::SlgWorldDialog& screen, worldmap::SlgWorld& map) {
  constexpr const char* kMarch = "m-3";
  constexpr std::int32_t kTeam = 2;
  const auto follow = [&]() -> platform::Task<worldmap::CoachOptions*> {
    platform::GObject* icon =
        screen._coachList && screen._coachList->NumChildren() >= kTeam ? screen._coachList->GetChildAt(kTeam - 1) : nullptr;
    if (!TapControl(icon, "the second team's icon on the map")) co_return nullptr;
    worldmap::CoachOptions* options = nullptr;
    const auto shown = [&] { return (options = FollowedOptions(map, kMarch)) != nullptr; };
    if (!co_await detail_DemoScriptWorld::WaitFor(shown, "the followed march's option buttons on the map")) co_return nullptr;
    co_return options;
  };
  // The camera follows the march: it stands in the middle of the screen, where the finger taps.
  const auto tapHud = [](platform::GObject* button, const char* what) { return TapHudWidget(button, what); };
  worldmap::CoachOptions* options = co_await follow();
  if (!options) co_return false;
  if (!co_await tapHud(options->DetailButton(), "the followed march's detail button on the map")) co_return false;
  options = nullptr;
  std::shared_ptr<modes::SlgGroupDialog> team;
  const auto teamShown = [&] {
    team = DemoScript::Visible<modes::SlgGroupDialog>("SlgGroupDialog");
    return team && !team->_Coachs.empty();
  };
  if (!co_await detail_DemoScriptWorld::WaitFor(teamShown, "the second team's screen from the march's detail button"))
    co_return false;
  team->Close();
  team.reset();
  if (!co_await detail_DemoScriptWorld::WaitFor([] { return detail_DemoScriptWorld::Gone("SlgGroupDialog"); },
                                                "the team screen to close"))
    co_return false;
  // The march's title on the map follows it again, as its icon does.
  worldmap::MovableUnitEntity* march = map.MovableUnitsIndex().GetEntity(kMarch);
  auto* title = march ? dynamic_cast<worldmap::CoachTitle*>(march->Hud().GetPart(worldmap::HudPartIndex::Title)) : nullptr;
  if (!co_await tapHud(title, "the march's title on the map")) co_return false;
  march = nullptr;
  title = nullptr;
  const auto optionsShown = [&] { return (options = FollowedOptions(map, kMarch)) != nullptr; };
  if (!co_await detail_DemoScriptWorld::WaitFor(optionsShown, "the march followed again from its title")) co_return false;
  if (!co_await tapHud(options->BackButton(), "the followed march's back button on the map")) co_return false;
  options = nullptr;
  const auto returning = [&] {
    core::GameAgent* agent = core::GameAgent::Default();
    std::shared_ptr<worldmap::SlgCoachModel> coach =
        agent ? agent->Get<worldmap::SlgData>().CoachStore.GetElement(kTeam) : nullptr;
    return coach && coach->State() == pbproto::SlgCoachState::SlgCoachStateReturning;
  };
  if (!co_await detail_DemoScriptWorld::WaitFor(returning, "the second team called back by the server")) co_return false;
  // Called back already, the returning march's back button asks for its instant return instead,
  // which the sample player has not unlocked: a tip, nothing sent. The tap on the map left the
  // march unfollowed, so the team's icon follows it again first.
  options = co_await follow();
  if (!options) co_return false;
  if (!co_await tapHud(options->BackButton(), "the returning march's back button on the map")) co_return false;
  options = nullptr;
  if (!co_await detail_DemoScriptWorld::WaitFor(returning, "the second team still on its way home")) co_return false;
  core::Log::Info(std::string("[Demo] reach: a followed march's option buttons tapped on the world map: march ") + kMarch +
                  "'s detail button opened team 2's screen, its title followed it again, its back button called the team back "
                  "(returning), and again asked for the instant return (locked)");
  co_return true;
}

namespace detail_DemoScriptMarks {

// The mark list's row `i` as the list shows it; null past its rows.
platform::GComponent* Row(mapscreens::SlgMarkListDialog& marks, int i) {
  platform::GObject* cell = marks._list && i < marks._list->NumChildren() ? marks._list->GetChildAt(i) : nullptr;
  return cell ? cell->AsCom() : nullptr;
}

// The personal mark on `tile` as the server's notifications left it; null once it is gone.
std::shared_ptr<pbproto::SlgMarkInfo> Held(std::int32_t tile) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<worldmap::SlgMarkData>().MarkList.Get(tile) : nullptr;
}

}  // namespace detail_DemoScriptMarks

// The mark list's rows after the first mark's edit, as the player taps them: the other personal
// mark's pin button (the server records the mark pinned), its share button (the share tip, whose
// world button shares the mark to the lobby chat) and its delete button (the server drops the
// mark); then the clan's mark's go button, which closes the list and moves the camera to the mark's
// tile, where the map shows the clan's marks with their icon and text. A tap on the icon goes on to
// the tile under it (the icon takes no tap), whose detail's mark button opens the mark editor for
// the tile, saved; the detail is closed by a tap beside it.
platform::Task<bool> TendMarks(mapscreens::SlgMarkListDialog& marks, worldmap::ISlgWorld& map) {
  using detail_DemoScriptMarks::Held;
  using detail_DemoScriptMarks::Row;
  using detail_DemoScriptWorld::Gone;
  using detail_DemoScriptWorld::WaitFor;
  // The rows by their mark's tile: the pinned marks come first, so a row is found again by its tile.
  const auto rowOf = [&marks](std::int32_t tile) -> platform::GComponent* {
    for (std::size_t i = 0; i < marks.showInfo.size(); ++i) {
      if (marks.showInfo[i].TileIndex == tile) return Row(marks, static_cast<int>(i));
    }
    return nullptr;
  };
  std::int32_t second = 0;
  std::int32_t shared = 0;
  std::string secondDesc;
  for (std::size_t i = 1; i < marks.showInfo.size(); ++i) {
    const mapscreens::MarkListData& row = marks.showInfo[i];
    if (row.type == 1 && second == 0) {
      second = row.TileIndex;
      secondDesc = row.info ? row.info->Desc : std::string();
    }
    if (row.type == 2 && shared == 0) shared = row.TileIndex;
  }
  const std::size_t listed = marks.showInfo.size();
  if (second == 0 || shared == 0 || !rowOf(second)) {
    core::Log::Error("[Demo] the mark list shows " + std::to_string(listed) +
                     " marks, without a second personal mark and a clan's mark");
    co_return false;
  }
  if (!Click(rowOf(second)->GetChild("top"), "the second mark's pin button")) co_return false;
  const auto pinned = [second] {
    const auto mark = Held(second);
    return mark && mark->IsTop;
  };
  if (!co_await WaitFor(pinned, "the server's record of the second mark pinned")) co_return false;
  platform::GComponent* row = rowOf(second);
  if (!row || !Click(row->GetChild("share"), "the second mark's share button")) co_return false;
  platform::GObject* tip = row->GetChild("shareTip");
  platform::GComponent* tipBox = tip ? tip->AsCom() : nullptr;
  if (!tipBox || !tipBox->Visible()) {
    core::Log::Error("[Demo] the second mark's share tip did not show");
    co_return false;
  }
  if (!Click(tipBox->GetChild("btnWorld"), "the share tip's world button")) co_return false;
  const bool tipClosed = !tipBox->Visible();
  row = rowOf(second);
  if (!row || !Click(row->GetChild("del"), "the second mark's delete button")) co_return false;
  row = nullptr;
  tip = nullptr;
  tipBox = nullptr;
  const auto dropped = [&marks, second, listed] { return !Held(second) && marks.showInfo.size() + 1 == listed; };
  if (!co_await WaitFor(dropped, "the server's record of the second mark deleted and the list redrawn")) co_return false;
  core::Log::Info("[Demo] the second mark \"" + secondDesc + "\" (tile " + std::to_string(second) +
                  ") pinned, shared to the lobby" + (tipClosed ? " (the tip closed)" : "") + " and deleted");
  if (!Click(rowOf(shared) ? rowOf(shared)->GetChild("go") : nullptr, "the clan's mark's go button")) co_return false;
  if (!co_await WaitFor([] { return Gone("SlgMarkListDialog"); }, "the mark list to close after the go button")) co_return false;
  // The camera comes to the mark's tile; the mark's icon and text show at the map's nearest level.
  worldmap::MarkIcon* icon = nullptr;
  worldmap::MarkLabel* label = nullptr;
  const auto shown = [&] {
    icon = nullptr;
    label = nullptr;
    worldmap::MarkEntity* mark = map.MarksIndex().GetEntity(shared);
    if (!mark || !mark->Alive()) return false;
    icon = dynamic_cast<worldmap::MarkIcon*>(mark->Hud().GetPart(worldmap::HudPartIndex::Icon));
    label = dynamic_cast<worldmap::MarkLabel*>(mark->Hud().GetPart(worldmap::HudPartIndex::Label));
    const platform::Vector2 at = TileOnScreen(map, shared);
    const float w = static_cast<float>(platform::Screen::Width());
    const float h = static_cast<float>(platform::Screen::Height());
    return icon && label && std::abs(at.x - w / 2) < w / 8 && std::abs(at.y - h / 2) < h / 8;
  };
  const auto where = [&]() -> std::string {
    worldmap::MarkEntity* mark = map.MarksIndex().GetEntity(shared);
    const platform::Vector2 at = TileOnScreen(map, shared);
    worldmap::AoiEntity* aoi = map.Aoi();
    return std::string("mark entity ") + (mark ? "there" : "missing") + ", icon " + (icon ? "shown" : "none") + ", text " +
           (label ? "shown" : "none") + ", level " + std::to_string(aoi ? static_cast<int>(aoi->DetailLevel().Value) : 0) +
           ", tile on screen at " + std::to_string(at.x) + "," + std::to_string(at.y);
  };
  if (!co_await detail_DemoScript::WaitFor(shown, "the clan's mark's icon and text on the map, the camera at its tile", where))
    co_return false;
  const std::string text = label->Desc();
  label = nullptr;
  // The finger on the icon, where the world's camera shows the icon's anchor (above the mark's
  // tile): the icon takes no tap, and the map's tap goes on to the tile under the finger.
  worldmap::MarkEntity* mark = map.MarksIndex().GetEntity(shared);
  worldmap::CameraEntity* camera = map.Camera();
  if (!mark || !camera || camera->Size().Height() <= 0) {
    core::Log::Error("[Demo] the clan's mark is gone from the map");
    co_return false;
  }
  const float pixelsPerUnit = static_cast<float>(platform::Screen::Height()) / camera->Size().Height();
  const platform::Vector2 offset = worldmap::HudHelper::GetMarkIconPos(*mark) - worldmap::TilePosHelper::TileToWorld(shared);
  const platform::Vector2 tile = TileOnScreen(map, shared);
  mark = nullptr;
  camera = nullptr;
  const platform::Vector2 at(tile.x + offset.x * pixelsPerUnit, tile.y + offset.y * pixelsPerUnit);
  if (!co_await TapHudWidgetAt(icon, at, "the clan's mark's icon on the map")) co_return false;
  icon = nullptr;
  std::shared_ptr<mapscreens::SlgTileDetailDialog> detail;
  mapscreens::UnitTileDetailTitle* title = nullptr;
  const auto opened = [&] {
    detail = DemoScript::Visible<mapscreens::SlgTileDetailDialog>("SlgTileDetailDialog");
    mapscreens::TileDetailPanel* panel = detail ? detail->Panel() : nullptr;
    title = panel && panel->UnitTitle && panel->Info() ? panel->UnitTitle.get() : nullptr;
    return title != nullptr;
  };
  const auto opening = [&]() -> std::string {
    auto* selected = map.Context().GetGroup<worldmap::SelectedTileEntity>().GetSingleEntity();
    mapscreens::TileDetailPanel* panel = detail ? detail->Panel() : nullptr;
    return "selected tile " + std::to_string(selected ? selected->TileIndex : -1) + ", panel " +
           (panel ? std::to_string(panel->Info() ? panel->Info()->CenterTitleIndex() : -1) : std::string("none")) +
           "; dialog stack:" + DemoScript::DialogStack();
  };
  if (!co_await detail_DemoScript::WaitFor(opened, "the detail of the tile under the icon after the tap", opening))
    co_return false;
  const std::int32_t under = detail->Panel()->Info()->CenterTitleIndex();
  if (!Click(title->_btnMark, "the tile detail's mark button")) co_return false;
  title = nullptr;
  std::shared_ptr<mapscreens::SlgMarkDialog> editor;
  const auto editing = [&editor] {
    editor = DemoScript::Visible<mapscreens::SlgMarkDialog>("SlgMarkDialog");
    return editor && editor->_input && editor->_save;
  };
  if (!co_await WaitFor(editing, "the mark editor of the tile")) co_return false;
  const std::string before = editor->_input->Text();
  if (before.empty()) editor->_input->Type(text);
  const std::string saved = editor->_input->Text();
  if (!Click(editor->_save, "the mark editor's save button")) co_return false;
  editor.reset();
  if (!co_await WaitFor([] { return Gone("SlgMarkDialog"); }, "the saved mark editor to close")) co_return false;
  if (detail && !Gone("SlgTileDetailDialog") && !TapMaskUnder(*detail, "the tile detail")) co_return false;
  detail.reset();
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the tile detail to close")) co_return false;
  core::Log::Info("[Demo] reach: world-map marks tended from the mark list: \"" + secondDesc +
                  "\" pinned, shared and deleted, the go button to the clan's \"" + text + "\" (tile " + std::to_string(shared) +
                  "), its icon tapped through to the detail of tile " + std::to_string(under) + ", whose mark button saved \"" +
                  saved + "\" (the editor " + (before.empty() ? "empty" : "filled") + ")");
  co_return true;
}
}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::CollectFromResources() {
  using namespace detail_DemoScriptWorld;
  OpenedWorld opened = co_await OpenWorldMap();
  if (!opened.map) co_return false;
  std::shared_ptr<mapscreens::SlgWorldDialog> world = std::move(opened.screen);
  worldmap::SlgWorld& map = *opened.map;
  const std::string soldiers = co_await EditTeamSoldiers(*world);
  if (soldiers.empty()) co_return false;
  // The player jumps to the mine by its position, typed into the world screen's position box.
  if (!co_await JumpTo(*world, map, "14:24", worldmap::SlgTilePos{14, 24})) co_return false;
  const std::string empty = co_await EmptyTile(map);
  if (empty.empty()) co_return false;
  const std::string mine = co_await CollectMine(map);
  if (mine.empty()) co_return false;
  const std::string keep = co_await VisitHeldKeep(*world, map);
  if (keep.empty()) co_return false;
  core::Log::Info("[Demo] reach: a resource tile's collection sent from the world map: " + soldiers +
                  ", then the jump to the typed position 14:24, " + empty + " and " + mine + "; " + keep);
  std::vector<std::string> gone{"SlgWorldDialog", "SlgTileDetailDialog"};
  co_return co_await LeaveWorld(std::move(world), std::move(gone));
}

platform::Task<bool> DemoScript::ZoomOverWorld() {
  using namespace detail_DemoScriptWorld;
  OpenedWorld opened = co_await OpenWorldMap();
  if (!opened.map) co_return false;
  std::shared_ptr<mapscreens::SlgWorldDialog> world = std::move(opened.screen);
  worldmap::SlgWorld& map = *opened.map;
  // Over the area feed's units first: the player jumps there by the position typed into the
  // world screen's position box.
  if (!co_await JumpTo(*world, map, "12:24", worldmap::SlgTilePos{12, 24})) co_return false;
  if (Level(map) != 1) {
    core::Log::Error("[Demo] the world map stands at detail level " + std::to_string(Level(map)) + ", not the nearest");
    co_return false;
  }
  // Outward a level a pinch: the marches first show as icons, then the tiles' units, then the
  // whole map's castles and camps; one pinch apart brings the nearest level back.
  std::string seen;
  for (const int level : {2, 3, 4}) {
    if (!co_await PinchTo(map, level, 4.0f)) co_return false;
    seen += (seen.empty() ? "" : ", ") + Icons(IconsShown(map)) + " at level " + std::to_string(level);
  }
  // At the overview a castle shows its overview label; the player taps it and the camera goes to the castle.
  worldmap::CastleOverviewLabel* overview = nullptr;
  std::vector<std::int32_t> castleTile;
  for (worldmap::IHud* entity : map.Context().GetGroup<worldmap::IHud>()) {
    auto* label = entity->Alive()
                      ? dynamic_cast<worldmap::CastleOverviewLabel*>(entity->Hud().GetPart(worldmap::HudPartIndex::Icon))
                      : nullptr;
    auto* unit = dynamic_cast<worldmap::IUnit*>(entity);
    auto castle = unit ? std::dynamic_pointer_cast<const worldmap::SlgCastleModel>(unit->Unit().Info) : nullptr;
    if (label && castle && castle->TilePos().size() >= 2) {
      overview = label;
      castleTile = castle->TilePos();
      break;
    }
  }
  if (!overview) {
    core::Log::Error("[Demo] no castle shows its overview label at the overview level");
    co_return false;
  }
  const worldmap::SlgTilePos target{castleTile[0], castleTile[1]};
  if (!co_await detail_DemoScript::TapHudWidget(overview, "a castle's overview label on the map")) co_return false;
  overview = nullptr;
  auto overCastle = [&map, target] {
    worldmap::CameraEntity* camera = map.Camera();
    return camera && camera->Transform().TilePos() == target;
  };
  if (!co_await WaitFor(overCastle, "the camera over the tapped castle")) co_return false;
  seen += ", the camera over castle " + std::to_string(target.x) + ":" + std::to_string(target.y) + " from its overview label";
  if (!co_await PinchTo(map, 1, -12.0f)) co_return false;
  core::Log::Info("[Demo] reach: the world map pinched outward level by level: " + seen + "; pinched back to level 1 with " +
                  Icons(IconsShown(map)));
  std::vector<std::string> gone{"SlgWorldDialog"};
  co_return co_await LeaveWorld(std::move(world), std::move(gone));
}

platform::Task<bool> DemoScript::CommendFromCentralCastle() {
  using namespace detail_DemoScriptWorld;
  OpenedWorld opened = co_await OpenWorldMap();
  if (!opened.map) co_return false;
  std::shared_ptr<mapscreens::SlgWorldDialog> world = std::move(opened.screen);
  const std::string monster = co_await AttackMonster(*opened.map);
  if (monster.empty()) co_return false;
  core::Log::Info("[Demo] reach: a monster's attack order opened from its tile detail: " + monster);
  const std::string own = co_await TendOwnCamp(*opened.map);
  if (own.empty()) co_return false;
  const std::string placed = co_await PlaceOwnCamp(*opened.map);
  if (placed.empty()) co_return false;
  const std::string temp = co_await TendBuildingTempCamp(*opened.map);
  if (temp.empty()) co_return false;
  core::Log::Info("[Demo] reach: camps' buttons tapped from their tile details: " + own + ", " + placed + ", " + temp);
  const std::string commended = co_await CommendOnCentralCastle(*opened.map);
  if (commended.empty()) co_return false;
  core::Log::Info("[Demo] reach: the central castle's titles commended from its tile detail: " + commended);
  if (auto detail = DemoScript::Visible<ui::UIDialog>("SlgTileDetailDialog")) {
    if (!detail_DemoScript::TapMaskUnder(*detail, "the tile detail")) co_return false;
  }
  if (!co_await WaitFor([] { return Gone("SlgTileDetailDialog"); }, "the castle's detail to close")) co_return false;
  const std::string rival = co_await AttackRivalCastle(*opened.map);
  if (rival.empty()) co_return false;
  core::Log::Info("[Demo] reach: a castle attacked with the clan's castles at the stage's limit: " + rival);
  const std::string camp = co_await AttackDeeCamp(*opened.map);
  if (camp.empty()) co_return false;
  core::Log::Info("[Demo] reach: another clan's camp attacked from its tile detail: " + camp);
  const std::string shut = co_await VisitShutCastle(*opened.map);
  if (shut.empty()) co_return false;
  core::Log::Info("[Demo] reach: a castle not yet open shown from its tile: " + shut);
  const std::string stronghold = co_await TendOwnStronghold(*opened.map);
  if (stronghold.empty()) co_return false;
  core::Log::Info("[Demo] reach: the own stronghold's buttons tapped from its tile detail: " + stronghold);
  const std::string given = co_await GiveUpOwnTempCamp(*opened.map);
  if (given.empty()) co_return false;
  core::Log::Info("[Demo] reach: the own temporary camp tended from its tile detail: " + given);
  const std::string gathering = co_await StopOwnGathering(*opened.map);
  if (gathering.empty()) co_return false;
  core::Log::Info("[Demo] reach: the own gathering stopped from its gold mine's tile detail: " + gathering);
  std::vector<std::string> gone{"SlgWorldDialog", "SlgTileDetailDialog", "SlgCentralCastleDialog", "SlgCommendationMainDialog"};
  co_return co_await LeaveWorld(std::move(world), std::move(gone));
}

}  // namespace client
