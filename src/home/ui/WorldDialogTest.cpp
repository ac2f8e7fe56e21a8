/*
 * Opens the real dialog from a test package on a logged-in test bed, feeds it through the service
 * slots and checks texts, pages and end times. The clock stands at kNow, so each case is written
 * as an offset from it. Most cases open a new dialog after filling the slots, since OnShow reads
 * them; others keep one open and let a change slot trigger the redraw. Labels are expected to
 * equal their lookup keys, so a wrong branch shows up as a wrong key.
 */
#include "home/ui/WorldDialog.h"

#include <gtest/gtest.h>

#include "config/BabelTowerTable.h"
#include "config/SystemUnlockTable.h"
#include "config/TempleTable.h"
#include "config/rules/Contest.h"
#include "core/GameTime.h"
#include "home/HomeServices.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/ui/HomeUiScreens.h"
#include "modes/ModesModule.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/temple/TempleData.h"
#include "net/messages/mining.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"

namespace home {
namespace world_dialog_test {

// Tue 2026-12-29 10:00:00 in the server's zone (UTC+8, from the login of home.json).
constexpr std::int64_t kNow = 1798509600;
// One hour in seconds, the unit of the service times.
constexpr std::int64_t kHour = 3600;

class WorldDialogTest : public ::testing::Test {
 protected:
  // The unlock and temple tables must be filled before the dialog opens, because its buttons and
  // the temple name depend on them. Zone and clock are set last, after the login.
  void SetUp() override {
    modes::RegisterModesModule(bed_.Module());
    // The row names are those of the eight features the dialog assigns to its buttons.
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,LayoutGroup,LayoutSort,PlatformTags,Section,@Desc,Dialog,SystemChat\n"
                        "string,List<int32>,int32,List<PlatformFlag>,int32,string,string,string\n"
                        "name,layoutgroup,layoutsort,platformtags,section,desc,dialog,systemchat\n,,,,,,,\n"
                        "Arena,,1,All,0,Arena,,\nDailyDungeon,,2,All,0,Dungeon,,\nTower,,3,All,0,Tower,,\n"
                        "Glacier,,4,All,0,Glacier,,\nLode,,5,All,0,Mining,,\nChamp,,6,All,0,Champ,,\n"
                        "BabelTower,,7,All,0,Babel,,\nTemple,,8,All,0,Temple,,\n");
    player::LoadCsvText(config::TempleTable::Instance(),
                        "Race,Order,TempleName\nHeroRaceType,int32,string\nr,o,n\n,,\nHeroRaceWater,1,Sun temple\n");
    // kNow is 10:00 in the server's zone, so the first of these hours matches as soon as a dialog
    // is open.
    config::ParameterTable::MiningPlayTime = {10, 12};
    config::ParameterTable::GlacierSeasonMax = 5;
    std::vector<ui::DialogType> types = RegisterHomeUiScreens();
    bed_.UseDialogs(types);
    ui::UITemplateRow& row = bed_.Row("WorldDialog");
    row.Package = {"World"};
    row.Component = "WorldDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/World.json"));
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    // 28800 seconds is eight hours, the zone in which kNow reads 10:00.
    core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(28800));
    SetNow(kNow);
  }
  // Services, tables, parameters and zone are process-wide, so whatever a test put there would
  // otherwise reach the next one.
  void TearDown() override {
    HomeServices::Reset();
    WorldTabServices::Reset();
    core::GameTime::SetTimeZone(core::TimeSpan());
    config::SystemUnlockTable::Instance().Unload();
    config::TempleTable::Instance().Unload();
    config::ParameterTable::MiningPlayTime = {};
    config::ParameterTable::GlacierSeasonMax = 0;
  }
  // Moves the bed's clock and GameTime together, because the dialog reads the time through both
  // ServerTimeHelper and GameTime. The factor turns seconds into nanoseconds; the product, about
  // 1.8e18, still fits in 64 bits.
  void SetNow(std::int64_t seconds) {
    bed_.SetNow(seconds);
    core::GameTime::CorrectionByUnixTimeNs(seconds * 1000000000LL);
  }
  // Opening is asynchronous, so the loop is stepped until the task completes. The checks are
  // EXPECT because a fatal ASSERT cannot be used in a function that returns a value; callers test
  // the pointer themselves.
  std::shared_ptr<WorldDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<WorldDialog>("WorldDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.Result();
    EXPECT_TRUE(dialog && dialog->_funcBtn1 && dialog->_funcBtn8 && dialog->_lodered);
    return dialog;
  }
  // The three times are spread over two service structs; set together they describe one contest.
  void Lode(std::int64_t start, std::int64_t end, std::int64_t showEnd) {
    HomeServices::Get().lode.startTime = [start] { return start; };
    HomeServices::Get().lode.endTime = [end] { return end; };
    WorldTabServices::Get().lodeShowEndTime = [showEnd] { return showEnd; };
  }

  HomeStateTestBed bed_{{"testdata/server/home.json"}};
};

// Covers the three positions of now: after the end, before the start and inside the span. The
// contest that ended an hour ago started at 05:00 today, so it still counts as its first day and
// the request goes out.
TEST_F(WorldDialogTest, TheMiningContestCountsToItsNextChangeAndAsksOnceAtThePlayHourOfItsFirstDay) {
  struct Case {
    const char* name;
    std::int64_t start, end, showEnd;
    const char* key;
    std::int64_t countTo;
    bool starDay;
  };
  const Case cases[] = {
      {"ended an hour ago", kNow - 5 * kHour, kNow - kHour, kNow + 20 * kHour, "WorldLodeDesc1", kNow + 20 * kHour, true},
      // Tomorrow 09:00 in the server's zone is still today in UTC (01:00 UTC, 2026-12-30): not today.
      {"starts tomorrow", kNow + 23 * kHour, kNow + 30 * kHour, kNow + 40 * kHour, "WorldLodeDesc1", kNow + 23 * kHour, false},
      {"running", kNow - kHour, kNow + 2 * kHour, kNow + 9 * kHour, "WorldLodeDesc2", kNow + 2 * kHour, true},
  };
  int asked = 0;
  WorldTabServices::Get().callMiningInfo = [&] { ++asked; };
  for (const Case& c : cases) {
    Lode(c.start, c.end, c.showEnd);
    // The slot captures this counter by reference, so it is cleared for each case before the
    // dialog can ask.
    asked = 0;
    auto dialog = Open();
    ASSERT_TRUE(dialog) << c.name;
    EXPECT_EQ(dialog->_funcBtn5->_desc->Text(), c.key) << c.name;
    EXPECT_EQ(dialog->_funcBtn5->endTime, c.countTo) << c.name;
    EXPECT_EQ(dialog->_funcBtn5->_state->SelectedIndex(), 1) << c.name;
    EXPECT_EQ(dialog->isStarDay, c.starDay) << c.name;
    // The play hour is 10: on the contest's first day the information is asked for once.
    bed_.Loop().StepFrames(5);
    // Five frames all fall in the play hour, so a count of exactly 1 shows that callSer holds back
    // the repeats.
    EXPECT_EQ(asked, c.starDay ? 1 : 0) << c.name;
    // The running case expects a request again after the first case has made one, so each case
    // needs a dialog whose callSer is still false.
    dialog->Close();
    bed_.Loop().Settle();
  }
}

// Walks two independent tables in step, championship and glacier, with a fixed arena time, then
// checks the tower, the temple and the sweep mark on a last dialog.
TEST_F(WorldDialogTest, TheChampionshipPhasesTheGlacierSeasonsTheArenaTheTowerAndTheTemple) {
  struct ChampCase {
    HomeServices::ChampTimes times;
    const char* key;
    int page;
    std::int64_t end;
  };
  // Empty times have start 0 and give phase 1. In the second row sign-up ended an hour ago and the
  // next end is an hour ahead: index 1, so phase 3. In the third the finish has passed, giving
  // phase 6 with no countdown.
  const ChampCase champ[] = {
      {{}, "WorldChampDesc1", 3, 0},
      {{kNow - 9 * kHour, kNow - kHour, kNow + kHour, kNow + 5 * kHour, kNow + 9 * kHour, false},
       "WorldChampDesc3",
       1,
       kNow + kHour},
      {{kNow - 9 * kHour, kNow - 8 * kHour, kNow - 7 * kHour, kNow - 6 * kHour, kNow - kHour, false}, "WorldChampDesc6", 3, 0},
  };
  struct GlacierCase {
    bool finished;
    std::int32_t season;
    int page;
    const char* desc;
    std::int64_t end;
  };
  // The season maximum is 5 here, so only the first row reaches the final look; season 3 finished
  // shows page 2 and unfinished page 1.
  const GlacierCase glacier[] = {
      {true, 5, 4, "WorldGlacierDesc3", 0},  // the last season, finished: no new countdown
      {true, 3, 2, "WorldGlacierDesc1", kNow + 7 * kHour},
      {false, 3, 1, "WorldGlacierDesc2", kNow + 7 * kHour},
  };
  WorldTabServices::Get().glacierEndTime = [] { return kNow + 7 * kHour; };
  // Now lies between start and end, so every round expects the second arena text, counting to kNow
  // + kHour.
  WorldTabServices::Get().arenaTimes = [] { return WorldTabServices::ArenaTimes{kNow - kHour, kNow + kHour, kNow + 2 * kHour}; };
  // Row i of both tables is used in the same round, so the two must keep equal lengths.
  for (std::size_t i = 0; i < 3; ++i) {
    const ChampCase& c = champ[i];
    const GlacierCase& g = glacier[i];
    // The row is captured by value, so the slot does not depend on the loop's reference after the
    // round.
    HomeServices::Get().champ.times = [c] { return c.times; };
    HomeServices::Get().glacier.isFinishAllCells = [g] { return g.finished; };
    WorldTabServices::Get().glacierSeason = [g] { return g.season; };
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    // The glacier text waits for its entry handler to report the feature unlocked (its own
    // handler waits for the shop tables, which this bed does not hold).
    EXPECT_EQ(dialog->_funcBtn4->_desc->Text(), "");
    auto unlocked = std::make_shared<unlock::DefaultSysFunc>();
    unlocked->SetIsUnlock(true);
    dialog->_funcBtn4->Bind(unlocked);
    // The refresh made by OnShow returned early while the button was locked, so it is run again by
    // hand.
    dialog->RefreshGlacierText();
    EXPECT_EQ(dialog->_funcBtn6->_desc->Text(), c.key) << i;
    EXPECT_EQ(dialog->_funcBtn6->_state->SelectedIndex(), c.page) << i;
    EXPECT_EQ(dialog->_funcBtn6->endTime, c.end) << i;
    EXPECT_EQ(dialog->_funcBtn4->_state->SelectedIndex(), g.page) << i;
    EXPECT_EQ(dialog->_funcBtn4->_desc->Text(), g.desc) << i;
    // The final season expects 0, the field's initial value, which shows that SetEndTime was not
    // called.
    EXPECT_EQ(dialog->_funcBtn4->endTime, g.end) << i;
    EXPECT_EQ(dialog->_funcBtn1->_desc->Text(), "WorldPvPDesc2");
    EXPECT_EQ(dialog->_funcBtn1->endTime, kNow + kHour);
    dialog->Close();
    bed_.Loop().Settle();
  }

  // The babel tower at award floor 0 shows floor 1; today's temple (order 1) is named.
  auto dialog = Open();
  EXPECT_EQ(dialog->_funcBtn7->_state->SelectedIndex(), 5);
  EXPECT_EQ(dialog->_funcBtn7->_floor->Text(), "Floor 1");
  EXPECT_EQ(dialog->_funcBtn8->_state->SelectedIndex(), 7);
  EXPECT_EQ(dialog->_funcBtn8->_desc2->Text(), "Sun temple");
  // The glacier's sweep mark follows its node.
  EXPECT_EQ(dialog->_mopup->SelectedIndex(), 0);
  WorldTabServices::Get().glacierHasMopUpNum = [] { return true; };
  // Filling the sweep slot alone redraws nothing; OnUpdate rereads it only when the glacier
  // reports a change, and one frame is enough.
  HomeServices::Get().glacier.changed = [] { return true; };
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_mopup->SelectedIndex(), 1);
}

// One dialog stays open through all cases, so the redraw has to come from OnUpdate and not from
// OnShow.
TEST_F(WorldDialogTest, TheArenaCountsToItsStartItsEndOrTheEndOfItsShowing) {
  struct Case {
    WorldTabServices::ArenaTimes times;
    const char* key;
    std::int64_t end;
  };
  // The same now is placed before the start, inside the span and after the end, so the target
  // moves from the first time to the second and then the third.
  const Case cases[] = {
      {{kNow + kHour, kNow + 2 * kHour, kNow + 3 * kHour}, "WorldPvPDesc1", kNow + kHour},
      {{kNow - kHour, kNow + 2 * kHour, kNow + 3 * kHour}, "WorldPvPDesc2", kNow + 2 * kHour},
      {{kNow - 3 * kHour, kNow - 2 * kHour, kNow + 3 * kHour}, "WorldPvPDesc3", kNow + 3 * kHour},
  };
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  for (const Case& c : cases) {
    WorldTabServices::Get().arenaTimes = [c] { return c.times; };
    HomeServices::Get().arena.changed = [] { return true; };
    bed_.Loop().StepFrames(1);
    EXPECT_EQ(dialog->_funcBtn1->_desc->Text(), c.key);
    EXPECT_EQ(dialog->_funcBtn1->endTime, c.end) << c.key;
    EXPECT_EQ(dialog->_funcBtn1->_state->SelectedIndex(), 1) << c.key;
  }
}

// Follows the mark from 1 to 0 and back, with and without a reason to show it.
TEST_F(WorldDialogTest, AMarkWithoutAReasonIsClearedOnTheServerOnEachRedrawUntilItArrivesAsZero) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  platform::Controller* state = dialog->_lodered->GetController("state");
  // The wanted slot is empty and answers false, hence page 0.
  EXPECT_EQ(state->SelectedIndex(), 0);
  // The login set the mark to 1; the show asked to clear it, and the answer pushes 0.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest").empty(); }));
  const auto sent = bed_.Sent<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, pbproto::PlayerValueType::PlayerValueRedPoint);
  EXPECT_EQ(sent[0].subType, 1);
  EXPECT_EQ(sent[0].value, 0u);
  bed_.Loop().StepFrames(3);
  // Called directly because no lode slot reports a change. The count below stays at one.
  dialog->RefreshLodeRed();  // the mark is 0 now: nothing more is sent
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Sent<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest").size(), 1u);

  // With a reason and the contest unlocked: page 2 without the mark, page 1 with it.
  HomeServices::Get().lode.wanted = [] { return true; };
  dialog->RefreshLodeRed();
  EXPECT_EQ(state->SelectedIndex(), 2);
  // The push sets the mark again without a login, and with the reason still present the dot turns
  // to page 1 instead of being cleared.
  ASSERT_TRUE(bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 143, "SubType": 1, "Value": 1}]})"));
  dialog->RefreshLodeRed();
  EXPECT_EQ(state->SelectedIndex(), 1);
}

}  // namespace world_dialog_test
}  // namespace home
