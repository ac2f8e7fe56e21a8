// The team adventure's self-closing screens on the activity test bed: each screen type closes
// at its check once the phase (or an Explore screen's daily window) is past it.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "activity/adventure/team/BambooSwordDialogBase.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace bamboo_sword_dialog_base_test {

// 2025-06-16 00:00 in the server's zone of the test bed (UTC); the day lies in the exploration phase.
constexpr std::int64_t kMidnight = 1750032000;
constexpr std::int64_t kStart = kMidnight - 100000;
constexpr std::int64_t kClose = kStart + 600000;

template <BambooSwordDialogType Type>
class TypedScreen : public BambooSwordDialogBase {
 public:
  void InitComponent() override { _dialogType = Type; }
  void OnActStateChanged() override { ++changes; }
  // Notes what the screen holds when it is first shown, before any frame of it has run.
  void OnShow() override {
    BambooSwordDialogBase::OnShow();
    if (shows++ == 0) openAtShow = _isOpen;
  }
  bool WindowOpen() const { return _isOpen; }
  int changes = 0;
  int shows = 0;
  bool openAtShow = false;
};
using ExploreScreen = TypedScreen<BambooSwordDialogType::Explore>;
using RestScreen = TypedScreen<BambooSwordDialogType::ExploreOrRest>;
using ShowScreen = TypedScreen<BambooSwordDialogType::Show>;
using UntypedScreen = TypedScreen<BambooSwordDialogType::None>;

class BambooSwordDialogBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Home().UseDialogs({ui::MakeDialogType<ExploreScreen>("ExploreScreen"), ui::MakeDialogType<RestScreen>("RestScreen"),
                            ui::MakeDialogType<ShowScreen>("ShowScreen"), ui::MakeDialogType<UntypedScreen>("UntypedScreen")});
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1020,1\n");
    bed_.Nested(21, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nTeamAdvPeriod,\"3600,90000,500000\"\nTeamAdvExploreDayPeriod,\"8,22\"\n");
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 21,
                                   .ActivityID = 1020,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kClose),
                                   .ClosedTime = static_cast<std::uint32_t>(kClose)}}));
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(ActParam(21)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static bool IsOpen(const char* name) { return ui::UIDialogManager::Instance().IsOpeningOrOpend(name); }
  // Steps frames until the named screen has closed (or a check has surely run, about 2 s).
  void StepUntilClosed(const char* name) {
    bed_.Loop().StepUntil([&] { return !IsOpen(name); });
  }

  ActivityTestBed bed_;
};

TEST_F(BambooSwordDialogBaseTest, ScreensCloseOncePastTheirPhase) {
  bed_.SetNow(kMidnight + 12 * 3600);
  auto explore = Open<ExploreScreen>("ExploreScreen");
  auto rest = Open<RestScreen>("RestScreen");
  auto show = Open<ShowScreen>("ShowScreen");
  ASSERT_TRUE(explore && rest && show);
  EXPECT_EQ(rest->actParam.seasonID, 21);
  bed_.Loop().StepFrames(120);
  EXPECT_TRUE(IsOpen("ExploreScreen")) << "inside the window it stays";
  // The day's window closes: the Explore screen goes, the others stay.
  bed_.SetNow(kMidnight + 22 * 3600);
  StepUntilClosed("ExploreScreen");
  EXPECT_FALSE(IsOpen("ExploreScreen"));
  EXPECT_TRUE(IsOpen("RestScreen"));
  EXPECT_GE(rest->changes, 1) << "the window's change is reported";
  // Results on show: the rest screens stay; at the end only the Show screen stays.
  bed_.SetNow(kStart + 500000);
  bed_.Loop().StepUntil([&] { return rest->changes >= 2; });
  EXPECT_TRUE(IsOpen("RestScreen"));
  bed_.SetNow(kClose);
  StepUntilClosed("RestScreen");
  EXPECT_FALSE(IsOpen("RestScreen"));
  EXPECT_TRUE(IsOpen("ShowScreen"));
}

TEST_F(BambooSwordDialogBaseTest, AScreenTakesTheWindowsStateAtItsOpen) {
  // Held from the first show, before the first check; the checks after it report only a real
  // change: the close of a window the screen opened in, once.
  struct Case {
    std::int64_t now;
    bool open;
  };
  const Case cases[] = {
      {kMidnight + 22 * 3600 - 1, true},  // the window's last second
      {kMidnight + 23 * 3600, false},     // an hour after it closed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    bed_.SetNow(c.now);
    auto rest = Open<RestScreen>("RestScreen");
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->openAtShow, c.open);
    if (c.open) bed_.SetNow(kMidnight + 22 * 3600);
    bed_.Loop().StepFrames(90);  // a second and a half: a check has run
    EXPECT_FALSE(rest->WindowOpen());
    EXPECT_EQ(rest->changes, c.open ? 1 : 0);
    rest->Close();
    StepUntilClosed("RestScreen");
  }
}

TEST_F(BambooSwordDialogBaseTest, AScreenWithoutTypeClosesAtItsFirstCheck) {
  bed_.SetNow(kMidnight + 12 * 3600);
  ASSERT_TRUE(Open<UntypedScreen>("UntypedScreen"));
  StepUntilClosed("UntypedScreen");
  EXPECT_FALSE(IsOpen("UntypedScreen"));
}

}  // namespace bamboo_sword_dialog_base_test
}  // namespace activity
