/*
 * Drives the SystemPopup handler through a logged-in test home, stepping frames, and checks which
 * candidate screens open, in what order and how often. A test states what the candidates want in a
 * static map, the handler picks and opens a screen, and the screen notes its own opening in a
 * static list that the checks read. Both statics outlive the handlers, so SetUp empties them,
 * while a new play period inside a test leaves them as they are.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemPopup.h"
#include "config/SystemUnlockTable.h"
#include "data/params/Home.h"
#include "home/SystemPopupSysFunc.h"
#include "home/testing/SharedDialogsTestBed.h"
#include "login/HomeTabHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/IPopup.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SharedDialogs.h"

namespace home {
namespace {

// A candidate feature: it has something to show while the test wants it.
class TestPopupSysFunc : public unlock::DefaultSysFunc, public unlock::IPopup {
 public:
  // The key is the row name ("PopGift"), not the dialog name ("PopGiftDialog"). A name the test
  // has not set is inserted as false, so that candidate has nothing to show.
  bool CanPop(const config::SystemPopup& cfg) override { return wanted[cfg.Name]; }
  static inline std::map<std::string, bool> wanted;
};

// A candidate that says itself when its pop-up is closed and may pop over other dialogs.
class TestCustomPopupSysFunc : public TestPopupSysFunc, public unlock::ICustomPopup {
 public:
  // Looks the dialog up afresh on each call, so it also answers true before the dialog has first
  // appeared.
  bool IsClose() override { return !ui::UIDialogManager::Instance().GetDialog("DailyOfferDialog"); }
};

// The candidates' screens: when each opened, in engine time.
class PopupTestScreen : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "PopupTestScreen"; }
  // The four dialog types share this class, so dialogName is what tells the entries apart. The
  // time is kept to be compared with the dialog manager's LastCloseTime.
  void OnOpen() override { opened.push_back({dialogName, platform::Time::CurrentTime()}); }
  static inline std::vector<std::pair<std::string, float>> opened;
};

class SystemPopupTest : public ::testing::Test {
 protected:
  // The candidates and their screens are registered before the login. A fatal assertion here keeps
  // the test body from running, so the tests can rely on an unlocked handler.
  void SetUp() override {
    TestPopupSysFunc::wanted.clear();
    PopupTestScreen::opened.clear();
    for (const char* name : {"PopGift", "ShopGift", "Friends"}) {
      // The factory makes a new object per call. The wishes survive that because they are static
      // and not held by the handler.
      unlock::SysFuncImplAttribute::Register(name, [] { return std::make_shared<TestPopupSysFunc>(); });
    }
    unlock::SysFuncImplAttribute::Register("DailyOffer", [] { return std::make_shared<TestCustomPopupSysFunc>(); });
    std::vector<ui::DialogType> screens;
    for (const char* name : {"PopGiftDialog", "ShopGiftDialog", "DailyOfferDialog", "FriendsDialog"}) {
      screens.push_back(ui::MakeDialogType<PopupTestScreen>(name));
      ui::UITemplateRow row;
      row.Name = name;
      row.Package = {"Common"};
      row.Component = "Cell";
      row.Layer = ui::DialogLayer::Popop;
      login::LoginTestBed::AddRow(row);
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(screens);
    ASSERT_NE(bed_.Home().LogInToHome(), nullptr);
    ASSERT_TRUE(bed_.StepUntil([&] { return Handler() && Handler()->IsUnlock(); }));
  }
  // Looked up on each call, because NewPlayPeriod replaces the handler and a pointer kept from
  // before would still show the old counters. Null when there is no handler of this type yet.
  std::shared_ptr<SystemPopupSysFunc> Handler() {
    return std::dynamic_pointer_cast<SystemPopupSysFunc>(
        unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::SystemPopup, 0));
  }
  // Counts the openings since SetUp, closed screens included, so the number goes on rising across
  // play periods.
  int Opened(const std::string& name) const {
    int n = 0;
    for (const auto& [dialog, at] : PopupTestScreen::opened) n += dialog == name ? 1 : 0;
    return n;
  }
  // The count must match exactly: a screen that has opened once too often makes the wait fail. The
  // screen must also be found by the bed, so that CloseScreen can close it next.
  bool WaitOpened(const std::string& name, int times) {
    return bed_.StepUntil([&] { return Opened(name) == times && bed_.Dialog<PopupTestScreen>(name); });
  }
  // Does nothing when the screen is not open. A failed assertion leaves only this helper; the
  // calling test goes on.
  void CloseScreen(const std::string& name) {
    if (auto screen = bed_.Dialog<PopupTestScreen>(name)) screen->Close();
    ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<PopupTestScreen>(name); }));
  }
  // A new play period: the registry is emptied and every handler made and prepared again.
  void NewPlayPeriod() {
    // Stored day marks are not touched here, which is what lets a test tell the daily limit from
    // the play period limit.
    unlock::SysFuncHelper::ClearALL();
    for (const config::SystemUnlock& row : config::SystemUnlockTable::Instance().RawData())
      unlock::SysFuncHelper::GetFuncImplt(&row)->LoadConfig(true);
    ASSERT_TRUE(bed_.StepUntil([&] { return Handler()->IsUnlock(); }));
  }
  void SetAccountAge(double days) {
    // Days become seconds in floating point before the cut to whole seconds, so half days work:
    // 6.5 days put the creation 561600 seconds before the server's time.
    const auto created = static_cast<std::int64_t>(static_cast<double>(net::ServerTimeHelper::unixTime()) - days * 86400);
    bed_.Home().Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "level": 12,
        "seasonID": 1, "createTime": )" + std::to_string(created) +
                                             "}}");
  }
  SharedDialogsTestBed bed_;
};

TEST_F(SystemPopupTest, TheSmallestSortPopsFirstAndTheNextFollowsTheCloseAndTheInterval) {
  TestPopupSysFunc::wanted = {{"PopGift", true}, {"ShopGift", true}};
  ASSERT_TRUE(WaitOpened("ShopGiftDialog", 1));
  bed_.StepFrames(30);
  EXPECT_EQ(Opened("PopGiftDialog"), 0);  // one at a time
  CloseScreen("ShopGiftDialog");
  // Read before the next screen can open and close, so it is the close time of ShopGiftDialog.
  const float closedAt = ui::UIDialogManager::LastCloseTime;
  ASSERT_TRUE(WaitOpened("PopGiftDialog", 1));
  // The last entry is PopGiftDialog's, as the wait above has just seen it open.
  EXPECT_GE(PopupTestScreen::opened.back().second - closedAt, config::ClientParameterTable::SystemPopupInterval);
  EXPECT_EQ(Handler()->_openAdCount, 2);
  CloseScreen("PopGiftDialog");
  bed_.StepFrames(120);
  // The size covers all the candidates' screens, so a repeat of either one would show up here.
  EXPECT_EQ(PopupTestScreen::opened.size(), 2u);
  // The row's Param reached the handler's tap: the day's mark is stored.
  EXPECT_TRUE(SysPopupHelper::HasDailyRecord("PopGift"));
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("PopGift", 0), 1);
}

// ShopGift carries the play period limit and PopGift the daily one. Both are wanted throughout the
// first part, so only their limits decide what opens.
TEST_F(SystemPopupTest, OncePerDayAcrossARestartOncePerPlayPeriodAndNoLimitWithout) {
  TestPopupSysFunc::wanted = {{"PopGift", true}, {"ShopGift", true}};
  ASSERT_TRUE(WaitOpened("ShopGiftDialog", 1));
  CloseScreen("ShopGiftDialog");
  ASSERT_TRUE(WaitOpened("PopGiftDialog", 1));
  CloseScreen("PopGiftDialog");

  NewPlayPeriod();
  ASSERT_TRUE(WaitOpened("ShopGiftDialog", 2));
  CloseScreen("ShopGiftDialog");
  bed_.StepFrames(120);
  EXPECT_EQ(Opened("PopGiftDialog"), 1);  // already shown today
  // With the mark gone PopGift may open again the same day, but ShopGift still comes first and has
  // to be closed before it.
  SysPopupHelper::ResetDailyRecord("PopGift");
  NewPlayPeriod();
  ASSERT_TRUE(WaitOpened("ShopGiftDialog", 3));
  CloseScreen("ShopGiftDialog");
  ASSERT_TRUE(WaitOpened("PopGiftDialog", 2));
  CloseScreen("PopGiftDialog");

  // A row without a limit pops again whenever it is eligible.
  TestPopupSysFunc::wanted = {{"DailyOffer", true}};
  // This play period has already opened two pop-ups, and three more are expected of DailyOffer
  // without a restart.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(WaitOpened("DailyOfferDialog", i));
    CloseScreen("DailyOfferDialog");
  }
}

TEST_F(SystemPopupTest, AdvertsStopAfterTwoPopUpsAndOnceTheHomeTabLeavesMain) {
  // A young account keeps the age limit of the Friends row from being the reason that its screen
  // stays away.
  SetAccountAge(1);
  TestPopupSysFunc::wanted = {{"PopGift", true}, {"ShopGift", true}};
  ASSERT_TRUE(WaitOpened("ShopGiftDialog", 1));
  CloseScreen("ShopGiftDialog");
  ASSERT_TRUE(WaitOpened("PopGiftDialog", 1));
  CloseScreen("PopGiftDialog");
  TestPopupSysFunc::wanted["Friends"] = true;
  bed_.StepFrames(120);
  EXPECT_EQ(Opened("FriendsDialog"), 0);

  NewPlayPeriod();
  TestPopupSysFunc::wanted = {{"Friends", true}};
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Hero);
  // Waiting here rules out the interval as the cause when nothing opens after the return to Main.
  bed_.StepFrames(60);  // past the interval since the last close
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Main);
  bed_.StepFrames(120);
  EXPECT_EQ(Opened("FriendsDialog"), 0);
  // No screen has opened in this period, yet the count stands at the maximum: leaving Main uses up
  // the allowance, and coming back does not restore it.
  EXPECT_EQ(Handler()->_openAdCount, SystemPopupSysFunc::MaxOpenAdCount);

  NewPlayPeriod();
  ASSERT_TRUE(WaitOpened("FriendsDialog", 1));
}

// The two ages lie on either side of the row's limit. The second half proves that age alone held
// the screen back in the first.
TEST_F(SystemPopupTest, AnAdvertRowStopsForAccountsOlderThanItsValidDays) {
  TestPopupSysFunc::wanted = {{"Friends", true}};
  SetAccountAge(7.5);
  bed_.StepFrames(120);
  EXPECT_EQ(Opened("FriendsDialog"), 0);
  SetAccountAge(6.5);
  ASSERT_TRUE(WaitOpened("FriendsDialog", 1));
}

TEST_F(SystemPopupTest, UnderAnotherDialogOnlyACustomPopupComes) {
  // The cover is opened before anything is wanted, so no candidate gets a chance at an uncovered
  // main screen.
  auto cover = bed_.Open<widget::NameDialog>("NameDialog");
  ASSERT_NE(cover, nullptr);
  TestPopupSysFunc::wanted = {{"ShopGift", true}, {"DailyOffer", true}};
  ASSERT_TRUE(WaitOpened("DailyOfferDialog", 1));
  EXPECT_EQ(Opened("ShopGiftDialog"), 0);
  // Cleared before the close, since this row has no limit and would otherwise pop again.
  TestPopupSysFunc::wanted["DailyOffer"] = false;
  CloseScreen("DailyOfferDialog");
  bed_.StepFrames(120);
  EXPECT_EQ(Opened("ShopGiftDialog"), 0);  // the name box still covers the main screen
  cover->Close();
  ASSERT_TRUE(WaitOpened("ShopGiftDialog", 1));
}

}  // namespace
}  // namespace home
