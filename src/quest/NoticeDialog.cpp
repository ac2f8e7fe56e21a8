#include "quest/NoticeDialog.h"

#include <utility>

namespace quest {

void NoticeDialog::Setup(const std::string& titleBtnStyle, const std::string& content, bool isSelect,
                         std::function<void()> onOkAction, std::function<void()> cancelAction,
                         std::function<void(bool)> selectAction) {
  title_ = titleBtnStyle.substr(0, titleBtnStyle.find('|'));
  content_ = content;
  selected_ = isSelect;
  onOk_ = std::move(onOkAction);
  onCancel_ = std::move(cancelAction);
  onSelect_ = std::move(selectAction);
}

void NoticeDialog::ClickOk() {
  auto action = onOk_;
  if (action) action();
  Close();
}

void NoticeDialog::ClickCancel() {
  auto action = onCancel_;
  if (action) action();
  Close();
}

void NoticeDialog::SetSelected(bool selected) {
  selected_ = selected;
  if (onSelect_) onSelect_(selected);
}

}  // namespace quest
