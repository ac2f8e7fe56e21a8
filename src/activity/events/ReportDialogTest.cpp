// The announcement ticker on the activity test bed against the local game server, through the
// session's notice dispatch: notices queue and scroll in turn, the layout page by notice type,
// the adventure-only notice, the end of a text of width 0, and the inline images kept.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "activity/events/Day7EventsModule.h"
#include "activity/events/ReportDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "login/SessionScreens.h"
#include "net/NetNode.h"
#include "net/SessionHooks.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace report_test {

// SetUp registers the dialog types and loads the packages before the login, so a notice delivered
// by a test can open the ticker. Tests then drive it by delivering notices and stepping the bed's
// loop.
class ReportDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDay7Components();
    std::vector<ui::DialogType> types = Day7EventTypes();
    // A plain UIDialog is enough under this name, as the adventure test needs the screen open and
    // not its content.
    types.push_back(ui::MakeDialogType<ui::UIDialog>("BambooSwordDialog"));
    bed_.Home().UseDialogs(types);
    ui::UITemplateRow& row = bed_.Home().Row("ReportDialog");
    row.Package = {"Report", "Common"};
    row.Component = "ReportDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Report.json"));
    login::SessionScreens::Install();
    ASSERT_TRUE(bed_.LogIn());
    // Drops whatever is queued once the login is done, so the size checks count only the test's
    // own notices.
    Queue().clear();
  }
  void TearDown() override {
    Queue().clear();
    // The hook is set through a static call, so it would outlive this fixture if it were not
    // cleared here.
    net::SessionHooks::SetUi(nullptr);
  }
  std::vector<pbproto::SystemTipNotify>& Queue() { return bed_.Agent().Get<net::NetNode>().textList; }
  // The content is pasted into the JSON unescaped, so it must hold no quote or backslash. A failed
  // ASSERT returns from this helper only; the calling test runs on.
  void Notice(const char* type, const std::string& content) {
    ASSERT_TRUE(bed_.Deliver("SystemTipNotify", R"({"type": ")" + std::string(type) + R"(", "content": ")" + content + R"("})"));
  }
  // The cast gives null for a dialog of another type, and the waits check _text as well before
  // reading it.
  std::shared_ptr<ReportDialog> Ticker() {
    return std::dynamic_pointer_cast<ReportDialog>(ui::UIDialogManager::Instance().GetDialog("ReportDialog"));
  }
  static bool IsOpen() { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ReportDialog"); }

  ActivityTestBed bed_;
};

TEST_F(ReportDialogTest, TwoNoticesOfOneFrameScrollInTurnAndTheTickerClosesWhenTheQueueEmpties) {
  Notice("SystemTipRollingNotice", "first");
  Notice("SystemTipServerNaming", "second");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Ticker() && Ticker()->_text && Ticker()->_text->IsDisplaying; }));
  auto ticker = Ticker();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Queue().size(), 2u) << "both queued";
  EXPECT_EQ(ticker->_text->_desc, "first");
  EXPECT_EQ(ticker->_state->SelectedIndex(), 0);
  // 490 + the text's width 300 at RollingSpeed 50 units per second of the fixed step.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return ticker->_text->_desc == "second"; }, std::chrono::seconds(30)));
  EXPECT_EQ(Queue().size(), 1u) << "the first left the queue once it had scrolled out";
  EXPECT_EQ(ticker->_state->SelectedIndex(), 2);
  EXPECT_EQ(ticker->_text->_text->Text(), "second");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !IsOpen(); }, std::chrono::seconds(30)));
  EXPECT_TRUE(Queue().empty());
}

TEST_F(ReportDialogTest, TheLayoutPageIsSetOnlyWhenTheControllerHasIt) {
  // Changed before the notice opens the ticker, so the dialog is built from the component whose
  // controller has one page.
  bed_.Home().Row("ReportDialog").Component = "ReportDialogOneLayout";
  Notice("SystemTipLordLoginRollingNotice", "lord");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Ticker() && Ticker()->_text && Ticker()->_text->IsDisplaying; }));
  EXPECT_EQ(Ticker()->_state->PageCount(), 1);
  EXPECT_EQ(Ticker()->_state->SelectedIndex(), 0);
}

TEST_F(ReportDialogTest, TheAdventureNoticeQueuesOnlyWhileTheAdventureScreenIsOpen) {
  // With the adventure screen closed the notice is dropped, not held back for later.
  Notice("SystemTipTeamAdvDefeat", "lost");
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Queue().empty());
  EXPECT_FALSE(IsOpen());
  auto adventure = ui::UIHelper::OpenDialog<ui::UIDialog>("BambooSwordDialog");
  // The second notice goes out only after the opening has completed, so the screen counts as open
  // when it is dispatched.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return adventure.IsCompleted(); }));
  Notice("SystemTipTeamAdvDefeat", "lost");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Queue().empty(); }));
  EXPECT_EQ(Queue().front().content, "lost");
}

TEST_F(ReportDialogTest, ATextOfWidthZeroEndsWhenItPassesTheStart) {
  Notice("SystemTipRollingNotice", "x");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Ticker() && Ticker()->_text && Ticker()->_text->IsDisplaying; }));
  ReportItem& item = *Ticker()->_text;
  bool ended = false;
  // The width has to be 0 before ShowTip, because the end position is checked right after that
  // call.
  item._text->SetSize(0, 40);
  item.ShowTip("x", false, [&] { ended = true; });
  EXPECT_EQ(item.endPos.x, 0);
  while (item._text->X() >= 0) item.Update();
  EXPECT_FALSE(ended) << "still displaying at the crossing";
  // The update that takes X below 0 still leaves the item displaying; this next one ends it, runs
  // the callback and puts the text back at kStartX.
  item.Update();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(item.IsDisplaying);
  EXPECT_EQ(item._text->X(), ReportItem::kStartX);
}

TEST(ReportItemTest, TheNoticeKeepsItsMarkupAndOnlyPackageImages) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : std::vector<Case>{
           {"[color=#ff0000]Ann[/color] won", "[color=#ff0000]Ann[/color] won"},
           {"a<img src='ui://Common/icon'/>b", "a<img src='ui://Common/icon'/>b"},
           {"a<img src='http://x.test/p.png'/>b", "ab"},
           {"a<IMG src=\"file:///etc/p\">b", "ab"},
           {"a<img src='ui://cut", "a"},
           {"1 < 2 <b>", "1 < 2 <b>"},
       }) {
    EXPECT_EQ(ReportItem::SafeText(c.in), c.out) << c.in;
  }
}

}  // namespace report_test
}  // namespace activity
