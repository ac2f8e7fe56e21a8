#include "game/sweep/SampleOpenArguments.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/board/game2048/Carrot2048Data.h"
#include "activity/draws/DrawWheelData.h"
#include "activity/draws/FlipDigitLotteryData.h"
#include "activity/events/DiamondReturnData.h"
#include "activity/testing/ActivityTestBed.h"
#include "clan/ClanHelper.h"
#include "clan/ClanMemberData.h"
#include "clan/UnionData.h"
#include "clan/UnionHelper.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonPreviewRewardTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ActivityTreasureItemTable.h"
#include "config/ActivityTreasureTable.h"
#include "config/CampTable.h"
#include "config/MiniGameTable.h"
#include "config/Tables.h"
#include "config/testing/PackedTables.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/sweep/ScreenSweep.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/building/BuildingHelpDialog.h"
#include "home/building/HelpData.h"
#include "home/building/HelpHelper.h"
#include "net/ServerTime.h"
#include "net/TimeHelper.h"
#include "net/messages/player.pb.h"
#include "player/PlayerData.h"
#include "quest/model/MiniGameViews.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace game {
namespace {

// Names the cues to the bed's local server, as the sweep does, and lets their pushes land.
void Cue(activity::ActivityTestBed& bed, const std::vector<std::string>& cues) {
  for (const std::string& cue : cues) EXPECT_EQ(bed.Loop().Server().Cue(cue), 1) << cue;
  bed.Loop().Settle();
}

// A mini-game screen as the entry button sees it.
class FakeGame : public ui::UIDialog, public quest::IMiniGameIn {
 public:
  void Assign(std::int32_t gameId, std::int32_t level) override { assigned.emplace_back(gameId, level); }
  std::vector<std::pair<std::int32_t, std::int32_t>> assigned;
};

// A mini-game's level choice as its opener sees it: the start callback it is handed and the row.
class FakeChoose : public ui::UIDialog, public quest::IMiniGameChooseTemplate {
 public:
  void Assign(std::int32_t id, std::int32_t awardID) override { assigned.emplace_back(id, awardID); }
  void SetOnGoPack(std::function<void(std::int32_t, std::int32_t)> go) override { onGo = std::move(go); }
  std::vector<std::pair<std::int32_t, std::int32_t>> assigned;
  std::function<void(std::int32_t, std::int32_t)> onGo;
};

// Every written entry is a screen the real start-up registers, and its call reaches that screen's
// class: an entry left behind by a renamed screen, or written for the wrong kind, is named.
TEST(SampleOpenArgumentsTest, EveryEntryNamesARegisteredScreenItsCallReaches) {
  BootTestBed bed;
  std::map<std::string, ui::DialogType> registered;
  for (const ui::DialogType& t : DialogRegistry::Types()) registered.emplace(t.name, t);
  const std::vector<std::string> names = SampleOpenArguments::Names();
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    const auto it = registered.find(name);
    if (it == registered.end()) {
      ADD_FAILURE() << name << " is no registered screen";
      continue;
    }
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    if (!sample->host.empty()) {
      EXPECT_TRUE(registered.count(sample->host)) << name << ": its host " << sample->host;
    }
    if (!sample->fits) continue;  // given at the open
    const std::shared_ptr<ui::UIDialog> screen = it->second.create();
    ASSERT_TRUE(screen) << name;
    EXPECT_TRUE(sample->fits(*screen)) << name << ": the entry's call does not reach the screen's class";
  }
}

// Each camp building's screen is opened with a sample building that the screen is for, as its HUD
// item opens it: the building's Camp row names the screen. (The beast training was opened with the
// city's id, so its upgrade page drew the city's rows.)
TEST(SampleOpenArgumentsTest, ACampBuildingsScreenIsOpenedWithABuildingOfItsOwn) {
  config::PackedTables packed;
  packed.Load(typeid(config::CampTable));
  for (const char* name : {"SlgBuildingBeastTrainingDialog", "SlgBuildingResourceDialog"}) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    const ui::UIDialog::Args args = sample->ArgsNow();
    const auto* id = std::any_cast<std::int32_t>(&args);
    ASSERT_NE(id, nullptr) << name;
    const config::Camp* row = config::CampTable::Instance().Get(*id);
    ASSERT_NE(row, nullptr) << name << ": camp " << *id;
    EXPECT_EQ(row->Dialog, name) << "camp " << *id;
  }
}

// A mini-game dialog gets its sample MiniGame row's id at the first level; a name that no row and
// no entry gives gets nothing, and the call reaches only the screen kind it was written for.
TEST(SampleOpenArgumentsTest, AMiniGameIsGivenItsRowsIdAtTheFirstLevel) {
  config::PackedTables packed;
  EXPECT_FALSE(SampleOpenArguments::Find("MiniGame10Dialog")) << "no rule without the MiniGame rows";
  packed.Load(typeid(config::MiniGameTable));
  const struct {
    const char* name;
    std::optional<std::int32_t> id;
  } cases[] = {{"MiniGame10Dialog", 10}, {"MiniGame13Dialog", 13}, {"MiniGame79Dialog", 79}, {"NoSuchDialog", std::nullopt}};
  for (const auto& c : cases) {
    const auto sample = SampleOpenArguments::Find(c.name);
    ASSERT_EQ(sample.has_value(), c.id.has_value()) << c.name;
    if (!sample) continue;
    FakeGame game;
    game.dialogName = c.name;
    SampleOpenArguments::Give(*sample, game);
    ASSERT_EQ(game.assigned.size(), 1u) << c.name;
    EXPECT_EQ(game.assigned[0], std::make_pair(*c.id, 0)) << c.name;
  }
  // A written entry handed a screen of another kind does nothing.
  const auto pet = SampleOpenArguments::Find("PetInfoDialog");
  ASSERT_TRUE(pet);
  FakeGame other;
  SampleOpenArguments::Give(*pet, other);
  EXPECT_TRUE(other.assigned.empty());
}

// The two level choices are handed the start callback their opener hands them before their row,
// so that their start buttons open a game.
TEST(SampleOpenArgumentsTest, ALevelChoiceIsHandedItsStartCallbackBeforeItsRow) {
  for (const auto& [name, id] : {std::pair{"MiniGameChooseTemplateDialog", 13}, std::pair{"MiniGame75ChooseDialog", 75}}) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    FakeChoose choose;
    SampleOpenArguments::Give(*sample, choose);
    EXPECT_TRUE(choose.onGo) << name;
    EXPECT_EQ(choose.assigned, (std::vector<std::pair<std::int32_t, std::int32_t>>{{id, id}})) << name;
  }
}

// An argument that holds live state (the wheel's and the lottery's wraps of their season and node)
// is made when the screen opens, each time anew; an entry given a plain value gives that value.
TEST(SampleOpenArgumentsTest, AnArgumentOfLiveStateIsMadeAtTheOpen) {
  const auto wheel = SampleOpenArguments::Find("DrawWheelChooseDialog");
  ASSERT_TRUE(wheel && wheel->makeArgs);
  const ui::UIDialog::Args wheelArgs = wheel->ArgsNow();
  const auto* wheelWrap = std::any_cast<activity::DrawWheelActivityWrap>(&wheelArgs);
  ASSERT_NE(wheelWrap, nullptr);
  EXPECT_EQ(wheelWrap->SeasonId, 301);
  EXPECT_EQ(wheel->hostSeason, 301);

  const auto lottery = SampleOpenArguments::Find("FlipDigitLotteryHistoryDialog");
  ASSERT_TRUE(lottery && lottery->makeArgs);
  const ui::UIDialog::Args lotteryArgs = lottery->ArgsNow();
  const auto* lotteryWrap = std::any_cast<activity::FlipDigitLotteryActivityWrap>(&lotteryArgs);
  ASSERT_NE(lotteryWrap, nullptr);
  EXPECT_EQ(lotteryWrap->SeasonId, 302);

  const auto student = SampleOpenArguments::Find("StudentDialog");
  ASSERT_TRUE(student);
  EXPECT_FALSE(student->makeArgs);
  const ui::UIDialog::Args studentArgs = student->ArgsNow();
  ASSERT_NE(std::any_cast<std::string>(&studentArgs), nullptr);
  EXPECT_EQ(std::any_cast<std::string>(studentArgs), "s1");
}

// The tables an entry says its host has loaded are tables of the catalogue, by the file name the
// sweep loads them under: a misspelt or renamed table is named with its entry.
TEST(SampleOpenArgumentsTest, TheHostTablesOfAnEntryAreTablesOfTheCatalogue) {
  std::set<std::string> tables;
  for (const data::Table<>* t : config::Tables::Get().AllTables) tables.insert(t->GetName());
  for (const std::string& name : SampleOpenArguments::Names()) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    for (const std::string& table : sample->hostTables) EXPECT_TRUE(tables.count(table)) << name << ": " << table;
  }
  const auto confirm = SampleOpenArguments::Find("GlacierConfirmDialog");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->hostTables, std::vector<std::string>{"GlacierEvent"});
}

// The screens of a live scene say which: the world-map tools open over the world screen and wait
// for the entered map, the battle screens for a running battle. Before the scene is up the sweep's
// wait has not ended and the call, handed a fresh screen, leaves it as it is (no world to give it).
TEST(SampleOpenArgumentsTest, AScreenOfALiveSceneWaitsForItsSceneAndIsLeftAloneBeforeIt) {
  BootTestBed bed;
  std::map<std::string, ui::DialogType> registered;
  for (const ui::DialogType& t : DialogRegistry::Types()) registered.emplace(t.name, t);
  const struct {
    const char* name;
    const char* host;
  } cases[] = {{"SlgTileDetailDialog", "SlgWorldDialog"},
               {"SlgMigrateListDialog", "SlgWorldDialog"},
               {"SlgCoachOperationDialog", "SlgWorldDialog"},
               {"SlgOtherSoldierListDialog", "SlgWorldDialog"},
               {"SlgAssitantDialog", "SlgWorldDialog"},
               {"SlgMailFirstOccupyDialog", "SlgWorldDialog"},
               {"AutoBattleDialog", ""},
               {"GameOverDamageDialog", ""}};
  for (const auto& c : cases) {
    const auto sample = SampleOpenArguments::Find(c.name);
    ASSERT_TRUE(sample) << c.name;
    EXPECT_EQ(sample->host, c.host) << c.name;
    ASSERT_TRUE(sample->scene) << c.name << " names no scene";
    EXPECT_FALSE(sample->scene()) << c.name << ": no world map entered and no battle running yet";
    const auto it = registered.find(c.name);
    ASSERT_NE(it, registered.end()) << c.name;
    const std::shared_ptr<ui::UIDialog> screen = it->second.create();
    ASSERT_TRUE(screen) << c.name;
    SampleOpenArguments::Give(*sample, *screen);
  }
}

// The pushes that the hosted screens' entries deliver before their open name the sample tables'
// seasons and rows: each season they open is the ActivitySeason row of that activity and turn, the
// dig board's floor, choice and finds are rows of the dig season's tables, the quest records are
// the quest season's rows and the farm's hen is a kind of the harvest's farm.
TEST(SampleOpenArgumentsTest, TheHostedScreensPushesNameSeasonsAndRowsOfTheSampleTables) {
  activity::ActivityTestBed bed({"testdata/server/login.json", "testdata/server/sweep-cues.json"});
  ASSERT_TRUE(bed.LogIn());
  bed.SetNow(1767225600);
  config::PackedTables packed;
  packed.Load(typeid(config::ActivitySeasonTable));
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  const auto nests = [&](std::int32_t id) {
    auto* season = const_cast<config::ActivitySeason*>(seasons.Get(id));
    if (!season) return static_cast<const config::ActivitySeason*>(nullptr);
    platform::Task<> load = packed.Manager().LoadNests(season, false);
    EXPECT_TRUE(bed.Loop().StepUntil([&] { return load.IsCompleted(); })) << id;
    if (load.IsCompleted()) load.Result();
    return static_cast<const config::ActivitySeason*>(season);
  };
  core::GameAgent& agent = bed.Agent();
  // The nodes the pushes reach, made before them as the start-up makes them.
  (void)agent.Get<activity::DigTreasureData>();
  (void)agent.Get<activity::ChickenPlayData>();
  (void)agent.Get<activity::DiamondReturnData>();
  (void)agent.Get<quest::QuestData>();
  for (const char* name : {"SeasonPreviewDialog", "DiamondBuyRecordDialog", "AliceDiamondBuyRecordDialog", "QuestTipTemplate",
                           "DigTreasureChooseTemplate", "ChickenDetailDialog"}) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample && !sample->cues.empty()) << name;
  }
  for (const char* name : {"SeasonPreviewDialog", "DiamondBuyRecordDialog", "AliceDiamondBuyRecordDialog", "QuestTipTemplate"}) {
    Cue(bed, SampleOpenArguments::Find(name)->cues);
  }
  std::map<std::int32_t, std::int32_t> activities;
  for (const pbproto::ActivityLoopInfo& loop : agent.Get<activity::ActivityTemplateData>().ActivityLoopInfos) {
    const config::ActivitySeason* row = seasons.Get(loop.ID);
    ASSERT_TRUE(row) << "season " << loop.ID << " has no row";
    EXPECT_EQ(row->ActivityID, loop.ActivityID) << loop.ID;
    EXPECT_EQ(row->Turn, loop.Turn) << loop.ID;
    EXPECT_LT(loop.StartTime, loop.EndTime) << loop.ID;
    EXPECT_LT(loop.EndTime, loop.ClosedTime) << loop.ID;
    activities[loop.ID] = loop.ActivityID;
  }
  ASSERT_EQ(activities.size(), 2u) << "the preview and the rebate seasons, each once";
  const auto preview = SampleOpenArguments::Find("SeasonPreviewDialog");
  const std::int32_t previewSeason = activity::ActParam::Parse(preview->args).seasonID;
  EXPECT_EQ(activities[previewSeason], 1008) << "the preview's page counts down the season of activity 1008";
  const config::ActivitySeason* previewRow = nests(previewSeason);
  ASSERT_TRUE(previewRow && previewRow->ActivitySeasonPreviewRewardTable());
  EXPECT_NE(previewRow->ActivitySeasonPreviewRewardTable()->Get(1), nullptr) << "the first day's reward";
  const activity::DiamondReturnData& rebate = agent.Get<activity::DiamondReturnData>();
  EXPECT_EQ(activities.count(rebate.activityID), 1u) << "the rebate records are of the opened rebate season";
  EXPECT_EQ(rebate.infoList.size(), 2u);

  // The quest records are rows of the quest season's table, whose page row names the tip.
  const auto tip = SampleOpenArguments::Find("QuestTipTemplate");
  const config::ActivitySeason* quests = nests(activity::ActParam::Parse(tip->args).seasonID);
  ASSERT_TRUE(quests && quests->ActivityQuestTable() && quests->ActivitySystemUnlockTable());
  EXPECT_EQ(quests->ActivityQuestTable()->GetQuestListByType(1, 0).size(), 3u) << "every show-type-1 row has its record";
  bool named = false;
  for (const config::ActivitySystemUnlock& row : quests->ActivitySystemUnlockTable()->RawData())
    named |= row.Dialog == "QuestTipTemplate";
  EXPECT_TRUE(named);

  // The dig board: the pages' current season is the dig season, whose tables hold the floor, the
  // chosen treasure and the dug find.
  const auto choose = SampleOpenArguments::Find("DigTreasureChooseTemplate");
  choose->before();
  Cue(bed, choose->cues);
  const config::ActivitySeason* dig = nests(activity::ActivityTemplateData::ActivitySeasonId);
  ASSERT_TRUE(dig && dig->ActivityTreasureTable() && dig->ActivityTreasureItemTable());
  const activity::DigTreasureData& board = agent.Get<activity::DigTreasureData>();
  EXPECT_NE(dig->ActivityTreasureTable()->Get(board.TreasureFloor), nullptr);
  EXPECT_NE(dig->ActivityTreasureItemTable()->Get(board.SelectId), nullptr);
  ASSERT_FALSE(board.TreasureInfos.empty());
  for (const pbproto::TreasureInfo& cell : board.TreasureInfos)
    EXPECT_NE(dig->ActivityTreasureItemTable()->Get(cell.ID), nullptr) << cell.ID;

  // The farm's hen: a kind of the current (farm) season's, in the slot the detail is opened with.
  const auto chicken = SampleOpenArguments::Find("ChickenDetailDialog");
  chicken->before();
  Cue(bed, chicken->cues);
  const config::ActivitySeason* farm = nests(activity::ActivityTemplateData::ActivitySeasonId);
  ASSERT_TRUE(farm && farm->ActivityChickenTable());
  const std::vector<pbproto::ChickenInfo>& hens = agent.Get<activity::ChickenPlayData>().ChickenInfos;
  ASSERT_EQ(hens.size(), 1u);
  EXPECT_EQ(hens[0].Index, std::any_cast<std::int32_t>(chicken->args));
  EXPECT_EQ(farm->ActivityID, activity::ChickenPlayHelper::kFarmActivityId);
  EXPECT_NE(farm->ActivityChickenTable()->Get(hens[0].ID), nullptr);
  activity::ActivityTemplateData::ActivitySeasonId = -1;
}

// The season pages with a tab bar are opened with their season's page argument, as their entry row
// opens them, and each is the dialog of a row of that season's entry table: the bar's back closes
// the dialogs of those rows, so a page no row names would stay open.
TEST(SampleOpenArgumentsTest, ASeasonPageWithATabBarIsARowOfItsSeasonsEntryTable) {
  BootTestBed bed;
  config::PackedTables packed;
  packed.Load(typeid(config::ActivitySeasonTable));
  for (const char* page : {"CuisineMainDialog", "StadiumDialog", "GoldenCarrotTrackingDialog", "DigTreasureTemplate"}) {
    const auto sample = SampleOpenArguments::Find(page);
    ASSERT_TRUE(sample) << page;
    const std::int32_t id = activity::ActParam::Parse(sample->args).seasonID;
    auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(id));
    ASSERT_NE(season, nullptr) << page << " season " << id;
    platform::Task<> load = packed.Manager().LoadNests(season, false);
    bed.Player().Step(1.0 / 30);
    ASSERT_TRUE(load.IsCompleted()) << page;
    load.Result();
    ASSERT_TRUE(season->ActivitySystemUnlockTable() && season->ActivitySystemUnlockTable()->IsLoaded()) << page;
    bool named = false;
    for (const config::ActivitySystemUnlock& row : season->ActivitySystemUnlockTable()->RawData()) named |= row.Dialog == page;
    EXPECT_TRUE(named) << page;
    const config::ActivitySystemUnlock* main = season->ActivitySystemUnlockTable()->GetBySysTag(config::ActivitySysTag::Main);
    EXPECT_NE(main, nullptr) << page << ": the season's entry opens its Main row";
  }
}

// The screens of a scene the sweep starts itself say how the player starts it and how he leaves it
// again, and wait for it; the alliance's rally list is opened by a member of the sample alliance,
// who leaves it again after, so that no later screen finds the account in an alliance.
class SampleOpenArgumentsBootedTest : public BootedGameTest {};

// The profile push naming the account (1001), as the login gives it.
void NameTheAccount(core::GameAgentBase& agent) {
  pbproto::PlayerInfoNotify profile;
  pbproto::PlayerInfo me;
  me.playerUid = "1001";
  profile.playerInfo = me;
  agent.Get<player::PlayerData>().HandlePlayerInfoNotify(profile);
}

TEST_F(SampleOpenArgumentsBootedTest, AScreenOfAStartedSceneStartsItAndLeavesItAgain) {
  for (const char* name : {"CombatInfoDialog", "EvilDialog"}) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    EXPECT_TRUE(sample->enter) << name << " starts no scene";
    EXPECT_TRUE(sample->leave) << name << " leaves no scene";
    ASSERT_TRUE(sample->scene) << name << " names no scene";
    EXPECT_FALSE(sample->scene()) << name << ": no replay plays and no grid room runs yet";
  }
  const auto rallies = SampleOpenArguments::Find("SlgAssembleDialog");
  ASSERT_TRUE(rallies);
  ASSERT_FALSE(rallies->cues.empty());
  ASSERT_FALSE(rallies->leaveCues.empty());
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  clan::UnionData& alliance = agent->Get<clan::UnionData>();
  // The login's profile; the sample versions' seasons come before the alliances, where the rallies
  // are the clan's.
  pbproto::PlayerInfoNotify profile;
  pbproto::PlayerInfo me;
  me.playerUid = "1001";
  profile.playerInfo = me;
  agent->Get<player::PlayerData>().HandlePlayerInfoNotify(profile);
  EXPECT_FALSE(alliance.HaveUnion());
  EXPECT_FALSE(worldmap::SlgViewHelper::HaveClanOrUnion());
  DeliverCues(rallies->cues);
  EXPECT_TRUE(alliance.HaveUnion()) << "a member of the sample alliance opens the rally list";
  EXPECT_TRUE(worldmap::SlgViewHelper::HaveClanOrUnion()) << "and of its clan, before the alliances' seasons";
  DeliverCues(rallies->leaveCues);
  EXPECT_FALSE(alliance.HaveUnion()) << "the account is out of the alliance again";
  EXPECT_FALSE(worldmap::SlgViewHelper::HaveClanOrUnion()) << "and out of the clan";
}

// The screens a clan member sees are opened by the leader of a clan of three, who leaves it again
// after, and the alliance season's stage rewards by the sample alliance's leader, who leaves it
// too: no later screen finds the account in a clan or an alliance.
TEST_F(SampleOpenArgumentsBootedTest, AClanMembersScreenIsOpenedByItsLeaderWhoLeavesItAgain) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  NameTheAccount(*agent);
  agent->Get<net::ServerTime>().SetServerTime(std::int64_t{1767225600} * 1000000000);
  for (const char* name :
       {"PitDialog", "QuestTemplateClan", "SlgSeasonStageRewardDialog", "SlgBuildingBeastTrainingDialog", "BuildingHelpDialog"}) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample && !sample->cues.empty() && !sample->leaveCues.empty()) << name;
    ASSERT_FALSE(clan::ClanHelper::HadClan(*agent)) << name;
    DeliverCues(sample->cues);
    EXPECT_TRUE(clan::ClanHelper::HadClan(*agent)) << name;
    EXPECT_EQ(clan::ClanHelper::GetTitle(*agent, "1001"), pbproto::ClanTitleType::ClanTitleLeader) << name;
    EXPECT_EQ(clan::ClanHelper::GetMemberList(*agent).size(), 3u) << name;
    DeliverCues(sample->leaveCues);
    if (sample->leave) {
      auto leave = sample->leave();
      ASSERT_TRUE(bed.StepUntil([&] { return leave.IsCompleted(); })) << name;
    }
    EXPECT_FALSE(clan::ClanHelper::HadClan(*agent)) << name << ": out of the clan again";
    EXPECT_TRUE(clan::ClanHelper::GetMemberList(*agent).empty()) << name;
  }
  const auto alliance = SampleOpenArguments::Find("SlgSeasonStageRewardDialogUnion");
  ASSERT_TRUE(alliance && !alliance->cues.empty() && !alliance->leaveCues.empty());
  clan::UnionData& unionData = agent->Get<clan::UnionData>();
  DeliverCues(alliance->cues);
  EXPECT_TRUE(unionData.HaveUnion());
  EXPECT_EQ(clan::UnionHelper::GetTitle(*agent, "1001"), pbproto::UnionTitleType::UnionTitleLeader);
  DeliverCues(alliance->leaveCues);
  EXPECT_FALSE(unionData.HaveUnion()) << "out of the alliance again";
  EXPECT_EQ(clan::UnionHelper::GetTitle(*agent, "1001"), pbproto::UnionTitleType::UnionTitleMember);
}

// The help screen opens on its clan tab while the two clan mates ask for help with each kind of
// request and the account with its own healing (the server's help push): the clan tab's list holds
// the five, the account's own first; the leave cues take the requests back with the clan.
TEST_F(SampleOpenArgumentsBootedTest, TheHelpScreensClanTabListsEachKindOfRequestUntilTheAccountLeaves) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  NameTheAccount(*agent);
  const auto sample = SampleOpenArguments::Find("BuildingHelpDialog");
  ASSERT_TRUE(sample);
  const ui::UIDialog::Args args = sample->ArgsNow();
  const auto* tab = std::any_cast<home::HelpTabType>(&args);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(*tab, home::HelpTabType::Camp);
  ASSERT_TRUE(home::HelpHelper::GetCampHelpList(*agent).empty());
  DeliverCues(sample->cues);
  const std::vector<const pbproto::HelpInfo*> listed = home::HelpHelper::GetCampHelpList(*agent);
  ASSERT_EQ(listed.size(), 5u);
  EXPECT_EQ(listed.front()->playerUId, "1001") << "the account's own request first";
  std::set<pbproto::HelpType> kinds;
  for (const pbproto::HelpInfo* info : listed) kinds.insert(info->HelpType);
  EXPECT_EQ(kinds, (std::set<pbproto::HelpType>{pbproto::HelpType::HelpTrain, pbproto::HelpType::HelpAcademy,
                                                pbproto::HelpType::HelpCampUpgrade, pbproto::HelpType::HelpHospital}));
  DeliverCues(sample->leaveCues);
  EXPECT_FALSE(clan::ClanHelper::HadClan(*agent));
  EXPECT_TRUE(home::HelpHelper::GetCampHelpList(*agent).empty());
  for (const auto& [type, list] : agent->Get<home::HelpData>().HelpMap) EXPECT_TRUE(list.empty()) << "no request stays behind";
}

// A clan member's screen is reached through the local server: the sweep names the entry's cues and
// the server pushes the profile naming the clan and its members to the logged-in session, which the
// client's dispatcher hands to the nodes; the leave cues take the account out of the clan again. A
// cue with no server to send it is logged under the screen's name.
TEST(SampleOpenArgumentsTest, TheSweepsCuesComeFromTheLocalServerAndItsLeaveCuesTakeTheStateBack) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/sweep-cues.json"});
  ASSERT_TRUE(bed.LogIn());
  core::GameAgent& agent = bed.Agent();
  (void)agent.Get<clan::ClanMemberData>();
  ASSERT_FALSE(clan::ClanHelper::HadClan(agent));
  const std::string uid = agent.Get<player::PlayerData>().GetPlayerUID();
  ASSERT_FALSE(uid.empty());
  ScreenSweep::serverCue = [&bed](const std::string& cue) { return bed.Loop().Server().Cue(cue); };
  const auto sample = SampleOpenArguments::Find("PitDialog");
  ASSERT_TRUE(sample);
  auto joined = ScreenSweep::SendCues("PitDialog", sample->cues);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return joined.IsCompleted(); }));
  EXPECT_TRUE(clan::ClanHelper::HadClan(agent));
  EXPECT_EQ(agent.Get<player::PlayerData>().GetClanUID(), "c-9");
  EXPECT_EQ(clan::ClanHelper::GetTitle(agent, uid), pbproto::ClanTitleType::ClanTitleLeader);
  EXPECT_EQ(clan::ClanHelper::GetMemberList(agent).size(), 3u);
  auto left = ScreenSweep::SendCues("PitDialog", sample->leaveCues);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return left.IsCompleted(); }));
  EXPECT_FALSE(clan::ClanHelper::HadClan(agent)) << "out of the clan again";
  EXPECT_TRUE(clan::ClanHelper::GetMemberList(agent).empty());
  EXPECT_EQ(agent.Get<player::PlayerData>().GetPlayerUID(), uid) << "the same account";

  ScreenSweep::serverCue = {};
  core::LogCapture log;
  auto unsent = ScreenSweep::SendCues("PitDialog", sample->cues);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return unsent.IsCompleted(); }));
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Sweep] PitDialog: the local server's cue clan-nine-led reached no session"), 1u);
  EXPECT_FALSE(clan::ClanHelper::HadClan(agent));
}

// The 2048 board of one node, written out: each board's tiles and figures, the chosen board and
// the score log.
std::string Carrot2048State(activity::Carrot2048Data& node) {
  std::string out = "cost " + std::to_string(node.SelectCost) +
                    (node.carrot2048ClientState == activity::Carrot2048ClientState::Going ? " going" : " waiting");
  for (std::int32_t cost : {1, 4}) {
    out += " | board " + std::to_string(cost) + ":";
    for (const activity::Carrot2048Info& t : node.GetCarrot2048Infos(cost)) {
      out += " " + std::to_string(t.Index) + "=" + std::to_string(t.Id) + (t.Box ? "+box" : "");
    }
    out += " score " + std::to_string(node.Score[cost]) + " best " + std::to_string(node.HistoryMaxScore[cost]) + " total " +
           std::to_string(node.AccumulateScore[cost]) + (node.GameOver[cost] ? " over" : "") +
           (node.IsNewGame[cost] ? " new" : "");
  }
  out += " | log:";
  for (const pbproto::Game2048Log& row : node.Scores()) {
    out += " " + std::to_string(row.Index) + "/" + std::to_string(row.Score) + "/" + std::to_string(row.input);
  }
  return out;
}

// The 2048 play screen asks the server for a new game only before 22:00 of the server zone. Its
// entry delivers the boards that the local server's new-game answer gives, so that after 22:00 the
// screen's board plays and its score board lists as before (the tap sweep judged its buttons by
// the hour it ran at).
TEST(SampleOpenArgumentsTest, TheBoardScreensEntryGivesTheBoardsOfTheNewGameAnswerAtEveryHour) {
  std::string answered;
  {
    activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/game2048.json"});
    ASSERT_TRUE(bed.LogIn());
    activity::Carrot2048Data& node = bed.Agent().Get<activity::Carrot2048Data>();
    bed.SetNow(1798509600);
    bed.SetNow(net::TimeHelper::BJTimeHour(22) - 3600);
    ASSERT_TRUE(activity::Carrot2048Helper::CanHaveNewGame());
    activity::Carrot2048Helper::SendNewGame(4);
    ASSERT_TRUE(bed.Loop().StepUntil([&] { return !node.Scores().empty(); }));
    answered = Carrot2048State(node);
  }
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/sweep-cues.json"});
  ASSERT_TRUE(bed.LogIn());
  bed.SetNow(1798509600);
  bed.SetNow(net::TimeHelper::BJTimeHour(22) + 1800);
  ASSERT_FALSE(activity::Carrot2048Helper::CanHaveNewGame());
  (void)bed.Agent().Get<activity::Carrot2048Data>();
  const auto sample = SampleOpenArguments::Find("Carrot2048MainPlayDialog");
  ASSERT_TRUE(sample && sample->before);
  sample->before();
  Cue(bed, sample->cues);
  EXPECT_EQ(Carrot2048State(bed.Agent().Get<activity::Carrot2048Data>()), answered);
  EXPECT_NE(answered.find("going"), std::string::npos);
  activity::ActivityTemplateData::ActivitySeasonId = -1;
}

}  // namespace
}  // namespace game
