// Sample open arguments of the world map, camp, fights, modes and home.
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/modes/BattleSettingServices.h"
#include "battle/result/GameOverDamageData.h"
#include "battleui/BattleStatDialog.h"
#include "battleui/GameOverDialog.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/TimeEffectDialog.h"
#include "camp/college/OneClickResearch.h"
#include "camp/flags/SlgFlagInfoDialog.h"
#include "camp/flags/SlgFlagScreens.h"
#include "camp/parts/PartComposeDialogs.h"
#include "camp/parts/PartDetailDialog.h"
#include "camp/skins/SlgCustomization.h"
#include "clan/RankPageSetting.h"
#include "clan/RankRewardPageSetting.h"
#include "config/AccessoryTable.h"
#include "config/SectionTable.h"
#include "config/SlgSkinStarTable.h"
#include "contest/champ/ChampGameOverDialog.h"
#include "contest/champ/ChampGuessScreens.h"
#include "contest/glacier/GlacierEventDialogs.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeFightDialog.h"
#include "contest/mining/LodeHelper.h"
#include "contest/mining/PitDialog.h"
#include "core/GameAgentBase.h"
#include "data/params/WorldmapScreens.h"
#include "home/GetRewardDialog.h"
#include "home/building/BuildConfirmDialog.h"
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"
#include "home/housekeeper/HouseKeeperSkinDialogs.h"
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"
#include "home/idle/TrainingUpDialog.h"
#include "home/ui/XFSDialog.h"
#include "home/wall/ItemSelectDialog.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallRefactor.h"
#include "home/wall/WallSkillDetailDialog.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "mapscreens/SlgSeasonRewardDialogs.h"
#include "mapscreens/SlgSoldierListDialog.h"
#include "modes/battle/BattleSkipDialog.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/dungeon/DailyDungeonDialog.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "modes/lineup/GroupDialogs.h"
#include "modes/lineup/GroupOperateData.h"
#include "modes/lineup/HeroGroupDialog.h"
#include "modes/lineup/LodeGroupDialog.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "modes/lineup/SlgGroupDialog.h"
#include "modes/tower/TowerDialogs.h"
#include "net/messages/battle.pb.h"
#include "net/messages/champ.pb.h"
#include "net/messages/combat.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/glacier.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/tasks/Task.h"
#include "player/FightTipDialog.h"
#include "player/PlayerData.h"
#include "player/PopulationPopups.h"
#include "quest/dialogs/MasterDialog.h"
#include "quest/model/MiniGameViews.h"
#include "replay/CombatProviders.h"
#include "replay/ui/CombatStatDialog.h"
#include "social/rank/ClanBossRankDialog.h"
#include "ui/UIHelper.h"

namespace game::detail_SampleOpenArguments {

namespace {

// The sample tables' rows the world screens are handed.
constexpr std::int32_t kWallSkill = 2001;  // the wall's base skill
constexpr std::int32_t kNpc = 101;         // the slime of the sample sections
constexpr std::int32_t kGold = 1001;

pbproto::ItemShowInfo Reward(std::int32_t item, std::int64_t num) {
  pbproto::ItemShowInfo info;
  info.ItemID = item;
  info.Num = num;
  return info;
}

// One side of the sample fight: the demo account (attacker, region 2) or the test account.
pbproto::CombatRecordPlayerInfo Fighter(const char* uid, const char* name, std::int64_t value) {
  pbproto::CombatRecordPlayerInfo player;
  player.PlayerUid = uid;
  player.RegionID = 2;
  player.RegionName = "Dev 1";
  player.PlayerName = name;
  player.Force = 1000;
  player.Value = value;
  player.ValueDelta = 12;
  return player;
}

// The sample fight: hero 7 on each side, the demo account attacking and winning.
pbproto::CombatFrameInfo SampleFrame() {
  pbproto::CombatFrameInfo frame;
  frame.Type = pbproto::CombatType::Arena;
  frame.MapId = 101;
  frame.CombatUid = "c1";
  frame.Result = pbproto::CombatResultType::CombatResultWin;
  frame.CostSecond = 42;
  for (const std::int32_t camp : {1, 2}) {
    pbproto::CombatHero hero;
    hero.Camp = camp;
    hero.Uid = camp;
    hero.HeroID = 7;
    hero.Force = 500;
    hero.hp = 100;
    hero.Seat = 1;
    hero.Damage = camp == 1 ? 900 : 400;
    hero.Star = 1;
    hero.Level = 10;
    hero.Skin = kSkin;
    frame.Heroes.push_back(hero);
  }
  return frame;
}

pbproto::CombatRecordInfo SampleRecord() {
  pbproto::CombatRecordInfo record;
  record.CombatUid = "c1";
  record.CombatType = pbproto::CombatType::Arena;
  record.SetWinnerPlayerUid("1001");
  record.SetDuration(42);
  record.CreatedTime = 1700001234;
  record.AttackPlayerInfo = Fighter("1001", "Ann", 1200);
  record.DefensePlayerInfo = Fighter("1002", "Bob", 1100);
  return record;
}

// A cell of the glacier's board holding the sample event `eventId` (GlacierEvent rows 1-3, 101-106).
contest::GlacierCellRef GlacierCell(std::int32_t eventId, std::vector<std::int32_t> params = {}) {
  auto cell = std::make_shared<pbproto::GlacierCellInfo>();
  cell->index = 10002;
  cell->EventID = eventId;
  cell->paramList = std::move(params);
  return cell;
}

// The ways of a crossroads cell, opened as its confirmation's confirm opens them.
platform::Task<> OpenGlacierWays(contest::GlacierCellRef cell) {
  auto ways = co_await ui::UIHelper::OpenDialog<contest::GlacierRandomDialog>(contest::GlacierRandomDialog::DialogName);
  if (ways) ways->Assign(std::move(cell));
}

// A mode's line-up over the main one, as the mode's entry hands it to its team screen.
template <class View>
SampleOpenArgument TeamOf(pbproto::PlanDefine plan) {
  return Through<View>([plan](View& d) {
    d.Assign(std::make_shared<modes::CombatGroupOperateData>(plan, true, pbproto::PlanDefine::PlanDefineMain, false));
  });
}

// An entry of a screen that reads the tables its host screen has loaded before opening it.
SampleOpenArgument AfterHost(SampleOpenArgument entry, std::vector<std::string> tables) {
  entry.hostTables = std::move(tables);
  return entry;
}

// The town gate's flag state of the login: slot 1 holds the eagle banner (item 8301) at star 0.
constexpr std::int32_t kFlag = 8301;

camp::SlgBTownGateData* TownGate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<camp::SlgBTownGateData>() : nullptr;
}

}  // namespace

void AddWorldSampleArguments(SampleArgumentMap& e) {
  // The number pop-ups, as their openers assign them: the power rising from 1000 by 200 (the
  // profile's power change), the population from 10 to 12, a growth of 3, the town rating from 100
  // to 120.
  e["FightTipDialog"] = Through<player::FightTipDialog>([](player::FightTipDialog& d) { d.Assign(1000, 200); });
  e["PopulationDialog"] = Through<player::PopulationDialog>([](player::PopulationDialog& d) { d.Assign(10, 12); });
  e["PopulationGrowthTipDialog"] =
      Through<player::PopulationGrowthTipDialog>([](player::PopulationGrowthTipDialog& d) { d.Assign(3); });
  e["TownRatingTipDialog"] = Through<player::TownRatingTipDialog>([](player::TownRatingTipDialog& d) { d.Assign(100, 120); });
  // Home: the rewards of a claim, the merged servers of the login, the idle gains of a passed section.
  // The claim holds a bow, a ruby and relic pieces beside the currencies, drawn in the equipment,
  // gem and relic cells; the bow comes first, so the tap sweep's tap of the first cell opens its
  // equipment preview by id. The last is the Ash Coat's skin item, a skin the player lacks, so the
  // reward's new-skin check announces it.
  e["GetRewardDialog"] = Through<home::GetRewardDialog>([](home::GetRewardDialog& d) {
    d.Assign({Reward(5101, 1), Reward(kGold, 100), Reward(5, 20), Reward(5201, 1), Reward(7107, 2), Reward(7109, 1)}, {});
  });
  e["XFSDialog"] = Through<home::XFSDialog>([](home::XFSDialog& d) {
    pbproto::RegionInfo merged;
    merged.mergeID = 7;
    pbproto::RegionIdRange range;
    range.startRegionId = 1;
    range.endRegionId = 3;
    merged.range.push_back(range);
    d.Assgin(std::vector<int>{7}, std::vector<pbproto::RegionInfo>{merged});
  });
  e["TrainingUpDialog"] = Through<home::TrainingUpDialog>([](home::TrainingUpDialog& d) {
    const config::SectionTable& sections = config::SectionTable::Instance();
    const config::Section* before = sections.IsLoaded() ? sections.Get(100) : nullptr;
    const config::Section* after = sections.IsLoaded() ? sections.Get(101) : nullptr;
    if (before && after) d.Assign(*before, *after);
  });
  // The wall: its base skill and the skill its first star adds, the recipes of the wall fragments.
  e["WallSkillDetailDialog"] = Through<home::WallSkillDetailDialog>([](home::WallSkillDetailDialog& d) {
    d.Assign(kWallSkill, {kWallSkill, 1002}, 1, true);
  });
  e["WallSkillDialog"] = Through<home::WallSkillDialog>([](home::WallSkillDialog& d) {
    static const std::vector<std::int32_t> walls{kWall};
    d.Assgin(&walls);
  });
  // The recipes of the wall's exchange, its current recipe (2) preselected as the exchange hands it.
  e["ItemSelectDialog"] = Through<home::ItemSelectDialog>([](home::ItemSelectDialog& d) { d.Assign({1, 2, 3}, {}, 2, false); });
  e["WallExtraGetDialog"] = Through<home::WallExtraGetDialog>([](home::WallExtraGetDialog& d) {
    d.Assign(static_cast<std::int32_t>(home::RefactorType::Wall), {kGold}, {1, 2, 3});
  });
  // Modes: the monsters of the tower's floor, the teams of each mode over the main line-up.
  e["TowerDetailDialog"] =
      Through<modes::TowerDetailDialog>([](modes::TowerDetailDialog& d) { d.Assign(std::vector<std::int32_t>{kNpc}); });
  for (const auto& [name, plan] : {std::pair{"OtherHeroWallGroupDialog", pbproto::PlanDefine::PlanDefineArena},
                                   std::pair{"TempleGroupDialog", pbproto::PlanDefine::PlanDefineTempleFire},
                                   std::pair{"ClanBossGroupDialog", pbproto::PlanDefine::PlanDefineClanBoss}}) {
    e[name] = TeamOf<modes::OtherHeroWallGroupDialog>(plan);
  }
  e["OtherHeroGroupDialog"] = TeamOf<modes::OtherHeroGroupDialog>(pbproto::PlanDefine::PlanDefineTrial);
  e["SlgGatePresetDialog"] = TeamOf<modes::HeroGroupDialog>(pbproto::PlanDefine::PlanDefineCampRampartPreset);
  // The march-team screen on the first team's page, as a coach building opens it.
  e["SlgGroupDialog"] = Through<modes::SlgGroupDialog>(
      [](modes::SlgGroupDialog& d) { d.Show(0, data::ClientParameterFields::SlgGroupAndGateMenu); });
  // The mining contest's mine 3, slot 1 (its pits answered when the contest's screen opened): the
  // pits, as the contest's mine cell opens them, and pit 1, held by another player whose team the
  // player has scouted (its line-up and wall skills shown), as that pit's cell opens it.
  // The account is one of clan Nine, whose members hold the mine's pits (testdata/server/lode.json),
  // and leads it: the pit's mark button, which a leader may use, marks the pit for the clan.
  e["PitDialog"] = Through<contest::PitDialog>([](contest::PitDialog& d) { d.Assgin(3, 1); });
  InClanAsLeader(e["PitDialog"], kClan);
  e["LodeFightDialog"] = Through<contest::LodeFightDialog>([](contest::LodeFightDialog& d) { d.Assgin(3, 1, 1); });
  // Both opened from the contest's screen, whose open asks for the pits they read: the teams'
  // screen shows the first team holding the player's pit 0 even after an earlier screen recalled it.
  e["LodeFightDialog"].host = "LodeDialog";
  e["LodeTeamDialog"].host = "LodeDialog";
  // The mining contest's rankings and their rewards, the players' and the clans' pages, as the
  // contest's screen opens them.
  e["ClanBossRankDialog"] = Through<clan::IRankPagesDialog>([](clan::IRankPagesDialog& d) {
    std::vector<clan::RankPageSetting> pages(2);
    pages[0].ValueTitle = "Output";
    pages[0].RankType = pbproto::RankType::RankMiningPlayer;
    pages[1].Style = 1;
    pages[1].ValueTitle = "Output";
    pages[1].RankType = pbproto::RankType::RankMiningClan;
    d.Assign(pages, 0);
  });
  // The clan boss's damage ranking of the players, as the adventure's boss page opens it.
  e["InjuryBossRankingDialog"] = Through<clan::IRankPagesDialog>([](clan::IRankPagesDialog& d) {
    std::vector<clan::RankPageSetting> pages(1);
    pages[0].ValueTitle = "Damage";
    pages[0].RankType = pbproto::RankType::RankClanBossPerson;
    d.Assign(pages, 0);
  });
  e["ClanRankRewardListDialog"] = Through<social::ClanRankRewardListDialog>([](social::ClanRankRewardListDialog& d) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    std::vector<clan::RankRewardPageSetting> pages(2);
    for (auto& page : pages) page.EndTime = agent ? agent->Get<contest::LodeData>()._EndTime : 0;
    pages[0].RankType = pbproto::RankType::RankMiningPlayer;
    pages[0].ShowSeason = agent ? agent->Get<contest::LodeData>()._RankAwardSeason : 1;
    pages[1].RankType = pbproto::RankType::RankMiningClan;
    pages[1].ShowSeason = agent ? agent->Get<player::PlayerData>().info.seasonID : 1;
    d.Assign(std::move(pages), 0);
  });
  // The contests' line-up screens, each on its first page as its entry opens it: the mine's pages
  // of the season, the tower's two, the championship's own, and the glacier's over the fought cell.
  e["LodeGroupDialog"] =
      Through<modes::LodeGroupDialog>([](modes::LodeGroupDialog& d) { d.Show(0, contest::LodeHelper::GetSeasonLodeGroup()); });
  e["BabelGroupDialog"] = Through<modes::BabelGroupDialog>([](modes::BabelGroupDialog& d) {
    d.Show(0, std::vector{pbproto::PlanDefine::PlanDefineBabelTower1, pbproto::PlanDefine::PlanDefineBabelTower2});
  });
  e["ChampGroupDialog"] = Through<modes::ChampGroupDialog>([](modes::ChampGroupDialog& d) { d.Show(0, std::nullopt); });
  e["GlacierGroupDialog"] = Through<modes::GlacierGroupDialog>([](modes::GlacierGroupDialog& d) {
    d.Assign(pbproto::BattleType::BattleGlacier);
    d.Assign(*GlacierCell(1));
  });
  // The hero change of the main line-up's first seat (the seated h1), as a tap on it opens it.
  e["GroupChangeDialog"] = Through<modes::GroupChangeDialog>([](modes::GroupChangeDialog& d) {
    static modes::CombatGroupOperateData mainTeam(pbproto::PlanDefine::PlanDefineMain, true, pbproto::PlanDefine::PlanDefineMain,
                                                  false);
    d.Assign(&mainTeam, kHero, 1, static_cast<std::int32_t>(pbproto::BattleType::BattleSection), {});
  });
  // Fights: the results and statistics of the sample fight, as the replay hands them over.
  for (const char* name : {"ArenaGameOverDialog", "LodeGameOverDialog", "PvpCombatStatDialog"}) {
    e[name] = Through<replay::IPvpResultView>([](replay::IPvpResultView& d) { d.Assign(SampleFrame(), SampleRecord()); });
  }
  e["ChampGameOverDialog"] = Through<replay::IChampGameOverView>([](replay::IChampGameOverView& d) {
    d.Assign(static_cast<std::int32_t>(contest::ChampGameOverType::Win), SampleFrame(), SampleRecord(), false);
  });
  e["ChampRoundsGameOverDialog"] = Through<replay::IChampRoundsGameOverView>([](replay::IChampRoundsGameOverView& d) {
    d.Assign({SampleFrame(), SampleFrame()}, {SampleRecord(), SampleRecord()}, true);
  });
  e["CombatRoundStartDialog"] = Through<replay::ICombatRoundStartView>(
      [](replay::ICombatRoundStartView& d) { d.Assign(1, SampleFrame(), SampleRecord()); });
  e["BabelTowerGameOverDialog"] = Through<replay::IBabelTowerGameOverView>([](replay::IBabelTowerGameOverView& d) {
    d.Assign({std::make_shared<const pbproto::CombatFrameInfo>(SampleFrame())},
             {std::make_shared<const pbproto::CombatRecordInfo>(SampleRecord())}, 0);
  });
  e["GameOverDialog"] =
      Through<battle::GameOverDialog>([](battle::GameOverDialog& d) { d.Assign(pbproto::BattleType::BattleSection, true, {}); });
  e["BattleSkipDialog"] = Through<modes::BattleSkipDialog>(
      [](modes::BattleSkipDialog& d) { d.Assgin(101, {}, {}, pbproto::BattleType::BattleSection); });
  // The glacier's board holds the cells its entry's request is answered with (the sweep opens the
  // screen without the entry).
  e["GlacierDialog"].cues = {"glacier-board"};
  // The glacier's events, as its board hands over the tapped cell.
  // The board has loaded the events and maps when it opens them.
  // The confirmation of a crossroads cell, whose confirm goes on to the ways to choose from, as the
  // board's event handler hands it over.
  e["GlacierConfirmDialog"] = AfterHost(Through<contest::GlacierConfirmDialog>([](contest::GlacierConfirmDialog& d) {
                                          contest::GlacierCellRef cell = GlacierCell(105, {1, 2});
                                          d.Assign(cell, [cell] { OpenGlacierWays(cell).Forget(); });
                                        }),
                                        {"GlacierEvent"});
  e["GlacierChallengeDialog"] =
      AfterHost(Through<contest::GlacierChallengeDialog>([](contest::GlacierChallengeDialog& d) { d.Assign(GlacierCell(1)); }),
                {"GlacierEvent", "Map"});
  e["GlacierAwardDialog"] =
      AfterHost(Through<contest::GlacierAwardDialog>([](contest::GlacierAwardDialog& d) { d.Assign(GlacierCell(3), {}); }),
                {"GlacierEvent"});
  e["GlacierBuffDialog"] = Through<contest::GlacierBuffDialog>([](contest::GlacierBuffDialog& d) {
    d.Assign(GlacierCell(2, {1, 2}), {});
  });
  e["GlacierRandomDialog"] = Through<contest::GlacierRandomDialog>([](contest::GlacierRandomDialog& d) {
    d.Assign(GlacierCell(2, {1, 2}));
  });
  // Camp: the speed-up cost of an upgrade, a part's detail, a city skin's detail.
  e["TimeEffectDialog"] =
      Through<camp::ITimeEffectDialog>([](camp::ITimeEffectDialog& d) { d.Assign(600, camp::TimeEffectDialogState::Normal, 0); });
  e["PartDetailDialog"] = Through<camp::PartDetailDialog>([](camp::PartDetailDialog& d) {
    const config::AccessoryTable& parts = config::AccessoryTable::Instance();
    if (const config::Accessory* row = parts.IsLoaded() ? parts.Get(1) : nullptr) d.OnlyShow(row);
  });
  e["CampSkinDetailDialog"] = Given(std::int32_t{2});
  // The home research's one-click research of the anvil (talent 9), as the research screen's one-key
  // button opens it: the anvil needs the smelter (7), which the login's research records lack, so
  // the research is the chain of both. The war college's one-click research opens from its tree's
  // one-key button, which the tap sweep taps.
  e["OneClickResearchDialog"] = Through<camp::OneClickResearchDialog>(
      [](camp::OneClickResearchDialog& d) { d.Assign(9, camp::OneKeyResearchType::StudyTech); });
  e["OneClickLearningSuccessDialog"] = Through<camp::OneClickLearningSuccessDialog>([](camp::OneClickLearningSuccessDialog& d) {
    d.Assign(camp::OneKeyResearchType::WarCollege, {1, 2, 2, 3});
  });
  // Modes: the daily dungeons' sweep, a dungeon's detail, the race bonuses of the seated heroes.
  e["SweepAllDialog"] = Through<modes::SweepAllDialog>([](modes::SweepAllDialog& d) { d.Assign({1, 2, 3}); });
  e["DailyDungeonDetailDialog"] =
      Through<battle::IDailyDungeonDetailDialog>([](battle::IDailyDungeonDetailDialog& d) { d.AssignDungeon(1); });
  e["GroupAttributeAddDialog"] = Through<modes::GroupAttributeAddDialog>([](modes::GroupAttributeAddDialog& d) {
    d.Assign(std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{7, 7, 7}));
  });
  // The sweep of the gold mine (dungeon 3, cleared to level 1 at the login), as its cell opens it.
  e["SweepConfirmDialog"] = AfterHost(Through<modes::SweepConfirmDialog>([](modes::SweepConfirmDialog& d) {
                                        if (modes::DailyDungeonData* dungeons = modes::DailyDungeonHelper::Data())
                                          d.Assign(dungeons->GetModel(3));
                                      }),
                                      {"DailySection"});
  // The damage of the seated hero and the wall's skill at a battle's end.
  e["BattleStatDialog"] = Through<battle::BattleStatDialog>([](battle::BattleStatDialog& d) {
    battle::GameOverDamageEntry archer;
    archer.key.heroId = 7;
    archer.key.name = "Archer";
    archer.key.level = 5;
    archer.key.star = 4;
    archer.key.force = 900;
    archer.key.skin = kSkin;
    archer.key.isHero = true;
    archer.damage = 1200;
    battle::GameOverDamageEntry wall;
    wall.key.wallSkillId = kWallSkill;
    wall.damage = 300;
    d.Assign({archer, wall});
  });
  // The champion contest's bet on the test account, as a bracket cell hands it over.
  e["GuessDialog"] = Through<contest::GuessDialog>([](contest::GuessDialog& d) {
    pbproto::ChampPlayerInfo bob;
    bob.SetPid("1002");
    bob.SetRegionId(2);
    bob.SetName("Bob");
    bob.SetForce(1100);
    bob.SetScore(40);
    d.Assign(&bob, true);
  });
  // The choice of wall slot 1 as the wall skin upgrade screen opens it: the base skin's skill in
  // no slot, and that screen's actions, which put a skin into the slot and take it out again.
  e["WallSkillSelectDialog"] = Through<home::WallSkillSelectDialog>([](home::WallSkillSelectDialog& d) {
    static const std::vector<home::WallSkillWarp> candidates{{kWallSkill, 0, kWall}};
    d.Assign(&candidates, 1, nullptr, false);
    d.SetUnloadAction([](std::int32_t slot) {
      if (core::GameAgentBase* agent = core::GameAgentBase::Default()) home::WallHelper::UnloadSkill(*agent, slot);
    });
    d.SetGetAction([](std::int32_t wallId, std::int32_t slot) {
      if (core::GameAgentBase* agent = core::GameAgentBase::Default()) home::WallHelper::EquipSkill(*agent, wallId, slot);
    });
  });
  e["WallSkillSelectDialog"].hostTables = {"WallSkin"};
  // The goods chooser of the housekeeper's shop mission, nothing chosen yet, over the shop card that
  // has the daily shop's slot and goods rows loaded.
  e["HouseKeeperShopCustomDialog"] =
      AfterHost(Through<home::HouseKeeperShopCustomDialog>(
                    [](home::HouseKeeperShopCustomDialog& d) { d.Assign([](std::vector<std::int32_t>&) {}, nullptr, 1, false); }),
                {"ShopItem", "ShopSlot"});
  // The housekeeper's skin 1, as a reward that brings it opens the dialog.
  e["HouseKeeperNewSkinDialog"] = Through<home::HouseKeeperNewSkinDialog>([](home::HouseKeeperNewSkinDialog& d) {
    d.Assign(home::HouseKeeperNewSkin{1, 0}, {}, {});
  });
  // The city's skins of the camp: the choice opened on skin 1, its star-up, a new skin's banner.
  e["SlgBuildingSkinChangeDialog"] = Through<camp::ISlgSkinChangeView>([](camp::ISlgSkinChangeView& d) {
    const config::SlgSkinStarTable& stars = config::SlgSkinStarTable::Instance();
    if (stars.IsLoaded()) d.Assign(pbproto::SlgSkinUnitID::SlgSkinUnitIDCity, stars.GetSkinCfgBySkinIDAndLv(1, 0));
  });
  e["SlgBuildingCustomizationStarUpDialog"] =
      Given(std::vector<std::any>{std::int32_t{1}, pbproto::SlgSkinUnitID::SlgSkinUnitIDCity});
  e["SlgBuildingSkinNewGetDialog"] = Given(std::int32_t{2});
  // The camp's queues as the main city's queue cells open them: builder 1 (upgrading the house at
  // the login) and the city in the upgrade wait queue; the speed-up of the house's upgrade.
  e["SlgQueueDialog"] = Given(std::int32_t{1});
  e["SlgWaitQueueDialog"] = Given(kCamp);
  e["SlgItemSpeedDetailDialog"] = Through<camp::SlgItemSpeedDetailDialog>(
      [](camp::SlgItemSpeedDetailDialog& d) { d.Assign(kHouse, camp::SpeedUpType::Building); });
  // The build confirmation of the sawpit (10302, not built yet), as the base screen's tap on its
  // empty lot opens it.
  e["BuildConfirmDialog"] = Through<home::BuildConfirmDialog>([](home::BuildConfirmDialog& d) { d.Assign(10302, false); });
  // The town gate's flags: the eagle banner's preview and its arrival, the planted slot 1 as the
  // gate's flag row opens it, and the banner's star-up as the flag's screen opens it.
  e["SlgFlagPreviewDialog"] = Through<camp::SlgFlagPreviewDialog>([](camp::SlgFlagPreviewDialog& d) { d.Assign(kFlag); });
  e["SlgNewFlagDialog"] = Through<camp::SlgNewFlagDialog>([](camp::SlgNewFlagDialog& d) { d.Assign(kFlag); });
  e["SlgFlagInfoDialog"] = Through<camp::SlgFlagInfoDialog>([](camp::SlgFlagInfoDialog& d) {
    camp::SlgBTownGateData* gate = TownGate();
    if (!gate) return;
    for (const pbproto::CampFlagSlotInfo& slot : gate->PlantFlags) {
      if (slot.FlagId == kFlag) {
        const pbproto::CampFlagSlotInfo planted = slot;
        d.Assign(planted);
        return;
      }
    }
  });
  e["SlgFlagUpgradeDialog"] = Through<camp::SlgFlagUpgradeDialog>([](camp::SlgFlagUpgradeDialog& d) {
    camp::SlgBTownGateData* gate = TownGate();
    if (!gate) return;
    if (auto it = gate->Flags.find(kFlag); it != gate->Flags.end()) {
      const pbproto::CampFlagInfo flag = it->second;
      d.Assign(flag);
    }
  });
  // The camp master (grade 0 at the login), as the camp screen's master button opens it.
  e["SlbMasterDialog"] =
      Through<quest::SlbMasterDialog>([](quest::SlbMasterDialog& d) { d.Assign(pbproto::MasterType::MasterSlgCampLevel); });
  // The camp's buildings, each given its id at the open as the base screen's building taps do.
  // The march teams of the second and third coach camps (their camp push; the login brings the
  // first camp's team only): for the coach camp's screen, the building score and its tips.
  for (const char* name : {"SlgBuildingCoachDialog", "SlgBuildingScoreDialog", "SlgBuildingScoreTipsDialog"}) {
    e[name].cues = {"camp-coach-teams"};
  }
  // The first of the coach camps, as its building or the march-team screen's coach button opens it.
  e["SlgBuildingCoachDialog"].args = std::int32_t{10901};
  e["SlgBuildingSubResourceDialog"] = Given(std::int32_t{10302});
  e["SlgBuildingTownGateDialog"] = Given(std::int32_t{10801});
  e["SlgBuildingWarCollegeDialog"] = Given(std::int32_t{11001});
  e["SlgFirstAidDialog"] = Given(std::int32_t{11201});
  // The champion contest's rankings, as its entry opens them: the score and the bet win-rate pages.
  e["ChampRankDialog"] =
      Given(std::vector<pbproto::RankType>{pbproto::RankType::RankChampScore, pbproto::RankType::RankChampBetWinRate});
  // The world-map season's end rewards of its first condition (holding the north keep).
  for (const char* name : {"SlgSeasonRewardDialog", "SlgSeasonRewardDialogUnion"}) {
    e[name] = Through<mapscreens::SlgSeasonRewardPopupBase>([](mapscreens::SlgSeasonRewardPopupBase& d) { d.Assgin(1); });
  }
  // The result of composing three parts of row 1 into one of row 2, as the compose's push opens it.
  e["PartInheritResultDialog"] =
      Through<camp::PartInheritResultDialog>([](camp::PartInheritResultDialog& d) { d.ChooseOneResult(1, 2); });
  // The parts of row 1 not worn (a1 of the login), offered for a compose slot still empty.
  e["PartItemChooseDialog"] =
      Through<camp::PartItemChooseDialog>([](camp::PartItemChooseDialog& d) { d.Assign(1, {}, std::nullopt, {}); });
  // A march's heroes on the world map: the seated hero 7 leading 1200 soldiers.
  e["SlgSoldierListDialog"] = Through<mapscreens::SlgSoldierListDialog>([](mapscreens::SlgSoldierListDialog& d) {
    pbproto::SlgPlanHeroInfo archer;
    archer.SetHeroID(7);
    archer.SetLevel(5);
    archer.SetStar(4);
    archer.SetSkin(kSkin);
    static const std::vector<pbproto::SlgPlanHeroInfo> heroes{archer};
    d.Assign(&heroes, 1200);
  });
  // The tower fight's statistics, one page for its one round: the sample fight.
  e["BabelTowerCombatStatDialog"] = Through<replay::BabelTowerCombatStatDialog>(
      [](replay::BabelTowerCombatStatDialog& d) { d.Assign(std::vector<pbproto::CombatFrameInfo>{SampleFrame()}); });
}

}  // namespace game::detail_SampleOpenArguments
