// The help and long-text box: a title, a content text and a footer (empty
// when none). UIHelper::ShowHelp opens it with a help key's texts.
//
//   ui::UIHelper::ShowHelp("Bag");   // "Bag_Title" (or "DefaultHelpTitle") over "Bag_Help"
#pragma once

#include <string>

#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace ui {

class TextDialog : public UIDialog, public ITextDialog {
 public:
  void Assign(const std::string& title, const std::string& content, const std::string& footer) override;
  std::string BindClassName() const override { return "TextDialog"; }

  const std::string& title() const { return title_; }
  const std::string& content() const { return content_; }
  const std::string& footer() const { return footer_; }

 private:
  std::string title_, content_, footer_;
};

}  // namespace ui
