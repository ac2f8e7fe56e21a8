// The confirm box with an input field: a title ("title" or "title|left|right"),
// a tip, the input (starting with the default text when one is given) and two
// buttons that call their events with the input's text and close the box.
//
//   co_await ui::UIHelper::ShowMsgWithInputDialog("Rename", "New name", name, {}, [](const std::string& t) { Rename(t); });
#pragma once

#include <functional>
#include <string>

#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace quest {

class MsgWithInputDialog : public ui::UIDialog, public ui::IMsgWithInputDialog {
 public:
  void Assign(const std::string& title, const std::string& tips, const std::string& defaultText,
              std::function<void(const std::string&)> leftEvent,
              std::function<void(const std::string&)> rightEvent) override;
  std::string BindClassName() const override { return "MsgWithInputDialog"; }

  void ClickLeft();
  void ClickRight();
  // What the player typed.
  void SetInputText(std::string text) { input_ = std::move(text); }

  const std::string& title() const { return title_; }
  const std::string& tips() const { return tips_; }
  const std::string& leftText() const { return leftText_; }
  const std::string& rightText() const { return rightText_; }
  const std::string& inputText() const { return input_; }

 private:
  std::string title_, tips_, leftText_, rightText_, input_;
  std::function<void(const std::string&)> left_, right_;
};

}  // namespace quest
