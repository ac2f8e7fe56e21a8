#include "ui/TextDialog.h"

#include "platform/uitk/GBasicControls.h"

namespace ui {

void TextDialog::Assign(const std::string& title, const std::string& content, const std::string& footer) {
  title_ = title;
  content_ = content;
  footer_ = footer;
  if (!Content) return;
  // The labels sit under the names the package gives them, when it has them.
  for (auto [name, text] : {std::pair{"title", &title_}, std::pair{"content", &content_}, std::pair{"footer", &footer_}}) {
    if (auto* label = dynamic_cast<platform::GTextField*>(Content->GetChild(name))) label->SetText(*text);
  }
}

}  // namespace ui
