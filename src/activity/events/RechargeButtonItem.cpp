/*
 * Switches a button's two controllers, ignoring any page the bound controller lacks.
 */
#include "activity/events/RechargeButtonItem.h"

#include "platform/uitk/Controller.h"

namespace activity {

void RechargeButtonItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
}

void RechargeButtonItem::SetBtnState(std::int32_t btnState) {
  // With three pages, states 0 to 2 apply, while -1 or 3 keeps the current page.
  if (btnState < 0 || !_state || btnState >= _state->PageCount()) return;
  _state->SetSelectedIndex(btnState);
}

void RechargeButtonItem::SetRedDot(bool isShow) {
  const int page = isShow ? 1 : 0;
  if (_redDot && page < _redDot->PageCount()) _redDot->SetSelectedIndex(page);
}

}  // namespace activity
