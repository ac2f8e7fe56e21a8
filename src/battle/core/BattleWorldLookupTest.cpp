/*
 * Checks how BattleWorld turns a packed unit id back into a live record after slots have moved,
 * filled up or been emptied. Ids handed out when units are added are kept and looked up again
 * after removals and additions, through the actor, entity, skill and bullet lookups. Results are
 * compared by address where the very record must come back, and by config id where it is enough to
 * know which unit was found. The last test follows maker links from bullets and pets to a skill.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using testkit::AddHero;
using testkit::AddSkills;
using testkit::AddUnit;
using testkit::RemoveUnit;

// GoogleTest builds a new fixture for each test, so units added in one test do not shift the slots
// another relies on.
class WorldLookupTest : public ::testing::Test {
 protected:
  WorldLookupTest() : harness_(testkit::BattleWorldBuilder().Build()), world_(*harness_.world) {}
  // Must stay above world_: members initialise in declaration order, and world_ binds to the world
  // this harness holds.
  testkit::BattleHarness harness_;
  BattleWorld& world_;
};

TEST_F(WorldLookupTest, SwapRemovalMovesTheLastUnitAndOldIdsStillFindIt) {
  std::vector<UID> ids;
  for (int i = 0; i < 10; ++i) ids.push_back(AddUnit(world_, IDType::Enemy, 100 + i));
  const UID moved = ids[9];
  ASSERT_EQ(moved.Index(), 9);

  RemoveUnit(world_, ids[2]);
  ASSERT_EQ(world_.enemyList.Count(), 9);
  // The last unit now sits in the freed slot, with its slot rewritten in both copies.
  const NpcEntity& slot2 = world_.enemyList.Ref(2);
  EXPECT_EQ(slot2.npcId, 109);
  EXPECT_EQ(slot2.uid.Index(), 2);
  EXPECT_EQ(slot2.actor.uid.value, slot2.uid.value);
  // RealUid leaves the slot out, so it is the same before and after the move from slot 9 to slot
  // 2.
  EXPECT_EQ(slot2.uid.RealUid(), moved.RealUid());

  // The old id's slot 9 is past the count: the instance scan finds the unit.
  EXPECT_EQ(world_.GetActor(moved).configId, 109);
  EXPECT_EQ(&world_.GetEntity<NpcEntity>(moved), &world_.enemyList.Ref(2));
  // The removed unit is gone.
  EXPECT_TRUE(ActorHelper::IsNull(world_.GetActor(ids[2])));
  // ids[2] still names slot 2, which unit 109 now occupies; a lookup trusting the slot alone would
  // return that unit.
  EXPECT_EQ(world_.GetEntity<NpcEntity>(ids[2]).uid.value, 0);

  // A new unit takes slot 9: the old id's slot now holds another instance.
  const UID fresh = AddUnit(world_, IDType::Enemy, 200);
  ASSERT_EQ(fresh.Index(), 9);
  // Slot 9 is within the count again and holds unit 200, so only comparing instances sends the old
  // id on to slot 2.
  EXPECT_EQ(world_.GetEntity<NpcEntity>(moved).npcId, 109);
  EXPECT_EQ(world_.GetActor(moved).configId, 109);
  EXPECT_EQ(world_.GetActorByIns(moved).configId, 109);
  EXPECT_EQ(world_.GetActor(fresh).configId, 200);
}

TEST_F(WorldLookupTest, PastTwoThousandLiveUnitsTheAliasedSlotIsCheckedByInstance) {
  std::vector<UID> ids;
  // 2,050 units overrun the 2,048 slots that 11 bits can name by two, so slots 2048 and 2049 alias
  // slots 0 and 1.
  for (int i = 0; i < 2050; ++i) ids.push_back(AddUnit(world_, IDType::Enemy, i));
  // The 2,049th unit sits in slot 2048, which its 11 bits call slot 0.
  const UID aliased = ids[2048];
  EXPECT_EQ(aliased.Index(), 0);
  EXPECT_EQ(world_.GetEntity<NpcEntity>(aliased).npcId, 2048);
  EXPECT_EQ(world_.GetActor(aliased).configId, 2048);
  EXPECT_EQ(world_.GetEntity<NpcEntity>(ids[2049]).npcId, 2049);
  EXPECT_EQ(world_.GetEntity<NpcEntity>(ids[0]).npcId, 0);
}

TEST_F(WorldLookupTest, NullAndUnknownIdsGiveTheEmptyRecordsWhichStayEmpty) {
  const UID null = UID::NULL_UID;
  EXPECT_TRUE(ActorHelper::IsNull(world_.GetActor(null)));
  EXPECT_TRUE(ActorHelper::IsNull(world_.GetActorByIns(null)));
  EXPECT_EQ(world_.GetSkill(null).id, 0);
  EXPECT_EQ(world_.GetBullet(null).uid.value, 0);
  EXPECT_TRUE(ActorHelper::IsNull(world_.GetActor(UID(IDType::None, 0, 1, 0))));

  // A caller that writes into the empty actor does not leak into later lookups.
  world_.GetActor(UID(IDType::Enemy, 0, 77, 0)).hp.val = 5;
  EXPECT_EQ(world_.GetActor(UID(IDType::Enemy, 0, 78, 0)).hp.val, 0);
  // The typed lookup hands out its empty NpcEntity by reference too, so a write into it must not
  // survive either.
  world_.GetEntity<NpcEntity>(UID(IDType::Pet, 0, 5, 0)).npcId = 3;
  EXPECT_EQ(world_.GetEntity<NpcEntity>(UID(IDType::Pet, 0, 6, 0)).npcId, 0);
}

TEST_F(WorldLookupTest, TheWallResolvesFromAnyPlayerId) {
  const UID wall(IDType::Player, 0, 0, 0);
  EXPECT_EQ(wall.value, 0x70000000);
  EXPECT_EQ(world_.player().uid.value, wall.value);
  EXPECT_EQ(&world_.GetActor(wall), &world_.player().actor);
  // The other fields are nonzero here and match nothing; the Player kind alone decides the result.
  EXPECT_EQ(&world_.GetActor(UID(IDType::Player, 3, 9, 5)), &world_.player().actor);
  EXPECT_EQ(&world_.GetActorByIns(wall), &world_.player().actor);
  EXPECT_EQ(&world_.GetEntity<PlayerEntity>(wall), &world_.player());
}

TEST_F(WorldLookupTest, SkillIdsResolveToTheirOwnerAndPickTheSkillBySub) {
  const UID hero = AddHero(world_, 1, 1001);
  Actor& owner = world_.GetActor(hero);
  ASSERT_FALSE(ActorHelper::IsNull(owner));
  AddSkills(owner, 3, 500);

  EXPECT_EQ(&world_.GetActor(hero.WithSub(2)), &owner);
  EXPECT_EQ(world_.GetSkill(hero.WithSub(2)).id, 502);
  EXPECT_EQ(world_.GetSkill(hero).id, 500);  // an owner's id names its first skill
  // Three skills take Subs 0 to 2, so Sub 3 is one past the end and yields the empty skill.
  EXPECT_EQ(world_.GetSkill(hero.WithSub(3)).id, 0);
  // A skill list removal re-indexes the moved skill's Sub.
  owner.skilList->RemoveAt(0);
  // Removal fills the hole with the last skill: 502 goes from place 2 to place 0, and its Sub must
  // follow or its id would pick the wrong place.
  EXPECT_EQ(owner.skilList->Ref(0).id, 502);
  EXPECT_EQ(owner.skilList->Ref(0).uid.Sub(), 0);
  // Empty seats stay empty records.
  EXPECT_EQ(world_.heroList.Count(), 2);
  // The hero was added at seat 1, so the list also counts seat 0, whose record has no hero.
  EXPECT_EQ(world_.heroList.Ref(0).heroId, 0);
}

TEST_F(WorldLookupTest, KindsWithoutThatRecordTypeAreProgrammingErrors) {
  try {
    world_.GetEntityList<NpcEntity>(IDType::Hero);
    FAIL() << "expected a throw";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Unknow ID~!Hero");
  }
  EXPECT_THROW(world_.GetEntityList<BulletEntity>(IDType::None), std::logic_error);
}

TEST_F(WorldLookupTest, BulletsAndPetsTraceBackToTheSkillThatMadeThem) {
  const UID hero = AddHero(world_, 0, 1001);
  AddSkills(world_.GetActor(hero), 2, 700);
  // Sub 1 is the second of skills 700 and 701, hence the 701 expected below.
  const UID skill = hero.WithSub(1);

  const UID pet = AddUnit(world_, IDType::Pet, 1, skill);
  const UID bullet = AddUnit(world_, IDType::HeroBullet, 2, pet);
  EXPECT_EQ(world_.GetParent(pet).value, skill.value);
  EXPECT_EQ(world_.GetParent(bullet).value, pet.value);
  EXPECT_EQ(world_.GetParent(hero).value, hero.value);
  EXPECT_EQ(world_.GetBelongSkill(bullet).value, skill.value);
  EXPECT_EQ(world_.GetBelongSkillID(bullet), 701);
  EXPECT_EQ(world_.GetBelongSkill(AddUnit(world_, IDType::Collection)).value, UID::NULL_UID.value);

  // A chain longer than 11 ends on its eleventh identifier, the start counted first.
  std::vector<UID> chain = {AddUnit(world_, IDType::EnemyBullet, 0, skill)};
  for (int i = 1; i < 12; ++i) chain.push_back(AddUnit(world_, IDType::EnemyBullet, i, chain.back()));
  // With chain[11] counted first, the eleventh identifier is chain[1]; from chain[10] it is
  // chain[0]; from chain[9] it is the skill, just within the limit.
  EXPECT_EQ(world_.GetBelongSkill(chain[11]).value, chain[1].value);
  EXPECT_EQ(world_.GetBelongSkill(chain[10]).value, chain[0].value);
  EXPECT_EQ(world_.GetBelongSkill(chain[9]).value, skill.value);

  EXPECT_EQ(&world_.GetBullets(hero), &world_.heroBulletList);
  EXPECT_EQ(&world_.GetBullets(pet), &world_.heroBulletList);
  EXPECT_EQ(&world_.GetBullets(world_.player().uid), &world_.heroBulletList);
  EXPECT_EQ(&world_.GetBullets(UID(IDType::Enemy, 0, 1, 0)), &world_.enemyBulletList);
  // Made by a hero's skill yet of kind EnemyBullet: the id's kind picks the list, not the maker.
  EXPECT_EQ(&world_.GetBullets(chain[0]), &world_.enemyBulletList);
}

}  // namespace
}  // namespace battle
