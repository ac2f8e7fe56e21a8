/*
 * Checks the asset manager's typed, text, raw and scene loads against assets registered in memory,
 * with no package involved. Synchronous loads return a handle or null at once, and the counts held
 * by those handles decide what an unload may free. Asynchronous loads finish while the player
 * steps frames, so their results are read after a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/tasks/Task.h"

namespace platform {
namespace {

TEST(AssetTypedLoadTest, TypedAssetsAreCountedPerAddressAndFreedWhenUnused) {
  TestPlayer player;
  auto& assets = AssetManager::Current();
  assets.RegisterAsset("tex/ground", std::make_shared<Texture>("ground", 256, 128));
  assets.RegisterAsset("bgm/home", std::make_shared<AudioClip>("bgm/home", 30.0f));
  assets.RegisterAtlas("atlas/ui", std::make_shared<Texture>("ui", 1024, 1024), {"btn", "icon"});

  auto tex = assets.LoadTexture("tex/ground");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->As<Texture>()->Width(), 256);
  // Asking a handle for another type gives null and leaves the handle usable.
  EXPECT_EQ(tex->As<AudioClip>(), nullptr);
  auto clip = assets.LoadAsset("bgm/home");
  EXPECT_FLOAT_EQ(clip->As<AudioClip>()->Length(), 30.0f);
  // A clip is no texture: the typed load refuses it.
  EXPECT_EQ(assets.LoadTexture("bgm/home"), nullptr);

  auto btn = assets.LoadSprite("atlas/ui", "btn");
  auto icon = assets.LoadSprite("atlas/ui", "icon");
  ASSERT_TRUE(btn && icon);
  EXPECT_EQ(btn->As<Sprite>()->Name(), "btn");
  EXPECT_EQ(btn->As<Sprite>()->GetTexture()->Width(), 1024);
  // Sprites are counted on the address of their atlas, so two sprites make a count of 2 on
  // "atlas/ui".
  EXPECT_EQ(assets.LoadCount("atlas/ui"), 2);
  EXPECT_EQ(assets.LoadSprite("atlas/ui", "nope"), nullptr);

  EXPECT_EQ(assets.UnusedCount(), 0);
  btn->Release();
  icon->Release();
  // Dropping the handle gives up its count just as an explicit Release does.
  clip.reset();
  // Two addresses are unused, "atlas/ui" and "bgm/home"; the two sprites share one address. The
  // refused texture load and the unknown sprite above must have left no count behind, or an
  // address would still be in use here.
  EXPECT_EQ(assets.UnusedCount(), 2);
  // The argument is the loop count, reported back below, while the return value is the number of
  // assets freed.
  EXPECT_EQ(assets.UnloadUnusedAssets(7), 2);
  EXPECT_EQ(assets.LastUnloadLoopCount(), 7);
  EXPECT_FALSE(assets.IsLoaded("atlas/ui"));
  EXPECT_TRUE(assets.IsLoaded("tex/ground"));
  // A released handle no longer hands out its asset.
  tex->Release();
  EXPECT_EQ(tex->Asset(), nullptr);
}

TEST(AssetTypedLoadTest, UnsafeAddressesAreRefusedEverywhere) {
  TestPlayer player;
  core::LogCapture log;
  auto& assets = AssetManager::Current();
  // The explicit length of 8 keeps the NUL and what follows it; built from the literal alone, the
  // string would end at "tex".
  const std::string withNul("tex\0evil", 8);
  struct Case {
    std::string address;
    bool safe;
  };
  // Two dots are refused only as a whole path segment, with either kind of slash: "a..b/c" passes
  // and "tex/../secret" does not. A leading slash or backslash, a NUL and an empty address are
  // refused too.
  const Case cases[] = {{"tex/ground", true},     {"a..b/c", true},      {"..", false},
                        {"tex/../secret", false}, {"tex\\..\\x", false}, {"/etc/passwd", false},
                        {"\\share", false},       {withNul, false},      {"", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(AssetManager::IsSafeAddress(c.address), c.safe) << c.address;
    if (c.safe) continue;
    // Registration must refuse the address as well; otherwise the null loads below would prove
    // only that the loads check it.
    assets.RegisterAsset(c.address, std::make_shared<Texture>("x", 1, 1));
    assets.RegisterText(c.address, "text");
    EXPECT_FALSE(assets.IsRegistered(c.address)) << c.address;
    EXPECT_EQ(assets.LoadAsset(c.address), nullptr);
    EXPECT_EQ(assets.LoadText(c.address), nullptr);
    EXPECT_EQ(assets.LoadRawFile(c.address), nullptr);
    EXPECT_EQ(assets.LoadTemplate(c.address), nullptr);
  }
  // The NUL is logged as a backslash and a zero, so the message shows the whole address.
  EXPECT_TRUE(log.Contains(LogType::Error, "refused asset address \"tex\\0evil\""));
}

TEST(AssetTypedLoadTest, AsyncLoadsEndInALaterFrameAndInjectedFailuresAreUsedUp) {
  TestPlayer player;
  auto& assets = AssetManager::Current();
  assets.RegisterAsset("tex/a", std::make_shared<Texture>("a", 2, 2));
  // One failure is injected for an address that is registered, so the first load ends in null and
  // the second, with nothing changed in between, succeeds.
  assets.FailNextLoads("tex/a", 1);

  auto first = LoadAssetAsync("tex/a");
  // Even a load bound to fail may not complete inside the call, so callers see the same order of
  // events either way.
  EXPECT_FALSE(first.IsCompleted());
  player.Step(0.02);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result(), nullptr);

  auto second = LoadAssetAsync("tex/a");
  player.Step(0.02);
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_NE(second.Result(), nullptr);

  auto missing = LoadAssetAsync("tex/none");
  player.Step(0.02);
  EXPECT_EQ(missing.Result(), nullptr);
}

TEST(AssetTypedLoadTest, SceneAssetsLoadThroughTheEngineAndFailWhenUnknownOrInjected) {
  TestPlayer player;
  auto& assets = AssetManager::Current();
  assets.RegisterScene("Home", [](Scene) { GameObject::Create("HomeRoot"); });
  assets.FailNextLoads("Home", 1);

  auto failed = LoadSceneAssetAsync("Home", LoadSceneMode::Single);
  player.Step(0.02);
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_FALSE(failed.Result());
  // The injected failure must stop the load before the scene comes into being.
  EXPECT_FALSE(SceneManager::GetSceneByName("Home").IsValid());

  auto ok = LoadSceneAssetAsync("Home", LoadSceneMode::Single);
  // A scene that does load is allowed up to three frames, while the failing loads are expected to
  // end within one.
  for (int i = 0; i < 3 && !ok.IsCompleted(); ++i) player.Step(0.02);
  ASSERT_TRUE(ok.IsCompleted());
  EXPECT_TRUE(ok.Result());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home");

  // A scene the engine knows but the asset manager does not is no scene asset.
  SceneManager::Register("Loose");
  // The scene manager could load "Loose", but without RegisterScene the asset manager has to
  // answer false.
  auto loose = LoadSceneAssetAsync("Loose", LoadSceneMode::Single);
  player.Step(0.02);
  EXPECT_FALSE(loose.Result());
}

}  // namespace
}  // namespace platform
