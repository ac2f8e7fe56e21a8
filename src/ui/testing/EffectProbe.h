// Tests: a loaded effect in a 3D loader, with one stopped particle system, so a test tells an
// effect that plays from its start (its particles cleared and playing) from one only made visible.
//
//   ui::testkit::EffectProbe fx(d->_vfx);
//   Tap(d->_upBtn);
//   EXPECT_TRUE(fx.Played());
#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/uitk/GBasicControls.h"

namespace ui::testkit {

class EffectProbe {
 public:
  // Puts a stopped effect into `loader` as its loaded effect (kept by the test's scene).
  explicit EffectProbe(platform::GLoader3D* loader) {
    if (!loader) return;
    effect_ = platform::GameObject::Create("fx_probe");
    particles_ = platform::GameObject::Create("sparks", effect_)->AddComponent<platform::ParticleSystem>();
    particles_->Stop();
    effect_->SetActive(false);
    loader->SetWrapTarget(effect_, std::make_unique<Keep>(), false, true);
  }

  // Whether the effect has been started from empty since the probe was made.
  bool Played() const { return particles_ && particles_->ClearCount() > 0 && particles_->IsPlaying(); }
  // Whether the effect is switched on (a timed play switches it off at its end).
  bool On() const { return effect_ && effect_->ActiveSelf(); }
  int Starts() const { return particles_ ? particles_->ClearCount() : 0; }

 private:
  class Keep final : public platform::ILoader3DOwner {
   public:
    void Dispose() override {}
  };

  platform::GameObject* effect_ = nullptr;
  platform::ParticleSystem* particles_ = nullptr;
};

}  // namespace ui::testkit
