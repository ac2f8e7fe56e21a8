/*
 * Runs the notice box: a confirm box with an optional tick box. InitComponent finds the controls,
 * Setup fills in texts, actions and pages, and OnOpen attaches the clicks, which read the actions
 * when tapped. OK and cancel go through the shared RunAndClose, while the tick box only reports
 * its state.
 */
#include "quest/NoticeDialog.h"

#include <utility>

#include "quest/MsgDialog.h"

namespace quest {

namespace detail_NoticeDialog {
template <class T>
T* Find(platform::GComponent* root, std::string_view name) {
  return root ? dynamic_cast<T*>(root->GetChild(name)) : nullptr;
}
}  // namespace detail_NoticeDialog

void NoticeDialog::InitComponent() {
  using detail_NoticeDialog::Find;
  UIDialog::InitComponent();
  if (!Content) return;
  _widget = Find<platform::GComponent>(Content.get(), "widget");
  // Controls and controllers are both taken from "widget" when it exists, otherwise from the
  // content itself.
  platform::GComponent* root = _widget ? _widget : Content.get();
  _title = Find<platform::GTextField>(root, "title");
  _text = Find<platform::GTextField>(root, "text");
  _okBtn = Find<platform::GButton>(root, "okBtn");
  _cancelBtn = Find<platform::GButton>(root, "cancelBtn");
  _selectBtn = Find<platform::GButton>(root, "selectBtn");
  _backBtn = Find<platform::GButton>(root, "backBtn");
  stateController_ = root->GetController("state");
  _showSelect = root->GetController("showSelect");
  // The select control is a tick box: a tap toggles it before the change is reported.
  if (_selectBtn) _selectBtn->SetMode(platform::GButton::Mode::Check);
}

void NoticeDialog::Setup(const std::string& titleBtnStyle, const std::string& content, bool isSelect,
                         std::function<void()> onOkAction, std::function<void()> cancelAction,
                         std::function<void(bool)> selectAction) {
  if (!titleBtnStyle.empty()) {
    const auto parts = SplitTitleStyle(titleBtnStyle);
    title_ = parts[0];
    if (_title) _title->SetText(title_);
    // Captions change only with exactly three parts: "Notice|Go|Later" names both buttons,
    // "Notice" neither.
    if (parts.size() == 3) {
      if (_okBtn) _okBtn->SetTitle(parts[1]);
      if (_cancelBtn) _cancelBtn->SetTitle(parts[2]);
    }
  }
  if (!stateController_) stateController_ = FindController(Content.get(), "widget/state");
  content_ = content;
  if (_text) _text->SetText(content_);
  onOkClick = std::move(onOkAction);
  onCancelClick = std::move(cancelAction);
  onSelectAction = std::move(selectAction);
  // The starting state is stored directly and not through SetSelected, which would report it to
  // the select action as if the player had changed it.
  selected_ = isSelect;
  if (_selectBtn) _selectBtn->SetSelected(isSelect);
  // Both pages are chosen from the members, since the parameters have been moved from above.
  SelectPage(_showSelect, onSelectAction ? 1 : 0);
  SelectPage(stateController_, onCancelClick ? 0 : 1);
}

void NoticeDialog::OnOpen() {
  UIDialog::OnOpen();
  // A box can open more than once. Without this check each opening would add another set of
  // handlers, and one tap would run its action several times.
  if (attached_) return;
  attached_ = true;
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOk(); });
  if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { ClickCancel(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { ClickCancel(); });
  if (_selectBtn) {
    _selectBtn->OnClick().Add([this](platform::EventContext&) {
      selected_ = _selectBtn->Selected();
      if (onSelectAction) onSelectAction(selected_);
    });
  }
}

// Closes directly, so onFinish does not run either, unlike after a button.
void NoticeDialog::OnClickMask() { Close(); }

void NoticeDialog::ClickOk() { RunAndClose(*this, onOkClick, onFinish); }

void NoticeDialog::ClickCancel() { RunAndClose(*this, onCancelClick, onFinish); }

// The control and the member are both set before the report, so an action that asks selected()
// gets the new state.
void NoticeDialog::SetSelected(bool selected) {
  if (_selectBtn) _selectBtn->SetSelected(selected);
  selected_ = selected;
  if (onSelectAction) onSelectAction(selected);
}

}  // namespace quest
