// The message box for activity screen tests, under the row name "MsgDialog": keeps every text it
// was set up with and the last OK action, so a test reads the question and answers it.
//
//   types.push_back(ui::MakeDialogType<activity::RecordingMsgBox>("MsgDialog"));
//   ASSERT_TRUE(loop.StepUntil([] { return static_cast<bool>(activity::RecordingMsgBox::onOk); }));
//   activity::RecordingMsgBox::onOk();
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace activity {

class RecordingMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string&, const std::string& content, std::function<void()> ok, std::function<void()>) override {
    contents.push_back(content);
    onOk = std::move(ok);
  }
  void SetupWithHook(const std::string&, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()>, std::function<void(bool)>) override {
    Setup("", content, std::move(ok), {});
  }
  void SetSilenceCountDown(std::int64_t) override {}
  static void Clear() {
    contents.clear();
    onOk = nullptr;
  }
  static inline std::vector<std::string> contents;
  static inline std::function<void()> onOk;
};

}  // namespace activity
