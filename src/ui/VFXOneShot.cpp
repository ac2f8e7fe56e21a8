/*
 * Gives each play a new number and, for a timed play, records it under the loader's address; the
 * timer carries the same number and ends the effect only while the record still matches. No timer
 * is cancelled: an outdated one finds another number or no entry and returns.
 */
#include "ui/VFXOneShot.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Timers.h"

namespace ui {

namespace detail_VFXOneShot {

// The latest play of each loader; only its end switches the effect off.
std::unordered_map<const platform::GLoader3D*, std::uint64_t>& Plays() {
  static std::unordered_map<const platform::GLoader3D*, std::uint64_t> plays;
  return plays;
}
std::uint64_t nextPlay = 0;

void Restart(platform::GameObject* effect) {
  if (!effect) return;
  effect->SetActive(true);
  for (platform::ParticleSystem* ps : effect->GetComponentsInChildren<platform::ParticleSystem>(true)) {
    ps->Stop();
    ps->Clear();
    ps->Play();
  }
}

void End(platform::GLoader3D& loader) {
  if (platform::GameObject* effect = loader.WrapTarget()) {
    for (platform::ParticleSystem* ps : effect->GetComponentsInChildren<platform::ParticleSystem>(true)) ps->Stop();
    effect->SetActive(false);
  }
  loader.SetVisible(false);
}

}  // namespace detail_VFXOneShot

void PlayVFXOneShot(platform::GLoader3D* loader, float duraTime) {
  using namespace detail_VFXOneShot;
  if (!loader || loader->IsDisposed()) return;
  loader->SetVisible(true);
  Restart(loader->WrapTarget());
  const std::uint64_t play = ++nextPlay;
  if (duraTime <= 0) {
    // Without a record, a timer still pending from an earlier timed play cannot switch this
    // endless one off.
    Plays().erase(loader);
    return;
  }
  Plays()[loader] = play;
  std::weak_ptr<platform::GObject> weak = loader->weak_from_this();
  const platform::GLoader3D* key = loader;
  platform::Timers::CallLater(duraTime, [weak, key, play] {
    // The key is only compared, since the loader may be gone; erasing before the weak pointer is
    // tried leaves no entry for a dead loader.
    auto it = Plays().find(key);
    if (it == Plays().end() || it->second != play) return;  // played again since
    Plays().erase(it);
    auto self = std::dynamic_pointer_cast<platform::GLoader3D>(weak.lock());
    if (!self || self->IsDisposed()) return;
    End(*self);
  });
}

}  // namespace ui
