/*
 * Lists march warnings by tab and lets the player set them aside, take them back, jump to the
 * target or look at the troops. Choosing a tab fixes the page and sends a request; the answer
 * comes back through the data node's event, replaces _datas, and the list renderer fills the rows
 * from it. Every frame asks again if the node is dirty and updates the rows. The event
 * subscription lasts from OnOpen to OnClose.
 */
#include "mapscreens/SlgWarningDialog.h"

#include <algorithm>
#include <any>
#include <utility>

#include "camp/buildings/CampScreenControls.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "mapscreens/ListRows.h"
#include "mapscreens/MapToolsServices.h"
#include "mapscreens/SlgSoldierListDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/RichText.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgWarningData.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_SlgWarningDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// A missing control is skipped, so a layout may leave buttons out. The actions passed in capture a
// bare this, so their owner has to outlive the button's clicks.
void Tapped(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// The warning whose marching players the troop list shows: the list keeps pointers into it.
std::shared_ptr<const pbproto::SlgWarningInfo>& ShownInTroopList() {
  // One slot for the whole program: a warning stays alive here, even after the troop list closes,
  // until the next one takes its place.
  static std::shared_ptr<const pbproto::SlgWarningInfo> shown;
  return shown;
}

// Takes the pointer by value, so the coroutine itself keeps the warning alive while the dialog
// loads; by then the row may show another warning or be gone.
platform::Task<void> OpenTroops(std::shared_ptr<const pbproto::SlgWarningInfo> info) {
  auto dialog = co_await ui::UIHelper::OpenDialog<SlgOtherSoldierListDialog>("SlgOtherSoldierListDialog");
  if (!dialog || !info) co_return;
  // Stored before the pointers are handed over. This may free the former warning, to which the
  // list may still point, so nothing from here to Assign may suspend.
  ShownInTroopList() = info;
  std::vector<const pbproto::ISlgSoldierListPlayerInfo*> players;
  for (const auto& member : info->Members) players.push_back(&member);
  dialog->Assign(std::move(players));
}

}  // namespace detail_SlgWarningDialog

namespace warningscreen = detail_SlgWarningDialog;

// ---- SlgWarningItem ----

void SlgWarningItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_ignoreState", _ignoreState);
  f.Controller("_investigate", _investigate);
  f.Wrap("_time", _time);
  f.Control("_unitName", _unitName, "GTextField");
  f.Control("_location", _location, "GRichTextField");
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_soldierNum", _soldierNum, "GTextField");
  f.Control("_heroList", _heroList, "GList");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_btnIgnore", _btnIgnore, "GButton");
  f.Control("_btnAdd", _btnAdd, "GButton");
}

void SlgWarningItem::InitComponent() {
  if (_time) _time->SetBaseFormat("({0})");
  warningscreen::Tapped(_location, [this] { OnClickLocation(); });
  warningscreen::Tapped(_btnInfo, [this] { OnClickInfo(); });
  // The id is read at the tap, not at binding, so a reused row acts on the warning it shows now.
  // Before the first Assign there is none and the tap does nothing.
  warningscreen::Tapped(_btnIgnore, [this] {
    if (_info) worldmap::SlgWarningHelper::Ignore(_info->Id, true);
  });
  warningscreen::Tapped(_btnAdd, [this] {
    if (_info) worldmap::SlgWarningHelper::Ignore(_info->Id, false);
  });
  if (_heroList) {
    _heroList->SetItemRenderer([this](int i, platform::GObject* cell) {
      // Cells are filled from _heroes as it is when they are drawn, so an index beyond it is
      // ignored.
      if (i < 0 || static_cast<std::size_t>(i) >= _heroes.size()) return;
      if (auto* role = dynamic_cast<hero::IUnitRole*>(cell))
        role->SetInfo(hero::HeroWrapInfo(_heroes[static_cast<std::size_t>(i)]));
    });
  }
}

// Makes a new shared copy each time: the caller's entry goes when the next list arrives, and a
// troop list still opening keeps the earlier copy unchanged.
void SlgWarningItem::Assign(const pbproto::SlgWarningInfo& info, bool ignore) {
  _info = std::make_shared<const pbproto::SlgWarningInfo>(info);
  // Set before SetNumItems, because the cell renderer reads _heroes.
  _heroes = worldmap::SlgWarningInfoExtension::GetLeaderHeroes(info);
  if (_heroList) _heroList->SetNumItems(static_cast<int>(_heroes.size()));
  // The server's warning type picks the page (one before it), held at the int's end.
  platform::uitk::SelectPage(_state, core::ServerNumber::HeldDifference(static_cast<int>(info.Type), 1));
  platform::uitk::SelectPage(_ignoreState, ignore ? 1 : 0);
  platform::uitk::SelectPage(_investigate, info.Type == pbproto::SlgWarningType::SlgScout ? 1 : 0);
  if (_time) {
    _time->SetEndTime(static_cast<std::int64_t>(info.ArriveTime), {});
    _time->Refresh(true);
  }
  if (_unitName) _unitName->SetText(worldmap::SlgWarningInfoExtension::GetUnitName(info));
  if (_location) _location->SetText(worldmap::SlgViewHelper::FormatPos(info.TileIndex));
  if (_playerName) {
    const std::string abbr = worldmap::SlgViewHelper::GetAbbrClanName(info.ClanName);
    const std::string leader = worldmap::SlgWarningInfoExtension::GetLeaderPlayerName(info);
    // Clan "ABC" with leader "Lee" gives "[ABC]Lee"; without a clan it is just "Lee".
    const std::string text = abbr.empty() ? leader : "[" + abbr + "]" + leader;
    // Player-written names: escaped where the field renders markup.
    platform::SetPlainText(_playerName, text);
  }
  if (_soldierNum) {
    _soldierNum->SetVar("num", std::to_string(worldmap::SlgWarningInfoExtension::GetTotalSoldiersNum(info)));
    _soldierNum->FlushVars();
  }
}

void SlgWarningItem::Update() {
  if (_time) _time->Update();
}

void SlgWarningItem::OnClickLocation() {
  if (!_info) return;
  // The move is started and not awaited, so the dialog closes at once. Closing comes last because
  // the row belongs to the dialog and _info is needed before.
  worldmap::SlgWorldHelper::MoveTo(_info->TileIndex).Forget();
  ui::UIHelper::CloseDialog("SlgWarningDialog");
}

void SlgWarningItem::OnClickInfo() {
  if (_info) warningscreen::OpenTroops(_info).Forget();
}

// ---- SlgWarningDialog ----

SlgWarningDialog::SlgWarningDialog() {
  // Without an agent _data stays null, and every later use checks for that.
  if (core::GameAgentBase* agent = warningscreen::Agent()) _data = &agent->Get<worldmap::SlgWarningData>();
}

void SlgWarningDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnIgnoreAll", _btnIgnoreAll, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_tab", _tab, "GList");
  UIDialog::DescribeFields(f);
}

void SlgWarningDialog::InitComponent() {
  UIDialog::InitComponent();
  warningscreen::Tapped(_backBtn, [this] { Close(); });
  warningscreen::Tapped(_btnIgnoreAll, [this] { OnClickIgnoreAll(); });
  if (_tab) {
    _tab->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for data that is not an int, so such an event is
      // ignored instead of throwing.
      if (const int* index = std::any_cast<int>(&ctx.data)) SelectTab(*index);
    });
  }
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* row) {
      if (!row || i < 0 || static_cast<std::size_t>(i) >= _datas.size()) return;
      // rows_ keeps the wrapper for each row object. Whether a row counts as set aside comes from
      // the page, not from the warning, so all rows of one list agree.
      camp::CellWrapper(rows_, row)
          .Assign(_datas[static_cast<std::size_t>(i)], _page == pbproto::SlgWarningPageType::SlgPageIgnore);
    });
  }
}

void SlgWarningDialog::OnOpen() {
  // Subscribes before SelectTab sends the first request, so its answer finds a listener; the flag
  // keeps a repeated open from adding a second one.
  if (_data && !subscribed_) {
    _data->OnSlgWarningListNotify.Add(
        core::Delegate<void(const pbproto::SlgWarningListNotify&)>::Bind<&SlgWarningDialog::OnListNotify>(this));
    subscribed_ = true;
  }
  if (const auto& view = MapToolsServices::Get().viewWarning) view();
  SelectTab(0);
}

void SlgWarningDialog::SelectTab(int index) {
  // A negative index, such as -1 for no selection, becomes tab 0.
  selectedTab_ = std::max(index, 0);
  if (_tab) _tab->SetSelectedIndex(selectedTab_);
  RequestList();
}

void SlgWarningDialog::RequestList() {
  // Tabs count from 0 and pages from 1, so tab 2 asks for page 3. _page is set before the request
  // because OnListNotify compares answers with it.
  _page = static_cast<pbproto::SlgWarningPageType>(selectedTab_ + 1);
  worldmap::SlgWarningHelper::RequestList(_page);
}

void SlgWarningDialog::OnListNotify(const pbproto::SlgWarningListNotify& message) {
  // A late answer for another tab must not overwrite the one shown.
  if (message.PageType != _page) return;
  // Replaced before the row count is set, since the renderer reads _datas; an empty answer empties
  // the list.
  _datas = message.List;
  ListRows::SetNumItems(_list, rows_, static_cast<int>(_datas.size()));
}

void SlgWarningDialog::OnUpdate() {
  // The old rows stay up until the answer arrives, as asking does not clear _datas.
  if (_data && _data->IsDirty()) RequestList();
  ListRows::UpdateEach(rows_);
}

void SlgWarningDialog::OnClickIgnoreAll() {
  // With nothing listed no request is sent.
  if (_datas.empty()) return;
  std::vector<std::string> ids;
  ids.reserve(_datas.size());
  for (const auto& info : _datas) ids.push_back(info.Id);
  worldmap::SlgWarningHelper::Ignore(ids, true);
}

void SlgWarningDialog::OnClose() {
  if (_data && subscribed_) {
    // The event holds a bare pointer to this dialog, so it must be taken out here. A delegate
    // bound to the same method and object is what identifies the entry.
    _data->OnSlgWarningListNotify.Remove(
        core::Delegate<void(const pbproto::SlgWarningListNotify&)>::Bind<&SlgWarningDialog::OnListNotify>(this));
  }
  // Cleared so that opening again subscribes anew.
  subscribed_ = false;
}

}  // namespace mapscreens
