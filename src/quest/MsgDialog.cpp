#include "quest/MsgDialog.h"

#include <utility>
#include <vector>

#include "core/Log.h"
#include "net/ServerTimeHelper.h"

namespace quest {

namespace detail_MsgDialog {
std::vector<std::string> SplitBar(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    auto bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return parts;
}
}  // namespace detail_MsgDialog

void MsgDialog::InitComponent() {
  UIDialog::InitComponent();
  if (!Content) return;
  platform::GObject* widget = Content->GetChild("widget");
  widget_ = widget ? widget->AsCom() : nullptr;
  platform::GComponent* root = widget_ ? widget_ : Content.get();
  if (auto* ok = dynamic_cast<platform::GButton*>(root->GetChild("btnOk"))) {
    ok->OnClick().Add([this](platform::EventContext&) { ClickOk(); });
  }
  if (auto* cancel = dynamic_cast<platform::GButton*>(root->GetChild("btnCancel"))) {
    cancel->OnClick().Add([this](platform::EventContext&) { ClickCancel(); });
  }
}

void MsgDialog::SetPage(const char* controller, int page) {
  platform::GComponent* root = widget_ ? widget_ : Content.get();
  platform::Controller* c = root ? root->GetController(controller) : nullptr;
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}

void MsgDialog::Setup(const std::string& titleBtnStyle, const std::string& content, std::function<void()> onOkAction,
                      std::function<void()> cancelAction) {
  auto parts = detail_MsgDialog::SplitBar(titleBtnStyle);
  title_ = parts[0];
  // The button texts change only with exactly three parts.
  if (parts.size() == 3) {
    okText_ = parts[1];
    cancelText_ = parts[2];
  }
  content_ = content;
  onOk_ = std::move(onOkAction);
  onCancel_ = std::move(cancelAction);
  statePage_ = onCancel_ ? 0 : 1;
  SetPage("state", statePage_);
  hookContent_.clear();
  onHook_ = nullptr;
  hookPage_ = 0;
  SetPage("hook", 0);
}

void MsgDialog::SetupWithHook(const std::string& titleBtnStyle, const std::string& content,
                              const std::string& hookContent, std::function<void()> onOkAction,
                              std::function<void()> cancelAction, std::function<void(bool)> hookAction) {
  Setup(titleBtnStyle, content, std::move(onOkAction), std::move(cancelAction));
  hookContent_ = hookContent;
  onHook_ = std::move(hookAction);
  hookPage_ = 1;
  SetPage("hook", 1);
}

void MsgDialog::SetSilenceCountDown(std::int64_t seconds) {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  silenceEnd_ = now + seconds;
  silenceLeft_ = seconds;
  countDownPage_ = seconds > 0 ? 1 : 0;
  SetPage("countDown", countDownPage_);
}

void MsgDialog::OnUpdate() {
  if (countDownPage_ != 1) return;
  silenceLeft_ = silenceEnd_ - net::ServerTimeHelper::unixTime();
  if (silenceLeft_ <= 0) {
    silenceLeft_ = 0;
    countDownPage_ = 0;
    SetPage("countDown", 0);
  }
}

void MsgDialog::ClickOk() {
  auto action = onOk_;
  if (action) action();
  Close();
}

void MsgDialog::ClickCancel() {
  auto action = onCancel_;
  if (action) action();
  Close();
}

void MsgDialog::SetHookTicked(bool ticked) {
  if (onHook_) onHook_(ticked);
}

}  // namespace quest
