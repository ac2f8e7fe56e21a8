/*
 * Plays named animations on numbered tracks and reports what happens through callbacks.
 * SetAnimation and AddAnimation look the name up in the shared data, then hand an entry to Start
 * or to the track's queue. Update splits a time step between the current entry and its successors:
 * Advance moves an entry's time and fires events and completions, Start swaps entries. Entries
 * hold raw pointers into the data, which the state's shared pointer keeps alive.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"

namespace platform {

// Null data gives a skeleton with no bones and an empty skin name; otherwise the first listed skin
// is the default.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) return;
  for (const auto& b : data_->Bones()) bones_.push_back(SkeletonBone{b.name, b.parent});
  if (!data_->Skins().empty()) skin_ = data_->Skins().front();
}

bool Skeleton::SetSkin(std::string_view name) {
  if (!data_ || !data_->HasSkin(name)) {
    Debug::LogError("[Skeleton] no skin " + std::string(name) + " in " + (data_ ? data_->Name() : std::string("(none)")));
    return false;
  }
  skin_ = std::string(name);
  return true;
}

SkeletonBone* Skeleton::FindBone(std::string_view name) {
  for (auto& b : bones_) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

// Callers reject negative tracks first. Growing may move the Track objects, so a Track reference
// does not survive it; entries sit behind unique_ptr and keep their addresses.
AnimationState::Track& AnimationState::TrackAt(int track) {
  if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return tracks_[static_cast<std::size_t>(track)];
}

namespace detail_SkeletonAnimation {
const SkeletonAnimationData* FindOrLog(const std::shared_ptr<const SkeletonData>& data, std::string_view name) {
  const SkeletonAnimationData* anim = data ? data->FindAnimation(name) : nullptr;
  if (!anim) {
    Debug::LogError("[Skeleton] no animation " + std::string(name) + " in " + (data ? data->Name() : std::string("(none)")));
  }
  return anim;
}
}  // namespace detail_SkeletonAnimation

void AnimationState::Start(Track& t, std::unique_ptr<TrackEntry> entry) {
  if (t.current) {
    // Moved out first, so GetCurrent gives null inside OnEnd while the old entry is still alive
    // for the handler.
    auto old = std::move(t.current);
    if (OnEnd) OnEnd(*old);
  }
  t.current = std::move(entry);
  if (OnStart) OnStart(*t.current);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  if (track < 0) return nullptr;
  const SkeletonAnimationData* anim = detail_SkeletonAnimation::FindOrLog(data_, name);
  if (!anim) return nullptr;
  Track& t = TrackAt(track);
  // Reached only once the name is known, so a failed lookup leaves the track playing.
  t.queue.clear();
  auto entry = std::make_unique<TrackEntry>();
  entry->animation = anim;
  entry->trackIndex = track;
  entry->loop = loop;
  TrackEntry* raw = entry.get();
  Start(t, std::move(entry));
  return raw;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  if (track < 0) return nullptr;
  const SkeletonAnimationData* anim = detail_SkeletonAnimation::FindOrLog(data_, name);
  if (!anim) return nullptr;
  Track& t = TrackAt(track);
  auto entry = std::make_unique<TrackEntry>();
  entry->animation = anim;
  entry->trackIndex = track;
  entry->loop = loop;
  entry->delay = delay < 0 ? 0 : delay;
  TrackEntry* raw = entry.get();
  // An idle track starts the entry without waiting for its delay.
  if (!t.current) {
    Start(t, std::move(entry));
  } else {
    t.queue.push_back(std::move(entry));
  }
  return raw;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  // Queued entries never started, so they go without an OnEnd.
  t.queue.clear();
  if (t.current) {
    auto old = std::move(t.current);
    if (OnEnd) OnEnd(*old);
  }
}

void AnimationState::ClearTracks() {
  for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntry* AnimationState::GetCurrent(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current.get();
}

std::vector<TrackEntry> AnimationState::Queue(int track) const {
  std::vector<TrackEntry> out;
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return out;
  for (const auto& e : tracks_[static_cast<std::size_t>(track)].queue) out.push_back(*e);
  return out;
}

void AnimationState::Advance(TrackEntry& entry, float delta) {
  const float duration = entry.animation->duration;
  const float from = entry.trackTime;
  const float to = from + delta;
  // Stored before the callbacks run, so a handler reads the time at the end of the step, not the
  // event's own time.
  entry.trackTime = to;
  if (!OnEvent && !OnComplete) return;
  // A zero-length animation fires no events and completes on a step that starts at time 0, looping
  // or not.
  if (duration <= 0) {
    if (OnComplete && from <= 0) OnComplete(entry);
    return;
  }
  // Events and completions between from and to, loop by loop.
  const float firstLoop = std::floor(from / duration);
  const float lastLoop = entry.loop ? std::floor(to / duration) : 0;
  for (float loop = entry.loop ? firstLoop : 0; loop <= lastLoop; loop += 1) {
    const float base = loop * duration;
    for (const auto& ev : entry.animation->events) {
      const float at = base + ev.time;
      // The start of the step counts and its end does not, so an event on the boundary fires once,
      // in the later step. Completions below do the reverse.
      if (at >= from && at < to && OnEvent) OnEvent(entry, ev);
    }
    const float end = base + duration;
    if (end > from && end <= to && OnComplete) OnComplete(entry);
  }
}

void AnimationState::Update(float delta) {
  delta *= timeScale;
  // Written as a negation so that NaN is refused along with negative steps.
  if (!(delta >= 0)) return;
  for (auto& t : tracks_) {
    float left = delta;
    // An entry that gives way hands the rest of the step to the next one.
    while (t.current) {
      TrackEntry& cur = *t.current;
      const float scale = cur.timeScale;
      const float step = left * scale;
      if (t.queue.empty()) {
        Advance(cur, step);
        break;
      }
      const float duration = cur.animation->duration;
      const float delay = t.queue.front()->delay;
      float startNext;
      if (!cur.loop) {
        startNext = duration + delay;
      } else {
        // A looping entry gives way at the end of a loop, once the delay has passed.
        const float target = std::max(cur.trackTime, delay);
        // With duration 1, track time 0.3 and delay 1.5, the target 1.5 rounds up to a switch at
        // 2.0.
        startNext = duration > 0 ? std::ceil(target / duration) * duration : target;
      }
      if (cur.trackTime + step < startNext) {
        Advance(cur, step);
        break;
      }
      // Zero when the switch point has already passed, as when an entry is queued behind a
      // one-shot that finished earlier.
      const float used = std::max(0.0f, startNext - cur.trackTime);
      Advance(cur, used);
      auto next = std::move(t.queue.front());
      t.queue.erase(t.queue.begin());
      Start(t, std::move(next));  // ends and frees cur
      // Converts entry time back to state time: with 0.2 left, scale 2 and 0.1 used, 0.15 remains.
      // The copied scale is needed because cur is gone by now.
      left = scale > 0 ? left - used / scale : 0;
      if (left <= 0) break;
    }
  }
}

}  // namespace platform
