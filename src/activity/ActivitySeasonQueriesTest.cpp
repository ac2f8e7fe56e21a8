// The season hub's lookups and time queries over seasons pushed by the local server and
// season rows built from CSV text: the deadlines around EndTime and ClosedTime (up to the
// largest uint32), the record chosen by activity id, the main season, the entry rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "core/testing/LogCapture.h"
#include "data/params/Activity.h"
#include "net/TimeHelper.h"

namespace activity {
namespace {

using H = ActivityTemplateHelper;

constexpr const char* kSeasons =
    "ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\nid,activityid,turn,cost\n,,,\n"
    "21,200,1,\"1,100\"\n22,200,2,\n";

class ActivitySeasonQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Seasons(kSeasons);
    bed_.Nested(21, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,SysTag\nstring,int32,List<ActivitySysTag>\nname,subid,systag\n,,\n"
                "TemplateShop,1,SubMain\nTemplateQuest,2,\"Main,NoMask\"\nTemplateGift,2,OutTimeMain\n");
    ASSERT_TRUE(bed_.LogIn());
  }

  ActivityTestBed bed_;
};

TEST_F(ActivitySeasonQueriesTest, DeadlinesAroundEndAndClosedTime) {
  constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
  struct Case {
    std::uint32_t end, closed;
    std::int64_t now;
    bool outTime, outClose;
    std::int64_t current;
  };
  const Case cases[] = {
      {5000, 9000, 4999, false, false, 5000},
      {5000, 9000, 5000, true, false, 5000},  // the very second of EndTime: still its deadline
      {5000, 9000, 5001, true, false, 9000},
      {5000, 9000, 9000, true, true, 9000},
      {kMax - 10, kMax, kMax - 11, false, false, kMax - 10},
      {kMax - 10, kMax, kMax - 9, true, false, kMax},
      {kMax - 10, kMax, kMax, true, true, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "end " << c.end << " now " << c.now);
    bed_.SetNow(1);  // the push prunes nothing
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 21, .ActivityID = 200, .EndTime = c.end, .ClosedTime = c.closed}}, true));
    bed_.SetNow(c.now);
    EXPECT_EQ(H::IsOutTime(21), c.outTime);
    EXPECT_EQ(H::IsOutCloseTime(21), c.outClose);
    EXPECT_EQ(H::GetCurrentTime(21), c.current);
    EXPECT_EQ(H::GetEndTime(21), c.end);
    EXPECT_EQ(H::GetOverTime(21), c.closed);
    // The record stays readable after ClosedTime until the next season push.
    EXPECT_NE(H::GetLoopInfo(21), nullptr);
  }
}

// The pages ask the current season's time every frame: a season with no loop record is warned of
// once per id until the next login's reset, not once a frame.
TEST_F(ActivitySeasonQueriesTest, ACurrentSeasonWithoutALoopIsWarnedOncePerIdUntilTheNextReset) {
  // From a reset: what the login's frames asked before is forgotten.
  ASSERT_NE(H::Data(), nullptr);
  H::Data()->OnReset();
  core::LogCapture log;
  const auto warnings = [&](std::int32_t id) {
    return log.Count(core::LogLevel::Warn, "获取不到服务器数据 活动id为" + std::to_string(id));
  };
  for (const std::int32_t id : {0, 0, 0, 7, 0, 7}) {
    ActivityTemplateData::ActivitySeasonId = id;
    EXPECT_FALSE(H::IsOutTime());
  }
  EXPECT_EQ(warnings(0), 1u);
  EXPECT_EQ(warnings(7), 1u);
  H::Data()->OnReset();
  ActivityTemplateData::ActivitySeasonId = 0;
  H::IsOutTime();
  EXPECT_EQ(warnings(0), 2u);
}

TEST_F(ActivitySeasonQueriesTest, MissingRecordsAnswerNeutral) {
  core::LogCapture log;
  ActivityTemplateData::ActivitySeasonId = -1;
  EXPECT_FALSE(H::IsOutTime());
  EXPECT_TRUE(log.Contains("获取不到服务器数据 活动id为-1"));
  EXPECT_EQ(H::GetValue(), 0);
  EXPECT_FALSE(H::IsOutTime(999));
  EXPECT_EQ(H::GetCurrentTime(999), 0);
  EXPECT_EQ(H::GetEndTimeByActivityID(999), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(H::FindSeasonId(999), 0);
  EXPECT_EQ(H::GetBuyEndTime(999), 0);
  EXPECT_FALSE(H::IsDuringActivity(-1));
  EXPECT_FALSE(H::IsDuringActivity(999));
}

// A main season whose battle-pass id would leave the int range has none.
TEST_F(ActivitySeasonQueriesTest, ABattlePassIdPastTheIntRangeIsNone) {
  const std::int32_t saved = config::ClientParameterTable::SeasonActivityId;
  config::ClientParameterTable::SeasonActivityId = 1000000395;
  bed_.SetNow(1000);
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 31, .ActivityID = 1000000395, .Turn = 1, .EndTime = 5000, .ClosedTime = 6000}}, true));
  EXPECT_EQ(H::GetSeasonActivityId(), 31);
  EXPECT_EQ(H::GetSeasonBattlePassId(), 0);
  config::ClientParameterTable::SeasonActivityId = saved;
}

TEST_F(ActivitySeasonQueriesTest, ActivityLookupsTakeTheFirstRecordTheMainSeasonTheLastOpen) {
  const std::int32_t saved = config::ClientParameterTable::SeasonActivityId;
  config::ClientParameterTable::SeasonActivityId = 200;
  bed_.SetNow(1000);
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 21, .ActivityID = 200, .Turn = 1, .EndTime = 2000, .ClosedTime = 3000, .Value2 = 4},
                                {.ID = 22, .ActivityID = 200, .Turn = 2, .EndTime = 5000, .ClosedTime = 6000},
                                {.ID = 23, .ActivityID = 200, .Turn = 3, .EndTime = 500, .ClosedTime = 900}},
                               true));
  EXPECT_EQ(H::FindSeasonId(200), 21);
  EXPECT_EQ(H::GetEndTimeByActivityID(200), 2000);
  EXPECT_EQ(H::GetSeasonActivityId(), 22);  // 23 is closed
  EXPECT_EQ(H::GetSeasonBattlePassId(), 200 * 1000000 + 2 * 1000 + 1);
  ActivityTemplateData::ActivitySeasonId = 21;
  EXPECT_EQ(H::GetValue2(0), 4);
  EXPECT_EQ(H::GetValue2(22), 0);
  config::ClientParameterTable::SeasonActivityId = saved;
}

TEST_F(ActivitySeasonQueriesTest, EntryRowsByTagAndUnlockId) {
  const auto* main = H::GetSysUnlockConfig(21, 0, config::SystemUnlockID{});
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->Name, "TemplateQuest");
  EXPECT_EQ(H::GetSysUnlockConfig(21, 2, H::GetSysUnlockConfig(21, 0, config::ActivitySysTag::SubMain)->ID()), nullptr);
  EXPECT_EQ(H::GetSysUnlockConfig(21, 1, config::ActivitySysTag::SubMain)->Name, "TemplateShop");
  EXPECT_EQ(H::GetSysUnlockConfig(21, 0, config::ActivitySysTag::OutTimeMain)->Name, "TemplateGift");
  EXPECT_EQ(H::GetSysUnlockConfig(22, 0, config::ActivitySysTag::Main), nullptr);  // no entry table loaded
  EXPECT_EQ(H::GetSysUnlockConfig(99, 0, config::ActivitySysTag::Main), nullptr);
  EXPECT_TRUE(H::IsHasSysTag(21, main->ID(), config::ActivitySysTag::None));
  EXPECT_TRUE(H::IsHasSysTag(21, main->ID(), config::ActivitySysTag::NoMask));
  EXPECT_FALSE(H::IsHasSysTag(21, main->ID(), config::ActivitySysTag::HideInTab));
  ASSERT_NE(H::GetSeasonConfig(21), nullptr);
  EXPECT_EQ(H::GetSeasonConfig(21)->Cost, (std::vector<std::int32_t>{1, 100}));
}

TEST_F(ActivitySeasonQueriesTest, SeasonDays) {
  const std::int64_t start = 20 * 86400 + 3600;
  const std::int64_t midnight = net::TimeHelper::BJZeroTimeCurrentDay(start);
  bed_.SetNow(start);
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 21,
                                 .ActivityID = 200,
                                 .StartTime = static_cast<std::uint32_t>(start),
                                 .EndTime = static_cast<std::uint32_t>(start + 2 * 86400 + 600),
                                 .ClosedTime = static_cast<std::uint32_t>(start + 5 * 86400)}},
                               true));
  bed_.SetNow(midnight + 86399);
  EXPECT_EQ(H::GetCurrentActDay(21), 1);
  bed_.SetNow(midnight + 86400 + 10);
  EXPECT_EQ(H::GetCurrentActDay(21), 2);
  // A season of 2 days and 10 minutes counts 3 days, and stays "during" through its third day.
  ActivityTemplateData::ActivitySeasonId = 21;
  EXPECT_EQ(H::GetActivityLastTime(), 3);
  bed_.SetNow(start + 3 * 86400);
  EXPECT_TRUE(H::IsDuringActivity(21));
  bed_.SetNow(start + 3 * 86400 + 1);
  EXPECT_FALSE(H::IsDuringActivity(21));
  bed_.SetNow(start + 86400);
  EXPECT_EQ(H::GetActivityTimeLeftTime(21), 2);
}

}  // namespace
}  // namespace activity
