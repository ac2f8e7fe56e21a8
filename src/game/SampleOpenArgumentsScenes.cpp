// The sample open arguments of the screens opened inside a live scene: the world-map tools, opened
// over the world screen once the world map has come up (its entry answer and the area feed of the
// local server's world map), on the tiles, marches and castle that feed holds.
#include <memory>

#include "core/GameAgentBase.h"
#include "game/SampleOpenArgumentsParts.h"
#include "net/messages/slgorder.pb.h"
#include "net/messages/slgworld.pb.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/screens/SlgMigrateDialogs.h"
#include "worldmap/screens/SlgTileDetailDialog.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SelectedTileSystem.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/hud/SlgDialogViews.h"

namespace game::detail_SampleOpenArguments {

namespace {

// The monster of the area feed the tile detail asks about (its detail answer names tile 65538,
// monster 3, tagged once) and the castle the feed places at tile 655380.
constexpr std::int32_t kMonsterTile = 65538;
constexpr std::int32_t kMonster = 3;
constexpr std::int32_t kCastleTile = 655380;
constexpr std::int32_t kCastle = 11;

worldmap::SlgWorldDriver* Driver() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<worldmap::SlgWorldDriver>() : nullptr;
}

// The world map has come up: the driver entered it and the server placed the player's camp.
bool WorldUp() {
  worldmap::SlgWorldDriver* driver = Driver();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return driver && driver->IsEntered() && agent && agent->Get<worldmap::SlgData>().SelfCampInfo.Value() != nullptr;
}

// The world the entered map runs; null while it is not up.
worldmap::ISlgWorld* World() {
  worldmap::SlgWorldDriver* driver = Driver();
  return driver && driver->IsEntered() && driver->HasWorld() ? &driver->GetWorld() : nullptr;
}

std::shared_ptr<const pbproto::SlgMonsterDetailNotify> MonsterDetail() {
  auto detail = std::make_shared<pbproto::SlgMonsterDetailNotify>();
  detail->TileIndex = kMonsterTile;
  detail->UnitId = kMonster;
  detail->SetPassedTagTimes(1);
  return detail;
}

std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify> CastleDetail() {
  auto detail = std::make_shared<pbproto::SlgCastleUnitDetailNotify>();
  detail->TileIndex = kCastleTile;
  detail->CastleId = kCastle;
  detail->OccupyClanUid = "clan-7";
  detail->OccupyClanName = "Seven";
  return detail;
}

// An entry opened over the world screen once the map is up, its call handed the running world.
template <class View, class F>
SampleOpenArgument InTheWorld(F call) {
  SampleOpenArgument entry = Through<View>([call](View& view) {
    if (worldmap::ISlgWorld* world = World()) call(view, *world);
  });
  entry.host = "SlgWorldDialog";
  entry.scene = WorldUp;
  return entry;
}

}  // namespace

void AddSceneSampleArguments(SampleArgumentMap& e) {
  // The detail of the monster tile the player taps, as the server's detail answer fills it.
  e["SlgTileDetailDialog"] = InTheWorld<worldmap::ISlgTileDetailView>(
      [](worldmap::ISlgTileDetailView& v, worldmap::ISlgWorld& world) { v.Assign(world, MonsterDetail()); });
  // The camp's ways of moving, from the own camp's detail panel.
  e["SlgMigrateListDialog"] = InTheWorld<worldmap::ISlgMigrateListView>(
      [](worldmap::ISlgMigrateListView& v, worldmap::ISlgWorld& world) { v.Assign(world); });
  // The by-hand move's placement, from the list's normal way.
  e["SlgMigrateConfirmDialog"] = InTheWorld<mapscreens::SlgMigrateConfirmDialog>(
      [](mapscreens::SlgMigrateConfirmDialog& d, worldmap::ISlgWorld& world) {
        d.Assign(world, pbproto::SlgMigrateCampType::SLGMigrateCampNormal);
      });
  // A rally on the monster, from its detail panel's rally button.
  e["SlgAssembleTimeDialog"] = InTheWorld<worldmap::ISlgAssembleTimeView>(
      [](worldmap::ISlgAssembleTimeView& v, worldmap::ISlgWorld& world) { v.Assign(MonsterDetail(), world); });
  // An attack on the monster, from its detail panel's attack button, at the monster's own cost.
  e["SlgCoachOperationDialog"] = InTheWorld<worldmap::ISlgCoachOperationView>(
      [](worldmap::ISlgCoachOperationView& v, worldmap::ISlgWorld& world) {
        const auto detail = MonsterDetail();
        v.Assign(world, worldmap::SlgCoachOperationType::Attack, detail, detail->GetCostParam());
      });
  // The castle's repair, from its detail panel.
  e["SlgRepairDialog"] = InTheWorld<worldmap::ISlgRepairDialogView>(
      [](worldmap::ISlgRepairDialogView& v, worldmap::ISlgWorld&) { v.Assign(CastleDetail()); });
}

}  // namespace game::detail_SampleOpenArguments
