/*
 * Turns the stored home tab into an opened screen and closes tab screens nobody sees. An id
 * becomes its enum name, the name finds a table row, the row gives the entry handler, and the
 * handler's click action does the opening. The trimming half works on the dialog manager alone.
 */
#include "login/HomeTabHelper.h"

#include "config/BattlePass.h"
#include "config/BattlePassTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "core/EnumTraits.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableManager.h"
#include "data/params/Login.h"
#include "login/HomeData.h"
#include "login/LoginServices.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace login {

void HomeTabHelper::SetHomeTab(config::SystemUnlockID id) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Stored before the callback runs, so a callback that calls GetHomeTab sees the new tab.
  agent->Get<HomeData>().SysID = id;
  if (refreshTab) refreshTab(id);
}

config::SystemUnlockID HomeTabHelper::GetHomeTab() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<HomeData>().SysID : config::SystemUnlockID::Main;
}

config::SystemUnlockTable& HomeTabHelper::UnlockTable() {
  config::SystemUnlockTable& table = config::SystemUnlockTable::Instance();
  // The rows come from the data bundle in memory: the load completes at once.
  if (!table.IsLoaded()) data::TableManager::Instance().LoadTable<config::SystemUnlockTable>().Forget();
  // The table is returned even after a failed load, so callers test IsLoaded again before reading
  // rows.
  if (!table.IsLoaded()) core::Log::Error("[HomeTabHelper] the SystemUnlock table cannot be loaded");
  return table;
}

void HomeTabHelper::OpenDialog() {
  const config::SystemUnlockID id = GetHomeTab();
  const auto name = core::EnumName(id);
  config::SystemUnlockTable& table = UnlockTable();
  // Rows are keyed by enum name; an id without a name, or an unloaded table, ends in the logged
  // return below.
  const config::SystemUnlock* row = name && table.IsLoaded() ? table.GetRecord(std::string(*name)) : nullptr;
  if (!row) {
    core::Log::Info("[HomeTabHelper] no SystemUnlock row for the home tab " + std::string(name ? *name : "?"));
    return;
  }
  auto handler = unlock::SysFuncHelper::GetFuncImplt(row);
  if (!handler) return;
  core::Log::Info("[HomeEntry] home tab " + row->Name + " opens " + (row->Dialog.empty() ? "nothing" : row->Dialog));
  handler->OnClicked({});
}

std::vector<std::string> HomeTabHelper::TabDialogs() { return data::ClientParameterFields::HomeTabDialogs; }

void HomeTabHelper::TrimDialogs() {
  if (!data::ClientParameterFields::TrimHomeTabDialog) return;
  ui::UIDialogManager& manager = ui::UIDialogManager::Instance();
  std::shared_ptr<ui::UIDialog> top = manager.GetUIStack().GetActiveStackTopDialog();
  for (const std::string& name : TabDialogs()) {
    if (name == "MainDialog") continue;
    std::shared_ptr<ui::UIDialog> dialog = manager.GetDialog(name);
    if (!dialog || dialog->state == ui::State::Visible) continue;
    // With WorldDialog on top, a hidden HeroDialog in another stack closes, while a hidden
    // ClanMainV2Dialog in the same stack stays. Without a top dialog, each hidden one closes.
    if (!top || top->StackID != dialog->StackID) ui::UIHelper::CloseDialog(name);
  }
}

bool MainGuideHelper::CheckKiol() {
  config::BattlePassTable& table = config::BattlePassTable::Instance();
  if (!table.IsLoaded()) return true;
  const std::vector<std::int32_t>& ids = table.GetListIdByType(4);
  if (ids.empty()) return true;
  const auto& rows = table.GetRecords(ids.front());
  if (rows.empty() || !rows.front()) return true;
  const auto& state = LoginServices::Get().battlePassRewardState;
  // A missing slot makes the condition false, whereas missing table data above makes it true.
  return state && state(ids.front(), rows.front()->Index) == 2;
}

}  // namespace login
