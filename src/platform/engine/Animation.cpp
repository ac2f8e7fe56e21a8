#include "platform/engine/Animation.h"

#include "platform/engine/Time.h"

namespace platform {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->Name();
  AnimationState state;
  state.name = name;
  state.wrapMode = clip->Wrap();
  state.clip = std::move(clip);
  states_[name] = std::move(state);
}

AnimationState* Animation::GetState(std::string_view name) {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

bool Animation::Play(std::string_view name) {
  AnimationState* state = GetState(name);
  if (state == nullptr) return false;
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
  AnimationState& s = states_.find(playing_)->second;
  s.time += Time::DeltaTime() * s.speed;
  const WrapMode mode = s.wrapMode == WrapMode::Default ? wrapMode : s.wrapMode;
  const float length = s.Length();
  if (mode == WrapMode::Loop || mode == WrapMode::PingPong || mode == WrapMode::ClampForever) return;
  if (s.time >= length) {
    s.enabled = false;
    s.time = 0.0f;
    playing_.clear();
  }
}

}  // namespace platform
