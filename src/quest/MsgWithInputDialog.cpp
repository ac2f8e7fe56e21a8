#include "quest/MsgWithInputDialog.h"

#include <utility>

namespace quest {

void MsgWithInputDialog::Assign(const std::string& title, const std::string& tips, const std::string& defaultText,
                                std::function<void(const std::string&)> leftEvent,
                                std::function<void(const std::string&)> rightEvent) {
  const auto bar = title.find('|');
  title_ = title.substr(0, bar);
  if (bar != std::string::npos) {
    const auto second = title.find('|', bar + 1);
    // The button texts change only with exactly three parts.
    if (second != std::string::npos && title.find('|', second + 1) == std::string::npos) {
      leftText_ = title.substr(bar + 1, second - bar - 1);
      rightText_ = title.substr(second + 1);
    }
  }
  tips_ = tips;
  if (!defaultText.empty()) input_ = defaultText;
  left_ = std::move(leftEvent);
  right_ = std::move(rightEvent);
}

void MsgWithInputDialog::ClickLeft() {
  auto event = left_;
  if (event) event(input_);
  Close();
}

void MsgWithInputDialog::ClickRight() {
  auto event = right_;
  if (event) event(input_);
  Close();
}

}  // namespace quest
