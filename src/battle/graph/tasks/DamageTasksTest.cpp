// The damage, hit and heal tasks on the battle's own damage rules: the
// prepared attack, the context a prepare opens and its damage closes, bullet
// landings in a circle and a band, delayed damage and heals with numbers.
#include <gtest/gtest.h>

#include <functional>

#include "battle/buff/BuffHelper.h"
#include "battle/bullet/BulletProcessHelper.h"
#include "battle/bullet/BulletServices.h"
#include "battle/bullet/LastDamage.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/skill/DamageHelper.h"
#include "battle/skill/DamageSystem.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// One recorded call of the hit effect service.
struct HitEffect {
  std::string vfx;
  Vector3 pos;
  float scale = 0;
};

// A world whose hits always land and never crit, with the damage rules behind
// the bullet hits and the hit effects recorded.
struct DamageBed {
  // Takes extra table rows for tests that need them, such as a buff row.
  explicit DamageBed(std::function<void(InMemoryBattleTables&)> rows = {}) : bed(std::move(rows)) {
    BulletServices s;
    // Passes bullet hits on to the real damage rules; the service carries flag and display as
    // plain integers, so they are cast back to their enums here.
    s.DoDamage = [](BattleWorld& world, Attribute& a, Actor& target, std::int32_t atkType, std::int32_t skillId,
                    std::int32_t flag, std::int32_t display) {
      DamageHelper::DoDamage(world, a, target, atkType, skillId, static_cast<DamageFlag>(flag),
                             static_cast<DamageDisplay>(display));
    };
    // The callback keeps this pointer, so a bed has to stay where it was built.
    s.PlayBulletHitVFX = [this](BattleWorld&, BulletEntity&, const std::string& vfx, Vector3 pos, float scale) {
      effects.push_back({vfx, pos, scale});
    };
    services = std::make_unique<ScopedBulletServices>(std::move(s));
    // The script is empty and a generator with the fixed seed 7 stands behind it, which keeps runs
    // repeatable.
    bed.World().random = std::make_shared<ScriptedRandom>(std::vector<double>{}, std::make_shared<PlatformRandom>(7));
  }
  // A unit with attack `attack` that always hits.
  Actor& Attacker(Actor& unit, double attack, double attackPct = 0) {
    Attribute& a = EnsureAttribute(unit);
    a[AttributeType::Attack] = attack;
    a[AttributeType::AttackPct] = attackPct;
    a[AttributeType::Hit] = 10;
    return unit;
  }
  // A hero bullet with attack 100 and a ratio of its own, the one DoPrepareDamage and DoLineHit
  // fall back on when their ratio input is not above 0.
  Actor& Bullet(Vector3 pos, double damageRatio) {
    const UID uid = AddUnit(bed.World(), IDType::HeroBullet, 1);
    Actor& b = bed.World().GetActor(uid);
    b.body.pos = pos;
    EnsureAttribute(Attacker(b, 100))[AttributeType::DamageRatio] = damageRatio;
    return b;
  }
  // Effect range and hit effect name sit on the bullet entity and not on its Actor, hence the
  // lookup by uid.
  BulletEntity& EntityOf(const Actor& a) { return bed.World().GetEntity<BulletEntity>(a.uid); }
  // Puts the actions in one state that runs them in order on Start(1). Each call makes a new
  // graph, and DoDamage closes a context only if its own graph opened it, so a prepare and its
  // damage belong in the same action list.
  std::unique_ptr<WorldGraph> Graph(std::vector<Json> actions, std::map<std::string, Json> vars = {}) {
    auto g = std::make_unique<WorldGraph>(bed.World(),
                                          GraphDoc({ActionState("A", std::move(actions))}, {}, std::move(vars), {{1, "A"}}));
    EXPECT_TRUE(g->Read()) << g->error;
    return g;
  }

  BuffTestBed bed;
  std::vector<HitEffect> effects;
  // Declared last and so destroyed first, while the effects list and the world that the callbacks
  // use still exist.
  std::unique_ptr<ScopedBulletServices> services;
};

// Fills in ratio 1.0 unless the test gives one, because the task's own default of 0 would mean no
// damage from a hero. The attack type stays at the task's default 64, the same one Damage passes.
Json Prepare(std::int32_t attacker, Json fields = Json::object()) {
  fields["inAttrUID"] = attacker;
  if (!fields.contains("inDamageRatio")) fields["inDamageRatio"] = 1.0f;
  return GameTask("DoPrepareDamage", fields);
}
// Names no attacker: the task takes the attack from the shared attribute that the prepare before
// it filled.
Json Damage(std::int32_t target) { return GameTask("DoDamage", {{"inTarget", target}, {"inAttackType", 64}}); }

TEST(DamageTasksTest, AGivenAttackKeepsTheAttackersBonusAndTheRatioFallbackIsForBulletsOnly) {
  DamageBed d;
  Actor& e1 = d.bed.AddEnemy(100000);
  Actor& e2 = d.bed.AddEnemy(100000);
  Actor& withBonus = d.Attacker(d.bed.AddHero(1), 10, 0.2);
  Actor& plain = d.Attacker(d.bed.AddHero(2), 600);
  // The given 500 replaces the hero's attack of 10 but not the bonus: 500 * (1 + 0.2) = 600, the
  // plain attack of the other hero, whose prepare leaves inAttack at -1 and so uses its own.
  d.Graph({Prepare(withBonus.uid.value, {{"inAttack", 500.0}}), Damage(e1.uid.value)})->Start(1);
  d.Graph({Prepare(plain.uid.value), Damage(e2.uid.value)})->Start(1);
  // Rules out that the two changes below are equal only because both are 0.
  EXPECT_LT(e1.hp.change, 0);
  EXPECT_DOUBLE_EQ(e1.hp.change, e2.hp.change) << "500 with AttackPct 0.2 deals as 600";

  // Ratio 0: a hero keeps 0 (no damage), a bullet brings its own ratio.
  Actor& e3 = d.bed.AddEnemy(100000);
  d.Graph({Prepare(plain.uid.value, {{"inDamageRatio", 0.0f}}), Damage(e3.uid.value)})->Start(1);
  EXPECT_EQ(e3.hp.change, 0);
  Actor& bullet = d.Bullet({}, 1.5);
  // Target -1 deals nothing but still closes the context, so the prepared attribute can be read
  // afterwards with the bullet's ratio in it.
  d.Graph({Prepare(bullet.uid.value, {{"inDamageRatio", 0.0f}}), Damage(-1)})->Start(1);
  EXPECT_DOUBLE_EQ(BulletProcessHelper::CacheAttribute()[AttributeType::DamageRatio], 1.5);
}

TEST(DamageTasksTest, ADamageClosesExactlyTheContextItsPrepareOpened) {
  DamageBed d;
  Actor& hero = d.Attacker(d.bed.AddHero(1), 100);
  Actor& enemy = d.bed.AddEnemy(100000);
  // The later checks compare against this state, so no context may be open when the test begins.
  ASSERT_TRUE(LastDamage::IsInitial(LastDamage::Last()));

  // A missing target: nothing dealt, and the context is closed all the same.
  d.Graph({Prepare(hero.uid.value), Damage(-1)})->Start(1);
  EXPECT_EQ(enemy.hp.change, 0);
  EXPECT_TRUE(LastDamage::IsInitial(LastDamage::Last()));
  EXPECT_EQ(LastDamage::Last().caster, 0) << "no prepared attacker leaks into later damage";

  // Inside an enclosing hit: a prepare without attacker opens nothing, so its
  // damage closes nothing, and the enclosing context stays current.
  {
    LastDamageScope outer(777, 778, 64, 5);
    // Attacker -1 finds no unit, so nothing is noted for this graph. If DoDamage closed the
    // current context regardless, it would close the enclosing hit's.
    d.Graph({Prepare(-1), Damage(enemy.uid.value)})->Start(1);
    // Compares addresses, since another context with equal values would not prove that the outer
    // one is still current.
    EXPECT_EQ(&LastDamage::Last(), &outer.Context());
    EXPECT_EQ(LastDamage::Last().caster, 777);
    d.Graph({Prepare(hero.uid.value), Damage(-1)})->Start(1);
    EXPECT_EQ(&LastDamage::Last(), &outer.Context()) << "the nested prepare's context was closed";
    // The same nesting with a target that exists: the context must be closed after a dealt damage
    // just as after a missed one.
    d.Graph({Prepare(hero.uid.value), Damage(enemy.uid.value)})->Start(1);
    EXPECT_EQ(&LastDamage::Last(), &outer.Context());
    EXPECT_LT(enemy.hp.change, 0);
  }
  EXPECT_TRUE(LastDamage::IsInitial(LastDamage::Last()));
  EXPECT_EQ(LastDamage::Last().caster, 0);
}

TEST(DamageTasksTest, BulletLandingsInACircleAndInABand) {
  DamageBed d;
  Actor& bullet = d.Bullet({0, 0, 0}, 1.0);
  d.EntityOf(bullet).effectRange = 2.0f;
  Actor& inside = d.bed.AddEnemy(100000, {2.4f, 0, 0});
  // The centre at 2.4 lies outside the range of 2.0, but 2.0 + 0.5 = 2.5 reaches it.
  inside.body.radius = 0.5f;
  Actor& named = d.bed.AddEnemy(100000, {5, 0, 0});
  // An effect range above 0 makes DoHit take the area branch, where inTargetUID is not looked up.
  d.Graph({GameTask("DoHit", {{"inBulletUID", bullet.uid.value}, {"inTargetUID", named.uid.value}})})->Start(1);
  EXPECT_LT(inside.hp.change, 0) << "within 2.0 plus its radius";
  EXPECT_EQ(named.hp.change, 0) << "the target outside the circle is not hit";

  // DoHit2: range 0 hits only the target, at its own ratio; a range hits around the bullet instead.
  DamageBed two;
  Actor& b2 = two.Bullet({0, 0, 0}, 1.0);
  // Large enough to reach the enemy at 1 if DoHit2 used it, which makes the untouched HP below a
  // real check.
  two.EntityOf(b2).effectRange = 5.0f;
  Actor& near = two.bed.AddEnemy(100000, {1, 0, 0});
  Actor& aimed = two.bed.AddEnemy(100000, {8, 0, 0});
  // inRange is left out and so counts as 0, which selects the single target branch.
  two.Graph({GameTask("DoHit2", {{"inBulletUID", b2.uid.value}, {"inTargetUID", aimed.uid.value}, {"inDamageRatio", 1.5f}})})
      ->Start(1);
  EXPECT_EQ(near.hp.change, 0) << "the bullet's own effect range plays no part";
  EXPECT_LT(aimed.hp.change, 0);
  const double single = aimed.hp.change;
  // A range of 3.0 around the origin covers the enemy at 1 and not the aimed one at 8, whose
  // change must therefore stay at the value saved above.
  two.Graph({GameTask(
                "DoHit2",
                {{"inBulletUID", b2.uid.value}, {"inTargetUID", aimed.uid.value}, {"inDamageRatio", 1.5f}, {"inRange", 3.0f}})})
      ->Start(1);
  EXPECT_LT(near.hp.change, 0);
  EXPECT_DOUBLE_EQ(aimed.hp.change, single) << "with a range the target is not read";

  // A band from the bullet to a unit 10.0 away: 9.5 long, 0.25 short at each end.
  DamageBed band;
  Actor& b = band.Bullet({0, 0, 0}, 1.0);
  // Scales the hit effect to 1 + 0.5 = 1.5; the width of the band does not use it.
  EnsureAttribute(b)[AttributeType::EffectRangePct] = 0.5;
  band.EntityOf(b).hitVfx = "hit_fx";
  // With both ends cut by 0.25 the band runs from y 0.25 to 9.75. The enemies at 0.2 and 0.3 lie
  // on either side of its start, those at 9.7 and 10 on either side of its end, so even the linked
  // unit is not hit.
  Actor& nearStart = band.bed.AddEnemy(100000, {0, 0.2f, 0});
  Actor& first = band.bed.AddEnemy(100000, {0, 0.3f, 0});
  Actor& last = band.bed.AddEnemy(100000, {0, 9.7f, 0});
  Actor& link = band.bed.AddEnemy(100000, {0, 10, 0});
  // inDamageRatio keeps its default of -1, so the bullet's own ratio of 1.0 applies.
  band.Graph({GameTask("DoLineHit", {{"inBulletUID", b.uid.value}, {"inLinkUID", link.uid.value}, {"inWidth", 1.0f}})})->Start(1);
  EXPECT_EQ(nearStart.hp.change, 0);
  EXPECT_LT(first.hp.change, 0);
  EXPECT_LT(last.hp.change, 0);
  EXPECT_EQ(link.hp.change, 0);
  ASSERT_EQ(band.effects.size(), 1u);
  EXPECT_EQ(band.effects[0].vfx, "hit_fx");
  EXPECT_FLOAT_EQ(band.effects[0].scale, 1.5f);

  // Nothing in the band toward a point: the hit effect plays all the same, at the bullet.
  band.bed.World().GetActor(b.uid).body.pos = {20, 20, 0};
  // Link -1 names no unit, so the band runs toward inLinkPos instead.
  band.Graph({GameTask("DoLineHit", {{"inBulletUID", b.uid.value}, {"inLinkUID", -1}, {"inLinkPos", Json::array({21, 21, 0})}})})
      ->Start(1);
  ASSERT_EQ(band.effects.size(), 2u);
  EXPECT_FLOAT_EQ(band.effects[1].pos.x, 20);

  // A bullet that is gone hits nothing and plays nothing.
  const UID gone = b.uid;
  RemoveUnit(band.bed.World(), gone);
  // The bullet lookup fails first and ends the task, so neither the band nor the effect is reached
  // although the linked unit still exists.
  band.Graph({GameTask("DoLineHit", {{"inBulletUID", gone.value}, {"inLinkUID", link.uid.value}})})->Start(1);
  EXPECT_EQ(band.effects.size(), 2u);
}

TEST(DamageTasksTest, DelayedDamageInQueueOrderDroppedWhenItsAttackerLeft) {
  DamageBed d;
  Actor& stays = d.Attacker(d.bed.AddHero(1), 100);
  // Only the uid is kept, as this unit is removed before its damage is settled.
  const UID leaves = d.Attacker(d.bed.AddEnemy(1000), 100).uid;
  Actor& t1 = d.bed.AddEnemy(100000);
  Actor& t2 = d.bed.AddEnemy(100000);
  // inAttack is left out, so the record carries the default -1.0 that is checked below.
  auto delay = [](UID a, const Actor& t) {
    return GameTask("DoDelayDamage",
                    {{"inAttrUID", a.value}, {"inDamageRatio", 1.0f}, {"inTarget", t.uid.value}, {"inAttackType", 64}});
  };
  // Running the tasks only fills the queue; no HP changes until the damage system updates.
  d.Graph({delay(stays.uid, t1), delay(leaves, t2)})->Start(1);
  const auto& queue = DamageHelper::Data(d.bed.World()).submitDamages;
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0].inTarget, t1.uid.value);
  EXPECT_EQ(queue[1].inTarget, t2.uid.value);
  EXPECT_DOUBLE_EQ(queue[0].inAttack, -1.0);
  // Taken before the removal so that the targets can be looked up again by uid afterwards, without
  // relying on the old references.
  const UID t1Uid = t1.uid, t2Uid = t2.uid;
  RemoveUnit(d.bed.World(), leaves);
  DamageSystem system(d.bed.World());
  // The attacker is looked up when a record is settled and not when it is queued: the first record
  // lands, the second finds no attacker and is dropped, and both leave the queue.
  system.OnUpdate(0.1f);
  EXPECT_LT(d.bed.World().GetActor(t1Uid).hp.change, 0);
  EXPECT_EQ(d.bed.World().GetActor(t2Uid).hp.change, 0);
  EXPECT_TRUE(queue.empty());
}

// A hurt hook that queues a hit back (a reflect) while the queue is being
// settled: the new record waits for the next step, so two such hooks cannot
// keep one step settling forever.
TEST(DamageTasksTest, ADamageQueuedWhileTheQueueSettlesWaitsForTheNextStep) {
  DamageBed d([](InMemoryBattleTables& t) { t.Add(BuffRowOf(1, "RecordingBuff", FlagValue(config::BuffTag::PostHurt))); });
  BattleWorld& w = d.bed.World();
  Actor& hero = d.Attacker(d.bed.AddHero(1), 100);
  Actor& enemy = d.Attacker(d.bed.AddEnemy(100000), 100);
  // The enemy alone carries the buff, so only its own hurt reaches the recorder's hook.
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  const UID heroUid = hero.uid, enemyUid = enemy.uid;
  auto& queue = DamageHelper::Data(w).submitDamages;
  int reflected = 0;
  // Runs inside OnUpdate and adds to the very queue being settled, with enemy and hero swapped.
  d.bed.Recorder().onHurt = [&](BuffData&, Actor&) {
    SubmitDamage back;
    back.inAttrUID = enemyUid.value;
    back.inDamageRatio = 1.0f;
    back.inTarget = heroUid.value;
    back.inAttackType = 64;
    queue.push_back(back);
    ++reflected;
  };
  d.Graph({GameTask("DoDelayDamage",
                    {{"inAttrUID", heroUid.value}, {"inDamageRatio", 1.0f}, {"inTarget", enemyUid.value}, {"inAttackType", 64}})})
      ->Start(1);
  ASSERT_EQ(queue.size(), 1u);
  DamageSystem system(w);
  system.OnUpdate(0.1f);
  EXPECT_EQ(reflected, 1);
  EXPECT_LT(w.GetActor(enemyUid).hp.change, 0);
  EXPECT_EQ(w.GetActor(heroUid).hp.change, 0) << "the reflected hit belongs to the next step";
  // The settled record is gone and the one added during the step has survived, so clearing the
  // whole queue after a step would fail here.
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front().inTarget, heroUid.value);
  // The hero has no such buff, so this hit queues nothing further and the queue ends empty.
  system.OnUpdate(0.1f);
  EXPECT_LT(w.GetActor(heroUid).hp.change, 0);
  EXPECT_TRUE(queue.empty());
}

TEST(DamageTasksTest, HealsBookTheirAmountAndShowPositiveOnes) {
  // healEffect belongs to the caster and beHealed to the target; forbid is the amount of
  // ForbidHeal put on the target, and booked is the expected HP change.
  struct Case {
    const char* name;
    double value, healEffect, beHealed;
    std::int32_t forbid;
    bool casterMissing;
    double booked;
    int shown;  // -1: no number
  };
  // The two bonuses multiply: 100 * 1.2 * 1.5 = 180, where adding them would give 170. With -2.0
  // the factor is 1 - 2 = -1, so 100 becomes a loss of 100. Only the shown number is truncated;
  // the HP change keeps the full 10.9.
  const std::vector<Case> cases = {
      {"both bonuses", 100, 0.2, 0.5, 0, false, 180.0, 180},
      {"a bonus below -1 books a loss, unshown", 100, -2.0, 0, 0, false, -100.0, -1},
      {"a fraction shows truncated", 10.9, 0, 0, 0, false, 10.9, 10},
      {"zero does nothing", 0, 0, 0, 0, false, 0, -1},
      {"negative does nothing", -5, 0, 0, 0, false, 0, -1},
      {"a missing caster does nothing", 100, 0, 0, 0, true, 0, -1},
      {"ForbidHeal does nothing", 100, 0, 0, 2, false, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row, so HP changes and heal numbers do not add up from one row to the
    // next.
    DamageBed d;
    Actor& caster = d.bed.AddHero(1);
    EnsureAttribute(caster)[AttributeType::HealEffect] = c.healEffect;
    Actor& target = d.bed.AddHero(2);
    target.body.pos = {1, 2, 0};
    EnsureAttribute(target)[AttributeType::BeHealedEffect] = c.beHealed;
    if (c.forbid) target.status.Add(config::StatusTag::ForbidHeal, c.forbid);
    d.Graph({GameTask(
                "DoHeal",
                {{"inCaster", c.casterMissing ? -1 : caster.uid.value}, {"inTarget", target.uid.value}, {"inValue", c.value}})})
        ->Start(1);
    EXPECT_DOUBLE_EQ(target.hp.change, c.booked);
    const DamageData& data = DamageHelper::Data(d.bed.World());
    // Has to stop the test when it fails, because the checks below read the first entry of the
    // list.
    ASSERT_EQ(data.showHealCount, c.shown < 0 ? 0 : 1);
    if (c.shown >= 0) {
      EXPECT_EQ(data.showHealList[0].value, c.shown);
      EXPECT_EQ(data.showHealList[0].display, DamageDisplay::Heal);
      // The number appears at the target's position, whose y was set to 2 above.
      EXPECT_FLOAT_EQ(data.showHealList[0].worldPos.y, 2);
    }
  }
}

}  // namespace
}  // namespace battle
