/*
 * Advances a playing clip by unscaled frame time, so slowing or stopping game time does not hold
 * up sound.
 */
#include "platform/engine/AudioSource.h"

#include "platform/engine/Time.h"

namespace platform {

void AudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  time_ = 0.0f;
  ++plays_;
}

void AudioSource::Update() {
  if (!playing_ || !clip_) return;
  time_ += Time::UnscaledDeltaTime();
  if (time_ < clip_->Length()) return;
  // A looping clip of length 0 must stop instead, as subtracting 0 would never end.
  if (loop && clip_->Length() > 0.0f) {
    while (time_ >= clip_->Length()) time_ -= clip_->Length();
  } else {
    playing_ = false;
    time_ = 0.0f;
  }
}

}  // namespace platform
