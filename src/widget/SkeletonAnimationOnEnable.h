// Rebuilds a skeletal animation from its data each time its object is enabled, so that an
// effect shown again starts from its setup pose instead of where it was hidden. Assets attach
// it beside the skeleton and set the skeleton; no code creates it.
//
//   auto* reset = go->AddComponent<widget::SkeletonAnimationOnEnable>();
//   reset->_skeletonAnimation = go->GetComponent<platform::SkeletonComponent>();
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace widget {

class SkeletonAnimationOnEnable : public platform::Component {
 public:
  platform::Ref<platform::SkeletonComponent> _skeletonAnimation;

 protected:
  void OnEnable() override;
};

}  // namespace widget
