// A skeletal animation on a game object: the skeleton and its animation state
// as a component, stepped each frame by scaled time and its own time scale.
// Setting the current animation name starts it on track 0 with the loop flag.
//
//   auto* anim = go->AddComponent<platform::SkeletonComponent>(data);
//   anim->loop = true;
//   anim->SetAnimationName("idle");
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace platform {

class SkeletonComponent : public Component {
 public:
  explicit SkeletonComponent(std::shared_ptr<const SkeletonData> data);

  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
  Skeleton& skeleton() { return animation_.skeleton(); }
  AnimationState& state() { return animation_.state(); }

  // The animation playing on track 0, empty for none.
  std::string AnimationName() const;
  // Starts `name` on track 0 with `loop` (nothing, with the state's error line,
  // for an animation the data lacks); an empty name clears track 0.
  void SetAnimationName(std::string_view name);
  // Re-initialises the animation from its data: with overwrite, the skeleton returns to its
  // setup pose and default skin and every track is cleared (the state's callbacks stay);
  // without, an animation already made is kept as it is.
  void Initialize(bool overwrite);
  // Steps the state at once by `delta` seconds (scaled by timeScale).
  void Advance(float delta);
  // The world position of a bone through this object's transform; the object's
  // own position for an unknown bone.
  Vector3 BoneWorldPosition(std::string_view bone) const;

  bool loop = false;
  float timeScale = 1.0f;
  Color color = Color::White();

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Update() override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  SkeletonAnimation animation_;
};

}  // namespace platform
