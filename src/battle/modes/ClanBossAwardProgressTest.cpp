/*
 * Runs the award target against small tables built from CSV text, one per test case. Each case
 * constructs a progress from a season total, feeds it damage through Update and checks the target,
 * the step count and the bar.
 */
#include "battle/modes/ClanBossAwardProgress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/testing/CsvPacked.h"

namespace battle {
namespace {

constexpr std::int32_t kSeason = 7;

class ClanBossAwardProgressTest : public ::testing::Test {
 protected:
  // The award steps of season 7 with these thresholds (IDs from 1), beside a step of another
  // season that no progress of season 7 may take.
  const config::ClanBossAwardTable& Steps(std::initializer_list<double> values) {
    // The header is followed by three blank lines before the data. Row 90 belongs to season 8, and
    // its threshold of 50 would show up as a wrong target if seasons were mixed.
    std::string csv = "ID,SeasonId,Value,Award\n\n\n\n90,8,50,\n";
    std::int32_t id = 1;
    for (double v : values) csv += std::to_string(id++) + "," + std::to_string(kSeason) + "," + std::to_string(v) + ",\n";
    return *tables_.emplace_back(config::CsvPacked<config::ClanBossAwardTable>(csv));
  }
  // Held by unique_ptr so that a table keeps its address when the vector grows; each progress
  // stores a pointer to its table.
  std::vector<std::unique_ptr<config::ClanBossAwardTable>> tables_;
};

// A season total of 150 skips the 100 row and targets 200. No threshold has been passed in this
// battle yet, so the bar starts from 0 and 50 damage gives 50 / 200 = 0.25. After the step it runs
// from 200 to 300, and 250 gives 0.5.
TEST_F(ClanBossAwardProgressTest, FirstTargetFromTheSeasonTotalThenOneStepPerUpdate) {
  ClanBossAwardProgress p(Steps({100, 200, 300}), kSeason, 150);
  EXPECT_DOUBLE_EQ(p.GetTargetDamage(), 200);
  EXPECT_EQ(p.GetAwardCount(), 1);
  EXPECT_FLOAT_EQ(p.GetDamageProgress(50), 0.25f);

  p.Update(199);
  EXPECT_DOUBLE_EQ(p.GetTargetDamage(), 200);
  p.Update(200);
  EXPECT_DOUBLE_EQ(p.GetTargetDamage(), 300);
  EXPECT_DOUBLE_EQ(p.GetLastDamage(), 200);
  EXPECT_EQ(p.GetAwardCount(), 2);
  EXPECT_FLOAT_EQ(p.GetDamageProgress(250), 0.5f);

  // The last row is the target: nothing changes any more.
  p.Update(300);
  p.Update(10000);
  EXPECT_DOUBLE_EQ(p.GetTargetDamage(), 300);
  EXPECT_EQ(p.GetAwardCount(), 2);
  EXPECT_FLOAT_EQ(p.GetDamageProgress(10000), 1.0f);
}

TEST_F(ClanBossAwardProgressTest, MovesAtMostOneStepPerUpdate) {
  ClanBossAwardProgress p(Steps({100, 200, 300, 400}), kSeason, 0);
  EXPECT_DOUBLE_EQ(p.GetTargetDamage(), 100);
  // The count rises by one although the 200 and 300 rows are skipped as well, and the last
  // threshold is the old target, 100.
  p.Update(350);  // jumps to the first row above 350
  EXPECT_DOUBLE_EQ(p.GetTargetDamage(), 400);
  EXPECT_DOUBLE_EQ(p.GetLastDamage(), 100);
  EXPECT_EQ(p.GetAwardCount(), 2);
}

TEST_F(ClanBossAwardProgressTest, SeasonTotalBeyondTheLastThresholdAndNoRows) {
  ClanBossAwardProgress past(Steps({100, 200}), kSeason, 500);
  EXPECT_DOUBLE_EQ(past.GetTargetDamage(), 200);
  past.Update(1000);
  EXPECT_DOUBLE_EQ(past.GetTargetDamage(), 200);
  EXPECT_EQ(past.GetAwardCount(), 1);

  ClanBossAwardProgress none(Steps({}), kSeason, 0);
  none.Update(100);
  EXPECT_EQ(none.GetTargetAward(), nullptr);
  EXPECT_EQ(none.GetMaxAwardId(), 0);
  EXPECT_DOUBLE_EQ(none.GetTargetDamage(), 0);
  EXPECT_FLOAT_EQ(none.GetDamageProgress(100), 0.0f);

  // A threshold of 0 leaves the bar empty even though 10 damage is above it.
  ClanBossAwardProgress zero(Steps({0}), kSeason, 0);
  EXPECT_FLOAT_EQ(zero.GetDamageProgress(10), 0.0f);
}

}  // namespace
}  // namespace battle
