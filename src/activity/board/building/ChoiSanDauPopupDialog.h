// The base of the building board's pop-up screens: keeps the page argument the screen is opened
// with (the main screen's ActParam), logs " Create {0}" and waits for the season's nested tables
// before the screen shows, and closes on a tap outside it.
//
//   class ActChoiSanSettlementDialog : public activity::ChoiSanDauPopupDialog { ... };
//   const config::ActivitySeason* row = Season();   // the argument's season row, or null
#pragma once

#include "activity/ActParam.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}

namespace activity {

class ChoiSanDauPopupDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  // Takes the ActParam from the argument when it holds one.
  void OnCreate(const Args& args) override;
  void OnClickMask() override { Close(); }

  ActParam _actParam;

 protected:
  const config::ActivitySeason* Season() const;
};

}  // namespace activity
