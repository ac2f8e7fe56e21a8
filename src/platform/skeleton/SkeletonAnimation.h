// A playing skeletal animation: a Skeleton (one instance of SkeletonData, with
// its skin, flip scale and bone positions) and an AnimationState that plays
// animations on numbered tracks, each track with a queue of entries, and
// reports starts, completions, ends and the data's timed events. No pixels:
// tests step it and read what plays.
//
//   platform::SkeletonAnimation anim(data);
//   anim.state().SetAnimation(0, "attack", false);
//   anim.state().AddAnimation(0, "idle", true, 0);
//   anim.state().OnEvent = [](platform::TrackEntry& e, const platform::SkeletonEventData& ev) { ... };
//   anim.Update(dt);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace platform {

struct SkeletonBone {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
  // An unknown skin is refused with an error line; false then.
  bool SetSkin(std::string_view name);
  const std::string& Skin() const { return skin_; }
  SkeletonBone* FindBone(std::string_view name);
  std::vector<SkeletonBone>& Bones() { return bones_; }
  float scaleX = 1, scaleY = 1;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::string skin_;
  std::vector<SkeletonBone> bones_;
};

struct TrackEntry {
  const SkeletonAnimationData* animation = nullptr;
  int trackIndex = 0;
  bool loop = false;
  float delay = 0;      // seconds after the previous entry's end (queued entries)
  float trackTime = 0;  // seconds played
  float timeScale = 1;
  // Blending from the previous entry's pose: its length, and whether the pose is replaced outright.
  float mixDuration = 0;
  bool mixBlendReplace = false;
  std::string Name() const { return animation ? animation->name : std::string(); }
  bool IsComplete() const { return animation && trackTime >= animation->duration; }
};

class AnimationState {
 public:
  using EntryEvent = std::function<void(TrackEntry&)>;
  std::function<void(TrackEntry&)> OnStart;
  std::function<void(TrackEntry&)> OnComplete;  // each loop's end, and a one-shot's end
  std::function<void(TrackEntry&)> OnEnd;       // replaced or cleared
  std::function<void(TrackEntry&, const SkeletonEventData&)> OnEvent;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  // Replaces the track's current entry and queue; null, with an error line,
  // for an animation the data lacks (the track is left as it was).
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // Queues after the track's last entry (plays at once on an empty track).
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* GetCurrent(int track);
  // Queued entries of a track, after the current one.
  std::vector<TrackEntry> Queue(int track) const;
  void Update(float delta);
  float timeScale = 1;

 private:
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::vector<std::unique_ptr<TrackEntry>> queue;
  };
  Track& TrackAt(int track);
  void Start(Track& t, std::unique_ptr<TrackEntry> entry);
  void Advance(TrackEntry& entry, float delta);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
};

// The skeleton and its state together, as a loader or a scene object holds them.
class SkeletonAnimation {
 public:
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : skeleton_(data), state_(data) {}
  Skeleton& skeleton() { return skeleton_; }
  AnimationState& state() { return state_; }
  // Steps the state when active.
  void Update(float delta) {
    if (active) state_.Update(delta);
  }
  bool active = true;

 private:
  Skeleton skeleton_;
  AnimationState state_;
};

}  // namespace platform
