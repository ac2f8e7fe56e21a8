// The notice box: as the confirm box, plus a tick box preset to isSelect and
// shown only when a select action is given; ticking calls that action.
//
//   co_await ui::UIHelper::ShowNoticeDialog("Notice", text, false, ok, {}, [](bool on) { SkipToday(on); });
#pragma once

#include <functional>
#include <string>

#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace quest {

class NoticeDialog : public ui::UIDialog, public ui::INoticeDialog {
 public:
  void Setup(const std::string& titleBtnStyle, const std::string& content, bool isSelect,
             std::function<void()> onOkAction, std::function<void()> cancelAction,
             std::function<void(bool)> selectAction) override;
  std::string BindClassName() const override { return "NoticeDialog"; }

  void ClickOk();
  void ClickCancel();
  void SetSelected(bool selected);

  const std::string& title() const { return title_; }
  const std::string& content() const { return content_; }
  bool selected() const { return selected_; }
  bool selectShown() const { return static_cast<bool>(onSelect_); }
  // 0 two buttons, 1 OK only.
  int statePage() const { return onCancel_ ? 0 : 1; }

 private:
  std::string title_, content_;
  bool selected_ = false;
  std::function<void()> onOk_, onCancel_;
  std::function<void(bool)> onSelect_;
};

}  // namespace quest
