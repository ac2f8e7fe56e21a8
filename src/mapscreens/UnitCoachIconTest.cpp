// The march-team and gate icons over the entered world and the local server's world-map login:
// teams 1 and 2 are unlocked and idle (stamina 5), team 3 is locked. The line-up screen is a
// recording stand-in of its row "SlgGroupDialog".
#include "mapscreens/UnitCoachIcon.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "config/CampTable.h"
#include "core/GameTime.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/ServerTime.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {
namespace coach_icon_test {

// The line-up screen: remembers the page it was asked to show.
class GroupStub : public ui::UIDialog, public worldmap::ISlgGroupDialogView {
 public:
  static inline std::vector<std::pair<int, int>> shown;
  void Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) override {
    shown.emplace_back(curTeam, showTeam ? static_cast<int>(showTeam->size()) : -1);
  }
};

class CoachIconTest : public MapScreenTest {
 protected:
  void SetUp() override {
    UnitCoachIcon::Register();
    UnitTownGateIcon::Register();
    GroupStub::shown.clear();
    AddRow("SlgGroupDialog", "MapScreenTest", "Box");
    Install({}, {ui::MakeDialogType<GroupStub>("SlgGroupDialog")});
    shown_.push_back("SlgGroupDialog");
    savedMenu_ = data::ClientParameterFields::SlgGroupAndGateMenu;
    data::ClientParameterFields::SlgGroupAndGateMenu = {
        pbproto::PlanDefine::PlanDefineCampCoach1, pbproto::PlanDefine::PlanDefineCampCoach2,
        pbproto::PlanDefine::PlanDefineCampCoach3, pbproto::PlanDefine::PlanDefineCampCoach3};
    // One clock for the icon, the team's state and the server: the server's at a fixed second
    // (its heartbeats answer the same), the game clock corrected to it. Left to the machine's
    // clock, a login that took long in real time but few frames put the game clock seconds
    // behind the server time the marches below are set from, and a march looked not yet begun.
    now_ = 1'800'000'000;
    const std::int64_t ns = now_ * 1'000'000'000LL + 500'000'000LL;
    bed_.Loop().Server().SetClock([ns] { return ns; });
    bed_.Agent().Get<net::ServerTime>().SetServerTime(ns);
    core::GameTime::CorrectionByUnixTimeNs(ns);
    widget::TimeFieldClock::Set([this] { return now_; });
    // Team 1's march of the world snapshot would keep it fighting: it is at home here.
    Team(1)->SetData(std::shared_ptr<pbproto::SlgCoachInfoNotify>());
  }
  void TearDown() override {
    widget::TimeFieldClock::Set(nullptr);
    data::ClientParameterFields::SlgGroupAndGateMenu = savedMenu_;
    config::CampTable::Instance().Unload();
    MapScreenTest::TearDown();
  }
  std::shared_ptr<worldmap::SlgCoachModel> Team(int index) { return bed_.Slg().CoachStore.GetElement(index); }
  std::shared_ptr<UnitCoachIcon> Icon(int team, std::function<void()> onClick = nullptr) {
    auto icon = std::dynamic_pointer_cast<UnitCoachIcon>(platform::UIPackage::CreateObject("SlgHud", "UnitCoachIcon"));
    EXPECT_NE(icon, nullptr);
    if (icon) icon->Assign(Team(team), &view_.World(), std::move(onClick));
    return icon;
  }
  // Puts team 1 into `state` with a march (or collection) from `start` to `end`.
  void SetTeam1(pbproto::SlgCoachState state, std::uint32_t start, std::uint32_t end) {
    auto team = Team(1);
    pbproto::SlgPlayerCoachInfoNotify record = *team->Data();
    record.State = state;
    team->SetData(record);
    auto march = std::make_shared<pbproto::SlgCoachInfoNotify>();
    march->Id = record.CoachUid;
    march->MoveStartTime = start;
    march->MoveEndTime = end;
    team->SetData(march);
    pbproto::SlgCoachCollectStateProgressNotify collect;
    collect.CoachIndex = 1;
    collect.Start = start;
    collect.End = end;
    team->SetData(collect);
  }
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  std::int64_t now_ = 0;
  data::CpPlanDefineList savedMenu_;
};

TEST(CoachIconProgressTime, ShareOfTheSpan) {
  struct Case {
    std::uint32_t start, end;
    std::int64_t now;
    double share;
  };
  for (const Case& c : {Case{100, 100, 50, 1.0}, Case{100, 100, 500, 1.0}, Case{100, 200, 150, 0.5}, Case{100, 200, 100, 0.0},
                        Case{100, 200, 200, 1.0}}) {
    EXPECT_DOUBLE_EQ(UnitCoachIcon::ProgressTime(c.start, c.end, true).GetTime(c.now), c.share)
        << c.start << ".." << c.end << " at " << c.now;
  }
}

TEST_F(CoachIconTest, IdleTeamShowsStaminaOutOfItsLimitAndALimitOfZeroAsOne) {
  auto icon = Icon(1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->_state->SelectedPage(), "SlgCoachStateIdle");
  EXPECT_EQ(Page(icon->_lock), 0);
  EXPECT_EQ(icon->_iconState->Url(), "ui://Slb_Common/icon_CoachStateIdle");
  EXPECT_DOUBLE_EQ(icon->_progress->Value(), static_cast<double>(Team(1)->Stamina()));
  EXPECT_DOUBLE_EQ(icon->_progress->Max(), static_cast<double>(std::max<std::int64_t>(1, Team(1)->StaminaLimit())));

  pbproto::CampCoachInfo camp = *Team(1)->CampData();
  camp.StaminaLimit = 0;
  Team(1)->SetData(camp);
  icon->Refresh();
  EXPECT_DOUBLE_EQ(icon->_progress->Max(), 1.0);
}

TEST_F(CoachIconTest, EqualStartAndEndShowAFullBar) {
  const auto t = static_cast<std::uint32_t>(now_ - 5);
  SetTeam1(pbproto::SlgCoachState::SlgCoachStateMoving, t, t);
  auto icon = Icon(1);
  EXPECT_EQ(icon->_state->SelectedPage(), "SlgCoachStateMoving");
  EXPECT_DOUBLE_EQ(icon->_progress->Value(), 1.0);
  EXPECT_DOUBLE_EQ(icon->_progress->Max(), 1.0);
}

TEST_F(CoachIconTest, ReturningShowsItsTimeAndCollectingOnlyTheBar) {
  const auto start = static_cast<std::uint32_t>(now_ - 30);
  const auto end = static_cast<std::uint32_t>(now_ + 90);
  SetTeam1(pbproto::SlgCoachState::SlgCoachStateReturning, start, end);
  auto icon = Icon(1);
  EXPECT_EQ(icon->_txtState->Text(), worldmap::SlgViewHelper::FormatDuration(90.0));
  EXPECT_DOUBLE_EQ(icon->_progress->Value(), 0.25);
  // One second later the frame rewrites both; within the same second nothing changes.
  icon->_txtState->SetText("kept");
  icon->OnUpdate();
  EXPECT_EQ(icon->_txtState->Text(), "kept");
  ++now_;
  icon->OnUpdate();
  EXPECT_EQ(icon->_txtState->Text(), worldmap::SlgViewHelper::FormatDuration(89.0));

  SetTeam1(pbproto::SlgCoachState::SlgCoachStateCollecting, start, end);
  icon->_txtState->SetText("untouched");
  icon->Refresh();
  EXPECT_EQ(icon->_state->SelectedPage(), "SlgCoachStateCollecting");
  EXPECT_NEAR(icon->_progress->Value(), 31.0 / 120.0, 1e-9);
  EXPECT_EQ(icon->_txtState->Text(), "untouched");
}

TEST_F(CoachIconTest, LockedTeamShowsItsLockAndAnswersTapsWithTheTipOnly) {
  bool called = false;
  auto icon = Icon(3, [&] { called = true; });
  EXPECT_EQ(Page(icon->_lock), 1);
  EXPECT_EQ(Page(icon->_state), 0);
  EXPECT_EQ(NextTip([&] { Tap(icon.get()); }), "SlgCoachUnlock");
  EXPECT_FALSE(called);
}

TEST_F(CoachIconTest, AClickActionReplacesTheDefaultTap) {
  int calls = 0;
  auto icon = Icon(1, [&] { ++calls; });
  Tap(icon.get());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(GroupStub::shown.empty());
}

TEST_F(CoachIconTest, IdleTeamOpensItsLineUpAndTheGateTheMenusLastPage) {
  auto icon = Icon(2);
  Tap(icon.get());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !GroupStub::shown.empty(); }));
  const int menu = static_cast<int>(data::ClientParameterFields::SlgGroupAndGateMenu.size());
  EXPECT_EQ(GroupStub::shown.back(), std::make_pair(1, menu));

  player::LoadCsvText(config::CampTable::Instance(), "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n10801,8,Gate\n");
  auto gate = std::dynamic_pointer_cast<UnitTownGateIcon>(platform::UIPackage::CreateObject("SlgHud", "UnitTownGateIcon"));
  ASSERT_NE(gate, nullptr);
  gate->GateRefresh();
  EXPECT_EQ(gate->_txtState->Text(), "Gate");
  EXPECT_EQ(gate->_iconState->Url(), data::ClientParameterFields::SlgTownGateIcon);
  EXPECT_DOUBLE_EQ(gate->_progress->Value(), 1.0);
  ui::UIHelper::CloseDialog("SlgGroupDialog", true);
  bed_.Loop().StepFrames(2);
  GroupStub::shown.clear();
  Tap(gate.get());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !GroupStub::shown.empty(); }));
  EXPECT_EQ(GroupStub::shown.back(), std::make_pair(menu - 1, menu));
}

}  // namespace coach_icon_test
}  // namespace mapscreens
