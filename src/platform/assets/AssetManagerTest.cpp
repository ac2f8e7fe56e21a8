/*
 * Runs the asset manager inside a TestPlayer and checks how loads, releases and unloads move an
 * entry's use count, which loads are refused, and what a handle reports once its engine is gone.
 * The player is made before AssetManager::Current is called, since that asks the running engine
 * for the manager.
 */
#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/TestPlayer.h"

namespace platform {
namespace {

TEST(AssetManagerTest, TemplateLoadsAreCountedAndUnusedOnesAreUnloaded) {
  TestPlayer player;
  auto& assets = AssetManager::Current();
  int builds = 0;
  assets.RegisterTemplate("Models/Hero.prefab", [&builds](GameObject& root) {
    // Counts how often setup runs, which shows whether a load built the template or reused it.
    ++builds;
    GameObject::Create("Body", &root);
  });

  auto first = assets.LoadTemplate("Models/Hero.prefab");
  auto second = assets.LoadTemplate("Models/Hero.prefab");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(assets.LoadCount("Models/Hero.prefab"), 2);
  GameObject* tmpl = first->Template();
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(tmpl, second->Template());
  EXPECT_EQ(tmpl->Name(), "Hero");
  EXPECT_FALSE(tmpl->ActiveSelf());

  // A scene load does not touch templates.
  SceneManager::Register("Other");
  SceneManager::LoadScene("Other");
  player.Step(0.1);
  EXPECT_TRUE(first->IsValid());

  first->Release();
  first->Release();  // once only
  EXPECT_EQ(assets.LoadCount("Models/Hero.prefab"), 1);
  // `second` still holds one use, so nothing is freed.
  EXPECT_EQ(assets.UnloadUnusedAssets(), 0);
  second.reset();  // dropping a handle releases it
  EXPECT_EQ(assets.UnusedCount(), 1);
  EXPECT_EQ(assets.UnloadUnusedAssets(), 1);
  EXPECT_FALSE(assets.IsLoaded("Models/Hero.prefab"));
  player.Step(0.1);
  EXPECT_FALSE(first->IsValid());

  // The next load builds the template again.
  auto again = assets.LoadTemplate("Models/Hero.prefab");
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(again->IsValid());
}

TEST(AssetManagerTest, UnknownAddressesAndWrongKindsAreRefused) {
  TestPlayer player;
  core::LogCapture log;
  auto& assets = AssetManager::Current();
  assets.RegisterText("Texts/Hello.txt", "hello");
  EXPECT_EQ(assets.LoadTemplate("Missing"), nullptr);
  EXPECT_EQ(assets.LoadTemplate("Texts/Hello.txt"), nullptr);
  // One error is for the missing address and one for asking for a text as a template.
  EXPECT_EQ(log.Count(LogType::Error), 2u);
  auto text = assets.LoadText("Texts/Hello.txt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "hello");
}

TEST(AssetManagerTest, AHandleOutlivingItsEngineReadsAsReleased) {
  std::shared_ptr<AssetHandle> handle;
  {
    TestPlayer player;
    // A null setup is allowed and leaves the template a bare root object.
    AssetManager::Current().RegisterTemplate("Models/Tree", nullptr);
    handle = AssetManager::Current().LoadTemplate("Models/Tree");
    ASSERT_TRUE(handle->IsValid());
  }
  // The inner scope ended the engine, so the handle reads as invalid though Release has not been
  // called on it.
  EXPECT_FALSE(handle->IsValid());
  EXPECT_EQ(handle->Template(), nullptr);
  handle->Release();  // harmless
}

}  // namespace
}  // namespace platform
