// The base of the promotional pop-ups: a go button that jumps to the promoted feature, a close
// button, a "do not show again today" check and a countdown field. Closing or going on resets
// the pop-up's daily shown mark (named after its unlock id) unless the check is selected, so
// that the automatic pop-ups offer it again the same day.
//
//   class LordAdDialog : public widget::AdBaseDialog {
//     config::SystemUnlockID UnlockId() const override { return config::SystemUnlockID::SlgCommendationAdvertisementDialog; }
//     std::int32_t JumpId() const override { return 116; }
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/SystemUnlockID.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
}  // namespace platform

namespace widget {

class TimeFieldCountDown;

// The once-a-day shown mark of a pop-up: a per-user value under the pop-up's name, valid for
// today only. The pop-up sequence sets and tests it; the pop-up dialogs delete it when the
// player leaves without "do not show again today", so the pop-up may come again the same day.
class PopupDailyRecord {
 public:
  static bool Has(const std::string& name);
  static void Set(const std::string& name);
  static void Reset(const std::string& name);
  // Leaving a pop-up dialog: the mark is deleted when its "do not show again today" check exists
  // and is not selected.
  static void OnLeave(const std::string& name, const platform::GButton* keepCheck);
};

class AdBaseDialog : public ui::UIDialog {
 public:
  // The feature the pop-up promotes; its enum name is the key of the daily shown mark.
  virtual config::SystemUnlockID UnlockId() const { return config::SystemUnlockID::None; }
  // Unix seconds at which the promotion ends (0: none); subclasses that count down use it.
  virtual std::int64_t EndTime() const { return 0; }
  // The SystemJump id that the go button jumps to; 0 jumps nowhere.
  virtual std::int32_t JumpId() const { return 0; }

  // Resets the daily mark unless "do not show again" is selected, then closes.
  virtual void GoClose();
  // The same reset, Go, then closes.
  virtual void ClickGo();
  // Where the go button leads: the jump (not awaited) when JumpId is not 0.
  virtual void Go();

  void InitComponent() override;
  void OnClickMask() override { GoClose(); }
  void DescribeFields(ui::BindFieldList& f) override;

  // The per-user storage key of the daily shown mark: the enum name of UnlockId.
  virtual std::string DailyRecordName() const;

  std::shared_ptr<TimeFieldCountDown> _time;
  platform::GButton* _goBtn = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::GButton* _close = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;

 private:
  void ResetDailyRecord();
};

}  // namespace widget
