/*
 * Converts between logic, view and UI stage coordinates and clamps positions to the camera bounds.
 * The world centre is read from the parameters at each call and is the only offset between logic
 * and view space. Bounds are kept in logic space, so the clamp shifts them by that centre before
 * comparing.
 */
#include "camp/scene/SLBHelper.h"

#include "camp/scene/SLBWorld.h"
#include "data/params/CampScene.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/Stage.h"
#include "view/scene/CameraExtensions.h"

namespace camp {

namespace ClientParameterFields = data::ClientParameterFields;

platform::Vector2 SLBHelper::Param2(const std::vector<float>& value, platform::Vector2 fallback) {
  return value.size() >= 2 ? platform::Vector2(value[0], value[1]) : fallback;
}

platform::Vector3 SLBHelper::Pos3(const std::vector<float>& list) {
  return list.size() >= 3 ? platform::Vector3(list[0], list[1], list[2]) : platform::Vector3();
}

platform::Vector2 SLBHelper::GetUIGlobal(const SLBWorld& world, platform::Vector3 viewPos) {
  const platform::Vector3 screen = view::CameraExtensions::WorldToScreenPointRT(world.cameraEntity.mainCamera.Get(), viewPos);
  const float sw = static_cast<float>(platform::Screen::Width());
  const float sh = static_cast<float>(platform::Screen::Height());
  // Without a screen size there is nothing to scale by, so the raw screen point is returned.
  if (sw <= 0.0f || sh <= 0.0f) return {screen.x, screen.y};
  const platform::Stage& stage = platform::Stage::Inst();
  // Screen y grows upwards and stage y downwards, hence the flip before scaling. On a 1000 high
  // screen with a 500 high stage, y = 200 becomes (1000 - 200) * 500 / 1000 = 400.
  return {screen.x * stage.Width() / sw, (sh - screen.y) * stage.Height() / sh};
}

platform::Vector3 SLBHelper::WorldCenter() {
  const platform::Vector2 c = Param2(ClientParameterFields::SLBWorldCenter, {-1000.0f, 0.0f});
  return {c.x, c.y, 0.0f};
}

platform::Vector3 SLBHelper::GetViewPos(platform::Vector3 pos) { return pos + WorldCenter(); }
platform::Vector3 SLBHelper::GetLogicPos(platform::Vector3 pos) { return pos - WorldCenter(); }

namespace {
// The clamp of one axis; true when v lay strictly outside.
bool ClampAxis(float min, float max, float ext, float center, float v, float& out) {
  float low = min - ext;
  float high = max + ext;
  // Crossed edges would leave no valid range, so both become the middle of the bounds and the axis
  // is pinned there. With bounds -20 to 20 and a centre of -1000, that is -1000.
  if (low > high) low = high = (min + max) * 0.5f;
  low += center;
  high += center;
  out = v < low ? low : v > high ? high : v;
  return v < low || v > high;
}
}  // namespace

bool SLBHelper::ClampPositionToBounds(const CameraEntity& e, platform::Vector3 pos, platform::Vector2 ext,
                                      platform::Vector3& result) {
  const platform::Vector3 c = WorldCenter();
  // Both axes are clamped before the results are combined; a short-circuit would leave result.y
  // unset.
  const bool outX = ClampAxis(e.boundMin.x, e.boundMax.x, ext.x, c.x, pos.x, result.x);
  const bool outY = ClampAxis(e.boundMin.y, e.boundMax.y, ext.y, c.y, pos.y, result.y);
  result.z = pos.z;
  return outX || outY;
}

}  // namespace camp
