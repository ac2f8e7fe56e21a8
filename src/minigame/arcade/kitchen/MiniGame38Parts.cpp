/*
 * Helpers that tolerate absent objects: a null transition, target or loader is handled here, so
 * callers need no checks of their own.
 */
#include "minigame/arcade/kitchen/MiniGame38Parts.h"

#include "minigame/arcade/kitchen/MiniGame38Rules.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"

namespace minigame::mg38 {

void PlayThen(platform::Transition* transition, std::function<void()> then) {
  if (transition) {
    transition->Play(std::move(then));
  } else if (then) {
    // Runs before PlayThen returns, so callers must finish their own state changes first.
    then();
  }
}

bool IsPlaying(const platform::Transition* transition) { return transition && transition->Playing(); }

bool ContainsPoint(const platform::GObject* obj, float x, float y) {
  if (!obj) return false;
  // No coordinate conversion happens; an object at x 100, 50 wide, accepts 100 through 150.
  return x >= obj->X() && x <= obj->X() + obj->Width() && y >= obj->Y() && y <= obj->Y() + obj->Height();
}

std::pair<float, float> TouchPoint(int touchId) { return platform::Stage::Inst().TouchPosition(touchId); }

void ShowTablePicture(platform::GLoader* loader, const std::string& name) {
  if (!loader) return;
  loader->SetUrl(KitchenItemUrl(name));
}

void MiniGame38Cook::Set(platform::GObject* roleSp) {
  // Held weakly, so this class-wide pointer never keeps the loader alive; null clears it.
  _roleSp = roleSp ? roleSp->weak_from_this() : std::weak_ptr<platform::GObject>();
}

void MiniGame38Cook::Play(const char* animation, bool loop) {
  auto sp = _roleSp.lock();
  // An expired pointer or another object type both give null here.
  auto* loader = dynamic_cast<platform::GLoader3D*>(sp.get());
  if (!loader || loader->IsDisposed() || !loader->Animation()) return;
  loader->Animation()->state().SetAnimation(0, animation, loop);
}

}  // namespace minigame::mg38
