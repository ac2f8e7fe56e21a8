/*
 * Advances a moving entity by one time step and turns it. Moving changes the position and returns
 * the displacement, which can be handed to Rotate as the direction to face. Both write the
 * Transform first and then bring the model in line with it.
 */
#include "replay/MoveHelper.h"

#include <algorithm>
#include <cmath>

#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/core/EntityCast.h"

namespace replay {

namespace detail_MoveHelper {

constexpr float kRadToDeg = 57.29578f;

float UnsignedAngle(platform::Vector3 from, platform::Vector3 to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0;
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
  const float dot = std::clamp((from.x * to.x + from.y * to.y + from.z * to.z) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * kRadToDeg;
}

}  // namespace detail_MoveHelper

bool EqualityComparer::EqualsPos(platform::Vector2 a, platform::Vector2 b) { return EqualsPos(a.x, b.x) && EqualsPos(a.y, b.y); }

bool EqualityComparer::EqualsPos(float a, float b) { return std::fabs(a - b) < CombatDefines::PositionEqualThreshold; }

platform::Vector2 MoveHelper::Moving(IMovable& entity, float deltaTime) {
  Move& move = entity.Move();
  if (move.Speed <= 0) return {};
  Transform& transform = entity.Transform();
  const platform::Vector2 position = transform.Position;
  // Arrival is noticed on the call after the last step, and the position is left where it is.
  if (EqualityComparer::EqualsPos(position, move.Destination)) {
    move.Clear();
    move.SetDirty();
    return {};
  }
  const platform::Vector2 delta(move.Destination.x - position.x, move.Destination.y - position.y);
  const float step = move.Speed * deltaTime;
  const float length = delta.Magnitude();
  // A step that reaches the destination lands exactly on it. From (0,0) to (3,4) the length is 5:
  // a step of 1 gives (0.6,0.8), a step of 6 gives (3,4).
  platform::Vector2 next = move.Destination;
  if (length > step) {
    const platform::Vector2 dir = delta.Normalized();
    next = platform::Vector2(position.x + dir.x * step, position.y + dir.y * step);
  }
  transform.Position = next;
  if (auto* model = EntityCast<IModel>(&entity)) ModelHelper::Sync(model->Model(), transform);
  transform.SetDirty();
  return platform::Vector2(next.x - position.x, next.y - position.y);
}

void MoveHelper::Rotate(IMovable& entity, float deltaTime, platform::Vector2 direction,
                        const config::MoveRotationSetting& rotation) {
  switch (rotation.Mode) {
    case config::MoveDirectionMode::Rotate:
      entity.Transform().Rotation += rotation.Value * deltaTime;
      ModelHelper::Sync(entity);
      break;
    case config::MoveDirectionMode::Forward:
      // A unit that did not move has no direction, so it keeps its last angle.
      if (direction.SqrMagnitude() < 1e-10f) return;
      entity.Transform().Rotation = GetRotationFromRight(platform::Vector3(direction.x, direction.y, 0));
      ModelHelper::Sync(entity);
      break;
    case config::MoveDirectionMode::Facing:
      if (direction.SqrMagnitude() < 1e-10f) return;
      if (auto* model = EntityCast<IModel>(&entity)) {
        // Scaled before the cast to int so that small steps keep their sign: 0.057 becomes 5 and
        // -0.057 becomes -5, while anything under 0.01 becomes 0.
        ModelHelper::SetFacing(model->Model(), static_cast<int>(direction.x * 100));
      }
      break;
    default:
      break;
  }
}

float MoveHelper::GetRotationFromRight(platform::Vector3 dir) {
  const float angle = detail_MoveHelper::UnsignedAngle(platform::Vector3(1, 0, 0), dir);
  // Straight down gives -90, and straight left gives 180 because a y of 0 counts as above.
  return dir.y >= 0 ? angle : -angle;
}

float MoveHelper::GetRotationFromUp(platform::Vector3 dir) {
  const float angle = detail_MoveHelper::UnsignedAngle(platform::Vector3(0, 1, 0), dir);
  // The signs mirror the other method: left of up is positive, so (-1,0) gives 90 and (1,0) gives
  // -90.
  return dir.x <= 0 ? angle : -angle;
}

}  // namespace replay
