/*
 * Drives a SkeletonAnimation from a game object: Update feeds the frame time to Advance, which
 * scales it and steps the state. Names and bone lookups pass through to the state and skeleton,
 * with track 0 standing for the component's animation.
 */
#include "platform/skeleton/SkeletonComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {

SkeletonComponent::SkeletonComponent(std::shared_ptr<const SkeletonData> data) : data_(data), animation_(std::move(data)) {}

std::string SkeletonComponent::AnimationName() const {
  // The accessors used here are non-const; the entry is only read.
  auto* self = const_cast<SkeletonComponent*>(this);
  TrackEntry* entry = self->animation_.state().GetCurrent(0);
  return entry ? entry->Name() : std::string();
}

void SkeletonComponent::SetAnimationName(std::string_view name) {
  if (name.empty()) {
    animation_.state().ClearTrack(0);
    return;
  }
  animation_.state().SetAnimation(0, name, loop);
}

void SkeletonComponent::Initialize(bool overwrite) {
  if (!overwrite) return;
  AnimationState& old = animation_.state();
  // Tracks are dropped with the old object, without OnEnd calls, and entry or bone pointers taken
  // earlier become invalid.
  SkeletonAnimation fresh(data_);
  fresh.active = animation_.active;
  fresh.state().OnStart = old.OnStart;
  fresh.state().OnComplete = old.OnComplete;
  fresh.state().OnEnd = old.OnEnd;
  fresh.state().OnEvent = old.OnEvent;
  fresh.state().timeScale = old.timeScale;
  animation_ = std::move(fresh);
}

void SkeletonComponent::Advance(float delta) { animation_.state().Update(delta * timeScale); }

Vector3 SkeletonComponent::BoneWorldPosition(std::string_view bone) const {
  auto* self = const_cast<SkeletonComponent*>(this);
  const Transform& t = GetTransform();
  SkeletonBone* b = self->animation_.skeleton().FindBone(bone);
  if (!b) return t.Position();
  return t.TransformPoint(Vector3(b->x, b->y, 0.0f));
}

std::unique_ptr<Component> SkeletonComponent::Clone() const {
  // The copy shares the data but starts with no tracks, callbacks or chosen skin.
  auto copy = std::make_unique<SkeletonComponent>(data_);
  copy->loop = loop;
  copy->timeScale = timeScale;
  copy->color = color;
  return copy;
}

void SkeletonComponent::Update() { Advance(Time::DeltaTime()); }

}  // namespace platform
