/*
 * Runs the model pools against a test player and asset manager, from the first load of a template
 * to the release of its asset. Tests show a model through a holder, hand it back, and move
 * ObjectPoolMgr's time on or clear everything to see what is kept. Refused releases and spawns are
 * checked by their log or exception text as well as by their effect. The last test uses PrefabPool
 * directly, with automatic disposal off and on.
 */
#include "core/ModelPrefabPools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ObjectPoolMgr.h"
#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// A display object holding one model instance of the shared pools.
class PrefabTestHolder : public IObjHandle<GameObjectRef> {
 public:
  PrefabTestHolder(ModelPrefabPools& pools, std::string rawRes) : pools_(pools), rawRes_(std::move(rawRes)) {}
  // Both conditions count: a holder with no instance, or one asked about another asset, is not
  // alive for that asset.
  bool IsAlive(std::string_view rawRes) override { return rawRes == rawRes_ && obj; }
  void RecycleObj() override {
    // Released before the reference is reset, because the pools need it to find the instance.
    pools_.Release(obj);
    obj.Reset();
  }
  GameObjectRef obj;

 private:
  // A reference, so the pools must outlive the holder; holders are locals of a test body and go
  // before the fixture's pools.
  ModelPrefabPools& pools_;
  std::string rawRes_;
};

class ModelPrefabPoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ObjectPoolMgr::Tick(0.0f);
    // The statistics are reached through static calls and outlast a test, so the count is zeroed
    // to let the trim test expect exactly 1.
    ObjectPoolMgr::trimStat().ModelEmptyAccCount = 0;
    auto& assets = platform::AssetManager::Current();
    // The tree gets a position and scale unlike the defaults, so an instance that missed the
    // template's placement would be noticed.
    assets.RegisterTemplate("Models/Tree", [](platform::GameObject& root) {
      root.GetTransform().SetLocalPosition({0, 2, 0});
      root.GetTransform().SetLocalScale({3, 3, 3});
      platform::GameObject::Create("Leaves", &root);
    });
    assets.RegisterTemplate("Models/Rock", nullptr);
  }
  // The display object's way of showing a model: at once when the pool has a
  // live template, otherwise by loading the template first.
  GameObjectRef Show(PrefabTestHolder& holder, const std::string& rawRes) {
    // The instance is stored in the holder as well as returned, since IsAlive judges by the
    // holder's own reference.
    if (pools_.IsReady(rawRes)) return holder.obj = pools_.Get(rawRes, &holder);
    auto handle = platform::AssetManager::Current().LoadTemplate(rawRes);
    // The pool gets the handle before the spawn and keeps the asset loaded after the local handle
    // goes out of scope; the tests still see a load count of 1 after Show returns.
    pools_.GetItem(rawRes)->AddAssetHandle(handle);
    return holder.obj = pools_.Spawn(rawRes, handle->Template(), &holder);
  }

  // Members are destroyed in reverse order, so the pools are cleared while the log capture and the
  // player still exist.
  platform::TestPlayer player_;
  core::LogCapture log_;
  ModelPrefabPools pools_;
};

// Follows one instance through spawn, release, reuse and trim, then checks that a fresh request
// loads the asset again.
TEST_F(ModelPrefabPoolsTest, AnInstanceLivesFromSpawnToTheTrimThatReleasesItsAsset) {
  auto& assets = platform::AssetManager::Current();
  auto holder = std::make_unique<PrefabTestHolder>(pools_, "Models/Tree");
  GameObjectRef tree = Show(*holder, "Models/Tree");
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->Name(), "Tree(Clone)");
  EXPECT_EQ(tree->GetTransform().Parent(), nullptr);
  EXPECT_EQ(tree->GetTransform().LocalPosition(), platform::Vector3(0, 2, 0));
  EXPECT_EQ(tree->GetTransform().LocalScale(), platform::Vector3(3, 3, 3));
  EXPECT_EQ(assets.LoadCount("Models/Tree"), 1);
  EXPECT_EQ(pools_.InstancedCount(), 1u);

  // Dropped by the display object: deactivated, hidden and queued.
  pools_.Release(tree);
  EXPECT_FALSE(tree->ActiveSelf());
  EXPECT_EQ(tree->GetHideFlags() & platform::HideFlags::HideInInspector, platform::HideFlags::HideInInspector);
  // Shown again: the same instance, no second load.
  EXPECT_EQ(Show(*holder, "Models/Tree"), tree);
  EXPECT_EQ(tree->GetHideFlags() & platform::HideFlags::HideInInspector, 0);
  EXPECT_EQ(assets.LoadCount("Models/Tree"), 1);

  // Released by hand, because the holder has no destructor that would return its instance.
  pools_.Release(tree);
  holder.reset();               // no holder of this asset is left
  ObjectPoolMgr::Tick(100.0f);  // it was needed a moment ago: nothing is spare yet
  EXPECT_TRUE(tree);
  ObjectPoolMgr::Tick(200.0f);  // idle through a whole interval: trimmed, and the pool lets go
  // Object destruction is deferred, so a frame is stepped before the reference is expected to be
  // empty.
  player_.Step(0.1);
  EXPECT_FALSE(tree);                             // the idle instance was destroyed
  EXPECT_EQ(assets.LoadCount("Models/Tree"), 0);  // and the handle released
  EXPECT_FALSE(pools_.IsReady("Models/Tree"));
  EXPECT_EQ(ObjectPoolMgr::trimStat().GetPoolEmptyCount(PoolType::ModelObject), 1);
  EXPECT_EQ(ObjectPoolMgr::trimStat().ModelEmptyAccCount, 1);
  EXPECT_EQ(assets.UnloadUnusedAssets(), 1);

  // The next request starts again with a load.
  PrefabTestHolder again(pools_, "Models/Tree");
  EXPECT_TRUE(Show(again, "Models/Tree"));
  EXPECT_EQ(assets.LoadCount("Models/Tree"), 1);
}

// A second release must not queue the instance twice, or two later requests could receive the same
// object. The count of 1 after two releases shows that it is queued once.
TEST_F(ModelPrefabPoolsTest, ASecondReleaseIsRefusedAndTheIdleInstanceSurvives) {
  PrefabTestHolder holder(pools_, "Models/Tree");
  GameObjectRef tree = Show(holder, "Models/Tree");
  pools_.Release(tree);
  pools_.Release(tree);  // released twice
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning,
                            "[PrefabPools(ModelPrefabPools)] Failed to release a obj(Tree(Clone)) which is not from this pool!"));
  player_.Step(0.1);
  ASSERT_TRUE(tree);  // still there, idle in its pool
  EXPECT_EQ(pools_.GetItem("Models/Tree")->Count(), 1);
  EXPECT_EQ(Show(holder, "Models/Tree"), tree);  // and handed out again

  // The same through the typed release.
  pools_.Release("Models/Tree", tree);
  pools_.Release("Models/Tree", tree);
  player_.Step(0.1);
  EXPECT_TRUE(tree);
}

// Covers two mismatches: an object the pools never handed out, and a pooled tree returned under
// the rock's name. Both are logged and destroyed, unlike the repeated release of an idle instance,
// which survives.
TEST_F(ModelPrefabPoolsTest, ForeignObjectsAndWrongAssetNamesAreDestroyed) {
  GameObjectRef stranger(platform::GameObject::Create("Stranger"));
  pools_.Release(stranger);
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning,
                            "[PrefabPools(ModelPrefabPools)] Failed to release a obj(Stranger) which is not from this pool!"));
  PrefabTestHolder holder(pools_, "Models/Tree");
  GameObjectRef tree = Show(holder, "Models/Tree");
  pools_.Release("Models/Rock", tree);
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning,
                            "[PrefabPools(ModelPrefabPools) type:Models/Rock] Failed to release a obj(Tree(Clone)) which is "
                            "not match the assetName(Models/Tree)!"));
  player_.Step(0.1);
  EXPECT_FALSE(stranger);
  EXPECT_FALSE(tree);
  // The weak reference is empty once its object is destroyed, so this call and the next, with a
  // reference that never had an object, have nothing to act on.
  pools_.Release(tree);  // destroyed: ignored
  pools_.Release(GameObjectRef());
}

TEST_F(ModelPrefabPoolsTest, SpawnNeedsAnAssetNameAndAOneTemplatePerAsset) {
  PrefabTestHolder holder(pools_, "Models/Tree");
  auto handle = platform::AssetManager::Current().LoadTemplate("Models/Tree");
  EXPECT_FALSE(pools_.Spawn("", handle->Template(), &holder));
  EXPECT_FALSE(pools_.Spawn("Models/Tree", nullptr, &holder));
  // Still zero after both refusals: the arguments are checked before a pool is looked up or made.
  EXPECT_EQ(pools_.PoolCount(), 0u);

  EXPECT_TRUE(pools_.Spawn("Models/Tree", handle->Template(), &holder));
  EXPECT_TRUE(pools_.Spawn("Models/Tree", handle->Template(), &holder));  // the same template again
  auto rock = platform::AssetManager::Current().LoadTemplate("Models/Rock");
  // Caught by hand so that the message can be compared; FAIL covers the case where nothing is
  // thrown. The tree pool already has its own template, so the rock's is rejected.
  try {
    pools_.Spawn("Models/Tree", rock->Template(), &holder);
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "[PrefabPool(Models/Tree)] prefab is already setup");
  }
}

// Asking by name without loading first gives null and a warning, and nothing is recorded as
// instanced.
TEST_F(ModelPrefabPoolsTest, AnInstanceOfAPoolWithoutTemplateIsRefused) {
  PrefabTestHolder holder(pools_, "Models/Rock");
  EXPECT_FALSE(pools_.Get("Models/Rock", &holder));
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning,
                            "[PrefabPool(Models/Rock)] can not create game objects, because prefab is not setup"));
  EXPECT_EQ(pools_.InstancedCount(), 0u);
}

// The two assets differ only in their holders: the tree is released and its holder destroyed,
// while the rock's holder lives on with its instance. Clearing therefore brings the tree's load
// count to 0 and leaves the rock's at 1.
TEST_F(ModelPrefabPoolsTest, ClearAllReleasesThePoolsWithoutLiveHolders) {
  auto holder = std::make_unique<PrefabTestHolder>(pools_, "Models/Tree");
  PrefabTestHolder rockHolder(pools_, "Models/Rock");
  GameObjectRef tree = Show(*holder, "Models/Tree");
  Show(rockHolder, "Models/Rock");
  pools_.Release(tree);
  holder.reset();
  ObjectPoolMgr::TryClearAll();
  auto& assets = platform::AssetManager::Current();
  EXPECT_EQ(assets.LoadCount("Models/Tree"), 0);
  EXPECT_EQ(assets.LoadCount("Models/Rock"), 1);          // its holder still shows it
  EXPECT_FALSE(pools_.GetItem("Models/Tree")->Active());  // dropped from the registry
}

TEST(PrefabPoolTest, WithoutAutoDisposeTheTemplateAndHandlesStay) {
  platform::TestPlayer player;
  platform::AssetManager::Current().RegisterTemplate("Models/Lamp", nullptr);
  auto handle = platform::AssetManager::Current().LoadTemplate("Models/Lamp");
  // The false flag turns automatic disposal off, so the Clear below leaves the template and the
  // handle in place.
  PrefabPool pool("Models/Lamp", false);
  pool.AddAssetHandle(handle);
  pool.AddAssetHandle(handle);  // once only
  EXPECT_EQ(pool.AssetHandleCount(), 1u);
  pool.Setup(handle->Template());
  pool.Clear();  // the holders are forgotten
  EXPECT_TRUE(pool.IsReady());
  EXPECT_TRUE(pool.IsActive());
  EXPECT_TRUE(handle->IsValid());

  // A release while not ready destroys the instance.
  PrefabPool empty("Models/None", true);
  GameObjectRef loose(platform::GameObject::Create("Loose"));
  empty.Release(loose);
  player.Step(0.1);
  EXPECT_FALSE(loose);
  EXPECT_EQ(empty.Count(), 0);
}

}  // namespace
}  // namespace core
