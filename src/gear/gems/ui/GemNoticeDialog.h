// A short animated notice of a gem success or failure that closes itself when its transition
// ends; a mask tap skips it. OpenGemStoneNoticeDialog opens it and runs the callback (the gem
// screen's result queue) when the notice is disposed.
//
//   gear::OpenGemStoneNoticeDialog(false, {});
#pragma once

#include <functional>
#include <string>

#include "ui/UIDialog.h"

namespace platform {
class Transition;
}

namespace gear {

class GemNoticeDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemNoticeDialog"; }
  void InitComponent() override {}
  void OnClickMask() override { Close(); }

  // Page 0 and `_seccess` for success, page 1 and `_fail` for failure; closes when it ends.
  void Assign(bool isSuccess);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _page = nullptr;
  platform::Transition* _seccess = nullptr;
  platform::Transition* _fail = nullptr;
};

// Opens the notice, assigns it once open and, when `callback` is set, runs it on dispose.
void OpenGemStoneNoticeDialog(bool isSuccess, std::function<void()> callback);

}  // namespace gear
