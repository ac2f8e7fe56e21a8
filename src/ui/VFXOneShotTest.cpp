/*
 * Steps a test clock past the ends of one-shot plays and reads visibility, activity and the
 * particle clear count. The fixture starts with the effect stopped, inactive and hidden, so
 * whatever the tests see switched on comes from the play itself.
 */
#include "ui/VFXOneShot.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"

namespace ui {
namespace {

// Its Dispose does nothing, so the effect object is left to the scene when the loader lets go of
// it.
class KeepOwner final : public platform::ILoader3DOwner {
 public:
  void Dispose() override {}
};

class VFXOneShotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    effect_ = platform::GameObject::Create("fx_flash");
    platform::GameObject* sparks = platform::GameObject::Create("sparks", effect_);
    sparks->SetActive(false);
    particles_ = sparks->AddComponent<platform::ParticleSystem>();
    particles_->Stop();
    loader_->SetWrapTarget(effect_, std::make_unique<KeepOwner>(), false, true);
    effect_->SetActive(false);
    loader_->SetVisible(false);
  }
  void TearDown() override { loader_->Dispose(); }

  platform::TestPlayer player_;
  std::shared_ptr<platform::GLoader3D> loader_ = std::make_shared<platform::GLoader3D>("vfx");
  platform::GameObject* effect_ = nullptr;
  platform::ParticleSystem* particles_ = nullptr;
};

TEST_F(VFXOneShotTest, PlaysFromEmptyAndSwitchesOffAfterItsTime) {
  PlayVFXOneShot(loader_.get(), 1.0f);
  EXPECT_TRUE(loader_->Visible());
  EXPECT_TRUE(effect_->ActiveSelf());
  EXPECT_TRUE(particles_->IsPlaying());  // inactive children's systems restart too
  EXPECT_EQ(particles_->ClearCount(), 1);
  player_.Step(0.6);
  EXPECT_TRUE(loader_->Visible());
  // Played again before the end: the first end is dropped, the time starts again.
  PlayVFXOneShot(loader_.get(), 1.0f);
  EXPECT_EQ(particles_->ClearCount(), 2);
  // The clock now reads 1.2 s: the first play's end at 1.0 s has passed without effect, because
  // the replay at 0.6 s took a newer number and ends at 1.6 s. The next step reaches 1.8 s.
  player_.Step(0.6);
  EXPECT_TRUE(loader_->Visible());
  player_.Step(0.6);
  EXPECT_FALSE(loader_->Visible());
  EXPECT_FALSE(effect_->ActiveSelf());
  EXPECT_FALSE(particles_->IsPlaying());
}

TEST_F(VFXOneShotTest, NoEndWithoutATimeAndNothingForGoneLoaders) {
  PlayVFXOneShot(loader_.get(), 0);
  player_.Step(5);
  EXPECT_TRUE(loader_->Visible());
  PlayVFXOneShot(nullptr, 1.0f);
  // Disposed before the end: left alone.
  PlayVFXOneShot(loader_.get(), 0.5f);
  loader_->Dispose();
  player_.Step(1);
  // The timer fired at 0.5 s but returned at the disposed check, so the visibility set by the play
  // remains.
  EXPECT_TRUE(loader_->Visible());
  // Still loading (no effect object yet): shown, then hidden on time.
  auto loading = std::make_shared<platform::GLoader3D>("loading");
  loading->SetVisible(false);
  PlayVFXOneShot(loading.get(), 0.5f);
  EXPECT_TRUE(loading->Visible());
  player_.Step(0.6);
  EXPECT_FALSE(loading->Visible());
}

}  // namespace
}  // namespace ui
