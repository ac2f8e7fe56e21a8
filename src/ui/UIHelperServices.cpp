// The dialog services of UIHelper: dialogs by row name, tips, confirm boxes,
// help texts and the stage-wide input switch.
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Stage.h"
#include "ui/UIHelper.h"

namespace ui {

std::shared_ptr<platform::TimerHandle> UIHelper::disableInputTimer_;
std::function<void()> UIHelper::disableInputCallback_;

namespace detail_UIHelperServices {
UITextSource::Lookup& TextLookup() {
  static UITextSource::Lookup lookup;
  return lookup;
}
}  // namespace detail_UIHelperServices

void UITextSource::SetLookup(Lookup lookup) { detail_UIHelperServices::TextLookup() = std::move(lookup); }

const std::string* UITextSource::Find(std::string_view key) {
  auto& lookup = detail_UIHelperServices::TextLookup();
  return lookup ? lookup(key) : nullptr;
}

std::string UITextSource::GetStr(std::string_view key) {
  const std::string* text = Find(key);
  return text ? *text : std::string(key);
}

void UIHelper::CloseALLPopop() { UIDialogManager::Instance().CloseAllPop(); }

bool UIHelper::IsDialogVisible(std::string_view name) {
  auto dialog = UIDialogManager::Instance().GetDialog(name);
  return dialog && dialog->state == State::Visible;
}

bool UIHelper::ContainsDialog(std::string_view name, bool onlyShow) {
  const UITemplateRow* row = UITemplateSource::Find(name);
  if (!row) return false;
  auto dialog = UIDialogManager::Instance().GetDialog(row->Name);
  if (!dialog) return false;
  if (!onlyShow) return true;
  return dialog->state == State::LoadingPkg || dialog->state == State::UIReady || dialog->state == State::Visible;
}

bool UIHelper::IsOpeningUI() { return UIDialogManager::Instance().IsOpening(); }

float UIHelper::GetLastCloseTime() { return UIDialogManager::LastCloseTime; }

std::string UIHelper::GetActiveTopDialogName() {
  auto top = UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  return top ? top->dialogName : std::string();
}

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowTip(std::string text) {
  // Tips asked for in one frame all reach the one dialog: the first open
  // creates it, the others are merged into that open by the manager.
  co_await platform::Yield();
  auto dialog = co_await OpenDialog<UIDialog>("SystemTipDialog");
  if (auto* tip = dynamic_cast<ISystemTipDialog*>(dialog.get())) {
    tip->SetText(text);
  } else if (dialog) {
    platform::Debug::LogError("[UIHelper] SystemTipDialog takes no tip text");
  }
  co_return dialog;
}

void UIHelper::ShowTipWithKey(std::string_view key) { ShowTip(UITextSource::GetStr(key)).Forget(); }

void UIHelper::ShowUnderConstructionTip() { ShowTipWithKey("UnderConstruction"); }

namespace detail_UIHelperServices {
IMsgDialog* AsMsgDialog(const std::shared_ptr<UIDialog>& dialog) {
  auto* box = dynamic_cast<IMsgDialog*>(dialog.get());
  if (dialog && !box) platform::Debug::LogError("[UIHelper] MsgDialog is no message box");
  return box;
}
}  // namespace detail_UIHelperServices

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowMsgDialog(std::string title, std::string content,
                                                                  std::function<void()> onOkAction,
                                                                  std::function<void()> cancelAction,
                                                                  std::int64_t silenceTime) {
  auto dialog = co_await OpenDialog<UIDialog>("MsgDialog");
  if (IMsgDialog* box = detail_UIHelperServices::AsMsgDialog(dialog)) {
    if (silenceTime > 0) box->SetSilenceCountDown(silenceTime);
    box->Setup(title, content, std::move(onOkAction), std::move(cancelAction));
  }
  co_return dialog;
}

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowMsgDialogWithHook(
    std::string title, std::string content, std::string hookContent, std::function<void()> onOkAction,
    std::function<void()> cancelAction, std::function<void(bool)> hookAction, std::int64_t silenceTime) {
  auto dialog = co_await OpenDialog<UIDialog>("MsgDialog");
  if (IMsgDialog* box = detail_UIHelperServices::AsMsgDialog(dialog)) {
    if (silenceTime > 0) box->SetSilenceCountDown(silenceTime);
    box->SetupWithHook(title, content, hookContent, std::move(onOkAction), std::move(cancelAction),
                       std::move(hookAction));
  }
  co_return dialog;
}

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowMsgDialogTopLayer(std::string titleBtnStyle,
                                                                          std::string content,
                                                                          std::function<void()> onOkAction,
                                                                          std::function<void()> cancelAction) {
  UIConfig config = GetConfig("MsgDialog");
  if (config.DialogName.empty()) co_return nullptr;
  config.Layer = UILayer::TopMost;
  config.TopLayerOffset = 100;
  co_await LoadCommons(false);
  auto dialog = co_await UIDialogManager::Instance().Open(std::move(config), UIDialog::Args{});
  if (IMsgDialog* box = detail_UIHelperServices::AsMsgDialog(dialog)) {
    box->Setup(titleBtnStyle, content, std::move(onOkAction), std::move(cancelAction));
  }
  co_return dialog;
}

void UIHelper::ShowHelp(const UIDialog& dialog) {
  const UITemplateRow* row = UITemplateSource::Find(dialog.Params.DialogName);
  if (!row) return;
  ShowHelpImpl(row->HelpKey.empty() ? row->Name : row->HelpKey).Forget();
}

void UIHelper::ShowHelp(std::string_view helpKey) { ShowHelpImpl(std::string(helpKey)).Forget(); }

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowHelpImpl(std::string helpKey) {
  const std::string textKey = helpKey + "_Help";
  auto dialog = co_await OpenDialog<UIDialog>("TextDialog");
  auto* box = dynamic_cast<ITextDialog*>(dialog.get());
  if (!box) {
    if (dialog) platform::Debug::LogError("[UIHelper] TextDialog takes no help text");
    co_return dialog;
  }
  const std::string titleKey = helpKey + "_Title";
  const std::string title =
      UITextSource::HasStr(titleKey) ? UITextSource::GetStr(titleKey) : UITextSource::GetStr("DefaultHelpTitle");
  box->Assign(title, UITextSource::GetStr(textKey), std::string());
  co_return dialog;
}

void UIHelper::SetDisableInput(bool value, float delayRecover, std::function<void()> callback) {
  platform::Stage::Inst().SetTouchable(!value);
  if (!value || delayRecover <= 0) return;
  if (disableInputTimer_) {
    // The pending recovery is superseded: its timer must never re-enable
    // input later, but its caller's work still runs, now.
    disableInputTimer_->Cancel();
    disableInputTimer_.reset();
    auto superseded = std::move(disableInputCallback_);
    disableInputCallback_ = nullptr;
    if (superseded) superseded();
  }
  disableInputCallback_ = std::move(callback);
  auto handle = std::make_shared<std::weak_ptr<platform::TimerHandle>>();
  disableInputTimer_ = platform::Timers::CallLater(delayRecover, [handle] {
    // Only the current timer recovers; a cancelled one never reaches here.
    if (disableInputTimer_ != handle->lock()) return;
    disableInputTimer_.reset();
    auto done = std::move(disableInputCallback_);
    disableInputCallback_ = nullptr;
    platform::Stage::Inst().SetTouchable(true);
    if (done) done();
  });
  *handle = disableInputTimer_;
}

bool UIHelper::CheckCharValidity(const platform::GTextInput& textField) { return textField.IsValid(); }

bool UIHelper::CheckCharValidityWithTip(const platform::GTextInput& textField) {
  if (CheckCharValidity(textField)) return true;
  ShowTipWithKey("InvalidChar");
  return false;
}

}  // namespace ui
