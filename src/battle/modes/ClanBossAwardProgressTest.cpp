#include "battle/modes/ClanBossAwardProgress.h"

#include <gtest/gtest.h>

#include <deque>

namespace battle {
namespace {

class ClanBossAwardProgressTest : public ::testing::Test {
 protected:
  std::vector<const config::ClanBossAward*> Steps(std::initializer_list<double> values) {
    std::vector<const config::ClanBossAward*> out;
    std::int32_t id = 1;
    for (double v : values) {
      config::ClanBossAward& row = rows_.emplace_back();
      row.ID = id++;
      row.SeasonId = 7;
      row.Value = v;
      out.push_back(&row);
    }
    return out;
  }
  std::deque<config::ClanBossAward> rows_;
};

TEST_F(ClanBossAwardProgressTest, FirstTargetFromTheSeasonTotalThenOneStepPerUpdate) {
  ClanBossAwardProgress p(Steps({100, 200, 300}), 150);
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
  ClanBossAwardProgress p(Steps({100, 200, 300, 400}), 0);
  EXPECT_DOUBLE_EQ(p.GetTargetDamage(), 100);
  p.Update(350);  // jumps to the first row above 350
  EXPECT_DOUBLE_EQ(p.GetTargetDamage(), 400);
  EXPECT_DOUBLE_EQ(p.GetLastDamage(), 100);
  EXPECT_EQ(p.GetAwardCount(), 2);
}

TEST_F(ClanBossAwardProgressTest, SeasonTotalBeyondTheLastThresholdAndNoRows) {
  ClanBossAwardProgress past(Steps({100, 200}), 500);
  EXPECT_DOUBLE_EQ(past.GetTargetDamage(), 200);
  past.Update(1000);
  EXPECT_DOUBLE_EQ(past.GetTargetDamage(), 200);
  EXPECT_EQ(past.GetAwardCount(), 1);

  ClanBossAwardProgress none({}, 0);
  none.Update(100);
  EXPECT_EQ(none.GetTargetAward(), nullptr);
  EXPECT_EQ(none.GetMaxAwardId(), 0);
  EXPECT_DOUBLE_EQ(none.GetTargetDamage(), 0);
  EXPECT_FLOAT_EQ(none.GetDamageProgress(100), 0.0f);

  ClanBossAwardProgress zero(Steps({0}), 0);
  EXPECT_FLOAT_EQ(zero.GetDamageProgress(10), 0.0f);
}

}  // namespace
}  // namespace battle
