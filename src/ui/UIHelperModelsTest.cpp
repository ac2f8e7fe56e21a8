/*
 * Drives LoadSpineModel and PlayAction against a fake asset table and a player whose frames the
 * tests step by hand. The fixture registers one good and one broken skeleton text and installs a
 * parser that turns short prefixes into resource options. Each test then starts loads, steps
 * frames past the asset's arrival and the two-frame hold, and checks loader state, completion
 * count and assets still held. Loads run up to their first wait inside the call itself, so some
 * results can be checked before any frame is stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/ModelRes.h"
#include "ui/UIHelper.h"

namespace ui {
namespace {

// The names matter: "idle" is the fallback of PlayAction, "win" is what the "act:" prefix asks
// for, and "attack" is passed in by the tests.
const char* kModelsHeroSkeleton = R"({"skins":["default"],"animations":{
  "idle":{"duration":1.0},"attack":{"duration":0.5},"win":{"duration":2.0}}})";

class UIHelperModelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::AssetManager::Current().RegisterText("Heroes/hero01_SkeletonData", kModelsHeroSkeleton);
    // Found by the asset manager but not parseable, so it reaches the branch after the handle was
    // obtained.
    platform::AssetManager::Current().RegisterText("Heroes/broken_SkeletonData", "{broken");
    // "<path>" is a skeleton sprite; "flip:<path>" is flipped; "ui:<path>" a UI template; "act:<path>" has actions.
    ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ModelRes> {
      ModelRes r;
      r.rawRes = std::string(raw);
      r.provider = ModelRes::SpineSpriteObjectProvider;
      std::string path(raw);
      if (path.rfind("flip:", 0) == 0) {
        r.flipX = true;
        path = path.substr(5);
      } else if (path.rfind("ui:", 0) == 0) {
        r.provider = ModelRes::ModelSpineOnUIProvider;
        path = path.substr(3);
      } else if (path.rfind("act:", 0) == 0) {
        r.action = std::vector<std::string>{"win"};
        path = path.substr(4);
      }
      r.res = path;
      // A scale other than 1 shows whether the resource's own scale was multiplied in or ignored.
      r.scale = 2;
      return r;
    });
  }
  // Parser and warm-up hook are static and outlive the fixture, so they are cleared to keep them
  // out of other tests.
  void TearDown() override {
    ModelResSource::SetParser(nullptr);
    UIHelper::ShaderWarmUp = nullptr;
  }
  // The count goes down again on release, so 0 means that nothing is held, not that nothing was
  // ever loaded.
  int Loads(const char* address) { return platform::AssetManager::Current().LoadCount(address); }

  platform::TestPlayer player_;
  // Must be owned by a shared pointer, because LoadSpineModel gets its weak reference from the
  // loader itself.
  std::shared_ptr<platform::GLoader3D> loader_ = std::make_shared<platform::GLoader3D>();
};

TEST_F(UIHelperModelsTest, TheSameSkeletonTwiceLoadsOnceAndALoadedOneReplaysAtOnce) {
  int completed = 0;
  auto first = UIHelper::LoadSpineModel(loader_.get(), "flip:Heroes/hero01", 1.5f, [&] { ++completed; });
  auto second = UIHelper::LoadSpineModel(loader_.get(), "flip:Heroes/hero01", 1.5f, [&] { ++completed; });
  EXPECT_TRUE(second.IsCompleted());  // already loading: nothing
  EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::Loading);
  // One step ends the single-frame wait; the asset is then loaded and the skeleton set within that
  // step.
  player_.Step(0.02);
  EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::Loaded);
  EXPECT_EQ(Loads("Heroes/hero01_SkeletonData"), 1);
  EXPECT_FALSE(loader_->AnimationActive());  // held back two frames
  player_.StepFrames(3, 0.02);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(loader_->AnimationActive());
  // The 1.5 asked for times the parser's 2.
  EXPECT_FLOAT_EQ(loader_->Scale(), 3.0f);
  ASSERT_NE(loader_->Animation(), nullptr);
  EXPECT_FLOAT_EQ(loader_->Animation()->skeleton().scaleX, -1.0f);
  EXPECT_EQ(loader_->Animation()->state().GetCurrent(0)->Name(), "idle");

  auto again = UIHelper::LoadSpineModel(loader_.get(), "flip:Heroes/hero01", 1.5f, [&] { ++completed; }, {"attack"});
  // A loaded resource is replayed without any wait, so the task is complete when the call returns.
  EXPECT_TRUE(again.IsCompleted());
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(loader_->Animation()->state().GetCurrent(0)->Name(), "attack");
  EXPECT_EQ(Loads("Heroes/hero01_SkeletonData"), 1);

  loader_->Clear();
  EXPECT_EQ(Loads("Heroes/hero01_SkeletonData"), 0);
  EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::None);
}

TEST_F(UIHelperModelsTest, ALoaderDisposedWhileLoadingKeepsNothing) {
  int completed = 0;
  auto task = UIHelper::LoadSpineModel(loader_.get(), "Heroes/hero01", 1, [&] { ++completed; });
  // Disposed before the asset is requested; the load must notice this after its wait and hand the
  // asset back.
  loader_->Dispose();
  player_.StepFrames(4, 0.02);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Loads("Heroes/hero01_SkeletonData"), 0);
  EXPECT_EQ(loader_->Animation(), nullptr);

  // Disposed after the asset arrived, during the two-frame hold: the loader let it go, and its
  // completion (which would read the loader) is not called.
  auto other = std::make_shared<platform::GLoader3D>();
  auto late = UIHelper::LoadSpineModel(other.get(), "Heroes/hero01", 1, [&] { ++completed; });
  player_.Step(0.02);
  EXPECT_EQ(Loads("Heroes/hero01_SkeletonData"), 1);
  other->Dispose();
  EXPECT_EQ(Loads("Heroes/hero01_SkeletonData"), 0);
  player_.StepFrames(3, 0.02);
  EXPECT_TRUE(late.IsCompleted());
  EXPECT_EQ(completed, 0);

  // Destroyed during the hold (its screen closed): no completion either.
  auto closed = std::make_shared<platform::GLoader3D>();
  platform::GLoader3D* raw = closed.get();
  auto held = UIHelper::LoadSpineModel(raw, "Heroes/hero01", 1, [&] { ++completed; });
  player_.Step(0.02);
  // The test holds the only strong reference, so this destroys the loader while the coroutine is
  // still in its hold.
  closed.reset();
  player_.StepFrames(3, 0.02);
  EXPECT_TRUE(held.IsCompleted());
  EXPECT_EQ(completed, 0);

  // Dropped altogether while loading.
  auto dropped = std::make_shared<platform::GLoader3D>();
  auto gone = UIHelper::LoadSpineModel(dropped.get(), "Heroes/hero01", 1);
  dropped.reset();
  player_.StepFrames(4, 0.02);
  EXPECT_TRUE(gone.IsCompleted());
  EXPECT_EQ(Loads("Heroes/hero01_SkeletonData"), 0);
}

TEST_F(UIHelperModelsTest, FailedLoadsReleaseAndLetALaterCallRetry) {
  core::LogCapture log;
  // One case for each way to fail: no asset at the address, an asset that does not parse, and a
  // provider that is refused before any asset is requested.
  for (const char* res : {"Heroes/missing", "Heroes/broken", "ui:Heroes/hero01"}) {
    auto loader = std::make_shared<platform::GLoader3D>();
    auto task = UIHelper::LoadSpineModel(loader.get(), res, 1);
    player_.StepFrames(4, 0.02);
    EXPECT_TRUE(task.IsCompleted()) << res;
    // State None shows that the loader was reset and not left loading.
    EXPECT_EQ(loader->State(), platform::GLoader3D::LoadState::None) << res;
    EXPECT_EQ(loader->Animation(), nullptr) << res;
  }
  EXPECT_EQ(Loads("Heroes/broken_SkeletonData"), 0);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Skeleton] bad skeleton data Heroes/broken_SkeletonData"));
}

TEST_F(UIHelperModelsTest, PlayActionQueuesTheSequenceAndLoopsTheLast) {
  auto task = UIHelper::LoadSpineModel(loader_.get(), "act:Heroes/hero01", 0);
  player_.StepFrames(4, 0.02);
  ASSERT_TRUE(task.IsCompleted());
  // A request of 0 gives 1 and not the parser's 2.
  EXPECT_FLOAT_EQ(loader_->Scale(), 1.0f);  // no scale asked: 1
  auto& state = loader_->Animation()->state();
  EXPECT_EQ(state.GetCurrent(0)->Name(), "win");  // the resource's own actions

  UIHelper::PlayAction(loader_.get(), {"attack", "", "idle"});
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->Name(), "attack");
  EXPECT_FALSE(state.GetCurrent(0)->loop);
  auto queue = state.Queue(0);
  // "attack" is already current and the blank was skipped, so only "idle" is left waiting.
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].Name(), "idle");
  EXPECT_TRUE(queue[0].loop);

  // An empty list replaces the running sequence with a looping "idle".
  UIHelper::PlayAction(loader_.get(), {});
  EXPECT_EQ(state.GetCurrent(0)->Name(), "idle");
  EXPECT_TRUE(state.GetCurrent(0)->loop);
  UIHelper::PlayAction(nullptr, {"attack"});  // nothing
}

}  // namespace
}  // namespace ui
