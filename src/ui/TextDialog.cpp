/*
 * Binds the text box's controls and fills them; the strings are also kept in the dialog, so its
 * accessors answer even when a control is missing.
 */
#include "ui/TextDialog.h"

namespace ui {

void TextDialog::DescribeFields(BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_title", _title, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_text2", _text2, "GTextField");
  UIDialog::DescribeFields(f);
}

void TextDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) UIControlBinding::BindFields(this, _widget);
  if (Content) {
    // Runs after the binding, so a bound control wins and these names are only a fallback; a child
    // of another type casts to null.
    if (!_text) _text = dynamic_cast<platform::GTextField*>(Content->GetChild("content"));
    if (!_text2) _text2 = dynamic_cast<platform::GTextField*>(Content->GetChild("footer"));
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void TextDialog::Assign(const std::string& title, const std::string& content, const std::string& context2) {
  title_ = title;
  content_ = content;
  footer_ = context2;
  if (_title) _title->SetText(title_);
  if (_text) _text->SetText(content_);
  if (_text2) _text2->SetText(footer_);
}

}  // namespace ui
