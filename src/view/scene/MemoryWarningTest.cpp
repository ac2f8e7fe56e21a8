/*
 * Drives the memory watcher and its neighbours AssetHelper and BootBGImage through a test player,
 * whose stepped frames stand for time. The fixture resets the static state they share, registers
 * two scenes and records the unload events. Tests enter a scene, make assets that nothing holds,
 * step frames and then read the asset manager's counters, so the number and length of the frames
 * are part of what each one checks.
 */
#include "view/scene/MemoryWarning.h"

#include <gtest/gtest.h>

#include <string>

#include "core/AssetUnloadEvent.h"
#include "core/EventManager.h"
#include "core/ObjectPoolMgr.h"
#include "core/Singleton.h"
#include "core/testing/LogCapture.h"
#include "data/params/ViewScene.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/testing/TestPlayer.h"
#include "view/BootBGImage.h"
#include "view/scene/AssetHelper.h"
#include "view/scene/SceneHelper.h"

namespace view {
namespace {

// Keeps the force flag of each unload event in order, so one comparison checks both how many were
// sent and of which kind.
struct MemoryTestEvents {
  std::vector<bool> forced;
  void On(const core::AssetUnloadEvent& e) { forced.push_back(e.force); }
};

class MemoryWarningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Singleton::Clear();
    SceneHelper::Reset();
    AssetHelper::Reset();
    // A new BootBGImage shows the address remembered here by itself, so one left by an earlier
    // test would load a texture nobody asked for.
    BootBGImage::LastImageLocation.clear();
    core::ObjectPoolMgr::trimStat().ModelEmptyAccCount = 0;
    auto& assets = platform::AssetManager::Current();
    assets.RegisterScene("Home");
    assets.RegisterScene("Battle");
    core::EventManager::Subscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&MemoryTestEvents::On>(&events_));
  }
  void TearDown() override {
    // The handler is bound to a member of the fixture, so it has to go before the fixture does.
    core::EventManager::UnSubscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&MemoryTestEvents::On>(&events_));
    core::Singleton::Clear();
    SceneHelper::Reset();
  }
  // `n` loaded assets that nothing holds any more.
  void MakeUnused(int n) {
    auto& assets = platform::AssetManager::Current();
    for (int i = 0; i < n; ++i) {
      // The counter runs on across calls, so a second batch gets new addresses instead of
      // registering the first ones again.
      const std::string address = "unused/" + std::to_string(next_++);
      assets.RegisterAsset(address, std::make_shared<platform::Texture>(address, 1, 1));
      // Loading and releasing at once leaves the asset loaded without a holder, which is what
      // UnusedCount counts.
      assets.LoadAsset(address)->Release();
    }
  }
  void Enter(SceneType type) {
    auto task = SceneHelper::SwitchScene(type);
    // The limit of 10 frames turns a switch that never ends into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) player.Step(0.02);
    ASSERT_TRUE(task.IsCompleted());
    player.StepFrames(3, 0.02);  // the gentle release the switch started
  }
  // Seconds of real time, in frames of 0.5 s.
  void Wait(float seconds) { player.StepFrames(static_cast<int>(seconds * 2.0f), 0.5); }

  platform::TestPlayer player;
  MemoryTestEvents events_;
  int next_ = 0;
};

TEST_F(MemoryWarningTest, PoolTrimAndBundleChecksRunOnTheirTimersOutsideBattle) {
  Enter(SceneType::Home);
  auto& assets = platform::AssetManager::Current();
  MemoryWarning::Instance();
  // Read after Enter, because the scene switch makes a gentle release of its own.
  const int callsBefore = assets.UnloadCallCount();
  MakeUnused(11);
  // A marker value: a trim overwrites it, so any other value later means that a trim ran.
  core::ObjectPoolMgr::SetDelatTime(-1.0f);
  // 19 frames of 0.5 s; the next wait adds 3 more and brings the total to 11 s, past the 10 s
  // interval.
  Wait(9.5f);
  EXPECT_EQ(core::ObjectPoolMgr::delatTime(), -1.0f);  // no trim before 10 s
  Wait(1.5f);
  EXPECT_NE(core::ObjectPoolMgr::delatTime(), -1.0f);  // trimmed
  EXPECT_EQ(assets.UnusedCount(), 11);
  // About 31 s in all: the unload check comes due once, hence the single extra unload call below.
  Wait(20.0f);
  EXPECT_EQ(assets.UnusedCount(), 0);  // the 30 s check found 11 > 10
  EXPECT_EQ(assets.UnloadCallCount(), callsBefore + 1);
  EXPECT_EQ(assets.LastUnloadLoopCount(), data::ClientParameterFields::UnloadAssetsLoopCount);
}

TEST_F(MemoryWarningTest, TheBundleThresholdIsExclusiveAndEmptiedModelPoolsBringTheCheckForward) {
  Enter(SceneType::Home);
  auto& assets = platform::AssetManager::Current();
  MemoryWarning::Instance();
  player.Step(0.02);
  struct Case {
    int unused;
    bool unloads;
  };
  for (const Case& c : {Case{9, false}, Case{10, false}, Case{11, true}}) {
    // Only tops up what the case before left: starting from none, the first two cases unload
    // nothing, so the calls make 9, 1 and 1.
    MakeUnused(c.unused - assets.UnusedCount());
    ASSERT_EQ(assets.UnusedCount(), c.unused);
    core::ObjectPoolMgr::trimStat().ModelEmptyAccCount = data::ClientParameterFields::MaxUnusedAssetsCount;
    player.Step(0.02);  // long before the 30 s timer: the emptied pools trigger the check
    // The count is used up even when too few assets are unused: it decides when to check, not
    // whether to unload.
    EXPECT_EQ(core::ObjectPoolMgr::trimStat().ModelEmptyAccCount, 0) << c.unused;
    EXPECT_EQ(assets.UnusedCount(), c.unloads ? 0 : c.unused) << c.unused;
  }
}

TEST_F(MemoryWarningTest, NothingIsTrimmedOrUnloadedInTheBattleSceneExceptThePanelsDose) {
  Enter(SceneType::Battle);
  auto& assets = platform::AssetManager::Current();
  MemoryWarning::Instance();
  MakeUnused(11);
  core::ObjectPoolMgr::SetDelatTime(-1.0f);
  // Enough to bring the check forward elsewhere; in battle Update returns before it looks at the
  // count, so it must still be 20 after the wait.
  core::ObjectPoolMgr::trimStat().ModelEmptyAccCount = 20;
  // Longer than both intervals, so neither timer is idle merely for lack of time.
  Wait(40.0f);
  EXPECT_EQ(core::ObjectPoolMgr::delatTime(), -1.0f);
  EXPECT_EQ(assets.UnusedCount(), 11);
  EXPECT_EQ(core::ObjectPoolMgr::trimStat().ModelEmptyAccCount, 20);

  // The skill-card panel's dose: 5 frames, a trim, a frame, then the battle threshold (8).
  AssetHelper::TryUnloadInBattle(5);
  player.StepFrames(4, 0.02);
  EXPECT_EQ(core::ObjectPoolMgr::delatTime(), -1.0f);
  player.StepFrames(3, 0.02);
  EXPECT_NE(core::ObjectPoolMgr::delatTime(), -1.0f);
  // 11 unused assets are over the battle threshold of 8.
  EXPECT_EQ(assets.UnusedCount(), 0);
}

TEST_F(MemoryWarningTest, TheLowMemoryWarningForcesAReleaseOnlyWithFocus) {
  core::LogCapture log;
  Enter(SceneType::Home);
  auto& watcher = MemoryWarning::Instance();
  // Lets Start run first: it sets the flag to true and would undo the SwitchOn(false) below.
  player.Step(0.02);
  // Drops the gentle event that the switch to the home scene sent.
  events_.forced.clear();
  // Sets the same flag that OnApplicationFocus does, so it stands for a lost focus.
  watcher.SwitchOn(false);
  watcher.OnWaringJS();
  EXPECT_TRUE(events_.forced.empty());

  watcher.SwitchOn(true);
  auto& assets = platform::AssetManager::Current();
  const int engineUnloads = assets.EngineUnloadCount();
  MakeUnused(2);
  watcher.OnWaringJS();
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[MemoryWarning] OnWaringed!"));
  // The event is sent inside OnWaringJS, before any frame is stepped.
  ASSERT_EQ(events_.forced, std::vector<bool>{true});
  EXPECT_EQ(assets.UnusedCount(), 0);  // forced: no frames waited before the release
  // The engine's own unload comes later than the release of the assets, so it gets a few frames.
  player.StepFrames(4, 0.02);
  EXPECT_EQ(assets.EngineUnloadCount(), engineUnloads + 1);
}

TEST_F(MemoryWarningTest, AGentleReleaseLetsHoldersGoFirstAndWaitsTwoFrames) {
  auto& assets = platform::AssetManager::Current();
  MakeUnused(3);
  const int engineUnloads = assets.EngineUnloadCount();
  AssetHelper::TryUnload(false);
  // Holders hear of the release at once, while the assets are still loaded one frame later; that
  // gap is their time to let go.
  EXPECT_EQ(events_.forced, std::vector<bool>{false});
  player.Step(0.02);
  EXPECT_EQ(assets.UnusedCount(), 3);
  player.StepFrames(2, 0.02);
  EXPECT_EQ(assets.UnusedCount(), 0);
  // As many frames as the forced release is given for its engine unload, so an unchanged count
  // means it was not asked for.
  player.StepFrames(4, 0.02);
  EXPECT_EQ(assets.EngineUnloadCount(), engineUnloads);  // only a forced release asks the engine
}

TEST_F(MemoryWarningTest, ShaderWarmUpRunsOnceSharesItsLoadAndNeverHangsOnAFailure) {
  core::LogCapture log;
  auto& assets = platform::AssetManager::Current();
  // No collection: the warm-up ends, logged, and a later call tries again.
  auto failed = AssetHelper::WarnUpShader();
  player.StepFrames(2, 0.02);
  ASSERT_TRUE(failed.IsCompleted());
  // Back to None rather than stuck in Loading, which is what lets the calls below try again.
  EXPECT_EQ(AssetHelper::ShaderState(), AssetHelper::State::None);

  auto collection = std::make_shared<platform::ShaderVariantCollection>("ShaderCollection", 12);
  assets.RegisterAsset("ShaderCollection", collection);
  auto first = AssetHelper::WarnUpShader();
  // Asked before any frame passes, so it meets the first call's load still running and must end
  // along with it.
  auto second = AssetHelper::WarnUpShader();
  EXPECT_EQ(AssetHelper::ShaderState(), AssetHelper::State::Loading);
  player.StepFrames(2, 0.02);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_TRUE(collection->IsWarmedUp());
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "WarnUpShader"));
  auto later = AssetHelper::WarnUpShader();
  // No frame is stepped here: once warmed up, a call has nothing left to wait for.
  EXPECT_TRUE(later.IsCompleted());
}

TEST_F(MemoryWarningTest, TheBootBackgroundShowsItsTextureAndIsRememberedAcrossReturns) {
  auto& assets = platform::AssetManager::Current();
  assets.RegisterAsset("tex/evil", std::make_shared<platform::Texture>("evil", 8, 8));
  auto* go = platform::GameObject::Create("BootBG");
  auto* renderer = go->AddComponent<platform::Renderer>();
  auto* bg = go->AddComponent<BootBGImage>();
  int finished = 0;
  // Counts every report, whether the change worked or not: missing 1, shown 2, failed again 3,
  // empty 4.
  auto done = [&finished] { ++finished; };
  auto missing = bg->ChangeBG("tex/none", done);
  player.StepFrames(2, 0.02);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(renderer->GetMaterial()->MainTexture(), nullptr);

  auto shown = bg->ChangeBG("tex/evil", done);
  player.StepFrames(2, 0.02);
  EXPECT_EQ(finished, 2);
  ASSERT_NE(renderer->GetMaterial()->MainTexture(), nullptr);
  EXPECT_EQ(renderer->GetMaterial()->MainTexture()->Name(), "evil");
  EXPECT_EQ(BootBGImage::LastImageLocation, "tex/evil");
  // SceneHelper loads this address on the next switch to the boot scene, so the two remembered
  // values have to agree.
  EXPECT_EQ(SceneHelper::BootExtraBg, "tex/evil");
  EXPECT_EQ(bg->Shown(), "tex/evil");

  // A failed change keeps the image on screen; an empty one only reports back.
  auto again = bg->ChangeBG("tex/none", done);
  player.StepFrames(2, 0.02);
  EXPECT_EQ(renderer->GetMaterial()->MainTexture()->Name(), "evil");
  auto empty = bg->ChangeBG("", done);
  // The empty change reports within the call itself, as no frame runs between it and this check.
  EXPECT_EQ(finished, 4);

  // A new boot background shows the remembered one by itself.
  auto* next = platform::GameObject::Create("BootBG2");
  auto* nextRenderer = next->AddComponent<platform::Renderer>();
  // ChangeBG is not called: the address comes from LastImageLocation.
  next->AddComponent<BootBGImage>();
  player.StepFrames(2, 0.02);
  ASSERT_NE(nextRenderer->GetMaterial()->MainTexture(), nullptr);
  platform::Object::Destroy(go);
  platform::Object::Destroy(next);
  player.Step(0.02);
  // Both backgrounds have let go of the texture; what stays remembered is only its address, which
  // keeps nothing loaded.
  EXPECT_EQ(assets.LoadCount("tex/evil"), 0);
}

}  // namespace
}  // namespace view
