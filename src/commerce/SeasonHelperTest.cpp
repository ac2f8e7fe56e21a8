// The season rules: the season comparisons, the liveness medal, the target quests' progress and
// red dots, the preview's day and red dot, the season pass claim the local server receives, the
// end of the season pass and the pre-order push.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "commerce/BattlePassData.h"
#include "commerce/SeasonData.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivityLivenessTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonPreviewRewardTable.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/params/Commerce.h"
#include "data/params/Commerce2.h"
#include "net/ServerTime.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"

namespace commerce {
namespace {

using S = SeasonHelper;
using pbproto::QuestStateType;

// The season row that SetUp loads and the pass that PushPass sends records for. An id such as 99
// or kPassId + 1000 serves in the tests as one that has no row or record.
constexpr std::int32_t kSeason = 31;
constexpr std::int32_t kPassId = 100001001;

// Fills the id and the state alone; the other fields keep their defaults.
pbproto::QuestInfo Quest(int id, QuestStateType state) {
  pbproto::QuestInfo q;
  q.QuestID = id;
  q.State = state;
  return q;
}

class SeasonHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().Get<BattlePassData>();
    Agent().Get<SeasonData>();
    bed_.LogIn();
    // The text has four heading lines (names, types, lower-case names, a blank row) before the
    // data. The one row is season 31 of activity 100, turn 1.
    player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,1\n");
    // Quests of type 1 are keyed by their sub type. For other types the sub type is folded to 0,
    // so the liveness quests sit under {2, 0} whatever sub type the caller asks for. A key that
    // was never filled gives an empty list. The lambda holds `this`, so the hook must be reset
    // before the fixture goes away.
    SeasonServices::Get().questList = [this](std::int32_t type, std::int32_t, std::int32_t sub, bool includePre) {
      const auto it = quests_.find({type, type == 1 ? sub : 0});
      std::vector<pbproto::QuestInfo> out;
      if (it == quests_.end()) return out;
      for (const auto& [q, needsPre] : it->second) {
        if (includePre || !needsPre) out.push_back(q);
      }
      return out;
    };
    // These parameters are static and would carry over into the next test, so they are copied
    // before a test body changes them.
    saved_ = {config::ClientParameterTable::SlgSeasonTargetShow, config::ClientParameterTable::BeautySeasonTargetShow};
    savedTypes_ = config::ClientParameterTable::SeasonTargetQuestSubType;
    savedS8Types_ = config::ClientParameterTable::SeasonS8TargetQuestSubType;
  }
  void TearDown() override {
    config::ActivitySeasonTable::Instance().Unload();
    SeasonServices::Reset();
    BattlePassServices::Reset();
    config::ClientParameterTable::SlgSeasonTargetShow = saved_.first;
    config::ClientParameterTable::BeautySeasonTargetShow = saved_.second;
    config::ClientParameterTable::SeasonTargetQuestSubType = savedTypes_;
    config::ClientParameterTable::SeasonS8TargetQuestSubType = savedS8Types_;
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  // The table hands out const rows, but the tests have to load nested tables into one. The row
  // must exist, so this is for use between SetUp and TearDown only.
  config::ActivitySeason& Season() {
    return const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(kSeason));
  }
  // `drawn` and `drawn2` are pasted as they are between the brackets of a JSON array, so they are
  // comma-separated levels, and "" means none. PushPass(2, "1", "", false) sends Index 2,
  // DrawLevel [1], DrawLevel2 [] and Level2Unlock false.
  void PushPass(int index, const std::string& drawn, const std::string& drawn2, bool bought, long long expire = 0) {
    bed_.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": )" + std::to_string(kPassId) + R"(, "Index": )" +
                                      std::to_string(index) + R"(, "Value": 0, "DrawLevel": [)" + drawn +
                                      R"(], "DrawLevel2": [)" + drawn2 + R"(], "Level2Unlock": )" + (bought ? "true" : "false") +
                                      R"(, "ExpireTime": )" + std::to_string(expire) + "}]}");
  }
  // The server time is set in nanoseconds, hence the factor; the tests think in seconds.
  void SetNow(std::int64_t seconds) { Agent().Get<net::ServerTime>().SetServerTime(seconds * 1000000000LL); }

  CommerceTestBed bed_;
  // (show type, sub type) -> quests with whether their prerequisite is still open.
  std::map<std::pair<int, int>, std::vector<std::pair<pbproto::QuestInfo, bool>>> quests_;
  std::pair<std::int32_t, std::int32_t> saved_;
  data::CpQuestSubTypeList savedTypes_, savedS8Types_;
};

TEST_F(SeasonHelperTest, TheSeasonComparisonsReadThePlayersSeason) {
  Agent().Get<player::PlayerData>().info.seasonID = 5;
  // The two thresholds sit on either side of the boundary: season 5 against 5 counts as reached,
  // so the comparison includes equality, and 5 against 6 does not.
  config::ClientParameterTable::SlgSeasonTargetShow = 5;
  config::ClientParameterTable::BeautySeasonTargetShow = 6;
  ASSERT_TRUE(Agent().Get<player::PlayerData>().HasProfile()) << "the login gives the profile";
  EXPECT_EQ(S::GetSeason(Agent()), 5);
  EXPECT_TRUE(S::CheckIsMoreThanSlgSeason(Agent()));
  EXPECT_FALSE(S::CheckIsMoreThanBeautySeason(Agent()));
  // Dropping the profile makes the season fall back to 1, which is below the threshold of 5, and
  // the liveness value fall back to 0.
  Agent().Get<player::PlayerData>().OnReset();
  EXPECT_EQ(S::GetSeason(Agent()), 1);  // before the profile
  EXPECT_FALSE(S::CheckIsMoreThanSlgSeason(Agent()));
  EXPECT_EQ(S::GetSeasonLivenessValue(Agent()), 0);
}

TEST_F(SeasonHelperTest, TheMedalIsThatOfTheHighestThresholdReached) {
  // The two empty results have different causes, and the second needs the medal table to be still
  // unloaded, so both checks stay above the load.
  EXPECT_EQ(S::GetSeasonLivenessIconByValue(500, 99), "");       // no season row
  EXPECT_EQ(S::GetSeasonLivenessIconByValue(500, kSeason), "");  // no medal table
  player::LoadCsvText(*Season().ActivityLivenessTable(), "Value,Icon\nint32,string\nvalue,icon\n,\n100,m1\n200,m2\n400,m3\n");
  // The values probe both sides of a threshold: 99 is below the first row and has no medal, 199
  // still has that of 100, and 5000 stays on the last row.
  const std::pair<long long, const char*> cases[] = {{99, ""}, {100, "m1"}, {199, "m1"}, {200, "m2"}, {5000, "m3"}};
  for (const auto& [value, icon] : cases) EXPECT_EQ(S::GetSeasonLivenessIconByValue(value, kSeason), icon) << value;
}

TEST_F(SeasonHelperTest, TargetProgressAndRedDots) {
  // No quests must give 0, not the result of dividing by zero.
  EXPECT_EQ(S::GetSeasonTaskProgressByIndex(7, kSeason), 0.0f);  // an empty tab
  quests_[{1, 7}] = {{Quest(1, QuestStateType::QuestStateAward), false},
                     {Quest(2, QuestStateType::QuestStateInProcess), false},
                     {Quest(3, QuestStateType::QuestStateComplete), true},
                     {Quest(4, QuestStateType::QuestStateLocked), false}};
  // Awarded and complete quests both count as done: 1 and 3 out of four make 0.5. Leaving out
  // quest 3, whose prerequisite is open, would give 1 of 3 instead.
  EXPECT_FLOAT_EQ(S::GetSeasonTaskProgressByIndex(7, kSeason), 0.5f);  // prerequisites counted
  EXPECT_FALSE(S::CheckSeasonTaskRedDot(7, kSeason));                  // the claimable one waits for its prerequisite
  quests_[{1, 8}] = {{Quest(5, QuestStateType::QuestStateComplete), false}};
  EXPECT_TRUE(S::CheckSeasonTaskRedDot(8, kSeason));

  config::ClientParameterTable::SeasonTargetQuestSubType = {pbproto::QuestSubType::QuestSubSeasonRise};
  config::ClientParameterTable::SeasonS8TargetQuestSubType = {pbproto::QuestSubType::QuestSubSeasonRise,
                                                              pbproto::QuestSubType::QuestSubSeasonWish};
  // A threshold of 99 is out of the player's reach, so the shorter list applies and tab 7 gives no
  // dot. There are no liveness quests yet, so the dot seen after the beauty threshold drops to 0
  // can come only from the longer list.
  config::ClientParameterTable::SlgSeasonTargetShow = 99;
  config::ClientParameterTable::BeautySeasonTargetShow = 99;
  EXPECT_FALSE(S::CheckSeasonTargetRedDot(Agent(), kSeason));
  config::ClientParameterTable::BeautySeasonTargetShow = 0;
  EXPECT_TRUE(S::CheckSeasonTargetRedDot(Agent(), kSeason));  // the companion list holds tab 8

  // Returning to the shorter list silences the tabs again, which leaves quest 11, complete but not
  // awarded, as the only source of the dot.
  config::ClientParameterTable::BeautySeasonTargetShow = 99;
  quests_[{2, 0}] = {{Quest(10, QuestStateType::QuestStateAward), false},
                     {Quest(11, QuestStateType::QuestStateComplete), false},
                     {Quest(12, QuestStateType::QuestStateInProcess), false}};
  EXPECT_TRUE(S::CheckSeasonTargetRedDot(Agent(), kSeason));  // a liveness quest
  // The range takes in its start and leaves out its end: [1, 2) holds the complete quest 11, while
  // [0, 1) holds only the awarded one. [2, 9) runs past the three quests and must simply find
  // nothing more.
  EXPECT_TRUE(S::CheckSeasonButtonRedDot(1, 2, kSeason));
  EXPECT_FALSE(S::CheckSeasonButtonRedDot(0, 1, kSeason));
  EXPECT_FALSE(S::CheckSeasonButtonRedDot(2, 9, kSeason));
  // A quest counts as complete whether or not its reward was taken, so two of these three do.
  EXPECT_EQ(S::GetCompleteTaskCount({Quest(1, QuestStateType::QuestStateComplete), Quest(2, QuestStateType::QuestStateAward),
                                     Quest(3, QuestStateType::QuestStateInProcess)}),
            2);
}

TEST_F(SeasonHelperTest, ThePreviewDayAndItsRedDot) {
  // Days are counted from 1 in full spans of 86400 seconds since the start, not by calendar date.
  EXPECT_EQ(S::PreviewDayOf(1000, 1000), 1);
  EXPECT_EQ(S::PreviewDayOf(1000 + 86399, 1000), 1);  // one second before the 24-hour mark
  EXPECT_EQ(S::PreviewDayOf(1000 + 86400, 1000), 2);
  EXPECT_FALSE(S::GetSeasonPreviewDailyAwardRedDot(kSeason));  // no running loop
  pbproto::ActivityLoopInfo loop;
  loop.ID = kSeason;
  // The start lies 87000 seconds back, which is one full day and 600 seconds, hence day 2. The
  // extra 600 seconds keep the result away from the day boundary while the test runs.
  loop.StartTime = static_cast<std::uint32_t>(core::GameTime::UnixTimeSeconds() - 86400 - 600);  // day 2
  // The hook returns the address of the local `loop`, so it is good only while this test body
  // runs.
  SeasonServices::Get().loopInfo = [&](std::int32_t id) { return id == kSeason ? &loop : nullptr; };
  EXPECT_EQ(S::GetSeasonPreviewDay(kSeason), 2);
  // The awards are quoted because they hold commas themselves; unquoted, they would split into
  // further columns.
  player::LoadCsvText(*Season().ActivitySeasonPreviewRewardTable(),
                      "Day,Award\nint32,list<int32>\nday,award\n,\n1,\"1,5\"\n2,\"1,6\"\n");
  EXPECT_TRUE(S::GetSeasonPreviewDailyAwardRedDot(kSeason));
  // With days 1 and 2 both received, nothing up to the current day is left to claim, so the dot
  // goes out.
  SeasonServices::Get().previewReceivedDays = [] { return std::optional<std::vector<std::int32_t>>({1, 2}); };
  EXPECT_FALSE(S::GetSeasonPreviewDailyAwardRedDot(kSeason));
  S::GetSeasonPreviewDailyAward(Agent(), 100, 1, 2);
  // Requests are inspected after a step of the bed, here and in the tests below.
  bed_.Step();
  const auto sent = bed_.Items().Sent<pbproto::ActivitySeasonPreviewReceiveRequest>("ActivitySeasonPreviewReceiveRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ActivityID, 100);
  EXPECT_EQ(sent[0].DayID, 2);
}

TEST_F(SeasonHelperTest, TheSeasonPassClaimAndItsEnd) {
  // This call and the next differ in what is absent, first the rows and then the player's record.
  // Neither may send a request, which the empty check after the step covers for both.
  S::GetBPAward(Agent(), 1, kSeason, 9);  // no pass rows
  player::LoadCsvText(*Season().ActivityBattlePassTable(),
                      "ID,Type,Index\nint32,BattlePassType,int32\nid,type,index\n,,\n"
                      "100001001,9,1\n100001001,9,2\n100001001,9,3\n");
  S::GetBPAward(Agent(), 1, kSeason, 9);  // no record
  bed_.Step();
  EXPECT_TRUE(bed_.Game().ReceivedOf("BattlePassRequest").empty());
  // Index 2 with free level 1 drawn leaves level 2 as the only claim: level 1 is taken and level 3
  // is not reached.
  PushPass(2, "1", "", false);
  S::GetBPAward(Agent(), 1, kSeason, 9);
  S::GetBPAward(Agent(), 2, kSeason, 9);  // the paid line is not bought
  S::GetBPAward(Agent(), 1, kSeason, 6);  // not the season pass kind
  bed_.Step();
  const auto sent = bed_.Items().Sent<pbproto::BattlePassRequest>("BattlePassRequest");
  // A claim with nothing to ask for still sends its request, with an empty level list. That is why
  // the unbought paid line and the other kind are counted here too.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].Id, kPassId);
  EXPECT_EQ(sent[0].level, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(sent[1].reqType, pbproto::BattlePassReqType::BattlePassLevel2);
  EXPECT_TRUE(sent[1].level.empty());
  EXPECT_TRUE(sent[2].level.empty());

  EXPECT_TRUE(S::IsBPOver(Agent()));  // no running season
  BattlePassServices::Get().seasonBattlePassId = [] { return kPassId; };
  PushPass(2, "", "", true, 5000);
  SetNow(5000);
  EXPECT_TRUE(S::IsBPOver(Agent()));  // the ExpireTime equals now
  // One second later than before, the pass is still running. The clock is set again after the
  // push, because a push may move it.
  PushPass(2, "", "", true, 5001);
  SetNow(5000);
  EXPECT_FALSE(S::IsBPOver(Agent()));
  BattlePassServices::Get().seasonBattlePassId = [] { return kPassId + 1000; };
  EXPECT_TRUE(S::IsBPOver(Agent()));  // no record
}

// A season's pass table may hold the rows of another pass beside the season pass's: the claim
// takes its record and its levels from the season pass's rows alone, each level once, whichever
// kind of row comes first.
TEST_F(SeasonHelperTest, TheSeasonPassClaimAsksOnlyItsOwnLevels) {
  // Two seasons are needed because each row holds its own pass table, one for each order of the
  // rows.
  player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                      "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,1\n32,100,2\n");
  const std::pair<std::int32_t, const char*> tables[] = {
      {31, "100001001,9,1\n100001001,9,2\n100002001,1,1\n100001001,9,3\n"},  // another pass's level 1 after
      {32, "100002001,1,1\n100001001,9,1\n100002001,1,2\n100001001,9,2\n"},  // another pass's row first
  };
  // Index 2 with the paid line bought and its level 1 drawn leaves free levels 1 and 2 and paid
  // level 2.
  PushPass(2, "", "1", true);
  for (const auto& [season, rows] : tables) {
    auto& table =
        *const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(season))->ActivityBattlePassTable();
    player::LoadCsvText(table, std::string("ID,Type,Index\nint32,BattlePassType,int32\nid,type,index\n,,\n") + rows);
    S::GetBPAward(Agent(), 1, season, 9);
    S::GetBPAward(Agent(), 2, season, 9);
  }
  bed_.Step();
  const auto sent = bed_.Items().Sent<pbproto::BattlePassRequest>("BattlePassRequest");
  ASSERT_EQ(sent.size(), 4u) << "the record is the season pass's, not the first row's";
  // Each season sent its free claim and then its paid one, so the requests are read in pairs.
  for (std::size_t i = 0; i < sent.size(); i += 2) {
    EXPECT_EQ(sent[i].Id, kPassId) << i;
    EXPECT_EQ(sent[i].level, (std::vector<std::int32_t>{1, 2})) << "each reached free level once, " << i;
    EXPECT_EQ(sent[i + 1].Id, kPassId) << i;
    EXPECT_EQ(sent[i + 1].level, (std::vector<std::int32_t>{2})) << "the paid level 1 is drawn, " << i;
  }
}

TEST_F(SeasonHelperTest, TheSeasonStartThePreOrderAndThePassRecord) {
  SetNow(1000);
  EXPECT_TRUE(S::IsDuringSeason(kSeason));  // no running loop: started
  // The start itself does not count as during the season: at 1000 the answer is false, at 1001 it
  // is true.
  SeasonServices::Get().startTime = [](std::int32_t) { return std::int64_t{1000}; };
  EXPECT_FALSE(S::IsDuringSeason(kSeason));
  SetNow(1001);
  EXPECT_TRUE(S::IsDuringSeason(kSeason));

  EXPECT_FALSE(S::IsPreverBuy(Agent()));
  bed_.Push("BattlePassPreOrderNotify", R"({"Season": 4})");  // after the clock checks: a push may move the clock
  EXPECT_EQ(Agent().Get<SeasonData>().season, 4);
  EXPECT_TRUE(S::IsPreverBuy(Agent()));

  // The type 9 passed in becomes the season pass type. Season and Award3 have no argument of their
  // own and keep their defaults.
  const config::BattlePass pass = S::CellActPBToBP(7, 9, 3, 120, "t", {1, 2}, {3, 4}, 1);
  EXPECT_EQ(pass.ID, 7);
  EXPECT_EQ(pass.Type, pbproto::BattlePassType::BattlePassSeason);
  EXPECT_EQ(pass.Index, 3);
  EXPECT_EQ(pass.Value, 120);
  EXPECT_EQ(pass.Title, "t");
  EXPECT_EQ(pass.Award2, (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(pass.PhaseAward, 1);
  EXPECT_EQ(pass.Season, 0);
  EXPECT_TRUE(pass.Award3.empty());
}

}  // namespace
}  // namespace commerce
