// The UI stage: the root component every screen is added under, the screen
// size it fills, the stage-wide input switch, the button click sound and its
// volume, and the stage camera's one-shot render into an off-screen texture.
// One per process; tests Reset it.
//
//   platform::Stage::Inst().SetTouchable(false);     // taps reach nothing
//   platform::Stage::Inst().SetClickSound(std::make_shared<platform::NAudioClip>("click"));
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/uitk/GObject.h"

namespace platform {

// The toolkit's audio clip: a named clip, kept with its asset.
struct NAudioClip {
  explicit NAudioClip(std::string name) : name(std::move(name)) {}
  std::string name;
  // The toolkit never destroys the clip (its asset stays with its handle).
  bool neverDestroy = false;
};

// An off-screen texture the stage camera rendered into (size only).
struct StageTexture {
  int width = 0;
  int height = 0;
  int renderCount = 0;
};

class Stage {
 public:
  static Stage& Inst();
  // Back to a fresh stage (tests): a new empty root, input on, no sound.
  void Reset();

  GComponent& Root() { return *root_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetSize(float width, float height);
  // Back to the fresh stage's size (1334 x 750), the size before a content scaler sizes it.
  void ResetSize() { SetSize(kFreshWidth, kFreshHeight); }

  // The input switch: while off, clicks and drops reach nothing.
  bool Touchable() const { return touchable_; }
  void SetTouchable(bool on) { touchable_ = on; }

  const std::shared_ptr<NAudioClip>& ClickSound() const { return clickSound_; }
  void SetClickSound(std::shared_ptr<NAudioClip> clip) { clickSound_ = std::move(clip); }
  float SoundVolume() const { return soundVolume_; }
  void SetSoundVolume(float volume) { soundVolume_ = volume; }
  // Plays the click sound at the stage volume (counted; nothing is heard).
  void PlayClickSound();
  int ClickSoundsPlayed() const { return clickSoundsPlayed_; }

  // Touches (tests place them): the stage position of touch `touchId` (0, 0
  // for an unknown one) and the object under the current touch, or null.
  void SetTouchPosition(int touchId, float x, float y) { touches_[touchId] = {x, y}; }
  std::pair<float, float> TouchPosition(int touchId) const {
    auto it = touches_.find(touchId);
    return it == touches_.end() ? std::pair<float, float>{0, 0} : it->second;
  }
  void SetTouchTarget(const std::shared_ptr<GObject>& target) { touchTarget_ = target; }
  GObject* TouchTarget() const;

  // The stage's touch events (touch 0), the same begin/move/end model as an object's
  // (GObject::OnTouchBegin and the others): their listeners run for every touch, wherever
  // it is; the context's data holds the touch id and TouchPosition(0) is where it is. The
  // begin's initiator is the object under the finger (null over an empty part).
  EventListener& OnTouchBegin() { return onTouchBegin_; }
  EventListener& OnTouchMove() { return onTouchMove_; }
  EventListener& OnTouchEnd() { return onTouchEnd_; }
  // A player's touch on `target` (null: an empty part of the stage): it becomes the
  // touch target and takes the focus (SetFocus: a touch elsewhere takes it away), then the
  // touch-begin listeners run. Ignored while input is off.
  void Touch(const std::shared_ptr<GObject>& target);
  // Touch 0 moves to, or lifts at, the stage point; then the move or end listeners run.
  // Ignored while input is off.
  void TouchMove(float x, float y);
  void TouchEnd(float x, float y);

  // The object holding the focus (GObject::FocusIn), or null; a disposed one holds it no more.
  GObject* Focus() const;
  // Gives the focus to `target` or, when it is not focusable, to its nearest focusable parent;
  // with none (or null) nothing holds it. The object losing it hears OnFocusOut first, then the
  // one gaining it OnFocusIn; nothing is raised when the holder stays the same.
  void SetFocus(GObject* target);
  // An object going away lets go of the focus without events (GObject's destructor).
  void ForgetFocus(const GObject* o) {
    if (focus_ == o) focus_ = nullptr;
  }

  // The stage camera renders the UI once into the texture.
  void RenderTo(StageTexture& texture) { ++texture.renderCount; }

 private:
  Stage();
  std::shared_ptr<GComponent> root_;
  std::shared_ptr<NAudioClip> clickSound_;
  static constexpr float kFreshWidth = 1334, kFreshHeight = 750;
  float width_ = kFreshWidth, height_ = kFreshHeight;
  float soundVolume_ = 1;
  int clickSoundsPlayed_ = 0;
  bool touchable_ = true;
  std::map<int, std::pair<float, float>> touches_;
  std::weak_ptr<GObject> touchTarget_;
  // Cleared by the holder's destructor (ForgetFocus), so it never outlives the object.
  GObject* focus_ = nullptr;
  EventListener onTouchBegin_;
  EventListener onTouchMove_;
  EventListener onTouchEnd_;
};

}  // namespace platform
