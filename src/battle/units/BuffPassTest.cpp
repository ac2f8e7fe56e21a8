/*
 * Checks which buffs the player and enemy buff systems step, and in what order, without running
 * the buff rules. The fixture puts a recording stub in the step slot; the tests give units buffs,
 * run a pass and read the recorded pairs of owner uid and buff id.
 */
#include <gtest/gtest.h>

#include "battle/core/BuffData.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/EnemySystems.h"
#include "battle/units/PlayerBulletSystem.h"
#include "battle/units/testing/UnitTestKit.h"

namespace battle {
namespace {

// The buff passes own the walk and the time-lord rules; the step itself is the buff rules'.
class BuffPassTest : public ::testing::Test {
 protected:
  BuffPassTest() {
    h_ = testkit::UnitBuilder().Build();
    services_->UpdateBuffs = nullptr;
    // Notes the buff before it can be removed, since after RemoveAt the reference no longer stands
    // for it. Id 99 plays a buff that ends in its own step: it is taken out and true is returned.
    // Other ids stay and give false. The frame time plays no part.
    services_->StepBuff = [this](BattleWorld&, Actor& owner, int index, float) {
      BuffData& buff = owner.buffList->Ref(index);
      stepped_.emplace_back(owner.uid.value, buff.id);
      if (buff.id == 99) {
        owner.buffList->RemoveAt(index);
        return true;
      }
      return false;
    };
  }

  // Each pair is a buff id and whether it gets the RealTime tag. The list is made on first need,
  // so a second call for the same actor adds to it.
  static void Give(Actor& actor, std::vector<std::pair<std::int32_t, bool>> buffs) {
    if (!actor.buffList) actor.buffList = std::make_shared<core::RefStructList<BuffData>>(4, &BuffData::Reset);
    for (auto [id, realTime] : buffs) {
      BuffData& b = actor.buffList->AddRef();
      b.id = id;
      if (realTime) b.tags = FlagValue(config::BuffTag::RealTime);
    }
  }

  int Steps(std::int32_t uid) const {
    int n = 0;
    for (auto& s : stepped_) n += s.first == uid ? 1 : 0;
    return n;
  }

  ScopedUnitServices services_;
  testkit::BattleHarness h_;
  std::vector<std::pair<std::int32_t, std::int32_t>> stepped_;
};

TEST_F(BuffPassTest, TimeLordFreezesOtherUnitsBuffsExceptRealTimeOnes) {
  BattleWorld& world = *h_.world;
  const UID a = testkit::AddHero(world, 0, 1);
  const UID b = testkit::AddHero(world, 1, 2);
  const UID pet = testkit::AddUnit(world, IDType::Pet, 8001);
  const UID enemy = testkit::AddUnit(world, IDType::Enemy, 9001);
  Give(world.GetActor(a), {{1, false}, {2, false}});
  Give(world.GetActor(b), {{3, false}, {4, true}});
  Give(world.GetActor(pet), {{5, false}, {6, true}});
  Give(world.GetActor(enemy), {{7, false}, {8, true}});
  Give(world.player().actor, {{9, false}});
  // Hero a, now the time lord, steps both buffs 1 and 2. Of the other units' buffs only the
  // RealTime ones, 4, 6 and 8, are stepped, and the wall's buff 9 runs although it has no tag.
  world.timeLord.uid = a;
  PlayerBuffSystem(world).OnUpdate(0.1f);
  EnemyBuffSystem(world).OnUpdate(0.1f);
  EXPECT_EQ(Steps(a.value), 2);
  EXPECT_EQ(Steps(b.value), 1);
  EXPECT_EQ(Steps(pet.value), 1);
  EXPECT_EQ(Steps(enemy.value), 1);
  EXPECT_EQ(Steps(world.player().uid.value), 1) << "the wall's buffs run regardless";

  // A pet that is itself the time lord is not exempt.
  stepped_.clear();
  world.timeLord.uid = pet;
  PlayerBuffSystem(world).OnUpdate(0.1f);
  // Still one step: RealTime buff 6 runs and buff 5 waits.
  EXPECT_EQ(Steps(pet.value), 1);
}

TEST_F(BuffPassTest, AnEndedBuffsPlaceIsSteppedAgainInTheSamePass) {
  BattleWorld& world = *h_.world;
  const UID enemy = testkit::AddUnit(world, IDType::Enemy, 9001);
  Give(world.GetActor(enemy), {{99, false}, {2, false}, {3, false}});
  EnemyBuffSystem(world).OnUpdate(0.1f);
  // 99 ends; the list's last buff (3) moves into its place and is stepped next.
  EXPECT_EQ(stepped_,
            (std::vector<std::pair<std::int32_t, std::int32_t>>{{enemy.value, 99}, {enemy.value, 3}, {enemy.value, 2}}));
  EXPECT_EQ(world.GetActor(enemy).buffList->Count(), 2);
}

}  // namespace
}  // namespace battle
