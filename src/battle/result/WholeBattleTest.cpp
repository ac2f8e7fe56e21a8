// A three-minute stage battle from its start data to its result and end
// request, run twice from one seed.
#include <gtest/gtest.h>

#include "battle/result/testing/WholeBattleHarness.h"
#include "net/messages/Codec.h"
#include "net/messages/battle.pb.h"

namespace battle {
namespace {

TEST(WholeBattleTest, AStageBattleRunsToItsTimeOutAndRepeatsByteForByteFromOneSeed) {
  const testkit::WholeBattleRun first = testkit::RunWholeBattle({.seed = 7});
  const testkit::WholeBattleRun second = testkit::RunWholeBattle({.seed = 7});
  EXPECT_EQ(first.result, 1) << "a time-out on a plain map style is a win";
  EXPECT_GT(first.time, 180);
  ASSERT_EQ(first.endRequests.size(), 1u) << "exactly one end request";
  // The check runs on whole device seconds and fires once more than five have passed.
  EXPECT_GE(first.reports.size(), 25u);

  pbproto::BattleEndRequest end;
  ASSERT_TRUE(pbproto::Decode(first.endRequests[0], end));
  EXPECT_TRUE(end.passed);
  EXPECT_EQ(end.time, 180u);
  EXPECT_EQ(end.battleUid, "whole-battle");
  EXPECT_FALSE(end.reportWaveList.empty());
  EXPECT_FALSE(end.reportEnemyKillList.empty());
  EXPECT_FALSE(end.dropList.empty()) << "experience orbs and map drops credit the real collection";

  ASSERT_EQ(first.digests.size(), second.digests.size());
  for (std::size_t i = 0; i < first.digests.size(); ++i) {
    ASSERT_EQ(first.digests[i], second.digests[i]) << "frame " << i;
  }
  EXPECT_EQ(first.reports, second.reports);
  EXPECT_EQ(first.endRequests, second.endRequests);

  const testkit::WholeBattleRun other = testkit::RunWholeBattle({.seed = 8});
  EXPECT_NE(other.endRequests, first.endRequests) << "another drop seed gives other loot";
}

}  // namespace
}  // namespace battle
