// The confirm box: a title, a rich-text message, OK and (exactly when a cancel action is given)
// Cancel, an optional tick-box line (the hook) and an optional silence countdown by the server
// clock. Opened through UIHelper::ShowMsgDialog and its variants; one instance, so a second call
// replaces the texts and actions of the open box. The title style "title|ok|cancel" (exactly
// three parts) also sets both captions; any other count sets the title only.
//
//   co_await ui::UIHelper::ShowMsgDialog("Quit", "Leave the fight?", [] { Leave(); }, [] {});
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace quest {

// A title style split at every "|", empty parts kept.
std::vector<std::string> SplitTitleStyle(const std::string& text);
// A controller by "child/controller" path (or the root's own for a bare name); null when absent.
platform::Controller* FindController(platform::GComponent* root, std::string_view path);
// Selects the page when the controller has it.
void SelectPage(platform::Controller* c, int page);

// A button of the message boxes: its action, then the box's finish, then the box closes (both
// are taken by copy first: either may reassign the box).
void RunAndClose(ui::UIDialog& dialog, std::function<void()> action, std::function<void()> finish);

class MsgDialog : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string& titleBtnStyle, const std::string& content, std::function<void()> onOkAction,
             std::function<void()> cancelAction) override;
  void SetupWithHook(const std::string& titleBtnStyle, const std::string& content, const std::string& hookContent,
                     std::function<void()> onOkAction, std::function<void()> cancelAction,
                     std::function<void(bool)> hookAction) override;
  void SetSilenceCountDown(std::int64_t seconds) override;

  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MsgDialog"; }

  // What the buttons run: the action, then onFinish, then the box closes.
  void ClickOk();
  void ClickCancel();
  // The hook box changed: onHookChange with its state; the box stays open.
  void SetHookTicked(bool ticked);

  // Run after either button's own action, before the box closes.
  std::function<void()> onFinish;

  const std::string& title() const { return title_; }
  const std::string& content() const { return content_; }
  const std::string& okText() const { return okText_; }
  const std::string& cancelText() const { return cancelText_; }
  const std::string& hookContent() const { return hookContent_; }
  // Page of "state": 0 two buttons, 1 OK only.
  int statePage() const { return statePage_; }
  int hookPage() const { return hookPage_; }
  int countDownPage() const;
  // Seconds of silence left, by the server clock.
  std::int64_t silenceLeft() const;

 private:
  void ApplyTitle(const std::string& titleBtnStyle);
  platform::Controller* CountDown();

  std::function<void()> onOkClick, onCancelClick;
  std::function<void(bool)> onHookChange;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GTextField* _text1 = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _hookBtn = nullptr;
  platform::Controller* stateController_ = nullptr;  // "state"
  platform::Controller* _cd = nullptr;
  platform::GTextField* _txtCd = nullptr;
  std::int64_t _endSilenceTime = 0;
  bool attached_ = false;

  std::string title_, content_, okText_, cancelText_, hookContent_;
  int statePage_ = 0, hookPage_ = 0;
};

}  // namespace quest
