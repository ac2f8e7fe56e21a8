/*
 * Asks the front server for the server list and shows it in tabs, from which the player picks one.
 * WaitReady starts the query, whose answer lands in _serverData; Refresh derives the tabs from it,
 * SetServerLists filters and sorts one tab into _serverList, and the render callbacks draw cells
 * from that state. A click on a row leads to PickServer, which rewrites the login node's selection
 * and queries again. Answer and opening can come in either order, so both call Refresh.
 */
#include "login/SelectServerDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CompositeFormat.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "core/WebLoaderHelper.h"
#include "login/LoginServices.h"
#include "net/FrontHelper.h"
#include "net/LoginHelper.h"
#include "net/SessionHooks.h"
#include "platform/engine/SecretMask.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"

namespace login {

namespace detail_SelectServerDialog {
constexpr const char* kName = "SelectServerDialog";

// Matches a player's region to the server id; the first match wins, and no data or no match gives
// null. The pointer leads into the playerlist, so it holds only until that data is replaced.
const net::LoginNode::ServerPlayer* FindPlayer(const std::optional<net::LoginNode::ServerData>& data, int region) {
  if (!data) return nullptr;
  for (const auto& p : data->playerlist) {
    if (p.region == region) return &p;
  }
  return nullptr;
}

// Picking a server: a new server-info query for it, from the boot scene.
platform::Task<> PickServer(net::LoginNode::ServerLine line, std::optional<net::LoginNode::ServerPlayer> player) {
  // line and player are by-value copies in the coroutine's frame, so they outlast the row they
  // came from even if the scene switch below takes the screen down.
  net::LoginNode* node = net::LoginHelper::Node();
  if (!node) co_return;
  net::LoginNode::SelectedServerID = line.id;
  if (!node->playerData) node->playerData.emplace();
  node->playerData->id = line.id;
  node->playerData->state = line.state;
  node->playerData->playerUid = player ? player->playerUid : std::string();
  node->playerData->addr.clear();
  node->IsNewSelect = true;
  node->gameAddress.clear();
  if (!net::SessionHooks::Game().IsBootScene()) {
    co_await core::ISceneHelper::Current().SwitchScene(core::SceneType::Boot);
    // The node is looked up again because the pointer taken before the wait may no longer be the
    // current one after a scene switch.
    node = net::LoginHelper::Node();
    if (!node) co_return;
  }
  node->BeginReqServerInfo().Forget();
  ui::UIHelper::CloseDialog(kName);
}
}  // namespace detail_SelectServerDialog

// ---- Item ----

void SelectServerDialog::Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("_serverName", _serverName);
  f.Control("_altName", _altName);
  f.Controller("_state", _state);
  f.Controller("_hasAccount", _hasAccount);
  f.Control("_playername", _playername);
  f.Control("_force", _force);
  f.Control("_head", _head);
}

void SelectServerDialog::Item::InitComponent() {
  if (!Content()) return;
  Item* self = this;
  Content()->OnClick().Add([self](platform::EventContext&) { self->OnClicked(); });
}

// Copies both records, so a later click does not depend on the screen's lists. Without a player
// _hasAccount returns to page 0, while the name, force and head keep their former content.
void SelectServerDialog::Item::Assign(const net::LoginNode::ServerLine& serverline, const net::LoginNode::ServerPlayer* player) {
  _serverLine = serverline;
  _serverPlayer = player ? std::optional<net::LoginNode::ServerPlayer>(*player) : std::nullopt;
  if (_serverName) _serverName->SetText(core::CompositeFormat::Format(ui::UITextSource::GetStr("ServerName"), serverline.id));
  if (_altName) {
    _altName->SetText(serverline.name);
    _altName->SetVisible(!serverline.name.empty());
  }
  // The enum value is the page index, so the controller's pages must stand in the order of
  // ServerState.
  if (_state) _state->SetSelectedIndex(static_cast<int>(serverline.state));
  if (_hasAccount) _hasAccount->SetSelectedIndex(player ? 1 : 0);
  if (!player) return;
  if (_playername) _playername->SetText(player->playerName);
  if (_force) {
    _force->SetText(core::CompositeFormat::Format(ui::UITextSource::GetStr("LoginServerItemFight"),
                                                  player::UITextHelper::GetFight(player->force)));
  }
  // The slot is tested first because calling an empty std::function throws.
  if (_head && LoginServices::Get().showHead) LoginServices::Get().showHead(*_head, player->decoration);
}

void SelectServerDialog::Item::OnClicked() { detail_SelectServerDialog::PickServer(_serverLine, _serverPlayer).Forget(); }

// ---- The screen ----

void SelectServerDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_tabList", _tabList);
  f.Control("_list", _list);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SelectServerDialog::WaitReady() {
  // The query runs beside the framework's readiness; it holds the screen only weakly.
  ReqServerList().Forget();
  co_return co_await UIDialog::WaitReady();
}

void SelectServerDialog::InitComponent() {
  std::weak_ptr<UIDialog> weak = weak_from_this();
  if (_backBtn) {
    _backBtn->OnClick().Add([weak](platform::EventContext&) {
      if (auto self = std::dynamic_pointer_cast<SelectServerDialog>(weak.lock())) self->DoClose();
    });
  }
  if (_tabList) {
    _tabList->SetItemRenderer([weak](int index, platform::GObject* btn) {
      if (auto self = std::dynamic_pointer_cast<SelectServerDialog>(weak.lock())) self->OnRenderRegions(index, btn);
    });
  }
  if (_list) {
    _list->SetItemRenderer([weak](int index, platform::GObject* item) {
      if (auto self = std::dynamic_pointer_cast<SelectServerDialog>(weak.lock())) self->OnRenderItems(index, item);
    });
  }
}

// Covers an answer that came before the opening; with no answer yet Refresh returns at once and
// ReqServerList calls it later.
void SelectServerDialog::OnOpen() { Refresh(); }

void SelectServerDialog::OnClose() {
  ui::ListRows::DropGone(items_);  // a destroyed cell's wrapper is not disposed: its controls are gone
  for (auto& [cell, item] : items_) item->Dispose();
  items_.clear();
}

// After the wait the method works through weak and self, not through this, as the screen may be
// gone by then. An answer for a closed screen is dropped, and an error leaves _serverData as it
// was.
platform::Task<> SelectServerDialog::ReqServerList() {
  std::weak_ptr<UIDialog> weak = weak_from_this();
  const std::string url =
      net::FrontHelper::GenServerListRequest(net::LoginHelper::GetFrontUrl(), net::LoginHelper::GetSDKOpenIDOrAccount());
  core::WebLoaderHelper::ResultJson<net::LoginNode::ServerData> answer =
      co_await core::WebLoaderHelper::GetJson<net::LoginNode::ServerData>(url);
  // The error names the address, whose signed query is masked on the screen as in the log.
  const std::string error = platform::MaskSecrets(answer.error.value_or(std::string()));
  std::optional<net::LoginNode::ServerData> data;
  if (!answer.error) data = std::move(answer.value);
  auto self = std::dynamic_pointer_cast<SelectServerDialog>(weak.lock());
  if (!self || self->state == ui::State::Close) co_return;
  if (!error.empty()) {
    core::Log::Error("[SelectServerDialog] " + error);
    ui::UIHelper::ShowMsgDialog("", error, [weak] {
      if (auto d = std::dynamic_pointer_cast<SelectServerDialog>(weak.lock())) d->DoClose();
    }).Forget();
    co_return;
  }
  self->_serverData = std::move(data);
  self->Refresh();
}

void SelectServerDialog::Refresh() {
  if (!_serverData || !Content || Content->IsDisposed()) return;
  // The range tabs run from the highest id down: an id from the front server beyond the last
  // range tab would make millions of tabs, so it is left out of them (it stays in the other tabs).
  int maxId = 0;
  for (const auto& line : _serverData->svrlist) {
    if (line.id > MAX_RANGED_ID) {
      core::Log::Error("[SelectServerDialog] server " + std::to_string(line.id) + " lies beyond the range tabs");
      continue;
    }
    maxId = std::max(maxId, line.id);
  }
  // A highest id of 250 gives _tabMax 2 and 2 + 3 = 5 tabs: the two fixed ones, then 201-300,
  // 101-200 and 1-100. _tabMax and _selectTab are set before the tab list is filled, since
  // OnRenderRegions reads both.
  _tabMax = maxId / RANGE;
  _selectTab = _serverData->playerlist.empty() ? TAB_RECOMMEND_SERVERS : TAB_MY_SERVERS;
  if (_tabList) _tabList->SetNumItems(_tabMax + 3);
  SetServerLists(_selectTab);
}

std::string SelectServerDialog::TabTitle(int index) const {
  if (index == TAB_MY_SERVERS) return ui::UITextSource::GetStr("MyServers");
  if (index == TAB_RECOMMEND_SERVERS) return ui::UITextSource::GetStr("RecommendServers");
  // With _tabMax 2, index 3 starts at (2 - 3 + 2) * 100 + 1 = 101, so the title shows 101 and 200.
  const int start = RangeStart(index);
  return core::CompositeFormat::Format(ui::UITextSource::GetStr("RegionServer"), start, start + RANGE - 1);
}

void SelectServerDialog::OnRenderRegions(int index, platform::GObject* btn) {
  auto* button = dynamic_cast<platform::GButton*>(btn);
  if (!button) return;
  button->SetTitle(TabTitle(index));
  button->SetSelected(index == _selectTab);
  // The same button can come back for another index. emplace leaves an existing entry alone, so
  // the index is written over it; the click handler is added once per button and looks the index
  // up when clicked, as one handler per rendering would fire repeatedly.
  auto [it, added] = tabIndexes_.emplace(btn, index);
  it->second = index;
  if (!added) return;
  std::weak_ptr<UIDialog> weak = weak_from_this();
  button->OnClick().Add([weak, btn](platform::EventContext&) {
    auto self = std::dynamic_pointer_cast<SelectServerDialog>(weak.lock());
    if (!self) return;
    auto found = self->tabIndexes_.find(btn);
    if (found != self->tabIndexes_.end()) self->OnTabClicked(found->second);
  });
}

void SelectServerDialog::OnTabClicked(int index) {
  _selectTab = index;
  if (_tabList) _tabList->RefreshVirtualList();
  SetServerLists(index);
}

// Index 1 takes the servers in state New, 2 and up an id range, and the rest those where the user
// has a player. _serverList is filled and sorted before the row count is set, because
// OnRenderItems reads it by row index.
void SelectServerDialog::SetServerLists(int tabIndex) {
  _serverList.clear();
  if (!_serverData) return;
  const auto& servers = _serverData->svrlist;
  if (tabIndex == TAB_RECOMMEND_SERVERS) {
    for (const auto& s : servers) {
      if (s.state == net::ServerState::New) _serverList.push_back(s);
    }
  } else if (tabIndex >= 2) {
    const int start = RangeStart(tabIndex);
    for (const auto& s : servers) {
      if (s.id >= start && s.id <= start + RANGE - 1) _serverList.push_back(s);
    }
  } else {
    for (const auto& s : servers) {
      if (detail_SelectServerDialog::FindPlayer(_serverData, s.id)) _serverList.push_back(s);
    }
  }
  std::stable_sort(_serverList.begin(), _serverList.end(), &SortSevers);
  ui::ListRows::SetNumItems(_list, items_, static_cast<int>(_serverList.size()));
}

// A strict order, as stable_sort needs: equal state and id give false both ways. Within one state,
// id 12 comes before id 7.
bool SelectServerDialog::SortSevers(const net::LoginNode::ServerLine& x, const net::LoginNode::ServerLine& y) {
  if (x.state != y.state) return static_cast<int>(x.state) < static_cast<int>(y.state);
  return x.id > y.id;
}

// A cell keeps its wrapper from one row to the next; a new one is bound when BoundTo rejects the
// map's entry, which starts out empty. FindPlayer's pointer is used at once, and Assign copies
// what it leads to.
void SelectServerDialog::OnRenderItems(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _serverList.size() || !item) return;
  auto& wrapper = items_[item];
  if (!ui::ListRows::BoundTo(wrapper, item)) wrapper = ui::ListRows::Bound<Item>(item);
  const auto& line = _serverList[static_cast<std::size_t>(index)];
  wrapper->Assign(line, detail_SelectServerDialog::FindPlayer(_serverData, line.id));
}

SelectServerDialog::Item* SelectServerDialog::ItemAt(int index) const {
  if (!_list) return nullptr;
  platform::GObject* cell = _list->GetItemAt(index);
  auto it = items_.find(cell);
  return it == items_.end() || !ui::ListRows::BoundTo(it->second, cell) ? nullptr : it->second.get();
}

void SelectServerDialog::DoClose() { Close(); }

}  // namespace login
