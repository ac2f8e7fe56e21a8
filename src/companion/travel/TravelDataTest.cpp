/*
 * Checks the stored travel state, the flags raised by pushes, and the helper rules that build on
 * both. Flags last only for a frame, so the tests that compare them put a watcher in place before
 * pushing and look at the masks it gathered; stored values are simply read afterwards. A few tests
 * call the handlers directly, to fit several messages into one frame or to pass one without its
 * record. The helper tests reuse the same login and add small house and event tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/CompanionServices.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/testing/CompanionTestBed.h"
#include "companion/travel/TravelData.h"
#include "companion/travel/TravelHelper.h"
#include "config/ItemTable.h"
#include "config/TravelAddition.h"
#include "config/TravelEventTable.h"
#include "config/TravelHouseLevelTable.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "net/ServerTime.h"
#include "player/testing/PlayerTestBed.h"

namespace companion {
namespace {

// The defaults describe a quiet walk: no throw, no event type, done, nothing passed. A case then
// names only the fields that matter to it.
struct Walk {
  int curId;
  int dice = 0;
  int type = 0;
  bool done = true;
  bool passEnding = false;
};

// The fixed parts are what later tests look for: moon-elder counts 2 and 3, a Kannon count of 4
// and one buff with the id 9.
std::string TravelJson(const Walk& w) {
  return "{\"isInit\": false, \"info\": {\"CurID\": " + std::to_string(w.curId) +
         ", \"LastDicePoint\": " + std::to_string(w.dice) + ", \"CurEvent\": 7, \"CurEventType\": " + std::to_string(w.type) +
         ", \"Done\": " + (w.done ? "true" : "false") +
         ", \"MoonElder\": [{\"BeautyId\": 1, \"Count\": 2}, {\"BeautyId\": 2, \"Count\": 3}], \"Kannon\": 4, "
         "\"Additions\": [{\"Id\": 9, \"Count\": 1}], \"IsPassByEvent\": false, \"TriggerByPassByEvent\": " +
         (w.passEnding ? "true" : "false") + "}}";
}

class TravelDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Travel();
    bed_.LogIn("t-ann");
  }
  TravelData& Travel() { return bed_.Agent().Get<TravelData>(); }
  // The TravelTag flags of the frame in which each push arrived, in order.
  std::vector<std::int32_t> FlagsOf(const std::vector<std::pair<std::string, std::string>>& pushes) {
    std::vector<std::int32_t> frames;
    bed_.Items().Player().WatchFrames([&] {
      // Frames without a change are skipped, so the result has one mask for each frame that had
      // flags up, not one for each frame run.
      if (!Travel().IsDirty()) return;
      std::int32_t mask = 0;
      // The loop ends at 256, the highest TravelTag; a new flag above it would go unseen until
      // this bound is raised.
      for (std::int32_t bit = 1; bit <= 256; bit <<= 1) {
        if (Travel().IsDirty(static_cast<TravelTag>(bit))) mask |= bit;
      }
      frames.push_back(mask);
    });
    for (const auto& [message, fields] : pushes) bed_.Push(message, fields);
    // The watcher writes to the local frames list by reference, so it must be removed before this
    // function returns.
    bed_.Items().Player().StopWatching();
    return frames;
  }
  // Builds the expected mask: DiceID, Roll and Info give 1 + 4 + 64 = 69.
  static std::int32_t Flags(std::initializer_list<TravelTag> tags) {
    std::int32_t mask = 0;
    for (TravelTag t : tags) mask |= static_cast<std::int32_t>(t);
    return mask;
  }

  CompanionTestBed bed_;
};

TEST_F(TravelDataTest, NeutralAnswersBeforeAnyTravelState) {
  EXPECT_EQ(Travel().LastDicePoint(), 0);
  EXPECT_EQ(Travel().CurEventType(), pbproto::TravelType::TravelNone);
  EXPECT_FALSE(Travel().IsEventDone());
  // Without a state the two questions part ways: no event is done, yet nothing is open either, so
  // isDone is true.
  EXPECT_TRUE(Travel().isDone());
  EXPECT_EQ(Travel().MoonElder(), nullptr);
  EXPECT_EQ(Travel().GetAddition(9), nullptr);
  EXPECT_EQ(BeautyHelper::GetMoonElderCount(bed_.Agent()), 0);
}

TEST_F(TravelDataTest, APositionMovesOnceAndAgainAfterADroppedConnection) {
  using T = TravelTag;
  // The first push moves from 0 to 5 with a throw of 3. The second repeats grid 5 without a throw,
  // so only Info is left. The third moves to 6 and carries the passing-event mark.
  const auto frames = FlagsOf({{"TravelNotify", TravelJson({5, 3})},
                               {"TravelNotify", TravelJson({5, 0})},
                               {"TravelNotify", TravelJson({6, 0, 0, true, true})}});
  EXPECT_EQ(frames, (std::vector<std::int32_t>{Flags({T::DiceID, T::Roll, T::Info}), Flags({T::Info}),
                                               Flags({T::DiceID, T::Info, T::PassingEventEnding})}));
  EXPECT_EQ(Travel().StepID, 6);
  // The two moon-elder entries, 2 and 3, are added up.
  EXPECT_EQ(BeautyHelper::GetMoonElderCount(bed_.Agent()), 5);
  EXPECT_EQ(BeautyHelper::GetKannonCount(bed_.Agent()), 4);
  ASSERT_NE(Travel().GetAddition(9), nullptr);

  bed_.Items().Game().Drop(bed_.Items().Loop().LastSession());
  // The drop is noticed while the loop runs, so the test steps it until the handler has cleared
  // the position.
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return Travel().StepID == 0; }));
  bed_.LogIn("t-ann");
  const auto again = FlagsOf({{"TravelNotify", TravelJson({6, 0})}});
  // Grid 6 is the same as before the drop, but against the cleared StepID it counts as a move; the
  // throw of 0 raises no Roll.
  EXPECT_EQ(again, (std::vector<std::int32_t>{Flags({T::DiceID, T::Info})}));
}

TEST_F(TravelDataTest, AMoonElderEventEndsOnlyFromOpenToDone) {
  const auto end = static_cast<std::int32_t>(TravelTag::EndChoiceRoll);
  struct Case {
    Walk before;
    Walk after;
    bool ends;
  };
  const Case cases[] = {
      {{1, 0, 5, false}, {1, 0, 5, true}, true},   // open to done
      {{1, 0, 5, true}, {1, 0, 5, true}, false},   // already done
      {{1, 0, 8, false}, {1, 0, 5, true}, false},  // another event before
      {{1, 0, 5, false}, {1, 0, 8, true}, false},  // another event after
  };
  for (const Case& c : cases) {
    const auto frames = FlagsOf({{"TravelNotify", TravelJson(c.before)}, {"TravelNotify", TravelJson(c.after)}});
    // Both pushes must have had a frame of their own, or frames[1] would not belong to the second.
    ASSERT_EQ(frames.size(), 2u);
    // Only the second frame is judged, because the first also depends on the state the previous
    // case left behind.
    EXPECT_EQ((frames[1] & end) != 0, c.ends) << c.before.type << "->" << c.after.type;
  }
}

TEST_F(TravelDataTest, ATravelStateWithoutItsRecordIsLoggedAndIgnored) {
  bed_.Push("TravelNotify", TravelJson({5, 3}));
  core::LogCapture log;
  // The handler is called directly with an empty message, so the record is surely absent.
  Travel().OnTravelNotify(pbproto::TravelNotify());
  EXPECT_TRUE(log.Contains("a TravelNotify without its travel state is ignored"));
  // The earlier grid and throw are still there, as the refusal comes before anything is written.
  EXPECT_EQ(Travel().StepID, 5);
  EXPECT_EQ(Travel().LastDicePoint(), 3);
}

TEST_F(TravelDataTest, TwoTravelRewardPushesInAFrameKeepBothListsInOrder) {
  pbproto::ItemShowNotify first;
  first.showType = pbproto::ItemShowType::ItemShowTravel;
  first.infoList.resize(2);
  first.infoList[0].ItemID = 1;
  first.infoList[1].ItemID = 2;
  // The copies keep the travel kind and the ids 1 and 2; only what is changed below sets them
  // apart.
  pbproto::ItemShowNotify second = first;
  second.infoList.resize(1);
  second.infoList[0].ItemID = 3;
  pbproto::ItemShowNotify other = first;
  other.showType = pbproto::ItemShowType::ItemShowNormal;
  // Flags left by the login are cleared, so the one tested below comes from these calls.
  Travel().ClearDirty();
  Travel().OnItemShow(first);
  // This message holds the ids 1 and 2 as well, so letting it through would give 1, 2, 1, 2, 3.
  Travel().OnItemShow(other);
  Travel().OnItemShow(second);
  EXPECT_TRUE(Travel().IsDirty(TravelTag::ItemShow));
  ASSERT_TRUE(Travel().LastShowInfos);
  std::vector<int> ids;
  for (const auto& item : *Travel().LastShowInfos) ids.push_back(item.ItemID);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

TEST_F(TravelDataTest, AHouseRiseIsAnUpgradeOnlyInAnUpdate) {
  const std::string house2 = R"({"ID": 3, "Lv": 2})";
  const std::string house3 = R"({"ID": 3, "Lv": 3})";
  // The full list sets the starting level 2 before the watcher is in place, so this push is not
  // recorded.
  bed_.Push("TravelHouseNotify", "{\"isInit\": true, \"houseList\": [" + house2 + "]}");
  std::vector<std::pair<bool, bool>> seen;  // (IsUpgrade of 3, IsHouseDirty of 4)
  bed_.Items().Player().WatchFrames([&] {
    if (Travel().IsDirty(TravelTag::HouseInfos)) {
      // House 4 is in no push. Asking for it adds it at level 1 without a change mark, so the
      // second value stays false.
      seen.emplace_back(Travel().GetHouseInfo(3).IsUpgrade, Travel().IsHouseDirty(4));
    }
  });
  bed_.Push("TravelHouseNotify", "{\"isInit\": false, \"houseList\": [" + house3 + "]}");
  // The level rises from 3 to 4 here too, but in a full list, which must not count as an upgrade.
  bed_.Push("TravelHouseNotify", R"({"isInit": true, "houseList": [{"ID": 3, "Lv": 4}]})");
  bed_.Items().Player().StopWatching();
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
  EXPECT_FALSE(Travel().GetHouseInfo(3).IsUpgrade);
  EXPECT_FALSE(Travel().IsHouseDirty(3));     // no house push in this frame
  EXPECT_EQ(Travel().GetHouseInfo(8).Lv, 1);  // a house never seen
}

TEST_F(TravelDataTest, ChoicesTipsAndTravelUnlocksAreKept) {
  bed_.Push("TravelChoiceResultNotify", R"({"Id": 4, "DicePoint": 2, "Param": [1.5]})");
  EXPECT_EQ(Travel().ChoiceDicePoint(), 2);
  ASSERT_TRUE(bed_.Items().Game().Tip(bed_.Items().Loop().LastSession(), pbproto::SystemTipType::SystemTipTravelDelay, "later"));
  // The tip arrives through the loop rather than through Push, so the test steps until it is
  // stored.
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return Travel().lastTip.has_value(); }));
  EXPECT_EQ(*Travel().lastTip, "later");
  bed_.Push("BeautyUnlockNotify", R"({"unlockedBeautyId": 12, "ByTravel": false})");
  // The id stays 0 because the first unlock did not come from travel; the same id with the mark
  // set is then taken.
  EXPECT_EQ(Travel().unlockBeautyID, 0);
  bed_.Push("BeautyUnlockNotify", R"({"unlockedBeautyId": 12, "ByTravel": true})");
  EXPECT_EQ(Travel().unlockBeautyID, 12);
}

TEST_F(TravelDataTest, TheLoginResetForgetsTheWalkTheChoiceAndTheHouses) {
  bed_.Push("TravelNotify", TravelJson({5, 3}));
  bed_.Push("TravelChoiceResultNotify", R"({"Id": 4, "DicePoint": 2})");
  bed_.Push("TravelHouseNotify", R"({"isInit": true, "houseList": [{"ID": 3, "Lv": 2}]})");
  // No push sets this answer, as the screens write it, so the test sets it by hand to see it
  // cleared.
  Travel().lastChoice = true;
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(Travel().info);
  EXPECT_FALSE(Travel().choiceNotify);
  EXPECT_FALSE(Travel().lastChoice);
  EXPECT_TRUE(Travel().HouseInfos.empty());
  EXPECT_EQ(Travel().StepID, 0);
}

class TravelHelperTest : public TravelDataTest {
 protected:
  void SetUp() override {
    // The base setup comes first, so the login is done before the extra tables are filled.
    TravelDataTest::SetUp();
    // House 3 has levels 1 to 3; level 2 costs 100 diamonds (item 1), level 3 costs 10,000.
    player::LoadCsvText(config::TravelHouseLevelTable::Instance(),
                        "ID,Level,UpgradeCost\nint32,int32,list<int32>\na,b,c\n,,\n"
                        "3,1,\n3,2,\"1,100\"\n3,3,\"1,10000\"\n");
    // Event 7 names its house as 3.9, which must be read as house 3; event 8 has no parameter and
    // so leads to house 0.
    player::LoadCsvText(config::TravelEventTable::Instance(),
                        "ID,Type,ParamList\nint32,TravelType,list<double>\na,b,c\n,,\n7,3,3.9\n8,3,\n");
  }
  // Both tables are shared instances, so their rows must not outlive the test.
  void TearDown() override {
    config::TravelHouseLevelTable::Instance().Unload();
    config::TravelEventTable::Instance().Unload();
  }
  core::GameAgent& A() { return bed_.Agent(); }
};

TEST_F(TravelHelperTest, AnEventHouseIsAtItsTopWhenNoNextLevelExists) {
  // It starts at -1, a value none of the calls below should give, so an output left unwritten
  // would show.
  std::int32_t house = -1;
  // House 3 has not been pushed yet and counts as level 1; a row for level 2 exists, so it is not
  // at its top.
  EXPECT_FALSE(TravelHelper::IsEventHouseFullMaxLv(A(), 7, pbproto::TravelType::TravelHouse, &house));
  EXPECT_EQ(house, 3);
  // The event is the same but the type is not a house, so the output goes back to 0 and the answer
  // is false.
  EXPECT_FALSE(TravelHelper::IsEventHouseFullMaxLv(A(), 7, pbproto::TravelType::TravelScore, &house));
  EXPECT_EQ(house, 0);
  EXPECT_FALSE(TravelHelper::IsEventHouseFullMaxLv(A(), 99, pbproto::TravelType::TravelHouse, &house));
  EXPECT_EQ(house, 0);
  bed_.Push("TravelHouseNotify", R"({"isInit": true, "houseList": [{"ID": 3, "Lv": 3}]})");
  // Level 3 is the last row of house 3, so no next level is found.
  EXPECT_TRUE(TravelHelper::IsEventHouseFullMaxLv(A(), 7, pbproto::TravelType::TravelHouse, &house));
  // No level rows exist for house 0, so it also counts as being at its top.
  EXPECT_TRUE(TravelHelper::IsEventHouseFullMaxLv(A(), 8, pbproto::TravelType::TravelHouse, &house));  // house 0
  EXPECT_EQ(house, 0);
}

TEST_F(TravelHelperTest, AHouseLevelAtTheIntsEndsHasNoNextLevel) {
  // Adding 1 to the highest int would overflow, so the next level must not be computed blindly; at
  // the lowest int the sum is valid but no row has it.
  for (const char* lv : {"2147483647", "-2147483648"}) {
    SCOPED_TRACE(lv);
    bed_.Push("TravelHouseNotify", std::string(R"({"isInit": true, "houseList": [{"ID": 3, "Lv": )") + lv + "}]}");
    EXPECT_TRUE(TravelHelper::IsHouseFullMaxLv(A(), 3));
    EXPECT_FALSE(TravelHelper::CanHouseUpgradeShow(A(), 3));
  }
}

TEST_F(TravelHelperTest, ASilencedOfferWaitsForTheNextUtcDay) {
  // 20000 whole days after the epoch is a UTC midnight; the offer is silenced 100 seconds later.
  const std::int64_t day = 20000LL * 86400;
  bed_.Push("TravelHouseNotify",
            "{\"isInit\": true, \"houseList\": [{\"ID\": 3, \"Lv\": 1, \"PopupTime\": " + std::to_string(day + 100) + "}]}");
  auto& clock = A().Get<net::ServerTime>();
  // The last second of that same day, given in nanoseconds.
  clock.SetServerTime((day + 86399) * 1000000000LL);
  EXPECT_FALSE(TravelHelper::CanHouseUpgradeShow(A(), 3));  // 50 diamonds of 100, and silenced today
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 150}]})");
  // The clock is set again after the push, so this check stands on the same second as the one
  // before.
  clock.SetServerTime((day + 86399) * 1000000000LL);
  EXPECT_FALSE(TravelHelper::CanHouseUpgradeShow(A(), 3));  // affordable, silenced today
  // One second later the new day begins. Only 86,300 seconds have passed since the silencing, so
  // the calendar day decides and not a span of 24 hours.
  clock.SetServerTime((day + 86400) * 1000000000LL);
  EXPECT_TRUE(TravelHelper::CanHouseUpgradeShow(A(), 3));
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 50}]})");
  // The day is still the new one; now 50 diamonds against a cost of 100 hold the offer back.
  EXPECT_FALSE(TravelHelper::CanHouseUpgradeShow(A(), 3));  // not affordable
}

TEST_F(TravelHelperTest, AnswersGoOutAsTravelRequests) {
  TravelHelper::SendSelectReq(A(), false);
  TravelHelper::SendSelectReq(A(), true);
  TravelHelper::SendSelectIntParam(A(), {4, 5});
  TravelHelper::SendNoMentionToday(A(), 3);
  // All four messages must have reached the server side before they are compared by position.
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 4));
  const auto sent = bed_.Sent<pbproto::TravelRequest>("TravelRequest");
  ASSERT_EQ(sent.size(), 4u);
  // A no is sent as an explicit 0 and a yes as 1, so neither is an empty list.
  EXPECT_EQ(sent[0].intParam, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(sent[1].intParam, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(sent[2].intParam, (std::vector<std::int32_t>{4, 5}));
  EXPECT_EQ(sent[3].reqType, pbproto::TravelRequestType::TravelReqNoPopup);
  EXPECT_EQ(sent[3].intParam, (std::vector<std::int32_t>{3}));
  // The field stays unset unless a request asks for it.
  EXPECT_FALSE(sent[0].ShouldSerializetenTimes());
}

TEST_F(TravelHelperTest, BuffDescriptionsNeedAValueForEachPlaceholder) {
  config::TravelAddition cfg;
  cfg.ID = 21;
  cfg.Type = pbproto::TravelAdditionType::TravelAdditionMiscPct;
  struct Case {
    const char* tip;
    std::vector<double> values;
    const char* text;
  };
  // Two placeholders with two values are filled in. One value for two placeholders, or an unclosed
  // brace, gives an empty text. A tip without placeholders needs no values.
  const Case cases[] = {
      {"+{0}% for {1} steps", {5, 3}, "+5% for 3 steps"},
      {"{0} and {1}", {1.5}, ""},
      {"broken {0", {1}, ""},
      {"plain", {}, "plain"},
  };
  for (const Case& c : cases) {
    cfg.AwardTip = c.tip;
    // A new capture for each case keeps the count below to that case alone.
    core::LogCapture log;
    EXPECT_EQ(TravelHelper::GetAdditionDesc(cfg, c.values), c.text) << c.tip;
    // An empty text must come with exactly one logged error, and a good text with none.
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[TravelDialog]  AwardTip"), std::string(c.text).empty() ? 1u : 0u) << c.tip;
  }
}

TEST_F(TravelHelperTest, TheSeasonComesFromTheActivitySlot) {
  // With no season source installed the answer is -1.
  EXPECT_EQ(TravelHelper::SeasonID(), -1);
  CompanionServices::Get().activitySeasonId = [] { return 7; };
  EXPECT_EQ(TravelHelper::SeasonID(), 7);
  // The services are shared, so the stub must not stay for the next test.
  CompanionServices::Reset();
}

}  // namespace
}  // namespace companion
