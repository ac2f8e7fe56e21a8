// The short-tip list: each text stays listed for 1.75 seconds, at most six at
// a time (the oldest goes first). UIHelper::ShowTip opens it and adds texts.
//
//   co_await ui::UIHelper::ShowTip("Saved");   // joins the list of the one open tip dialog
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace quest {

class SystemTipDialog : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  static constexpr float TipSeconds = 1.75f;
  static constexpr std::size_t MaxTips = 6;

  struct Tip {
    std::string text;
    float secondsLeft = 0;
  };

  void SetText(const std::string& text) override;
  // Ages the tips by the frame's time and drops those whose time is up.
  void OnUpdate() override;
  std::string BindClassName() const override { return "SystemTipDialog"; }

  const std::deque<Tip>& Tips() const { return tips_; }

 private:
  std::deque<Tip> tips_;
};

}  // namespace quest
