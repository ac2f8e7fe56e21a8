// The small box that asks for agreement with the user agreement and the privacy
// policy: OK and cancel run their actions, then the finish action, then close; the
// two text buttons show the agreement texts like the login screen's.
//
//   auto alert = co_await ui::UIHelper::OpenDialog<login::LoginAlertDialog>("LoginAlertDialog");
//   alert->Assign([] { Agree(); }, [] { Refuse(); });
#pragma once

#include <functional>
#include <string>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace login {

class LoginAlertDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LoginAlertDialog"; }
  void InitComponent() override;
  // state page 1 when there is no cancel action.
  void Assign(std::function<void()> onOkAction, std::function<void()> cancelAction);

  void OnOkClicked();
  void OnCancelClicked();

  platform::GTextField* _title = nullptr;
  platform::GRichTextField* _text = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _user = nullptr;
  platform::GButton* _pri = nullptr;
  platform::Controller* state = nullptr;
  std::function<void()> onOkClick;
  std::function<void()> onCancelClick;
  std::function<void()> onFinish;
};

}  // namespace login
