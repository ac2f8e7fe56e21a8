/*
 * Plays the transition for a gem success or failure and closes the dialog when it completes. The
 * opening helper hangs the caller's callback on disposal, so the callback runs however the dialog
 * ends.
 */
#include "gear/gems/ui/GemNoticeDialog.h"

#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"

namespace gear {

void GemNoticeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_page", _page);
  f.Transition("_seccess", _seccess);
  f.Transition("_fail", _fail);
  UIDialog::DescribeFields(f);
}

void GemNoticeDialog::Assign(bool isSuccess) {
  const int page = isSuccess ? 0 : 1;
  if (_page && page < _page->PageCount()) _page->SetSelectedIndex(page);
  platform::Transition* transition = isSuccess ? _seccess : _fail;
  // No transition means no completion callback, so the dialog closes at once and a caller waiting
  // for its disposal still continues.
  if (!transition) {
    Close();
    return;
  }
  transition->Play([this] { Close(); });
}

void OpenGemStoneNoticeDialog(bool isSuccess, std::function<void()> callback) {
  hero::OpenDialogByName("GemNoticeDialog", [isSuccess, callback = std::move(callback)](ui::UIDialog& dialog) {
    if (callback) {
      // A handler already set on OnDispose is wrapped and runs before the callback; plain
      // assignment would drop it.
      auto previous = dialog.OnDispose;
      dialog.OnDispose = [previous, callback](ui::UIDialog& d) {
        if (previous) previous(d);
        callback();
      };
    }
    if (auto* notice = dynamic_cast<GemNoticeDialog*>(&dialog)) notice->Assign(isSuccess);
  }).Forget();
}

}  // namespace gear
