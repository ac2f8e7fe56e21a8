#include "widget/CountDownButton.h"

#include <utility>

#include "config/ClientParameterTable.h"
#include "platform/uitk/ControllerPage.h"
#include "widget/TimeFields.h"

namespace widget {

void CountDownButton::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_unlock", _unlock);
  f.Wrap("_title", _title);
}

void CountDownButton::InitComponent() {
  // The title is the bare countdown in hours, minutes and seconds, without an outer text.
  if (_title) _title->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
}

void CountDownButton::Assign(std::int64_t endTime, std::function<void()> callback) {
  if (_title) _title->SetEndTime(endTime, std::move(callback));
}

void CountDownButton::SetUnlock(int value) { platform::uitk::SelectPage(_unlock, value); }

void CountDownButton::Update() {
  UIObjectWrap<platform::GButton>::Update();
  if (_title) _title->Update();
}

}  // namespace widget
