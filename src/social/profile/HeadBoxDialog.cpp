/*
 * Binds the decoration dialog's controls and keeps its tabs, grids and preview in step with the
 * player's profile. The dialog's Refresh(index) redraws the preview, then the tab's page, then the
 * red dots; a page refresh settles the worn and selected ids before it rebuilds its grid, because
 * the cells compare against both. A cell click stores a new selection and refreshes the page
 * again. The wear button changes no worn state here: it sends a request, and the per-frame update
 * hooks redraw once the player data reports itself dirty. Row pointers, profile and decoration
 * data are fetched anew through the default agent on each refresh.
 */
#include "social/profile/HeadBoxDialog.h"

#include <algorithm>
#include <array>

#include "config/DecorationTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/params/HeroUi.h"
#include "data/params/SocialProfile.h"
#include "item/AttrLines.h"
#include "net/LoginHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/profile/DecorationData.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/UnitHead.h"
#include "widget/ButtonWithRedDot.h"

namespace social {

namespace detail_HeadBoxDialog {

// Can yield null, so the callers here test the result before using it and otherwise do nothing,
// report false or show an empty list.
core::GameAgentBase* HeadBoxAgent() { return core::GameAgentBase::Default(); }

// An id below 1 stands for "no selection": HeadPage::OnClicked and TitlePage::OnTabClicked set _ID
// to 0, and this test turns that into null without a table lookup.
const config::Decoration* HeadBoxRow(std::int32_t id) {
  if (id < 1) return nullptr;
  return config::DecorationTable::Instance().Get(id);
}

std::string HeadBoxStillImage(const config::Decoration& row) { return row.IconSelected.empty() ? row.Icon : row.IconSelected; }

// TitlePage needs both sources: wearing changes PlayerData, while owned entries, their expiry and
// their new marks come through DecorationData.
bool HeadBoxProfileChanged() {
  core::GameAgentBase* agent = HeadBoxAgent();
  return agent && (agent->Get<player::PlayerData>().IsDirty() || agent->Get<DecorationData>().IsDirty());
}

}  // namespace detail_HeadBoxDialog

using namespace detail_HeadBoxDialog;

// ---- HeadBoxSlgTitle ----

void HeadBoxSlgTitle::DescribeFields(ui::BindFieldList& f) {
  f.Control("_level", _level, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_frame", _frame, "GLoader");
}

void HeadBoxSlgTitle::Assign(std::int32_t level, const std::string& label, const std::string& decoration) {
  if (_level) _level->SetText(std::to_string(level));
  if (_name) _name->SetText(label);
  SetUrl(decoration);
}

void HeadBoxSlgTitle::SetUrl(const std::string& url) {
  if (_frame) _frame->SetUrl(url);
}

// ---- HeadBoxInfo ----

void HeadBoxInfo::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_switchState", _switchState);
  f.Control("_switchBtn", _switchBtn, "GButton");
  f.Wrap("_icon", _icon);
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_fight", _fight, "GTextField");
  f.Wrap("_campLabel", _campLabel);
  f.Control("_player", _player, "UnitHead");
}

void HeadBoxInfo::InitComponent() {
  if (_switchBtn) _switchBtn->OnClick().Add([this](platform::EventContext&) { OnSwitchPreview(); });
}

// Puts the worn set back over whatever SetUrl previewed. A caller that wants the selection visible
// must therefore apply it afterwards, as HeadBoxDialog::Refresh does by refreshing the page
// second.
void HeadBoxInfo::RefreshInfo() {
  core::GameAgentBase* agent = HeadBoxAgent();
  if (!agent) return;
  const pbproto::PlayerInfo& me = agent->Get<player::PlayerData>().info;
  if (_playerName) _playerName->SetText(me.playerName);
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(me.force));
  if (_icon) _icon->SetIcon(DecorationHelper::GetCardIcon(me.decoration));
  if (_player) _player->AssignSkeletal(me.decoration, true);
  if (_campLabel) {
    const std::int32_t level = campLevel ? campLevel() : 0;
    const std::string label = clanAndPlayerName ? clanAndPlayerName(me.ClanName, me.playerName) : me.playerName;
    _campLabel->Assign(level, label, DecorationHelper::GetCardFrame(me.decoration));
  }
  // Reads _type, so Assign has to run before RefreshInfo when the tab changes. The next line also
  // undoes an earlier OnSwitchPreview by returning _state to page 0.
  platform::uitk::SelectPage(_switchState, _type == pbproto::DecorationType::DecorationPresentationCard ? 0 : 1);
  platform::uitk::SelectPage(_state, 0);
}

void HeadBoxInfo::SetUrl(const config::Decoration& url, pbproto::DecorationType type) {
  using D = pbproto::DecorationType;
  switch (type) {
    case D::DecorationHeadIcon:
    case D::DecorationHeadBox:
    case D::DecorationTitle:
    case D::DecorationWarfareTitle:
      if (_player) _player->SetUrl(url.Icon, type);
      break;
    // A card touches two places, its picture and the plate's frame. The plate's level and name
    // stay as the last RefreshInfo wrote them.
    case D::DecorationPresentationCard:
      if (_icon) _icon->SetIcon(url.Icon);
      if (_campLabel) _campLabel->SetUrl(url.CardFrame);
      break;
    default:
      break;
  }
}

void HeadBoxInfo::OnSwitchPreview() {
  if (_state) platform::uitk::SelectPage(_state, _state->SelectedIndex() == 0 ? 1 : 0);
}

void HeadBoxInfo::Update() {
  UIObjectWrap::Update();
  if (HeadBoxProfileChanged()) RefreshInfo();
}

// ---- UnitHeadSelect ----

void UnitHeadSelect::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<UnitHeadSelect>(); });
}

void UnitHeadSelect::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitHeadSelect::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("select", select);
  f.Controller("isEmpty", isEmpty);
  f.Wrap("_icon", _icon);
  f.Control("_time", _time, "GTextField");
}

void UnitHeadSelect::Assign(const config::Decoration* cfg, const pbproto::DecorationInfo* info, std::int32_t usedID) {
  _config = cfg;
  _info = info ? std::optional<pbproto::DecorationInfo>(*info) : std::nullopt;
  _usedID = usedID;
  Refresh();
}

// The state page is 0 for a decoration not owned, 1 for owned and 2 for worn. Ownership is tested
// first, so without an info entry the cell shows 0 even if its id equals _usedID. With _usedID 7,
// an owned row 7 gives 2 and an owned row 8 gives 1.
void UnitHeadSelect::Refresh() {
  if (!_info) {
    platform::uitk::SelectPage(state, 0);
  } else {
    platform::uitk::SelectPage(state, _config && _config->ID == _usedID ? 2 : 1);
  }
  // A null row, or a row with neither image set, leaves this string empty, which both blanks the
  // icon and switches isEmpty to page 1.
  const std::string image = _config ? HeadBoxStillImage(*_config) : std::string();
  if (_icon) _icon->SetIcon(image);
  platform::uitk::SelectPage(isEmpty, image.empty() ? 1 : 0);
  RefreshTime(false);
}

// Looks at the _info stored by Assign, so it must be called after Assign; in the other order a
// cell drawn for a new row would judge the previous row's new mark.
void UnitHeadSelect::SetSelect(bool value) {
  platform::uitk::SelectPage(select, value ? 1 : 0);
  if (value && _info && _info->IsNew) {
    if (core::GameAgentBase* agent = HeadBoxAgent()) DecorationHelper::ReqRead(*agent, _info->DecorationID);
  }
}

// The renderer calls this again each time it draws a cell. Clearing first keeps one handler per
// cell, so a click cannot also run the action of a row the cell showed earlier. Passing false
// leaves the cell without a click action.
void UnitHeadSelect::SetClickAction(bool value, std::function<void()> onClickAction) {
  OnClick().Clear();
  onCustomAction = nullptr;
  if (!value) return;
  onCustomAction = std::move(onClickAction);
  OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

void UnitHeadSelect::OnClicked() {
  if (onCustomAction) onCustomAction();
}

// Cells show no remaining time: the selection's remaining time is the page's _limitTime,
// and a cell's expiry is left unset, so its text stays hidden.
void UnitHeadSelect::RefreshTime(bool) {
  if (!_time) return;
  if (_expiredTime == 0) {
    _time->SetVisible(false);
    return;
  }
  const std::int64_t span =
      std::max<std::int64_t>(0, static_cast<std::int64_t>(_expiredTime) - net::ServerTimeHelper::unixTime());
  _time->SetText(player::UITextHelper::GetStr("RemainTimeDayHours", span / 86400, (span % 86400) / 3600));
  _time->SetVisible(true);
}

// ---- HeadPage ----

void HeadPage::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_use", _use, "GComponent");
  f.Controller("_state", _state);
  f.Control("_useBtn", _useBtn, "GButton");
  f.Control("_list", _list, "GList");
}

void HeadPage::InitComponent() {
  // The wear button and its state live in the _use component.
  if (_use) {
    ui::UIControlBinding::BindFields(this, _use);
    if (!_state) _state = _use->GetController("state");
  }
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* head) { OnRenderItem(index, head); });
  // Attached after the second binding above, since _useBtn may only be found inside _use.
  if (_useBtn) _useBtn->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

// With isSelect false, an empty selection falls back to the worn decoration, while an existing one
// survives, so a profile update does not move the player's choice. With isSelect true, _ID is
// taken as it is, even 0. When no row is found the function returns before touching texts, state
// or preview, which then keep their previous content.
const config::Decoration* HeadPage::RefreshSelection(bool isSelect) {
  core::GameAgentBase* agent = HeadBoxAgent();
  if (!agent) return nullptr;
  _UsedID = DecorationHelper::GetID(agent->Get<player::PlayerData>().info.decoration, _dType);
  if (!isSelect && _ID < 1) _ID = _UsedID;
  const config::Decoration* row = HeadBoxRow(_ID);
  if (!row) return nullptr;
  if (_name) _name->SetText(row->Name);
  if (_desc) _desc->SetText(DecorationHelper::GetDescription(_ID, true));
  // Uses the same codes as the cells. If _UsedID is 7: selecting 7 while owned gives 2, selecting
  // an owned 8 gives 1, and selecting an unowned 9 gives 0.
  const int state = !DecorationHelper::HadDecoration(*agent, _ID) ? 0 : (_ID == _UsedID ? 2 : 1);
  platform::uitk::SelectPage(_state, state);
  if (_previewHead) _previewHead->SetUrl(*row, _dType);
  return row;
}

void HeadPage::RefreshList() {
  core::GameAgentBase* agent = HeadBoxAgent();
  _ids.clear();
  if (agent) {
    const std::int32_t season = net::LoginHelper::GetSeasonID();
    std::vector<const config::Decoration*> rows;
    for (const config::Decoration& row : config::DecorationTable::Instance().RawData()) {
      if (row.Type == _dType && row.SeasonId <= season) rows.push_back(&row);
    }
    // The sort is stable, so rows that the helper ranks equal keep their table order and do not
    // swap places between refreshes.
    std::stable_sort(rows.begin(), rows.end(), [agent](const config::Decoration* x, const config::Decoration* y) {
      return DecorationHelper::Sort(*agent, *x, *y);
    });
    std::vector<std::int32_t> unread;
    for (const config::Decoration* row : rows) {
      _ids.push_back(row->ID);
      const pbproto::DecorationInfo* info = DecorationHelper::GetInfo(*agent, row->ID);
      if (info && info->IsNew) unread.push_back(row->ID);
    }
    // Listing a tab counts as reading it: the ids still marked new are gathered and sent in one
    // request, and no request goes out when there are none.
    if (!unread.empty()) DecorationHelper::ReqRead(*agent, unread);
  }
  // Comes last because OnRenderItem indexes _ids. Without an agent the ids were cleared above, so
  // the grid shrinks to zero items.
  if (_list) _list->SetNumItems(static_cast<int>(_ids.size()));
}

void HeadPage::Refresh(bool isSelect) {
  RefreshSelection(isSelect);
  RefreshList();
}

void HeadPage::OnRenderItem(int index, platform::GObject* head) {
  auto* cell = dynamic_cast<UnitHeadSelect*>(head);
  core::GameAgentBase* agent = HeadBoxAgent();
  if (!cell || !agent || index < 0 || static_cast<std::size_t>(index) >= _ids.size()) return;
  const config::Decoration* row = config::DecorationTable::Instance().Get(_ids[static_cast<std::size_t>(index)]);
  if (!row) return;
  cell->Assign(row, DecorationHelper::GetInfo(*agent, row->ID), _UsedID);
  cell->SetSelect(row->ID == _ID);
  // The click action captures the id by value, not the index or row pointer, so it still names the
  // same decoration after the list is sorted anew. Refresh is virtual, so on the other tabs this
  // runs TitlePage's version.
  const std::int32_t id = row->ID;
  cell->SetClickAction(true, [this, id] {
    _ID = id;
    Refresh(true);
  });
}

void HeadPage::OnClicked() {
  core::GameAgentBase* agent = HeadBoxAgent();
  if (!agent || !DecorationHelper::HadDecoration(*agent, _ID)) return;
  pbproto::PlayerInfoChangeRequest req;
  req.reqType = _requestType;
  req.Setparam1(_ID);
  agent->Get<DecorationData>().SendReq(req);
  // Dropping the selection lets the next Refresh(false) adopt the worn id from the profile, so the
  // page follows what the server answered and not what was clicked.
  _ID = 0;
}

void HeadPage::OnUpdate() {
  core::GameAgentBase* agent = HeadBoxAgent();
  if (agent && agent->Get<player::PlayerData>().IsDirty()) Refresh(false);
}

bool HeadPage::CheckRedPoint() {
  core::GameAgentBase* agent = HeadBoxAgent();
  return agent && DecorationHelper::CheckRedPoint(*agent, _dType);
}

// ---- TitlePage ----

void TitlePage::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_type", _type);
  f.Controller("_showState", _showState);
  f.Controller("_page", _page);
  f.Control("_showProp", _showProp, "GTextField");
  f.Control("_limitTime", _limitTime, "GTextField");
  f.Control("_attrList", _attrList, "GList");
  f.Wrap("_tab1", _tab1);
  f.Wrap("_tab2", _tab2);
  // Adds the base page's controls to the same list; without this call the grid, texts and wear
  // button would not be bound on these tabs.
  HeadPage::DescribeFields(f);
}

void TitlePage::InitComponent() {
  HeadPage::InitComponent();
  // Tab N shows page N - 1 of the inner `_page` (titles, warfare titles), as the package links
  // its tabs, before the tab's handler reads the page.
  const std::array<std::shared_ptr<widget::ButtonWithRedDot>, 2> tabs = {_tab1, _tab2};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (!tabs[i] || !tabs[i]->Content()) continue;
    tabs[i]->Content()->OnClick().Add([this, i](platform::EventContext&) {
      platform::uitk::SelectPage(_page, static_cast<int>(i));
      OnTabClicked();
    });
  }
  if (_attrList) _attrList->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderAttr1(index, item); });
}

// Both types must count, because RefreshInsideTab overwrites _dType. Testing for DecorationTitle
// alone would keep the page from returning to titles after the first switch to warfare titles.
bool TitlePage::IsTitleTab() const {
  return _dType == pbproto::DecorationType::DecorationTitle || _dType == pbproto::DecorationType::DecorationWarfareTitle;
}

// Must run before RefreshSelection and RefreshList, which both filter by _dType. The type and
// request type change together, so the wear button sends the request matching the list shown.
// Frame, bubble and card pages leave at the first test and keep the types given by SetPage.
void TitlePage::RefreshInsideTab() {
  if (!IsTitleTab() || !_page) return;
  if (_page->SelectedIndex() != 0) {
    SetType(pbproto::DecorationType::DecorationWarfareTitle, pbproto::PlayerInfoChangeRequestType::PlayerInfoChangeWarfareTitle);
  } else {
    SetType(pbproto::DecorationType::DecorationTitle, pbproto::PlayerInfoChangeRequestType::PlayerInfoChangeTitle);
  }
  core::GameAgentBase* agent = HeadBoxAgent();
  if (!agent) return;
  if (_tab1) _tab1->SetMode(DecorationHelper::CheckRedPoint(*agent, pbproto::DecorationType::DecorationTitle));
  if (_tab2) _tab2->SetMode(DecorationHelper::CheckRedPoint(*agent, pbproto::DecorationType::DecorationWarfareTitle));
}

void TitlePage::Refresh(bool isSelect) {
  if (_showState && _showState->PageCount() > 1) _showState->SetSelectedIndex(1);
  RefreshInsideTab();
  platform::uitk::SelectPage(_type, _dType == pbproto::DecorationType::DecorationWarfareTitle ? 1 : 0);
  if (const config::Decoration* row = RefreshSelection(isSelect)) {
    // Taken after RefreshSelection has set _state, and before the attribute list is filled,
    // because OnRenderAttr1 passes this code to each line.
    _stateCode = _state ? _state->SelectedIndex() : 0;
    _attrDatas = DecorationHelper::GetAttrs(_ID, true);
    if (_attrList) _attrList->SetNumItems(static_cast<int>(_attrDatas.size()));
    if (_showProp) _showProp->SetText(row->AdditionTypeDes);
  } else {
    _attrDatas.clear();
    if (_attrList) _attrList->SetNumItems(0);
  }
  RefreshList();
  RefreshTime();
}

void TitlePage::OnRenderAttr1(int index, platform::GObject* item) {
  auto* com = item ? item->AsCom() : nullptr;
  if (!com || index < 0 || static_cast<std::size_t>(index) >= _attrDatas.size()) return;
  item::UnitAttrLine3 line(com);
  const player::AttrCell& cell = _attrDatas[static_cast<std::size_t>(index)];
  line.SetAttr(cell.name, cell.before);
  line.SetState(_stateCode);
}

void TitlePage::RefreshTime() {
  if (!_limitTime) return;
  core::GameAgentBase* agent = HeadBoxAgent();
  const pbproto::DecorationInfo* info = agent ? DecorationHelper::GetInfo(*agent, _ID) : nullptr;
  if (!info || info->ExpiredTime == 0) {
    _limitTime->SetVisible(false);
    return;
  }
  const std::int64_t span = static_cast<std::int64_t>(info->ExpiredTime) - net::ServerTimeHelper::unixTime();
  std::string text;
  // From one day up, the text gets fractional days: 129600 seconds gives 1.5. Below that it gets
  // hours, minutes and seconds: 3725 gives 1, 2 and 5.
  if (span >= 86400) {
    text = core::CompositeFormat::Format(config::ClientParameterTable::LocalFormat_TD, static_cast<double>(span) / 86400.0);
  } else {
    text = core::CompositeFormat::Format(config::ClientParameterTable::TimeFormat_TH_M_S, span / 3600, (span % 3600) / 60,
                                         span % 60);
  }
  _limitTime->SetText(player::UITextHelper::GetStr("LimitTimeFormat", text));
  _limitTime->SetVisible(true);
}

// Ids of one title type mean nothing in the other's list, so the selection is cleared. Passing
// true prevents the fallback to the worn title, leaving the attributes empty until a cell is
// clicked or a profile change refreshes the page. _showState is set last because Refresh moves it
// to page 1.
void TitlePage::OnTabClicked() {
  _ID = 0;
  Refresh(true);
  platform::uitk::SelectPage(_showState, 0);
}

void TitlePage::OnUpdate() {
  if (HeadBoxProfileChanged()) Refresh(false);
  // The countdown is rewritten on every 30th update, independent of profile changes, since time
  // passes without marking any data dirty.
  if (++frame_ % 30 == 0) RefreshTime();
}

// One outer tab holds both title types, so its dot has to consider the one not currently shown as
// well.
bool TitlePage::CheckRedPoint() {
  core::GameAgentBase* agent = HeadBoxAgent();
  if (!agent) return false;
  if (IsTitleTab()) {
    return DecorationHelper::CheckRedPoint(*agent, pbproto::DecorationType::DecorationTitle) ||
           DecorationHelper::CheckRedPoint(*agent, pbproto::DecorationType::DecorationWarfareTitle);
  }
  return DecorationHelper::CheckRedPoint(*agent, _dType);
}

// ---- HeadBoxDialog ----

void HeadBoxDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_page", _page);
  f.Control("_btnList", _btnList, "GList");
  f.Wrap("_playerInfo", _playerInfo);
  f.Wrap("_headPage", _headPage);
  f.Wrap("_framePage", _framePage);
  f.Wrap("_bubblePage", _bubblePage);
  f.Wrap("_titlePage", _titlePage);
  f.Wrap("_cardPage", _cardPage);
  UIDialog::DescribeFields(f);
}

// A null page is still pushed, so that positions in pages keep matching the tab indexes.
void HeadBoxDialog::SetPage(IPage* page, pbproto::DecorationType dType, pbproto::PlayerInfoChangeRequestType requestType) {
  if (page) page->SetType(dType, requestType);
  pages.push_back(page);
}

void HeadBoxDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_widget && !_page) _page = _widget->GetController("page");
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (_btnList) _btnList->SetItemRenderer([this](int index, platform::GObject* btn) { OnTabRefresh(index, btn); });
  using D = pbproto::DecorationType;
  using R = pbproto::PlayerInfoChangeRequestType;
  // The SetPage calls below must follow the order of the Page enum, because tab buttons, red dots
  // and the _page controller all use the same index.
  pages.clear();
  SetPage(_headPage.get(), D::DecorationHeadIcon, R::PlayerInfoChangeHeadIcon);
  SetPage(_framePage.get(), D::DecorationHeadBox, R::PlayerInfoChangeHeadBox);
  SetPage(_bubblePage.get(), D::DecorationChatBox, R::PlayerInfoChangeChatBox);
  SetPage(_titlePage.get(), D::DecorationTitle, R::PlayerInfoChangeTitle);
  SetPage(_cardPage.get(), D::DecorationPresentationCard, R::PlayerInfoChangePresentationCard);
  // The tab buttons exist once the list has its items; their dots are looked up in Refresh.
  for (IPage* page : pages) {
    if (page) page->Assign(_playerInfo.get());
  }
}

void HeadBoxDialog::OnOpen() {
  if (_btnList) _btnList->SetNumItems(static_cast<int>(Page::Max));
  // Page::Max equals the size of _tabReds, so a new tab needs both enlarged. The dots are stored
  // before Refresh, which writes to them.
  for (int i = 0; i < static_cast<int>(Page::Max); ++i) {
    platform::GObject* child = _btnList ? _btnList->GetItemAt(i) : nullptr;
    platform::GComponent* com = child ? child->AsCom() : nullptr;
    _tabReds[static_cast<std::size_t>(i)] = com ? com->GetController("redDot") : nullptr;
  }
  Refresh(pageIndex);
  // The list selects only among items it has, so the tab is selected once the buttons exist.
  if (_btnList) _btnList->SetSelectedIndex(pageIndex);
}

void HeadBoxDialog::OnTabRefresh(int index, platform::GObject* btn) {
  if (!btn) return;
  // The list may render the same button again; without clearing, one click would run Refresh
  // several times.
  btn->OnClick().Clear();
  btn->OnClick().Add([this, index](platform::EventContext&) {
    if (_btnList) _btnList->SetSelectedIndex(index);
    Refresh(index);
  });
}

// An index outside pages returns early and leaves pageIndex and the display unchanged. The preview
// takes the page's type and the worn set first, then page->Refresh lays the selection over it;
// swapping them would hide the selection.
void HeadBoxDialog::Refresh(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(pages.size())) return;
  IPage* page = pages[static_cast<std::size_t>(index)];
  if (_playerInfo && page) {
    _playerInfo->Assign(page->DType());
    _playerInfo->RefreshInfo();
  }
  pageIndex = index;
  if (page) page->Refresh();
  for (std::size_t i = 0; i < pages.size() && i < _tabReds.size(); ++i) {
    platform::Controller* dot = _tabReds[i];
    if (!dot) continue;
    // The open tab's dot is forced off. With index 3, the title tab shows none, while tabs 0, 1, 2
    // and 4 ask their pages.
    const bool red = static_cast<std::int32_t>(i) != index && pages[i] && pages[i]->CheckRedPoint();
    platform::uitk::SelectPage(dot, red ? 1 : 0);
  }
  if (_page) platform::uitk::SelectPage(_page, index);
}

// Only the page shown by _page gets updates; a hidden one catches up when its tab is opened,
// through Refresh.
void HeadBoxDialog::OnUpdate() {
  if (!_page) return;
  const int shown = _page->SelectedIndex();
  if (shown >= 0 && static_cast<std::size_t>(shown) < pages.size() && pages[static_cast<std::size_t>(shown)]) {
    pages[static_cast<std::size_t>(shown)]->OnUpdate();
  }
}

}  // namespace social
