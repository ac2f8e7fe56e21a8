// Coordinates of the base scene: a view position is the logic position plus the world centre
// (client parameter SLBWorldCenter), and the camera clamp against the bounds of the camera entity.
//
//   platform::Vector3 view = camp::SLBHelper::GetViewPos({0, 0, 0});   // (-1000, 0, 0) by default
//   platform::Vector3 clamped;
//   bool outside = camp::SLBHelper::ClampPositionToBounds(world.cameraEntity, pos, ext, clamped);
#pragma once

#include <vector>

#include "platform/engine/Vector.h"

namespace camp {

struct CameraEntity;
class SLBWorld;

class SLBHelper {
 public:
  static platform::Vector3 WorldCenter();
  static platform::Vector3 GetViewPos(platform::Vector3 pos);
  static platform::Vector3 GetLogicPos(platform::Vector3 pos);
  // True when pos lay outside the allowed camera area; result is pos clamped into it.
  static bool ClampPositionToBounds(const CameraEntity& e, platform::Vector3 pos, platform::Vector2 ext,
                                    platform::Vector3& result);
  // The UI stage position (origin top left) of a view position as the world's camera shows it.
  static platform::Vector2 GetUIGlobal(const SLBWorld& world, platform::Vector3 viewPos);
  // A two-item float parameter, or `fallback` while the table gives fewer items.
  static platform::Vector2 Param2(const std::vector<float>& value, platform::Vector2 fallback);
  // The first three items of a position list; the origin for a shorter list.
  static platform::Vector3 Pos3(const std::vector<float>& list);
};

}  // namespace camp
