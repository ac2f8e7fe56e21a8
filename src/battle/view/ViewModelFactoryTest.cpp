#include "battle/view/ViewModelFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/units/ModelHelper.h"
#include "battle/view/VibrateController.h"
#include "core/ModelPrefabPools.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handheld.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "view/model/ModelObjectManager.h"
#include "view/model/SkinHelper.h"
#include "view/model/SpineSpriteObject.h"
#include "view/model/WorldBar.h"
#include "view/model/testing/ModelTestBed.h"
#include "view/render/EffectComponents.h"

namespace battle {
namespace {

class ViewModelFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddClipTemplate("tree", {"tree_idle"});
    bed_.AddClipTemplate("fx_hit", {"fx_idle"});
    auto data = std::make_shared<const platform::SkeletonData>(
        "slime", std::vector<platform::SkeletonBoneData>{{"root", -1}}, std::vector<std::string>{"default"},
        std::vector<platform::SkeletonAnimationData>{{"idle", 1.0f, {}}, {"walk", 1.0f, {}}});
    bed_.AddSkeletonTemplate("slime", data);
  }
  bool Started(const std::shared_ptr<view::IModelObject>& obj) {
    const auto& list = bed_.Manager().ModelList();
    return std::find(list.begin(), list.end(), obj) != list.end();
  }

  view::ModelTestBed bed_;
  std::shared_ptr<ViewModelFactory> factory_ = std::make_shared<ViewModelFactory>();
};

TEST_F(ViewModelFactoryTest, UnitsAreMadeByTheManagerMovedByTheRulesAndGivenBack) {
  BattleServices services;
  services.display = factory_;
  BattleWorld world(services);
  Model model;
  Body body;
  body.pos = {3, 4, 0};
  body.scale = 2;
  ModelHelper::Create(world, model, "sp:slime", body);
  ASSERT_NE(model.obj, nullptr);
  EXPECT_EQ(model.obj->Res(), "sp:slime");
  EXPECT_EQ(model.obj->Factory(), factory_.get());
  std::shared_ptr<view::IModelObject> inner = ViewModelFactory::Inner(model.obj.get());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->ID(), model.obj->ID());
  EXPECT_FLOAT_EQ(inner->Position().x, 3);
  EXPECT_FLOAT_EQ(inner->Scale().x, 2);
  bed_.Step(2);
  EXPECT_TRUE(Started(inner));
  auto* view = dynamic_cast<IUnitModelView*>(model.obj.get());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->HasSpriteBody());
  EXPECT_TRUE(view->HasAction("walk"));
  EXPECT_FALSE(view->HasAction("fly"));
  view->PlayAnim("walk", true, AniMode::None);
  EXPECT_EQ(dynamic_cast<view::ISpriteBody*>(inner->Body())->Acton(), "walk");
  view->SetVisible(false);
  EXPECT_FALSE(inner->Visiable());
  model.obj->SetTag(7);
  EXPECT_EQ(inner->Tag(), 7);
  view->SetCustomSortOrder(103);
  EXPECT_EQ(inner->CustomSortOrder(), 103);

  std::shared_ptr<IModelObject> kept = model.obj;
  ModelHelper::Destroy(world, model.obj);
  EXPECT_FALSE(Started(inner));
  EXPECT_EQ(factory_->LiveCount(), 0u);
  // The pooled view object may serve someone else now: the old handle lets go.
  EXPECT_EQ(ViewModelFactory::Inner(kept.get()), nullptr);
  const float before = inner->Position().x;
  dynamic_cast<IUnitModelView*>(kept.get())->SetPosition({before + 9, 9, 0});
  EXPECT_FLOAT_EQ(inner->Position().x, before);
  factory_->Destroy(kept, false);  // twice: nothing
}

TEST_F(ViewModelFactoryTest, OneShotsTimeScaleAndPoolCapacityReachTheManager) {
  std::shared_ptr<IModelObject> fx = factory_->Create("M:fx_hit#time:1", 4);
  ASSERT_NE(fx, nullptr);
  auto* fxView = dynamic_cast<IUnitModelView*>(fx.get());
  EXPECT_FLOAT_EQ(fxView->Duration(), 1.0f);
  bed_.Step(1, 0.1f);
  EXPECT_EQ(factory_->GetOneShotObject(fx->ID()), fx);
  EXPECT_EQ(factory_->GetOneShotObject(fx->ID() + 100), nullptr);
  bed_.Step(20, 0.1f);
  EXPECT_EQ(factory_->GetOneShotObject(fx->ID()), nullptr);

  factory_->SetPoolCapacity("M:tree", 3);
  EXPECT_EQ(bed_.Manager().PrefabPool()->GetItem("M:tree")->Capacity(), 3);
  EXPECT_EQ(factory_->Create("", 0), nullptr);
}

// The world's pause reaches the models through the factory: a skeleton whose resource stops with
// time freezes, one without keeps its speed.
TEST_F(ViewModelFactoryTest, TheTimeScaleFreezesTheModelsThatStopWithTime) {
  std::shared_ptr<IModelObject> stopping = factory_->Create("sp:slime#timestopani:1", 0);
  std::shared_ptr<IModelObject> going = factory_->Create("sp:slime", 0);
  bed_.Step(2);
  auto* stoppingBody = dynamic_cast<view::ISpriteBody*>(ViewModelFactory::Inner(stopping.get())->Body());
  auto* goingBody = dynamic_cast<view::ISpriteBody*>(ViewModelFactory::Inner(going.get())->Body());
  ASSERT_NE(stoppingBody, nullptr);
  ASSERT_NE(goingBody, nullptr);
  factory_->SetTimeScale(0.0f);
  EXPECT_FLOAT_EQ(stoppingBody->TimeScale(), 0.0f);
  EXPECT_FLOAT_EQ(goingBody->TimeScale(), 1.0f);
  factory_->SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(stoppingBody->TimeScale(), 1.0f);
}

// The speed a graph sets for one of a unit's animations reaches the view object's sprite body.
TEST_F(ViewModelFactoryTest, AnAnimationsSpeedFromTheRulesReachesTheUnitsSpriteBody) {
  std::shared_ptr<IModelObject> unit = factory_->Create("sp:slime", 0);
  bed_.Step(2);
  std::shared_ptr<view::IModelObject> inner = ViewModelFactory::Inner(unit.get());
  ASSERT_NE(inner, nullptr);
  platform::GameObject* instance = inner->LoadedInstance();
  auto* skeleton = instance ? instance->GetComponentInChildren<platform::SkeletonComponent>(true) : nullptr;
  ASSERT_NE(skeleton, nullptr);
  dynamic_cast<IUnitModelView*>(unit.get())->PlayAnim("walk", true, AniMode::None);
  auto* speed = dynamic_cast<ISpriteBody*>(unit.get());
  ASSERT_NE(speed, nullptr);
  speed->SetTimeScale("walk", 0.5f);
  EXPECT_FLOAT_EQ(skeleton->timeScale, 0.5f);
  // Another animation's speed leaves the playing one's alone.
  speed->SetTimeScale("idle", 2.0f);
  EXPECT_FLOAT_EQ(skeleton->timeScale, 0.5f);
}

// Through the real factory: a resource's declared pool size reaches its pool as the unit is made,
// and a unit shows one live hit effect however often it is hit (the factory holds the handles of
// the manager's one-shot effects, which the unit asks for again by id).
TEST_F(ViewModelFactoryTest, APoolSizeReachesItsPoolAndAUnitKeepsOneLiveHitEffect) {
  BattleServices services;
  services.display = factory_;
  BattleClientParameters params;
  params.HitMonsterVFX = "M:fx_hit#time:1";
  params.JankDeltaTime = 1;
  services.parameters = std::make_shared<BattleClientParameters>(params);
  BattleWorld world(services);
  Actor actor;
  actor.tags = FlagValue(config::UnitTag::Enemy);
  ModelHelper::Create(world, actor.model, "M:tree#maxSize:6", actor.body);
  ASSERT_NE(actor.model.obj, nullptr);
  EXPECT_EQ(bed_.Manager().PrefabPool()->GetItem("M:tree#maxSize:6")->Capacity(), 6);
  bed_.Step(1, 0.1f);
  ModelHelper::PlayHitVFX(world, actor, 1);
  bed_.Step(1, 0.1f);
  ModelHelper::PlayHitVFX(world, actor, 1);
  std::size_t hits = 0;
  for (const auto& obj : bed_.Manager().ModelList()) hits += obj->Res() && obj->Res()->res == "fx_hit" ? 1 : 0;
  EXPECT_EQ(hits, 1u);
  actor.model.Reset();
  EXPECT_EQ(factory_->LiveCount(), 0u);
}

TEST_F(ViewModelFactoryTest, ResourcesAreReadThroughTheFactorysOrTheCallersSkinChannel) {
  // Hero 7's skin turns its hit effect into the tree in channel 1 only.
  view::SkinHelper::ReplacePattern(7, std::vector<std::string>{"M:fx_hit", "M:tree"}, 1);
  auto battleFactory = std::make_shared<ViewModelFactory>(view::SkinHelper::DefaultChanelID);
  struct Case {
    const char* name;
    std::function<std::shared_ptr<IModelObject>()> create;
    const char* res;
  };
  const Case cases[] = {
      {"battle factory", [&] { return battleFactory->Create("M:fx_hit#time:1", 0); }, "tree"},
      {"battle factory, own channel asked", [&] { return battleFactory->CreateInChannel("M:fx_hit", 0, 1); }, "tree"},
      {"factory without a channel", [&] { return factory_->Create("M:fx_hit#time:1", 0); }, "fx_hit"},
      {"caller's channel 1", [&] { return factory_->CreateInChannel("M:fx_hit#time:1", 0, 1); }, "tree"},
      {"caller's channel 2", [&] { return factory_->CreateInChannel("M:fx_hit#time:1", 0, 2); }, "fx_hit"},
  };
  for (const Case& c : cases) {
    std::shared_ptr<IModelObject> obj = c.create();
    ASSERT_NE(obj, nullptr) << c.name;
    std::shared_ptr<view::IModelObject> inner = ViewModelFactory::Inner(obj.get());
    ASSERT_NE(inner, nullptr) << c.name;
    EXPECT_EQ(inner->Res()->res, c.res) << c.name;
  }
  view::SkinHelper::Clear(view::SkinHelper::DefaultChanelID);
}

// The wall's HP bar follows the wall's share of its HP: the start share once the wall has
// loaded, a fall sliding down at the bar's speed, a rise at once. The start stage's part shows
// once the wall has loaded too (its group switch is in the loaded object).
TEST_F(ViewModelFactoryTest, TheWallsHpBarFollowsTheWallsShare) {
  platform::AssetManager::Current().RegisterTemplate("wall_bar", [](platform::GameObject& root) {
    auto* anim = root.AddComponent<platform::Animation>();
    for (const char* clip : {"wall_idle01", "wall_idle02"}) anim->AddClip(std::make_shared<platform::AnimationClip>(clip, 1.0f));
    auto* stages = root.AddComponent<view::ObjActiveSetuper>();
    for (int stage = 1; stage <= 5; ++stage) {
      platform::GameObject* part = platform::GameObject::Create("Stage" + std::to_string(stage), &root);
      part->SetActive(stage == 1);
      stages->objs.emplace_back(stage, "", part, false);
    }
    platform::GameObject* bar = platform::GameObject::Create("Bar", &root);
    bar->AddComponent<platform::SpriteRenderer>()->size = {10, 1};
    bar->AddComponent<view::WorldBar>();
  });
  BattleServices services;
  services.display = factory_;
  BattleWorld world(services);
  Model model;
  Body body;
  ModelHelper::Create(world, model, "M:wall_bar", body);
  ASSERT_NE(model.obj, nullptr);
  ModelHelper::SetWallInit(world, 0.4f, model);  // before the load
  bed_.Step(3);
  std::shared_ptr<view::IModelObject> inner = ViewModelFactory::Inner(model.obj.get());
  ASSERT_NE(inner, nullptr);
  view::WorldBar* bar = inner->GetComp<view::WorldBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->GetPercent(), 0.4f, 1e-5) << "the start share";
  // 0.4 of the HP is stage 3 of 5: only its part shows.
  platform::GameObject* loaded = inner->LoadedInstance();
  ASSERT_NE(loaded, nullptr);
  for (int stage = 1; stage <= 5; ++stage) {
    platform::Transform* part = loaded->GetTransform().Find("Stage" + std::to_string(stage));
    ASSERT_NE(part, nullptr) << stage;
    EXPECT_EQ(part->GetGameObject().ActiveSelf(), stage == 3) << stage;
  }
  ModelHelper::SetWall(world, 0.4f, 0.2f, model);
  EXPECT_NEAR(bar->GetPercent(), 0.4f, 1e-5) << "a fall slides";
  bed_.Step(10, 0.1f);
  EXPECT_NEAR(bar->GetPercent(), 0.2f, 1e-5);
  ModelHelper::SetWall(world, 0.2f, 0.9f, model);
  EXPECT_NEAR(bar->GetPercent(), 0.9f, 1e-5) << "a rise shows at once";
}

// The scene's one vibration controller: made on the first request and the same one after; each
// Vibrate vibrates the device once, whatever the type.
TEST_F(ViewModelFactoryTest, TheScenesVibrateControllerVibratesTheDeviceOnce) {
  VibrateController& controller = VibrateController::Instance();
  EXPECT_EQ(&VibrateController::Instance(), &controller);
  EXPECT_EQ(platform::Object::FindObjectsOfType<VibrateController>(true).size(), 1u);
  const int before = platform::Handheld::VibrationCount();
  controller.Vibrate(0);
  controller.Vibrate(7);
  EXPECT_EQ(platform::Handheld::VibrationCount(), before + 2);
}

TEST_F(ViewModelFactoryTest, WithoutAManagerNothingIsMade) {
  platform::Object::DestroyImmediate(bed_.ManagerObject());
  ASSERT_EQ(view::ModelObjectManager::GetInstance(), nullptr);
  EXPECT_EQ(factory_->Create("M:tree", 0), nullptr);
  EXPECT_EQ(factory_->GetOneShotObject(1), nullptr);
  factory_->SetTimeScale(0.5f);
}

}  // namespace
}  // namespace battle
