/*
 * Converts between screen pixels and world units from the camera's position, its orthographic size
 * and the screen size. The two conversions undo each other and leave the camera's rotation out of
 * account.
 */
#include "view/scene/CameraExtensions.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace view {

namespace {
// World units per screen pixel; 0 when there is no screen.
float UnitsPerPixel(const platform::Camera& camera) {
  const int h = platform::Screen::Height();
  // orthographicSize is half the visible height, hence the doubling: size 5 on 1000 pixels gives
  // 0.01 units per pixel.
  return h > 0 ? camera.orthographicSize * 2.0f / static_cast<float>(h) : 0.0f;
}
}  // namespace

platform::Vector3 CameraExtensions::ScreenToWorldPointRT(const platform::Camera* camera, platform::Vector3 point) {
  if (!camera) return point;
  const float k = UnitsPerPixel(*camera);
  if (k <= 0.0f) return point;
  const platform::Vector3 at = camera->GetGameObject().GetTransform().Position();
  const float w = static_cast<float>(platform::Screen::Width());
  const float h = static_cast<float>(platform::Screen::Height());
  // On a 500 by 1000 screen with that scale and the camera at the origin, pixel (250, 600) becomes
  // (0, 1).
  return {at.x + (point.x - w / 2.0f) * k, at.y + (point.y - h / 2.0f) * k, at.z + point.z};
}

platform::Vector3 CameraExtensions::WorldToScreenPointRT(const platform::Camera* camera, platform::Vector3 position) {
  if (!camera) return position;
  const float k = UnitsPerPixel(*camera);
  // Also keeps the divisions by k below away from zero.
  if (k <= 0.0f) return position;
  const platform::Vector3 at = camera->GetGameObject().GetTransform().Position();
  const float w = static_cast<float>(platform::Screen::Width());
  const float h = static_cast<float>(platform::Screen::Height());
  return {(position.x - at.x) / k + w / 2.0f, (position.y - at.y) / k + h / 2.0f, position.z - at.z};
}

}  // namespace view
