// The dice board state on the activity test bed against the local game server: the answers before
// any summary, a roll through the server with its triggers, the cells merged by id, the lost
// connection, the skip settings, the entry's red dot and what a game login clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/board/dice/MillionaireData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ItemTable.h"
#include "config/rules/Activity.h"
#include "core/GameAgentBase.h"
#include "net/messages/millionaire.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace millionaire_data_test {

// The tests' server time in seconds; the season's start, end and closing times are laid around it.
constexpr std::int64_t kStart = 1750003200;

// Logs in to the local server with one running season, 71 of activity 1071, and made-up dice ids,
// so that each test starts from an empty board and delivers just the pushes it needs.
class MillionaireDataTest : public ::testing::Test {
 protected:
  MillionaireDataTest() : bed_({"testdata/server/activity.json", "testdata/server/boardstates.json"}) {}
  void SetUp() override {
    // The dice ids are static configuration shared by the whole test process, so they are saved
    // here and put back in TearDown for the tests that run afterwards.
    saved_ = {config::ParameterTable::MillionaireDice1, config::ParameterTable::MillionaireDice2,
              config::ParameterTable::MillionaireDice3};
    config::ParameterTable::MillionaireDice1 = 3101;
    config::ParameterTable::MillionaireDice2 = 3102;
    config::ParameterTable::MillionaireDice3 = 3103;
    // The text has four heading lines (names, types, names again, an empty one) before its single
    // data row.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n71,1071,1\n");
    // Lists the three dice only; item 9999, used for the red dot, is deliberately not among them.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n3101,1\n3102,1\n3103,1\n");
    ASSERT_TRUE(bed_.LogIn());
    Data();
    bed_.SetNow(kStart);
    // Playing began 100 seconds before now and ends 1000 seconds after it; closing follows 1000
    // seconds later.
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 71,
                                   .ActivityID = 1071,
                                   .StartTime = static_cast<std::uint32_t>(kStart - 100),
                                   .EndTime = static_cast<std::uint32_t>(kStart + 1000),
                                   .ClosedTime = static_cast<std::uint32_t>(kStart + 2000)}},
                                 true));
  }
  void TearDown() override {
    config::ParameterTable::MillionaireDice1 = saved_[0];
    config::ParameterTable::MillionaireDice2 = saved_[1];
    config::ParameterTable::MillionaireDice3 = saved_[2];
  }
  MillionaireData& Data() { return bed_.Agent().Get<MillionaireData>(); }
  // A failed ASSERT in a helper leaves the helper, not the test that called it, so the test's own
  // checks still run after it.
  void Summary(int cell, int freeTimes) {
    ASSERT_TRUE(bed_.Deliver("MillionaireNotify", R"({"ActivityID": 1071, "Turn": 1, "GameTurn": 1, "ID": )" +
                                                      std::to_string(cell) + R"(, "FreeTimes": )" + std::to_string(freeTimes) +
                                                      R"(, "DoubleTimes": 0})"));
  }
  // Sends the bag as a full list with one stack. In TheRedDot the row with item 9999 relies on
  // this: a die left from the row before would light the dot.
  void Hold(int itemId, int num) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "u1", "ItemID": )" +
                                               std::to_string(itemId) + R"(, "Num": )" + std::to_string(num) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }

  ActivityTestBed bed_;
  std::vector<std::int32_t> saved_;
};

TEST_F(MillionaireDataTest, BeforeAnySummary) {
  // The cell and the rolled number fall back to 1, the counters and the die to 0.
  EXPECT_EQ(MillionaireHelper::GetCurGridID(), 1);
  EXPECT_EQ(MillionaireHelper::GetFreeTimes(), 0);
  EXPECT_EQ(MillionaireHelper::GetGameTurn(), 0);
  EXPECT_EQ(MillionaireHelper::GetLastDiceNum(), 1);
  EXPECT_EQ(MillionaireHelper::GetLastDiceID(), 0);
  EXPECT_EQ(MillionaireHelper::GetGridInfo(1), nullptr);
  // A die in the bag is not enough while SumInfo is empty.
  Hold(3101, 1);
  EXPECT_FALSE(MillionaireHelper::CheckRedPoint(71));
}

TEST_F(MillionaireDataTest, ARollThroughTheServerAndItsTriggers) {
  // A trigger pushed before the next roll stays until that roll's request.
  ASSERT_TRUE(bed_.Deliver("MillionaireTriggerNotify",
                           R"({"ID": 9, "triggerType": "MillionaireTriggerFree", "Param1": 0, "Param2": 0})"));
  ASSERT_NE(MillionaireHelper::GetTrigger(9), nullptr);
  // Triggers set no dirty flag; the dialog asks for them on arrival instead.
  EXPECT_FALSE(Data().IsDirty());
  Data().SendReqNormal();
  // The request drops old triggers at once, before the server has answered.
  EXPECT_EQ(MillionaireHelper::GetTrigger(9), nullptr);
  EXPECT_EQ(MillionaireHelper::GetLastDiceID(), 3101);
  // The server's answer is a roll of 4, which takes the hero from cell 1 to cell 5.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return MillionaireHelper::GetCurGridID() == 5; }));
  EXPECT_EQ(MillionaireHelper::GetLastDiceNum(), 4);
  EXPECT_EQ(MillionaireHelper::GetGameTurn(), 2);
  // The trigger of the new roll carries the id of the cell landed on.
  const pbproto::MillionaireTriggerNotify* trigger = MillionaireHelper::GetTrigger(5);
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->triggerType, pbproto::MillionaireTriggerType::MillionaireTriggerUpgrade);
  ASSERT_NE(MillionaireHelper::GetGridInfo(5), nullptr);
  EXPECT_EQ(MillionaireHelper::GetGridInfo(5)->Exp, 30);

  // These two throws go out back to back, which works because the node leaves the check of
  // RollPending to its callers.
  Data().SendReqIgnore({1, 6});
  EXPECT_EQ(MillionaireHelper::GetLastDiceID(), 3102);
  EXPECT_TRUE(Data().TriggerInfos.empty());
  Data().SendReqSelect(3);
  EXPECT_EQ(MillionaireHelper::GetLastDiceID(), 3103);
  // Gives the queued requests some frames to reach the server before they are read back.
  bed_.Loop().StepFrames(3);
  std::vector<pbproto::MillionaireRequest> sent = bed_.Sent<pbproto::MillionaireRequest>("MillionaireRequest");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].channel, pbproto::MillionaireRequestType::MillionaireRequestNormal);
  // Points is filled by the throw with bans alone; the chosen number of the third request is read
  // through selectPoint.
  EXPECT_TRUE(sent[0].points.empty());
  EXPECT_EQ(sent[1].channel, pbproto::MillionaireRequestType::MillionaireRequestIgnore);
  EXPECT_EQ(sent[1].points, (std::vector<std::int32_t>{1, 6}));
  EXPECT_EQ(sent[2].channel, pbproto::MillionaireRequestType::MillionaireRequestSelect);
  EXPECT_EQ(sent[2].selectPoint(), 3);
}

TEST_F(MillionaireDataTest, CellsMergeById) {
  ASSERT_TRUE(bed_.Deliver(
      "MillionaireSlotNotify",
      R"({"isInit": true, "infoLit": [{"Id": 1, "ExtraQuality": 0, "Exp": 1}, {"Id": 2, "ExtraQuality": 0, "Exp": 2}]})"));
  EXPECT_TRUE(Data().IsDirty(MillionaireFlag::Slot));
  // The second push is partial: cell 1 is kept, cell 2 overwritten and cell 3 added.
  ASSERT_TRUE(bed_.Deliver(
      "MillionaireSlotNotify",
      R"({"isInit": false, "infoLit": [{"Id": 2, "ExtraQuality": 1, "Exp": 9}, {"Id": 3, "ExtraQuality": 0, "Exp": 3}]})"));
  ASSERT_EQ(Data().Infos.size(), 3u);
  EXPECT_EQ(MillionaireHelper::GetGridInfo(1)->Exp, 1);
  EXPECT_EQ(MillionaireHelper::GetGridInfo(2)->Exp, 9);
  EXPECT_EQ(MillionaireHelper::GetGridInfo(2)->ExtraQuality, 1);
  // A new full list drops the cells it does not name, so one entry is left.
  ASSERT_TRUE(bed_.Deliver("MillionaireSlotNotify", R"({"isInit": true, "infoLit": [{"Id": 4, "ExtraQuality": 0, "Exp": 4}]})"));
  ASSERT_EQ(Data().Infos.size(), 1u);
  EXPECT_EQ(MillionaireHelper::GetGridInfo(1), nullptr);
}

TEST_F(MillionaireDataTest, ALostConnectionForgetsTheRoll) {
  ASSERT_TRUE(bed_.Deliver("MillionaireRollNotify", R"({"point": 5, "reqType": "MillionaireRequestNormal"})"));
  // Set by hand because no request was sent; its return to 0 then shows that the disconnect has
  // been handled.
  Data().LastReqDiceID = 3101;
  bed_.Loop().Server().Drop(bed_.Loop().LastSession());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return MillionaireHelper::GetLastDiceID() == 0; }));
  // This is the fallback, not the 5 delivered above.
  EXPECT_EQ(MillionaireHelper::GetLastDiceNum(), 1);
}

TEST_F(MillionaireDataTest, AThrowIsPendingUntilItsRollOrALostConnection) {
  EXPECT_FALSE(Data().RollPending);
  Data().SendReqNormal();
  EXPECT_TRUE(Data().RollPending);
  // RollInfo is filled and the flag dropped in the same handler, so once the one is seen the other
  // must hold.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().RollInfo.has_value(); }));
  EXPECT_FALSE(Data().RollPending) << "the roll push ends it";

  Data().SendReqSelect(3);
  EXPECT_TRUE(Data().RollPending);
  bed_.Loop().Server().Drop(bed_.Loop().LastSession());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Data().RollPending; })) << "a lost connection ends it";
  // Send raises the flag whatever the state of the connection, so the reset below has something to
  // clear.
  Data().SendReqIgnore({2});
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(Data().RollPending) << "and a game login's reset";
}

TEST_F(MillionaireDataTest, TheSkipSettings) {
  EXPECT_FALSE(MillionaireHelper::GetSettingOnOfSkipUpgrade());
  EXPECT_FALSE(MillionaireHelper::GetSettingOnOfSkipAni());
  MillionaireHelper::SetSettingOnOfSkipUpgrade(true);
  EXPECT_TRUE(MillionaireHelper::GetSettingOnOfSkipUpgrade());
  EXPECT_FALSE(MillionaireHelper::GetSettingOnOfSkipAni());
  // Ends with the two settings the other way round, which would fail if they shared a key.
  MillionaireHelper::SetSettingOnOfSkipAni(true);
  MillionaireHelper::SetSettingOnOfSkipUpgrade(false);
  EXPECT_FALSE(MillionaireHelper::GetSettingOnOfSkipUpgrade());
  EXPECT_TRUE(MillionaireHelper::GetSettingOnOfSkipAni());
}

TEST_F(MillionaireDataTest, TheRedDot) {
  struct Case {
    int freeTimes;
    int heldItem;
    int held;
    bool dot;
  };
  // One free roll is enough without dice, each of the three dice is enough without free rolls, and
  // five of another item are not.
  for (const Case& c : {Case{1, 3101, 0, true}, Case{0, 3101, 0, false}, Case{0, 3101, 1, true}, Case{0, 3102, 2, true},
                        Case{0, 3103, 1, true}, Case{0, 9999, 5, false}}) {
    Summary(2, c.freeTimes);
    Hold(c.heldItem, c.held);
    EXPECT_EQ(MillionaireHelper::CheckRedPoint(71), c.dot) << c.freeTimes << " free, " << c.held << " of " << c.heldItem;
  }
  // After the playing time: off, free rolls or not.
  Summary(2, 3);
  // Exactly the season's EndTime: the end second itself already counts as over.
  bed_.SetNow(kStart + 1000);
  EXPECT_FALSE(MillionaireHelper::CheckRedPoint(71));
}

TEST_F(MillionaireDataTest, AGameLoginResetEmptiesTheBoard) {
  Summary(7, 2);
  ASSERT_TRUE(bed_.Deliver("MillionaireRollNotify", R"({"point": 5, "reqType": "MillionaireRequestNormal"})"));
  ASSERT_TRUE(bed_.Deliver("MillionaireSlotNotify", R"({"isInit": true, "infoLit": [{"Id": 4, "ExtraQuality": 0, "Exp": 4}]})"));
  ASSERT_TRUE(bed_.Deliver("MillionaireTriggerNotify",
                           R"({"ID": 9, "triggerType": "MillionaireTriggerFree", "Param1": 0, "Param2": 0})"));
  // Empties the node's data directly, without a real second login.
  core::GameAgentBase::ResetDatas();
  // Back to the fallback of 1 rather than cell 7 from the summary.
  EXPECT_EQ(MillionaireHelper::GetCurGridID(), 1);
  EXPECT_EQ(MillionaireHelper::GetFreeTimes(), 0);
  EXPECT_EQ(MillionaireHelper::GetLastDiceNum(), 1);
  EXPECT_TRUE(Data().Infos.empty());
  EXPECT_EQ(MillionaireHelper::GetTrigger(9), nullptr);
}

}  // namespace millionaire_data_test
}  // namespace activity
