/*
 * Draws the month sign-in page by working everything out again from the data stores on each
 * refresh. A tab click or an outside Assign picks the track, and OnUpdate refreshes while the
 * sign-in, pay or player-value data is dirty. Refresh runs its steps in a fixed order: SetData
 * picks the rows and claimed days, then ShowList renders the cells, which collects _canGetDay for
 * ShowText to count and ClickGet to send. Each day cell keeps the state of its last render and
 * sends its own single-day claim. Claims and purchases only send requests; the page redraws once
 * the stores change.
 */
#include "activity/events/MonthSignInDialog.h"

#include <algorithm>

#include "activity/events/EventCellParts.h"
#include "activity/events/EventDays.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "commerce/SignInData.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/SignInTable.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "data/params/ActivityEvents.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/RedDotHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_MonthSignInDialog {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t v) { return std::ranges::find(list, v) != list.end(); }

// Gives null while the table is not loaded, so callers test the result before reading a price or
// an award.
const config::PayStore* Goods(const std::string& id) {
  return config::PayStoreTable::Instance().IsLoaded() ? config::PayStoreTable::Instance().Get(id) : nullptr;
}

}  // namespace detail_MonthSignInDialog

// ---- the day cell ----

void UnitMonthSignInItem::Register(const std::string& url) {
  // RenderPassItem casts list children to this class and skips those that are not, so the mapping
  // must exist before the list creates its cells.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitMonthSignInItem>(); });
}

void UnitMonthSignInItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GLoader");
  f.Controller("_state", _state);
  f.Controller("_showvfx", _showvfx);
  f.Control("_title", _title, "GTextField");
  f.Control("_click", _click);
  f.Control("_box", _box);
}

// Folds an incoming state 3 into 0, so the cell then treats it like a day not yet reached. A null
// row leaves the cell as it was, old row id included.
void UnitMonthSignInItem::Assign(const config::SignIn* r, std::int32_t s, pbproto::SignInAwardType t, bool locked) {
  if (!r) return;
  _rowId = r->ID;
  state = s == 3 ? 0 : s;
  type = t;
  if (_item && r->Award.size() >= 2) {
    // False only for state 1 on an unlocked track; a locked track, or state 0 or 2, gives true.
    const bool canClick = locked || state != 1;
    item::ItemUIHelper::SetGLoaderInfo(_item, item::ItemWrapInfo(r->Award[0], r->Award[1]), true, canClick);
  }
  if (_title) _title->SetText(std::to_string(r->NeedTimes));
  // The claim replaces the cells' earlier click handlers; the loader's item tip stays its own.
  for (platform::GObject* target : {static_cast<platform::GObject*>(_item), _click}) {
    if (!target) continue;
    // Cells are assigned again on every refresh. Without the Clear, handlers would pile up and one
    // tap would send one request per earlier Assign.
    target->OnClick().Clear();
    target->OnClick().Add([this](platform::EventContext&) { ClickDay(); });
  }
  platform::uitk::SelectPage(_state, state);
}

// Passes through page 0 first, so that asking for the page already shown still makes the
// controller change pages.
void UnitMonthSignInItem::ShowVFX(std::int32_t show) {
  platform::uitk::SelectPage(_showvfx, 0);
  platform::uitk::SelectPage(_showvfx, show);
}

const config::SignIn* UnitMonthSignInItem::Row() const {
  const config::SignInTable& rows = config::SignInTable::Instance();
  return _rowId != 0 && rows.IsLoaded() ? rows.Get(_rowId) : nullptr;
}

// Reads the day from the row's NeedTimes at tap time. The state is the one of the last render and
// is not changed here, so it stays 1 until a refresh assigns the cell again.
void UnitMonthSignInItem::ClickDay() {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::SignIn* row = Row();
  if (!agent || !row || state != 1) return;
  commerce::SignInHelper::SendSignInRequest(*agent, type, row->NeedTimes);
}

// ---- the tab button ----

void UnitMonthSignInTab::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitMonthSignInTab>(); });
}

void UnitMonthSignInTab::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_color", _color);
  f.Controller("_redDot", _redDot);
  f.Control("_titleUp", _titleUp, "GTextField");
  f.Control("_titleDown", _titleDown, "GTextField");
}

void UnitMonthSignInTab::SetState(std::int32_t state) { platform::uitk::SelectPage(_color, state); }
void UnitMonthSignInTab::SetRedDot(std::int32_t value) { platform::uitk::SelectPage(_redDot, value); }

// Call it once per menu: the click handlers are added without clearing earlier ones. The index
// counts all children, so a child of another class is skipped but still uses up its number.
void UnitMonthSignInTab::BindTabs(platform::GList* menu, const std::function<void(int)>& onTab) {
  if (!menu) return;
  menu->SetSelectedIndex(0);
  for (int i = 0; i < menu->NumChildren(); ++i) {
    auto* tab = dynamic_cast<UnitMonthSignInTab*>(menu->GetChildAt(i));
    if (!tab) continue;
    tab->SetCustomData(std::to_string(i));
    tab->SetState(i);
    // onTab is captured by copy because the handler outlives this call and the reference parameter
    // may not.
    tab->OnClick().Add([onTab, i](platform::EventContext&) { onTab(i); });
  }
}

void UnitMonthSignInTab::SetTabText(const std::string& text) {
  SetTitle(text);
  if (_titleUp) _titleUp->SetText(text);
  if (_titleDown) _titleDown->SetText(text);
}

// ---- the page ----

void MonthSignInDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_menu", _menu, "GList");
  f.Wrap("_pay", _pay);
  f.Control("_get", _get, "GButton");
  f.Control("_rule", _rule, "GButton");
  f.Controller("_page", _page);
  f.Controller("_buy", _buy);
  f.Controller("_tag", _tag);
  f.Control("_icon", _icon, "GLoader");
  f.Control("_desc1", _desc1, "GTextField");
  f.Control("_desc2", _desc2, "GTextField");
  f.Control("_desc3", _desc3, "GTextField");
  f.Control("_redfree", _redfree);
  f.Control("_redpay", _redpay);
  f.Control("_redpayhigh", _redpayhigh);
  f.Control("_gift", _gift, "GLoader");
  f.Control("_redgift", _redgift);
  UIDialog::DescribeFields(f);
}

void MonthSignInDialog::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderPassItem(index, cell); });
  if (_get) _get->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_pay && _pay->Content()) _pay->Content()->OnClick().Add([this](platform::EventContext&) { ClickPay(); });
  if (_rule) _rule->OnClick().Add([this](platform::EventContext&) { ClickRule(); });
  if (_gift) _gift->OnClick().Add([this](platform::EventContext&) { DailyGift(); });
  // _pageMenu has to be set before ClickIndex, which takes its track from it.
  UnitMonthSignInTab::BindTabs(_menu, [this](int i) {
    _pageMenu = i;
    ClickIndex();
  });
}

// Any one of the three stores being dirty redraws the whole page; there is no partial update.
void MonthSignInDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<commerce::SignInData>().IsDirty() || agent->Get<commerce::PayInfoData>().IsDirty() ||
      agent->Get<player::PlayerValueData>().IsDirty()) {
    Refresh();
  }
}

// Tab indexes are the type's number less 2, so type 3 selects tab 1. _type must be set before
// Refresh, since every step reads it.
void MonthSignInDialog::Assign(pbproto::SignInAwardType type) {
  _type = type;
  if (_menu) _menu->SetSelectedIndex(static_cast<int>(type) - 2);
  Refresh();
}

// The order matters. ShowList needs the rows from SetData, ShowText needs the days collected while
// the cells render, and ShowVfxState must come last because the key it stores turns the highlight
// off for later renders.
void MonthSignInDialog::Refresh() {
  SetData();
  ShowList();
  ShowBtn();
  ShowText();
  ShowRedDot();
  ShowVfxState();
}

// Inverse of the mapping in Assign: page 1 becomes type 3, and Assign takes the 2 off again to
// select tab 1.
void MonthSignInDialog::ClickIndex() {
  platform::uitk::SelectPage(_page, _pageMenu);
  Assign(static_cast<pbproto::SignInAwardType>(_pageMenu + 2));
}

// Every type other than SignInAwardPay gets the high id, the free track included.
std::string MonthSignInDialog::TrackGoods() const {
  return _type == pbproto::SignInAwardType::SignInAwardPay ? config::ClientParameterTable::SignInAwardPayId
                                                           : config::ClientParameterTable::SignInAwardPayHighId;
}

std::string MonthSignInDialog::DailyGoods() const {
  return _type == pbproto::SignInAwardType::SignInAwardPay ? config::ClientParameterTable::DailySignInAwardPayId
                                                           : config::ClientParameterTable::DailySignInAwardPayHighId;
}

void MonthSignInDialog::SetData() {
  core::GameAgent* agent = core::GameAgent::Default();
  _getAwardDay.clear();
  // Leaves an empty list rather than no list, so once SetData has run, the _keyLst checks in the
  // other methods pass even when there are no rows.
  _keyLst.emplace();
  if (!agent) return;
  const std::vector<std::int32_t>* ids = config::SignInTable::Instance().IsLoaded()
                                             ? config::SignInTable::Instance().GetIdsByKey(static_cast<std::int32_t>(_type))
                                             : nullptr;
  _buyState =
      _type != pbproto::SignInAwardType::SignInAwardFree && agent->Get<commerce::PayInfoData>().GetCount(TrackGoods()) < 1;
  const pbproto::SignInInfo* info = agent->Get<commerce::SignInData>().GetValue(static_cast<std::int32_t>(_type));
  // Without a record for the track, all its rows are listed whatever their season, and the zero
  // _creatTime makes RenderPassItem treat no day as reached.
  if (!info) {
    _buyState = false;
    _creatTime = 0;
    if (ids) *_keyLst = *ids;
    return;
  }
  _creatTime = info->StartTime;
  _buyState = !info->IsUnlock;
  _signSeason = info->ShouldSerializeSignSeason() ? info->SignSeason() : 0;
  // These are day numbers counted from 1, not row ids; RenderPassItem compares them with index +
  // 1.
  _getAwardDay = info->DrawList;
  if (!ids) return;
  for (std::int32_t id : *ids) {
    const config::SignIn* row = config::SignInTable::Instance().Get(id);
    if (!row || row->SeasonRange.size() < 2) continue;
    // Both ends count: a range of 1 to 2 keeps the row in season 2 and drops it in season 3. The
    // id order is kept, since a row's place in _keyLst decides its day.
    if (row->SeasonRange[0] <= _signSeason && _signSeason <= row->SeasonRange[1]) _keyLst->push_back(id);
  }
}

void MonthSignInDialog::ShowList() {
  if (!_keyLst) return;
  // Must happen before SetNumItems, whose renderer adds the claimable days again; otherwise days
  // claimed since the last refresh would stay in the list.
  _canGetDay.clear();
  if (_list) _list->SetNumItems(static_cast<int>(_keyLst->size()));
}

// Includes the track's enum name, so each track remembers its highlight separately.
std::string MonthSignInDialog::HighlightKey(std::int64_t suffix) const {
  return dialogName + "_" + std::string(pbproto::EnumName(_type)) + "_" + std::to_string(suffix);
}

// The day is the row's place in the filtered list, so index 4 is day 5. A claimed day gets state 2
// even though it is also reached; a reached, unclaimed one gets 1, and the rest 0.
void MonthSignInDialog::RenderPassItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<UnitMonthSignInItem*>(obj);
  if (index < 0 || !cell || !_keyLst || static_cast<std::size_t>(index) >= _keyLst->size()) return;
  const std::int32_t day = index + 1;
  const config::SignIn* row = config::SignInTable::Instance().Get((*_keyLst)[static_cast<std::size_t>(index)]);
  const bool reached = _creatTime != 0 && EventDays::DayBegun(_creatTime, day, net::ServerTimeHelper::unixTime());
  const bool claimed = detail_MonthSignInDialog::Contains(_getAwardDay, day);
  // The Contains test keeps a day from being listed twice if its cell is rendered more than once
  // in a pass.
  if (reached && !claimed && !detail_MonthSignInDialog::Contains(_canGetDay, day)) _canGetDay.push_back(day);
  if (cell->_box) cell->_box->SetVisible(reached && !_buyState);
  cell->Assign(row, claimed ? 2 : reached ? 1 : 0, _type, _buyState);
  // The key for the first row is stored only after the list has rendered, so in the first pass
  // every cell sees it unset. In season 3 that pass shows page 1 and stores the season key; from
  // the next refresh on, the cells show page 0.
  if (player::UserLocalStorageHelper::GetInt(HighlightKey(_keyLst->front()), 0) != 0) {
    cell->ShowVFX(0);
  } else if (_signSeason >= 3) {
    cell->ShowVFX(1);
    player::UserLocalStorageHelper::SetInt(HighlightKey(_signSeason), 1, core::DataValidityType::Permanent);
  } else {
    cell->ShowVFX(0);
  }
}

void MonthSignInDialog::ShowBtn() {
  if (!_keyLst) return;
  const config::PayStore* goods = detail_MonthSignInDialog::Goods(TrackGoods());
  if (_pay && _pay->Content() && goods) _pay->Content()->SetTitle(widget::CashPriceText(goods->Price));
  platform::uitk::SelectPage(_buy, _buyState ? 0 : 1);
  // Types of 1 or less would give a negative page, so they leave the page as it is.
  if (static_cast<std::int32_t>(_type) > 1) platform::uitk::SelectPage(_page, static_cast<int>(_type) - 2);
}

void MonthSignInDialog::ShowText() {
  if (!_keyLst) return;
  const config::PayStore* goods = detail_MonthSignInDialog::Goods(TrackGoods());
  // PayAward holds an item id followed by an amount, and both are needed. Otherwise the three
  // controls keep what they showed before.
  if (goods && goods->PayAward.size() >= 2) {
    const config::Item* item =
        config::ItemTable::Instance().IsLoaded() ? config::ItemTable::Instance().Get(goods->PayAward[0]) : nullptr;
    if (_desc1) _desc1->SetText(player::UITextHelper::GetStr("SignInAwardPay_0", item ? item->Name : std::string()));
    if (_icon) _icon->SetUrl(item::ItemHelper::GetIcon(goods->PayAward[0]).value_or(""));
    if (_desc3) _desc3->SetText(std::to_string(goods->PayAward[1]));
  }
  if (_desc2) {
    const auto n = static_cast<std::int64_t>(_canGetDay.size());
    _desc2->SetText(player::UITextHelper::GetStr(_canGetDay.empty() ? "SignInNoAward" : "SignInAwardPay_1", n));
  }
}

// The three track dots are worked out whichever track is shown; the gift dot depends on _type.
void MonthSignInDialog::ShowRedDot() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (_redfree) _redfree->SetVisible(item::RedDotHelper::CheckSignHighInRedDot(*agent, 2, 3));
  if (_redpay) _redpay->SetVisible(item::RedDotHelper::CheckSignHighInRedDot(*agent, 3, 4));
  if (_redpayhigh) _redpayhigh->SetVisible(item::RedDotHelper::CheckSignHighInRedDot(*agent, 4, 5));
  if (_redgift) {
    const commerce::PayInfoData& pays = agent->Get<commerce::PayInfoData>();
    const item::PayCountLookup lookup = [&pays](std::string_view goods) -> std::optional<std::int32_t> {
      const pbproto::PayInfo* p = pays.Find(goods);
      // Goods without a pay record give nullopt, which the helper can tell apart from a recorded
      // count of 0.
      return p ? std::optional<std::int32_t>(p->Count) : std::nullopt;
    };
    _redgift->SetVisible(item::RedDotHelper::CheckSignDailyGift(static_cast<std::int32_t>(_type), lookup));
  }
}

// Stores the first-row key that stops the highlight, then sets the tag from the season key written
// during rendering. The tag therefore stays on page 1 in later refreshes of that season. An empty
// list has no first row to build the key from.
void MonthSignInDialog::ShowVfxState() {
  if (!_keyLst || _keyLst->empty()) return;
  player::UserLocalStorageHelper::SetInt(HighlightKey(_keyLst->front()), 1, core::DataValidityType::Permanent);
  if (_tag) platform::uitk::SelectPage(_tag, player::UserLocalStorageHelper::GetInt(HighlightKey(_signSeason), 0) == 1 ? 1 : 0);
}

// Sends the days gathered by the last render. The list is not emptied here; the next ShowList
// rebuilds it.
void MonthSignInDialog::ClickGet() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!_keyLst || !agent) return;
  if (_canGetDay.empty()) {
    ui::UIHelper::ShowTipWithKey("ThousandNoAward");
    return;
  }
  commerce::SignInHelper::SendSignInRequest(*agent, _type, _canGetDay);
}

void MonthSignInDialog::ClickPay() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!_keyLst || !agent) return;
  commerce::PayHelper::MakePay(*agent, TrackGoods(), pbproto::PayType::PayDefault, "");
}

// A recorded count of 1 or more makes the tap do nothing.
void MonthSignInDialog::DailyGift() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::string goods = DailyGoods();
  if (agent->Get<commerce::PayInfoData>().GetCount(goods) < 1)
    commerce::PayHelper::MakePay(*agent, goods, pbproto::PayType::PayDefault, "");
}

void MonthSignInDialog::ClickRule() {
  const ui::UITemplateRow* row = ui::UITemplateSource::Find("Unit_MonthSignIn");
  if (row) ui::UIHelper::ShowHelp(row->HelpKey);
}

}  // namespace activity
