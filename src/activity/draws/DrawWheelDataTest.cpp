// The turntable model on the activity test bed against the local game server: the floor row and
// its cost, the recharge track, the grand-prize and draw rules, the skip count, the spin's
// callback and rewards, and what a game login clears.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "activity/draws/DrawWheelData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityTotalPay.h"
#include "config/ActivityTotalPayTable.h"
#include "config/ActivityTurntable.h"
#include "config/ActivityTurntableItemTable.h"
#include "config/ActivityTurntableTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "net/messages/turntable.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace draw_wheel_data_test {

// GoogleTest builds a fresh fixture for every test, so the bed, its two server scripts and the
// tables from SetUp are new each time. The tests push messages with Wheel, Pay and Hold and read
// the answers through Data() and Wrap().
class DrawWheelDataTest : public ::testing::Test {
 protected:
  DrawWheelDataTest() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {}
  void SetUp() override {
    // Season 31 receives all the nested tables below. Season 32 exists but receives none, and 99
    // is left out, so the tests can tell an empty season from an unknown one.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n31,1031,1\n32,1032,1\n");
    // Three floors make MaxFloor 3, at a cost of 1, 2 and 5 of item 3001. Candidate 203 is listed
    // on floors 2 and 3, 202 on floor 1 alone.
    bed_.Nested(31, &config::ActivitySeason::ActivityTurntableTable,
                "ID,Drop,RareID,Cost\nint32,List<int32>,List<int32>,List<int32>\na,b,c,d\n,,,\n"
                "1,\"101,102\",\"201,202\",\"3001,1\"\n2,\"101\",\"201,203\",\"3001,2\"\n3,\"101\",\"203\",\"3001,5\"\n");
    // NeedIndex is the floor from which a candidate opens, Num how often it may be taken: 201 once
    // and 202 twice from floor 1, 203 once from floor 3.
    bed_.Nested(31, &config::ActivitySeason::ActivityTurntableItemTable,
                "ID,NeedIndex,Num,Award\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n"
                "201,1,1,\"2001,1\"\n202,1,2,\"2001,2\"\n203,3,1,\"2001,3\"\n");
    // Row 2 has the other type and the largest Value, 999, so a lookup that forgot the type filter
    // would pick it. Rows 3 and 4 share 300 to test how a tie is settled.
    bed_.Nested(31, &config::ActivitySeason::ActivityTotalPayTable,
                "ID,Type,Value,Award1\nint32,PayTotalType,int32,List<int32>\na,b,c,d\n,,,\n"
                "1,2,100,\"9,1\"\n2,1,999,\"9,1\"\n3,2,300,\"9,1\"\n4,2,300,\"9,1\"\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nDrawWheelSkipTimes,3\n");
    ASSERT_TRUE(bed_.LogIn());
    // The spin cost 3001 is a bag item.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n3001,1\n");
    Data();  // made as the start-up's preloading does, so that its handlers are attached
  }
  DrawWheelData& Data() { return bed_.Agent().Get<DrawWheelData>(); }
  DrawWheelActivityWrap Wrap(std::int32_t season = 31) { return DrawWheelActivityWrap(season, &Data()); }
  // Delivers one turntable push. With times empty the field is left out of the message altogether,
  // which is not the same input as a 0. The ASSERT in here ends only this helper, so a calling
  // test runs on after a failed delivery.
  void Wheel(int index, int selectId, const std::string& open, const std::string& selected, bool isInit,
             std::optional<int> times) {
    std::string fields = R"({"Index": )" + std::to_string(index) + R"(, "SelectId": )" + std::to_string(selectId) +
                         R"(, "openInfo": [)" + open + R"(], "selectEnd": [)" + selected +
                         R"(], "activityID": 1031, "turn": 1, "isInit": )" + (isInit ? "true" : "false");
    if (times) fields += R"(, "times": )" + std::to_string(*times);
    ASSERT_TRUE(bed_.Deliver("TurntableNotify", fields + "}"));
  }
  void Pay(int total, int drawId) {
    ASSERT_TRUE(bed_.Deliver("TurntablePayNotify",
                             R"({"TotalPay": )" + std::to_string(total) + R"(, "TotalDrawID": )" + std::to_string(drawId) +
                                 R"(, "PayToday": 0, "Day": 0, "DrawDay": 0, "activityID": 1031, "turn": 1})"));
  }
  // Makes the bag hold exactly one stack, as an initial item push, so that CanDraw has an owned
  // amount to compare with the floor's cost.
  void Hold(int id, int num) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "u1", "ItemID": )" + std::to_string(id) +
                                               R"(, "Num": )" + std::to_string(num) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }

  ActivityTestBed bed_;
};

TEST_F(DrawWheelDataTest, BeforeAnyPushNothingIsDrawable) {
  DrawWheelActivityWrap wrap = Wrap();
  EXPECT_EQ(wrap.MaxFloor, 3);
  EXPECT_EQ(Data().Floor.Value(), 0);
  // The floor is min(3, 0) = 0 before any push and no row has that ID, so the cost is (0, 0) and
  // CanDraw fails because no cost is set.
  EXPECT_EQ(wrap.GetActivityTurntable(), nullptr);
  EXPECT_EQ(wrap.GetCost(), (config::ItemEntity{0, 0}));
  EXPECT_FALSE(wrap.IsAnyMasterRewards());
  EXPECT_FALSE(wrap.CanDraw());
  EXPECT_EQ(wrap.GetMasterTurntableItem(), nullptr);
  // A season without turntable rows answers none, 0 and false.
  DrawWheelActivityWrap empty = Wrap(32);
  EXPECT_EQ(empty.MaxFloor, 0);
  EXPECT_EQ(empty.GetPayTask(), nullptr);
  DrawWheelActivityWrap missing = Wrap(99);
  EXPECT_EQ(missing.ActivitySeason, nullptr);
  EXPECT_EQ(missing.GetSkipTimes(), 0);
  EXPECT_EQ(missing.GetActivityTurntable(), nullptr);
}

TEST_F(DrawWheelDataTest, FloorRowCostAndDrawRules) {
  // Two pieces pay for floor 1 (1) and floor 2 (2) but not for floor 3 (5), which separates
  // CanDraw from IsAnyMasterRewards in the third case.
  Hold(3001, 2);
  struct Case {
    int floor;
    int rowId;
    config::ItemEntity cost;
    std::string selected;
    bool anyMaster, canDraw;
  };
  for (const Case& c : std::vector<Case>{
           {1, 1, {3001, 1}, "", true, true},
           {2, 2, {3001, 2}, "", true, true},
           {9, 3, {3001, 5}, "", true, false},                           // above MaxFloor: the last row; five are not held
           {2, 2, {3001, 2}, R"({"ID": 201, "Num": 1})", false, false},  // 201 used up, 203 needs floor 3
           {1, 1, {3001, 1}, R"({"ID": 201, "Num": 1}, {"ID": 202, "Num": 1})", true, true},  // 202 once of twice
           {1, 1, {3001, 1}, R"({"ID": 201, "Num": 1}, {"ID": 202, "Num": 2})", false, false},
           // A count taken at the int's minimum (the server's) leaves the candidate open, counted in 64 bits.
           {1, 1, {3001, 1}, R"({"ID": 201, "Num": -2147483648})", true, true},
       }) {
    // Each case is sent as an initial push, which empties the lists first; otherwise the prizes
    // taken in one case would still count in the next.
    Wheel(c.floor, 0, "", c.selected, true, 0);
    DrawWheelActivityWrap wrap = Wrap();
    ASSERT_NE(wrap.GetActivityTurntable(), nullptr) << c.floor;
    EXPECT_EQ(wrap.GetActivityTurntable()->ID, c.rowId) << c.floor;
    EXPECT_EQ(wrap.GetCost(), c.cost) << c.floor;
    EXPECT_EQ(wrap.IsAnyMasterRewards(), c.anyMaster) << c.floor << " " << c.selected;
    EXPECT_EQ(wrap.CanDraw(), c.canDraw) << c.floor << " " << c.selected;
  }
  Wheel(1, 202, "", "", true, 0);
  ASSERT_NE(Wrap().GetMasterTurntableItem(), nullptr);
  EXPECT_EQ(Wrap().GetMasterTurntableItem()->ID, 202);
  // A chosen ID without a row in the item table must answer null, just as no choice does.
  Wheel(1, 999, "", "", true, 0);
  EXPECT_EQ(Wrap().GetMasterTurntableItem(), nullptr);
}

TEST_F(DrawWheelDataTest, RechargeTrackRowAndState) {
  struct Case {
    int total, drawId;
    int taskId;
    DrawWheelPayTaskState state;
  };
  // Each case is paid total, last claimed row, expected row and state. With row 4 claimed no later
  // row is left, so the largest Value, 300, decides and row 3 comes first. At a total of 200 that
  // row is None although it was claimed, so the total is checked before the claim.
  for (const Case& c : std::vector<Case>{
           {0, 0, 1, DrawWheelPayTaskState::None},
           {100, 0, 1, DrawWheelPayTaskState::Completed},
           {150, 1, 3, DrawWheelPayTaskState::None},  // type-1 row 2 is not of this track
           {300, 1, 3, DrawWheelPayTaskState::Completed},
           {300, 3, 4, DrawWheelPayTaskState::Completed},
           {300, 4, 3, DrawWheelPayTaskState::Received},  // the end: the first of the equal largest
           {200, 4, 3, DrawWheelPayTaskState::None},
       }) {
    Pay(c.total, c.drawId);
    const config::ActivityTotalPay* task = Wrap().GetPayTask();
    ASSERT_NE(task, nullptr) << c.total << "/" << c.drawId;
    EXPECT_EQ(task->ID, c.taskId) << c.total << "/" << c.drawId;
    EXPECT_EQ(Wrap().GetPayTaskState(task), c.state) << c.total << "/" << c.drawId;
  }
  EXPECT_EQ(Wrap().GetPayTaskState(nullptr), DrawWheelPayTaskState::None);
  // The dialog polls this mask to redraw the recharge track, so a pay push has to raise it.
  EXPECT_TRUE(Data().IsDirty(DrawWheelDirtyMask::TurntablePay));
}

TEST_F(DrawWheelDataTest, SkipTimesNeverNegative) {
  // The threshold is 3, so 2 spins leave 1 and 7 leave 0 instead of -4. A push without the field
  // counts as 0 spins. For the smallest int, 3 + 2147483648 does not fit, and the answer is held
  // at 2147483647.
  for (const auto& [times, left] : std::vector<std::pair<std::optional<int>, int>>{
           {std::nullopt, 3}, {0, 3}, {2, 1}, {3, 0}, {7, 0}, {2147483647, 0}, {-2147483647 - 1, 2147483647}}) {
    Wheel(1, 0, "", "", true, times);
    EXPECT_EQ(Wrap().GetSkipTimes(), left) << times.value_or(-1);
  }
}

TEST_F(DrawWheelDataTest, PushesKeepListsInOrderAndCallThePendingCallbackOnce) {
  int calls = 0;
  std::optional<pbproto::TurntableSelectEnd> prize;
  Data().onDrawWheelResult = [&](std::optional<pbproto::TurntableSelectEnd> p) {
    ++calls;
    prize = p;
  };
  Wheel(1, 0, R"({"ID": 101, "Num": 1})", "", true, 0);
  EXPECT_EQ(calls, 0) << "an initial push keeps the callback pending";
  // The first later push fires the callback with the first entry of its list, 101 with Num 2; the
  // second entry, 102, is stored but not reported.
  Wheel(1, 0, R"({"ID": 101, "Num": 2}, {"ID": 102, "Num": 1})", R"({"ID": 201, "Num": 1})", false, 1);
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->ID, 101);
  EXPECT_EQ(prize->Num, 2);
  Wheel(1, 0, "", "", false, 2);
  EXPECT_EQ(calls, 1) << "the callback is cleared after its push";
  // Appended, never merged: the first entry of an id answers.
  EXPECT_EQ(Data()._gotList.size(), 3u);
  // The list now holds 101 with 1, 101 with 2 and 102 with 1, so the lookup gives 1, neither the
  // later 2 nor the sum 3.
  EXPECT_EQ(Data().GetGotCount(101), 1);
  EXPECT_EQ(Data().GetGotCount(102), 1);
  EXPECT_EQ(Data().GetGotCount(777), 0);
  EXPECT_EQ(Data().GetSelectedCount(201), 1);
  EXPECT_TRUE(Data().IsDirty(DrawWheelDirtyMask::Turntable));
  // An empty prize list calls with none.
  Data().onDrawWheelResult = [&](std::optional<pbproto::TurntableSelectEnd> p) {
    ++calls;
    prize = p;
  };
  Wheel(1, 0, "", "", false, 3);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(prize);
  // An initial push empties both lists.
  Wheel(2, 0, "", "", true, 3);
  EXPECT_TRUE(Data()._gotList.empty());
  EXPECT_TRUE(Data()._selectedList.empty());
}

TEST_F(DrawWheelDataTest, ASpinThroughTheServerCallsBackAndLeavesItsRewards) {
  // Starting from floor 1 and 3 spins lets the checks below prove that floor 2 and 4 spins came
  // from the server's answer and not from this push.
  Wheel(1, 201, "", "", true, 3);
  std::optional<pbproto::TurntableSelectEnd> prize;
  DrawWheelHelper::RequestDraw(1031, 1, [&](std::optional<pbproto::TurntableSelectEnd> p) { prize = p; });
  // The answer arrives through the loop, so the test has to step it. The reward list is a push of
  // its own and needs a second wait, since the prize alone does not prove that it has come.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return prize.has_value(); }));
  EXPECT_EQ(prize->ID, 201);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data()._rewards.has_value(); }));
  EXPECT_EQ(Data().Floor.Value(), 2);
  EXPECT_EQ(Data().Times.Value(), 4);
  std::optional<std::vector<pbproto::ItemShowInfo>> rewards = Data().TakeRewards();
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->size(), 1u);
  EXPECT_EQ((*rewards)[0].Num, 7);
  EXPECT_FALSE(Data().TakeRewards()) << "taken once";
  // Another show type leaves the rewards untouched.
  ASSERT_TRUE(bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowButterfly", "infoList": [{"ItemID": 1, "Num": 1}]})"));
  EXPECT_FALSE(Data()._rewards);

  DrawWheelHelper::RequestChoose(1031, 1, 203);
  DrawWheelHelper::RequestPayAward(1031, 1);
  // The requests need some frames to reach the server before its record of them is read.
  bed_.Loop().StepFrames(3);
  std::vector<pbproto::TurntableRequest> sent = bed_.Sent<pbproto::TurntableRequest>("TurntableRequest");
  // The draw and the choice share one message type and arrive in sending order; the recharge claim
  // goes out as another type and is counted apart.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].reqType, pbproto::TurntableReqType::TurntableReqTurn);
  // A draw must leave param1 unset, not send it as 0; only a choice carries an item ID there.
  EXPECT_FALSE(sent[0].ShouldSerializeparam1());
  EXPECT_EQ(sent[1].reqType, pbproto::TurntableReqType::TurntableReqSelect);
  EXPECT_EQ(sent[1].param1(), 203);
  std::vector<pbproto::ActivityDayAwardRequest> pay = bed_.Sent<pbproto::ActivityDayAwardRequest>("ActivityDayAwardRequest");
  ASSERT_EQ(pay.size(), 1u);
  EXPECT_EQ(pay[0].reqType, pbproto::ActivityPayReqType::ActivityPayReqTotal);
  EXPECT_EQ(pay[0].activityID, 1031);
}

TEST_F(DrawWheelDataTest, AGameLoginResetClearsTheWheel) {
  // Every field gets a value other than its default first, so a field that the reset forgot would
  // show up below.
  Wheel(2, 201, R"({"ID": 101, "Num": 1})", R"({"ID": 201, "Num": 1})", true, 5);
  Pay(300, 1);
  ASSERT_TRUE(bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowTurnable", "infoList": [{"ItemID": 1, "Num": 1}]})"));
  Data().onDrawWheelResult = [](std::optional<pbproto::TurntableSelectEnd>) {};
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(Data().Floor.Value(), 0);
  EXPECT_EQ(Data().Times.Value(), 0);
  EXPECT_EQ(Data().SelectId.Value(), 0);
  EXPECT_EQ(Data().TotalPay.Value(), 0);
  EXPECT_EQ(Data().TotalDrawID.Value(), 0);
  EXPECT_TRUE(Data()._gotList.empty());
  EXPECT_TRUE(Data()._selectedList.empty());
  EXPECT_FALSE(Data()._rewards);
  // An initial push keeps a pending callback, but a login reset drops it, so the next account's
  // first spin cannot call a screen of the previous one.
  EXPECT_FALSE(Data().onDrawWheelResult);
}

}  // namespace draw_wheel_data_test
}  // namespace activity
