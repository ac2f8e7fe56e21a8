/*
 * Lets the base advert page do its daily record work first and then closes the page, both from the
 * close button and from a tap outside. The feature entry's unlock id and end time are passed on to
 * the base, and the tips page binds its fields and closes.
 */
#include "activity/events/DirectAdvDialog.h"

#include "config/SystemUnlock.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace activity {

void DirectAdvDialog::InitComponent() {
  AdBaseDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // After the base's record handling the close button also closes the page itself.
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void DirectAdvDialog::OnClickMask() {
  AdBaseDialog::OnClickMask();
  Close();
}

// A null row is accepted and gives the id None.
void DirectAdvDialog::Assign(std::int64_t endTime, const config::SystemUnlock* unlockConfig) {
  _unlockID = unlockConfig ? unlockConfig->ID() : config::SystemUnlockID::None;
  SetUnlockId(_unlockID);
  SetEndTime(endTime);
}

void DirectTipsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void DirectTipsDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

void DirectTipsDialog::OnClickMask() {
  UIDialog::OnClickMask();
  Close();
}

}  // namespace activity
