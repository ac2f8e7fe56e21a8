/*
 * Exercises the hit, push, split, bounce and damage-context rules in a small test world whose
 * tables hold just the rows a test needs. The services that the rules call are replaced by
 * recording stubs while a test runs, so the order of calls and the context open during them can be
 * compared as strings. Random draws in the push test are scripted, which makes its chance-based
 * branches repeatable. The scratch attribute and the context state are static and outlive a test,
 * so contexts opened by hand must be closed again.
 */
#include "battle/bullet/BulletProcessHelper.h"

#include <gtest/gtest.h>

#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/Body.h"
#include "battle/core/BodyHelper.h"
#include "battle/testing/BulletTestKit.h"

namespace battle {
namespace {

using testkit::BulletRowOf;
using testkit::BulletTestBed;
using T = AttributeType;

// Records what the hit rules called, and the context each call saw.
struct HitRecorder {
  std::vector<std::string> calls;
  std::vector<double> ratios;
  std::vector<double> damageFinals;

  // Read at the moment of the call: "ctx 0/0" means that the cleared initial context was current,
  // so the hit had already closed its own.
  static std::string Context() {
    const LastDamage& c = LastDamage::Last();
    return "ctx " + std::to_string(c.caster) + "/" + std::to_string(c.midCaster);
  }

  // The lambdas hold this recorder's address, so it must outlive the installed services; tests
  // declare it before the ScopedBulletServices, which is then destroyed first.
  BulletServices Services() {
    BulletServices s;
    s.OnBulletCalcDamage = [this](BattleWorld&, BulletEntity&, Actor&, Attribute& a) {
      calls.push_back("calc " + Context());
      a[T::Attack] += 1;  // a world-wide process may change the attack before the damage
    };
    s.DoDamage = [this](BattleWorld&, Attribute& a, Actor& target, std::int32_t, std::int32_t skillId, std::int32_t flag,
                        std::int32_t) {
      calls.push_back("damage " + Context() + " flag " + std::to_string(flag) + " skill " + std::to_string(skillId) + " attack " +
                      std::to_string(static_cast<int>(a[T::Attack])));
      ratios.push_back(a[T::DamageRatio]);
      damageFinals.push_back(a[T::DamageFinal]);
      LastDamage::Last().damage = 7;
      LastDamage::Last().totalDamage += 7;
      LastDamage::Last().target = target.uid;
    };
    s.PlayBulletHitVFX = [this](BattleWorld&, BulletEntity&, const std::string& vfx, platform::Vector3 pos, float scale) {
      calls.push_back("vfx " + vfx + " " + std::to_string(static_cast<int>(pos.x)) + " x" + std::to_string(scale).substr(0, 4) +
                      " " + Context());
    };
    s.OnGlobalBulletHit = [this](BattleWorld&, BulletEntity&, Actor&) { calls.push_back("global " + Context()); };
    s.OnHeroSkillsBulletHit = [this](BattleWorld&, BulletEntity&, Actor&) { calls.push_back("skills " + Context()); };
    return s;
  }
};

// Creates the bullet from its table row with the caster's attributes and looks it up by the
// returned uid. Fetch the reference again by uid after anything that adds bullets to the world's
// list.
BulletEntity& MakeHitBullet(BulletTestBed& bed, std::int32_t id, Actor& caster) {
  BattleWorld& w = bed.World();
  const std::int32_t uid =
      BulletHelper::CreateBulletF(w.heroBulletList, w, IDType::HeroBullet, true, BulletHelper::GetCachedConfig(w, id), caster.uid,
                                  caster.attribute.get(), 0, {0, 0, 0}, {0, 1, 0}, 0, 0);
  return w.GetBullet(uid);
}

TEST(BulletDoHitTest, StepsRunInOrderAndLaterHooksSeeTheEnclosingContext) {
  BulletTestBed bed([](auto& t) {
    config::Bullet row = BulletRowOf(70, {}, static_cast<std::int32_t>(config::BulletTag::Stat));
    row.HitVFX = "fx_hit";
    row.DamageFinal = 0.5f;
    row.HitDebuffRate = 1;
    row.HitDebuffList = {0, -3, 10};
    t.Add(row);
    t.Add(testkit::BuffRowOf(10, "RecordingBuff"));
  });
  HitRecorder rec;
  ScopedBulletServices scoped(rec.Services());
  Actor& hero = bed.AddHero(1);
  (*hero.attribute)[T::Attack] = 40;
  (*hero.attribute)[T::Defense] = 99;
  Actor& enemy = bed.AddEnemy(1000, {5, 0, 0});
  BulletEntity& bullet = MakeHitBullet(bed, 70, hero);
  const std::string hit = "ctx " + std::to_string(hero.uid.value) + "/" + std::to_string(bullet.uid.value);

  BulletProcessHelper::DoHit(bed.World(), bullet, enemy, DoHitFlag::None);
  // The calc hook raises the attack from 40 to 41, and the damage call already sees 41. Both run
  // inside the bullet's context; the effect and the two hooks after it run once that is closed,
  // hence 0/0.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"calc " + hit, "damage " + hit + " flag 1 skill 0 attack 41",
                                                 "vfx fx_hit 5 x1.00 ctx 0/0", "global ctx 0/0", "skills ctx 0/0"}));
  EXPECT_DOUBLE_EQ(rec.ratios.back(), 1);
  EXPECT_DOUBLE_EQ(rec.damageFinals.back(), 0.5);  // old style: the bullet's own bonus
  ASSERT_TRUE(enemy.buffList);
  EXPECT_EQ(enemy.buffList->Count(), 1);  // only id 10 of {0, -3, 10}
  // The stub added 7 to the total, so 0 here shows that the hit closed and cleared its context.
  EXPECT_EQ(LastDamage::Last().totalDamage, 0);

  // DontCastDebuff: the damage but no debuff; an explicit ratio replaces the bullet's.
  BulletProcessHelper::DoHit(bed.World(), bullet, enemy, 2.5, DoHitFlag::DontCastDebuff);
  EXPECT_EQ(enemy.buffList->Count(), 1);
  EXPECT_DOUBLE_EQ(rec.ratios.back(), 2.5);

  // Not old style: no bonus; and no Stat tag: damage flag 0.
  bullet.oldStyle = false;
  bullet.tags = 0;
  rec.calls.clear();
  BulletProcessHelper::DoHit(bed.World(), bullet, enemy, DoHitFlag::DontCastDebuff);
  EXPECT_DOUBLE_EQ(rec.damageFinals.back(), 0);
  EXPECT_EQ(rec.calls[1], "damage " + hit + " flag 0 skill 0 attack 41");
}

TEST(BulletDoHitTest, ContextCasterFallsBackToTheBulletsCasterAndIdsDoNotLeak) {
  BulletTestBed bed([](auto& t) { t.Add(BulletRowOf(71)); });
  HitRecorder rec;
  ScopedBulletServices scoped(rec.Services());
  Actor& hero = bed.AddHero(1);
  Actor& enemy = bed.AddEnemy();
  BulletEntity& first = MakeHitBullet(bed, 71, hero);
  // With no source caster on the attribute, the context has to take the bullet's own caster field,
  // so 4242 must show up in it.
  first.actor.attribute->SrcCasterUID = 0;
  first.caster = 4242;
  BulletProcessHelper::DoHit(bed.World(), first, enemy, DoHitFlag::None);
  EXPECT_EQ(rec.calls[1].rfind("damage ctx 4242/", 0), 0u) << rec.calls[1];

  first.actor.attribute->SrcSkillID = 66;
  BulletProcessHelper::DoHit(bed.World(), first, enemy, DoHitFlag::None);
  EXPECT_EQ(BulletProcessHelper::CacheAttribute().SrcSkillID, 66);
  BulletEntity& second = MakeHitBullet(bed, 71, hero);
  // The scratch attribute still holds 66 from the hit before, so a skill id of 0 must be written
  // over it too; skipping zero would credit this hit to skill 66.
  second.actor.attribute->SrcSkillID = 0;
  BulletProcessHelper::DoHit(bed.World(), second, enemy, DoHitFlag::None);
  EXPECT_EQ(BulletProcessHelper::CacheAttribute().SrcSkillID, 0);
}

TEST(LastDamageTest, ContextsNestAndTheInitialOneIsReusedBySameCaster) {
  LastDamage& outer = LastDamage::BeginSetCaster(1, 2, 0, 5);
  EXPECT_TRUE(LastDamage::IsInitial(outer));
  outer.totalDamage = 10;
  outer.banMidUID = 2;
  // Same caster and dealer: the initial context again, not a new one.
  LastDamage& same = LastDamage::BeginSetCaster(1, 2, 0, 6);
  // The pair 1/2 matches, so the initial context gets a second user and keeps its running total of
  // 10; of the four written fields, just the skill id changes, from 5 to 6.
  EXPECT_EQ(&same, &outer);
  same.totalDamage += 5;
  // Another dealer nests.
  LastDamage& other = LastDamage::BeginSetCaster(1, 3, 0, 6);
  EXPECT_FALSE(LastDamage::IsInitial(other));
  EXPECT_EQ(&LastDamage::Last(), &other);
  EXPECT_EQ(other.totalDamage, 0);
  LastDamage::Dispose(other);
  EXPECT_EQ(&LastDamage::Last(), &outer);
  // Users drop from 2 to 1, so nothing is cleared and the total stays at 10 + 5 = 15.
  LastDamage::Dispose(same);
  // The outer scope keeps its running total and its ban until it closes itself.
  EXPECT_EQ(outer.totalDamage, 15);
  EXPECT_EQ(outer.banMidUID, 2);
  LastDamage::Dispose(outer);
  EXPECT_EQ(LastDamage::Last().totalDamage, 0);
  EXPECT_EQ(LastDamage::Last().caster, 0);
  // The user count is already 0 and must not go negative, or a later inner damage of the same pair
  // would clear the context while the outer one still runs.
  LastDamage::Dispose(LastDamage::Last());  // closing the free initial context keeps it cleared
  EXPECT_TRUE(LastDamage::IsInitial(LastDamage::Last()));
}

TEST(LastDamageTest, PrepareDamageRefillsTheAttackSideAndKeepsTheCastersAttackUnlessGiven) {
  Actor caster;
  caster.uid = UID(IDType::Enemy, 0, 3, 1);
  caster.attribute = AttributeHelper::Alloc();
  (*caster.attribute)[T::Attack] = 30;
  BulletProcessHelper::CacheAttribute()[T::Defense] = 9;
  struct Case {
    double attack;
    double expected;
  };
  // An attack of 0 or below counts as not given and keeps the caster's 30; 55 replaces it.
  for (const Case& c : {Case{0, 30}, Case{-1, 30}, Case{55, 55}}) {
    LastDamage& ctx = BulletProcessHelper::PrepareDamage(caster, 0.5f, 2, c.attack);
    EXPECT_EQ(ctx.caster, caster.uid.value);
    EXPECT_EQ(ctx.midCaster, caster.uid.value);
    EXPECT_EQ(ctx.atkType, 2);
    EXPECT_DOUBLE_EQ(BulletProcessHelper::CacheAttribute()[T::Attack], c.expected);
    EXPECT_DOUBLE_EQ(BulletProcessHelper::CacheAttribute()[T::DamageRatio], 0.5);
    EXPECT_DOUBLE_EQ(BulletProcessHelper::CacheAttribute()[T::Defense], 9) << "outside the attack side: kept";
    // Closed in each round; otherwise the next one, with the same pair, would join as a further
    // user and the context would stay open after the loop.
    LastDamage::Dispose(ctx);
  }
  Actor bare;
  bare.uid = UID(IDType::Enemy, 0, 4, 2);
  // The actor has no attribute record, so the 0.7 planted here must be blanked and not carried
  // into its damage.
  BulletProcessHelper::CacheAttribute()[T::Crit] = 0.7;
  LastDamage& ctx = BulletProcessHelper::PrepareDamage(bare, 1, 0, 0);
  EXPECT_DOUBLE_EQ(BulletProcessHelper::CacheAttribute()[T::Crit], 0) << "no record: the attack side is blank";
  LastDamage::Dispose(ctx);
  AttributeHelper::Release(caster.attribute);
  // The scratch attribute is shared with later tests, so the marker value is taken out again.
  BulletProcessHelper::CacheAttribute()[T::Defense] = 0;
}

TEST(BulletRangeHitTest, HitsEveryEligibleEnemyTouchingTheCircleAndPlaysOneEffect) {
  BulletTestBed bed([](auto& t) {
    config::Bullet row = BulletRowOf(72);
    row.EffectRange = 2;
    row.HitVFX = "fx_boom";
    t.Add(row);
  });
  HitRecorder rec;
  ScopedBulletServices scoped(rec.Services());
  Actor& hero = bed.AddHero(1);
  (*hero.attribute)[T::EffectRangePct] = 0.25;
  struct Case {
    const char* name;
    platform::Vector3 pos;
    bool air;
    bool dead;
    bool hit;
  };
  // The reach is the bullet's 2.5 plus the unit's radius of 0.5. A centre at 3 just touches and
  // counts, 3.01 does not; the air and dead units stand well inside, so only their state can
  // exclude them.
  const Case cases[] = {{"at the edge", {3, 0, 0}, false, false, true},
                        {"past the edge", {3.01f, 0, 0}, false, false, false},
                        {"air", {1, 0, 0}, true, false, false},
                        {"dead", {0, 1, 0}, false, true, false},
                        {"inside", {0, -2, 0}, false, false, true}};
  for (const Case& c : cases) {
    Actor& e = bed.AddEnemy(100, c.pos);
    e.body.radius = 0.5f;
    if (c.air) e.tags |= static_cast<std::int32_t>(config::UnitTag::Air);
    if (c.dead) e.status.Add(config::StatusTag::Dead, 1);
  }
  BulletEntity& bullet = MakeHitBullet(bed, 72, hero);
  bullet.effectRange = 2.5f;
  BulletProcessHelper::DoRangeHit(bed.World(), bullet, bullet.actor, DoHitFlag::None);
  std::vector<std::int32_t> hit;
  for (const std::string& call : rec.calls) {
    if (call.rfind("damage", 0) == 0) hit.push_back(1);
  }
  EXPECT_EQ(hit.size(), 2u);
  EXPECT_EQ(rec.calls.back(), "vfx fx_boom 0 x1.50 ctx 0/0");  // 1 + twice the caster's 0.25

  rec.calls.clear();
  Actor far;
  // No enemy is within reach of (100, 0), so no damage is recorded, yet the effect still plays.
  // The flag puts it at the bullet's x of 0 instead of 100.
  far.body.pos = {100, 0, 0};
  BulletProcessHelper::DoRangeHit(bed.World(), bullet, far, DoHitFlag::HitVFXPosOnBullet);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"vfx fx_boom 0 x1.50 ctx 0/0"}));
}

TEST(BulletLineHitTest, HitsEnemiesInsideTheRectangleWithoutBonusesOrEffects) {
  BulletTestBed bed([](auto& t) {
    config::Bullet row = BulletRowOf(79);
    row.DamageFinal = 0.5f;
    row.HitVFX = "fx_line";
    t.Add(row);
  });
  HitRecorder rec;
  ScopedBulletServices scoped(rec.Services());
  Actor& hero = bed.AddHero(1);
  // Only the first lies in the strip: x = 3 is beyond the half width of 1, and y = 11 is past the
  // end at 10. The air unit added next is inside, so its tag alone keeps it out.
  for (platform::Vector3 pos : {platform::Vector3{0, 4, 0}, platform::Vector3{3, 4, 0}, platform::Vector3{0, 11, 0}}) {
    bed.AddEnemy(100, pos);
  }
  Actor& air = bed.AddEnemy(100, {0, 2, 0});
  air.tags |= static_cast<std::int32_t>(config::UnitTag::Air);
  BulletEntity& bullet = MakeHitBullet(bed, 79, hero);
  // A strip 2 wide from (0, 0) to (0, 10).
  const LineCollision c = BodyHelper::GenLineCollision({0, 0, 0}, {0, 10, 0}, 2, 0);
  BulletProcessHelper::DoLineHit(bed.World(), bullet, c, 1.25);
  int damages = 0;
  for (const std::string& call : rec.calls) damages += call.rfind("damage", 0) == 0 ? 1 : 0;
  EXPECT_EQ(damages, 1);
  EXPECT_DOUBLE_EQ(rec.ratios.back(), 1.25);
  EXPECT_DOUBLE_EQ(rec.damageFinals.back(), 0);  // no old-style bonus on line hits
  for (const std::string& call : rec.calls) EXPECT_EQ(call.rfind("vfx", 0), std::string::npos) << call;
}

TEST(BulletPushTest, PushAndPullLimits) {
  BulletTestBed bed([](auto& t) { t.Add(BulletRowOf(73)); });
  std::vector<double> damages;
  BuffServices buffs = BuffServices::Installed();
  // Ten times the ratio, so a push damage ratio of 0.5 comes out as 5. Push damage must ask for a
  // certain hit each time.
  buffs.CalcDamage = [](BattleWorld&, Attribute& a, Actor&, std::int32_t, std::int32_t& result, bool hitAlways) {
    EXPECT_TRUE(hitAlways);
    result = 1;
    return 10 * a[T::DamageRatio];
  };
  // Just records the value; the change of -5 checked on the unit's hp therefore comes from DoPush
  // itself.
  buffs.AddDamage = [&damages](BattleWorld&, std::int32_t, double value, bool, Actor&, std::int32_t) {
    damages.push_back(value);
  };
  ScopedBuffServices scopedBuffs(buffs);
  Actor& hero = bed.AddHero(1);
  BulletEntity& bullet = MakeHitBullet(bed, 73, hero);
  bullet.actor.body.pos = {0, 0, 0};

  // Push: rate 1, a draw of 0.5 lands; a running push is kept but damage still applies.
  bullet.pushRate = 1;
  bullet.pushRange = 2;
  bullet.pushDamageRatio = 0.5f;
  Actor& e = bed.AddEnemy(100, {0, 3, 0});
  // One draw per DoPush call: two that land at rate 1, then 0.999 for the roll that has to fail.
  bed.Script({0.5, 0.5, 0.999});
  BulletProcessHelper::DoPush(bed.World(), bullet, e);
  EXPECT_FLOAT_EQ(e.push.speed, 8);  // 2 / 0.5 * 2
  EXPECT_FLOAT_EQ(e.push.dir.y, 1);
  EXPECT_EQ(damages, (std::vector<double>{5}));
  EXPECT_DOUBLE_EQ(e.hp.change, -5);
  // A nonzero speed marks a push under way. The second push must not overwrite it with 8, but its
  // damage is still added.
  e.push.speed = 3;
  BulletProcessHelper::DoPush(bed.World(), bullet, e);
  EXPECT_FLOAT_EQ(e.push.speed, 3);
  EXPECT_EQ(damages.size(), 2u);
  // A failed roll (rate 0.99 against 0.999) skips everything.
  bullet.pushRate = 0.99f;
  BulletProcessHelper::DoPush(bed.World(), bullet, e);
  EXPECT_EQ(damages.size(), 2u);

  // Range 0 with push damage: damage without moving.
  Actor& still = bed.AddEnemy(100, {0, 3, 0});
  bullet.pushRate = 1;
  bullet.pushRange = 0;
  bed.Script({0.1});
  BulletProcessHelper::DoPush(bed.World(), bullet, still);
  EXPECT_FLOAT_EQ(still.push.speed, 0);
  EXPECT_EQ(damages.size(), 3u);

  // Pull: only with a negative rate, never past the bullet, at most pushRange.
  struct PullCase {
    const char* name;
    float rate;
    platform::Vector3 pos;
    float expectSpeed;
  };
  // Speed is distance / 0.5 * 2. "near" is 1 away and is pulled by that 1, giving 4; "far" is 10
  // away but capped at the range of 2, giving 8.
  for (const PullCase& c : {PullCase{"positive rate", 1, {0, 1, 0}, 0}, PullCase{"on the bullet", -1, {0, 0, 0}, 0},
                            PullCase{"near", -1, {0, 1, 0}, 4}, PullCase{"far", -1, {0, 10, 0}, 8}}) {
    Actor& u = bed.AddEnemy(100, c.pos);
    bullet.pushRate = c.rate;
    bullet.pushRange = 2;
    bed.Script({0.0});
    BulletProcessHelper::DoPull(bed.World(), bullet, u);
    EXPECT_FLOAT_EQ(u.push.speed, c.expectSpeed) << c.name;
    if (c.expectSpeed > 0) {
      EXPECT_FLOAT_EQ(u.push.dir.y, -1) << c.name;
    }
  }
  // The rate is still -1 and the range 2 from the last case, and the unit stands where "near" was
  // pulled, so the status alone stops it.
  Actor& immune = bed.AddEnemy(100, {0, 1, 0});
  immune.status.Add(config::StatusTag::NoPush2, 1);
  BulletProcessHelper::DoPull(bed.World(), bullet, immune);
  EXPECT_FLOAT_EQ(immune.push.speed, 0);
}

TEST(BulletSplitTest, ChildrenAimFanOutAndWaitTheirFirstInterval) {
  BulletTestBed bed([](auto& t) {
    t.Add(BulletRowOf(74));
    t.Add(BulletRowOf(75));
  });
  Actor& hero = bed.AddHero(1);
  Actor& enemy = bed.AddEnemy(100, {0, 10, 0});
  std::vector<float> minYs;
  BulletServices services;
  bool found = true;
  // Captures by reference, so flipping found later changes the answer without installing new
  // services. The 0 is an index into the enemy list, not a success flag.
  services.FindEnemy = [&](BattleWorld&, std::int32_t, platform::Vector3, float range, bool, float minY) {
    EXPECT_FLOAT_EQ(range, 32);
    minYs.push_back(minY);
    return found ? 0 : -1;
  };
  ScopedBulletServices scoped(services);
  BattleWorld& w = bed.World();

  BulletEntity& parent = MakeHitBullet(bed, 74, hero);
  // The 0 in the middle creates no child but still uses up its position, which shows in the angles
  // below.
  parent.extraBullets = {75, 0, 75, 75};
  parent.actor.move.dir = {1, 0, 0};
  // Kept because SplitChild adds to the list the parent lives in; the parent is looked up by it
  // again before each later split.
  const UID parentUid = parent.uid;
  BulletProcessHelper::SplitChild(w, parent, enemy, 1);
  ASSERT_EQ(w.heroBulletList.Count(), 4);  // the 0 id is skipped
  EXPECT_FALSE(enemy.status.IsNoAimed());
  EXPECT_FLOAT_EQ(minYs.front(), 0.5f + 0 + 1);
  // Entry 0 is the parent, so the first child is entry 1. It heads for the enemy straight above,
  // not along the parent's +x.
  const BulletEntity& aimed = w.heroBulletList.Ref(1);
  EXPECT_NEAR(aimed.actor.move.dir.x, 0, 1e-6f);
  EXPECT_NEAR(aimed.actor.move.dir.y, 1, 1e-6f);
  EXPECT_EQ(aimed.target, enemy.uid.value);
  EXPECT_EQ(aimed.caster, parentUid.value);
  EXPECT_FLOAT_EQ(aimed.interval, 0.01f);
  EXPECT_FLOAT_EQ(aimed.timeIntv, 0.01f);
  // Children 2 and 3 take table entries 2 (-10) and 3 (+20).
  EXPECT_NEAR(w.heroBulletList.Ref(2).actor.move.dir.y, std::sin(-10 * 0.017453292f), 1e-5f);
  // Both angles turn from the parent's heading (1, 0), not from the aimed direction, so y is the
  // sine of the table angle. The factor converts degrees to radians.
  EXPECT_NEAR(w.heroBulletList.Ref(3).actor.move.dir.y, std::sin(20 * 0.017453292f), 1e-5f);

  // No enemy: the first child flies straight along the heading; a zero heading is +y.
  found = false;
  BulletEntity& p2 = w.GetBullet(parentUid);
  p2.actor.move.dir = {0, 0, 0};
  p2.extraBullets = std::vector<std::int32_t>(15, 75);
  BulletProcessHelper::SplitChild(w, p2, enemy, 1);
  EXPECT_EQ(w.heroBulletList.Count(), 4 + 13);  // the 14th and 15th have no angle
  EXPECT_NEAR(w.heroBulletList.Ref(4).actor.move.dir.y, 1, 1e-6f);
  EXPECT_EQ(w.heroBulletList.Ref(4).target, 0);

  BulletEntity& p3 = w.GetBullet(parentUid);
  p3.actor.move.dir = {1, 0, 0};
  // Four ids make steps of 360 / 4 = 90 degrees. The divisor counts the 0 id too; otherwise the
  // steps would be 120.
  p3.extraBullets = {75, 0, 75, 75};
  BulletProcessHelper::SplitChild360(w, p3);
  ASSERT_EQ(w.heroBulletList.Count(), 17 + 3);
  const float expectedX[] = {1, -1, 0};  // 0, 180, 270 degrees (the 0 id keeps its 90)
  const float expectedY[] = {0, 0, -1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(w.heroBulletList.Ref(17 + i).actor.move.dir.x, expectedX[i], 1e-5f) << i;
    EXPECT_NEAR(w.heroBulletList.Ref(17 + i).actor.move.dir.y, expectedY[i], 1e-5f) << i;
  }
}

TEST(BulletBounceTest, CornersAndModsOnce) {
  BulletTestBed bed([](auto& t) {
    t.Add(BulletRowOf(76));
    config::Bullet mod = BulletRowOf(77);
    // This mod names the test bullet 76 as its base and so applies; 78 below names 1 and must be
    // ignored.
    mod.BaseID = 76;
    mod.DamageRatio = 0.5f;
    mod.HitFinal = 0.25f;
    t.Add(mod);
    config::Bullet stranger = BulletRowOf(78);
    stranger.BaseID = 1;
    t.Add(stranger);
  });
  BattleWorld& w = bed.World();
  const float halfW = w.map.mapSize.x / 2;
  const float halfH = w.map.mapSize.y / 2;
  struct Case {
    const char* name;
    platform::Vector3 pos;
    platform::Vector3 dir;
    float minY;
    bool bounced;
    platform::Vector3 expected;
  };
  const float lowest = std::numeric_limits<float>::lowest();
  const Case cases[] = {
      {"corner outward", {halfW, halfH, 0}, {1, 1, 0}, lowest, true, {-1, -1, 0}},
      {"right edge moving left", {halfW - 0.5f, 0, 0}, {-1, 0, 0}, lowest, false, {-1, 0, 0}},
      {"bottom corner", {-halfW, -halfH, 0}, {-1, -1, 0}, lowest, true, {1, 1, 0}},
      {"raised floor", {0, 0.5f, 0}, {0, -1, 0}, 1.0f, true, {0, 1, 0}},
      {"middle", {0, 0, 0}, {0, -1, 0}, lowest, false, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    BulletEntity b;
    // At halfW - 0.5 this radius just reaches the right edge. A bullet already moving left must
    // keep its direction there, or it would be turned back into the edge.
    b.actor.body.radius = 0.5f;
    b.actor.body.pos = c.pos;
    b.actor.move.dir = c.dir;
    EXPECT_EQ(BulletProcessHelper::BounceOnEdge(w, b, c.minY), c.bounced) << c.name;
    EXPECT_FLOAT_EQ(b.actor.move.dir.x, c.expected.x) << c.name;
    EXPECT_FLOAT_EQ(b.actor.move.dir.y, c.expected.y) << c.name;
  }

  Actor& hero = bed.AddHero(1);
  BulletEntity& b = MakeHitBullet(bed, 76, hero);
  b.extraBullets = {77, 78, 0};
  BulletProcessHelper::ApplyModOnce(w, b);
  // The result is 1 + 0.5 from mod 77; the stranger 78 and the 0 add nothing.
  EXPECT_DOUBLE_EQ((*b.actor.attribute)[T::DamageRatio], 1.5);
  EXPECT_FLOAT_EQ(b.hitFinal, 0.25f);
  BulletProcessHelper::ApplyModOnce(w, b, 77);  // each call adds again
  EXPECT_DOUBLE_EQ((*b.actor.attribute)[T::DamageRatio], 2.0);
}

}  // namespace
}  // namespace battle
