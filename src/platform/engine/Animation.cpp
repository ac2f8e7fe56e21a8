/*
 * Keeps one state per clip name and advances the one that plays. Play and CrossFade note its name
 * in playing_, Update finds the state by that name and moves its time, and Stop or the end of the
 * clip clears the name. AddClip keeps states_ and order_ in step, which Clone relies on.
 */
#include "platform/engine/Animation.h"

#include "platform/engine/Time.h"

namespace platform {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->Name();
  AnimationClipState state;
  state.name = name;
  state.wrapMode = clip->Wrap();
  // Moved last, because the name and wrap mode above are still read from the clip.
  state.clip = std::move(clip);
  // A replaced clip keeps its old place, so order_ holds each name once.
  if (states_.find(name) == states_.end()) order_.push_back(name);
  states_[name] = std::move(state);
}

std::unique_ptr<Component> Animation::Clone() const {
  auto copy = std::make_unique<Animation>();
  copy->wrapMode = wrapMode;
  copy->playAutomatically = playAutomatically;
  copy->defaultClip = defaultClip;
  for (const std::string& name : order_) {
    const AnimationClipState& s = states_.find(name)->second;
    copy->AddClip(s.clip, name);
    // AddClip took the wrap mode from the clip; this restores one changed on the state since.
    copy->states_[name].wrapMode = s.wrapMode;
  }
  return copy;
}

AnimationClipState* Animation::GetState(std::string_view name) {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

bool Animation::Play(std::string_view name) {
  AnimationClipState* state = GetState(name);
  if (state == nullptr) return false;
  // An unknown name has already returned, so a failed Play leaves the current clip running.
  for (auto& [n, s] : states_) {
    s.enabled = false;
    s.weight = 0.0f;
  }
  state->enabled = true;
  state->weight = 1.0f;
  state->time = 0.0f;
  playing_ = state->name;
  lastFade_ = 0.0f;
  return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  if (!Play(name)) return false;
  // Set after Play, which resets it to 0. The switch itself is immediate: the length is recorded
  // and no weights are blended.
  lastFade_ = fadeLength;
  return true;
}

void Animation::Stop() {
  for (auto& [n, s] : states_) {
    s.enabled = false;
    s.time = 0.0f;
  }
  playing_.clear();
}

bool Animation::IsPlaying(std::string_view name) const { return !playing_.empty() && playing_ == name; }

void Animation::Update() {
  if (playing_.empty()) return;
  AnimationClipState& s = states_.find(playing_)->second;
  s.time += Time::DeltaTime() * s.speed;
  // The state's own mode wins and Default falls back to the component's; if both are Default, the
  // clip plays once.
  const WrapMode mode = s.wrapMode == WrapMode::Default ? wrapMode : s.wrapMode;
  const float length = s.Length();
  // These modes never end by themselves, and time keeps growing past the length.
  if (mode == WrapMode::Loop || mode == WrapMode::PingPong || mode == WrapMode::ClampForever) return;
  // With length 1 and speed 2, a clip ends after half a second of scaled time.
  if (s.time >= length) {
    s.enabled = false;
    s.time = 0.0f;
    playing_.clear();
  }
}

}  // namespace platform
