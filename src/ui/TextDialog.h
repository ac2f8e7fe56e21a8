// The long-text box: a title and up to two text blocks in one scrollable dialog (help
// and rule texts, the user agreement, the privacy policy). The back button and a tap
// on the mask close it. ExplainDialog is the same box under its own row, for activity
// rules. UIHelper::ShowHelp opens it with a help key's texts.
//
//   ui::UIHelper::ShowHelp("Bag");   // "Bag_Title" (or "DefaultHelpTitle") over "Bag_Help"
#pragma once

#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace ui {

class TextDialog : public UIDialog, public ITextDialog {
 public:
  // The second block is emptied when context2 is empty.
  void Assign(const std::string& title, const std::string& content, const std::string& context2) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(BindFieldList& f) override;
  std::string BindClassName() const override { return "TextDialog"; }

  const std::string& title() const { return title_; }
  const std::string& content() const { return content_; }
  const std::string& footer() const { return footer_; }

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GTextField* _title = nullptr;
  // The blocks bind "text" and "text2"; packages that name them "content" and "footer" are read too.
  platform::GTextField* _text = nullptr;
  platform::GTextField* _text2 = nullptr;

 private:
  std::string title_, content_, footer_;
};

class ExplainDialog : public TextDialog {
 public:
  std::string BindClassName() const override { return "ExplainDialog"; }
};

}  // namespace ui
