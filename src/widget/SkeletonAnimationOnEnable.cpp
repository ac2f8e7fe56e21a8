/*
 * Forces the referenced skeleton to initialise again on enable; an unset reference is skipped.
 */
#include "widget/SkeletonAnimationOnEnable.h"

namespace widget {

void SkeletonAnimationOnEnable::OnEnable() {
  if (platform::SkeletonComponent* animation = _skeletonAnimation.Get()) animation->Initialize(true);
}

}  // namespace widget
