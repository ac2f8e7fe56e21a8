/*
 * Binds the pop-up's layout parts, wires its buttons and settles whether the daily shown mark
 * survives when the player leaves. The close button, a tap on the mask and the go button all run
 * ResetDailyRecord before Close; the go button also jumps in between. The mark lives in per-user
 * storage under DailyRecordName, so code that sets or tests it must use that same name.
 */
#include "widget/AdBaseDialog.h"

#include "core/EnumTraits.h"
#include "core/GameAgent.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace widget {

void AdBaseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_time", _time);
  f.Control("_goBtn", _goBtn, "GButton");
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Control("_close", _close, "GButton");
  f.Controller("_state", _state);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void AdBaseDialog::InitComponent() {
  UIDialog::InitComponent();
  // A layout may lack any of these parts; a missing button simply gets no handler.
  if (_goBtn) _goBtn->OnClick().Add([this](platform::EventContext&) { ClickGo(); });
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { GoClose(); });
  if (_time) _time->SetBaseFormat("");
}

// A value without an enum name gives an empty string, which OnLeave treats as nothing to delete.
std::string AdBaseDialog::DailyRecordName() const { return std::string(core::EnumName(UnlockId()).value_or("")); }

// A missing key reads as the default 0, so it counts as not shown.
bool PopupDailyRecord::Has(const std::string& name) { return player::UserLocalStorageHelper::GetInt(name, 0) > 0; }

void PopupDailyRecord::Set(const std::string& name) {
  player::UserLocalStorageHelper::SetInt(name, 1, core::DataValidityType::Today);
}

void PopupDailyRecord::Reset(const std::string& name) { player::UserLocalStorageHelper::DeleteKey(name); }

// A pop-up without the check keeps its mark, just as one with the check selected does.
void PopupDailyRecord::OnLeave(const std::string& name, const platform::GButton* keepCheck) {
  if (!name.empty() && keepCheck && !keepCheck->Selected()) Reset(name);
}

// The mark the automatic pop-ups set when they open the dialog: deleting it lets the pop-up come
// again today.
void AdBaseDialog::ResetDailyRecord() { PopupDailyRecord::OnLeave(DailyRecordName(), _selectBtn); }

void AdBaseDialog::GoClose() {
  ResetDailyRecord();
  Close();
}

void AdBaseDialog::ClickGo() {
  ResetDailyRecord();
  Go();
  Close();
}

void AdBaseDialog::Go() {
  if (const std::int32_t jump = JumpId(); jump != 0) {
    // The jump is not awaited, so ClickGo closes the dialog without waiting for it to finish;
    // without a default agent the dialog closes and no jump starts.
    if (core::GameAgent* agent = core::GameAgent::Default()) item::SystemJumpHelper::Jump(*agent, jump).Forget();
  }
}

}  // namespace widget
