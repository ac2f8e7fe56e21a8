/*
 * Turns a share of the full bar into a sprite size and moves it a little each frame towards the
 * stored target.
 */
#include "view/model/WorldBar.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace view {

void WorldBar::Awake() {
  if (!render.Get()) render = GetComponent<platform::SpriteRenderer>();
}

void WorldBar::Start() { render = GetComponent<platform::SpriteRenderer>(); }

void WorldBar::SetPercent(float percent, bool rightNow) {
  targetPercent_ = percent;
  if (rightNow) SetValue(percent);
}

void WorldBar::SetValue(float value) {
  platform::SpriteRenderer* r = render.Get();
  if (!r) return;
  if (horizontal) {
    r->size.x = maxValue * value;
  } else {
    r->size.y = maxValue * value;
  }
}

float WorldBar::GetPercent() const {
  platform::SpriteRenderer* r = render.Get();
  // Without a renderer or with a full size of zero the share reads 0, which also avoids the
  // division.
  if (!r || maxValue == 0) return 0;
  return (horizontal ? r->size.x : r->size.y) / maxValue;
}

void WorldBar::Update() {
  // The target starts at -1, so a bar keeps its authored size until a share is set.
  if (targetPercent_ < 0) return;
  const float p = GetPercent();
  const float step = speed * platform::Time::DeltaTime();
  // Landing exactly prevents swinging around the target: with a step of 0.1, a bar at 0.55 goes
  // straight to 0.5.
  if (std::fabs(targetPercent_ - p) <= step) {
    SetValue(targetPercent_);
  } else {
    SetValue(targetPercent_ > p ? p + step : p - step);
  }
}

std::unique_ptr<platform::Component> WorldBar::Clone() const {
  // Only the settings are copied; the copy finds its own renderer in Awake and has no target yet.
  auto copy = std::make_unique<WorldBar>();
  copy->maxValue = maxValue;
  copy->speed = speed;
  copy->horizontal = horizontal;
  return copy;
}

}  // namespace view
