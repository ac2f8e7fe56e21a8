/*
 * Shows an agreement box and runs the actions its opener supplies. Assign stores the actions and
 * picks the layout; a click then runs the chosen action, the finish action and the close, in that
 * order.
 */
#include "login/LoginAlertDialog.h"

#include <memory>
#include <utility>

#include "ui/TextDialogHelper.h"

namespace login {

void LoginAlertDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title);
  f.Control("_text", _text);
  f.Control("_okBtn", _okBtn);
  f.Control("_cancelBtn", _cancelBtn);
  f.Control("_user", _user);
  f.Control("_pri", _pri);
  f.Controller("state", state);
  UIDialog::DescribeFields(f);
}

void LoginAlertDialog::InitComponent() {
  // Handlers hold a weak pointer, so the buttons do not keep the box alive and a click after its
  // end does nothing.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  if (_okBtn) {
    _okBtn->OnClick().Add([weak](platform::EventContext&) {
      if (auto self = std::dynamic_pointer_cast<LoginAlertDialog>(weak.lock())) self->OnOkClicked();
    });
  }
  if (_cancelBtn) {
    _cancelBtn->OnClick().Add([weak](platform::EventContext&) {
      if (auto self = std::dynamic_pointer_cast<LoginAlertDialog>(weak.lock())) self->OnCancelClicked();
    });
  }
  if (_user) _user->OnClick().Add([](platform::EventContext&) { ui::TextDialogHelper::OnUserClicked(); });
  if (_pri) _pri->OnClick().Add([](platform::EventContext&) { ui::TextDialogHelper::OnPriClicked(); });
}

void LoginAlertDialog::Assign(std::function<void()> onOkAction, std::function<void()> cancelAction) {
  onOkClick = std::move(onOkAction);
  onCancelClick = std::move(cancelAction);
  // Tests the member because the parameter has been moved from. With a cancel action the page is
  // 0.
  if (state) state->SetSelectedIndex(onCancelClick ? 0 : 1);
}

void LoginAlertDialog::OnOkClicked() {
  // The actions may close or reopen screens: keep this box alive until its own close.
  auto keep = shared_from_this();
  if (onOkClick) onOkClick();
  if (onFinish) onFinish();
  Close();
}

void LoginAlertDialog::OnCancelClicked() {
  // As for OK, an action may drop the last other reference before Close runs.
  auto keep = shared_from_this();
  if (onCancelClick) onCancelClick();
  if (onFinish) onFinish();
  Close();
}

}  // namespace login
