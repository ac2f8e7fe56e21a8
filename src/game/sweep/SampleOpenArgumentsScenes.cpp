// The sample open arguments of the screens opened inside a live scene: the world-map tools, opened
// over the world screen once the world map has come up (its entry answer and the area feed of the
// local server's world map), on the tiles, marches and castle that feed holds; the base scene's
// visit and skin choice; the battle screens over the idle battle running behind the main screen.
#include <memory>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/skill/SkillCard.h"
#include "battleui/AutoBattleDialog.h"
#include "battleui/BattleHudDialog.h"
#include "battleui/BattleNotices.h"
#include "battleui/BuffDetailView.h"
#include "battleui/GameOverDamageDialog.h"
#include "battleui/GameOverTribeDialog.h"
#include "battleui/SkillBuildPanel.h"
#include "home/HomeServices.h"
#include "home/idle/IdleNode.h"

#include "camp/base/SLBVisitorDialog.h"
#include "camp/buildings/SlgBMsgBoardData.h"
#include "camp/skins/CampSkinParam.h"

#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "game/sweep/SampleOpenArgumentsParts.h"
#include "mapscreens/SlgMigrateDialogs.h"
#include "mapscreens/SlgSoldierListDialog.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "net/messages/player.pb.h"
#include "net/messages/slgmobilize.pb.h"
#include "net/messages/slgorder.pb.h"
#include "net/messages/slgwarning.pb.h"
#include "net/messages/slgworld.pb.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SelectedTileSystem.h"
#include "worldmap/world/SlgWorld.h"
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

// The world map has come up: the world screen's show entered it.
bool WorldUp() {
  worldmap::SlgWorldDriver* driver = Driver();
  return driver && driver->IsEntered() && driver->HasWorld();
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

// The demo account's rally on the monster: open for ten minutes, one of five places taken.
pbproto::SlgMobilizeInfo Rally() {
  pbproto::SlgMobilizeInfo rally;
  rally.Id = "r-1";
  rally.IsAttacker = true;
  pbproto::SlgMobilizePlayerInfo attacker;
  attacker.Id = "1001";
  attacker.Name = "Ann";
  rally.Attacker = attacker;
  pbproto::SlgMobilizeMonsterInfo monster;
  monster.Id = kMonster;
  monster.TileIndex = kMonsterTile;
  pbproto::SlgMobilizeDefender defender;
  defender.Type = pbproto::SlgMobilizeDefenderType::Monster;
  defender.Monster = monster;
  rally.Defender = defender;
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  rally.StartTime = now;
  rally.FinishTime = now + 600;
  rally.MemberCount = 1;
  rally.MemberLimit = 5;
  rally.MemberList = {"1001"};
  return rally;
}

// The marching players of the warning the world screen lists (w-1, from clan Nine): one player
// with hero 7 leading 1200 soldiers of level 1.
std::shared_ptr<const std::vector<pbproto::SlgWarningMember>> WarningMembers() {
  pbproto::SlgPlanHeroSoldier soldiers;
  soldiers.Level = 1;
  soldiers.Num = 1200;
  pbproto::SlgPlanHeroInfo hero;
  hero.SetHeroID(7);
  hero.SetLevel(5);
  hero.SetStar(4);
  hero.Soldiers.push_back(soldiers);
  pbproto::SlgWarningMember member;
  member.PlayerName = "Cid";
  member.Heroes.push_back(hero);
  return std::make_shared<const std::vector<pbproto::SlgWarningMember>>(std::vector<pbproto::SlgWarningMember>{member});
}

// The profile of the other player of the sample data (Cid, 2002) as the profile panel's answer
// left it in the message board's cache of player details; null before it came.
const pbproto::PlayerDetailInfo* VisitedProfile() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return nullptr;
  const auto& cache = agent->Get<camp::SlgBMsgBoardData>().CachePlayerInfos;
  const auto it = cache.find("2002");
  return it == cache.end() ? nullptr : &it->second;
}

// The battle running now: the idle battle behind the main screen, built from the seated heroes.
battle::BattleWorld* Battle() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<home::IdleNode>().world : nullptr;
}

bool BattleRuns() { return Battle() != nullptr; }

// An entry opened while a battle runs, its call handed that battle.
template <class View, class F>
SampleOpenArgument InTheBattle(F call) {
  SampleOpenArgument entry = Through<View>([call](View& view) {
    if (battle::BattleWorld* world = Battle()) call(view, *world);
  });
  entry.scene = BattleRuns;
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
  e["SlgMigrateConfirmDialog"] =
      InTheWorld<mapscreens::SlgMigrateConfirmDialog>([](mapscreens::SlgMigrateConfirmDialog& d, worldmap::ISlgWorld& world) {
        d.Assign(world, pbproto::SlgMigrateCampType::SLGMigrateCampNormal);
      });
  // A rally on the monster, from its detail panel's rally button.
  e["SlgAssembleTimeDialog"] = InTheWorld<worldmap::ISlgAssembleTimeView>(
      [](worldmap::ISlgAssembleTimeView& v, worldmap::ISlgWorld& world) { v.Assign(MonsterDetail(), world); });
  // An attack on the monster, from its detail panel's attack button, at the monster's own cost.
  e["SlgCoachOperationDialog"] =
      InTheWorld<worldmap::ISlgCoachOperationView>([](worldmap::ISlgCoachOperationView& v, worldmap::ISlgWorld& world) {
        const auto detail = MonsterDetail();
        v.Assign(world, worldmap::SlgCoachOperationType::Attack, detail, detail->GetCostParam());
      });
  // The rally's members, from its row on the rally list.
  e["SlgAssembleTeamDetailDialog"] = InTheWorld<worldmap::ISlgAssembleTeamDetailView>(
      [](worldmap::ISlgAssembleTeamDetailView& v, worldmap::ISlgWorld&) { v.Assign(Rally(), false); });
  // The castle's defenders, from its detail panel's reinforce button (the server answers the
  // defenders of tile 655380).
  e["SlgAssitantDialog"] = InTheWorld<worldmap::ISlgAssitantView>(
      [](worldmap::ISlgAssitantView& v, worldmap::ISlgWorld& world) { v.Assign(world, CastleDetail()); });
  // The troops of the marching enemy, from the warning's troop button.
  e["SlgOtherSoldierListDialog"] =
      InTheWorld<mapscreens::SlgOtherSoldierListDialog>([](mapscreens::SlgOtherSoldierListDialog& d, worldmap::ISlgWorld&) {
        auto members = WarningMembers();
        std::vector<const pbproto::ISlgSoldierListPlayerInfo*> players;
        for (const auto& member : *members) players.push_back(&member);
        d.Assign(std::move(players), members);
      });
  // The first-occupation report (its mail entry written with the mailbox's), opened over the map:
  // its castle, the map's castle 11, is known once the map is up, and its position link moves there.
  e["SlgMailFirstOccupyDialog"].host = "SlgWorldDialog";
  e["SlgMailFirstOccupyDialog"].scene = WorldUp;
  // The castle's repair, from its detail panel.
  e["SlgRepairDialog"] = InTheWorld<worldmap::ISlgRepairDialogView>(
      [](worldmap::ISlgRepairDialogView& v, worldmap::ISlgWorld&) { v.Assign(CastleDetail()); });
  // The battle's own screens over the running battle: the auto-battle choice, the units' HUD, the
  // buff inspector on the first hero, the chest's card (hero 7's skill card 1001 at level 1), and
  // the two result screens of its end (won; the clan-boss result).
  e["AutoBattleDialog"] = InTheBattle<battle::AutoBattleDialog>(
      [](battle::AutoBattleDialog& d, battle::BattleWorld& world) { d.SetBattleWorld(&world); });
  // The units' HUD follows the seated heroes: the main screen's show seats the idle line-up again
  // (a line-up screen of another mode takes the idle heroes off the battle behind it, and the
  // player comes back to the main screen before the battle shows them again).
  e["BattleHudDialog"] =
      InTheBattle<battle::BattleHudDialog>([](battle::BattleHudDialog& d, battle::BattleWorld& world) { d.SetWorld(&world); });
  e["BattleHudDialog"].enter = [] {
    if (const auto& refresh = home::HomeServices::Get().idle.refresh) refresh();
  };
  e["BattleHudDialog"].scene = [] { return Battle() && Battle()->heroList.Count() > 0; };
  e["DebugBuffDetailDialog"] =
      InTheBattle<battle::IBuffDetailView>([](battle::IBuffDetailView& v, battle::BattleWorld& world) { v.Assign(world, 0); });
  e["SkillBuildBoxDialog"] =
      InTheBattle<battle::ISkillBuildBoxDialog>([](battle::ISkillBuildBoxDialog& v, battle::BattleWorld& world) {
        v.Assign(world, {battle::SkillCard(1001, battle::SkillCardSource::Add, 0, 1, 5, 7, 0)});
      });
  e["GameOverDamageDialog"] = InTheBattle<battle::GameOverDamageDialog>(
      [](battle::GameOverDamageDialog& d, battle::BattleWorld& world) { d.Assign(&world, true, [](bool) {}); });
  e["GameOverTribeDialog"] = InTheBattle<battle::GameOverTribeDialog>(
      [](battle::GameOverTribeDialog& d, battle::BattleWorld& world) { d.Assign(&world, [](bool) {}); });
  // The bond tip of a simulated battle's ultimate (its own hero; the seated hero has no bond).
  e["BattleUltimateTipDialog"] = InTheBattle<battle::BattleUltimateTipDialog>(
      [](battle::BattleUltimateTipDialog& d, battle::BattleWorld&) { d.Assign(kHero, true, "Arrow Rain", {}); });
  // The visit to Cid's base from his profile panel, once the panel has his profile.
  {
    SampleOpenArgument visit = Through<camp::SLBVisitorDialog>([](camp::SLBVisitorDialog& d) {
      if (const pbproto::PlayerDetailInfo* profile = VisitedProfile()) d.Assign(*profile);
    });
    visit.host = "PlayerInfoDialog";
    visit.scene = [] { return VisitedProfile() != nullptr; };
    e["SLBVisitorDialog"] = std::move(visit);
  }
  // The skins of the camp city, from the decorate screen's skin editor.
  e["CampSkinSelectDialog"] = Through<camp::ICampSkinSelectDialog>([](camp::ICampSkinSelectDialog& d) {
    d.Assign(camp::CampSkinParam{kCamp, 0});
  });
}

}  // namespace game::detail_SampleOpenArguments
