// Every battle task class is built by name from a graph document, and every
// action ends at once with success, also when its unit is missing.
#include <gtest/gtest.h>

#include "battle/graph/TaskRegistry.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Names without the prefix, walked by the build test and by the missing unit test. A name added
// here must therefore belong to an action that finishes within a single start when its units are
// missing, not just to one that can be built. For an iterator that uses Walk, an empty list is
// enough: index 0 is not below count 0, so it ends on its first tick.
const char* const kRegistryActions[] = {
    "AddActorHP",
    "AddActorHPPct",
    "GetActorHP",
    "GetPos",
    "GetActorOffsetPos",
    "GetDir",
    "GetBodyDir",
    "GetBodyRadius",
    "GetBodyWallXPos",
    "GetActorBornPlace",
    "SetActorBornPlace",
    "GetHeroSeatPos",
    "GetHeroSeatID",
    "GetRandomHero",
    "SetActorStatus",
    "SetAnimTimeScale",
    "GetRandomPos",
    "GetRandomPosPolygon",
    "GetRandomPosButPolygon",
    "GetRandomPosCircle",
    "SetBodyDir",
    "SetBodyFlipX",
    "SetBodyRadius",
    "SetBodyRotation",
    "SetBodyRotaTo",
    "SetBodyScale",
    "SetBodyScaleY",
    "AddShield",
    "RemoveShield",
    "GetShieldCost",
    "GetShieldRemain",
    "GetShieldMax",
    "GetPostShield",
    "ClearAllShields",
    "SetMoveDir",
    "SetMoveDirToTarget",
    "SetMoveTo",
    "SetMoveToPos",
    "SetPos",
    "SetActorFollow",
    "SetFollowStatus",
    "SetActorMoveAround",
    "SetActorRedirectAngle",
    "SetActorSpeed",
    "ResetActorSpeed",
    "CastBuff",
    "CancelBuff",
    "EndUpBuffWithID",
    "GetBuffAttrWithID",
    "SetBuffAttrWithID",
    "SetBuffIntervalWithID",
    "GetBuffCount",
    "GetBulletEffectRange",
    "GetBulletID",
    "GetOnePBullet",
    "GetPBulletCountOfID",
    "SetBulletDuration",
    "SetBulletEffectRange",
    "SetBulletHitMax",
    "SetBulletHitVFX",
    "SetBulletInterval",
    "SetBulletSkipInterval",
    "SetBulletSpeed",
    "SetBulletTag",
    "SetBulletTarget",
    "SetBulletValInt",
    "SetBulletArc",
    "SetBulletBoomerang",
    "SetBulletTrack",
    "GenEquiangularPos",
    "IterAllEnemy",
    "IterBuffEnemy",
    "IterCircleEnemy",
    "IterIDEnemy",
    "IterLineEnemy",
    "IterPolygonEnemy",
    "IterRectEnemy",
    "IterRingEnemy",
    "IterSectorEnemy",
    "IterTagEnemy",
    "DebugUID",
    "IterCirclePBullet",
    "IterHeros",
    "IterInt",
    "IterPBulletOfID",
    "IterPets",
    "IterPickHeroUIDs",
    "IterPolygonEBullet",
    "IterPolygonPObstacles",
    "IterPosYFromCenter",
    "IterSkills",
    "DoPrepareDamage",
    "DoDamage",
    "DoDelayDamage",
    "DoHit",
    "DoHit2",
    "DoLineHit",
    "DoHeal",
    "FindEnemy",
    "FindTagEnemy",
    "GetAimInfo",
    "CalShootPos",
    "DontPick",
    "ClearDontPick",
    "Shoot",
    "ShootAt",
    "GetSkillCasting",
    "GetSkillChargeUsed",
    "GetSkillParallel",
    "GetSkillQuality",
    "SetOtherSkillEnable",
    "SetSkillCasting",
    "SetSkillCD",
    "SetSkillChargeMax",
    "SetSkillCostEnergy",
    "SetSkillEnable",
    "SetActorSkillsEnable",
    "SetSkillInterval",
    "SetSkillManual",
    "PostUseSkill",
    "SetSkillParallel",
    "SetSkillToCD",
    "MakeADamageCollection",
    "CollectDamageToCollection",
    "EvalCollectionDamage",
    "GetLastDamageOne",
    "SetLastDamageBanMidUID",
    "GetLastDamage",
    "AddEnergy",
    "GetEnergyValue",
    "SetupEnergy",
    "SetEnergySpeed",
    "SetEnergyRemain",
    "GetAttr",
    "GetAttrLimit",
    "SetAttr",
    "FreshAttribute",
    "SetAttrIfSkill",
    "TAttrAdd",
    "TAttrAddIfBuff",
    "TAttrAddIfSkill",
    "TAttrAddIfSkillBuff",
    "AddValueIfBuff",
    "AddValueIfSkill",
    "SetSkillVal",
    "SetHeroVal",
    "GetHeroVal",
    "SetBuffVal",
    "SetBulletVal",
    "SetNpcVal",
    "SetBulletValIfSkill",
    "SetBulletFeatureIfSkill",
    "SetFloatIfSkill",
    "SetIntIfSkill",
    "DoCheckObs",
    "CancelCheckObs",
    "GetCheckObsResult",
    "DoHPLock",
    "CancelHPLock",
    "GetIsOnEdge",
    "GetIsOutCircle",
    "GetIsOutCircle2",
    "BounceBullet",
    "DoPush",
    "DoPushTo",
    "CancelPush",
    "GetPushResult",
    "CreateNpcAt",
    "NpcAddSkill",
    "NpcSetupRoleSkill",
    "RemoveSkill",
    "SetEnemyBornBuff",
    "AddRollCard",
    "GetCanRollHero",
    "GetHeroRollLevel",
};

// Conditions have a list of their own because the registry is asked through IsCondition and
// CreateCondition for them. They are built here but not run.
const char* const kRegistryConditions[] = {
    "CheckActorUnitTag",
    "CheckAllStatus",
    "CheckAnyStatus",
    "CheckEnergySetuped",
    "CheckFeature",
    "CheckHeroRace",
    "CheckHeroCareer",
    "CheckLive",
    "CheckMapParameter",
    "CheckOverHPMaxPct",
    "CheckRandom",
    "CheckCanRollCard",
    "CheckIsInitSkill",
    "CheckSkillCasting",
    "CheckSkillEnable",
    "CheckSkillEnableOLD",
    "CheckSkillInCD",
    "CheckSkillRockState",
    "CheckSkillIDTag",
    "CheckHasTagSkill",
    "IsSkill",
    "CheckBuffLayers",
    "CheckHasBuff",
    "CheckHasBuffs",
    "HasTagBuff",
    "CheckBulletDamageType",
    "CheckIsMoveToArrived",
    "CheckIsMoveToArrivedPos",
    "CheckIsMovingTo",
    "CheckRange",
    "CheckRing",
    "CheckVector3",
};

TEST(GraphTasksRegistryTest, EveryConditionIsBuiltByName) {
  // The installed registry is used rather than a fresh one filled by the test, so a family left
  // out of the installation shows up as a failure here.
  const graph::TaskRegistry& r = graph::TaskRegistry::Installed();
  for (const char* name : kRegistryConditions) {
    // The prefix is a std::string, so adding the short name makes a new string: "CheckLive"
    // becomes "Game.Battle.FSM.Tasks.CheckLive".
    const std::string type = tasks::kGraphTaskPrefix + name;
    EXPECT_TRUE(r.IsCondition(type)) << name;
    auto task = r.CreateCondition(type);
    // An ASSERT because the next line dereferences the task. It leaves the whole test, so the
    // names after a null one are not tried, while a failed EXPECT lets the loop go on.
    ASSERT_NE(task, nullptr) << name;
    EXPECT_EQ(task->typeName(), type);
  }
}

// The same check for actions. The type name is compared with its prefix, so a task that reports
// just its short name fails.
TEST(GraphTasksRegistryTest, EveryClassIsBuiltByName) {
  const graph::TaskRegistry& r = graph::TaskRegistry::Installed();
  for (const char* name : kRegistryActions) {
    const std::string type = tasks::kGraphTaskPrefix + name;
    EXPECT_TRUE(r.IsAction(type)) << name;
    auto task = r.CreateAction(type);
    ASSERT_NE(task, nullptr) << name;
    EXPECT_EQ(task->typeName(), type);
  }
}

TEST(GraphTasksRegistryTest, ActionsEndWithSuccessForMissingUnits) {
  // Every unit parameter of every action names the missing unit -1; the state
  // after the action's state is reached only when the action finished.
  const Json missing = -1;
  // Each name gets its own graph and runner, so "passed" starts out false again and nothing an
  // earlier action did to its world can carry over.
  for (const char* name : kRegistryActions) {
    // One set of fields serves all the actions, although each declares just some of them. SetPos,
    // for example, has inUID and inPos, so it picks up inUID from here; SetMoveTo picks up inUID
    // and inTarget. A new action that names its unit parameter differently needs its key added, or
    // it runs with that parameter's default instead of -1. The key inPoints is no unit but an
    // empty list of points.
    const Json fields = {{"inCaster", missing},    {"inUID", missing},     {"inStartUID", missing},  {"inEndUID", missing},
                         {"inFromUID", missing},   {"inToUID", missing},   {"inTarget", missing},    {"inPoints", Json::array()},
                         {"inCasterUID", missing}, {"inAttrUID", missing}, {"inBulletUID", missing}, {"inTargetUID", missing},
                         {"inCasterID", missing}};
    // The marker for state B. The variable is declared false, so reading it as true later proves
    // that B was entered.
    Json mark = Task("Taskweave.Tasks.Actions.SetBoolean", {{"boolVariable", Var("passed")}, {"setTo", 1}});
    // State A holds the action under test alone, and the transition to B carries no condition. The
    // entry key 1 leads to A, which is the key passed to Start below.
    GraphRunner run(GraphDoc({ActionState("A", {GameTask(name, fields)}), ActionState("B", {mark})}, {Transition("A", "B")},
                             {{"passed", VarDecl("bool", false)}}, {{1, "A"}}));
    // A document that cannot be read would leave the variable false for the wrong reason, so the
    // test stops here and shows the reader's error.
    ASSERT_TRUE(run.Read()) << name << ": " << run.error;
    // One start and no further tick: an action that stays running, even for one tick, leaves
    // "passed" false.
    run.Start(1);
    EXPECT_TRUE(run.Get<bool>("passed")) << name;
  }
}

}  // namespace
}  // namespace battle
