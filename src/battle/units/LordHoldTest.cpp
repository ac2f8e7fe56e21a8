#include <gtest/gtest.h>

#include <memory>

#include "battle/core/BuffData.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/PetSystems.h"
#include "battle/units/PlayerBulletSystem.h"
#include "battle/units/PlayerSystems.h"
#include "battle/units/testing/UnitTestKit.h"

namespace battle {
namespace {

// The time lord and the effect lord hold the field for one unit and what it made. The unit is
// told by kind and instance: its uid's slot moves when a removal compacts its list, and a
// bullet's or pet's caster carries the sub-index of the skill that made it.
class LordHoldTest : public ::testing::Test {
 protected:
  LordHoldTest() {
    builder_.Tables().Add(testkit::PetRow(8001, 50));
    h_ = builder_.Build();
  }

  BattleWorld& World() { return *h_.world; }

  // A pet with a counting process, made as a summoning bullet makes one.
  UID Pet(UID caster, testkit::CountingNpcProcess& process) {
    const UID uid = NpcHelper::CreateNpc(World().petList, World(), IDType::Pet, 8001, 0, {}, {}, caster.value, false, 0);
    World().GetEntity<NpcEntity>(uid).process = &process;
    return uid;
  }

  // A hero bullet of `caster` that lives on and records its steps.
  UID Shot(UID caster, testkit::RecordingBulletProcess& process) {
    const UID uid = testkit::AddUnit(World(), IDType::HeroBullet, 0, caster.value);
    BulletEntity& b = World().GetBullet(uid);
    b.duration = -1;
    b.processList = {&process};
    return uid;
  }

  // The pet's death through the field's own systems: its HP runs out and its record leaves.
  void KillPet(UID pet) {
    NpcEntity& npc = World().GetEntity<NpcEntity>(pet);
    npc.process = nullptr;
    npc.deathActTime = 0;
    npc.actor.hp.change = -1000;
    PetHPChangeSystem(World()).OnUpdate(0.1f);
    PetDeathSystem(World()).OnUpdate(0.1f);
  }

  void Frame() {
    RoleSkillSystem(World()).OnUpdate(0.1f);
    PetProcessSystem(World()).OnUpdate(0.1f);
    PlayerBulletSystem(World()).OnFixedUpdate(0.1f);
    PlayerBuffSystem(World()).OnUpdate(0.1f);
  }

  bool Hidden(UID uid) { return World().GetActor(uid).model.hide; }

  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
  testkit::BattleHarness h_;
};

TEST_F(LordHoldTest, APetLordMovedUpByAnEarlierRemovalStillActsAndStaysShown) {
  testkit::CountingNpcProcess first(World()), other(World()), lord(World());
  const UID gone = Pet(0, first);
  const UID otherUid = Pet(0, other);
  const UID lordUid = Pet(0, lord);
  World().timeLord.uid = lordUid;
  World().vfxLord.uid = lordUid;

  KillPet(gone);
  ASSERT_EQ(World().petList.Count(), 2);
  ASSERT_NE(World().GetEntity<NpcEntity>(lordUid).uid.Index(), lordUid.Index())
      << "the lord's record had to move for the test to mean anything";
  EXPECT_EQ(World().timeLord.uid, lordUid) << "the lord is still on the field";

  // What the moved lord shoots now carries its new uid.
  testkit::RecordingBulletProcess lordShot(World());
  Shot(World().GetEntity<NpcEntity>(lordUid).uid, lordShot);
  Frame();
  EXPECT_EQ(lord["OnUpdate"], 1);
  EXPECT_EQ(other["OnUpdate"], 0);
  EXPECT_EQ(lordShot["OnUpdate"], 1);
  EXPECT_FALSE(Hidden(lordUid));
  EXPECT_TRUE(Hidden(otherUid));
}

TEST_F(LordHoldTest, AHeroLordsPetsAndShotsFromAnyOfItsSkillsGoOnWhileTheOtherHerosWait) {
  const UID lordHero = testkit::AddHero(World(), 0, 1);
  const UID otherHero = testkit::AddHero(World(), 1, 2);
  testkit::CountingNpcProcess lordPet(World()), otherPet(World());
  testkit::RecordingBulletProcess lordShot(World()), otherShot(World());
  // Made by each hero's third skill: the casters' sub-indexes are 2.
  const UID lordPetUid = Pet(lordHero.WithSub(2), lordPet);
  const UID otherPetUid = Pet(otherHero.WithSub(2), otherPet);
  const UID lordShotUid = Shot(lordHero.WithSub(2), lordShot);
  const UID otherShotUid = Shot(otherHero.WithSub(2), otherShot);
  for (const UID shot : {lordShotUid, otherShotUid}) {
    Actor& actor = World().GetActor(shot);
    actor.buffList = std::make_shared<core::RefStructList<BuffData>>(2, &BuffData::Reset);
    BuffData& buff = actor.buffList->AddRef();
    buff.id = 1;
    buff.duration = 10;
  }
  World().timeLord.uid = lordHero;
  World().vfxLord.uid = lordHero;

  Frame();
  EXPECT_EQ(lordPet["OnUpdate"], 1);
  EXPECT_EQ(otherPet["OnUpdate"], 0);
  EXPECT_EQ(lordShot["OnUpdate"], 1);
  EXPECT_EQ(otherShot["OnUpdate"], 0);
  EXPECT_GT(World().GetActor(lordShotUid).buffList->Ref(0).time, 0) << "the lord's shot's buff ages";
  EXPECT_EQ(World().GetActor(otherShotUid).buffList->Ref(0).time, 0) << "the other shot's buff waits";
  for (const UID shown : {lordHero, lordPetUid, lordShotUid}) EXPECT_FALSE(Hidden(shown)) << shown.value;
  for (const UID hidden : {otherHero, otherPetUid, otherShotUid}) EXPECT_TRUE(Hidden(hidden)) << hidden.value;

  // The hold ends: everyone acts and shows again.
  World().timeLord.Reset();
  World().vfxLord.Reset();
  Frame();
  EXPECT_EQ(otherPet["OnUpdate"], 1);
  EXPECT_EQ(otherShot["OnUpdate"], 1);
  for (const UID uid : {otherHero, otherPetUid, otherShotUid}) EXPECT_FALSE(Hidden(uid)) << uid.value;
}

}  // namespace
}  // namespace battle
