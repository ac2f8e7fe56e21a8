/*
 * Shows one line of a season as a list of day cells and turns taps into claim, gift and purchase
 * requests. Each redraw runs through Refresh: SetData copies the season's start, the claimed days
 * and the row ids into the page, and the list, buttons and dots are then drawn. Rendering the
 * cells also gathers the claimable days that ClickGet tests later, so that button depends on the
 * list having been drawn. A tap only sends; the new state comes back through the data nodes that
 * OnUpdate watches.
 */
#include "activity/pages/ActivitySignIn.h"

#include <algorithm>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventDays.h"
#include "activity/events/MonthSignInDialog.h"
#include "activity/pages/PageParts.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityDaySignInTable.h"
#include "config/ActivitySeason.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "item/ItemUIHelper.h"
#include "item/ItemWrapInfo.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

// ---- ActivityMonthSignInItem ----

void ActivityMonthSignInItem::Register(const std::string& url) {
  // Has to run before the list builds its cells: RenderPassItem casts each one to this class and
  // skips it when the cast fails.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ActivityMonthSignInItem>(); });
}

void ActivityMonthSignInItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GLoader");
  f.Controller("_state", _state);
  f.Controller("_c1", _c1);
  f.Control("_title", _title, "GTextField");
  f.Control("_click", _click);
  f.Control("_box", _box);
}

// Keeps ids and values instead of the row pointer, for ClickDay to use later. A null row leaves
// the cell as it was last drawn, tap data included. buyState true means the line is still locked.
void ActivityMonthSignInItem::Assign(const config::ActivityDaySignIn* info, std::int32_t state, std::int32_t seasonId,
                                     const std::string& goodId, bool buyState) {
  if (!info) return;
  _infoId = info->ID;
  _stateValue = state;
  _seasonId = seasonId;
  _goodId = goodId;
  if (_title) _title->SetText(player::UITextHelper::GetStr("DayIndex", info->Day));
  if (_item) {
    // The item's own tip answers the tap unless the day is claimable on a usable line.
    item::ItemUIHelper::SetGLoaderInfo(_item, item::ItemWrapInfo(page_parts::At(info->Award, 0), page_parts::At(info->Award, 1)),
                                       true, buyState || state != 1);
  }
  // Assign runs again on every redraw of a cell, so old handlers are dropped first; otherwise one
  // tap would send a claim for each earlier draw.
  for (platform::GObject* target : {static_cast<platform::GObject*>(_item), _click}) {
    if (!target) continue;
    target->OnClick().Clear();
    target->OnClick().Add([this](platform::EventContext&) { ClickDay(); });
  }
  platform::uitk::SelectPage(_state, state);
  platform::uitk::SelectPage(_c1, info->ShowType);
}

void ActivityMonthSignInItem::ClickDay() {
  // A locked line's reached day is still sent: the server decides.
  if (_stateValue != 1) return;
  const config::ActivityDaySignInTable* table =
      ActivitySignInHelper::SignInTable(ActivityTemplateHelper::GetSeasonConfig(_seasonId));
  const config::ActivityDaySignIn* info = table ? table->Get(_infoId) : nullptr;
  if (info) ActivitySignInHelper::SendSignInRequest(_seasonId, info->Day, _goodId);
}

// ---- ActivitySignInDialog ----

void ActivitySignInDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_menu", _menu, "GList");
  f.Wrap("_pay", _pay);
  f.Control("_get", _get);
  f.Control("_backBtn", _backBtn);
  f.Controller("_page", _page);
  f.Controller("_buy", _buy);
  f.Wrap("_gift", _gift);
  f.Wrap("_freeBtn", _freeBtn);
  f.Wrap("_payBtn", _payBtn);
  f.Wrap("_payhighBtn", _payhighBtn);
  TemplateDialog::DescribeFields(f);
}

// The page's own fields are bound from inside _widget, and the handlers come after that: each is
// attached behind a null check, so a field bound later would silently stay without its tap.
void ActivitySignInDialog::InitComponent() {
  TemplateDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderPassItem(index, cell); });
  if (_get) _get->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_pay && _pay->Content()) _pay->Content()->OnClick().Add([this](platform::EventContext&) { ClickPay(); });
  if (_gift) {
    if (platform::EventListener* click = _gift->onClick()) click->Add([this](platform::EventContext&) { DailyGift(); });
  }
  UnitMonthSignInTab::BindTabs(_menu, [this](int i) {
    _pageMenu = i;
    ClickIndex();
  });
}

const config::ActivitySeason* ActivitySignInDialog::SignInSeason() const {
  return ActivityTemplateHelper::GetSeasonConfig(SeasonID());
}

// The lines are read once per opening and before Assign, because the redraw finds its current line
// through _type.
void ActivitySignInDialog::OnOpen() {
  TemplateDialog::OnOpen();
  const config::ActivityDaySignInTable* table = ActivitySignInHelper::SignInTable(SignInSeason());
  _type.reset();
  if (table) _type = table->PayIds();
  Assign(_pageMenu);
}

// Only data changes redraw the page. A day that begins while it is open shows at the next redraw,
// not at midnight itself.
void ActivitySignInDialog::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = page_parts::Agent();
  if (!agent) return;
  if (agent->Get<ActivitySignData>().IsDirty() || agent->Get<commerce::PayInfoData>().IsDirty() ||
      agent->Get<player::PlayerValueData>().IsDirty()) {
    Refresh();
  }
}

// The redraw takes its line from _pageMenu, not from index, so callers set _pageMenu first and
// pass the same value.
void ActivitySignInDialog::Assign(std::int32_t index) {
  if (_menu) _menu->SetSelectedIndex(index);
  Refresh();
}

void ActivitySignInDialog::Refresh() {
  SetData();
  ShowList();
  ShowBtn();
  ShowRedDot();
}

// The page is switched here too because ShowBtn returns early for a line without row ids.
void ActivitySignInDialog::ClickIndex() {
  platform::uitk::SelectPage(_page, _pageMenu);
  Assign(_pageMenu);
}

// With lines "0" and "p1", _pageMenu 1 gives "p1" and 2 gives the empty string.
std::string ActivitySignInDialog::CurrentLine() const {
  if (!_type || _pageMenu < 0 || static_cast<std::size_t>(_pageMenu) >= _type->size()) return std::string();
  return (*_type)[static_cast<std::size_t>(_pageMenu)];
}

void ActivitySignInDialog::SetData() {
  const std::string p = CurrentLine();
  const std::int32_t season = SeasonID();
  // Emptied first, so a missing record or table cannot leave the previous line's days or rows
  // behind.
  _getAwardDay.clear();
  _keyLst.reset();
  if (const pbproto::ActivityLoopInfo* loop = ActivityTemplateHelper::GetLoopInfo(season)) {
    _creatTime = loop->StartTime;
    // Also the free line: it is usable only once the server lists it as unlocked.
    _buyState = !ActivitySignInHelper::IsActivitySignInUnlock(season, p);
    if (const pbproto::ActivityDaySignInInfo* info = ActivitySignInHelper::GetActivityDaySignInInfo(season, p)) {
      _getAwardDay = info->DayID;
    }
  } else {
    _buyState = false;
    _creatTime = 0;
  }
  const config::ActivityDaySignInTable* table = ActivitySignInHelper::SignInTable(SignInSeason());
  const std::vector<std::int32_t>* ids = table && _type ? table->GetIdsByPayId(p) : nullptr;
  if (ids) _keyLst = *ids;
}

void ActivitySignInDialog::ShowList() {
  if (!_keyLst) return;
  // Cleared before the list is filled, since RenderPassItem adds the days back as it draws.
  _canGetDay.clear();
  if (_list) _list->SetNumItems(static_cast<int>(_keyLst->size()));
}

void ActivitySignInDialog::RenderPassItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<ActivityMonthSignInItem*>(obj);
  const config::ActivityDaySignInTable* table = ActivitySignInHelper::SignInTable(SignInSeason());
  if (!cell || !table || !_keyLst || index < 0 || static_cast<std::size_t>(index) >= _keyLst->size()) return;
  const auto i = static_cast<std::size_t>(index);
  // The day is the position in the list, while the cell's title and claim use the row's Day; they
  // agree only if the rows run from day 1 without gaps.
  const std::int32_t day = index + 1;
  const bool reached = ActivitySignInHelper::DayBegun(_creatTime, i);
  const bool claimed = ActivitySignInHelper::Claimed(_getAwardDay, day);
  // A cell can be drawn again without ShowList, so a day already gathered is not added twice. On
  // day 4 with days 1 and 2 claimed, this leaves 3 and 4.
  if (reached && !claimed && !ActivitySignInHelper::Claimed(_canGetDay, day)) _canGetDay.push_back(day);
  // Marks every reached day of a usable line, claimed ones included.
  if (cell->_box) cell->_box->SetVisible(reached && !_buyState);
  // Claimed wins over reached: on day 4 of five, with 1 and 2 claimed, the states are 2, 2, 1, 1,
  // 0.
  cell->Assign(table->Get((*_keyLst)[i]), claimed ? 2 : (reached ? 1 : 0), SeasonID(), CurrentLine(), _buyState);
}

void ActivitySignInDialog::ShowBtn() {
  if (!_keyLst) return;
  const std::string p = CurrentLine();
  if (p != "0") {
    const config::PayStoreTable& store = config::PayStoreTable::Instance();
    const config::PayStore* goods = store.IsLoaded() ? store.Get(p) : nullptr;
    // The division cuts the remainder: 699 shows as 6. Without a goods row the old title stays.
    if (_pay && _pay->Content() && goods) {
      // Whole money units: the price is held in hundredths.
      _pay->Content()->SetTitle(
          player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::Price), goods->Price / 100));
    }
  }
  // Page 0 is the locked line, page 1 the usable one.
  platform::uitk::SelectPage(_buy, _buyState ? 0 : 1);
  platform::uitk::SelectPage(_page, _pageMenu);
}

void ActivitySignInDialog::ShowRedDot() {
  const std::int32_t season = SeasonID();
  const std::shared_ptr<widget::ButtonWithRedDot>* tabs[] = {&_freeBtn, &_payBtn, &_payhighBtn};
  // Buttons match lines by position, and one without a line has its dot switched off. With two
  // lines, the third button shows none.
  for (std::size_t i = 0; i < std::size(tabs); ++i) {
    if (!*tabs[i]) continue;
    const bool has = _type && i < _type->size();
    (*tabs[i])->SetMode(has && ActivitySignInHelper::CheckSignHighInRedDot(season, std::span(&(*_type)[i], 1)));
  }
  // Follows the shown line only, and is also lit when that line has no record yet.
  if (_gift) _gift->SetMode(!ActivitySignInHelper::Claimed(_getAwardDay, -1));
}

void ActivitySignInDialog::ClickGet() {
  if (!_keyLst) return;
  if (_canGetDay.empty()) {
    player::SystemTipHelper::Show(config::SystemTipID::ThousandNoAward);
    return;
  }
  // One request with day 0 covers all reached days; the gathered days only decide between sending
  // and the tip.
  ActivitySignInHelper::SendSignInRequest(SeasonID(), 0, CurrentLine());
}

void ActivitySignInDialog::ClickPay() {
  core::GameAgent* agent = page_parts::Agent();
  // The line's id is the goods id that unlocks it.
  if (_keyLst && agent) commerce::PayHelper::MakePay(*agent, CurrentLine(), pbproto::PayType::PayDefault, "");
}

void ActivitySignInDialog::DailyGift() {
  // The gift counts as taken once a redraw has copied -1 from the server's record; from then on
  // taps send nothing.
  if (ActivitySignInHelper::Claimed(_getAwardDay, -1)) return;
  ActivitySignInHelper::SendSignInRequest(SeasonID(), -1, CurrentLine());
}

}  // namespace activity
