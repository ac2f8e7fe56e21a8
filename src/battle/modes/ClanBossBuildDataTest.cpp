// The clan boss battle's award target read from the season's award rows, the
// HUD's damage figures and the take-all-cards counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/modes/SnakeBuildData.h"
#include "battle/skill/DamageHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "config/ClanBossAwardTable.h"
#include "config/ClanBossSeasonTable.h"
#include "data/ReadStream.h"
#include "net/messages/battle.pb.h"

namespace battle {
namespace {

data::ReadStream ClanBossCsv(std::string_view text) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Fills the process-wide award and season tables before each test and unloads them afterwards, so
// other tests do not see these rows. Season 4 has thresholds 100, 200 and 300, and season 5 has
// the single threshold 50. The world gets its own damage ledger, which the build data reads
// through the world pointer.
class ClanBossBuildDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config::ClanBossAwardTable::Instance().LoadCsv(
        ClanBossCsv("ID,SeasonId,Value,Award\n\n\n\n1,4,100,\n2,4,200,\n3,4,300,\n11,5,50,\n"));
    config::ClanBossSeasonTable::Instance().LoadCsv(ClanBossCsv("ID,Name\n\n\n\n4,Serpent King\n"));
    h_ = testkit::BattleWorldBuilder().Type(pbproto::BattleType::BattleSnake).Build();
    h_.world->damage = std::make_shared<DamageData>();
  }
  void TearDown() override {
    config::ClanBossAwardTable::Instance().Unload();
    config::ClanBossSeasonTable::Instance().Unload();
  }
  ClanBossInfo Info(std::int32_t season, double total) {
    ClanBossInfo info;
    info.season = season;
    info.totalDamage = total;
    return info;
  }
  // Sets the running total outright instead of adding to it.
  void Damage(double d) { h_.world->damage->totalDamage = d; }

  testkit::BattleHarness h_;
};

// With a season total of 150 the first target is 200, the row with ID 2. The steps share one data
// object and must run in order, since each starts from the target the one before left.
TEST_F(ClanBossBuildDataTest, TheTargetFollowsTheSeasonTotalThenThisBattlesDamage) {
  ClanBossBuildData data(*h_.world, Info(4, 150));
  EXPECT_DOUBLE_EQ(data.GetTargetDamage(), 200);
  EXPECT_EQ(data.GetAwardCount(), 1);
  ASSERT_NE(data.GetTargetAward(), nullptr);
  EXPECT_EQ(data.GetTargetAward()->ID, 2);
  struct Step {
    double damage;
    double target;
    std::int32_t count;
    float progress;
  } steps[] = {
      {50, 200, 1, 0.25f},                       // damage / 200
      {200, 300, 2, 0.0f},                       // passed: (200 − 200) / 100
      {250, 300, 2, 0.5f}, {300, 300, 2, 1.0f},  // the last row: no further step
      {900, 300, 2, 1.0f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.damage);
    Damage(s.damage);
    data.UpdateTargetAward();
    EXPECT_DOUBLE_EQ(data.GetDamage(), s.damage);
    EXPECT_DOUBLE_EQ(data.GetTargetDamage(), s.target);
    EXPECT_EQ(data.GetAwardCount(), s.count);
    EXPECT_FLOAT_EQ(data.GetDamageProgress(), s.progress);
  }
}

TEST_F(ClanBossBuildDataTest, NameCounterAndSeasonsWithoutRows) {
  ClanBossBuildData data(*h_.world, Info(4, 0));
  EXPECT_EQ(data.GetBossName(), std::optional<std::string>("Serpent King"));
  EXPECT_EQ(data.GetClanBossRougeUseTimes(), 0);
  data.AddClanBossRougeUseTime();
  data.AddClanBossRougeUseTime();
  EXPECT_EQ(data.GetClanBossRougeUseTimes(), 2);

  // Season 9 has neither award rows nor a name row, so even 1000 damage leaves the target null and
  // the figures at 0.
  ClanBossBuildData none(*h_.world, Info(9, 0));
  Damage(1000);
  none.UpdateTargetAward();
  EXPECT_EQ(none.GetBossName(), std::nullopt);
  EXPECT_EQ(none.GetTargetAward(), nullptr);
  EXPECT_DOUBLE_EQ(none.GetTargetDamage(), 0);
  EXPECT_FLOAT_EQ(none.GetDamageProgress(), 0);

  // A battle built without the modes has no world, season or target.
  ClanBossBuildData bare;
  bare.UpdateTargetAward();
  EXPECT_DOUBLE_EQ(bare.GetDamage(), 0);
  EXPECT_EQ(bare.GetAwardCount(), 0);
}

// The snake variant is built from the wall's position and still has to answer the award queries.
// Its season has one row, so the target stays at 50, and 60 damage gives 60 / 50, clamped to a
// full bar.
TEST_F(ClanBossBuildDataTest, TheSnakeFormKeepsTheAwardTarget) {
  h_.world->map.mapParameter = battle::testkit::MapParametersOf({});
  const platform::Vector3 wall = h_.world->player().actor.body.pos;
  SnakeBuildData snake(*h_.world, wall.x, wall.y, Info(5, 0));
  EXPECT_TRUE(snake.IsSnakeBuildData());
  EXPECT_DOUBLE_EQ(snake.GetTargetDamage(), 50);
  EXPECT_EQ(snake.Info().season, 5);
  Damage(60);
  snake.UpdateTargetAward();
  EXPECT_FLOAT_EQ(snake.GetDamageProgress(), 1.0f);
}

}  // namespace
}  // namespace battle
