/*
 * Runs a box that asks the player for a text. InitComponent finds the controls and attaches the
 * clicks, Assign fills in the texts and the two events, and a tap on the left or right button
 * hands the current text to its event and closes the box.
 */
#include "quest/MsgWithInputDialog.h"

#include <utility>

#include "quest/MsgDialog.h"

namespace quest {

namespace detail_MsgWithInputDialog {
// Gives null for a null root, a missing child or a child of another type, so callers need a single
// null check.
template <class T>
T* Find(platform::GComponent* root, std::string_view name) {
  return root ? dynamic_cast<T*>(root->GetChild(name)) : nullptr;
}
}  // namespace detail_MsgWithInputDialog

void MsgWithInputDialog::InitComponent() {
  using detail_MsgWithInputDialog::Find;
  UIDialog::InitComponent();
  if (!Content) return;
  _widget = Find<platform::GComponent>(Content.get(), "widget");
  // Without a child "widget" the controls are looked up directly in the content.
  platform::GComponent* root = _widget ? _widget : Content.get();
  _title = Find<platform::GTextField>(root, "title");
  _tips = Find<platform::GTextField>(root, "tips");
  _input = Find<platform::GTextInput>(root, "input");
  _leftBtn = Find<platform::GButton>(root, "leftBtn");
  _rightBtn = Find<platform::GButton>(root, "rightBtn");
  _backBtn = Find<platform::GButton>(root, "backBtn");
  if (_input) input_ = _input->Text();
  if (_leftBtn) _leftBtn->OnClick().Add([this](platform::EventContext&) { ClickLeft(); });
  if (_rightBtn) _rightBtn->OnClick().Add([this](platform::EventContext&) { ClickRight(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { ClickBack(); });
}

void MsgWithInputDialog::Assign(const std::string& title, const std::string& tips, const std::string& defaultText,
                                std::function<void(const std::string&)> leftEvent,
                                std::function<void(const std::string&)> rightEvent) {
  if (!title.empty()) {
    const auto parts = SplitTitleStyle(title);
    title_ = parts[0];
    if (_title) _title->SetText(title_);
    if (parts.size() == 3) {
      leftText_ = parts[1];
      rightText_ = parts[2];
      if (_leftBtn) _leftBtn->SetTitle(leftText_);
      if (_rightBtn) _rightBtn->SetTitle(rightText_);
    }
  }
  if (!defaultText.empty()) SetInputText(defaultText);
  tips_ = tips;
  if (_tips) _tips->SetText(tips_);
  _leftEvent = std::move(leftEvent);
  _rightEvent = std::move(rightEvent);
}

void MsgWithInputDialog::SetInputText(std::string text) {
  if (_input) {
    _input->Type(text);
  }
  // The move comes last, because Type still needs the text above.
  input_ = std::move(text);
}

// Typing changes the control and not input_, so the control's text comes first and the member
// serves only when there is no control.
std::string MsgWithInputDialog::inputText() const { return _input ? _input->Text() : input_; }

void MsgWithInputDialog::ClickLeft() {
  // The event runs from a copy: it may call Assign on this box, which would replace the stored
  // function while it is running.
  auto event = _leftEvent;
  if (event) event(inputText());
  Close();
}

void MsgWithInputDialog::ClickRight() {
  auto event = _rightEvent;
  if (event) event(inputText());
  Close();
}

void MsgWithInputDialog::ClickBack() { Close(); }

}  // namespace quest
