/*
 * Shows the push kinds of a table in groups with an on/off switch each, and sends a request when a
 * switch is tapped. Refresh collects the group ids, each group's cell sorts its rows and keeps
 * only their ids, and a row is looked up again whenever it is drawn, so no row pointer is held
 * across a reload. A tap doesn't move the switch: once the player detail node is dirty, OnUpdate
 * refreshes the list and the switches are drawn from the stored settings. Without a game agent the
 * switches read as on and taps send nothing.
 */
#include "social/profile/NotificationSettingDialog.h"

#include <algorithm>

#include "config/WechatPushTable.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "data/params/SubMessageKey_1.h"
#include "item/SystemJumpHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerDetailData.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SubMsgSDKHelper.h"
#include "ui/UIHelper.h"

namespace social {

namespace detail_NotificationSettingDialog {
// Can be null, so each caller here tests the result before use.
core::GameAgentBase* NoticeAgent() { return core::GameAgentBase::Default(); }

// The push table's rows of a group as the table holds them now, in table order.
std::vector<const config::WechatPush*> GroupRows(std::int32_t group) {
  const config::WechatPushTable& table = config::WechatPushTable::Instance();
  if (!table.IsLoaded()) return {};
  const auto& rows = table.Get(group);
  // Copies pointers, not rows. They are good for immediate use only, since a reload replaces the
  // rows they point to.
  return std::vector<const config::WechatPush*>(rows.begin(), rows.end());
}

// The push table's row of that group and id as the table holds it now; none when gone.
const config::WechatPush* PushRow(std::int32_t group, std::int32_t id) {
  // Scans the group on each call; null entries are skipped, and the first row wins if an id occurs
  // twice.
  for (const config::WechatPush* row : GroupRows(group)) {
    if (row && row->ID == id) return row;
  }
  return nullptr;
}
}  // namespace detail_NotificationSettingDialog

using detail_NotificationSettingDialog::NoticeAgent;

// ---- SettingCell ----

void NotificationSettingDialog::SettingCell::Register() {
  // Has to run before a list builds its cells. Otherwise the items are not SettingCell objects,
  // and the dialog's RenderItem returns at its cast without filling them.
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<SettingCell>(); });
}

void NotificationSettingDialog::SettingCell::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_title", _title, "GTextField");
}

void NotificationSettingDialog::SettingCell::ConstructFromResource() {
  // The cell is both the owner of the fields and the component searched for them. _list is null
  // until this has run, so the renderer is set afterwards.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* row) { RenderItem(index, row); });
}

// Takes the rows by value, so sorting leaves the caller's order alone. The sort is stable: kinds
// with equal Sort keep their table order. Rows 3 (Sort 1) and 4 (Sort 0) give showData 4, 3.
void NotificationSettingDialog::SettingCell::Assgin(std::vector<const config::WechatPush*> rows, std::int32_t groupId) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const config::WechatPush* a, const config::WechatPush* b) { return a->Sort < b->Sort; });
  _group = groupId;
  showData.clear();
  for (const config::WechatPush* row : rows) showData.push_back(row->ID);
  core::GameAgentBase* agent = NoticeAgent();
  // Points into the node's own map instead of copying it, so IsOn sees later changes without a new
  // call; the pointer must not be used after the agent is gone.
  _data = agent ? &agent->Get<player::PlayerDetailData>().pushSettingList : nullptr;
  // GroupName is read from the first row after sorting; an empty group leaves the old title
  // standing.
  if (_title && !rows.empty()) _title->SetText(rows.front()->GroupName);
  if (_list) {
    // Comes after _group, showData and _data are set, because the renderer reads all three.
    _list->SetNumItems(static_cast<int>(showData.size()));
    _list->ResizeToFit();
  }
}

bool NotificationSettingDialog::SettingCell::IsOn(std::int32_t pushId) const {
  if (!_data) return true;
  const auto it = _data->find(pushId);
  // A missing entry and an entry with Closed false both count as on.
  return it == _data->end() || !it->second.Closed;
}

void NotificationSettingDialog::SettingCell::SetSwitchOn(platform::GObject* button, bool on) {
  auto* com = button ? button->AsCom() : nullptr;
  platform::Controller* c = com ? com->GetController("on") : nullptr;
  const int page = on ? 1 : 0;
  // A switch whose controller lacks the wanted page is left as it is instead of being given an
  // index out of range.
  if (c && page < c->PageCount()) c->SetSelectedIndex(page);
}

void NotificationSettingDialog::SettingCell::RenderItem(int index, platform::GObject* row) {
  auto* com = row ? row->AsCom() : nullptr;
  if (!com || index < 0 || static_cast<std::size_t>(index) >= showData.size()) return;
  // A row a reload took away since the list was counted leaves its cell as it is.
  const config::WechatPush* found = detail_NotificationSettingDialog::PushRow(_group, showData[static_cast<std::size_t>(index)]);
  if (!found) return;
  const config::WechatPush& kind = *found;
  if (auto* title = dynamic_cast<platform::GTextField*>(com->GetChild("title"))) title->SetText(kind.Desc);
  platform::GObject* button = com->GetChild("switchBtn");
  if (!button) return;
  SetSwitchOn(button, IsOn(kind.ID));
  // A reused row: one tap, one request for the kind it shows now.
  button->OnClick().Clear();
  // Captures the kind's id, not the index or the row: the index may mean another kind after the
  // next Assgin, and the row pointer may not survive a reload.
  button->OnClick().Add([this, id = kind.ID](platform::EventContext&) { OnSwitchClicked(id); });
}

// Works from the stored setting, not from the page the switch shows: a kind stored as closed sends
// Closed false, a kind with no entry sends Closed true. Until the stored setting changes, a second
// tap sends the same state again.
void NotificationSettingDialog::SettingCell::OnSwitchClicked(std::int32_t pushId) {
  core::GameAgentBase* agent = NoticeAgent();
  if (!agent) return;
  pbproto::PushSettingInfo info;
  info.PushID = pushId;
  // A kind without a stored setting is on, so the tap turns it off.
  info.Closed = IsOn(pushId);
  pbproto::PushSettingRequest req;
  req.infoList.push_back(info);
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// ---- NotificationSettingDialog ----

platform::Task<bool> NotificationSettingDialog::WaitReady() {
  // Loads the table before the base class's own wait, since Refresh lists no groups while it is
  // unloaded.
  if (!config::WechatPushTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::WechatPushTable>();
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  co_return ready;
}

void NotificationSettingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_settingList", _settingList, "GList");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void NotificationSettingDialog::InitComponent() {
  // A second binding that searches inside _widget, where the list and the OK button may sit; it
  // has to come before the handlers below, which skip null fields.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_settingList) _settingList->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOk(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void NotificationSettingDialog::OnUpdate() {
  core::GameAgentBase* agent = NoticeAgent();
  // This is how a setting stored by the server reaches the switches: the refresh assigns every
  // shown group again.
  if (agent && agent->Get<player::PlayerDetailData>().IsDirty()) Refresh();
}

// Keeps each group once, in order of first appearance: rows of groups 2, 1, 1, 2 give 2, 1. An
// unloaded table gives no groups and empties the list.
void NotificationSettingDialog::Refresh() {
  _keyList.clear();
  const auto& table = config::WechatPushTable::Instance();
  if (table.IsLoaded()) {
    for (const config::WechatPush& row : table.RawData()) {
      if (std::find(_keyList.begin(), _keyList.end(), row.Group) == _keyList.end()) _keyList.push_back(row.Group);
    }
  }
  if (_settingList) _settingList->SetNumItems(static_cast<int>(_keyList.size()));
}

void NotificationSettingDialog::RenderItem(int index, platform::GObject* cell) {
  auto* settingCell = dynamic_cast<SettingCell*>(cell);
  if (!settingCell || index < 0 || static_cast<std::size_t>(index) >= _keyList.size()) return;
  const std::int32_t group = _keyList[static_cast<std::size_t>(index)];
  settingCell->Assgin(detail_NotificationSettingDialog::GroupRows(group), group);
}

// Today's mark is written only if the subscription request returns true, but the explanation opens
// either way. Its opening is not awaited, and this dialog stays open beneath it.
void NotificationSettingDialog::ClickOk() {
  if (sdk::SubMsgSDKHelper::RequestSubscribeMessage(config::ClientParameterTable::SubMessageTmpIds_1, true)) {
    player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::SubMessageKey_1, 1, core::DataValidityType::Today);
  }
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("TurnNotificationsDialog"), ui::UIDialog::Args{}).Forget();
}

// ---- TurnNotificationsDialog ----

void TurnNotificationsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void TurnNotificationsDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

// ---- MessageSubDialog ----

void MessageSubDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_closeBtn", _closeBtn, "GButton");
  f.Control("_go", _go, "GButton");
  UIDialog::DescribeFields(f);
}

void MessageSubDialog::InitComponent() {
  if (_closeBtn) _closeBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_go) {
    _go->OnClick().Add([this](platform::EventContext&) {
      // The jump is started and not awaited, so the prompt closes at once; without an agent it
      // just closes.
      if (core::GameAgentBase* agent = NoticeAgent()) item::SystemJumpHelper::Jump(*agent, SubscribeJumpId).Forget();
      Close();
    });
  }
}

}  // namespace social
