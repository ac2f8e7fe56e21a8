/*
 * Runs the real qualifier screen on a test bed: server messages are pushed in, the loop is
 * stepped, and the tests read pages, texts and the requests sent. The fixture opens the dialog by
 * name, as the game does, so loading and binding are covered too. Game parameters and the notice
 * counter are static, so SetUp gives them known values; TearDown puts the parameters back. The
 * clock moves when a test sets it or frames run, and a redraw needs a dirty node or a direct call
 * to Show.
 */
#include "contest/champ/ChampBattleDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemTipTable.h"
#include "config/rules/Contest.h"
#include "contest/champ/ChampHelper.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "core/testing/LogCapture.h"
#include "hero/data/HeroPlanData.h"
#include "home/DialogByName.h"
#include "net/messages/champ.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIServiceDialogs.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {
namespace detail_ChampBattleDialogTest {

// The server time SetUp starts from; the qualifier's end is written relative to it, so results do
// not depend on the real clock.
constexpr std::int64_t kNow = 1798509600;

// The shared notice box, keeping its actions.
class RecordingNotice : public ui::UIDialog, public ui::INoticeDialog {
 public:
  // Stores the three callbacks instead of showing buttons, so a test can answer the box by calling
  // them. The unnamed flag is not recorded.
  void Setup(const std::string& title, const std::string& content, bool, std::function<void()> ok, std::function<void()> cancel,
             std::function<void(bool)> select) override {
    shownTitle = title;
    shownContent = content;
    onOk = std::move(ok);
    onCancel = std::move(cancel);
    onSelect = std::move(select);
    ++shown;
  }
  // Static, so openings are counted over all instances, including boxes already closed; SetUp has
  // to zero it for each test.
  static inline int shown = 0;
  std::string shownTitle, shownContent;
  std::function<void()> onOk, onCancel;
  std::function<void(bool)> onSelect;
};

class ChampBattleDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordingNotice::shown = 0;
    // The package stays registered between tests, so it is loaded from the file only when no
    // earlier test has done so.
    ASSERT_TRUE(platform::UIPackage::GetByName("Champ") || platform::UIPackage::AddPackageFromFile("testdata/ui/Champ.json"));
    auto& rows = bed_.Items().Player().Rows();
    ui::UITemplateRow& row = rows["ChampBattleDialog"];
    row.Name = "ChampBattleDialog";
    row.Package = {"Champ"};
    row.Component = "ChampBattleDialog";
    row.Layer = ui::DialogLayer::Popop;
    bed_.Items().AddRow("NoticeDialog");
    // The recording box is registered under the name NoticeDialog, so the screen's own notice call
    // opens it without any change to the screen.
    bed_.Items().AddDialogTypes(
        {ui::MakeDialogType<ChampBattleDialog>("ChampBattleDialog"), ui::MakeDialogType<RecordingNotice>("NoticeDialog")});
    // Short templates let the tests compare whole strings, such as 0/2 or Next Gold.
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nChampBattleFreeTip,{0}/{1}\nChampNextTip,Next {0}\n"
                        "ChampRewardTip,Reward {0}\nChampNoRank,No rank\nGameOverRank,Rank {0}\n");
    // Degrees 0, 100, 300 in season 2; season 3 has its own rows under the same ids.
    ChampTestBed::LoadDegrees(
        "1,\"1,2\",Bronze,ui://a/1,0,\"91,1\"\n1,\"3,9\",Bronze3,ui://a/1,50,\"91,9\"\n"
        "2,\"1,2\",Silver,ui://a/2,100,\"91,2\"\n3,\"1,2\",Gold,ui://a/3,300,\"91,3\"\n");
    // Saved before the overwrites below; other tests in the same process read these static
    // parameters.
    saved_ = {config::ParameterTable::ChampFreeMatchTimes, config::ParameterTable::ChampDailyMaxQualifyCombatTimes};
    savedCost_ = config::ParameterTable::ChampMatchCombatCost;
    bed_.Agent().Get<hero::HeroPlanData>();
    bed_.LogIn("t-ann");
    // Fights 1 and 2 are free, the third costs 10 and the fourth 20 of item 3, and the limit is
    // reached at 6.
    config::ParameterTable::ChampFreeMatchTimes = 2;
    config::ParameterTable::ChampDailyMaxQualifyCombatTimes = 6;
    config::ParameterTable::ChampMatchCombatCost = {3, 10, 3, 20};
    // The toggle is stored for the day, so a value of 1 left by one test would silence the notice
    // in the next.
    player::UserLocalStorageHelper::SetInt("ChampViewCheckPlan", 0, core::DataValidityType::Today);
    bed_.SetNow(kNow);
  }
  void TearDown() override {
    // The order matches the list built in SetUp: free fights first, daily limit second.
    config::ParameterTable::ChampFreeMatchTimes = saved_[0];
    config::ParameterTable::ChampDailyMaxQualifyCombatTimes = saved_[1];
    config::ParameterTable::ChampMatchCombatCost = savedCost_;
    config::SystemTipTable::Instance().Unload();
  }
  // A qualifier running until kNow + 3600 in season 2.
  void Info(std::int64_t score, std::int64_t best, std::int32_t fought, const std::string& claimed = "") {
    // PrepareStartTime is the field ChampData keeps as the qualifier's end. The claimed text goes
    // between the brackets as it is, so "1, 2, 3" becomes a list of three ids and the empty
    // default an empty list.
    bed_.PushInfo("{\"Season\": 2, \"IsSignUp\": true, \"PrepareStartTime\": " + std::to_string(kNow + 3600) +
                  ", \"Score\": " + std::to_string(score) + ", \"MaxScore\": " + std::to_string(best) +
                  ", \"TodayChallengeNum\": " + std::to_string(fought) + ", \"ReceivedDegreeIds\": [" + claimed + "]}");
  }
  // A complete qualifier line-up (no seat names an unknown hero).
  void CompletePlan() { bed_.Push("PlanNotify", R"({"isInit": false, "infoList": [{"PlanID": 7, "HeroUidList": []}]})"); }
  // Opening is asynchronous: the loop is stepped until the manager knows the dialog, then once
  // more so that a frame runs on it. Null means it never appeared or has another type, so callers
  // assert on the result.
  std::shared_ptr<ChampBattleDialog> Open() {
    home::DialogByName::Open("ChampBattleDialog").Forget();
    auto& dialogs = ui::UIDialogManager::Instance();
    if (!bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampBattleDialog") != nullptr; })) return nullptr;
    bed_.Step();
    return std::dynamic_pointer_cast<ChampBattleDialog>(dialogs.GetDialog("ChampBattleDialog"));
  }
  // An unbound controller gives -1, which no expected page equals, so the test fails with a
  // message instead of crashing. Text does the same with a question mark.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  static std::string Text(platform::GTextField* t) { return t ? t->Text() : "?"; }
  // Counts from the start of the test, not since the last click.
  std::size_t Fights() { return bed_.Sent<pbproto::ChampMatchCombatRequest>("ChampMatchCombatRequest").size(); }

  ChampTestBed bed_;
  std::vector<std::int32_t> saved_;
  std::vector<std::int32_t> savedCost_;
};

TEST_F(ChampBattleDialogTest, TheDegreeItsNextOneTheRewardAndTheRankOfTheSeason) {
  // 150 lies between Silver at 100 and Gold at 300. Nothing is claimed yet, so the reward is
  // degree 1, Bronze, and not the current degree.
  Info(150, 150, 0);
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_curLevel && dialog->_levelBar);
  EXPECT_EQ(Text(dialog->_curLevel), "Silver");
  EXPECT_EQ(Text(dialog->_nextLevel), "Next Gold");
  EXPECT_EQ(Page(dialog->_rankMax), 0);
  EXPECT_EQ(dialog->_levelBar->Max(), 300);
  EXPECT_EQ(dialog->_levelBar->Value(), 150);
  EXPECT_EQ(Text(dialog->_rewardTip), "Reward Bronze") << "the first reached, unclaimed degree";
  EXPECT_EQ(Page(dialog->_rewardState), 0);
  // The screen asked for the score rank when it showed; the answer rewrites the rank text.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Text(dialog->_rankNum) == "Rank 12"; }));

  // 320 passes the last degree and all three are claimed: the preview looks for degree 4, finds no
  // row and falls back to Gold.
  Info(320, 320, 0, "1, 2, 3");
  bed_.Step();
  EXPECT_EQ(Text(dialog->_curLevel), "Gold");
  EXPECT_EQ(Page(dialog->_rankMax), 1) << "the highest degree";
  EXPECT_EQ(dialog->_levelBar->Max(), 300);
  EXPECT_EQ(Page(dialog->_rewardState), 1) << "nothing left to claim";
  EXPECT_EQ(Text(dialog->_rewardTip), "Reward Gold") << "past the last degree the highest one is shown";
}

// The free fights, the first paid pair, the cost list's last pair past its end and the daily limit.
TEST_F(ChampBattleDialogTest, FreeFightsThenTheCostPairsInTurn) {
  CompletePlan();
  Info(150, 150, 0);
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_cost && dialog->_cost->_title && dialog->_battleBtn);
  const struct {
    std::int32_t fought;
    const char* free;
    int state;
    int dot;
    int max;
    const char* cost;  // the amount shown, or "" while fights are free
  } cases[] = {{0, "2/2", 0, 1, 0, ""},
               {1, "1/2", 0, 1, 0, ""},
               {2, "0/2", 1, 0, 0, "10"},
               {3, "0/2", 1, 0, 0, "20"},
               {5, "0/2", 1, 0, 0, "20"},
               {6, "0/2", 1, 0, 1, "20"},
               // a count at the int's low end: the free fights left are held at its top
               {std::numeric_limits<std::int32_t>::min(), "2147483647/2", 0, 1, 0, ""}};
  for (const auto& c : cases) {
    // The dialog stays open through the cases; the push marks ChampData dirty and the next step
    // redraws, so a page left over from the case before would show up here.
    Info(150, 150, c.fought);
    bed_.Step();
    EXPECT_EQ(Text(dialog->_freeBattleNum), c.free) << c.fought;
    EXPECT_EQ(Page(dialog->_state), c.state) << c.fought;
    EXPECT_EQ(Page(dialog->_battleBtn->GetController("redDot")), c.dot) << c.fought;
    EXPECT_EQ(Page(dialog->_battleMax), c.max) << c.fought;
    // The amount is looked for inside the text because the widget is also given the owned number.
    // Free cases are skipped, as the screen does not touch the cost then.
    if (*c.cost) {
      EXPECT_NE(dialog->_cost->_title->Text().find(c.cost), std::string::npos) << c.fought;
    }
  }
}

// At exactly the qualifier's end the reward can still be claimed while the screen shows it over.
TEST_F(ChampBattleDialogTest, AtTheQualifierEndTheRewardIsClaimableAndTheQualifierOver) {
  Info(150, 150, 0);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  // Moving the clock marks no node dirty, so Show is called by hand here and after the next
  // change.
  bed_.SetNow(kNow + 3600);
  dialog->Show();
  EXPECT_EQ(Page(dialog->_rewardState), 0);
  EXPECT_EQ(Page(dialog->_over), 1);
  EXPECT_EQ(Page(dialog->_battleMax), 1);
  bed_.SetNow(kNow + 3601);
  dialog->Show();
  EXPECT_EQ(Page(dialog->_rewardState), 1);

  ASSERT_NE(dialog->_btnGet, nullptr);
  dialog->_btnGet->FireClick();
  ASSERT_TRUE(bed_.WaitSent("ChampReceiveDegreeRewardsRequest", 1));
  // Degree 1 is the lowest reached and unclaimed.
  EXPECT_EQ(bed_.Sent<pbproto::ChampReceiveDegreeRewardsRequest>("ChampReceiveDegreeRewardsRequest")[0].ID, 1);
}

TEST_F(ChampBattleDialogTest, AScoreBelowEveryDegreeLogsAndLeavesTheScreen) {
  Info(150, 150, 0);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  // Starts after the dialog is open, so the warning can only come from the push below.
  core::LogCapture log;
  // Season 3's lowest degree needs 50.
  bed_.PushInfo("{\"Season\": 3, \"Score\": 20, \"TodayChallengeNum\": 1}");
  bed_.Step();
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "_champDegree is null"));
  EXPECT_EQ(Text(dialog->_curLevel), "Silver");
  // The push says one fight was used, which would read 1/2. The old 2/2 proves that the redraw
  // stopped before the counters.
  EXPECT_EQ(Text(dialog->_freeBattleNum), "2/2");
}

// Two taps in one second send one fight; with a complete line-up there is no notice.
TEST_F(ChampBattleDialogTest, TwoTapsInASecondSendOneFight) {
  CompletePlan();
  Info(150, 150, 0);
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_battleBtn);
  dialog->_battleBtn->FireClick();
  // Both taps fall in the same server second, so the second one meets the lock set by the first.
  dialog->_battleBtn->FireClick();
  ASSERT_TRUE(bed_.WaitSent("ChampMatchCombatRequest", 1));
  // Gives a wrongly sent second request time to arrive before the count is checked.
  bed_.Loop().Settle();
  EXPECT_EQ(Fights(), 1u);
  EXPECT_EQ(bed_.Sent<pbproto::ChampMatchCombatRequest>("ChampMatchCombatRequest")[0].Pid, "0");
  EXPECT_EQ(RecordingNotice::shown, 0);
  // The test loop's frames move the client clock on: well past the lock.
  bed_.SetNow(kNow + 100);
  dialog->_battleBtn->FireClick();
  ASSERT_TRUE(bed_.WaitSent("ChampMatchCombatRequest", 2)) << "after the click lock";
}

// An incomplete line-up asks first: OK fights, the toggle skips the notice for today.
TEST_F(ChampBattleDialogTest, AnIncompleteLineUpAsksFirstUnlessSkippedToday) {
  // No line-up is pushed in this test, which is what makes the notice appear.
  Info(150, 150, 0);
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_battleBtn);
  dialog->_battleBtn->FireClick();
  auto& dialogs = ui::UIDialogManager::Instance();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return RecordingNotice::shown == 1; }));
  auto notice = std::dynamic_pointer_cast<RecordingNotice>(dialogs.GetDialog("NoticeDialog"));
  ASSERT_TRUE(notice && notice->onOk && notice->onSelect);
  EXPECT_EQ(notice->shownTitle, "ArenaGroupConfirmTitle");
  EXPECT_EQ(notice->shownContent, "ArenaGroupConfirmContent");
  bed_.Loop().Settle();
  EXPECT_EQ(Fights(), 0u) << "nothing sent before the answer";
  // The toggle is answered before OK, and its value is stored at once without waiting for the box
  // to close.
  notice->onSelect(true);
  notice->onOk();
  ASSERT_TRUE(bed_.WaitSent("ChampMatchCombatRequest", 1));
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("ChampViewCheckPlan", 0), 1);

  // Past the click lock, so the stored toggle alone decides whether the notice comes back.
  bed_.SetNow(kNow + 100);
  dialog->_battleBtn->FireClick();
  ASSERT_TRUE(bed_.WaitSent("ChampMatchCombatRequest", 2));
  // The line-up is still incomplete; a second box would have raised the count to 2.
  EXPECT_EQ(RecordingNotice::shown, 1) << "skipped for today";
}

}  // namespace detail_ChampBattleDialogTest
}  // namespace contest
