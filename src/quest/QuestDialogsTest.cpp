// The tip stack, the completion banners and the message boxes, opened as the game opens them
// (UIHelper, the quest push from the local server) and driven by taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clan/ClanBattleData.h"
#include "config/ClanBattlePersonAward.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "core/GameAgent.h"
#include "data/params/Quest.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/RelicHelper.h"
#include "net/ServerTime.h"
#include "net/ServerTimeHelper.h"
#include "quest/MsgDialog.h"
#include "quest/MsgWithInputDialog.h"
#include "quest/NoticeDialog.h"
#include "quest/QuestCompleteTip.h"
#include "quest/SystemTipDialog.h"
#include "quest/testing/QuestTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace quest {
namespace {

// Walks a path such as "widget/okBtn" one segment at a time: every part before the last must be a
// component, and the last must be a T. A step that cannot be followed gives null, which the final
// check returns instead of dereferencing it.
template <class T>
T* Child(platform::GComponent* root, std::string_view path) {
  platform::GComponent* at = root;
  for (;;) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return at ? dynamic_cast<T*>(at->GetChild(path)) : nullptr;
    platform::GObject* next = at ? at->GetChild(path.substr(0, slash)) : nullptr;
    at = next ? next->AsCom() : nullptr;
    path = path.substr(slash + 1);
  }
}

class QuestDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddRow("SystemTipDialog", "Tips");
    bed_.AddRow("QuestCompleteTip", "CompleteTip");
    bed_.AddRow("RelicCompleteTip", "RelicTip");
    bed_.AddRow("MsgDialog", "MsgBox");
    bed_.AddRow("MsgWithInputDialog", "InputBox");
    bed_.AddRow("NoticeDialog", "NoticeBox");
    // The boxes stand over the stack's mask, which a tap beside them reaches.
    for (const char* name : {"MsgDialog", "MsgWithInputDialog", "NoticeDialog"}) bed_.Player().Rows()[name].MaskType = 1;
    bed_.AddDialogTypes(
        {ui::MakeDialogType<SystemTipDialog>("SystemTipDialog"), ui::MakeDialogType<QuestCompleteTip>("QuestCompleteTip"),
         ui::MakeDialogType<RelicCompleteTip>("RelicCompleteTip"), ui::MakeDialogType<MsgDialog>("MsgDialog"),
         ui::MakeDialogType<MsgWithInputDialog>("MsgWithInputDialog"), ui::MakeDialogType<NoticeDialog>("NoticeDialog")});
    bed_.LogIn();
  }

  // Takes the task by value, so a call such as ShowMsgDialog can be passed straight in. When the
  // wait gives up, the test fails and null comes back.
  template <class T>
  std::shared_ptr<T> Finish(platform::Task<std::shared_ptr<ui::UIDialog>> task) {
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? std::dynamic_pointer_cast<T>(task.Result()) : nullptr;
  }
  // Looks up a dialog by name and does not open one; null means it is not there or is of another
  // type.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  }
  // Steps frames of `seconds` each.
  void Frames(int n, float seconds) {
    for (int i = 0; i < n; ++i) bed_.Loop().Player().Step(seconds);
  }
  // The server clock is set in billionths of a second. 1800000000 s becomes 1.8e18, which still
  // fits a signed 64-bit integer.
  void SetClock(std::int64_t unixSeconds) { bed_.Agent().Get<net::ServerTime>().SetServerTime(unixSeconds * 1000000000LL); }

  QuestTestBed bed_;
};

TEST_F(QuestDialogsTest, SevenTipsKeepSixAndOnlyTheNewestPlaysIn) {
  for (int i = 0; i < 7; ++i) ui::UIHelper::ShowTip("tip" + std::to_string(i)).Forget();
  Frames(3, 0.02f);
  auto dialog = Open<SystemTipDialog>("SystemTipDialog");
  ASSERT_NE(dialog, nullptr);
  const auto tips = dialog->Tips();
  ASSERT_EQ(tips.size(), 6u);
  // Seven tips against a limit of six: tip0 is gone and tip1 is now the oldest.
  EXPECT_EQ(tips.front().tip, "tip1");
  EXPECT_EQ(tips.back().tip, "tip6");
  platform::GList* list = dialog->List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->NumChildren(), 6);
  // Cell i shows tip i + 1. Only the last cell may be playing "in"; the older ones must not repeat
  // their entrance when the list is filled again.
  for (int i = 0; i < 6; ++i) {
    const TipItem* item = dialog->ItemOf(list->GetChildAt(i));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_text->Text(), "tip" + std::to_string(i + 1));
    EXPECT_EQ(item->_in->Playing(), i == 5) << i;
  }
}

TEST_F(QuestDialogsTest, ATipAddedLaterLeavesTheOlderItsRemainingTime) {
  ui::UIHelper::ShowTip("first").Forget();
  Frames(2, 0.02f);
  auto dialog = Open<SystemTipDialog>("SystemTipDialog");
  ASSERT_NE(dialog, nullptr);
  // Taken after the opening frames, so the later comparison does not depend on how much time they
  // used up.
  const float before = dialog->Tips()[0].duration;
  Frames(10, 0.1f);
  ui::UIHelper::ShowTip("second").Forget();
  // Frames of zero length let the dialog take in the second tip without using up either tip's
  // time.
  Frames(2, 0.0f);
  auto tips = dialog->Tips();
  ASSERT_EQ(tips.size(), 2u);
  // Ten frames of 0.1 s took one second from the first tip, while the second starts with the full
  // 1.75 s.
  EXPECT_NEAR(tips[0].duration, before - 1.0f, 0.01f);
  EXPECT_NEAR(tips[1].duration, 1.75f, 0.01f);
  // The first had at most 0.75 s left, so 0.8 s ends it; the second still has about 0.95 s.
  Frames(8, 0.1f);  // the first runs out, the second goes on
  tips = dialog->Tips();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].tip, "second");
  // The second tip has moved up to the first cell, and its exit is already playing although it is
  // still in the list.
  EXPECT_TRUE(dialog->ItemOf(dialog->List()->GetChildAt(0))->_out->Playing());

  // A tip of no time is dropped at once.
  dialog->ShowTip("gone", 0);
  EXPECT_EQ(dialog->Tips().size(), 1u);
}

TEST_F(QuestDialogsTest, QuestBannerFromAPushShowsTypeNameAndProgress) {
  // Sent without the push's settle, which steps frames for a stretch of real time: on a fast
  // machine those frames outlast the banner's 1.75 s of game time before the test looks.
  bed_.Player().Send("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 202, "State": 3, "Progress": 5}]})");
  std::shared_ptr<QuestCompleteTip> tip;
  // Waits for IsPlaying, not just for the dialog: OnPlay sets it after filling the controls, so
  // the texts below are ready to read.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    tip = Open<QuestCompleteTip>("QuestCompleteTip");
    return tip && tip->IsPlaying();
  }));
  const QuestCompleteItem& item = tip->Item();
  EXPECT_EQ(item._type->Text(), "QuestWeekly");  // no SystemTip row: the type's name
  EXPECT_EQ(item._text->Text(), "Weekly B");
  // The push reports progress 5, which completes the quest: the count reads 5/5 and the bar is
  // full.
  EXPECT_EQ(item._barNum->Text(), "5/5");
  EXPECT_DOUBLE_EQ(item._bar->Value(), 1.0);
  // State 3 is not 0, so the wrap counts as finished and page 1 is shown.
  EXPECT_EQ(item._state->SelectedIndex(), 1);

  tip->SetQuestId(0);  // ignored
  EXPECT_EQ(tip->Wrap().Desc, "Weekly B");
  // Two seconds of game time, past the 1.75 s of the banner. The wrap is then reset, which is why
  // its text is empty below.
  Frames(20, 0.1f);
  EXPECT_FALSE(tip->IsPlaying());
  EXPECT_TRUE(tip->Wrap().Desc.empty());
}

TEST_F(QuestDialogsTest, ClanAwardBannerMeasuresTheClanTotal) {
  // These parameters are static and shared with other tests, so they are put back at the end. The
  // checks here are all EXPECT, since a failing ASSERT would return before the restore.
  auto saved = std::make_pair(config::ClientParameterTable::ClanBattleQuestTipsTitle,
                              config::ClientParameterTable::ClanBattleQuestTipsDesc);
  config::ClientParameterTable::ClanBattleQuestTipsTitle = "Clan battle";
  config::ClientParameterTable::ClanBattleQuestTipsDesc = "Reach {0}";
  bed_.Agent().Get<clan::ClanBattleData>();
  config::ClanBattlePersonAward award;
  award.Contribution = 400;
  struct Case {
    double total;
    float bar;
  };
  // Against a need of 400, a total of 600 would give 1.5 and is capped at 1, while 100 gives 0.25.
  for (const Case c : {Case{600, 1.0f}, Case{100, 0.25f}}) {
    bed_.Push("ClanBattlePersonNotify",
              R"({"personal": {"ActivityId": "a", "Contribution": 1, "AllClanContribution": )" + std::to_string(c.total) +
                  R"(, "TotalContribution": 1, "ReceivedPersonalAwardNo": 0, "EnableContributionBookNo": 0,
                  "EnableContributionBookEndTime": 0, "DailyAwardReceived": false}})");
    // The wrap reads the clan total when it is constructed, so it has to be built after the push.
    const QuestTipWrap wrap(award);
    EXPECT_EQ(wrap.Title, "Clan battle");
    EXPECT_EQ(wrap.Desc, "Reach 400");
    EXPECT_FLOAT_EQ(wrap.ProgressBarValue, c.bar) << c.total;
    EXPECT_TRUE(wrap.IsFinish);
  }
  // The total is still 100 from the last push.
  EXPECT_EQ(QuestTipWrap(award).ProgressBarNum, "100/400");
  // A need of 0 takes the branch that skips the division and gives a full bar.
  award.Contribution = 0;
  EXPECT_FLOAT_EQ(QuestTipWrap(award).ProgressBarValue, 1.0f);
  config::ClientParameterTable::ClanBattleQuestTipsTitle = saved.first;
  config::ClientParameterTable::ClanBattleQuestTipsDesc = saved.second;
}

TEST_F(QuestDialogsTest, RelicBanners) {
  // RelicNumber takes the multiplier as {0} and the maximum as {1}, which gives texts such as
  // "x2/4".
  player::PlayerTestBed::LoadTexts("Active,Activated\nLevelUp,Upgraded\nRelicNumber,x{0}/{1}\n");
  player::LoadCsvText(config::RelicTable::Instance(), "ID,Name,Suit\nint32,string,int32\nid,name,suit\n,,\n7,Crown,3\n");
  // Relic 7 has two rows, star 0 with a maximum of 4 and star 1 with 6, so star 5 further down
  // lies past the end.
  player::LoadCsvText(config::RelicStarTable::Instance(),
                      "RelicID,Star,AdditionMulMax\nint32,int32,int32\nid,star,max\n,,\n7,0,4\n7,1,6\n");
  // Two rows with different names for one suit show which of them the banner takes its name from.
  player::LoadCsvText(config::RelicSuitTable::Instance(),
                      "ID,Star,Name\nint32,int32,string\nid,star,name\n,,\n3,1,Royal\n3,2,Royal+\n");
  // The relic rules' own starter opens the banner by name a frame later.
  auto open = gear::RelicHelper::ShowRelicSuitCompleteTip(3, 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return open.IsCompleted(); }));
  auto tip = std::dynamic_pointer_cast<RelicCompleteTip>(open.Result());
  ASSERT_NE(tip, nullptr);
  // The suit was opened with level 1, and only a level below 1 reads as activated.
  EXPECT_EQ(tip->Suit()._type->Text(), "Upgraded");

  tip->SetSuit(3, 0);
  EXPECT_EQ(tip->TypePage(), 0);
  // The first row's name, not "Royal+".
  EXPECT_EQ(tip->Suit()._name->Text(), "Royal");
  EXPECT_EQ(tip->Suit()._type->Text(), "Activated");
  tip->SetSuit(3, 2);
  EXPECT_EQ(tip->Suit()._type->Text(), "Upgraded");
  // Two seconds outlast the banner, and Tick then sets the suit id back to 0.
  Frames(20, 0.1f);
  EXPECT_EQ(tip->Suit()._suitId, 0);

  // An empty map still turns to the relic page but puts nothing in the list.
  tip->SetMul({});
  EXPECT_EQ(tip->TypePage(), 1);
  EXPECT_EQ(tip->List()->NumChildren(), 0);
  // Not owned: star 0's row gives the maximum; a star past the rows reads 0.
  tip->SetMul({{7, 2}});
  ASSERT_EQ(tip->List()->NumChildren(), 1);
  const RelicCompleteItem* item = tip->ItemOf(tip->List()->GetChildAt(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->_name->Text(), "Crown");
  // The relic is not owned yet, so the maximum comes from star 0.
  EXPECT_EQ(item->_level->Text(), "x2/4");
  bed_.Push("RelicNotify", R"({"isInit": true, "infoList": [{"RelicID": 7, "Star": 5, "Mul": 1}]})");
  tip->SetMul({{7, 3}});
  // The cell's item is looked up again because the push steps frames, and an update may have
  // replaced the entry that the earlier pointer refers to.
  EXPECT_EQ(tip->ItemOf(tip->List()->GetChildAt(0))->_level->Text(), "x3/0");
  // The tables are shared instances; unloading them keeps these rows out of other tests.
  config::RelicTable::Instance().Unload();
  config::RelicStarTable::Instance().Unload();
  config::RelicSuitTable::Instance().Unload();
}

TEST_F(QuestDialogsTest, TitleStylesAndTheCancelButton) {
  struct Case {
    const char* style;
    const char* title;
    const char* ok;
    const char* cancel;
  };
  // Custom labels apply only when the string has exactly three parts. With two or four parts the
  // title is still the first one, but the buttons keep "OK" and "Cancel".
  for (const Case c : {Case{"A|B", "A", "OK", "Cancel"}, Case{"A|B|C", "A", "B", "C"}, Case{"A||C", "A", "", "C"},
                       Case{"A|B|C|D", "A", "OK", "Cancel"}}) {
    auto box = Finish<MsgDialog>(ui::UIHelper::ShowMsgDialog(c.style, "body", [] {}));
    ASSERT_NE(box, nullptr);
    auto* widget = Child<platform::GComponent>(box->Content.get(), "widget");
    EXPECT_EQ(Child<platform::GTextField>(widget, "title")->Text(), c.title) << c.style;
    EXPECT_EQ(Child<platform::GButton>(widget, "okBtn")->Title(), c.ok) << c.style;
    // The cancel label is set even in the one-button form, so it can be checked on every pass.
    EXPECT_EQ(Child<platform::GButton>(widget, "cancelBtn")->Title(), c.cancel) << c.style;
    EXPECT_EQ(Child<platform::GTextField>(widget, "text")->Text(), "body");
    EXPECT_EQ(widget->GetController("state")->SelectedIndex(), 1) << "no cancel action: OK only";
    // Closes the box before the next case, which would otherwise be shown in this same one.
    box->ClickOk();
    Frames(5, 0.02f);
  }
  int ok = 0, cancel = 0, finish = 0;
  auto box = Finish<MsgDialog>(ui::UIHelper::ShowMsgDialog(
      "T", "C", [&] { ++ok; }, [&] { ++cancel; }));
  ASSERT_NE(box, nullptr);
  auto* widget = Child<platform::GComponent>(box->Content.get(), "widget");
  EXPECT_EQ(widget->GetController("state")->SelectedIndex(), 0);
  // onFinish is set on the open box and must run once, along with the cancel action.
  box->onFinish = [&] { ++finish; };
  Child<platform::GButton>(widget, "cancelBtn")->FireClick();
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(finish, 1);
  Frames(5, 0.02f);
  EXPECT_EQ(box->state, ui::State::Close);
}

TEST_F(QuestDialogsTest, SilenceCountsDownToOneThenEnds) {
  const std::int64_t t0 = 1800000000;
  // The silence is measured on the server clock, so it is set before the box opens to give the
  // count a known start.
  SetClock(t0);
  auto box = Finish<MsgDialog>(ui::UIHelper::ShowMsgDialog(
      "T", "C", [] {}, [] {}, 5));
  ASSERT_NE(box, nullptr);
  auto* widget = Child<platform::GComponent>(box->Content.get(), "widget");
  auto* text = Child<platform::GTextField>(widget, "txtCd");
  platform::Controller* cd = widget->GetController("countDown");
  std::vector<std::string> shown;
  // Moves only the server clock; the frame has no length and just lets the box refresh. At s = 5
  // nothing is left and the controller is back on page 0, so five texts are collected, not six.
  for (int s = 0; s <= 5; ++s) {
    SetClock(t0 + s);
    Frames(1, 0.0f);
    if (cd->SelectedIndex() == 1) shown.push_back(text->Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s"}));
  EXPECT_EQ(cd->SelectedIndex(), 0);
  // The end hides the countdown without rewriting its text, so the last value shown stays in the
  // control.
  EXPECT_EQ(text->Text(), "1s");
  // A mask tap leaves the box open.
  ASSERT_TRUE(ui::testkit::TapMask());
  Frames(3, 0.02f);
  EXPECT_EQ(box->state, ui::State::Visible);
}

TEST_F(QuestDialogsTest, HookReportsEveryChange) {
  std::vector<bool> ticks;
  auto box = Finish<MsgDialog>(ui::UIHelper::ShowMsgDialogWithHook(
      "T", "C", "Do not ask again", [] {}, {}, [&](bool on) { ticks.push_back(on); }, 0));
  ASSERT_NE(box, nullptr);
  auto* widget = Child<platform::GComponent>(box->Content.get(), "widget");
  EXPECT_EQ(widget->GetController("hook")->SelectedIndex(), 1);
  // A silence of 0 seconds leaves the countdown off from the start.
  EXPECT_EQ(widget->GetController("countDown")->SelectedIndex(), 0);
  EXPECT_EQ(Child<platform::GTextField>(widget, "text1")->Text(), "Do not ask again");
  auto* hook = Child<platform::GButton>(widget, "hookBtn");
  hook->FireClick();
  hook->FireClick();
  hook->FireClick();
  // The hook starts unticked, so three clicks report on, off, on, with one call for each change.
  EXPECT_EQ(ticks, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(box->state, ui::State::Visible);
}

TEST_F(QuestDialogsTest, InputBox) {
  std::vector<std::string> left, right;
  auto box = Finish<MsgWithInputDialog>(ui::UIHelper::ShowMsgWithInputDialog(
      "Rename|Back|Save", "Up to 12 letters", "", [&](const std::string& t) { left.push_back(t); },
      [&](const std::string& t) { right.push_back(t); }));
  ASSERT_NE(box, nullptr);
  auto* widget = Child<platform::GComponent>(box->Content.get(), "widget");
  auto* input = Child<platform::GTextInput>(widget, "input");
  EXPECT_EQ(input->Text(), "package text");
  EXPECT_EQ(Child<platform::GButton>(widget, "rightBtn")->Title(), "Save");
  EXPECT_EQ(Child<platform::GTextField>(widget, "tips")->Text(), "Up to 12 letters");
  // The tap must land on the mask, and the input box has to stay open after it.
  ASSERT_TRUE(ui::testkit::TapMask());
  Frames(3, 0.02f);
  EXPECT_EQ(box->state, ui::State::Visible);
  // Types into the control itself, so the text has to travel from the input field to the right
  // button's callback.
  input->Type("Knight");
  Child<platform::GButton>(widget, "rightBtn")->FireClick();
  EXPECT_EQ(right, std::vector<std::string>{"Knight"});
  // Gives the box time to close, so the next call starts with a new one.
  Frames(5, 0.02f);

  box = Finish<MsgWithInputDialog>(
      ui::UIHelper::ShowMsgWithInputDialog("Rename", "tip", "Hero", [&](const std::string& t) { left.push_back(t); }, {}));
  ASSERT_NE(box, nullptr);
  widget = Child<platform::GComponent>(box->Content.get(), "widget");
  EXPECT_EQ(Child<platform::GTextInput>(widget, "input")->Text(), "Hero");
  // The back button only closes: the left callback is set, yet it must not run.
  Child<platform::GButton>(widget, "backBtn")->FireClick();
  Frames(5, 0.02f);
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(box->state, ui::State::Close);
}

TEST_F(QuestDialogsTest, NoticeBox) {
  int ok = 0, cancel = 0;
  std::vector<bool> picks;
  auto box = Finish<NoticeDialog>(ui::UIHelper::ShowNoticeDialog(
      "News", "Server news", true, [&] { ++ok; }, [&] { ++cancel; }, [&](bool on) { picks.push_back(on); }));
  ASSERT_NE(box, nullptr);
  auto* widget = Child<platform::GComponent>(box->Content.get(), "widget");
  // The change callback makes the choice visible, and the cancel action selects the two-button
  // page.
  EXPECT_EQ(widget->GetController("showSelect")->SelectedIndex(), 1);
  EXPECT_EQ(widget->GetController("state")->SelectedIndex(), 0);
  auto* select = Child<platform::GButton>(widget, "selectBtn");
  EXPECT_TRUE(select->Selected());
  select->FireClick();
  select->FireClick();
  // The choice starts selected, so the first click turns it off and the second on again.
  EXPECT_EQ(picks, (std::vector<bool>{false, true}));
  Child<platform::GButton>(widget, "backBtn")->FireClick();
  // Here the back button does run the cancel action, unlike in the input box.
  EXPECT_EQ(cancel, 1);
  Frames(5, 0.02f);
  EXPECT_EQ(box->state, ui::State::Close);

  box = Finish<NoticeDialog>(ui::UIHelper::ShowNoticeDialog("News", "again", false, [&] { ++ok; }));
  ASSERT_NE(box, nullptr);
  widget = Child<platform::GComponent>(box->Content.get(), "widget");
  // With neither a change callback nor a cancel action, the choice is hidden and the one-button
  // page is used.
  EXPECT_EQ(widget->GetController("showSelect")->SelectedIndex(), 0);
  EXPECT_EQ(widget->GetController("state")->SelectedIndex(), 1);
  Frames(3, 0.02f);  // shown before the finger reaches its mask
  // A mask tap closes the notice, whereas the message and input boxes stay open after one.
  ASSERT_TRUE(ui::testkit::TapMask());
  Frames(5, 0.02f);
  EXPECT_EQ(box->state, ui::State::Close);
  // Closing through the mask ran neither action; the one cancel counted came from the first
  // notice.
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(cancel, 1);
}

}  // namespace
}  // namespace quest
