// The dialog services of UIHelper: dialogs by row name, tips, confirm boxes,
// help texts and the stage-wide input switch.
#include <memory>
#include <string>
#include <utility>

#include "core/CompositeFormat.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Stage.h"
#include "ui/UIHelper.h"

namespace ui {

// Timer and callback belong together: they are filled by a delayed SetDisableInput and emptied as
// a pair. There is at most one pending recovery, and a null timer means there is none.
std::shared_ptr<platform::TimerHandle> UIHelper::disableInputTimer_;
std::function<void()> UIHelper::disableInputCallback_;

namespace detail_UIHelperServices {
// Opens the registered class of a row by its name (the configuration carries no
// class, so the manager takes the one registered under the code name).
platform::Task<std::shared_ptr<UIDialog>> OpenByName(std::string name) {
  UIConfig config = UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await UIDialogManager::Instance().Open(std::move(config), UIDialog::Args{});
}

UITextSource::Lookup& TextLookup() {
  static UITextSource::Lookup lookup;
  return lookup;
}
}  // namespace detail_UIHelperServices

void UITextSource::SetLookup(Lookup lookup) { detail_UIHelperServices::TextLookup() = std::move(lookup); }

bool UITextSource::Installed() { return static_cast<bool>(detail_UIHelperServices::TextLookup()); }

// Null means either that no lookup is installed or that it does not know the key. The pointer
// refers to text owned by the lookup's side, so GetStr copies it.
const std::string* UITextSource::Find(std::string_view key) {
  auto& lookup = detail_UIHelperServices::TextLookup();
  return lookup ? lookup(key) : nullptr;
}

// A missing text yields the key itself, so the screen shows the key instead of staying blank.
// Callers that need to tell the two apart must ask HasStr first.
std::string UITextSource::GetStr(std::string_view key) {
  const std::string* text = Find(key);
  return text ? *text : std::string(key);
}

void UIHelper::CloseALLPopop() { UIDialogManager::Instance().CloseAllPop(); }

// Stricter than ContainsDialog: a dialog that is still loading or merely ready does not count.
bool UIHelper::IsDialogVisible(std::string_view name) {
  auto dialog = UIDialogManager::Instance().GetDialog(name);
  return dialog && dialog->state == State::Visible;
}

// The name has to have a template row, and the dialog is then looked up by the name in that row.
// Without onlyShow, any dialog the manager knows counts, whatever its state; with it, the dialog
// must be loading its package, ready or visible.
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

// An empty string means that there is no active dialog on the stack.
std::string UIHelper::GetActiveTopDialogName() {
  auto top = UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  return top ? top->dialogName : std::string();
}

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowTip(std::string text) {
  // Tips asked for in one frame all reach the one dialog: the first open
  // creates it, the others are merged into that open by the manager.
  co_await platform::Yield();
  auto dialog = co_await detail_UIHelperServices::OpenByName("SystemTipDialog");
  // The cast also gives null when no dialog was opened, so the branch below tests the dialog
  // again: a failed open stays quiet here, and only a dialog of the wrong class is logged. The
  // other services in this file follow the same pattern.
  if (auto* tip = dynamic_cast<ISystemTipDialog*>(dialog.get())) {
    tip->SetText(text);
  } else if (dialog) {
    platform::Debug::LogError("[UIHelper] SystemTipDialog takes no tip text");
  }
  co_return dialog;
}

// GetStr makes a string of its own before the coroutine starts, so the key need only live for this
// call. The task is not awaited.
void UIHelper::ShowTipWithKey(std::string_view key) { ShowTip(UITextSource::GetStr(key)).Forget(); }

void UIHelper::ShowUnderConstructionTip() { ShowTipWithKey("UnderConstruction"); }

namespace detail_UIHelperServices {
// Returns null without a message when the dialog was not opened at all, and logs only when it is
// open but of another class.
IMsgDialog* AsMsgDialog(const std::shared_ptr<UIDialog>& dialog) {
  auto* box = dynamic_cast<IMsgDialog*>(dialog.get());
  if (dialog && !box) platform::Debug::LogError("[UIHelper] MsgDialog is no message box");
  return box;
}
}  // namespace detail_UIHelperServices

// The callbacks reach the box only if it opens as a message box; otherwise they are dropped
// unused, and a null result tells the caller that nothing opened.
platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowMsgDialog(std::string title, std::string content,
                                                                  std::function<void()> onOkAction,
                                                                  std::function<void()> cancelAction, std::int64_t silenceTime) {
  auto dialog = co_await detail_UIHelperServices::OpenByName("MsgDialog");
  if (IMsgDialog* box = detail_UIHelperServices::AsMsgDialog(dialog)) {
    // Zero or less means no countdown, and the box is then not told about one at all.
    if (silenceTime > 0) box->SetSilenceCountDown(silenceTime);
    box->Setup(title, content, std::move(onOkAction), std::move(cancelAction));
  }
  co_return dialog;
}

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowMsgDialogWithHook(
    std::string title, std::string content, std::string hookContent, std::function<void()> onOkAction,
    std::function<void()> cancelAction, std::function<void(bool)> hookAction, std::int64_t silenceTime) {
  auto dialog = co_await detail_UIHelperServices::OpenByName("MsgDialog");
  if (IMsgDialog* box = detail_UIHelperServices::AsMsgDialog(dialog)) {
    if (silenceTime > 0) box->SetSilenceCountDown(silenceTime);
    box->SetupWithHook(title, content, hookContent, std::move(onOkAction), std::move(cancelAction), std::move(hookAction));
  }
  co_return dialog;
}

// Changes layer and offset in its own copy of the configuration, so other openings of MsgDialog
// keep their usual layer. That is why it cannot go through OpenByName, which takes the
// configuration as it stands. The style argument is passed where ShowMsgDialog passes the title.
platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowMsgDialogTopLayer(std::string titleBtnStyle, std::string content,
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

// Both callbacks receive a string and are moved into the box, so they can be handed over only
// once.
platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowMsgWithInputDialog(std::string title, std::string tip,
                                                                           std::string defaultText,
                                                                           std::function<void(const std::string&)> leftEvent,
                                                                           std::function<void(const std::string&)> rightEvent) {
  auto dialog = co_await detail_UIHelperServices::OpenByName("MsgWithInputDialog");
  if (auto* box = dynamic_cast<IMsgWithInputDialog*>(dialog.get())) {
    box->Assign(title, tip, defaultText, std::move(leftEvent), std::move(rightEvent));
  } else if (dialog) {
    platform::Debug::LogError("[UIHelper] MsgWithInputDialog is no input box");
  }
  co_return dialog;
}

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowNoticeDialog(std::string title, std::string content, bool isSelect,
                                                                     std::function<void()> onOkAction,
                                                                     std::function<void()> cancelAction,
                                                                     std::function<void(bool)> selectAction) {
  auto dialog = co_await detail_UIHelperServices::OpenByName("NoticeDialog");
  if (auto* box = dynamic_cast<INoticeDialog*>(dialog.get())) {
    box->Setup(title, content, isSelect, std::move(onOkAction), std::move(cancelAction), std::move(selectAction));
  } else if (dialog) {
    platform::Debug::LogError("[UIHelper] NoticeDialog is no notice box");
  }
  co_return dialog;
}

namespace detail_UIHelperServices {
// Kept as a shared pointer so that a box still on screen can hold on to the rules it was built
// with.
std::shared_ptr<IUIItemRules>& ItemRules() {
  static std::shared_ptr<IUIItemRules> rules;
  return rules;
}
}  // namespace detail_UIHelperServices

void IUIItemRules::Install(std::shared_ptr<IUIItemRules> rules) { detail_UIHelperServices::ItemRules() = std::move(rules); }
// The raw pointer is only for immediate use, since a later Install may free the rules behind it.
// Code that keeps them longer has to copy the shared pointer, as ShowCostItemsMsgDialog does.
IUIItemRules* IUIItemRules::Current() { return detail_UIHelperServices::ItemRules().get(); }

// Shows what an action costs. OK runs the action if the player could pay, and otherwise leads to
// the source of an item that is short.
void UIHelper::ShowCostItemsMsgDialog(std::string title, std::string formatKey, std::vector<int> cfgNeedItems,
                                      std::function<void()> okAction) {
  std::shared_ptr<IUIItemRules> rules = detail_UIHelperServices::ItemRules();
  if (!rules) {
    platform::Debug::LogError("[UIHelper] no item rules for the cost box " + formatKey);
    return;
  }
  IUIItemRules::NeedItems needItems;
  // Fills needItems as well as giving the verdict, so it must run before the text is formatted.
  // The verdict is taken when the box opens and kept for the OK button.
  const bool canPay = rules->CalCanUp(cfgNeedItems, needItems);
  const std::string content =
      core::CompositeFormat::Format(UITextSource::GetStr(formatKey), rules->CalCostItemRictText(needItems));
  // Captures the rules by shared pointer, because the button may be pressed long after this
  // function has returned.
  auto ok = [rules, canPay, needItems, okAction = std::move(okAction)] {
    if (canPay) {
      if (okAction) okAction();
      return;
    }
    for (const auto& [itemId, needed] : needItems) {
      // Counts are read afresh at the click, and the first item still short wins. With 5 of 5
      // owned for the first and 1 of 3 for the second, the source of the second opens. If
      // everything has been gathered meanwhile, no source opens.
      if (rules->OwnedCount(itemId) < needed) {
        rules->OpenItemSourceDialog(itemId, 0);
        return;
      }
    }
  };
  ShowMsgDialog(
      std::move(title), content, std::move(ok), [] {}, 0)
      .Forget();
}

void UIHelper::ShowHelp(const UIDialog& dialog) {
  const UITemplateRow* row = UITemplateSource::Find(dialog.Params.DialogName);
  if (!row) return;
  // A row without a help key of its own uses its name as the key, so a row named "Bag" would look
  // for "Bag_Help" and "Bag_Title".
  ShowHelpImpl(row->HelpKey.empty() ? row->Name : row->HelpKey).Forget();
}

// The view is copied into a string because the coroutine goes on after the caller's text may be
// gone.
void UIHelper::ShowHelp(std::string_view helpKey) { ShowHelpImpl(std::string(helpKey)).Forget(); }

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowHelpImpl(std::string helpKey) {
  const std::string textKey = helpKey + "_Help";
  auto dialog = co_await detail_UIHelperServices::OpenByName("TextDialog");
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

// Switches touch input for the whole stage. With a positive delay, input comes back by itself and
// the callback runs then; without one the callback is not kept. Suppose a call with delay 5 is
// followed 2 later by one with delay 3: the first callback runs at 2, the second at 5, when input
// returns.
void UIHelper::SetDisableInput(bool value, float delayRecover, std::function<void()> callback) {
  platform::Stage::Inst().SetTouchable(!value);
  if (!value || delayRecover <= 0) return;
  if (disableInputTimer_) {
    // The pending recovery is superseded: its timer must never re-enable
    // input later, but its caller's work still runs, now.
    disableInputTimer_->Cancel();
    disableInputTimer_.reset();
    // The old callback is moved out and the statics are emptied before it runs, so it does not
    // find itself still pending.
    auto superseded = std::move(disableInputCallback_);
    disableInputCallback_ = nullptr;
    if (superseded) superseded();
  }
  disableInputCallback_ = std::move(callback);
  // The callback has to recognise its own timer, which exists only once CallLater has returned, so
  // it gets a shared box that is filled afterwards. The box holds the timer weakly; a strong
  // reference would let timer and callback keep each other alive.
  auto handle = std::make_shared<std::weak_ptr<platform::TimerHandle>>();
  disableInputTimer_ = platform::Timers::CallLater(delayRecover, [handle] {
    // Only the current timer recovers; a cancelled one never reaches here.
    if (disableInputTimer_ != handle->lock()) return;
    disableInputTimer_.reset();
    // The pending state is cleared and input restored before the callback runs, so the callback
    // may disable input again without having its new timer or touch state overwritten here.
    auto done = std::move(disableInputCallback_);
    disableInputCallback_ = nullptr;
    platform::Stage::Inst().SetTouchable(true);
    if (done) done();
  });
  *handle = disableInputTimer_;
}

bool UIHelper::CheckCharValidity(const platform::GTextInput& textField) { return textField.IsValid(); }

// The answer comes back at once; the tip opens on its own and is not waited for.
bool UIHelper::CheckCharValidityWithTip(const platform::GTextInput& textField) {
  if (CheckCharValidity(textField)) return true;
  ShowTipWithKey("InvalidChar");
  return false;
}

// One shared set that callers may change. Hooks can be unset, so test them before calling.
UIServiceHooks& UIServiceHooks::Get() {
  static UIServiceHooks hooks;
  return hooks;
}

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowRollingTip(const pbproto::SystemTipNotify& message) {
  // Copied before the first wait, because the coroutine keeps only the reference and the caller's
  // message may be gone when it resumes.
  pbproto::SystemTipNotify copy = message;
  co_await platform::Yield();
  auto dialog = co_await detail_UIHelperServices::OpenByName("ReportDialog");
  if (auto* report = dynamic_cast<IReportDialog*>(dialog.get())) {
    report->AddText(copy);
  } else if (dialog) {
    platform::Debug::LogError("[UIHelper] ReportDialog takes no rolling notice");
  }
  co_return dialog;
}

platform::Task<std::shared_ptr<UIDialog>> UIHelper::ShowServerDialog(const std::vector<int>* serverList,
                                                                     std::vector<pbproto::RegionInfo> infoList) {
  // A null list opens nothing. Otherwise it is copied on the next line before any wait, since the
  // caller's vector need not outlive the call.
  if (!serverList) co_return nullptr;
  std::vector<int> servers = *serverList;
  auto dialog = co_await detail_UIHelperServices::OpenByName("XFSDialog");
  if (auto* box = dynamic_cast<IXFSDialog*>(dialog.get())) {
    box->Assgin(servers, infoList);
  } else if (dialog) {
    platform::Debug::LogError("[UIHelper] XFSDialog is no server list box");
  }
  co_return dialog;
}

platform::Task<std::shared_ptr<UIDialog>> UIHelper::OpenGetRewardDialog(std::vector<pbproto::ItemShowInfo> rewards,
                                                                        std::function<void()> onCloseClick) {
  UIDialogManager& manager = UIDialogManager::Instance();
  // An open reward box is replaced and not reused, so the new rewards and close callback never mix
  // with the old ones.
  if (manager.GetDialog("GetRewardDialog")) {
    // The old box goes before the new one is built.
    CloseDialog("GetRewardDialog", false);
    // Runs the manager's update here, between closing and opening, so that the open below does not
    // have to deal with the box just closed.
    manager.Update();
  }
  UIConfig config = GetConfig("GetRewardDialog");
  if (config.DialogName.empty()) co_return nullptr;
  // The flag is read from the hooks at each opening and reaches the dialog as its first argument.
  auto dialog = co_await manager.Open(std::move(config), UIDialog::Args{UIServiceHooks::Get().getRewardDialogAllowMultiple});
  if (auto* box = dynamic_cast<IGetRewardDialog*>(dialog.get())) {
    box->Assign(rewards, std::move(onCloseClick));
  } else if (dialog) {
    platform::Debug::LogError("[UIHelper] GetRewardDialog is no reward box");
  }
  co_return dialog;
}

void UIHelper::ShowTipArtifactContract(std::shared_ptr<UIDialog> dialog) {
  const UIServiceHooks& hooks = UIServiceHooks::Get();
  // An unset hook counts as not open and leads to the second box.
  if (hooks.artifactContractOpen && hooks.artifactContractOpen()) {
    ShowMsgDialog(
        UITextSource::GetStr("ContractFailDoc6Title"), UITextSource::GetStr("ContractFailDoc6Content"),
        [] { detail_UIHelperServices::OpenByName("ArtifactContractFormationDialog").Forget(); }, [] {}, 0)
        .Forget();
    return;
  }
  // The box's callback holds the dialog weakly, so a waiting box does not keep it alive. If it is
  // gone by the time OK is pressed, or was null from the start, there is nothing to close and only
  // the jump remains.
  std::weak_ptr<UIDialog> weak = dialog;
  ShowMsgDialog(
      "", UITextSource::GetStr("ContractFailDoc6"),
      [weak] {
        if (auto d = weak.lock()) d->Close();
        // The hook is looked up at the click, so one installed after the box opened is still used.
        if (UIServiceHooks::Get().jump) UIServiceHooks::Get().jump(64);
      },
      [] {}, 0)
      .Forget();
}

}  // namespace ui
