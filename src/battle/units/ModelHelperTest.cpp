/*
 * Runs ModelHelper against a real BattleWorld whose display side is replaced by a recording
 * factory and recording objects. The fixture builds the world, adds enemies straight into its list
 * and gives them models through ModelHelper::Create; a test then calls one helper and reads back
 * what reached the factory or the object. World setup already makes objects through the same
 * factory, the wall among them, so tests that depend on totals take a count first and compare
 * against it. Objects outlive their destruction in the factory's list, which lets a test look at
 * them after a unit has dropped them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleWorld.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/units/InstallUnits.h"
#include "battle/units/ModelHelper.h"
#include "net/messages/battle.pb.h"
#include "view/model/ModelRes.h"

namespace battle {
namespace {

class ModelViewFactory;

// Stands in for a loaded display object: setters store their argument or do nothing, and the
// public fields are what tests read. Methods left out keep the interface's defaults, and two of
// these matter. WhenLoaded runs its callback at once, so work that waits for loading is finished
// when the helper returns. Scale() still answers (1,1,1) after SetScale, so read the scale field
// instead.
class ModelViewObject final : public IModelObject, public IUnitModelView {
 public:
  ModelViewObject(ModelViewFactory* factory, std::string res, std::int32_t id, bool sprite)
      : factory_(factory), res_(std::move(res)), id_(id), sprite_(sprite) {}
  const std::string& Res() const override { return res_; }
  std::int32_t ID() const override { return id_; }
  std::int32_t Tag() const override { return tag_; }
  void SetTag(std::int32_t tag) override { tag_ = tag; }
  // Only declared here: turning the ModelViewFactory pointer into its base needs the complete
  // factory class, which comes later.
  IModelObjectFactory* Factory() const override;
  void SetPosition(platform::Vector3 p) override { pos = p; }
  void SetScale(platform::Vector3 s) override { scale = s; }
  void SetRotationZ(float) override {}
  void SetVisible(bool v) override { visible = v; }
  bool HasSpriteBody() const override { return sprite_; }
  // The set starts empty, so an object has no die action until a test inserts one; that decides
  // which way a death goes.
  bool HasAction(std::string_view name) const override { return actions.count(std::string(name)) > 0; }
  // Keeps the name alone; loop and mode are dropped, so no test here can tell two modes apart.
  void PlayAnim(std::string_view name, bool, AniMode) override { anims.emplace_back(name); }
  void SetFlipX(bool) override {}
  // Both lists grow together, so the same index in hits and hitStyles belongs to one call.
  void PlayHit(std::int32_t style, std::string_view name) override {
    hits.emplace_back(name);
    hitStyles.push_back(style);
  }
  void SetActiveID(std::int32_t id) override { activeId = id; }
  float Duration() const override { return duration; }
  platform::Vector3 Position() const override { return pos; }
  // What the resource string declares, read as the view layer reads it.
  platform::Vector3 ResOffset() const override {
    // Parsed from the string on each call: "fx_wall1#offset:(0,0.5,0)" gives (0,0.5,0), and a
    // resource that declares no offset gives a default vector.
    const auto res = view::ModelResHelper::ParseRes(res_, 0);
    return res->offset ? *res->offset : platform::Vector3();
  }
  std::int32_t ResHitStyle() const override { return view::ModelResHelper::ParseRes(res_, 0)->hitStyle; }
  void SetPivot(platform::Vector3 p) override { pivot = p; }

  platform::Vector3 pos;
  platform::Vector3 scale;
  // Above 0, so an effect counts as having its own duration unless the factory sets this to 0.
  float duration = 1;
  bool visible = true;
  std::set<std::string> actions;
  std::vector<std::string> anims;
  std::vector<std::string> hits;
  std::vector<std::int32_t> hitStyles;
  // Empty until SetPivot is called, which tells "never anchored" apart from "anchored at zero".
  std::optional<platform::Vector3> pivot;
  std::int32_t activeId = 0;
  // Set by the factory's Destroy; the object itself stays readable.
  bool destroyed = false;

 private:
  ModelViewFactory* factory_;
  std::string res_;
  std::int32_t id_;
  bool sprite_;
  std::int32_t tag_ = 0;
};

// Records what the helpers ask of a factory. It holds a strong reference to what it made and never
// removes an entry, so a destroyed object can still be checked. Nothing ends by itself here
// either: an effect stays live until Destroy is called on it.
class ModelViewFactory final : public IModelObjectFactory {
 public:
  std::shared_ptr<IModelObject> Create(std::string_view res, std::int32_t flag) override {
    // Refused before anything is recorded, so an empty resource uses up no id and leaves made and
    // flags unchanged.
    if (res.empty()) return nullptr;
    // Ids start at 1 because of the pre-increment, which leaves 0 free to mean "no object", as
    // hitObjID uses it.
    auto obj = std::make_shared<ModelViewObject>(this, std::string(res), ++nextId_, true);
    // rfind with position 0 is a prefix test. Names starting with "fx_timeless" get no duration of
    // their own, which leads PlayBulletHitVFX to ask for a timed one-shot.
    if (res.rfind("fx_timeless", 0) == 0) obj->duration = 0;
    made.push_back(obj);
    // Pushed once per made object, so flags.back() always belongs to made.back().
    flags.push_back(flag);
    return obj;
  }
  // Only notes the request; no timer runs and the object is not destroyed later.
  void SetAsOneShot(const std::shared_ptr<IModelObject>& obj, float seconds) override {
    oneShots.emplace_back(obj->Res(), seconds);
  }
  std::vector<std::int32_t> flags;
  std::vector<std::pair<std::string, float>> oneShots;
  void Destroy(const std::shared_ptr<IModelObject>& obj, bool) override {
    // The cast of a null pointer gives null, so destroying nothing is harmless. The entry stays in
    // made and is only marked.
    if (auto* m = dynamic_cast<ModelViewObject*>(obj.get())) m->destroyed = true;
  }
  std::shared_ptr<IModelObject> GetOneShotObject(std::int32_t id) override {
    // A destroyed object is skipped, so its id answers none, just like an id that was never handed
    // out.
    for (auto& m : made) {
      if (m->ID() == id && !m->destroyed) return m;
    }
    return nullptr;
  }
  void SetTimeScale(float) override {}
  void SetPoolCapacity(std::string_view res, std::int32_t capacity) override {
    // Repeated calls are kept too, so the list's size shows how often a capacity was set.
    capacities.emplace_back(std::string(res), capacity);
  }
  std::vector<std::pair<std::string, std::int32_t>> capacities;
  // Counts creations, not live objects: destroyed ones are included. The whole resource string
  // must match, so "fx_wall1" does not count "fx_wall1#offset:(0,0.5,0)".
  std::size_t Count(const std::string& res) const {
    std::size_t n = 0;
    for (auto& m : made) n += m->Res() == res ? 1 : 0;
    return n;
  }
  std::vector<std::shared_ptr<ModelViewObject>> made;

 private:
  std::int32_t nextId_ = 0;
};

IModelObjectFactory* ModelViewObject::Factory() const { return factory_; }

// A new fixture is built for each test, so the factory's records start empty every time.
class ModelHelperTest : public ::testing::Test {
 protected:
  // A null `display` gives a headless world. Otherwise Init already makes the player's wall
  // through it, so made is not empty when this returns.
  std::unique_ptr<BattleWorld> MakeWorld(std::shared_ptr<IModelObjectFactory> display) {
    auto tables = std::make_shared<testkit::InMemoryBattleTables>();
    testkit::AddStandardMap(*tables);
    BattleServices services;
    services.tables = tables;
    services.display = std::move(display);
    auto hooks = std::make_shared<BattleHooks>();
    InstallUnitHooks(*hooks);
    services.hooks = hooks;
    BattleClientParameters params;
    params.MonsterDieFX = "fx_die";
    params.HitMonsterVFX = "fx_hit";
    params.HitEliteVFX = "fx_hit_elite";
    // The frame time that separates a normal frame from a slow one; the death test goes over it
    // with 0.5.
    params.JankDeltaTime = 0.1f;
    params.WallBrokenStages = 5;
    // Stage n shows entry n - 1, so four effects cover stages 1 to 4 and stage 5 has none. The
    // first carries an offset so that its placement can be checked.
    params.WallBrokenVFXs = {"fx_wall1#offset:(0,0.5,0)", "fx_wall2", "fx_wall3", "fx_wall4"};
    services.parameters = std::make_shared<BattleClientParameters>(params);
    auto world = std::make_unique<BattleWorld>(services);
    BattleInitData init;
    init.battleType = pbproto::BattleType::BattleSection;
    init.param1 = 1;
    init.playerHPMax = 100;
    init.sources.randomSeed = 3;
    world->Init(init);
    return world;
  }

  // Adds an enemy directly, without a spawn. Tests keep the returned reference while adding more
  // units, so they rely on the list leaving its records in place.
  Actor& Unit(BattleWorld& world, std::int32_t tags, std::string_view res = "npc") {
    NpcEntity& npc = world.enemyList.AddRef();
    // Count() - 1 is the new record's index only because AddRef has already run.
    npc.uid = UID(IDType::Enemy, 0, world.GetIns(IDType::Enemy), world.enemyList.Count() - 1);
    npc.actor.uid = npc.uid;
    npc.actor.tags = tags;
    npc.actor.body.scale = 1;
    ModelHelper::Create(world, npc.actor.model, res, npc.actor.body);
    return npc.actor;
  }

  // Needs a unit that still has its object: after a death that drops it, model.obj is null and
  // there is nothing to dereference.
  static ModelViewObject& View(Actor& a) { return *dynamic_cast<ModelViewObject*>(a.model.obj.get()); }

  std::shared_ptr<ModelViewFactory> factory_ = std::make_shared<ModelViewFactory>();
};

TEST_F(ModelHelperTest, NothingIsMadeWithoutAFactoryOrAResource) {
  auto headless = MakeWorld(nullptr);
  EXPECT_EQ(ModelHelper::Create(*headless, "npc", false, 0), nullptr);
  auto world = MakeWorld(factory_);
  // Taken after MakeWorld, since setting up the world has already made objects.
  const std::size_t before = factory_->made.size();
  EXPECT_EQ(ModelHelper::Create(*world, "", false, 0), nullptr);
  EXPECT_EQ(factory_->made.size(), before);
}

TEST_F(ModelHelperTest, DeathWithoutADieActionPlaysTheDeathEffectOnceAndDropsTheObject) {
  auto world = MakeWorld(factory_);
  Actor& ordinary = Unit(*world, FlagValue(config::UnitTag::Enemy));
  Actor& boss = Unit(*world, FlagValue(config::UnitTag::Enemy) | FlagValue(config::UnitTag::Boss));
  Actor& slow = Unit(*world, FlagValue(config::UnitTag::Enemy));
  Actor& actsOut = Unit(*world, FlagValue(config::UnitTag::Enemy));
  // The one unit here that can act out its death, so it keeps its object and plays "die" instead
  // of being replaced by the effect.
  View(actsOut).actions.insert("die");
  for (Actor* a : {&ordinary, &boss, &slow, &actsOut}) a->status.Add(config::StatusTag::Dead, 1);

  ModelHelper::Sync(*world, ordinary, false);
  // The first call cleared model.obj, so Sync's inline test returns at once and no second effect
  // is made.
  ModelHelper::Sync(*world, ordinary, false);
  EXPECT_EQ(ordinary.model.obj, nullptr);
  EXPECT_EQ(factory_->Count("fx_die"), 1u);
  ModelHelper::Sync(*world, actsOut, false);
  EXPECT_EQ(View(actsOut).anims.back(), "die");

  // 0.5 is above the JankDeltaTime of 0.1. The ordinary enemy still loses its object, only without
  // the effect, so the count stays at 1 until the boss raises it to 2.
  world->fsmDeltaTime = 0.5f;  // a slow frame: ordinary enemies skip the effect, a boss does not
  ModelHelper::Sync(*world, slow, false);
  EXPECT_EQ(factory_->Count("fx_die"), 1u);
  EXPECT_EQ(slow.model.obj, nullptr);
  ModelHelper::Sync(*world, boss, false);
  EXPECT_EQ(factory_->Count("fx_die"), 2u);
}

TEST_F(ModelHelperTest, SpecialIdleWinsOverWalkAndIdleOverride) {
  auto world = MakeWorld(factory_);
  Actor& a = Unit(*world, FlagValue(config::UnitTag::Enemy));
  a.idleAnim = "stand";
  ModelHelper::Sync(*world, a, false);
  EXPECT_EQ(View(a).anims.back(), "stand");
  // Set while idleAnim is still "stand" and the unit is given a speed and direction, so one Sync
  // shows the special idle beating both.
  a.SpcAnim[config::AniActionType::Idle] = "float";
  a.move.speed = 2;
  a.move.dir = {0, -1, 0};
  ModelHelper::Sync(*world, a, false);
  EXPECT_EQ(View(a).anims.back(), "float");
  // With both overrides gone the unchanged movement decides, which gives "walk".
  a.idleAnim.clear();
  a.SpcAnim.clear();
  ModelHelper::Sync(*world, a, false);
  EXPECT_EQ(View(a).anims.back(), "walk");
}

TEST_F(ModelHelperTest, WallStagesAndOneHitEffectAtATime) {
  auto world = MakeWorld(factory_);
  Model& wall = world->player().actor.model;
  ASSERT_NE(wall.obj, nullptr);
  auto& view = *dynamic_cast<ModelViewObject*>(wall.obj.get());
  // A full wall counts as undamaged, so the first loss is a change although shares 1 and 0.95 both
  // show stage 1.
  EXPECT_TRUE(ModelHelper::SetWall(*world, 1, 0.95f, wall));
  EXPECT_EQ(view.anims.back(), "idle01");
  // 0.3 of the HP is gone, more than one fifth and less than two, which is stage 2 of 5.
  EXPECT_TRUE(ModelHelper::SetWall(*world, 0.95f, 0.7f, wall));
  EXPECT_EQ(view.anims.back(), "idle02");
  EXPECT_EQ(view.activeId, 2);
  EXPECT_FALSE(ModelHelper::SetWall(*world, 0.7f, 0.7f, wall));
  EXPECT_EQ(ModelHelper::WallStage(0, 5), 5);
  EXPECT_EQ(ModelHelper::WallStage(1, 5), 1);
  // HP from a broken push: no number shows the whole wall and changes nothing;
  // a stage count at the int's end is no float-sized product.
  EXPECT_EQ(ModelHelper::WallStage(std::nanf(""), 5), 1);
  // As a float 2147483647 rounds up to 2147483648, which no longer fits the int, so the last stage
  // must not be reached by converting such a product back.
  EXPECT_EQ(ModelHelper::WallStage(0, 2147483647), 2147483647);
  EXPECT_EQ(ModelHelper::WallStage(0, -3), 1);
  EXPECT_FALSE(ModelHelper::SetWall(*world, 0.7f, std::nanf(""), wall));
  EXPECT_FALSE(ModelHelper::SetWall(*world, std::nanf(""), 0.1f, wall));
  ModelHelper::SetWallInit(*world, std::nanf(""), wall);
  EXPECT_EQ(view.anims.back(), "idle01");
  // The start shows its stage's broken-wall effect too (stage 3 for 0.4), once the wall has
  // loaded; a stage past the effects' list (5 for no HP, with four effects) shows none.
  const std::size_t third = factory_->Count("fx_wall3");
  ModelHelper::SetWallInit(*world, 0.4f, wall);
  EXPECT_EQ(view.activeId, 3);
  EXPECT_EQ(factory_->Count("fx_wall3"), third + 1);
  const std::size_t made = factory_->Count("fx_wall4");
  ModelHelper::SetWallInit(*world, 0, wall);
  EXPECT_EQ(view.activeId, 5);
  EXPECT_EQ(factory_->Count("fx_wall4"), made);

  Actor& a = Unit(*world, FlagValue(config::UnitTag::Enemy));
  ModelHelper::PlayHitVFX(*world, a, 1);
  // The first effect is still live, so only the animation plays again: one "fx_hit" made, two hits
  // recorded.
  ModelHelper::PlayHitVFX(*world, a, 1);
  EXPECT_EQ(factory_->Count("fx_hit"), 1u);
  EXPECT_EQ(View(a).hits.size(), 2u);
}

// A bullet's hit effect: placed and scaled where the hit was; one whose resource has no
// duration of its own is handed back to the factory as a timed one-shot.
TEST_F(ModelHelperTest, BulletHitEffectsArePlacedScaledAndTimed) {
  auto world = MakeWorld(factory_);
  BulletEntity bullet;
  bullet.id = 7;
  // A flag of the bullet's own, to show that the effect takes it over and adds Tiny to it.
  bullet.actor.model.InitFlag = ModelInitFlag::DryRun;
  const std::size_t before = factory_->made.size();
  ModelHelper::PlayBulletHitVFX(*world, bullet, "fx_spark", platform::Vector3{1, 2, 0}, 1.5f);
  ASSERT_EQ(factory_->made.size(), before + 1);
  const auto& spark = *factory_->made.back();
  EXPECT_EQ(spark.Res(), "fx_spark");
  EXPECT_FLOAT_EQ(spark.pos.x, 1);
  EXPECT_FLOAT_EQ(spark.pos.y, 2);
  EXPECT_FLOAT_EQ(spark.scale.x, 1.5f);
  EXPECT_FLOAT_EQ(spark.scale.z, 1.5f);
  EXPECT_EQ(factory_->flags.back(), FlagValue(ModelInitFlag::DryRun) | FlagValue(ModelInitFlag::Tiny));
  EXPECT_TRUE(factory_->oneShots.empty()) << "its own duration ends it";

  ModelHelper::PlayBulletHitVFX(*world, bullet, "fx_timeless", platform::Vector3{}, 1);
  ASSERT_EQ(factory_->oneShots.size(), 1u);
  EXPECT_EQ(factory_->oneShots[0].first, "fx_timeless");
  EXPECT_FLOAT_EQ(factory_->oneShots[0].second, world->Params().BattleBulletHitDura);

  const std::size_t made = factory_->made.size();
  // The id is still 7 here, so only the empty resource can stop the effect; the next call has a
  // resource and is stopped by the id of 0 alone.
  ModelHelper::PlayBulletHitVFX(*world, bullet, "", platform::Vector3{}, 1);
  bullet.id = 0;
  ModelHelper::PlayBulletHitVFX(*world, bullet, "fx_spark", platform::Vector3{}, 1);
  EXPECT_EQ(factory_->made.size(), made);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// A resource with a pivot is made with a root and its sprite body anchored at the pivot; a zero
// pivot is none. A declared pool size reaches the factory once per world, so a capacity a caller
// sets afterwards stays.
TEST_F(ModelHelperTest, APivotGetsARootAndAnchorsTheBodyAndAPoolSizeIsSetOnce) {
  auto world = MakeWorld(factory_);
  // createRoot is false, so the CreateRoot bit expected below can only come from the pivot.
  auto pivoted = ModelHelper::Create(*world, "npc_pivot#pivot:(0,-1,0)", false, FlagValue(ModelInitFlag::Tiny));
  ASSERT_NE(pivoted, nullptr);
  EXPECT_EQ(factory_->flags.back(), FlagValue(ModelInitFlag::Tiny) | ModelHelper::CreateRoot);
  auto& view = *dynamic_cast<ModelViewObject*>(pivoted.get());
  ASSERT_TRUE(view.pivot.has_value());
  EXPECT_FLOAT_EQ(view.pivot->y, -1.0f);
  auto flat = ModelHelper::Create(*world, "npc_flat#pivot:(0,0,0)", false, 0);
  EXPECT_EQ(factory_->flags.back(), 0);
  EXPECT_FALSE(dynamic_cast<ModelViewObject*>(flat.get())->pivot.has_value());

  ModelHelper::Create(*world, "npc_pooled#maxSize:7", false, 0);
  ASSERT_EQ(factory_->capacities.size(), 1u);
  // The pool is named by the full resource string, including the part that declares the size.
  EXPECT_EQ(factory_->capacities[0], std::make_pair(std::string("npc_pooled#maxSize:7"), 7));
  ModelHelper::Create(*world, "npc_pooled#maxSize:7", false, 0);
  ModelHelper::Create(*world, "npc_unpooled", false, 0);
  EXPECT_EQ(factory_->capacities.size(), 1u);
}

// The hit animation plays in the resource's own hit style when it declares one.
TEST_F(ModelHelperTest, TheHitAnimationTakesTheResourcesHitStyle) {
  auto world = MakeWorld(factory_);
  Actor& plain = Unit(*world, FlagValue(config::UnitTag::Enemy));
  // Style 0 is a declared style, since only values below 0 mean none; it therefore replaces the 2
  // passed in below.
  Actor& styled = Unit(*world, FlagValue(config::UnitTag::Enemy), "npc_styled#hitStyle:0");
  ModelHelper::PlayHitVFX(*world, plain, 2);
  ModelHelper::PlayHitVFX(*world, styled, 2);
  EXPECT_EQ(View(plain).hitStyles, std::vector<std::int32_t>{2});
  EXPECT_EQ(View(styled).hitStyles, std::vector<std::int32_t>{0});
}

// The broken-wall effect of a stage is made with the wall's flags and stands at the wall, moved
// by its resource's offset: on a change of stage and at the start.
TEST_F(ModelHelperTest, TheBrokenWallEffectStandsAtTheWallWithItsOffsetAndTheWallsFlags) {
  auto world = MakeWorld(factory_);
  Model& wall = world->player().actor.model;
  ASSERT_NE(wall.obj, nullptr);
  // Changed after the wall was made, so it can only show in the effects created from here on.
  wall.InitFlag = ModelInitFlag::DryRun;
  dynamic_cast<ModelViewObject&>(*wall.obj).pos = {2, 3, 0};
  // The change of stage runs first, then the start at the same share of 0.9. The start makes the
  // effect again although the stage is the same, so it does not depend on a change.
  for (bool start : {false, true}) {
    const std::size_t before = factory_->made.size();
    if (start) {
      ModelHelper::SetWallInit(*world, 0.9f, wall);
    } else {
      ASSERT_TRUE(ModelHelper::SetWall(*world, 1, 0.9f, wall));
    }
    ASSERT_EQ(factory_->made.size(), before + 1) << start;
    const ModelViewObject& fx = *factory_->made.back();
    EXPECT_EQ(fx.Res(), "fx_wall1#offset:(0,0.5,0)");
    EXPECT_EQ(factory_->flags.back(), FlagValue(ModelInitFlag::DryRun));
    EXPECT_FLOAT_EQ(fx.pos.x, 2);
    // The wall's y of 3 plus the offset's 0.5.
    EXPECT_FLOAT_EQ(fx.pos.y, 3.5f);
  }
}

// A death without a die action drops the unit's object, and its live hit effect with it: the
// record's reset, later, has no object left to reach the factory through.
TEST_F(ModelHelperTest, ADeathThatDropsTheObjectDropsTheLiveHitEffect) {
  auto world = MakeWorld(factory_);
  Actor& a = Unit(*world, FlagValue(config::UnitTag::Enemy));
  ModelHelper::PlayHitVFX(*world, a, 1);
  ASSERT_EQ(factory_->Count("fx_hit"), 1u);
  // Found through the factory's list, because the unit's record forgets the effect's id once it is
  // dropped.
  std::shared_ptr<ModelViewObject> hit;
  for (auto& m : factory_->made) {
    if (m->Res() == "fx_hit") hit = m;
  }
  a.status.Add(config::StatusTag::Dead, 1);
  ModelHelper::Sync(*world, a, false);
  ASSERT_EQ(a.model.obj, nullptr);
  EXPECT_TRUE(hit->destroyed);
  EXPECT_EQ(a.model.hitObjID, 0);
  // Nothing is checked afterwards: Reset only has to run through with no object and a hitObjID of
  // 0.
  a.model.Reset();
}

}  // namespace
}  // namespace battle
