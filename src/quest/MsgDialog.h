// The confirm box: a title, a content text, OK and (when a cancel action is
// given) Cancel, an optional tick box and an optional silence countdown by the
// server clock. Opened through UIHelper::ShowMsgDialog and its variants; one
// instance, so a second call replaces the texts and actions of the open box.
//
//   co_await ui::UIHelper::ShowMsgDialog("Quit", "Leave the fight?", [] { Leave(); }, [] {});
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace quest {

class MsgDialog : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string& titleBtnStyle, const std::string& content, std::function<void()> onOkAction,
             std::function<void()> cancelAction) override;
  void SetupWithHook(const std::string& titleBtnStyle, const std::string& content, const std::string& hookContent,
                     std::function<void()> onOkAction, std::function<void()> cancelAction,
                     std::function<void(bool)> hookAction) override;
  void SetSilenceCountDown(std::int64_t seconds) override;

  void InitComponent() override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MsgDialog"; }

  // The player's taps: OK runs its action and closes, as does Cancel; the tick box reports its state.
  void ClickOk();
  void ClickCancel();
  void SetHookTicked(bool ticked);

  const std::string& title() const { return title_; }
  const std::string& content() const { return content_; }
  const std::string& okText() const { return okText_; }
  const std::string& cancelText() const { return cancelText_; }
  const std::string& hookContent() const { return hookContent_; }
  // Page of "widget/state": 0 two buttons, 1 OK only.
  int statePage() const { return statePage_; }
  int hookPage() const { return hookPage_; }
  int countDownPage() const { return countDownPage_; }
  // Seconds of silence left, by the server clock.
  std::int64_t silenceLeft() const { return silenceLeft_; }

 private:
  void SetPage(const char* controller, int page);

  std::string title_, content_, okText_, cancelText_, hookContent_;
  std::function<void()> onOk_, onCancel_;
  std::function<void(bool)> onHook_;
  int statePage_ = 0, hookPage_ = 0, countDownPage_ = 0;
  std::int64_t silenceEnd_ = 0, silenceLeft_ = 0;
  platform::GComponent* widget_ = nullptr;
};

}  // namespace quest
