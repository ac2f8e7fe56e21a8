// The notice box: a confirm box with an optional select tick box (shown when a select action is
// given; ticking reports its state and keeps the box open). The back button runs the cancel
// path; a tap on the mask closes the box without any action. Controls bind against "widget".
//
//   co_await ui::UIHelper::ShowNoticeDialog("Notice", text, false, ok, {}, [](bool on) { SkipToday(on); });
#pragma once

#include <functional>
#include <string>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace quest {

class NoticeDialog : public ui::UIDialog, public ui::INoticeDialog {
 public:
  void Setup(const std::string& titleBtnStyle, const std::string& content, bool isSelect, std::function<void()> onOkAction,
             std::function<void()> cancelAction, std::function<void(bool)> selectAction) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override;
  std::string BindClassName() const override { return "NoticeDialog"; }

  void ClickOk();
  void ClickCancel();
  // The select box changed (a tap): onSelectAction with its state.
  void SetSelected(bool selected);

  // Run after either button's own action, before the box closes.
  std::function<void()> onFinish;

  const std::string& title() const { return title_; }
  const std::string& content() const { return content_; }
  bool selected() const { return _selectBtn ? _selectBtn->Selected() : selected_; }
  bool selectShown() const { return static_cast<bool>(onSelectAction); }
  // 0 two buttons, 1 OK only.
  int statePage() const { return onCancelClick ? 0 : 1; }

 private:
  std::function<void()> onOkClick, onCancelClick;
  std::function<void(bool)> onSelectAction;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* stateController_ = nullptr;  // "state"
  platform::Controller* _showSelect = nullptr;
  platform::GComponent* _widget = nullptr;
  bool attached_ = false;

  std::string title_, content_;
  bool selected_ = false;
};

}  // namespace quest
