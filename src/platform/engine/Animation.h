// The engine's legacy clip animation, data-only: clips by name on an object,
// each with a state (speed, wrap mode, time, weight). Play and CrossFade pick
// the state that plays; time advances with scaled frame time; a clip that
// does not loop stops at its end.
//
//   auto* anim = go->AddComponent<platform::Animation>();
//   anim->AddClip(std::make_shared<platform::AnimationClip>("idle", 1.0f));
//   anim->CrossFade("idle", 0.2f);
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Texture.h"

namespace platform {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationClip : public AssetObject {
 public:
  AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once)
      : AssetObject(std::move(name)), length_(length), wrap_(wrap) {}
  float Length() const { return length_; }
  WrapMode Wrap() const { return wrap_; }

 private:
  float length_;
  WrapMode wrap_;
};

struct AnimationClipState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
  WrapMode wrapMode = WrapMode::Default;
  float time = 0.0f;
  float weight = 0.0f;
  bool enabled = false;
  float Length() const { return clip ? clip->Length() : 0.0f; }
};

class Animation : public Component {
 public:
  WrapMode wrapMode = WrapMode::Default;

  // A clip under its own name (or `name`); a second clip of a name replaces the first.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  AnimationClipState* GetState(std::string_view name);
  int ClipCount() const { return static_cast<int>(states_.size()); }
  // False when there is no clip of that name.
  bool Play(std::string_view name);
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const { return !playing_.empty(); }
  const std::string& PlayingName() const { return playing_; }
  float LastFadeLength() const { return lastFade_; }
  // Plays its default clip when enabled.
  bool playAutomatically = false;
  // The default clip's name, empty for none.
  std::string defaultClip;
  // State names in the order their clips were added.
  const std::vector<std::string>& StateOrder() const { return order_; }
  // Copies the clips (with fresh states) and the settings; nothing plays in the copy.
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Update() override;

 private:
  std::map<std::string, AnimationClipState, std::less<>> states_;
  std::string playing_;
  std::vector<std::string> order_;
  float lastFade_ = 0.0f;
};

}  // namespace platform
