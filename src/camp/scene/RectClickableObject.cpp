/*
 * Keeps a component in the tap registry exactly between enable and disable, and answers taps by a
 * rectangle test around its object's current position.
 */
#include "camp/scene/RectClickableObject.h"

#include "config/rules/Camp.h"
#include "net/LoginHelper.h"
#include "platform/engine/GameObject.h"
#include "ui/UIHelper.h"

namespace camp {

void RectClickableObject::OnEnable() { ClickableObjectMgr::Register(this); }

void RectClickableObject::OnDisable() { ClickableObjectMgr::Unregister(this); }

bool RectClickableObject::HandleClick(platform::Vector3 worldPos) {
  const platform::Vector3 at = GetGameObject().GetTransform().Position();
  // Measured from the rectangle's centre, so half sizes are the limits: width 10 takes -5 to 5
  // inclusive.
  const float lx = worldPos.x - at.x - Rect.x;
  const float ly = worldPos.y - at.y - Rect.y;
  const float hw = Rect.width / 2.0f;
  const float hh = Rect.height / 2.0f;
  if (lx < -hw || lx > hw || ly < -hh || ly > hh) return false;
  OnClick();
  return true;
}

void SLBBorderClickableObject::OnClick() {
  if (net::LoginHelper::GetSeasonID() < config::ParameterTable::SlgSystemOpenSeason) {
    ui::UIHelper::ShowTipWithKey("SLBMoreAreaTip");
  } else {
    ui::UIHelper::ShowTipWithKey("SLGWillComeTip");
  }
}

}  // namespace camp
