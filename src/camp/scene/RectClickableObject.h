// A scene component that takes taps inside a rectangle centred on its object's position shifted
// by (Rect.x, Rect.y), edges included; listed in ClickableObjectMgr while it is enabled.
// SLBBorderClickableObject is the base map's border area: its tap explains why the map ends.
//
//   auto* border = go->AddComponent<camp::SLBBorderClickableObject>();
//   border->Rect = {0, 0, 10, 10};   border->order = 1;
#pragma once

#include "camp/scene/ClickableObjectMgr.h"
#include "platform/engine/Component.h"

namespace camp {

struct ClickRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 10.0f;
  float height = 10.0f;
};

class RectClickableObject : public platform::Component, public IClickableObject {
 public:
  ClickRect Rect;
  int order = 0;

  int Order() const override { return order; }
  bool HandleClick(platform::Vector3 worldPos) override;
  virtual void OnClick() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class SLBBorderClickableObject : public RectClickableObject {
 public:
  // "SLBMoreAreaTip" before the season in which the strategy layer opens, else "SLGWillComeTip".
  void OnClick() override;
};

}  // namespace camp
