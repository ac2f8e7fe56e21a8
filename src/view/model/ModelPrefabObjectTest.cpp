/*
 * Exercises the template-backed display objects, the line object, the world bar and the two
 * sorting helpers through their visible results. Most tests register a template with the asset
 * manager or the bed, create an object from a resource string, step frames until the load has
 * arrived, and then read the engine components on the instance. Sorting layers are process-wide
 * state, so a test that replaces them puts the single default layer back at its end. The expected
 * numbers pin down arithmetic that the callers rely on: offsets, clamps, texture repeats and slide
 * speed.
 */
#include "view/model/ModelPrefabObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/engine/SortingLayer.h"
#include "view/model/LineObject.h"
#include "view/model/SortLayerHelper.h"
#include "view/model/SpriteAnim.h"
#include "view/model/WorldBar.h"
#include "view/model/testing/ModelTestBed.h"

namespace view {
namespace {

class ModelPrefabTest : public ::testing::Test {
 protected:
  // The load finishes in a later frame, so two steps pass before the object is handed out. The
  // result is null when the string's provider makes a class other than ModelPrefabObject. The
  // vector keeps the object alive, so the raw pointer stays good while more objects are loaded.
  ModelPrefabObject* Load(const char* raw) {
    objs_.push_back(bed_.Manager().Create(ModelResHelper::ParseRes(raw), InitFlag::None));
    bed_.Step(2);
    return dynamic_cast<ModelPrefabObject*>(objs_.back().get());
  }
  // Declared before objs_ and therefore destroyed after it: the objects are released while the bed
  // still exists.
  ModelTestBed bed_;
  std::vector<std::shared_ptr<IModelObject>> objs_;
};

TEST_F(ModelPrefabTest, ClipsBecomeShortActionsAndUnknownOnesPlayIdle) {
  bed_.AddClipTemplate("knight", {"X_idle", "X_attack", "X_die"}, 0.8f);
  ModelPrefabObject* knight = Load("M:knight");
  ASSERT_NE(knight, nullptr);
  EXPECT_EQ(knight->ActionMap().size(), 3u);
  EXPECT_TRUE(knight->HasAction("attack"));
  EXPECT_FLOAT_EQ(knight->Play("attack", AniMode::None, false), 0.8f);
  auto* anim = knight->Instance()->GetComponent<platform::Animation>();
  EXPECT_EQ(anim->PlayingName(), "X_attack");
  EXPECT_FLOAT_EQ(anim->LastFadeLength(), 0.15f);
  // An unknown action falls back to idle, so the returned 0.8 is the length of the idle clip that
  // replaces the attack.
  EXPECT_FLOAT_EQ(knight->Play("dance", AniMode::None, false), 0.8f);
  EXPECT_EQ(anim->PlayingName(), "X_idle");

  // The last argument names the default clip. It becomes "idle" and gets no second entry under its
  // own short name, so "spin" is not an action here.
  bed_.AddClipTemplate("rock", {"rock_spin"}, 1.0f, "rock_spin");
  ModelPrefabObject* rock = Load("M:rock");
  EXPECT_EQ(rock->ActionMap().size(), 1u);  // only "idle", the default clip
  EXPECT_EQ(rock->ActionMap().at("idle"), "rock_spin");
  EXPECT_EQ(rock->Play("spin", AniMode::None, false), 0.0f);
}

TEST_F(ModelPrefabTest, WithoutIdleOrDefaultClipIdleIsTheFirstClipOfTheTemplate) {
  bed_.AddClipTemplate("wolf", {"W_walk", "W_attack"}, 0.5f);
  ModelPrefabObject* wolf = Load("M:wolf");
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->ActionMap().at("idle"), "W_walk");
  // No Play call was made: loading alone starts the idle clip.
  EXPECT_EQ(wolf->Instance()->GetComponent<platform::Animation>()->PlayingName(), "W_walk");
}

TEST_F(ModelPrefabTest, AnAtomicActionBlocksUntilNinetyFivePercent) {
  bed_.AddClipTemplate("knight", {"X_idle", "X_attack"}, 1.0f);
  ModelPrefabObject* knight = Load("M:knight");
  EXPECT_FLOAT_EQ(knight->Play("attack", AniMode::Atomic, false), 1.0f);
  // Five steps of 0.1 s put the clip at 0.5 of its 1.0 s, below the 95 percent mark, so the
  // request for idle is refused and returns 0.
  bed_.Step(5, 0.1f);
  EXPECT_TRUE(knight->IsPlaying());
  EXPECT_EQ(knight->Play("idle", AniMode::None, true), 0.0f);
  // The total is now 1.1 s, past the 0.95 s at which the atomic action stops blocking others.
  bed_.Step(6, 0.1f);
  EXPECT_FALSE(knight->IsPlaying());
  EXPECT_EQ(knight->Play("attack", AniMode::Atomic, false), 0.0f);  // the same atomic action again
  EXPECT_FLOAT_EQ(knight->Play("idle", AniMode::None, true), 1.0f);
  EXPECT_TRUE(knight->IsPlaying());  // looping
  knight->Stop();
  EXPECT_FALSE(knight->IsPlaying());
}

TEST_F(ModelPrefabTest, FlipsAndSortingReachEveryChildAndRenderer) {
  platform::AssetManager::Current().RegisterTemplate("banner", [](platform::GameObject& root) {
    auto* a = platform::GameObject::Create("A", &root);
    a->AddComponent<platform::SpriteRenderer>()->sortingOrder = 0;
    auto* b = platform::GameObject::Create("B", &root);
    b->AddComponent<platform::SpriteRenderer>()->sortingOrder = 2;
    // B starts out mirrored, which tells a flip that sets the sign of the scale from one that
    // negates it: negating twice would bring back -1, and the check below wants a positive x.
    b->GetTransform().SetLocalScale({-1, 1, 1});
    auto* c = platform::GameObject::Create("C", &root);
    c->AddComponent<platform::SpriteRenderer>()->sortingOrder = -1;
  });
  ModelPrefabObject* banner = Load("M:banner");
  ASSERT_NE(banner->Instance(), nullptr);
  // The new order is added to the offset each renderer had in the template: 0, 2 and -1 become
  // 100, 102 and 99.
  banner->SetCustomSortOrder(100);
  std::vector<int> orders;
  for (auto* r : banner->Instance()->GetComponentsInChildren<platform::SpriteRenderer>(true)) orders.push_back(r->sortingOrder);
  EXPECT_EQ(orders, (std::vector<int>{100, 102, 99}));
  banner->SetFlipX(true);
  banner->SetFlipX(false);
  platform::Transform& t = banner->Instance()->GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) EXPECT_GT(t.GetChild(i)->LocalScale().x, 0.0f);
  EXPECT_FALSE(banner->DynamicSortOrderEnable());
}

TEST_F(ModelPrefabTest, SortLayerNamesParseOnceIgnoringCase) {
  platform::SortingLayer::SetLayers({{"Default", 0}, {"Battle", 7}});
  // Parsed names are remembered, so results from before the layer change must go before the new
  // layers can be seen.
  SortLayerHelper::ClearCache();
  int id = 0;
  // Text around the layer name does not prevent a match: "battle_fx" and "12battle" are both
  // accepted, while the digits-only "1234" fails and sets the id to -1.
  EXPECT_TRUE(SortLayerHelper::TryParse("battle_fx", id));
  EXPECT_EQ(id, 7);
  EXPECT_TRUE(SortLayerHelper::TryParse("12battle", id));
  EXPECT_FALSE(SortLayerHelper::TryParse("1234", id));
  EXPECT_EQ(id, -1);
  platform::SortingLayer::SetLayers({{"Default", 0}, {"Battle", 7}, {"1234", 9}});
  EXPECT_FALSE(SortLayerHelper::TryParse("1234", id));  // answered from the cache
  platform::SortingLayer::SetLayers({{"Default", 0}});
  // The cache still holds answers for the Battle layer; clearing it after the layers are reset
  // keeps them from later tests.
  SortLayerHelper::ClearCache();
}

// A prefab sprite ("MS:") is its asset with the unit's frames played on the asset's sprite: its
// sort order and layer reach every renderer of the instance, each keeping its offset in the asset.
TEST_F(ModelPrefabTest, APrefabSpritePlaysTheUnitsFramesAndSortsAllItsRenderers) {
  bed_.AddAtlas("atlas_goblin", {"g_idle_0", "g_idle_1"});
  bed_.AddUnitAction("goblin", "idle", "atlas_goblin", {"g_idle_0", "g_idle_1"});
  bed_.InstallSpriteConfig();
  platform::AssetManager::Current().RegisterTemplate("goblin", [](platform::GameObject& root) {
    root.AddComponent<platform::SpriteRenderer>();
    platform::GameObject* shadow = platform::GameObject::Create("shadow", &root);
    // The offset of -1 keeps the shadow one step behind the body: a sort order of 10 gives the
    // body 10 and the shadow 9.
    shadow->AddComponent<platform::SpriteRenderer>()->sortingOrder = -1;
  });
  platform::SortingLayer::SetLayers({{"Default", 0}, {"Battle", 7}});
  objs_.push_back(bed_.Manager().Create(ModelResHelper::ParseRes("MS:goblin"), InitFlag::None));
  bed_.Step(30);  // the asset, then the unit's atlas, load over frames
  auto* goblin = dynamic_cast<PrefabSpriteObject*>(objs_.back().get());
  ASSERT_NE(goblin, nullptr);
  ASSERT_NE(goblin->Instance(), nullptr);
  auto* anim = goblin->Instance()->GetComponentInChildren<SpriteAnim>(true);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->frames.size(), 2u);
  auto* body = goblin->Instance()->GetComponent<platform::SpriteRenderer>();
  auto* shadow = goblin->Instance()->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::SpriteRenderer>();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(shadow, nullptr);
  goblin->SetCustomSortOrder(10);
  EXPECT_EQ(body->sortingOrder, 10);
  EXPECT_EQ(shadow->sortingOrder, 9);
  // A layer has no offset, unlike the order, so body and shadow both get 7.
  goblin->SetCustomLayerID(7);
  EXPECT_EQ(body->sortingLayerID, 7);
  EXPECT_EQ(shadow->sortingLayerID, 7);
  platform::SortingLayer::SetLayers({{"Default", 0}});
}

TEST_F(ModelPrefabTest, ALineRepeatsItsTextureAlongItsLength) {
  platform::AssetManager::Current().RegisterTemplate(
      "march", [](platform::GameObject& root) { root.AddComponent<platform::LineRenderer>()->endWidth = 0.5f; });
  objs_.push_back(bed_.Manager().Create(ModelResHelper::ParseRes("line:march"), InitFlag::None));
  auto* line = dynamic_cast<LineObject*>(objs_.back().get());
  ASSERT_NE(line, nullptr);
  line->SetStartPos({0, 0, 0});
  // The z of 9 is kept in the line's position but does not count toward its length: the length in
  // the plane is 5, and 5 divided by the width 0.5 repeats the texture 10 times.
  line->SetEndPos({3, 4, 9});  // set before the load
  bed_.Step(2);
  ASSERT_NE(line->Line(), nullptr);
  EXPECT_EQ(line->Line()->GetPosition(1), platform::Vector3(3, 4, 9));
  EXPECT_EQ(line->Line()->CurrentMaterial()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(10, 1));
  // The repeat follows at once, without a frame step: length 10 over width 0.5 gives 20.
  line->SetEndPos({6, 8, 0});
  EXPECT_EQ(line->Line()->CurrentMaterial()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(20, 1));
}

TEST_F(ModelPrefabTest, MountPointsAreTheRecordedNodesOfEachInstance) {
  platform::AssetManager::Current().RegisterTemplate("archer", [](platform::GameObject& root) {
    auto* head = platform::GameObject::Create("v_head", &root);
    head->GetTransform().SetLocalPosition({0, 2, 0});
    auto* hand = platform::GameObject::Create("hand", &root);
    hand->GetTransform().SetLocalPosition({1, 1, 0});
    // Just the head is recorded. The hand stays an ordinary child, which the last checks depend
    // on.
    root.AddComponent<NodeMounter>()->SetNodeTransform("v_head", head);
  });
  ModelPrefabObject* archer = Load("M:archer");
  ASSERT_NE(archer->Instance(), nullptr);
  archer->SetPosition({5, 0, 0});
  // The instance is a copy of the template: its own head is the mount point.
  platform::GameObject* head = archer->GetMountTrans("v_head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetTransform().Parent(), &archer->Instance()->GetTransform());
  // The object's position plus the node's local one: (5,0,0) and (0,2,0) give (5,2,0).
  EXPECT_EQ(archer->GetMountPosition("v_head"), platform::Vector3(5, 2, 0));
  // A node the mount points do not list is no mount point, whatever its name.
  EXPECT_EQ(archer->GetMountTrans("hand"), archer->Instance());
  // An unlisted name falls back to the instance itself, so the result is the object's own position
  // and not the hand's (6,1,0).
  EXPECT_EQ(archer->GetMountPosition("hand"), platform::Vector3(5, 0, 0));
}

// An instance given back to the pool may go to another object; the object that gave it back must
// read its mount points from the instance it gets next, never from the one it lost.
TEST_F(ModelPrefabTest, AnObjectLoadedAgainReadsTheMountPointsOfItsNewInstance) {
  platform::AssetManager::Current().RegisterTemplate("archer", [](platform::GameObject& root) {
    auto* head = platform::GameObject::Create("v_head", &root);
    head->GetTransform().SetLocalPosition({0, 2, 0});
    root.AddComponent<NodeMounter>()->SetNodeTransform("v_head", head);
  });
  ModelPrefabObject* first = Load("M:archer");
  ASSERT_NE(first->Instance(), nullptr);
  platform::GameObject* lost = first->Instance();
  // Reading a mount point before the instance is given back matters: it gives the object a chance
  // to remember nodes of the instance it is about to lose.
  ASSERT_NE(first->GetMountTrans("v_head"), nullptr);
  first->DestroyObj();
  ModelPrefabObject* second = Load("M:archer");
  ASSERT_EQ(second->Instance(), lost) << "the pooled instance went to the next object";
  // The second object holds the pooled instance, so this load has to produce a different one.
  first->CreateObj();
  bed_.Step(2);
  ASSERT_NE(first->Instance(), nullptr);
  ASSERT_NE(first->Instance(), lost);
  platform::GameObject* head = first->GetMountTrans("v_head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetTransform().Parent(), &first->Instance()->GetTransform());
}

// The order is y times -1000 with the fraction dropped toward zero, so -0.0019 gives 1.9 and then
// 1. Values beyond the range stop at plus or minus 2147483647, as 2.5e6 does, and a NaN gives 0.
TEST(ModelLayerHelperTest, SortingOrderIsMinusAThousandPerUnitAndHeldInRange) {
  const struct {
    float y;
    std::int32_t order;
  } cases[] = {{0.0f, 0},
               {1.5f, -1500},
               {-0.0019f, 1},
               {2.5e6f, -2147483647},
               {-1e30f, 2147483647},
               {std::numeric_limits<float>::quiet_NaN(), 0},
               {std::numeric_limits<float>::infinity(), -2147483647}};
  for (const auto& c : cases) EXPECT_EQ(ModelLayerHelper::PosYToSortingOrder(c.y), c.order) << c.y;
}

TEST_F(ModelPrefabTest, AWorldBarSlidesToItsTarget) {
  auto* go = platform::GameObject::Create("Bar");
  go->AddComponent<platform::SpriteRenderer>()->size = {10, 1};
  auto* bar = go->AddComponent<WorldBar>();
  // A step of zero seconds runs a frame without moving the bar.
  bed_.Step(1, 0.0f);
  EXPECT_FLOAT_EQ(bar->GetPercent(), 1.0f);
  bed_.Step(5, 0.1f);
  EXPECT_FLOAT_EQ(bar->GetPercent(), 1.0f);  // no target: never changes
  // Without the immediate flag the bar slides by 1.0 per second: after 0.4 s it has gone from 1.0
  // to 0.6.
  bar->SetPercent(0.5f, false);
  bed_.Step(4, 0.1f);
  EXPECT_NEAR(bar->GetPercent(), 0.6f, 1e-4);
  // At that speed 0.7 s in all would reach 0.3, but the slide stops at its target of 0.5.
  bed_.Step(3, 0.1f);
  EXPECT_FLOAT_EQ(bar->GetPercent(), 0.5f);
  // The immediate flag applies the value without a frame step: 0.2 of the original width 10 is
  // 2.0.
  bar->SetPercent(0.2f, true);
  EXPECT_FLOAT_EQ(go->GetComponent<platform::SpriteRenderer>()->size.x, 2.0f);
}

}  // namespace
}  // namespace view
