/*
 * Draws the nobility seats of the central castle, the list of past occupations and the policy
 * reward popup, all from shared models that server replies fill. The main dialog sends its
 * requests when shown, polls the dirty flags in OnUpdate and passes a redraw on to its content,
 * which copies the holder lists and lets the list renderers give each seat cell its holder. Seat
 * list n shows nobility n + 1, and nobility 1 is the single lord seat. Functions taken from
 * WorldScreenServices may be unset and are tested before use. RegisterCentralCastleCells has to
 * run before the lists create their cells, because the renderers skip a cell of any other class.
 */
#include "mapscreens/SlgCentralCastleDialog.h"

#include <algorithm>

#include "config/Decoration.h"
#include "config/DecorationTable.h"
#include "config/SlgCentralCastleNobility.h"
#include "config/SlgPolicyAward.h"
#include "config/SlgPolicyAwardTable.h"
#include "config/SlgVersion.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroSkinLoader.h"
#include "item/UnitItem.h"
#include "mapscreens/ScreenCells.h"
#include "mapscreens/SlgCommendationMainDialog.h"
#include "mapscreens/WorldScreenServices.h"
#include "net/ServerTime.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "widget/IconLoader.h"
#include "widget/TableParseHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/UnionPolicyData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace mapscreens {

namespace detail_SlgCentralCastleDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// The Decoration row of a decoration value's head; null without one.
const config::Decoration* HeadRow(const std::string& decoration) {
  const auto& headIconId = WorldScreenServices::Get().headIconId;
  // An id of 0 stands for no head, which also covers a headIconId function that is not set; the
  // table is then not asked.
  const std::int32_t id = headIconId ? headIconId(decoration) : 0;
  return id != 0 ? config::DecorationTable::Instance().Get(id) : nullptr;
}

void ShowSkin(const std::shared_ptr<hero::HeroSkinLoader>& loader, const config::Decoration& row) {
  if (loader) loader->Assign(row.SkinId, hero::SkinStyle::Cute, row.HeroId, hero::SkinUseScene::None);
}

// The vector still belongs to SlgCommendationData. Callers test for null and then use or copy the
// data at once instead of keeping the pointer.
const std::vector<pbproto::NobilityPlayer>* Holders(std::int32_t nobility) {
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<worldmap::SlgCommendationData>().GetNobilityInfoByID(nobility) : nullptr;
}

}  // namespace detail_SlgCentralCastleDialog

namespace castle = detail_SlgCentralCastleDialog;

// ---- UnitSlgPositionItem ----

void UnitSlgPositionItem::ConstructFromResource() {
  // Binding comes first because the handlers below are attached only to controls it has filled in.
  ui::UIControlBinding::BindFields(this, this);
  if (_btnAdd) {
    _btnAdd->OnClick().Add([this](platform::EventContext&) {
      // _playerData is read at the time of the click, so one handler serves the cell through later
      // Assign calls: it opens the dialog for a vacant seat and ignores an occupied one.
      if (!_playerData) ui::UIHelper::OpenDialog<SlgCommendationMainDialog>("SlgCommendationMainDialog").Forget();
    });
  }
  if (_btnLike) _btnLike->OnClick().Add([this](platform::EventContext&) { Like(); });
  if (_title) {
    _title->OnClick().Add([this](platform::EventContext&) {
      // The title panel belongs to the dialog and not to the cell, so the cell looks up the open
      // dialog and does nothing when there is none.
      auto screen = ui::UIHelper::GetDialog<SlgCentralCastleDialog>();
      if (!screen) return;
      screen->ShowTitle(worldmap::SlgCommendationUtil::GetTitleIDByNobilityID(_nobilityID));
    });
  }
  // Assign fills either the skin loader or the head, depending on the nobility, so both lead to
  // the same profile.
  if (_loader && _loader->Content()) _loader->Content()->OnClick().Add([this](platform::EventContext&) { OpenProfile(); });
  if (_head) _head->OnClick().Add([this](platform::EventContext&) { OpenProfile(); });
}

void UnitSlgPositionItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtServer", _txtServer, "GTextField");
  f.Control("_txtServer2", _txtServer2, "GTextField");
  f.Control("_txtName", _txtName, "GTextField");
  f.Wrap("_loader", _loader);
  f.Controller("_state", _state);
  f.Controller("_position", _position);
  f.Control("_btnAdd", _btnAdd, "GComponent");
  f.Control("_head", _head, "GComponent");
  f.Control("_btnLike", _btnLike, "GButton");
  f.Control("_title", _title);
}

// Fills the seat for a holder, or marks it vacant when playerData is null or has no Player. State
// page 0 is an occupied seat, 1 a vacant seat seen by the lord and 2 a vacant seat seen by others.
void UnitSlgPositionItem::Assign(const pbproto::NobilityPlayer* playerData, std::int32_t nobilityId) {
  // Keeps its own value because the pointer leads into a list that Refresh overwrites, while the
  // click handlers need the holder later.
  _playerData = playerData ? std::optional<pbproto::NobilityPlayer>(*playerData) : std::nullopt;
  _nobilityID = nobilityId;
  // Maps nobility 2, 3, 4 and 5 to pages 0, 1, 2 and 3, with anything higher held at 3. Nobility 1
  // gives -1 and leaves the page alone.
  if (nobilityId - 2 >= 0) platform::uitk::SelectPage(_position, std::min(nobilityId - 2, 3));
  const pbproto::NobilityPlayerInfo* holder = _playerData && _playerData->Player.get() ? _playerData->Player.get() : nullptr;
  // Set before the vacancy return, so that a reused cell does not keep the like count of its
  // former holder.
  if (_btnLike) _btnLike->SetTitle(holder ? std::to_string(holder->WorshipTimes) : "0");
  if (!holder) {
    core::GameAgentBase* agent = castle::Agent();
    const bool lord = agent && agent->Get<worldmap::SlgCommendationData>().IamKing();
    platform::uitk::SelectPage(_state, lord ? 1 : 2);
    return;
  }
  platform::uitk::SelectPage(_state, 0);
  // For an occupied seat the holder's own nobility decides the page; the lord's 1 - 2 = -1 is
  // raised to 0.
  platform::uitk::SelectPage(_position, std::max(_playerData->Nobility - 2, 0));
  ScreenCells::SetVarText(_txtServer, "server", std::to_string(holder->regionID));
  if (_txtServer2) {
    _txtServer2->SetVisible(!holder->RegionName.empty());
    if (!holder->RegionName.empty()) ScreenCells::SetVarText(_txtServer2, "serverName", holder->RegionName);
  }
  if (_txtName) _txtName->SetText(holder->Name);
  const config::Decoration* row = castle::HeadRow(holder->Decoration);
  if (!row) return;
  // Nobilities 1 to 3 are drawn as a hero skin, and from 4 on as a plain head through the
  // assignHead service.
  if (nobilityId < 4) {
    castle::ShowSkin(_loader, *row);
  } else if (const auto& assign = WorldScreenServices::Get().assignHead) {
    assign(_head, holder->Decoration, true, false);
  }
}

void UnitSlgPositionItem::Like() {
  // A like needs an ennobled holder with player info; a vacant seat drops the tap without a tip.
  if (!_playerData || !_playerData->Ennobled || !_playerData->Player.get()) return;
  core::GameAgentBase* agent = castle::Agent();
  if (!agent) return;
  // The comparison is strict: with a limit of 3, counts 0 to 2 send a request and a count of 3
  // shows the tip. The count is not raised here, so it changes only when the player data does.
  if (agent->Get<worldmap::SlgData>().PlayerInfo.CentralCastleWorshipTimes.Value() <
      config::ParameterTable::CentralCastleWorshipTimes) {
    worldmap::SlgCommendationHelper::RequestLike(_playerData->Player->PlayerId);
  } else {
    ui::UIHelper::ShowTipWithKey("CommendationOperateTips5");
  }
}

void UnitSlgPositionItem::OpenProfile() {
  if (!_playerData || !_playerData->Player.get()) return;
  if (const auto& open = WorldScreenServices::Get().openPlayerInfo)
    open(_playerData->Player->PlayerId, _playerData->Player->regionID);
}

// ---- UnitCentralCastleContent ----

void UnitCentralCastleContent::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list1", _list1, "GList");
  f.Control("_list2", _list2, "GList");
  f.Control("_list3", _list3, "GList");
  f.Control("_king", _king, "UnitSlgPositionItem");
}

void UnitCentralCastleContent::InitComponent() {
  Bind(_list1, 1);
  Bind(_list2, 2);
  Bind(_list3, 3);
}

// The fourth list sits in a separate component that the dialog passes in, which is why
// InitComponent binds only three. If the unit or its child "list4" is absent, _list4 is null, and
// Bind and Render both skip it.
void UnitCentralCastleContent::BindExtraContent(platform::GComponent* unit) {
  _list4 = unit ? dynamic_cast<platform::GList*>(unit->GetChild("list4")) : nullptr;
  Bind(_list4, 4);
}

void UnitCentralCastleContent::Bind(platform::GList* list, int n) {
  if (list)
    list->SetItemRenderer([this, n](int i, platform::GObject* cell) {
      auto* seat = dynamic_cast<UnitSlgPositionItem*>(cell);
      if (!seat) return;
      // The vector is chosen when a cell is drawn, so holders replaced by Refresh are picked up
      // without binding the list again.
      const std::vector<pbproto::NobilityPlayer>& holders = n == 1   ? _players1
                                                            : n == 2 ? _players2
                                                            : n == 3 ? _players3
                                                                     : _players4;
      // Seats are matched by Index, which counts from 1, and not by position in the vector. With
      // holders at Index 1 and 3 in a list of three, row 1 looks for Index 2, finds none and is
      // drawn vacant, while row 2 shows the second holder. If two holders shared an Index, the
      // first would be shown.
      auto it = std::find_if(holders.begin(), holders.end(), [i](const pbproto::NobilityPlayer& p) { return p.Index == i + 1; });
      seat->Assign(it == holders.end() ? nullptr : &*it, n + 1);
    });
}

void UnitCentralCastleContent::Render(platform::GList* list, int n) {
  if (!list) return;
  // The row count is the number of seats of this nobility and not of holders, so vacant seats
  // appear too. A negative count is raised to 0.
  list->SetNumItems(std::max(0, worldmap::SlgCommendationUtil::GetNobilityCount(n + 1)));
  list->ResizeToFit();
}

// Copies the holders of nobilities 1 to 5 and redraws all seats. The vectors are filled before the
// first Render, because the cell renderers read them.
void UnitCentralCastleContent::Refresh() {
  const auto* lords = castle::Holders(1);
  // Nobility 1 has one seat, so only the first entry is used, and a null or empty list makes the
  // seat vacant.
  if (_king) _king->Assign(lords && !lords->empty() ? &lords->front() : nullptr, 1);
  std::vector<pbproto::NobilityPlayer>* lists[] = {&_players1, &_players2, &_players3, &_players4};
  for (int n = 1; n <= 4; ++n) {
    // For n = 2 this reads nobility 3 and stores it in _players2, the same shift that the renderer
    // and Render use. A missing list clears the vector, so former holders do not stay on screen.
    const auto* holders = castle::Holders(n + 1);
    *lists[n - 1] = holders ? *holders : std::vector<pbproto::NobilityPlayer>{};
  }
  Render(_list1, 1);
  Render(_list2, 2);
  Render(_list3, 3);
  Render(_list4, 4);
}

// ---- UnitSlgTitlte ----

void UnitSlgTitlte::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitSlgTitlte::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_icon", _icon);
  f.Control("_text", _text, "GTextField");
  f.Control("_clickClose", _clickClose);
}

void UnitSlgTitlte::SetID(std::int32_t id) {
  const auto& info = WorldScreenServices::Get().titleDescInfo;
  // Without a titleDescInfo function both strings are empty and are still set, so the previous
  // title does not remain.
  const auto [text, icon] = info ? info(id) : std::pair<std::string, std::string>{};
  if (_icon) _icon->SetIcon(icon);
  if (_text) _text->SetText(text);
}

// ---- SlgCentralCastleDialog ----

SlgCentralCastleDialog::SlgCentralCastleDialog() {
  // _data stays null when there is no agent, which OnUpdate and RefreshButtons allow for.
  if (core::GameAgentBase* agent = castle::Agent()) _data = &agent->Get<worldmap::SlgCommendationData>();
}

void SlgCentralCastleDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_content", _content);
  f.Control("_unitContent", _unitContent, "GComponent");
  f.Control("_btnRecord", _btnRecord, "GButton");
  f.Control("_btnCommendation", _btnCommendation, "GButton");
  f.Control("_btnCommendationReward", _btnCommendationReward, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_btnRight", _btnRight, "GButton");
  f.Control("_btnLeft", _btnLeft, "GButton");
  f.Control("_btnAdv", _btnAdv, "GButton");
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Control("_title", _title, "UnitSlgTitlte");
  UIDialog::DescribeFields(f);
}

void SlgCentralCastleDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_btnCommendation) {
    _btnCommendation->OnClick().Add([](platform::EventContext&) {
      ui::UIHelper::OpenDialog<SlgCommendationMainDialog>("SlgCommendationMainDialog").Forget();
    });
  }
  if (_btnCommendationReward) {
    _btnCommendationReward->OnClick().Add(
        [](platform::EventContext&) { worldmap::SlgCommendationHelper::OpenCommendationRewardDialog(); });
  }
  if (_btnRecord) {
    _btnRecord->OnClick().Add(
        [](platform::EventContext&) { ui::UIHelper::OpenDialog<SlgCommendationOccupyRecordDialog>().Forget(); });
  }
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnRight) _btnRight->OnClick().Add([this](platform::EventContext&) { platform::uitk::SelectPage(_state, 1); });
  if (_btnLeft) _btnLeft->OnClick().Add([this](platform::EventContext&) { platform::uitk::SelectPage(_state, 0); });
  if (_title) _title->OnClick().Add([this](platform::EventContext&) { HideTitle(); });
  // Hands over the fourth list before OnShow runs the first Refresh, which would otherwise skip
  // that list.
  if (_content) _content->BindExtraContent(_unitContent);
  if (_btnAdv) {
    _btnAdv->OnClick().Add(
        [](platform::EventContext&) { ui::UIHelper::OpenDialog<SlgCommendationAdvertisementDialog>().Forget(); });
  }
}

// Draws what the models already hold and then asks for fresh data; the replies reach the screen
// through the dirty flags in OnUpdate.
void SlgCentralCastleDialog::OnShow() {
  RefreshUI();
  RequestInfo();
}

void SlgCentralCastleDialog::RequestInfo() {
  worldmap::SlgCommendationHelper::RequestSeatsInfo();
  core::GameAgentBase* agent = castle::Agent();
  worldmap::SlgCommendationHelper::RequestClanMemberList(agent ? agent->Get<player::PlayerData>().info.ClanUid : std::string());
}

// A change in the commendation or policy data redraws everything. The Seconds flag only tests the
// red dot again, which spares the seat lists a redraw on each tick.
void SlgCentralCastleDialog::OnUpdate() {
  core::GameAgentBase* agent = castle::Agent();
  if (!agent) return;
  if ((_data && _data->IsDirty()) || agent->Get<worldmap::UnionPolicyData>().IsDirty()) RefreshUI();
  if (agent->Get<net::ServerTime>().IsDirty(net::ServerTime::DirtyFlag::Seconds)) RefreshRed();
}

void SlgCentralCastleDialog::RefreshUI() {
  if (_content) _content->Refresh();
  RefreshButtons();
  RefreshRed();
}

void SlgCentralCastleDialog::RefreshButtons() {
  if (!_data) return;
  // Page 1 is for a player who is not the lord. The lord gets page 2 when IsFull holds and page 0
  // otherwise.
  platform::uitk::SelectPage(_state2, !_data->IamKing() ? 1 : _data->IsFull() ? 2 : 0);
}

void SlgCentralCastleDialog::RefreshRed() {
  core::GameAgentBase* agent = castle::Agent();
  if (!_btnAdv || !agent) return;
  platform::uitk::SelectPage(_btnAdv->GetController("redDot"), worldmap::UnionPolicyHelper::HavePolicyReward(*agent) ? 1 : 0);
}

// Called by the seat cells with the title id of their nobility. A second call just replaces the
// contents, and a tap on the panel hides it through HideTitle.
void SlgCentralCastleDialog::ShowTitle(std::int32_t id) {
  if (!_title) return;
  _title->SetVisible(true);
  _title->SetID(id);
}

void SlgCentralCastleDialog::HideTitle() {
  if (_title) _title->SetVisible(false);
}

// ---- SlgCommendationOccupyRecordItem / SlgCommendationOccupyRecordDialog ----

void SlgCommendationOccupyRecordItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgCommendationOccupyRecordItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtClanName", _txtClanName, "GTextField");
  f.Control("_txtDesc", _txtDesc, "GTextField");
  f.Control("_playerHead", _playerHead, "GComponent");
}

// Null selects the empty page 0. The data is only read during the call, so the caller may pass a
// pointer into a vector that is replaced later.
void SlgCommendationOccupyRecordItem::Assign(const pbproto::SlgCentralCastleHistoryInfo* data) {
  if (!data) {
    platform::uitk::SelectPage(_state, 0);
    return;
  }
  platform::uitk::SelectPage(_state, 1);
  // A record without a player falls back to a default one, so the row still shows its clan and
  // time.
  const pbproto::SlgPlayerBriefInfo player = data->Player.get() ? *data->Player.get() : pbproto::SlgPlayerBriefInfo{};
  if (_txtName) _txtName->SetText(player.PlayerName);
  ScreenCells::SetVarText(_txtClanName, "name", data->ClanName());
  if (const auto& assign = WorldScreenServices::Get().assignHead) assign(_playerHead, player.decoration, true, false);
  ScreenCells::SetVarText(_txtDesc, "time", player::UITextHelper::GetDateHHMMSS(static_cast<std::int32_t>(data->Time())));
}

void SlgCommendationOccupyRecordDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void SlgCommendationOccupyRecordDialog::InitComponent() {
  UIDialog::InitComponent();
  if (core::GameAgentBase* agent = castle::Agent()) _data = &agent->Get<worldmap::SlgCommendationData>();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<SlgCommendationOccupyRecordItem*>(cell);
      if (!item) return;
      // An index outside _records becomes null, which the item draws as an empty row.
      item->Assign(i >= 0 && static_cast<std::size_t>(i) < _records.size() ? &_records[static_cast<std::size_t>(i)] : nullptr);
    });
  }
}

void SlgCommendationOccupyRecordDialog::RequestInfo() { worldmap::SlgCommendationHelper::RequestRecords(); }

// Records are copied before the row count is set, because the renderer reads _records. The dirty
// flag covers the whole commendation model, so other changes to it also refill this list.
void SlgCommendationOccupyRecordDialog::OnUpdate() {
  if (!_data || !_data->IsDirty()) return;
  _records = _data->CentralCastleHistoryList;
  if (_list) _list->SetNumItems(static_cast<int>(_records.size()));
}

// ---- UnitPolicyReward ----

void UnitPolicyReward::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitPolicyReward::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Controller("_add", _add);
}

// The reward list passes the cell index as v, so the first item selects page 0 of _add and the
// second page 1.
void UnitPolicyReward::Assign(const item::ItemWrapInfo& info, int v) {
  if (_item) _item->SetInfo(info);
  platform::uitk::SelectPage(_add, v);
}

// ---- SlgCommendationAdvertisementDialog ----

SlgCommendationAdvertisementDialog::SlgCommendationAdvertisementDialog() {
  // PopMsg is taken when the dialog is constructed, so it has to be in the model before the dialog
  // is opened. OnOpen reads the lord from it.
  if (core::GameAgentBase* agent = castle::Agent()) _data = agent->Get<worldmap::SlgCommendationData>().PopMsg;
}

void SlgCommendationAdvertisementDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtServer", _txtServer, "GTextField");
  f.Control("_txtServer2", _txtServer2, "GTextField");
  f.Wrap("_countDown", _countDown);
  f.Wrap("_loader", _loader);
  f.Control("_list", _list, "GList");
  f.Control("_getBtn", _getBtn, "GButton");
  AdBaseDialog::DescribeFields(f);
}

void SlgCommendationAdvertisementDialog::InitComponent() {
  AdBaseDialog::InitComponent();
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { Claim(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* reward = dynamic_cast<UnitPolicyReward*>(cell);
      // _items can be shorter than the list asks for, and a cell without an item is left as it is.
      if (reward && i >= 0 && static_cast<std::size_t>(i) < _items.size()) reward->Assign(_items[static_cast<std::size_t>(i)], i);
    });
  }
  if (_countDown) _countDown->SetBaseFormat(data::ClientParameterFields::FormatTimeHourMinuteSecond);
  if (_selectBtn) {
    _selectBtn->OnClick().Add([this](platform::EventContext&) {
      // Stored permanently as "1" or "0". OnOpen reads the same key with "0" as the default, so
      // the toggle starts off until the player has turned it on.
      player::UserLocalStorageHelper::SetString(SelectKey, _selectBtn->Selected() ? "1" : "0", core::DataValidityType::Permanent);
    });
  }
}

// The policy request and the stored toggle come before the check for a lord, so both are handled
// even when there is no lord to show.
void SlgCommendationAdvertisementDialog::OnOpen() {
  worldmap::UnionPolicyHelper::RequestInfo();
  if (_selectBtn) _selectBtn->SetSelected(player::UserLocalStorageHelper::GetString(SelectKey, "0") == "1");
  if (!_data || !_data->Lord.get()) return;
  const pbproto::SlgPlayerBriefInfo& lord = *_data->Lord.get();
  if (_txtName) _txtName->SetText(lord.PlayerName);
  ScreenCells::SetVarText(_txtServer, "server", std::to_string(lord.RegionID));
  if (_txtServer2) {
    _txtServer2->SetVisible(!lord.RegionName.empty());
    if (!lord.RegionName.empty()) ScreenCells::SetVarText(_txtServer2, "serverName", lord.RegionName);
  }
  if (const config::Decoration* row = castle::HeadRow(lord.decoration)) {
    castle::ShowSkin(_loader, *row);
    RefreshReward();
  }
}

// The reward page depends on the clock as well as on the policy data, so it is evaluated again on
// each second. The countdown is refreshed only while its content is visible.
void SlgCommendationAdvertisementDialog::OnUpdate() {
  core::GameAgentBase* agent = castle::Agent();
  if (!agent) return;
  if (agent->Get<worldmap::UnionPolicyData>().IsDirty() ||
      agent->Get<net::ServerTime>().IsDirty(net::ServerTime::DirtyFlag::Seconds)) {
    RefreshReward();
  }
  if (_countDown && _countDown->Content() && _countDown->Content()->Visible()) _countDown->Refresh(false);
}

// Chooses the state page from the current time and the first policy award, and builds the reward
// items once. Page 4 means that the union feature is not in use; with no award the page stays
// unchanged.
void SlgCommendationAdvertisementDialog::RefreshReward() {
  if (!worldmap::SlgSeasonStageHelper::UseUnion()) {
    platform::uitk::SelectPage(_state, 4);
    return;
  }
  core::GameAgentBase* agent = castle::Agent();
  if (!agent) return;
  const auto awards = worldmap::UnionPolicyHelper::GetPolicyByType(*agent, pbproto::PolicyType::PolicyAward);
  if (awards.empty()) return;
  _info = awards.front();
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  // ResetAt is tested before ExpireAt. With ExpireAt 100 and ResetAt 200, time 99 gives page 0, or
  // 2 once received, time 100 gives page 3 and time 200 gives page 1. In the other order time 200
  // would still give page 3, since it is past both.
  if (now >= _info->ResetAt) {
    platform::uitk::SelectPage(_state, 1);
  } else if (now >= _info->ExpireAt) {
    platform::uitk::SelectPage(_state, 3);
  } else {
    platform::uitk::SelectPage(_state, _info->AwardReceived() ? 2 : 0);
    // The countdown runs to ExpireAt and is set only while the award has not expired; the other
    // pages leave its end time alone.
    if (_countDown) _countDown->SetEndTime(_info->ExpireAt, nullptr);
  }
  // The page above is chosen on each call, but the items are built only on the first call that
  // finds an award. SameUnionWithLord is therefore read once for the reward list.
  if (_hasAddItems) return;
  _hasAddItems = true;
  _items.clear();
  const config::SlgVersion* v = worldmap::SlgTableHelper::Version();
  const config::SlgPolicyAwardTable* table = v ? v->SlgPolicyAwardTable() : nullptr;
  if (const config::SlgPolicyAward* row = table ? table->Get(_info->Id) : nullptr) {
    // Turns a config number list into at most one item: only the first parsed entry counts, and an
    // empty result adds nothing.
    auto first = [](const std::vector<std::int32_t>& pairs) {
      const auto parsed = widget::TableParseHelper::ParseItemEntityArray(pairs);
      return parsed.empty() ? std::optional<item::ItemWrapInfo>{} : item::ItemWrapInfo(parsed[0].id, parsed[0].count);
    };
    if (auto award = first(row->Award)) _items.push_back(*award);
    // The extra award goes in after the normal one. With both present it is item 1, and its cell
    // therefore shows page 1 of _add.
    if (_info->SameUnionWithLord) {
      if (auto extra = first(row->UnionExtraAward)) _items.push_back(*extra);
    }
  }
  if (_list) {
    _list->SetNumItems(static_cast<int>(_items.size()));
    _list->ResizeToFit();
  }
}

// Does nothing until RefreshReward has found an award. The page is not changed here; it follows
// when the policy data turns dirty or the next second passes.
void SlgCommendationAdvertisementDialog::Claim() {
  if (_info) worldmap::UnionPolicyHelper::RequestSlgPolicyReward(_info->Id);
}

// Ties the package items to their cell classes. A cell created before this call would be a plain
// component, the dynamic_cast in the renderers would yield null, and the row would stay unfilled.
void RegisterCentralCastleCells() {
  const std::string base = "ui://SlgCommendation/";
  platform::UIObjectFactory::SetPackageItemExtension(base + "UnitSlgPositionItem",
                                                     [] { return std::make_shared<UnitSlgPositionItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "UnitSlgTitlte", [] { return std::make_shared<UnitSlgTitlte>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "SlgCommendationOccupyRecordItem",
                                                     [] { return std::make_shared<SlgCommendationOccupyRecordItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "UnitPolicyReward",
                                                     [] { return std::make_shared<UnitPolicyReward>(); });
}

}  // namespace mapscreens
