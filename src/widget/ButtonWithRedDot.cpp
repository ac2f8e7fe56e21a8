/*
 * Turns badge modes, the lock flag, the title and the grey look into controller pages and button
 * properties, and shifts side panels inward on a narrow UI root. Parts that a layout lacks are
 * null after binding and are skipped, as are pages a controller does not have.
 */
#include "widget/ButtonWithRedDot.h"

#include <algorithm>

#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"

namespace widget {

namespace detail_ButtonWithRedDot {
// Selects the page only when the controller has more pages than its index.
void SetPage(platform::Controller* c, int page) {
  if (c && page >= 0 && c->PageCount() > page) c->SetSelectedIndex(page);
}

// Half of the width the root lacks, and 0 from 886 up: a root of 750 gives (886 - 750) * 0.5 = 68.
float Shift() {
  const float w = platform::Stage::Inst().Root().Width();
  return (FitScreenUtil::MaxWith - std::min(w, FitScreenUtil::MaxWith)) * 0.5f;
}
}  // namespace detail_ButtonWithRedDot

void ButtonWithRedDot::RedDot::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("num", num);
}

void ButtonWithRedDot::DescribeFields(ui::BindFieldList& f) {
  f.Controller("redDot", redDot);
  f.Wrap("red", red);
  f.Controller("unlock", unlock);
  f.Controller("upgrade", upgrade);
}

void ButtonWithRedDot::SetMode(RedDotType mode, std::int32_t num) {
  using detail_ButtonWithRedDot::SetPage;
  // Hiding leaves the badge's own page and number as they were.
  if (mode == RedDotType::None) {
    SetPage(redDot, 0);
    return;
  }
  SetPage(redDot, 1);
  switch (mode) {
    case RedDotType::Notice:
      if (red) SetPage(red->state, 0);
      break;
    case RedDotType::Number:
      if (red) {
        SetPage(red->state, 1);
        if (red->num) red->num->SetText(std::to_string(num));
      }
      break;
    case RedDotType::Upgrade:
      if (red) SetPage(red->state, 2);
      break;
    default:
      // A value outside the enum, such as 4, hides the badge that was switched on above.
      SetPage(redDot, 0);
      break;
  }
}

void ButtonWithRedDot::SetUnlock(bool val) {
  // Kept apart from the controller, so IsUnlock answers on layouts without one.
  _unlock = val;
  detail_ButtonWithRedDot::SetPage(unlock, val ? 1 : 0);
}

platform::EventListener* ButtonWithRedDot::onClick() const { return Content() ? &Content()->OnClick() : nullptr; }

void ButtonWithRedDot::SetText(const std::string& text) {
  if (Content()) Content()->SetTitle(text);
}

void ButtonWithRedDot::SetGrayed(bool value) {
  if (Content()) Content()->SetGrayed(value);
}

void FitScreenUtil::FitWidget(platform::GObject* obj, ScreenFitType type, float offSet) {
  if (!obj) return;
  if (type == ScreenFitType::Left) FitLeft(obj, offSet);
  if (type == ScreenFitType::Right) FitRight(obj, offSet);
}

void FitScreenUtil::FitLeft(platform::GObject* obj, float offSet) {
  // The move starts from the current position, so a repeated call adds up: at 750, x goes from 100
  // to 168 and then to 236.
  if (obj) obj->SetXY(obj->X() + detail_ButtonWithRedDot::Shift() + offSet, obj->Y());
}

void FitScreenUtil::FitRight(platform::GObject* obj, float offSet) {
  // The offset is added here too, so a positive one works against the inward shift.
  if (obj) obj->SetXY(obj->X() - detail_ButtonWithRedDot::Shift() + offSet, obj->Y());
}

}  // namespace widget
