// Graph conditions on skills: casting, in force, cooldown, rock state, tags,
// the initial skill list, the skill an id names, and the card offer's gate.
#include <gtest/gtest.h>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/SkillData.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Runs one skill condition at a time as the guard on a graph's only transition and reads back
// whether the graph moved. The fixture builds a world with three skill rows, an initial skill list
// and an enemy that owns three skills. A check passes the condition's name and its input fields,
// and gets true when the guarded state was entered. The world lives through a whole test, so skill
// fields written for one check stay in force for the next, while every test starts from a new
// fixture.
config::Skill SkillCondRow(std::int32_t id, std::vector<std::int32_t> tags, std::int32_t unlockStar = 0) {
  config::Skill row;
  row.ID = id;
  row.TagList = testkit::EnumsOf<config::SkillTag>(tags);
  row.UnlockStar = unlockStar;
  return row;
}

// Checks one condition on `world` once.
bool SkillCondPasses(BattleWorld& world, const std::string& name, Json fields) {
  // Only state B carries this action, and `passed` is declared false, so it turns true only when
  // the condition let the transition through.
  Json mark = Task("Taskweave.Tasks.Actions.SetBoolean", {{"boolVariable", Var("passed")}, {"setTo", 1}});
  WorldGraph run(
      world, GraphDoc({ActionState("A", {}), ActionState("B", {mark})}, {Transition("A", "B", GameTask(name, std::move(fields)))},
                      {{"passed", VarDecl("bool", false)}}, {{1, "A"}}));
  // EXPECT rather than ASSERT, because ASSERT needs a function that returns void; the name and the
  // read error tell which condition failed to load.
  EXPECT_TRUE(run.Read()) << name << ": " << run.error;
  run.Start(1);
  return run.Get<bool>("passed");
}

class SkillConditionTasksTest : public ::testing::Test {
 protected:
  // Rows and initial data go into the builder before Build; the unit and its skills come after it,
  // because `world()` dereferences the built harness.
  SkillConditionTasksTest() {
    const std::int32_t active = FlagValue(config::SkillTag::Active), passive = FlagValue(config::SkillTag::Passive);
    builder.Tables().Add(SkillCondRow(500, {passive}));
    builder.Tables().Add(SkillCondRow(501, {active}));
    // No tags and a star unlock of 1: the row fails tag checks and sends CheckSkillEnableOLD to
    // the battle's cache instead of a hero's list.
    builder.Tables().Add(SkillCondRow(502, {}, 1));
    // 777 gets no row here, since CheckIsInitSkill only compares ids; 500 has a row but is left
    // out, for the opposite case.
    builder.Init([](BattleInitData& d) { d.skillList = {501, 777}; });
    harness = builder.Build();
    unit = AddUnit(world(), IDType::Enemy, 1);
    AddSkills(world().GetActor(unit), 3, 500);  // 500, 501, 502 in slots 0 to 2
  }
  BattleWorld& world() { return *harness.world; }
  SkillData& skill(int slot) { return world().GetActor(unit).skilList->Ref(slot); }
  bool Check(const std::string& name, Json fields) { return SkillCondPasses(world(), name, std::move(fields)); }

  BattleWorldBuilder builder;
  BattleHarness harness;
  UID unit{-1};
};

TEST_F(SkillConditionTasksTest, CastingCooldownAndRockStateOfTheFirstSkillOfTheId) {
  const std::int32_t u = unit;
  skill(1).rockState = 3;  // Uncasting
  EXPECT_TRUE(Check("CheckSkillCasting", {{"inUID", u}, {"inSkillID", 501}}));
  skill(1).rockState = 1;  // Rocking
  EXPECT_FALSE(Check("CheckSkillCasting", {{"inUID", u}, {"inSkillID", 501}}));
  // Without a unit the answer is false before any skill is looked at.
  EXPECT_FALSE(Check("CheckSkillCasting", {{"inUID", -1}, {"inSkillID", 501}}));

  struct CdCase {
    const char* name;
    std::int32_t skillId;
    float cdRemain;
    std::int32_t charge;
    bool expected;
  };
  // In the charged burst 3 is left on the cooldown, but a charge of 1 fails `charge < 1`, so the
  // skill does not count as cooling. Id 999 finds no skill and counts as cooling whatever slot 0
  // holds.
  for (const CdCase& c : {CdCase{"cooling", 500, 3, 0, true},
                          {"ready", 500, 0, 0, false},
                          {"charged burst", 500, 3, 1, false},
                          {"a skill the unit lacks", 999, 0, 0, true}}) {
    // Both fields are written for every case, as the previous case's values are still on the
    // skill.
    skill(0).cdRemain = c.cdRemain;
    skill(0).charge = c.charge;
    EXPECT_EQ(Check("CheckSkillInCD", {{"inUID", u}, {"inSkillID", c.skillId}}), c.expected) << c.name;
  }
  // The same lacking skill as above, but a missing unit is tested first and gives false.
  EXPECT_FALSE(Check("CheckSkillInCD", {{"inUID", -1}, {"inSkillID", 999}}));

  skill(2).rockState = 2;
  struct RockCase {
    std::int32_t uid, skillId, state;
    bool expected;
  };
  // A lacking skill compares as state 0, so 999 matches 0 and not 2. Id 0 skips the lookup and
  // also compares as 0, while a missing unit fails even for state 0.
  for (const RockCase& c : {RockCase{u, 502, 2, true},
                            {u, 502, 0, false},
                            {u, 999, 0, true},
                            {u, 999, 2, false},
                            {u, 0, 0, true},
                            {-1, 999, 0, false}}) {
    EXPECT_EQ(Check("CheckSkillRockState", {{"inUID", c.uid}, {"inSkillID", c.skillId}, {"inState", c.state}}), c.expected)
        << c.uid << " " << c.skillId << " " << c.state;
  }
}

TEST_F(SkillConditionTasksTest, SkillInForceByUnitAndByHeroId) {
  const std::int32_t u = unit;
  // An omitted level input stays at -1 and accepts level 1; asking for level 2 does not.
  skill(0).level = 1;
  EXPECT_TRUE(Check("CheckSkillEnable", {{"inUID", u}, {"inSkillID", 500}}));
  EXPECT_FALSE(Check("CheckSkillEnable", {{"inUID", u}, {"inSkillID", 500}, {"inSkillLevel", 2}}));
  EXPECT_FALSE(Check("CheckSkillEnable", {{"inUID", -1}, {"inSkillID", 500}}));
  EXPECT_FALSE(Check("CheckSkillEnable", {{"inUID", u}, {"inSkillID", 4242}})) << "no row: logged, absent";

  // The older condition searches by hero id, not by unit id, so the enemy's own 501 cannot answer
  // for it.
  const UID hero = AddHero(world(), 0, 31);
  AddSkills(world().GetActor(hero), 1, 501);
  world().GetActor(hero).skilList->Ref(0).level = 2;
  EXPECT_TRUE(Check("CheckSkillEnableOLD", {{"inHeroID", 31}, {"inSkillID", 501}}));
  EXPECT_TRUE(Check("CheckSkillEnableOLD", {{"inHeroID", 31}, {"inSkillID", 501}, {"inSkillLevel", 2}}));
  // The level is a minimum: the hero's level 2 meets 2 but not 3.
  EXPECT_FALSE(Check("CheckSkillEnableOLD", {{"inHeroID", 31}, {"inSkillID", 501}, {"inSkillLevel", 3}}));
  EXPECT_FALSE(Check("CheckSkillEnableOLD", {{"inHeroID", 32}, {"inSkillID", 501}})) << "no hero of that id";
  EXPECT_FALSE(Check("CheckSkillEnableOLD", {{"inHeroID", 31}, {"inSkillID", 4242}})) << "no row";
  // The star unlock of row 502 decides the branch before the hero is looked up, so the hero's
  // skills play no part.
  EXPECT_FALSE(Check("CheckSkillEnableOLD", {{"inHeroID", 31}, {"inSkillID", 502}})) << "star skill not cached";
}

TEST_F(SkillConditionTasksTest, TagsInitialSkillsAndTheSkillAnIdNames) {
  const std::int32_t u = unit;
  const std::int32_t activeOrPassive = FlagValue(config::SkillTag::Active) | FlagValue(config::SkillTag::Passive);
  EXPECT_TRUE(Check("CheckSkillIDTag", {{"inSkillID", 500}, {"inTag", activeOrPassive}})) << "one bit suffices";
  EXPECT_FALSE(Check("CheckSkillIDTag", {{"inSkillID", 502}, {"inTag", activeOrPassive}}));
  EXPECT_FALSE(Check("CheckSkillIDTag", {{"inSkillID", 4242}, {"inTag", activeOrPassive}}));
  // The unit has both bits, but Passive sits on 500 and Active on 501, and bits are not summed
  // over skills.
  EXPECT_FALSE(Check("CheckHasTagSkill", {{"inUID", u}, {"inTag", activeOrPassive}})) << "every bit on one skill";
  EXPECT_TRUE(Check("CheckHasTagSkill", {{"inUID", u}, {"inTag", FlagValue(config::SkillTag::Passive)}}));
  EXPECT_FALSE(Check("CheckHasTagSkill", {{"inUID", -1}, {"inTag", FlagValue(config::SkillTag::Passive)}}));

  EXPECT_TRUE(Check("CheckIsInitSkill", {{"inSkillID", 777}}));
  EXPECT_FALSE(Check("CheckIsInitSkill", {{"inSkillID", 500}}));

  // The owner's id with sub index 1 names the skill in slot 1, which is 501.
  const std::int32_t second = UID(unit).WithSub(1);
  EXPECT_TRUE(Check("IsSkill", {{"inUID", u}, {"inSkillID", 500}})) << "the owner's id names its first skill";
  EXPECT_TRUE(Check("IsSkill", {{"inUID", second}, {"inSkillID", 501}}));
  EXPECT_FALSE(Check("IsSkill", {{"inUID", second}, {"inSkillID", 500}}));
  // An id that names nothing yields a record with id 0, so asking for 0 matches.
  EXPECT_TRUE(Check("IsSkill", {{"inUID", -1}, {"inSkillID", 0}}));
}

TEST_F(SkillConditionTasksTest, CardRollNeedsAHeroAndBuildData) {
  EXPECT_FALSE(Check("CheckCanRollCard", {{"inUID", static_cast<std::int32_t>(unit)}})) << "an enemy";
  const UID hero = AddHero(world(), 0, 31);
  // A dynamic_cast of the null pointer gives null, so the condition stops before it asks
  // SkillBuildHelper.
  world().skillBuildData.reset();
  EXPECT_FALSE(Check("CheckCanRollCard", {{"inUID", static_cast<std::int32_t>(hero)}})) << "no build data";
  EXPECT_FALSE(Check("CheckCanRollCard", {{"inUID", -1}}));
}

}  // namespace
}  // namespace battle
