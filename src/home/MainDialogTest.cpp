/*
 * Checks the home screen after a simulated login: its columns, the idle battle's pause, the unlock
 * announcements and the panels fed by server values. Hooks on HomeServices record what the screen
 * asks for, and server messages pushed through the test bed change the player's state. The screen
 * works most changes out in its update, so a test steps frames between a change and its check.
 * Hooks that report a change are held up for one frame and then dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/SlgChapterTable.h"
#include "config/SystemUnlock.h"
#include "home/HomeServices.h"
#include "home/HomeSysFuncs.h"
#include "home/MainDialog.h"
#include "home/testing/HomeTestBed.h"
#include "login/HomeData.h"
#include "login/HomeTabHelper.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace home {
namespace {

// A handler without a config row is listed as "?" instead of being left out, so it shows up in the
// comparison rather than shortening the list.
std::vector<std::string> MainScreenNames(const widget::SystemFuncList& list) {
  std::vector<std::string> names;
  for (const auto& h : list.FinaList()) names.push_back(h && h->Config() ? h->Config()->Name : "?");
  return names;
}

TEST(MainScreenTest, AfterLoginTheMainTabsHandlerOpensTheScreenWithItsColumnsAndTabBar) {
  HomeTestBed bed;
  int shows = 0;
  // Counts only the calls that make the game visible, so the check for 1 below proves that login
  // showed the screen once.
  HomeServices::Get().idle.setGameVisible = [&](bool visible) { shows += visible ? 1 : 0; };
  auto main = bed.LogInToHome();
  ASSERT_NE(main, nullptr);
  // The main tab's handler is the home class, and the home entry went through it.
  auto handler = unlock::SysFuncHelper::Find("Main");
  ASSERT_NE(handler, nullptr);
  EXPECT_NE(dynamic_cast<MainSysFunc*>(handler), nullptr);
  EXPECT_EQ(login::HomeTabHelper::GetHomeTab(), config::SystemUnlockID::Main);
  EXPECT_EQ(shows, 1);

  // The three columns list their layout groups.
  // The three columns list their layout groups once the handlers have loaded; the mail,
  // locked until chapter 2, stays out of the left column.
  ASSERT_TRUE(main->_list1 && main->_list2 && main->_list3);
  // Handlers load over several frames, so the names are compared only after the middle and right
  // columns have their single entry.
  ASSERT_TRUE(bed.StepUntil([&] { return main->_list3->Count() == 1 && main->_list2->Count() == 1; }));
  EXPECT_EQ(MainScreenNames(*main->_list1), std::vector<std::string>{"quest"});
  EXPECT_EQ(MainScreenNames(*main->_list2), std::vector<std::string>{"Shop"});
  EXPECT_EQ(MainScreenNames(*main->_list3), std::vector<std::string>{"Friend"});
  EXPECT_NE(main->_list2->GetButton(config::SystemUnlockID::Shop), nullptr);

  // The tab bar came with the screen: every tab bound to its handler, only the main tab selected.
  auto bar = bed.TabBar();
  ASSERT_NE(bar, nullptr);
  for (std::size_t i = 0; i < bar->tabBtns.size(); ++i) {
    ASSERT_NE(bar->tabBtns[i], nullptr) << i;
    EXPECT_NE(bar->tabBtns[i]->Impl(), nullptr) << i;
    // Index 0 is the main tab, the first in kTabIds, so this expects that tab selected and the
    // other six not.
    EXPECT_EQ(bar->tabBtns[i]->Selected(), i == 0) << i;
  }
}

TEST(MainScreenTest, TheIdleBattlePausesUnderAnyOtherDialogButTheRewardDialog) {
  HomeTestBed bed;
  std::vector<std::pair<bool, bool>> pauses;
  // The screen reports the pause on each update, so the list grows by the frame and the checks
  // look at its last entry.
  HomeServices::Get().idle.setGamePause = [&](bool pause, bool stopRender) { pauses.push_back({pause, stopRender}); };
  auto main = bed.LogInToHome();
  ASSERT_NE(main, nullptr);
  bed.StepFrames(2);
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(pauses.back(), std::make_pair(false, false));

  // The reward message makes the game open its reward dialog, the one dialog that may cover the
  // screen without pausing the battle.
  bed.Push("ItemShowNotify", R"({"showType": 1, "infoList": [{"ItemID": 2001, "Num": 3}]})");
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Dialog<GetRewardDialog>("GetRewardDialog") != nullptr; }));
  bed.StepFrames(2);
  EXPECT_EQ(pauses.back(), std::make_pair(false, false));
  ui::UIHelper::CloseDialog("GetRewardDialog");
  bed.StepFrames(2);

  // Any other dialog serves as the counterexample. It pauses the battle but leaves rendering on,
  // hence (true, false).
  auto vip = ui::UIHelper::OpenDialog<ui::UIDialog>("VIPLevelUpDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return vip.IsCompleted(); }));
  bed.StepFrames(2);
  EXPECT_EQ(pauses.back(), std::make_pair(true, false));
  ui::UIHelper::CloseDialog("VIPLevelUpDialog");
  bed.StepFrames(3);
  EXPECT_EQ(pauses.back(), std::make_pair(false, false));

  // Hidden (another home tab's screen in its place): paused with rendering off, out of sight.
  bool visible = true;
  HomeServices::Get().idle.setGameVisible = [&](bool v) { visible = v; };
  // OnHide runs within Hide, so the pause and the invisible game are checked without stepping a
  // frame.
  main->Hide();
  EXPECT_EQ(pauses.back(), std::make_pair(true, true));
  EXPECT_FALSE(visible);
  bed.StepFrames(2);
  EXPECT_EQ(pauses.back(), std::make_pair(true, true));  // a hidden screen does not resume it
}

TEST(MainScreenTest, AnUnlockedFeaturesChatTextIsPostedOnceAndTheScreenLetsGoOfTheEventWhenItCloses) {
  HomeTestBed bed;
  std::vector<std::string> posted;
  HomeServices::Get().panels.sendSysMessage = [&](const std::string& text) { posted.push_back(text); };
  bool chapterMoved = false;
  unlock::UnlockServices::Get().chapterChanged = [&] { return chapterMoved; };
  // Taken before login, because the event is process-wide and may already have subscribers. The
  // checks compare with this count instead of with fixed numbers.
  const std::size_t before = unlock::DefaultSysFunc::OnSysFuncState().Count();
  auto main = bed.LogInToHome();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->IsSubscribed());
  EXPECT_EQ(unlock::DefaultSysFunc::OnSysFuncState().Count(), before + 1);
  // Lets the features that are open from the start settle before the chapter moves. The list
  // checked below must still hold the mail's text alone.
  bed.StepFrames(20);

  // Chapter 2 opens the mail: its chat text goes out once.
  HomeTestBed::lastSection = 2;
  chapterMoved = true;
  bed.StepFrames(1);
  chapterMoved = false;
  ASSERT_TRUE(bed.StepUntil([&] { return !posted.empty(); }));
  EXPECT_EQ(posted, std::vector<std::string>{"Mail is open"});
  // The same text again, sent directly through the event: the screen is still subscribed, and the
  // set of posted texts turns it away.
  unlock::DefaultSysFunc::OnSysFuncState().Invoke("Mail is open", true);
  unlock::DefaultSysFunc::OnSysFuncState().Invoke("", true);                 // a feature without a chat text
  unlock::DefaultSysFunc::OnSysFuncState().Invoke("Shop is closed", false);  // a lock is not announced
  EXPECT_EQ(posted.size(), 1u);

  // Once the screen is gone, an unlock reaches nothing that was freed.
  ui::UIHelper::CloseDialog("MainDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Dialog<MainDialog>("MainDialog") == nullptr; }));
  // The test still holds the dialog through main, so the object is alive here. That shows OnClose
  // ended the subscription, not the destructor.
  EXPECT_FALSE(main->IsSubscribed());
  main.reset();
  // After the last reference held here is dropped, the count is back where it was: the
  // destructor's own Unsubscribe took nothing more away.
  EXPECT_EQ(unlock::DefaultSysFunc::OnSysFuncState().Count(), before);
  // A text not posted before, so only the missing subscriber can explain why nothing is sent.
  unlock::DefaultSysFunc::OnSysFuncState().Invoke("Arena is open", true);
  EXPECT_EQ(posted.size(), 1u);
}

TEST(MainScreenTest, TheRedPacketEntryShowsOnlyWithPacketsToDraw) {
  HomeTestBed bed;
  int packets = 0;
  std::vector<int> shownCounts;
  HomeServices::Panels& panels = HomeServices::Get().panels;
  panels.drawableRedPackets = [&] { return packets; };
  panels.showRedPacket = [&](platform::GObject&, int count) { shownCounts.push_back(count); };
  bool changed = false;
  panels.redPacketsChanged = [&] { return changed; };
  auto main = bed.LogInToHome();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(main->_redPacket, nullptr);
  EXPECT_EQ(main->_redPacket->SelectedIndex(), 0);
  // With no packets the page stays 0 and the widget is not filled at all, not even with a count of
  // 0.
  EXPECT_TRUE(shownCounts.empty());

  packets = 2;
  // The count is read when the screen is shown and when redPacketsChanged reports true, so raising
  // packets alone would leave the entry hidden.
  changed = true;
  bed.StepFrames(1);
  changed = false;
  EXPECT_EQ(main->_redPacket->SelectedIndex(), 1);
  ASSERT_FALSE(shownCounts.empty());
  EXPECT_EQ(shownCounts.back(), 2);

  // The entry's tap opens the red packet list (the entry is the packet widget, tapped as any object).
  ASSERT_TRUE(main->_redPacketShow->FireClick());
  ASSERT_TRUE(bed.StepUntil([] { return HomeTestTabScreen::opened["RegionRedPacketListDialog"] == 1; }));
}

}  // namespace
}  // namespace home

namespace home {
namespace {

TEST(MainScreenPanelTest, TheWorldMapChapterPanelShowsTheNextChapterUntilEveryChapterIsPassed) {
  HomeTestBed bed;
  std::vector<std::int32_t> assigned;
  HomeServices::Get().panels.assignSlgChapter = [&](platform::GObject&, std::int32_t id) { assigned.push_back(id); };
  // The table gets two data rows, chapters 1 and 2, so an id of 3 is the first without a row.
  player::LoadCsvText(config::SlgChapterTable::Instance(), "ID,Name\nint32,string\nid,name\n,\n1,First\n2,Second\n");
  auto main = bed.LogInToHome();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(main->_slgChapter, nullptr);
  EXPECT_TRUE(main->_slgChapter->Visible());
  ASSERT_FALSE(assigned.empty());
  // Nothing has been awarded yet, so the panel shows 0 + 1 = 1.
  EXPECT_EQ(assigned.back(), 1);

  // One chapter awarded: the pushed value marks the player values dirty, the next refresh works
  // out 1 + 1 = 2, and row 2 exists.
  bed.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 150, "SubType": 0, "Value": 1}]})");
  ASSERT_TRUE(bed.StepUntil([&] { return assigned.back() == 2; }));
  EXPECT_TRUE(main->_slgChapter->Visible());
  // Two awarded give 2 + 1 = 3, which has no row, so the panel hides.
  bed.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 150, "SubType": 0, "Value": 2}]})");
  ASSERT_TRUE(bed.StepUntil([&] { return !main->_slgChapter->Visible(); }));
  // The panel hides before anything is assigned, so the last id handed over is still 2 and never
  // 3.
  EXPECT_EQ(assigned.back(), 2);
  // The table is a single shared instance, so its rows are dropped rather than left for other
  // tests.
  config::SlgChapterTable::Instance().Unload();
}

TEST(MainScreenPanelTest, TheSeatGuideBubbleShowsWhileItsCounterIsOne) {
  HomeTestBed bed;
  auto main = bed.LogInToHome();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(main->_bubble, nullptr);
  // The bubble is set in OnUpdate and not in OnShow, so one frame has to pass before its state
  // means anything.
  bed.StepFrames(1);
  EXPECT_FALSE(main->_bubble->Visible());
  bed.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 131, "SubType": 0, "Value": 1}]})");
  ASSERT_TRUE(bed.StepUntil([&] { return main->_bubble->Visible(); }));
  // The value 2 tells an exact match from a test for "at least 1": the bubble has to go once the
  // counter moves past 1.
  bed.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 131, "SubType": 0, "Value": 2}]})");
  ASSERT_TRUE(bed.StepUntil([&] { return !main->_bubble->Visible(); }));
}

}  // namespace
}  // namespace home
