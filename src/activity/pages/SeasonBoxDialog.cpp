/*
 * Puts a season's gift page in a dialog and adds a money bar and a timed close to what the base
 * page does. The creation arguments are parsed into _actParam, which opening uses to find the
 * bar's table row and each update uses to ask whether the season is over.
 */
#include "activity/pages/SeasonBoxDialog.h"

#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivitySystemUnlock.h"
#include "core/GameAgent.h"
#include "platform/uitk/GBasicControls.h"
#include "widget/MoneyResWidget.h"

namespace activity {

void SeasonBoxDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_close", _close, "GButton");
  MoneyGiftTemple::DescribeFields(f);
}

void SeasonBoxDialog::InitComponent() {
  MoneyGiftTemple::InitComponent();
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void SeasonBoxDialog::OnCreate(const Args& args) {
  MoneyGiftTemple::OnCreate(args);
  _actParam = ActParam::Parse(args);
}

void SeasonBoxDialog::OnOpen() {
  MoneyGiftTemple::OnOpen();
  RefreshMoney();
}

// The row is looked up by season, sub page and the SystemID in ActivityTabData. Without a row the
// bar keeps what it showed before.
void SeasonBoxDialog::RefreshMoney() {
  if (!_money) return;
  core::GameAgent* agent = core::GameAgent::Default();
  const config::SystemUnlockID shown = agent ? agent->Get<ActivityTabData>().SystemID : config::SystemUnlockID{};
  const config::ActivitySystemUnlock* row =
      ActivityTemplateHelper::GetSysUnlockConfig(_actParam.seasonID, _actParam.subID, shown);
  if (!row) return;
  _money->SetShowList(row->Money);
  _money->Refresh(true);
  if (_money->Content()) _money->Content()->SetVisible(!row->Money.empty());
}

void SeasonBoxDialog::OnUpdate() {
  MoneyGiftTemple::OnUpdate();
  if (_money) _money->Update();
  // _closing lets the request go out once, even if updates still arrive after Close().
  if (!_closing && ActivityTemplateHelper::IsOutTime(_actParam.seasonID)) {
    _closing = true;
    Close();
  }
}

}  // namespace activity
