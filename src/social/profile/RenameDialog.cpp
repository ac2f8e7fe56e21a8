/*
 * Carries a rename from opening to closing. Opening remembers the current name and works out the
 * cost; OK checks the typed name and sends it; OnUpdate then waits for the player's data to show
 * another name. _oldName serves both ends: it refuses an unchanged name on OK and reveals the new
 * one in OnUpdate. Sending the request does not close the dialog, only a changed stored name does.
 * Refresh has to run before OK is judged, since it sets _checkItemsOK and _needItems.
 */
#include "social/profile/RenameDialog.h"

#include "config/rules/Social.h"
#include "core/GameAgentBase.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/player.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/tasks/Delay.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "social/profile/DecorationData.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"

namespace social {

namespace detail_RenameDialog {

void RenameTip(std::string_view key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }

core::GameAgentBase* AgentNow() { return core::GameAgentBase::Default(); }

}  // namespace detail_RenameDialog

using namespace detail_RenameDialog;

void RenameDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_input", _input, "GTextInput");
  f.Controller("_numItem", _numItem);
  f.Wrap("_cost1", _cost1);
  f.Wrap("_cost2", _cost2);
  f.Control("_okBtn", _okBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void RenameDialog::InitComponent() {
  // The fields the framework did not find at the top level live in the content component.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_widget && !_numItem) _numItem = _widget->GetController("numItem");
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnOkBtnClicked(); });
}

void RenameDialog::OnOpen() {
  core::GameAgentBase* agent = AgentNow();
  _oldName = agent ? agent->Get<player::PlayerData>().info.playerName : std::string();
  Refresh();
}

void RenameDialog::Refresh() {
  _checkItemsOK = true;
  _needItems.clear();
  core::GameAgentBase* agent = AgentNow();
  const std::int32_t renames =
      agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueChangeNamesTimes, 0) : 0;
  // With a limit of 1, a player with 0 renames pays nothing and one with 1 rename pays. In the
  // free case the list stays empty and _checkItemsOK stays true.
  if (agent && renames >= config::ParameterTable::PlayerChangeNameFreeTimes) {
    _checkItemsOK = item::ItemHelper::CalCanUp(*agent, config::ParameterTable::PlayerChangeNameNeedItems, &_needItems);
  }
  SetConsumeItems();
}

int RenameDialog::SetConsumeItems() {
  core::GameAgentBase* agent = AgentNow();
  int shown = 0;
  for (const auto& [id, count] : _needItems) {
    // An entry without a positive count takes no cell and does not advance shown, so the next one
    // leaves no gap.
    if (count < 1) continue;
    const std::shared_ptr<widget::UnitConsumeAsset>& cell = shown == 0 ? _cost1 : _cost2;
    if (cell) {
      cell->SetItem(item::ItemHelper::GetIcon(id).value_or(""), count, agent ? item::BuyHelper::GetMoneyNum(*agent, id) : 0,
                    false, false);
    }
    ++shown;
  }
  // The page index is the number of cells shown: 0 for a free rename, 2 for two items.
  if (_numItem && shown < _numItem->PageCount()) _numItem->SetSelectedIndex(shown);
  return shown;
}

void RenameDialog::SetName(const std::string& name) {
  if (_input) _input->SetText(name);
}

void RenameDialog::OnOkBtnClicked() {
  core::GameAgentBase* agent = AgentNow();
  // The cost is judged before the name: the source dialog opens for the first item in cost order
  // that falls short, and the input is not looked at.
  if (!_checkItemsOK) {
    for (const auto& [id, count] : _needItems) {
      if (agent && item::BuyHelper::GetMoneyNum(*agent, id) < count) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
        break;
      }
    }
    return;
  }
  const std::string name = _input ? _input->Text() : std::string();
  if (name.empty()) {
    RenameTip("NameMustNoEmpty");
    return;
  }
  if (!_oldName.empty() && _oldName == name) {
    RenameTip("RenameSameName");
    return;
  }
  // The check shows its own tip, so a refusal returns here without another.
  if (!_input || !ui::UIHelper::CheckCharValidityWithTip(*_input)) return;
  if (!agent) return;
  pbproto::PlayerInfoChangeRequest req;
  req.reqType = pbproto::PlayerInfoChangeRequestType::PlayerInfoChangeName;
  req.Setparam2(name);
  agent->Get<DecorationData>().SendReq(req);
}

void RenameDialog::OnUpdate() {
  core::GameAgentBase* agent = AgentNow();
  if (closing_ || !agent) return;
  const auto& me = agent->Get<player::PlayerData>();
  if (me.IsDirty() && me.info.playerName != _oldName) {
    // Set before the task starts, so that later updates return early and do not start a second
    // close while the first one waits.
    closing_ = true;
    DelayClose().Forget();
  }
}

platform::Task<void> RenameDialog::DelayClose() {
  // Yielding first lets OnUpdate return before the dialog is closed.
  co_await platform::Yield();
  Close();
}

}  // namespace social
