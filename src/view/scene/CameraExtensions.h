// Projection between screen pixels (origin bottom left) and world positions for the game's
// orthographic scene cameras. The game renders into a texture of the screen's size here, so
// the render-texture scale is 1: one screen pixel is 2 * orthographicSize / Screen::Height()
// world units, and the camera's position is the centre of the screen.
//
//   platform::Vector3 world = view::CameraExtensions::ScreenToWorldPointRT(cam, {x, y, 0});
//   platform::Vector3 screen = view::CameraExtensions::WorldToScreenPointRT(cam, world);
#pragma once

#include "platform/engine/Vector.h"

namespace platform {
class Camera;
}

namespace view {

class CameraExtensions {
 public:
  // point.z is the distance in front of the camera; the result keeps it added to the camera's z.
  // Without a camera or a screen size the point comes back unchanged.
  static platform::Vector3 ScreenToWorldPointRT(const platform::Camera* camera, platform::Vector3 point);
  // z of the result: the position's distance in front of the camera.
  static platform::Vector3 WorldToScreenPointRT(const platform::Camera* camera, platform::Vector3 position);
};

}  // namespace view
