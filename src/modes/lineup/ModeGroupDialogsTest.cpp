// The mode line-up screens over the line-up package against the local game server: the
// empty-seat refusal of every mode, the hero test's closing time, the required test heroes,
// the local mini-game battle, the glacier's confirmation, the trial's last floor, skip and
// buff descriptions, and the fights without the rows they start from.
#include <gtest/gtest.h>

#include <limits>

#include "battle/modes/BattleSetting.h"
#include "battle/modes/BattleSettingServices.h"
#include "battle/modes/ModeBattleSettings.h"
#include "config/ActivityHero.h"
#include "config/MapTable.h"
#include "config/MiniGame74HeroTable.h"
#include "config/MiniGame74LevelTable.h"
#include "config/MiniGameTable.h"
#include "config/TrialTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/params/ModesLineup.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroTestBed.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleData.h"
#include "modes/lineup/IdleScene.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "modes/testing/ModeScreensBed.h"
#include "modes/tower/TowerData.h"
#include "net/messages/battle.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/LiveDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;

// The season's hero-test rows, as the activity would give them.
class HeroTestServices : public battle::BattleSettingServices {
 public:
  // The pointers lead into rows, so rows must be filled before the screen asks and must not grow
  // or shrink while a caller still holds the result; a push_back could move the storage and leave
  // them dangling.
  std::vector<const config::ActivityHero*> GetActivityHeroGroup() override {
    std::vector<const config::ActivityHero*> out;
    for (const auto& r : rows) out.push_back(&r);
    return out;
  }
  std::vector<config::ActivityHero> rows;
};

// Group, force, level and star are the same for all test rows, so a test sets just the order, the
// hero and whether the hero is required. MainHero is an int column, hence the 1 or 0.
config::ActivityHero TestHero(std::int32_t index, std::int32_t heroId, bool mainHero) {
  config::ActivityHero row;
  row.Group = 1;
  row.Index = index;
  row.MainHero = mainHero ? 1 : 0;
  row.HeroId = heroId;
  row.Force = 500;
  row.Level = 10;
  row.Star = 5;
  return row;
}

// Each test gets its own logged-in bed, but the config tables and client parameters are
// process-wide singletons. What a test loads or changes there has to be undone in TearDown, or it
// would leak into the tests that run after it.
class ModeGroupDialogsTest : public ::testing::Test {
 protected:
  // Heroes 101 to 106 exist in the config, but the player owns five of them. a to d are pushed
  // with seats 1 to 4 and e with 0, so the main line-up starts one hero short. Tests that need a
  // full line-up push e again with seat 5.
  void SetUp() override {
    HT::LoadHeroes(
        "101,1,0,3,6,1,,A,,,\n102,2,0,3,6,1,,B,,,\n103,2,0,3,6,1,,C,,,\n104,3,0,3,6,1,,D,,,\n"
        "105,4,0,3,6,1,,E,,,\n106,5,0,3,6,1,,F,,,\n");
    // Taken before a test can change the limit, since TearDown writes this value back.
    savedLimit_ = config::ClientParameterTable::HeroTestLimitFightTime;
    bed_.LogIn();
    bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1, 100) + ", " +
                                   HT::Hero("b", 102, 5, 2, 100) + ", " + HT::Hero("c", 103, 5, 3, 100) + ", " +
                                   HT::Hero("d", 104, 5, 4, 100) + ", " + HT::Hero("e", 105, 5, 0, 100) + "]}");
  }
  // Restores the fight limit and unloads the four tables that tests of this fixture fill. MapTable
  // is not in this list, so the test that loads it unloads it itself.
  void TearDown() override {
    config::ClientParameterTable::HeroTestLimitFightTime = savedLimit_;
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::MiniGameTable::Instance(), &config::MiniGame74LevelTable::Instance(),
                                               &config::MiniGame74HeroTable::Instance(), &config::TrialTable::Instance()}) {
      t->Unload();
    }
  }
  // Opens T, hands it its argument and then steps frames until it reports IsInit. Both a failed
  // open and a screen that never gets ready come back as null, so callers must check the result
  // with ASSERT_NE before using it.
  template <class T>
  std::shared_ptr<T> OpenAssigned(std::function<void(T&)> assign) {
    auto dialog = bed_.Open<T>();
    if (!dialog) return nullptr;
    assign(*dialog);
    if (!bed_.StepUntil([&] { return dialog->IsInit(); })) return nullptr;
    return dialog;
  }
  // Left by its back button and opened again in the same frame, then handed its battle a frame
  // later, as the screen sweep hands an opened screen its argument: the open gives a new line-up
  // whose view lives, never the one the close is disposing.
  template <class T>
  void CloseAndReopenInOneFrame(const char* name, std::function<void(T&)> assign, platform::GObject* (*back)(T&)) {
    // The trace adds the dialog name to each failure message, as several modes share this body. An
    // ASSERT here returns from this helper alone: the calling test goes on with its next mode.
    SCOPED_TRACE(name);
    auto first = OpenAssigned<T>(assign);
    ASSERT_NE(first, nullptr);
    // No frame is stepped between this tap and the open below. That is the point of the test: the
    // new open is requested while the closing of the first screen is still under way.
    ModeScreensBed::Tap(back(*first));
    auto task = ui::UIHelper::OpenDialog<T>();
    ASSERT_TRUE(bed_.StepUntil([&] { return task.IsCompleted(); }));
    std::shared_ptr<T> again = task.Result();
    ASSERT_NE(again, nullptr);
    bed_.Step(1);
    // first is still held by its shared_ptr, so its address can't have been reused for the new
    // dialog and unequal pointers do mean two objects.
    EXPECT_NE(again.get(), first.get());
    EXPECT_TRUE(first->Content->IsDisposed());
    ASSERT_TRUE(ui::IsLive(*again));
    assign(*again);
    ASSERT_TRUE(bed_.StepUntil([&] { return again->IsInit(); }));
    EXPECT_TRUE(ui::IsLive(*again));
    EXPECT_TRUE(bed_.IsOpen(name));
    again->Close();
    ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen(name); }));
  }
  // trialId is the floor already cleared, so the screen works on the one after it: Tower(1, 3)
  // makes it show "Floor 2". Calling it again while the screen is open moves the same screen on to
  // the next floor.
  void Tower(std::int32_t trialId, std::int32_t hearts) {
    bed_.Modes().Push("TrialNotify", "{\"TrialID\": " + std::to_string(trialId) + ", \"BattleNum\": 0, \"Lifte\": " +
                                         std::to_string(hearts) + ", \"StartTime\": 0, \"isAward\": false}");
  }
  // The CSV texts carry four heading lines (names, types, descriptions, an empty row) before the
  // data. With withLevelRow the level table holds row 1, the next level for a player who has
  // passed none; without it there is just row 9, so the look-up of level 1 finds nothing.
  void LoadMiniGame(bool withLevelRow) {
    player::LoadCsvText(config::MiniGameTable::Instance(),
                        "ID,AwardId,UIName\nint32,int32,string\ni,a,u\n,,\n74,7401,Game74Dialog\n");
    player::LoadCsvText(
        config::MiniGame74LevelTable::Instance(),
        std::string("ID,MapID,GroupId\nint32,int32,int32\ni,m,g\n,,\n") + (withLevelRow ? "1,9001,3\n" : "9,9009,3\n"));
    // Group 3 ties these five rows to the GroupId of level row 1. Hero 101 alone is marked
    // MainHero, so the screen opens with one seat taken and the other four rows to choose from.
    player::LoadCsvText(config::MiniGame74HeroTable::Instance(),
                        "Group,Index,MainHero,HeroId,Force,Level,Star\nint32,int32,int32,int32,int32,int32,int32\n"
                        "g,i,m,h,f,l,s\n,,,,,,\n3,1,1,101,500,10,5\n3,2,0,102,500,10,5\n3,3,0,103,500,10,5\n"
                        "3,4,0,104,500,10,5\n3,5,0,105,500,10,5\n");
  }
  ModeScreensBed bed_;
  std::int32_t savedLimit_ = 0;
};

TEST_F(ModeGroupDialogsTest, EveryModeRefusesToFightWithAnEmptySeat) {
  // Four heroes in the main line-up, no glacier plan: the glacier screen starts from them.
  auto glacier = OpenAssigned<GlacierGroupDialog>([](GlacierGroupDialog& d) {
    d.Assign(pbproto::BattleType::BattleGlacier);
    pbproto::GlacierCellInfo cell;
    cell.index = 30002;
    d.Assign(cell);
  });
  ASSERT_NE(glacier, nullptr);
  // Checks the starting point first: with four heroes seated, the refusal below can come from the
  // empty fifth seat.
  EXPECT_EQ(glacier->GetGroupOperateData()->GetSortedInfos().size(), 4u);
  ModeScreensBed::Tap(glacier->_fightBtn);
  glacier->Close();
  LoadMiniGame(true);
  auto mini = OpenAssigned<MiniGameGroupDialog>([](MiniGameGroupDialog& d) { d.Assign(74, 1); });
  ASSERT_NE(mini, nullptr);
  mini->GetGroupOperateData()->RemoveSeat(1);
  ModeScreensBed::Tap(mini->_fightBtn);
  mini->Close();
  auto test = OpenAssigned<HeroTestGroupDialog>([](HeroTestGroupDialog& d) { d.Assign(pbproto::BattleType::BattleHeroTest); });
  ASSERT_NE(test, nullptr);
  ModeScreensBed::Tap(test->_fightBtn);
  test->Close();
  Tower(2, 3);
  auto trial = OpenAssigned<TrialGroupDialog>([](TrialGroupDialog& d) { d.Assign(pbproto::BattleType::BattleTrial); });
  ASSERT_NE(trial, nullptr);
  ModeScreensBed::Tap(trial->_fightBtn);
  // The tips pile up over all four screens, so comparing the whole list proves one refusal for
  // each tap and no other message in between.
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"GroupLack", "GroupLack", "GroupLack", "GroupLack"}));
  // A request would reach the server some frames later. Without these steps the empty list below
  // would prove nothing.
  bed_.Step(5);
  EXPECT_TRUE(bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest").empty());
  // The trial screen saved its plan again when it opened, and nothing more.
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::PlanSaveRequest>("PlanSaveRequest").size(), 1u);
}

// Walks one open screen through the closing time, a missing activity and the numeric limits, then
// opens a second one for the map look-up. The service callbacks are swapped while the screen is
// open, so the order of the steps matters: request and tip counts carry on from one step to the
// next.
TEST_F(ModeGroupDialogsTest, TheHeroTestClosesAtTheLimitAndKeepsItsRequiredHeroes) {
  auto services = std::make_shared<HeroTestServices>();
  // Rows 1 to 5 are all required heroes, 101 to 105, which fills the whole line-up. Row 6 below is
  // optional and finds no free seat, yet it still counts among the six rows of the list.
  for (std::int32_t i = 0; i < 5; ++i) services->rows.push_back(TestHero(i + 1, 101 + i, i < 5));
  services->rows.push_back(TestHero(6, 106, false));
  battle::BattleSettingServices::Install(services);
  // The fight needs more than this many seconds left. A margin of exactly 60 is refused below, and
  // 61 is let through.
  config::ClientParameterTable::HeroTestLimitFightTime = 60;
  std::int64_t overTime = 0;
  std::vector<std::size_t> kept;
  ModeServices& s = ModeServices::Get();
  s.heroTestLevel = [] { return 2; };
  s.heroTestActivityId = [] { return std::optional<std::int32_t>(880); };
  // Captured by reference, so changing overTime later in the test moves the closing time that the
  // open screen sees. overTime must therefore outlive the screen's use of the callback.
  s.heroTestOverTime = [&] { return overTime; };
  s.setHeroTestHeroes = [&](const std::vector<pbproto::HeroInfo>& heroes) { kept.push_back(heroes.size()); };
  auto dialog = OpenAssigned<HeroTestGroupDialog>([](HeroTestGroupDialog& d) { d.Assign(pbproto::BattleType::BattleHeroTest); });
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->_help->Visible());
  ASSERT_EQ(dialog->WrapInfos().size(), 6u);
  // A required hero stays seated whether tapped in the list or in its seat.
  ModeScreensBed::TapItem(dialog->_list, 0);
  ModeScreensBed::TapSeat(dialog->Area(), 1);
  // A test hero's uid is its hero id as text, hence the string "101" for the row made with heroId
  // 101.
  EXPECT_EQ(dialog->GetGroupOperateData()->GetSeateID(std::string("101")), 1);
  overTime = core::GameTime::UnixTimeSeconds() + 60;
  ModeScreensBed::Tap(dialog->_fightBtn);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"HeroTestTimeLock"}));
  overTime = core::GameTime::UnixTimeSeconds() + 61;
  ModeScreensBed::Tap(dialog->_fightBtn);
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 1);
  const auto sent = bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest");
  EXPECT_EQ(sent[0].battleType, pbproto::BattleType::BattleHeroTest);
  EXPECT_EQ(sent[0].param1(), 880);
  // The level asked for is the one after the passed level: 2 + 1 = 3. param1 carries the activity
  // id.
  EXPECT_EQ(sent[0].param2(), 3);
  // One entry of five heroes: the refused tap before it handed on no line-up, so the heroes are
  // stored when a fight goes ahead and not on every tap.
  EXPECT_EQ(kept, (std::vector<std::size_t>{5}));
  // Without an ActivitySeason row nothing starts.
  s.heroTestActivityId = [] { return std::optional<std::int32_t>(); };
  ModeScreensBed::Tap(dialog->_fightBtn);
  bed_.Step(5);
  // Still the single request from before, after stepping frames in which a second one could have
  // arrived.
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest").size(), 1u);
  // A level and a closing time at the int's ends: the next level is held at the top, and a
  // closing time long past locks the fight.
  s.heroTestActivityId = [] { return std::optional<std::int32_t>(880); };
  // Level + 1 would overflow a 32-bit int here, which is undefined for signed numbers. The
  // expected request keeps the maximum itself as its level.
  s.heroTestLevel = [] { return std::numeric_limits<std::int32_t>::max(); };
  overTime = std::numeric_limits<std::int64_t>::lowest();
  ModeScreensBed::Tap(dialog->_fightBtn);
  // One tip more than before. The list would be longer if the tap without an activity had shown a
  // tip as well, so this also proves that case is silent.
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"HeroTestTimeLock", "HeroTestTimeLock"}));
  // The other end of the range: a closing time this far off has to count as plenty of time left,
  // not wrap round into the past.
  overTime = std::numeric_limits<std::int64_t>::max();
  ModeScreensBed::Tap(dialog->_fightBtn);
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 2);
  const auto held = bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest");
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[1].param2(), std::numeric_limits<std::int32_t>::max());
  dialog->Close();
  // The first screen has to be gone before the map callback is replaced, so that the levels
  // recorded in asked come from the second opening alone.
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("HeroTestGroupDialog"); }));
  // The line-up opened at that level asks for the held next level's map.
  std::vector<std::int32_t> asked;
  s.heroTestMapId = [&](std::int32_t level) {
    asked.push_back(level);
    return 0;
  };
  auto again = OpenAssigned<HeroTestGroupDialog>([](HeroTestGroupDialog& d) { d.Assign(pbproto::BattleType::BattleHeroTest); });
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(asked, (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::max()}));
}

// Runs the same reopening steps for each mode. The tables and the tower push come right before the
// mode that needs them, and the mini-game differs in leaving by _btnBack where the others use
// _backBtn.
TEST_F(ModeGroupDialogsTest, EveryModeClosedAndOpenedAgainInOneFrameGivesALiveLineUp) {
  CloseAndReopenInOneFrame<HeroTestGroupDialog>(
      "HeroTestGroupDialog", [](HeroTestGroupDialog& d) { d.Assign(pbproto::BattleType::BattleHeroTest); },
      [](HeroTestGroupDialog& d) -> platform::GObject* { return d._backBtn; });
  CloseAndReopenInOneFrame<GlacierGroupDialog>(
      "GlacierGroupDialog",
      [](GlacierGroupDialog& d) {
        d.Assign(pbproto::BattleType::BattleGlacier);
        pbproto::GlacierCellInfo cell;
        cell.index = 30002;
        d.Assign(cell);
      },
      [](GlacierGroupDialog& d) -> platform::GObject* { return d._backBtn; });
  LoadMiniGame(true);
  CloseAndReopenInOneFrame<MiniGameGroupDialog>(
      "MiniGameGroupDialog", [](MiniGameGroupDialog& d) { d.Assign(74, 1); },
      [](MiniGameGroupDialog& d) -> platform::GObject* { return d._btnBack; });
  Tower(2, 3);
  CloseAndReopenInOneFrame<TrialGroupDialog>(
      "TrialGroupDialog", [](TrialGroupDialog& d) { d.Assign(pbproto::BattleType::BattleTrial); },
      [](TrialGroupDialog& d) -> platform::GObject* { return d._backBtn; });
}

TEST_F(ModeGroupDialogsTest, MiniGame74StartsLocallyAndNotWithoutItsLevelRow) {
  LoadMiniGame(true);
  int scenes = 0;
  std::vector<std::int32_t> maps;
  ModeServices& s = ModeServices::Get();
  // Counts scene changes in place of entering a battle. The callback below records the map asked
  // for and returns an empty battle, which the screen is then expected to store in BattleData.
  s.enterBattleScene = [&] { ++scenes; };
  s.testBattleInitData = [&](const battle::BattleInitData& data) {
    maps.push_back(data.param1);
    auto init = std::make_shared<battle::BattleInitData>();
    return std::shared_ptr<const battle::BattleInitData>(init);
  };
  auto dialog = OpenAssigned<MiniGameGroupDialog>([](MiniGameGroupDialog& d) { d.Assign(74, 1); });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetGroupOperateData()->GetSortedInfos().size(), 1u);  // the MainHero row
  // The row is looked up by uid again for each hero, as the test does not rely on the order of the
  // list, and the step gives the screen a frame to take in the tap. Hero 101 is left out because
  // it is seated from the start, and a tap on it is not wanted here.
  for (const char* uid : {"102", "103", "104", "105"}) {
    for (std::size_t i = 0; i < dialog->WrapInfos().size(); ++i) {
      if (dialog->WrapInfos()[i].UID() == uid) ModeScreensBed::TapItem(dialog->_list, static_cast<int>(i));
    }
    bed_.Step(1);
  }
  // GetEmptySeatID gives the number of a free seat, and 0 when all are taken. Without a full
  // line-up the tap below would stop at the empty-seat refusal.
  ASSERT_EQ(dialog->GetGroupOperateData()->GetEmptySeatID(), 0);
  ModeScreensBed::Tap(dialog->_fightBtn);
  EXPECT_EQ(scenes, 1);
  EXPECT_EQ(maps, (std::vector<std::int32_t>{9001}));
  EXPECT_NE(bed_.Agent().Get<BattleData>().initData, nullptr);
  EXPECT_EQ(battle::MiniGameHeroTestSetting::GetHeroInfo().size(), 5u);
  // Without the next level's row: logged, nothing starts.
  player::LoadCsvText(config::MiniGame74LevelTable::Instance(), "ID,MapID,GroupId\nint32,int32,int32\ni,m,g\n,,\n9,9009,3\n");
  // The level table now holds row 9 alone, so level 1 has no map. The line-up is still full, which
  // leaves the missing row as the reason that scenes stays at 1.
  ModeScreensBed::Tap(dialog->_fightBtn);
  EXPECT_EQ(scenes, 1);
  bed_.Step(5);
  EXPECT_TRUE(bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest").empty());
  // Back leaves the line-up.
  std::vector<std::string> events;
  s.trackMiniGameEvent = [&](const std::string& e, std::int32_t, std::int32_t) { events.push_back(e); };
  ModeScreensBed::Tap(dialog->_btnBack);
  EXPECT_EQ(events, (std::vector<std::string>{"Exit"}));
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("MiniGameGroupDialog"); }));
}

TEST_F(ModeGroupDialogsTest, TheGlacierLineUpIsSavedOnlyWhenTheFightIsConfirmed) {
  // isInit is false, so this push updates hero e and keeps the other four. With e in seat 5 the
  // line-up is full and the fight button gets as far as the confirmation.
  bed_.Modes().Hero().PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("e", 105, 5, 5, 100) + "]}");
  std::vector<std::int32_t> selected, started;
  ModeServices::Get().glacierSelectCell = [&](std::int32_t index) { selected.push_back(index); };
  ModeServices::Get().glacierStartBattle = [&](const pbproto::GlacierCellInfo& cell) { started.push_back(cell.index); };
  auto dialog = OpenAssigned<GlacierGroupDialog>([](GlacierGroupDialog& d) {
    d.Assign(pbproto::BattleType::BattleGlacier);
    pbproto::GlacierCellInfo cell;
    cell.index = 30002;
    d.Assign(cell);
  });
  ASSERT_NE(dialog, nullptr);
  ModeScreensBed::Tap(dialog->_fightBtn);
  // The bed opens a recording box in place of the real message dialog, which lets the test call
  // the two answers directly and read the title.
  auto box = std::dynamic_pointer_cast<RecordedMsgBox>(bed_.WaitOpen("MsgDialog"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title, "GlacierGroupConfirmTitle");
  // Cancelled: nothing saved, nothing asked.
  if (box->onCancel) box->onCancel();
  bed_.Step(5);
  EXPECT_TRUE(bed_.Modes().Hero().Requests<pbproto::PlanSaveRequest>("PlanSaveRequest").empty());
  EXPECT_TRUE(selected.empty());
  // The same box is answered a second time, now with yes. Since the cancel before it left no
  // trace, everything counted from here on belongs to this answer.
  box->onOk();
  bed_.Modes().Hero().WaitRequests("PlanSaveRequest", 1);
  const auto saves = bed_.Modes().Hero().Requests<pbproto::PlanSaveRequest>("PlanSaveRequest");
  EXPECT_EQ(saves[0].PlanID, static_cast<std::int32_t>(pbproto::PlanDefine::PlanDefineGlacier));
  EXPECT_EQ(saves[0].HeroUidList.size(), 5u);
  EXPECT_EQ(selected, (std::vector<std::int32_t>{30002}));
  EXPECT_EQ(started, (std::vector<std::int32_t>{30002}));
  // Confirming hands the cell to the glacier services but does not close the line-up.
  EXPECT_TRUE(bed_.IsOpen("GlacierGroupDialog"));
}

TEST_F(ModeGroupDialogsTest, TheTrialShowsItsBuffsStopsAtTheTopAndSkipsByPower) {
  bed_.Modes().Hero().PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("e", 105, 5, 5, 100) + "]}");
  // Three floors. The skip force of floor 2 is set far above the seated heroes and that of floor 3
  // below them, so the same line-up has to fight the one and may skip the other.
  player::LoadCsvText(config::TrialTable::Instance(),
                      "ID,MapId,SkipForce\nint32,int32,int64\ni,m,f\n,,\n1,501,100000\n2,502,100000\n3,503,100\n");
  config::TrialTable::Instance().SetMaxTrail(2);  // as the profile push does
  player::LoadCsvText(config::MapTable::Instance(),
                      "ID,Name,Ratio,EnemyBuffList\nint32,string,float,list<int32>\ni,n,r,e\n,,,\n502,M502,0,\"70,71\"\n"
                      "503,M503,0,\n");
  player::PlayerTestBed::LoadTexts("TowerName,Floor {0}\n");
  std::vector<std::int32_t> skips;
  // Records the map and calls neither of the two callbacks, so the test ends at the offer: nothing
  // is skipped and no battle follows from it.
  ModeServices::Get().openSkipDialog = [&](std::int32_t mapId, std::int32_t, std::function<void()>, std::function<void()>) {
    skips.push_back(mapId);
  };
  Tower(1, 3);
  auto dialog = OpenAssigned<TrialGroupDialog>([](TrialGroupDialog& d) { d.Assign(pbproto::BattleType::BattleTrial); });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_trialname->Text(), "Floor 2");
  // Floor 1 is cleared, so the next is floor 2 on map 502, whose buff list "70,71" gives two
  // cells.
  ASSERT_EQ(dialog->_bufflist->NumItems(), 2);
  platform::GObject* first = dialog->_bufflist->GetItemAt(0);
  platform::GObject* second = dialog->_bufflist->GetItemAt(1);
  // At most one buff description is open at a time. The first tap opens it (page 1), a tap on
  // another cell closes the first and opens that one, and a second tap on the open cell closes it
  // again.
  ModeScreensBed::Tap(first);
  EXPECT_EQ(first->AsCom()->GetController("button")->SelectedIndex(), 1);
  ModeScreensBed::Tap(second);
  EXPECT_EQ(first->AsCom()->GetController("button")->SelectedIndex(), 0);
  EXPECT_EQ(second->AsCom()->GetController("button")->SelectedIndex(), 1);
  ModeScreensBed::Tap(second);
  EXPECT_EQ(second->AsCom()->GetController("button")->SelectedIndex(), 0);
  // Floor 2 is beyond the line-up's force: a battle.
  ModeScreensBed::Tap(dialog->_fightBtn);
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 1);
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest")[0].param1(), 2);
  // Floor 3 asks for less than the seated force: the screen closes and offers the skip.
  Tower(2, 3);
  ModeScreensBed::Tap(dialog->_fightBtn);
  // Floor 3 stands on map 503. It is the map id that goes to the skip dialog, not the floor number
  // that the battle request carried as param1.
  EXPECT_EQ(skips, (std::vector<std::int32_t>{503}));
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("TrialGroupDialog"); }));
  // The top floor cleared.
  Tower(3, 3);
  auto again = OpenAssigned<TrialGroupDialog>([](TrialGroupDialog& d) { d.Assign(pbproto::BattleType::BattleTrial); });
  ASSERT_NE(again, nullptr);
  // Drops the tips of the earlier steps so that the comparison covers this one tap.
  bed_.Tips().clear();
  ModeScreensBed::Tap(again->_fightBtn);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"TrialMax"}));
  // A cleared floor at the int's top: no next floor, past the top.
  ui::UIHelper::CloseDialog("TrialGroupDialog", true);
  Tower(2147483647, 3);
  auto top = OpenAssigned<TrialGroupDialog>([](TrialGroupDialog& d) { d.Assign(pbproto::BattleType::BattleTrial); });
  ASSERT_NE(top, nullptr);
  bed_.Tips().clear();
  ModeScreensBed::Tap(top->_fightBtn);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"TrialMax"}));
  // TearDown does not unload this table, so the rows made for this test have to go here.
  config::MapTable::Instance().Unload();
}

}  // namespace
}  // namespace modes
