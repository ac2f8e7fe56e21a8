// Data-only audio: a clip asset with its length, and an audio source component
// that keeps its clip, volume, mute, looping and priority and "plays" by
// advancing its time each frame (a clip that does not loop stops at its end).
//
//   auto* src = go->AddComponent<platform::AudioSource>();
//   src->SetClip(clip); src->volume = 0.5f; src->Play();
//   src->IsPlaying();   // until clip->Length() seconds have passed
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Texture.h"

namespace platform {

class AudioClip : public AssetObject {
 public:
  AudioClip(std::string name, float length) : AssetObject(std::move(name)), length_(length) {}
  float Length() const { return length_; }

 private:
  float length_;
};

class AudioSource : public Component {
 public:
  float volume = 1.0f;
  bool mute = false;
  bool loop = false;
  int priority = 128;
  // 0: fully 2D, 1: fully 3D.
  float spatialBlend = 1.0f;

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    time_ = 0.0f;
  }
  // Starts the clip from its beginning (nothing without a clip).
  void Play();
  void Stop() {
    playing_ = false;
    time_ = 0.0f;
  }
  bool IsPlaying() const { return playing_; }
  float Time() const { return time_; }
  int PlayCount() const { return plays_; }

 protected:
  void Update() override;

 private:
  std::shared_ptr<const AudioClip> clip_;
  float time_ = 0.0f;
  bool playing_ = false;
  int plays_ = 0;
};

}  // namespace platform
