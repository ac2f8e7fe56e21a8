// The two small dialogs of the chapter entry: the short animation after a
// chapter's end section is won (it closes itself after NextChapterAnimDura
// seconds and then runs the opener's action), and the note that tells a player
// without the hard chapters where they unlock.
//
//   co_await modes::NextChapterDialog::OpenNextChapter([] { LeaveBattle(); });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace modes {

class NextChapterDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "NextChapterDialog"; }
  void OnOpen() override;
  void OnClose() override;
  // Opens the dialog (one instance) and, once it is open, runs onClose when it is disposed.
  // False when it did not open.
  static platform::Task<bool> OpenNextChapter(std::function<void()> onClose);

  platform::Transition* _in = nullptr;

 private:
  std::shared_ptr<platform::GTweener> _closeDelay;
};

class HardChapterPreviewDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HardChapterPreviewDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  platform::GButton* _backBtn = nullptr;
  platform::GTextField* _label = nullptr;
};

}  // namespace modes
