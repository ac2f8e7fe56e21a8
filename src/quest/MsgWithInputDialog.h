// The text-input box: a title ("title" or "title|left|right"), a tip, the input (starting with
// the default text when one is given) and two buttons that both hand the typed text to their
// events and close the box; the back button closes without either. The controls sit in the
// child "widget" and bind against it.
//
//   co_await ui::UIHelper::ShowMsgWithInputDialog("Rename", "New name", name, {}, [](const std::string& t) { Rename(t); });
#pragma once

#include <functional>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace quest {

class MsgWithInputDialog : public ui::UIDialog, public ui::IMsgWithInputDialog {
 public:
  void Assign(const std::string& title, const std::string& tips, const std::string& defaultText,
              std::function<void(const std::string&)> leftEvent, std::function<void(const std::string&)> rightEvent) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "MsgWithInputDialog"; }

  void ClickLeft();
  void ClickRight();
  void ClickBack();
  // What the player typed.
  void SetInputText(std::string text);

  const std::string& title() const { return title_; }
  const std::string& tips() const { return tips_; }
  const std::string& leftText() const { return leftText_; }
  const std::string& rightText() const { return rightText_; }
  std::string inputText() const;

 private:
  platform::GComponent* _widget = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _tips = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::function<void(const std::string&)> _leftEvent, _rightEvent;

  // Kept also without the controls, so that a package without them still works.
  std::string title_, tips_, leftText_, rightText_, input_;
};

}  // namespace quest
