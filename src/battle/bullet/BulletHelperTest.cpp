/*
 * Drives bullet creation, mods, aiming, hit tests, hit timing and removal in a small test world
 * and compares the resulting records with hand-worked numbers. A test that needs rows registers
 * them while its bed is built, takes the shared copy from the world's cache, creates bullets into
 * one side's list and reads the records back by uid or slot. A creation can move the list's
 * storage, so a record is looked up again after it instead of being held across it. The services
 * test reaches the same code through the installed slot tables, with guards that restore those
 * tables at the end.
 */
#include "battle/bullet/BulletHelper.h"

#include <gtest/gtest.h>

#include "battle/buff/BuffServices.h"
#include "battle/bullet/BuiltInBulletServices.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/core/SkillStats.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/UnitServices.h"

namespace battle {
namespace {

using testkit::BulletRowOf;
using testkit::BulletTestBed;
using T = AttributeType;

// The reference points into the list's storage. Finish with it before the next creation in that
// list, which may grow the list and leave the reference dangling.
BulletEntity& BulletOf(BattleWorld& world, std::int32_t uid) { return world.GetBullet(uid); }

// Takes the row from the world's cache, not from the table, so mods applied earlier show up in the
// new bullet. An unknown id yields a null row and therefore -1. The fixed spawn point (1, 2, 0)
// matters to the custom-hit test, which puts a unit exactly there.
std::int32_t CreateHeroBullet(BattleWorld& world, std::int32_t id, const Attribute* attr = nullptr, std::int32_t skillId = 0,
                              float delay = 0, std::int32_t caster = 0) {
  return BulletHelper::CreateBulletF(world.heroBulletList, world, IDType::HeroBullet, true,
                                     BulletHelper::GetCachedConfig(world, id), caster, attr, skillId, {1, 2, 0}, {0, 1, 0}, 0,
                                     delay);
}

TEST(BulletRecordTest, ReindexAndRemovalKeepKindSubAndInstance) {
  BulletEntity empty;
  // A record without a uid must stay without one: writing index 5 into it would make an empty slot
  // look like a live bullet.
  BulletEntity::Reindex(empty, 5);
  EXPECT_EQ(empty.uid.value, 0);
  EXPECT_EQ(empty.actor.uid.value, 0);

  BulletTestBed bed([](auto& t) { t.Add(BulletRowOf(7)); });
  BattleWorld& w = bed.World();
  const UID first = CreateHeroBullet(w, 7);
  CreateHeroBullet(w, 7);
  const UID last = CreateHeroBullet(w, 7);
  // Slots 0, 1 and 2 are filled. Removing slot 0 moves the last record into the hole instead of
  // shifting the rest down, which is why slot 0 is expected to carry the instance number of the
  // third bullet and not the second.
  w.heroBulletList.RemoveAt(first.Index());
  const BulletEntity& moved = w.heroBulletList.Ref(0);
  EXPECT_EQ(moved.uid.Index(), 0);
  EXPECT_EQ(moved.uid.Ins(), last.Ins());
  EXPECT_EQ(moved.uid.GetIDType(), IDType::HeroBullet);
  // The uid is stored twice, on the bullet and on its actor, and reindexing has to change both or
  // lookups through the actor would go to the old slot.
  EXPECT_EQ(moved.actor.uid.value, moved.uid.value);
  // The shared empty record stands for "no bullet", so it must not pass as valid even when it is
  // checked against a uid that was really given out.
  EXPECT_FALSE(ActorHelper::CheckValid(w.EmptyRecord<BulletEntity>(), last));
}

TEST(BulletRecordTest, ResetEmptiesListsAndGivesStatsBack) {
  BulletEntity b;
  b.uid = UID(IDType::HeroBullet, 0, 3, 1);
  b.extraBullets = {1, 2};
  b.hitDebuffList = {3};
  b.oldStyle = true;
  // Repeated calls have to return the same stats object, or counts would be split between several.
  // The reference is compared before Reset and not touched afterwards, because Reset gives the
  // object back.
  SkillStats& stats = b.Stats();
  EXPECT_EQ(&b.Stats(), &stats);
  BulletEntity::Reset(b);
  EXPECT_EQ(b.uid.value, 0);
  EXPECT_TRUE(b.extraBullets.empty());
  EXPECT_TRUE(b.hitDebuffList.empty());
  EXPECT_FALSE(b.oldStyle);
  EXPECT_EQ(b.stats, nullptr);
}

TEST(BulletConfigTest, ModsLandOnTheRootOfTheChainAndAreSharedByEveryUser) {
  BulletTestBed bed([](auto& t) {
    config::Bullet root = BulletRowOf(10, {"RecordingBulletA", "RecordingBulletB"});
    // The repeated 7 shows that a negative id removes one occurrence and not all of them.
    root.HitDebuffList = {7, 8, 7};
    t.Add(root);
    config::Bullet middle = BulletRowOf(11, {}, static_cast<std::int32_t>(config::BulletTag::Air));
    // Builds the chain 12 -> 11 -> 10. Row 11 is a mere link: a mod of row 12 has to walk past it
    // and land on row 10.
    middle.BaseID = 10;
    t.Add(middle);
    config::Bullet mod =
        BulletRowOf(12, {"-RecordingBulletA", "RecordingBulletB"}, static_cast<std::int32_t>(config::BulletTag::DuplicateCanvas));
    mod.BaseID = 11;
    mod.HitDebuffList = {-7, 0, 9};
    mod.HitMax = 2;
    mod.Model = "m2";
    t.Add(mod);
    config::Bullet broken = BulletRowOf(13);
    broken.BaseID = 99;
    // A ratio this large makes a wrongly applied mod obvious: the root would end at 8 instead of
    // 3.
    broken.DamageRatio = 5;
    t.Add(broken);
  });
  BattleWorld& w = bed.World();
  config::Bullet* root = BulletHelper::GetCachedConfig(w, 10);
  ASSERT_NE(root, nullptr);
  // Both calls must give the same pointer. Skills hold this pointer, so a second copy would leave
  // some of them without the mods.
  EXPECT_EQ(BulletHelper::GetCachedConfig(w, 10), root);
  EXPECT_EQ(BulletHelper::GetCachedConfig(w, 0), nullptr);
  EXPECT_EQ(BulletHelper::GetCachedConfig(w, 404), nullptr);

  BulletHelper::ApplyMod(w, 12);
  EXPECT_EQ(root->HitMax, 2);
  // Root and mod both start with a ratio of 1, so 1 + 1 = 2. A result of 3 would mean that the
  // middle row's values had been added as well.
  EXPECT_FLOAT_EQ(root->DamageRatio, 2);
  // {7, 8, 7} with the mod {-7, 0, 9}: -7 removes the first 7 and leaves {8, 7}, 0 is skipped, and
  // 9 is appended.
  EXPECT_EQ(root->HitDebuffList, (std::vector<std::int32_t>{8, 7, 9}));
  // Process names follow the same rule with a leading minus: A is removed and B is appended
  // although it is already there. Duplicates are kept.
  EXPECT_EQ(root->Canvas, (std::vector<std::string>{"RecordingBulletB", "RecordingBulletB"}));
  EXPECT_EQ(root->Model, "m2");
  EXPECT_TRUE(HasFlag(root->Tags(), config::BulletTag::DuplicateCanvas));
  EXPECT_EQ(BulletHelper::GetCachedConfig(w, 11)->HitMax, 0);  // the middle row is untouched
  EXPECT_EQ(w.Tables().GetBullet(10)->HitMax, 0);              // and so is the table

  BulletHelper::ApplyMod(w, 12);  // mods accumulate
  EXPECT_EQ(root->HitMax, 4);
  BulletHelper::ApplyMod(w, 13);  // a chain to a missing row is dropped
  BulletHelper::ApplyMod(w, 10);  // a root row is no mod
  // 1 from the root plus 1 for each of the two uses of row 12. The broken chain and the root row
  // added nothing.
  EXPECT_FLOAT_EQ(root->DamageRatio, 3);

  // Two skills firing bullet 10 share the entry: a later bullet has the mod.
  const UID b = CreateHeroBullet(w, 10);
  EXPECT_EQ(BulletOf(w, b).hitMax, 4);
}

TEST(BulletCreateTest, AttributesComeFromTheCasterAndTheRow) {
  BulletTestBed bed([](auto& t) {
    config::Bullet row = BulletRowOf(20);
    row.EffectRange = 2;
    row.DamageRatio = 1.5f;
    row.HitMax = 3;
    row.Interval = 0.25f;
    row.ExtraBullets = {21, 22};
    row.HitDebuffList = {5};
    row.AtkTypeList = {static_cast<config::AttackType>(1), static_cast<config::AttackType>(128)};
    t.Add(row);
  });
  BattleWorld& w = bed.World();
  Actor& hero = bed.AddHero(1);
  Attribute& a = *hero.attribute;
  a[T::Attack] = 100;
  a[T::Crit] = 0.3;
  a[T::Defense] = 50;  // defence side is not copied
  a[T::EffectRangePct] = 0.25;
  a[T::DurationPct] = 0.5;
  a.WaveID = 4;

  struct Case {
    std::int32_t skillId;
    std::int32_t srcSkill;
    std::int32_t expectSkill;
    std::int32_t expectCaster;
  };
  // Without a skill or an earlier source both ids stay 0, even though a caster is passed. With
  // skill 300 the source is that skill and the hero. A source already on the caster's attribute
  // (77, 55) wins over the arguments, so the original skill keeps the credit.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{300, 0, 300, hero.uid.value}, Case{300, 77, 77, 55}}) {
    a.SrcSkillID = c.srcSkill;
    a.SrcCasterUID = c.srcSkill ? 55 : 0;
    const std::int32_t uid =
        BulletHelper::CreateBulletF(w.heroBulletList, w, IDType::HeroBullet, true, BulletHelper::GetCachedConfig(w, 20), hero.uid,
                                    &a, c.skillId, {3, 4, 0}, {0, 2, 0}, 9, 0);
    ASSERT_NE(uid, -1);
    BulletEntity& b = BulletOf(w, uid);
    const Attribute& ba = *b.actor.attribute;
    EXPECT_EQ(ba.SrcSkillID, c.expectSkill) << c.skillId;
    EXPECT_EQ(ba.SrcCasterUID, c.expectCaster) << c.skillId;
    // The middle caster is the bullet itself, so this id can be filled in only once the bullet has
    // its uid.
    EXPECT_EQ(ba.MidCasterUID, uid);
    EXPECT_EQ(ba.WaveID, 4);
    EXPECT_DOUBLE_EQ(ba[T::Attack], 100);
    EXPECT_DOUBLE_EQ(ba[T::Crit], 0.3);
    EXPECT_DOUBLE_EQ(ba[T::Defense], 0);
    EXPECT_DOUBLE_EQ(ba[T::DamageRatio], 1.5);
    // EffectRangePct counts twice: 2 * (1 + 0.5) = 3.
    EXPECT_DOUBLE_EQ(ba[T::EffectRangePct], 0.5);
    EXPECT_FLOAT_EQ(b.effectRange, 3);
    // The row lasts 2 and DurationPct is 0.5, counted once: 2 * (1 + 0.5) = 3. Counting it twice,
    // as for the range, would give 4.
    EXPECT_FLOAT_EQ(b.duration, 3);
    EXPECT_EQ(b.actor.tags, static_cast<std::int32_t>(config::UnitTag::Bullet));
    // The row's attack types are merged into one mask: 1 | 128 = 129.
    EXPECT_EQ(b.atkType, 129);
    EXPECT_EQ(b.hitMax, 3);
    EXPECT_FLOAT_EQ(b.interval, 0.25f);
    EXPECT_EQ(b.extraBullets, (std::vector<std::int32_t>{21, 22}));
    EXPECT_EQ(b.hitDebuffList, (std::vector<std::int32_t>{5}));
    EXPECT_FLOAT_EQ(b.actor.body.radius, 0.5f);
    EXPECT_FLOAT_EQ(b.actor.body.pos.x, 3);
    EXPECT_FLOAT_EQ(b.actor.move.dir.y, 2);  // not normalised
    EXPECT_EQ(b.target, 9);
    EXPECT_TRUE(b.oldStyle);
  }
  EXPECT_EQ(BulletHelper::CreateBulletF(w.heroBulletList, w, IDType::HeroBullet, true, nullptr, 0, nullptr, 0, {}, {}, 0, 0), -1);
  // One bullet per case. The call with a null row must fail before it takes a slot.
  EXPECT_EQ(w.heroBulletList.Count(), 3);
  // By id: the plain row, not old style; a missing row gives -1.
  const std::int32_t x = BulletHelper::CreateBulletX(w.heroBulletList, w, IDType::HeroBullet, 20, hero.uid, &a, {}, {}, 0, 0);
  EXPECT_FALSE(BulletOf(w, x).oldStyle);
  EXPECT_EQ(BulletHelper::CreateBulletX(w.heroBulletList, w, IDType::HeroBullet, 404, hero.uid, &a, {}, {}, 0, 0), -1);
  // ShootX picks the caster's side: an enemy fires into the enemy list.
  Actor& enemy = bed.AddEnemy();
  const UID shot = BulletHelper::ShootX(w, enemy.uid, 0, enemy.attribute.get(), 20, {0, 0, 0}, 90, 0);
  EXPECT_EQ(shot.GetIDType(), IDType::EnemyBullet);
  // ShootX measures its angle from +x, so 90 degrees is straight up. GetVecByAngel differs: there
  // 0 is up and 90 points left.
  EXPECT_NEAR(w.GetBullet(shot).actor.move.dir.y, 1, 1e-6f);
}

TEST(BulletCreateTest, StartHooksRunInListOrderAndWaitForTheDelay) {
  // The unknown class name in the middle checks that a missing process neither stops the hooks
  // after it nor shifts their places.
  BulletTestBed bed([](auto& t) { t.Add(BulletRowOf(30, {"RecordingBulletA", "NoSuchClass", "RecordingBulletB"})); });
  BattleWorld& w = bed.World();
  const UID b = CreateHeroBullet(w, 30);
  EXPECT_EQ(bed.Log(),
            (std::vector<std::string>{"A.GenConfigBlackboard 30", "A.OnStart 30", "B.GenConfigBlackboard 30", "B.OnStart 30"}));
  // The unknown name keeps its place as a null entry, so positions in the process list match those
  // in the row. Whoever walks the list has to skip nulls.
  EXPECT_EQ(w.GetBullet(b).processList.size(), 3u);
  EXPECT_EQ(w.GetBullet(b).processList[1], nullptr);

  bed.Log().clear();
  BulletProcessUtils::OnHit(w.GetBullet(b).processList, w.GetBullet(b), bed.AddEnemy());
  BulletProcessUtils::OnUpdate(w.GetBullet(b).processList, w.GetBullet(b), 0.1f);
  BulletProcessUtils::OnInterval(w.GetBullet(b).processList, w.GetBullet(b));
  BulletProcessUtils::OnDead(w.GetBullet(b).processList, w.GetBullet(b));
  // A null list is accepted too, and adds nothing to the log.
  BulletProcessUtils::OnDead(nullptr, w.GetBullet(b));
  EXPECT_EQ(bed.Log(), (std::vector<std::string>{"A.OnHit 30", "B.OnHit 30", "A.OnUpdate 30", "B.OnUpdate 30", "A.OnInterval 30",
                                                 "B.OnInterval 30", "A.OnDead 30", "B.OnDead 30"}));

  bed.Log().clear();
  // With a delay, neither the start hooks nor the model may appear at creation. The remaining wait
  // is kept in precast.
  const UID delayed = CreateHeroBullet(w, 30, nullptr, 0, 0.5f);
  EXPECT_TRUE(bed.Log().empty());
  EXPECT_FLOAT_EQ(w.GetBullet(delayed).precast, 0.5f);
  EXPECT_EQ(w.GetBullet(delayed).actor.model.obj, nullptr);
}

// A start hook that adds enough hero bullets to move the list's storage, as a split does; the
// hook after it is given the new bullet as it stands after the move.
class AddsBulletsOnStart final : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  // The bullet argument is left unnamed on purpose: once the list has moved, the reference no
  // longer points at the live record.
  void OnStart(BulletEntity&) override {
    BattleWorld& w = GetWorld();
    for (int i = 0; i < 200; ++i) testkit::AddUnit(w, IDType::HeroBullet);
  }
};
class NotesStartedBullet final : public BulletProcess {
 public:
  NotesStartedBullet(BattleWorld& world, std::shared_ptr<std::vector<std::int32_t>> seen)
      : BulletProcess(world), seen_(std::move(seen)) {}
  // Reads the uid through the reference it is given, so a caller still passing the address from
  // before the move would be caught here.
  void OnStart(BulletEntity& bullet) override { seen_->push_back(bullet.uid.value); }

 private:
  // Shared with the test body, which reads the notes after the process object has written them.
  std::shared_ptr<std::vector<std::int32_t>> seen_;
};

TEST(BulletCreateTest, TheStartSurvivesAHookThatMovesTheListAndMakesTheAttachedModel) {
  auto seen = std::make_shared<std::vector<std::int32_t>>();
  BulletTestBed bed(
      [](auto& t) {
        // The order matters: the hook that moves the list runs first, so the second one depends on
        // the creator having looked the bullet up again.
        config::Bullet row = BulletRowOf(31, {"AddsBulletsOnStart", "NotesStartedBullet"});
        row.Model = "shot_body";
        row.AttachModel = "shot_trail";
        t.Add(row);
      },
      [seen](testkit::BattleWorldBuilder& builder) {
        ProcessRegistry registry;
        registry.Add(
            "AddsBulletsOnStart", "Game.Battle.Test", ProcessFamily::Bullet,
            [](BattleWorld& world) -> std::unique_ptr<ProcessBase> { return std::make_unique<AddsBulletsOnStart>(world); });
        registry.Add("NotesStartedBullet", "Game.Battle.Test", ProcessFamily::Bullet,
                     [seen](BattleWorld& world) -> std::unique_ptr<ProcessBase> {
                       return std::make_unique<NotesStartedBullet>(world, seen);
                     });
        builder.Processes(std::move(registry));
      });
  BattleWorld& w = bed.World();
  // Kept for comparing addresses and never dereferenced, since the buffer may be gone after the
  // creation.
  const BulletEntity* before = w.heroBulletList.GetRawBuffer();
  const UID b = CreateHeroBullet(w, 31);
  ASSERT_NE(w.heroBulletList.GetRawBuffer(), before) << "the list had to move for the test to mean anything";
  EXPECT_EQ(*seen, std::vector<std::int32_t>{b.value});
  // The model is made at the bullet's body and the row's attached model rides on it.
  const auto made = bed.harness.display->Made("shot_body");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(w.GetBullet(b).actor.model.obj, made[0]);
  ASSERT_EQ(made[0]->parts.size(), 1u);
}

TEST(BulletHitTest, CirclesBoxesAndTags) {
  struct Case {
    const char* name;
    std::int32_t tags;
    std::int32_t unitTags;
    platform::Vector3 bulletPos;
    float bulletHalf;
    platform::Vector3 unitPos;
    float unitHalf;
    bool hit;
  };
  const std::int32_t air = static_cast<std::int32_t>(config::UnitTag::Air);
  // The radii are 0.5 and 1, so circles touch at 1.5 with the edge included, and z is ignored. The
  // diagonal misses because 1.1² + 1.1² = 2.42 exceeds 1.5² = 2.25. A positive half height on
  // either side switches to boxes, where a side without one uses its radius: 0.5 + 0.75 = 1.25
  // upward and still 1.5 sideways. NoHit beats HitAll, and HitAll ignores both distance and the
  // air tag.
  const Case cases[] = {
      {"touching circles", 0, 0, {0, 0, 0}, 0, {1.5f, 0, 9}, 0, true},
      {"apart circles", 0, 0, {0, 0, 0}, 0, {1.51f, 0, 0}, 0, false},
      {"diagonal circles", 0, 0, {0, 0, 0}, 0, {1.1f, 1.1f, 0}, 0, false},
      {"boxes touching edges", 0, 0, {0, 0, 0}, 0, {1.5f, 1.25f, 0}, 0.75f, true},
      {"box beside", 0, 0, {0, 0, 0}, 0, {1.5625f, 1.25f, 0}, 0.75f, false},
      {"box above", 0, 0, {0, 0, 0}, 0.25f, {0, 1.3f, 0}, 1.0f, false},
      {"box just reaching", 0, 0, {0, 0, 0}, 0.25f, {0, 1.25f, 0}, 1.0f, true},
      {"negative half height uses radius", 0, 0, {0, 0, 0}, -1, {0, 1.5f, 0}, 0, true},
      {"no hit",
       static_cast<std::int32_t>(config::BulletTag::NoHit) | static_cast<std::int32_t>(config::BulletTag::HitAll),
       0,
       {0, 0, 0},
       0,
       {0, 0, 0},
       0,
       false},
      {"hit all", static_cast<std::int32_t>(config::BulletTag::HitAll), air, {0, 0, 0}, 0, {50, 0, 0}, 0, true},
      {"air skipped", 0, air, {0, 0, 0}, 0, {0, 0, 0}, 0, false},
      {"air bullet", static_cast<std::int32_t>(config::BulletTag::Air), air, {0, 0, 0}, 0, {0, 0, 0}, 0, true},
  };
  for (const Case& c : cases) {
    // A bare record is enough here because none of the cases has the custom-hit tag, the one path
    // that needs processes.
    BulletEntity b;
    b.tags = c.tags;
    b.actor.body.pos = c.bulletPos;
    b.actor.body.radius = 0.5f;
    b.actor.body.halfHeight = c.bulletHalf;
    Actor u;
    // Unit tags and bullet tags are separate enums. An air unit is matched by the bullet's own Air
    // tag, not by an equal bit value.
    u.tags = c.unitTags;
    u.body.pos = c.unitPos;
    u.body.radius = 1.0f;
    u.body.halfHeight = c.unitHalf;
    EXPECT_EQ(BulletHelper::CheckHit(b, u), c.hit) << c.name;
  }
}

TEST(BulletHitTest, CustomHitAsksTheProcessesAndTheWallTestUsesTheOffset) {
  BulletTestBed bed(
      [](auto& t) {
        const std::int32_t custom = static_cast<std::int32_t>(config::BulletTag::CustomHit);
        t.Add(BulletRowOf(40, {"CustomHitNo", "RecordingBulletA", "CustomHitYes"}, custom));
        t.Add(BulletRowOf(41, {"CustomHitNo"}, custom));
        t.Add(BulletRowOf(42));
        t.Add(BulletRowOf(43, {}, custom));
      },
      [](testkit::BattleWorldBuilder& b) { b.Parameters([](BattleClientParameters& p) { p.EnemyBulletHitPlayerOffset = 1; }); });
  BattleWorld& w = bed.World();
  Actor far;
  far.body.pos = {100, 100, 0};
  bed.Log().clear();
  // A single yes in the process list is enough, even after a no and with the unit far out of
  // reach. The geometry is not consulted for a custom-hit bullet.
  EXPECT_TRUE(BulletHelper::CheckHit(w.GetBullet(CreateHeroBullet(w, 40)), far));
  EXPECT_FALSE(BulletHelper::CheckHit(w.GetBullet(CreateHeroBullet(w, 41)), far));
  // Without processes a custom-hit bullet touches nothing, not even a unit on top of it.
  Actor near;
  near.body.pos = {1, 2, 0};
  near.body.radius = 1;
  BulletEntity& bare = w.GetBullet(CreateHeroBullet(w, 43));
  EXPECT_FALSE(BulletHelper::CheckHit(bare, near));
  // Five below the wall's line would count as a hit for an ordinary bullet, so a false result
  // shows that the custom-hit tag governs the wall test as well.
  bare.actor.body.pos.y = bed.Wall().body.pos.y - 5;
  EXPECT_FALSE(BulletHelper::CheckHitPlayer(w, bare, bed.Wall()));

  Actor& wall = bed.Wall();
  BulletEntity& b = w.GetBullet(CreateHeroBullet(w, 42));
  // With an offset of 1 the limit is the wall's y + 1, and the comparison is strict: 0.99 above
  // the wall hits, exactly 1 above does not.
  b.actor.body.pos.y = wall.body.pos.y + 0.99f;
  EXPECT_TRUE(BulletHelper::CheckHitPlayer(w, b, wall));
  b.actor.body.pos.y = wall.body.pos.y + 1.0f;
  EXPECT_FALSE(BulletHelper::CheckHitPlayer(w, b, wall));
}

TEST(BulletShootTest, ShotPositionsAimsAndRings) {
  BulletTestBed bed([](auto& t) { t.Add(BulletRowOf(50)); });
  BattleWorld& w = bed.World();
  Actor& hero = bed.AddHero(1);
  hero.body.pos = {1, 1, 0};

  struct PosCase {
    float flip;
    float x;
  };
  // Only the sign of the flip counts, and only for x: 1 + 2 = 3, 1 - 2 = -1, and a flip of 0 drops
  // the x offset altogether. The y is 1 + 3 = 4 in each case.
  for (const PosCase& c : {PosCase{1, 3}, PosCase{-1, -1}, PosCase{0, 1}}) {
    const platform::Vector3 p = BulletHelper::CalShootPos(hero, {2, 3}, c.flip);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.flip;
    EXPECT_FLOAT_EQ(p.y, 4) << c.flip;
  }
  const platform::Vector3 v = BulletHelper::GetVecByAngel(2, 90);
  EXPECT_NEAR(v.x, -2, 1e-5f);
  EXPECT_NEAR(v.y, 0, 1e-5f);

  SkillData skill;
  skill.id = 600;
  skill.shootPoint = {1, 0};
  // Called for its side effect: it fills the cache entry that the skill's bullet list reads next.
  BulletHelper::GetCachedConfig(w, 50);
  skill.bulletList = {w.bulletConfigCache[50], w.bulletConfigCache[50], w.bulletConfigCache[50], w.bulletConfigCache[50]};
  Actor& enemy = bed.AddEnemy(1000, {-3, 5, 0});
  BulletHelper::Shoot(w.heroBulletList, w, IDType::HeroBullet, hero, skill, enemy);
  // The target is to the left: the muzzle flips to x = 0 and aims at (-3, 5).
  EXPECT_LT(skill.flipX, 0);
  EXPECT_EQ(w.heroBulletList.Count(), 4);
  const BulletEntity& first = w.heroBulletList.Ref(0);
  EXPECT_FLOAT_EQ(first.actor.body.pos.x, 0);
  // From the muzzle at (0, 1) to the target at (-3, 5) is (-3, 4), with length 5, which gives
  // (-0.6, 0.8).
  EXPECT_NEAR(first.actor.move.dir.x, -0.6f, 1e-5f);
  EXPECT_NEAR(first.actor.move.dir.y, 0.8f, 1e-5f);
  EXPECT_EQ(first.target, enemy.uid.value);
  EXPECT_EQ(first.actor.attribute->SrcSkillID, 600);

  // A ring of four around the target, starting straight above it, turning counter-clockwise.
  BulletHelper::ShootAt(w.heroBulletList, w, IDType::HeroBullet, hero, skill, enemy, 2);
  // Four bullets stand 360 / 4 = 90 degrees apart. GetVecByAngel(2, 0) is (0, 2), and added to the
  // target at (-3, 5) it gives (-3, 7); 90 degrees gives (-2, 0) and so (-5, 5).
  const platform::Vector3 expected[] = {{-3, 7, 0}, {-5, 5, 0}, {-3, 3, 0}, {-1, 5, 0}};
  for (int i = 0; i < 4; ++i) {
    const BulletEntity& b = w.heroBulletList.Ref(4 + i);
    EXPECT_NEAR(b.actor.body.pos.x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(b.actor.body.pos.y, expected[i].y, 1e-5f) << i;
    // Ring bullets fly straight up wherever they stand on the ring; they do not point at the
    // target or away from it.
    EXPECT_FLOAT_EQ(b.actor.move.dir.y, 1);
  }
  // A negative radius makes no ring: the four bullets share the target's x.
  BulletHelper::ShootAt(w.heroBulletList, w, IDType::HeroBullet, hero, skill, enemy, -1);
  for (int i = 8; i < 12; ++i) EXPECT_FLOAT_EQ(w.heroBulletList.Ref(i).actor.body.pos.x, -3);

  BulletHelper::Shoot(w.heroBulletList, w, IDType::HeroBullet, hero, skill, 180.0f);
  EXPECT_NEAR(skill.aimDir.x, -1, 1e-6f);
  EXPECT_FLOAT_EQ(w.heroBulletList.Ref(12).actor.body.pos.x, 0);
  // A shot at an angle has no unit to follow, so its target stays 0.
  EXPECT_EQ(w.heroBulletList.Ref(12).target, 0);
}

// SetShoot aims from the muzzle and turns the caster toward the shot only for a skill that turns
// its caster and has not begun charging.
TEST(BulletShootTest, SetShootTurnsTheCasterOnlyForAFacingSkillBeforeItsCharge) {
  struct Case {
    const char* name;
    std::int32_t tags;
    std::int32_t charge;
    float facing;
    float expectedFacing;
  };
  const std::int32_t active = static_cast<std::int32_t>(config::SkillTag::Active);
  const std::int32_t extra = static_cast<std::int32_t>(config::SkillTag::Extra);
  const std::int32_t noFace = static_cast<std::int32_t>(config::SkillTag::NoFace);
  // NoFace overrides Active, a skill with neither Active nor Extra leaves the caster alone, and a
  // charge above 0 blocks the turn. The aim and the muzzle are expected to be the same in all the
  // cases, whether or not the caster turns.
  const Case cases[] = {
      {"active skill turns", active, 0, 1, -7},          {"extra skill turns", extra, 0, 1, -7},
      {"no-face skill keeps", active | noFace, 0, 1, 1}, {"passive skill keeps", 0, 0, 1, 1},
      {"charging skill keeps", active, 1, 1, 1},         {"already facing keeps", active, 0, -7, -7},
  };
  for (const Case& c : cases) {
    BulletTestBed bed;
    BattleWorld& w = bed.World();
    Actor& hero = bed.AddHero(1);
    hero.body.pos = {1, 1, 0};
    hero.body.facing = c.facing;
    Actor& enemy = bed.AddEnemy(1000, {-5, 1, 0});
    SkillData skill;
    skill.tags = c.tags;
    skill.charge = c.charge;
    // flipX 0: the flip is the target's x less the offset's x, -5 - 2.
    const platform::Vector2 pos = BulletHelper::SetShoot(w, hero, skill, enemy, {2, 0});
    EXPECT_FLOAT_EQ(skill.flipX, -7) << c.name;
    // The flip of -7 acts by its sign alone on the muzzle: 1 - 2 = -1.
    EXPECT_FLOAT_EQ(pos.x, -1) << c.name;
    EXPECT_NEAR(skill.aimDir.x, -1, 1e-6f) << c.name;
    // Facing takes over the flip's value as it is, -7 and not -1, so code that reads facing should
    // rely on its sign.
    EXPECT_FLOAT_EQ(hero.body.facing, c.expectedFacing) << c.name;
  }
}

TEST(BulletSkipIntervalTest, PostponesTheNextCheck) {
  BulletTestBed bed;
  struct Case {
    float interval;
    float timeIntv;
    float skip;
    float expectInterval;
    float expectTimeIntv;
  };
  // The wait is the largest of skip, interval and the minimum of 0.01, and an interval below the
  // minimum is raised to it. In the third case 0.5 beats the skip of 0.1. In the last one the 0.8
  // already pending stays, because a skip can postpone a check but not bring it closer.
  for (const Case& c : {Case{0, 0, 0, 0.01f, 0.01f}, Case{0, 0, 0.3f, 0.01f, 0.3f}, Case{0.5f, 0, 0.1f, 0.5f, 0.5f},
                        Case{0.5f, 0.8f, 0.1f, 0.5f, 0.8f}}) {
    BulletEntity b;
    b.interval = c.interval;
    b.timeIntv = c.timeIntv;
    BulletHelper::SetSkipInterval(bed.World(), b, c.skip);
    EXPECT_FLOAT_EQ(b.interval, c.expectInterval) << c.skip;
    EXPECT_FLOAT_EQ(b.timeIntv, c.expectTimeIntv) << c.skip;
  }
  // A null list is allowed and does nothing.
  BulletHelper::SetSkipInterval(bed.World(), nullptr, 0, 1);
  BulletHelper::SetSkipInterval(bed.World(), &bed.World().heroBulletList, 3, 1);  // out of range: nothing
}

TEST(BulletDestroyTest, KillsByConfigIdThroughTheDeadCounter) {
  BulletTestBed bed([](auto& t) {
    t.Add(BulletRowOf(60));
    t.Add(BulletRowOf(61));
  });
  BattleWorld& w = bed.World();
  CreateHeroBullet(w, 60);
  CreateHeroBullet(w, 61);
  // Id 0 matches no bullet.
  BulletHelper::DestroyBullet(w.heroBulletList, 0);
  EXPECT_FALSE(w.heroBulletList.Ref(0).actor.status.IsDead());
  BulletHelper::DestroyBullet(w.heroBulletList, 60);
  EXPECT_TRUE(w.heroBulletList.Ref(0).actor.status.IsDead());
  EXPECT_FALSE(w.heroBulletList.Ref(1).actor.status.IsDead());
  BulletHelper::DestroyAllBullets(w.heroBulletList);
  EXPECT_EQ(w.heroBulletList.Ref(1).actor.status.Get(config::StatusTag::Dead), 1);
  // Dead is a counter, not a flag: bullet 60 was killed by id and again with the rest, so it reads
  // 2. Killing leaves the record in the list, which is why slot 0 can still be read.
  EXPECT_EQ(w.heroBulletList.Ref(0).actor.status.Get(config::StatusTag::Dead), 2);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// Puts the units' slots back after the test.
struct ScopedUnitServicesForBullets {
  // Copied when the guard is built and written back when it goes out of scope, so the slots are
  // restored even if a failed ASSERT leaves the test early.
  UnitServices saved = UnitServices::Installed();
  ~ScopedUnitServicesForBullets() { UnitServices::Installed() = saved; }
};

TEST(BulletServicesTest, InstallFillsTheBuffRulesBulletSlots) {
  testkit::BulletTestBed bed([](auto& t) {
    config::Bullet row = testkit::BulletRowOf(90);
    row.Interval = -0.3f;
    t.Add(row);
  });
  ScopedBuffServices keepBuffs(BuffServices::Installed());
  ScopedBulletServices keepBullets(BulletServices::Installed());
  // Overwrites slot tables shared by the whole process, so the guards have to be in place before
  // this call.
  InstallBulletServices();
  BuffServices& s = BuffServices::Installed();
  BattleWorld& w = bed.World();
  BuffBulletRowInfo info;
  ASSERT_TRUE(s.GetBulletConfig(w, 90, info));
  EXPECT_FLOAT_EQ(info.Duration, 2);
  EXPECT_FALSE(s.GetBulletConfig(w, 91, info));
  BuffBulletLaunch launch;
  launch.bulletId = 90;
  launch.delay = 1;
  const std::int32_t uid = s.CreateBulletF(w, launch);
  ASSERT_NE(uid, -1);
  // Puts a bullet back into a state it had reached: 3 hits made and 0.7 of its time used. It also
  // postpones the next hit check, so that the bullet does not strike at once.
  s.ResumeBullet(w, uid, 3, 0.7f);
  const BulletEntity& b = w.GetBullet(uid);
  EXPECT_EQ(b.hitCount, 3);
  EXPECT_FLOAT_EQ(b.time, 0.7f);
  EXPECT_FLOAT_EQ(b.timeIntv, 0.3f);  // skipped by the magnitude of its interval
  EXPECT_TRUE(BulletServices::Installed().OnHeroSkillsBulletHit != nullptr);

  // The units' path step: an enemy bullet steers its arc but never acts on a boomerang.
  ScopedUnitServicesForBullets keepUnits;
  InstallBulletServices();
  for (IDType kind : {IDType::HeroBullet, IDType::EnemyBullet}) {
    BulletEntity path;
    path.uid = UID(kind, 0, 1, 0);
    // The straight leg lasts 1 and the step is taken at 2.0, so a hero bullet goes on to state 1
    // and stops. The enemy bullet stays in state 0 and its arc turns it toward (0, 10, 0), which
    // is straight up.
    path.boomerang.lineDuration = 1;
    path.arc.targetPos = {0, 10, 0};
    UnitServices::Installed().UpdateBulletPath(w, path, 2.0f, 0.02f);
    EXPECT_NEAR(path.actor.move.dir.y, kind == IDType::HeroBullet ? 0 : 1, 1e-6f);  // the boomerang stopped it
    EXPECT_EQ(path.boomerang.state, kind == IDType::HeroBullet ? 1 : 0);
  }
}

}  // namespace
}  // namespace battle
