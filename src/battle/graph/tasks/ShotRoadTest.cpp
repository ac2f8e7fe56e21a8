// The road of one shot through the graph tasks: a skill graph aims on Search
// with FindEnemy and fires on Shoot with Shoot; the bullet's graph lands it
// with DoHit; inside the hit, the hero's caster-attack hook reads the damage
// with GetLastDamageOne and bans the bullet before dealing a second damage
// through it, and the enemy's hurt hook reads it with GetLastDamage (and makes
// bullets while the hit is under way).
#include <gtest/gtest.h>

#include "battle/buff/BuffHelper.h"
#include "battle/bullet/BulletServices.h"
#include "battle/bullet/LastDamage.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/SkillData.h"
#include "battle/graph/BatFSMMapping.h"
#include "battle/graph/FSMBundleHelper.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/graph/testing/GraphDocs.h"
#include "battle/skill/DamageHelper.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Raises an integer graph variable by 1 on every run, which lets the hook graphs count how often
// they were started.
Json Add(const char* var) {
  return Task("Taskweave.Tasks.Actions.SetInt", {{"valueA", Var(var)}, {"Operation", 1}, {"valueB", 1}});
}

// Loads the four graphs of the bundle "Common". It is a base of ShotRoadBed because bases are
// built before members and before the constructor body, so the graphs are in place when the skill
// and the buffs there ask for them by path.
struct ShotRoadGraphs {
  ShotRoadGraphs() {
    // The two states hand the target over through the skill: FindEnemy stores its find as the
    // skill's aim, and GetAimInfo reads it back into "aim" when the shoot state runs. Shoot keeps
    // inAimDir at its default true, so "aim" names the bullet's target while the angle comes from
    // the skill's aim direction.
    bundles.Add(
        "Common", "Skill",
        GraphDoc({ActionState(
                      "search",
                      {GameTask("FindEnemy",
                                {{"inCasterUID", Var("self")}, {"inAimMode", 2}, {"inCustomRange", 10.0f}, {"inForAim", true}})}),
                  ActionState("shoot", {GameTask("GetAimInfo", {{"inUID", Var("self")}, {"outTarget", Var("aim")}}),
                                        GameTask("Shoot", {{"inCaster", Var("self")},
                                                           {"inBulletID", 7},
                                                           {"inTarget", Var("aim")},
                                                           {"outBulletUID", Var("bullet")}})})},
                 {}, {{"self", VarDecl("int", 0)}, {"aim", VarDecl("int", 0)}, {"bullet", VarDecl("int", 0)}},
                 {{100, "search"}, {101, "shoot"}}),
        false);
    // Hits the target as soon as the graph begins, so the shot lands inside the call that fires it
    // and the test need not step the world.
    bundles.Add(
        "Common", "Bullet",
        GraphDoc({ActionState("begin", {GameTask("DoHit", {{"inBulletUID", Var("self")}, {"inTargetUID", Var("target")}})})}, {},
                 {{"self", VarDecl("int", 0)}, {"target", VarDecl("int", 0)}}, {{303, "begin"}}),
        false);
    // The order matters. The damage is read first, which also yields the bullet's uid in "mid";
    // that uid is banned before DoDamage runs. Without the ban the second damage, dealt through
    // the same bullet, would start this hook again from within itself. The "hooks" counter shows
    // whether that happened.
    bundles.Add("Common", "Atk",
                GraphDoc({ActionState("atk", {Add("hooks"),
                                              GameTask("GetLastDamageOne", {{"inCasterID", Var("caster")},
                                                                            {"outDamage", Var("seen")},
                                                                            {"outMidUID", Var("mid")},
                                                                            {"outTarget", Var("hit")}}),
                                              GameTask("SetLastDamageBanMidUID", {{"inUID", Var("mid")}}),
                                              GameTask("DoPrepareDamage", {{"inAttrUID", Var("mid")}, {"inDamageRatio", 1.0f}}),
                                              GameTask("DoDamage", {{"inTarget", Var("hit")}, {"inAttackType", 64}})})},
                         {},
                         {{"caster", VarDecl("int", 0)},
                          {"hooks", VarDecl("int", 0)},
                          {"seen", VarDecl("double", 0.0)},
                          {"mid", VarDecl("int", 0)},
                          {"hit", VarDecl("int", 0)}},
                         {{204, "atk"}}),
                false);
    // Each run makes two bullets of id 8, so the bullet list grows while the bullet that is
    // landing is still in use. Their row names no graph, so they hit nothing and start no further
    // hooks.
    bundles.Add("Common", "Hurt",
                GraphDoc({ActionState("hurt", {Add("hurts"),
                                               GameTask("GetLastDamage", {{"outCasterID", Var("from")},
                                                                          {"outBulletUID", Var("by")},
                                                                          {"outBulletID", Var("kind")},
                                                                          {"outDamage", Var("dmg")}}),
                                               GameTask("Shoot", {{"inCaster", Var("caster")}, {"inBulletID", 8}}),
                                               GameTask("Shoot", {{"inCaster", Var("caster")}, {"inBulletID", 8}})})},
                         {},
                         {{"caster", VarDecl("int", 0)},
                          {"hurts", VarDecl("int", 0)},
                          {"from", VarDecl("int", 0)},
                          {"by", VarDecl("int", 0)},
                          {"kind", VarDecl("int", 0)},
                          {"dmg", VarDecl("double", 0.0)}},
                         {{205, "hurt"}}),
                false);
    // Has to follow the Add calls, since it loads from the files they collected.
    EXPECT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  }
  GraphBundles bundles;
};

// Sets up the whole road: a hero whose skill runs "Common/Skill", a bullet row that runs
// "Common/Bullet", and one buff each for the caster-attack hook on the hero and the hurt hook on
// the first enemy. Everything is joined before the test starts the first search.
struct ShotRoadBed : ShotRoadGraphs {
  ShotRoadBed()
      : bed(
            [](InMemoryBattleTables& t) {
              // Row 7 is the bullet that the skill fires; its Blueprint ties it to the graph that
              // lands the hit.
              config::Bullet shot = BulletRowOf(7, {"FSMBullet"});
              shot.Blueprint = "Common/Bullet";
              shot.CanvasParam = "{}";
              t.Add(shot);
              t.Add(BulletRowOf(8));
              // The tag on each of the two buff rows decides the moment its graph runs: this one
              // after the caster's attack, the next after its owner is hurt.
              config::Buff atk = BuffRowOf(20, "FSMBuff", FlagValue(config::BuffTag::PostCasterAtk));
              atk.Blueprint = "Common/Atk";
              t.Add(atk);
              config::Buff hurt = BuffRowOf(21, "FSMBuff", FlagValue(config::BuffTag::PostHurt));
              hurt.Blueprint = "Common/Hurt";
              t.Add(hurt);
            },
            [](BattleWorldBuilder& b) {
              b.Processes(ProcessRegistry::Installed());
              b.Hooks([](BattleHooks& hooks) { InstallGraphHooks(hooks); });
            }),
        shooter(bed.World()) {
    BulletServices s;
    // Routes the bullet code's damage to the real DamageHelper, so the hooks run inside a true
    // hit. The service takes plain integers, which are cast back to the enums here.
    s.DoDamage = [](BattleWorld& world, Attribute& a, Actor& target, std::int32_t atkType, std::int32_t skillId,
                    std::int32_t flag, std::int32_t display) {
      DamageHelper::DoDamage(world, a, target, atkType, skillId, static_cast<DamageFlag>(flag),
                             static_cast<DamageDisplay>(display));
    };
    // Kept as a member so that the services stay in force for the life of the bed, including hits
    // made after the constructor returns.
    services = std::make_unique<ScopedBulletServices>(std::move(s));
    BattleWorld& w = bed.World();
    w.random = std::make_shared<ScriptedRandom>(std::vector<double>{}, std::make_shared<PlatformRandom>(3));
    hero = bed.AddHero(1).uid;
    Actor& h = w.GetActor(hero);
    // Creates the record where the hero has none, so the attack values below have a place to go.
    Attribute& a = EnsureAttribute(h);
    a[AttributeType::Attack] = 100;
    a[AttributeType::Hit] = 10;
    h.status.Add(config::StatusTag::PostAtk, 1);
    AddSkills(h, 1, 300);
    SkillData& skill = h.skilList->Ref(0);
    // A plain pointer to a member of this bed, so the bed must not be copied or moved while the
    // skill is in use.
    skill.process = &shooter;
    skill.graphOwner = FSMHelper::SetupAsTemplate("Common/Skill", &w, &w.fsmManager->GetSystem());
    // The uid is kept rather than a reference, and Skill() looks the record up anew on each call.
    skillUid = skill.uid;
    enemy = bed.AddEnemy(100000, {0, 3, 0}).uid;
    // A second enemy farther along the same line gives the search a choice to make; it carries no
    // hurt buff, so a hit on it would not be counted.
    bed.AddEnemy(100000, {0, 8, 0});
    EXPECT_TRUE(BuffHelper::AddBuff(w, hero.value, nullptr, w.GetActor(hero), 20, -1));
    EXPECT_TRUE(BuffHelper::AddBuff(w, hero.value, nullptr, w.GetActor(enemy), 21, -1));
  }
  // Takes the owner's first buff, which works because the hero and the first enemy are given one
  // buff each.
  BuffData& BuffOf(UID owner) { return w().GetActor(owner).buffList->Ref(0); }
  template <class T>
  T Read(UID owner, const char* name) {
    // Graph variables are read from the buff's own mapping, so the hero's and the enemy's counters
    // stay apart.
    return BuffOf(owner).mapping->GetValue<T>(name);
  }
  BattleWorld& w() { return bed.World(); }
  SkillData& Skill() { return w().GetSkill(skillUid); }
  Actor& Hero() { return w().GetActor(hero); }

  BulletTestBed bed;
  // Declared after `bed` because it is built from the bed's world, and members are built in the
  // order of their declaration.
  FSMSkillShoot shooter;
  std::unique_ptr<ScopedBulletServices> services;
  UID hero, enemy, skillUid;
};

// Runs the search and the shot by hand, one phase after the other, and then checks from the hook
// graphs' variables what each hook saw during the hit.
TEST(ShotRoadTest, AimFireLandAndTheHooksInsideTheHit) {
  ShotRoadBed r;
  // Clears the aim first, so that `aimed` can be true only through the search that follows.
  r.Skill().ResetAim();
  r.shooter.SearchPhase(r.Skill(), r.Hero());
  ASSERT_TRUE(r.Skill().aimed);
  EXPECT_EQ(r.Skill().aimTarget, r.enemy.value) << "the nearest enemy";

  const double hpBefore = r.w().GetActor(r.enemy).hp.change;
  // This one call covers the whole road: the shoot state fires, the bullet's graph hits at once,
  // and both kinds of hook run before it returns.
  r.shooter.DoShoot(r.Skill(), r.Hero(), 1);
  ASSERT_GE(r.w().heroBulletList.Count(), 1);
  // The shot entered the list before the hooks made theirs, so it is the first entry.
  const BulletEntity& bullet = r.w().heroBulletList.Ref(0);
  // Copied out because the uid is needed again below, after a further hit has added more bullets
  // to the list.
  const UID bulletUid = bullet.uid;
  EXPECT_EQ(bullet.id, 7);
  EXPECT_EQ(bullet.target, r.enemy.value);
  // The shot itself plus 2 hurt runs with 2 bullets each makes 5.
  EXPECT_EQ(r.w().heroBulletList.Count(), 1 + 4) << "two hurt hooks made two bullets each during the hit";

  // One caster-attack hook: its second damage through the banned bullet did not fire it again.
  EXPECT_EQ(r.Read<int>(r.hero, "hooks"), 1);
  EXPECT_GT(r.Read<double>(r.hero, "seen"), 0);
  EXPECT_EQ(r.Read<int>(r.hero, "mid"), bulletUid.value);
  EXPECT_EQ(r.Read<int>(r.hero, "hit"), r.enemy.value);
  // Two hurt hooks (the hit and the second damage), each seeing the live bullet.
  EXPECT_EQ(r.Read<int>(r.enemy, "hurts"), 2);
  // Compared as units instead of by raw uid, since a caster id may also name the hero's skill.
  EXPECT_TRUE(ActorHelper::IsActorEqual(UID(r.Read<int>(r.enemy, "from")), r.hero));
  // The variables hold what the latest run saw, so these checks cover the second damage: it too is
  // credited to the bullet that was fired.
  EXPECT_EQ(r.Read<int>(r.enemy, "by"), bulletUid.value);
  EXPECT_EQ(r.Read<int>(r.enemy, "kind"), 7);
  EXPECT_LT(r.w().GetActor(r.enemy).hp.change, hpBefore);

  // The hit's context is closed and the ban gone with it: the next hit of the bullet fires the hook again.
  EXPECT_TRUE(LastDamage::IsInitial(LastDamage::Last()));
  EXPECT_EQ(LastDamage::Last().banMidUID, 0);
  EXPECT_EQ(LastDamage::Last().caster, 0);
  // Lands the same bullet once more, this time straight from a graph of its own, which needs the
  // bullet to be still alive after its first hit.
  WorldGraph again(r.w(), GameTask("DoHit", {{"inBulletUID", bulletUid.value}, {"inTargetUID", r.enemy.value}}), {});
  ASSERT_TRUE(again.Read()) << again.error;
  again.Start(1);
  // Had the ban outlived the first hit, this hook would have stayed silent and the count would
  // still be 1.
  EXPECT_EQ(r.Read<int>(r.hero, "hooks"), 2);
  // Again one hurt run for the hit and one for the hook's second damage, so 2 + 2 = 4; with the
  // hook still banned it would be 3.
  EXPECT_EQ(r.Read<int>(r.enemy, "hurts"), 4);
  // The context has to be closed after this hit as well, though it was started outside the skill's
  // shot.
  EXPECT_TRUE(LastDamage::IsInitial(LastDamage::Last()));
  EXPECT_EQ(LastDamage::Last().caster, 0);
}

}  // namespace
}  // namespace battle
