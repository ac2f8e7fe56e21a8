// Season page navigation on the activity test bed: which main page a season opens, what the
// tap answers, the package replacements, closing a season's pages and the server list request.
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace activity {
namespace {

using H = ActivityTemplateHelper;

// An empty dialog registered under each page name, since these tests ask only which names are
// open.
class PlainPage : public ui::UIDialog {};

// An entry handler that remembers its clicks and answers as told.
struct Clicks {
  // The name of the clicked row with the parameters it received, in click order.
  std::vector<std::pair<std::string, ActParam>> seen;
  bool answer = true;
};
// The handlers are created by a factory that takes no arguments, so they reach the running test's
// record through this pointer. SetUp must set it before a click and TearDown clears it.
Clicks* g_clicks = nullptr;

// Records the click instead of opening a page, which keeps the choice of row apart from the
// dialogs.
class RecordingEntry : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override {
    g_clicks->seen.emplace_back(Config() ? Config()->Name : std::string(), ActParam::Parse(arg));
    return g_clicks->answer;
  }
};

// Main and OutTimeMain differ in ExtraID, 4 and 6, so the recorded parameters show which row was
// taken. Group 2 holds an ordinary page, PageC, and a HideInTab page, PageD, for the closing test.
constexpr const char* kRows =
    "Name,SubID,ExtraID,SysTag,Dialog\nstring,int32,int32,List<ActivitySysTag>,string\na,b,c,d,e\n,,,,\n"
    "Act21Main,1,4,Main,PageA\nAct21Out,1,6,OutTimeMain,PageB\nAct21Quest,2,0,SubMain,PageC\n"
    "Act21Hidden,2,0,HideInTab,PageD\n";

class ActivitySeasonNavigationTest : public ::testing::Test {
 protected:
  // Seasons 21 and 22 run at the same time with equal times: in play until 500, closed from 900.
  // They differ in their rows, as 22 has no OutTimeMain.
  void SetUp() override {
    g_clicks = &clicks_;
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,200,1\n22,300,1\n");
    bed_.Nested(21, &config::ActivitySeason::ActivitySystemUnlockTable, kRows);
    // The third name has no partner, which puts the odd end of the list to the test.
    bed_.Nested(21, &config::ActivitySeason::ActivityParameterTable, "sName,sValue\n\n\n\nPkgReplace,\"Act;ActSkin;Lone\"\n");
    bed_.Nested(22, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,SysTag,Dialog\nstring,int32,List<ActivitySysTag>,string\na,b,c,d\n,,,\nAct22Main,1,Main,PageA\n");
    // Handlers are found by the row's name, so each row a test may click needs its own
    // registration.
    for (const char* name : {"Act21Main", "Act21Out", "Act22Main"}) {
      unlock::SysFuncImplAttribute::Register(name, [] { return std::make_shared<RecordingEntry>(); });
    }
    bed_.Home().UseDialogs({ui::MakeDialogType<PlainPage>("PageA"), ui::MakeDialogType<PlainPage>("PageB"),
                            ui::MakeDialogType<PlainPage>("PageC"), ui::MakeDialogType<PlainPage>("PageD"),
                            ui::MakeDialogType<PlainPage>("ActivityTemplateTabWidget")});
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(100);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 21, .ActivityID = 200, .EndTime = 500, .ClosedTime = 900},
                                  {.ID = 22, .ActivityID = 300, .EndTime = 500, .ClosedTime = 900}},
                                 true));
  }
  // Handlers, package pairs and the current season id are static and would carry over into the
  // next test. The handlers go before g_clicks is cleared, so none is left that could use a null
  // pointer.
  void TearDown() override {
    unlock::SysFuncHelper::ClearALL();
    unlock::SysFuncImplAttribute::Clear();
    ui::UIPkgReplaceHelper::Clear();
    ActivityTemplateData::ActivitySeasonId = -1;
    g_clicks = nullptr;
  }
  // Waits for each page before asking for the next, so that all five are really open when a test
  // starts closing them.
  void OpenAll() {
    for (const char* name : {"PageA", "PageB", "PageC", "PageD", "ActivityTemplateTabWidget"}) {
      auto task = ui::UIHelper::OpenDialog<ui::UIDialog>(name);
      bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    }
  }
  // Steps a few frames first so that closes just requested can finish. The names come back in the
  // fixed order of the list, not in opening order, which lets tests compare whole vectors.
  std::vector<std::string> OpenPages() {
    bed_.Loop().StepFrames(3);
    std::vector<std::string> open;
    for (const char* name : {"PageA", "PageB", "PageC", "PageD", "ActivityTemplateTabWidget"}) {
      if (ui::UIHelper::ContainsDialog(name)) open.emplace_back(name);
    }
    return open;
  }

  ActivityTestBed bed_;
  Clicks clicks_;
};

// At 100 the season is in play and its Main row is clicked. At 600, past EndTime 500 but before
// ClosedTime 900, the OutTimeMain row takes its place.
TEST_F(ActivitySeasonNavigationTest, MainPageWhilePlayingOutTimePageAfterwards) {
  ActivityTemplateData::ActivitySeasonId = 21;
  EXPECT_TRUE(H::OpenTemplatePlay(21));
  bed_.SetNow(600);
  EXPECT_TRUE(H::OpenTemplatePlay(21));
  ASSERT_EQ(clicks_.seen.size(), 2u);
  EXPECT_EQ(clicks_.seen[0], std::make_pair(std::string("Act21Main"), ActParam(21, 1, 4)));
  EXPECT_EQ(clicks_.seen[1], std::make_pair(std::string("Act21Out"), ActParam(21, 1, 6)));
  // Season 22 has no OutTimeMain row: nothing opens even though a Main row exists.
  ActivityTemplateData::ActivitySeasonId = 22;
  EXPECT_FALSE(H::OpenTemplatePlay(22));
  EXPECT_EQ(clicks_.seen.size(), 2u);
}

// The handler is still clicked once; only its refusal is passed on as false.
TEST_F(ActivitySeasonNavigationTest, TapAnswersWhatTheHandlerAnswered) {
  ActivityTemplateData::ActivitySeasonId = 21;
  clicks_.answer = false;
  EXPECT_FALSE(H::OpenTemplatePlay(21));
  EXPECT_EQ(clicks_.seen.size(), 1u);
}

// All three ids fail before the package step, so a pair set earlier must survive.
// OpeningAppliesTheSeasonPackagePairs shows the opposite: a successful opening drops it.
TEST_F(ActivitySeasonNavigationTest, NoSeasonOrUnknownSeasonOpensNothingAndKeepsThePackageMap) {
  ui::UIPkgReplaceHelper::ReplacePkg("Keep", "KeepSkin");
  EXPECT_FALSE(H::OpenTemplatePlay(0));
  EXPECT_FALSE(H::OpenTemplatePlay(-1));
  EXPECT_FALSE(H::OpenTemplatePlay(99));
  EXPECT_EQ(ui::UIPkgReplaceHelper::GetReplacePkgName("Keep"), "KeepSkin");
  EXPECT_TRUE(clicks_.seen.empty());
}

TEST_F(ActivitySeasonNavigationTest, OpeningAppliesTheSeasonPackagePairs) {
  ui::UIPkgReplaceHelper::ReplacePkg("Keep", "KeepSkin");
  ActivityTemplateData::ActivitySeasonId = 21;
  ASSERT_TRUE(H::OpenTemplatePlay(21));
  EXPECT_EQ(ui::UIPkgReplaceHelper::GetReplacePkgName("Act"), "ActSkin");
  // The unpaired name gets no mapping, and an unmapped name is answered with an empty string.
  EXPECT_EQ(ui::UIPkgReplaceHelper::GetReplacePkgName("Lone"), "");
  EXPECT_EQ(ui::UIPkgReplaceHelper::GetReplacePkgName("Keep"), "");
  // A null list maps nothing but still clears, so Act loses its replacement.
  H::ReplacePkg(nullptr);
  EXPECT_EQ(ui::UIPkgReplaceHelper::GetReplacePkgName("Act"), "");
}

// Group 2 consists of PageC and PageD. PageD is spared as HideInTab, so PageC alone closes. The
// second call uses the default arguments and closes the remaining pages along with the bar.
TEST_F(ActivitySeasonNavigationTest, CloseAllDialogOfAGroupSparesHiddenPagesAndTheBar) {
  OpenAll();
  ASSERT_EQ(OpenPages().size(), 5u);
  H::CloseAllDialog(21, 2, true);
  EXPECT_EQ(OpenPages(), (std::vector<std::string>{"PageA", "PageB", "PageD", "ActivityTemplateTabWidget"}));
  H::CloseAllDialog(21);
  EXPECT_TRUE(OpenPages().empty());
}

TEST_F(ActivitySeasonNavigationTest, ServerListRequestNamesTheActivity) {
  H::GetServerList(200);
  // Steps the loop until the request has arrived, as GetServerList returns without waiting for it.
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest").empty(); });
  auto sent = bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ActivityLoopRequestType::ActivityLoopRequestServerList);
  EXPECT_EQ(sent[0].ActivityID, 200);
  // The optional parameter was never set, so it must not appear in the request.
  EXPECT_FALSE(sent[0].ShouldSerializeParam1());
}

}  // namespace
}  // namespace activity
