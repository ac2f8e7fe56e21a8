/*
 * Runs ModelGameObject against real pools and a registered template that is built in code. The
 * tests follow an instance from its first load through reuse, forced return and release of the
 * asset, and end with a holder that outlives its pools. The fixture holds the pools by shared
 * pointer while the display objects refer to them weakly, so a test can end the pools early.
 */
#include "view/ModelGameObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ObjectPoolMgr.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/testing/TestPlayer.h"

namespace view {
namespace {

class ModelGameObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::ObjectPoolMgr::Tick(0.0f);
    platform::AssetManager::Current().RegisterTemplate("Models/Hero", [](platform::GameObject& root) {
      platform::GameObject::Create("Body", &root);
    });
  }
  platform::TestPlayer player_;
  std::shared_ptr<core::ModelPrefabPools> pools_ = std::make_shared<core::ModelPrefabPools>();
};

TEST_F(ModelGameObjectTest, DisplayObjectsShareOneTemplateAndGiveInstancesBack) {
  auto& assets = platform::AssetManager::Current();
  ModelGameObject a(pools_), b(pools_);
  ASSERT_TRUE(a.Load("Models/Hero"));
  ASSERT_TRUE(b.Load("Models/Hero"));
  EXPECT_EQ(assets.LoadCount("Models/Hero"), 1);  // the second came straight from the pool's template
  EXPECT_TRUE(a.GetGameObject()->ActiveSelf());
  EXPECT_NE(a.GetGameObject(), b.GetGameObject());
  EXPECT_TRUE(a.IsAlive("Models/Hero"));
  EXPECT_FALSE(a.IsAlive("Models/Other"));

  platform::GameObject* shown = a.GetGameObject();
  a.Destroy();
  EXPECT_FALSE(a.IsAlive("Models/Hero"));
  EXPECT_FALSE(shown->ActiveSelf());  // idle in its pool
  // The idle instance is handed out again instead of a new one being spawned, hence the same
  // pointer as before.
  ModelGameObject c(pools_);
  c.Load("Models/Hero");
  EXPECT_EQ(c.GetGameObject(), shown);
  EXPECT_FALSE(ModelGameObject(pools_).Load("Models/Missing"));
}

TEST_F(ModelGameObjectTest, TheOldestHolderGivesItsInstanceBackWhenTooManyAreOut) {
  ModelGameObject first(pools_), second(pools_), third(pools_);
  first.Load("Models/Hero");
  // With capacity 1, the second load finds one instance out, and 1 is not above 1. The third finds
  // two, so the first holder is made to return its instance, which the third then receives.
  pools_->GetItem("Models/Hero")->SetCapacity(1);
  second.Load("Models/Hero");  // one out is not more than the capacity
  platform::GameObject* firstShown = first.GetGameObject();
  third.Load("Models/Hero");   // two out: the oldest holder is asked first
  EXPECT_EQ(first.GetGameObject(), nullptr);
  EXPECT_EQ(third.GetGameObject(), firstShown);
  EXPECT_TRUE(second.IsAlive("Models/Hero"));
}

TEST_F(ModelGameObjectTest, TheAssetIsReleasedOnceNoDisplayObjectShowsIt) {
  auto& assets = platform::AssetManager::Current();
  {
    ModelGameObject hero(pools_);
    hero.Load("Models/Hero");
  }  // destroyed: the instance went back
  core::ObjectPoolMgr::Tick(10.0f);
  core::ObjectPoolMgr::Tick(100.0f);
  EXPECT_EQ(assets.LoadCount("Models/Hero"), 0);
  EXPECT_EQ(assets.UnloadUnusedAssets(), 1);
}

TEST_F(ModelGameObjectTest, ADisplayObjectOutlivingItsPoolsDestroysItsInstance) {
  ModelGameObject hero(pools_);
  hero.Load("Models/Hero");
  platform::GameObject* shown = hero.GetGameObject();
  platform::Ref<platform::GameObject> ref(shown);
  // The display object's weak pointer does not keep the pools alive, so Destroy fails to lock them
  // and destroys the instance directly. The reference is checked after a frame step, so the test
  // does not require the object to vanish inside Destroy itself.
  pools_.reset();
  hero.Destroy();
  player_.Step(0.1);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace view
