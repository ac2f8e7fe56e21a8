// A fill bar inside a display object's instance: it resizes a sliced sprite
// along the bar, sliding towards its target at `speed` full bars per second.
// The battle's wall shows its HP with it.
//
//   if (auto* bar = wall->GetComp<view::WorldBar>()) bar->SetPercent(0.5f, false);
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace view {

class WorldBar : public platform::Component {
 public:
  float maxValue = 10.0f;
  float speed = 1.0f;
  bool horizontal = true;
  platform::Ref<platform::SpriteRenderer> render;

  void SetPercent(float percent, bool rightNow);
  void SetValue(float value);
  float GetPercent() const;
  float TargetPercent() const { return targetPercent_; }
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  // The renderer is taken as soon as the component exists, so that a share set right after
  // its object loads shows at once.
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float targetPercent_ = -1.0f;
};

}  // namespace view
