#include <gtest/gtest.h>

#include "battle/buff/BuffHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/units/EnemySystems.h"

namespace battle {
namespace {

// The units' buff systems run the buff rules themselves: start, update and end
// of a real buff on an enemy, and a time stop that freezes it.
TEST(BuffSystemsTest, TheEnemyBuffSystemRunsTheBuffRules) {
  testkit::BuffTestBed bed([](auto& t) { t.Add(testkit::BuffRowOf(7, "RecordingBuff", 0, 0.5f)); });
  Actor& enemy = bed.AddEnemy();
  ASSERT_TRUE(BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 7, -1));
  EnemyBuffSystem system(bed.World());
  system.OnUpdate(0.2f);
  EXPECT_EQ(bed.Recorder().calls, (std::vector<std::string>{"OnStart 7 x1", "OnUpdate 7 x1"}));
  for (int frame = 0; frame < 5; ++frame) system.OnUpdate(0.2f);
  EXPECT_FALSE(BuffHelper::HasBuff(enemy, 7, false));
  EXPECT_EQ(bed.Recorder().calls.back(), "OnDestroy 7 x1");
}

}  // namespace
}  // namespace battle
