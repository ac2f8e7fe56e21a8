/*
 * Resolves each goods id through the pay store table to a month card id, which then drives the
 * bonus lines, the button pages and the reward claim. The dialog awaits its tables in WaitReady,
 * hooks its controls in InitComponent and assigns both cards in OnOpen. After that OnUpdate polls
 * cardsChanged and repaints the cards when it reports true. The preview boxes of both cards call
 * back into the dialog's ShowTip, so they share one popup.
 */
#include "camp/buildings/SeasonCardDialog.h"

#include "camp/buildings/CampServices.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipID.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "widget/GTweenerTool.h"
#include "widget/IdNumItemLists.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace camp {

namespace detail_SeasonCardDialog {

// Calling an empty std::function throws, so an unset slot is tested first and reads as false;
// Drawn and Ended follow the same pattern.
bool Active(std::int32_t id) {
  const auto& f = SeasonCardServices::Get().active;
  return f && f(id);
}
bool Drawn(std::int32_t id) {
  const auto& f = SeasonCardServices::Get().drawn;
  return f && f(id);
}
bool Ended() {
  const auto& f = SeasonCardServices::Get().rewardEnded;
  return f && f();
}

}  // namespace detail_SeasonCardDialog

// One instance is built on the first call and handed out by reference, so Reset replaces the slots
// in place for every later reader.
SeasonCardServices& SeasonCardServices::Get() {
  static SeasonCardServices services;
  return services;
}

// ---- SeasonBoxBtn ----

void SeasonBoxBtn::DescribeFields(ui::BindFieldList& f) { f.Controller("_state", _state); }

void SeasonBoxBtn::SetState(int state) { platform::uitk::SelectPage(_state, state); }

// ---- SeasonCardList ----

void SeasonCardList::ConstructFromResource() {
  // BindFields fills _listList, so the wrapper can only be created after it.
  ui::UIControlBinding::BindFields(this, this);
  if (_listList) _list = ui::UIObjectWrap<platform::GList>::Create<widget::IdNumItemList>(_listList);
}

void SeasonCardList::DescribeFields(ui::BindFieldList& f) { f.Control("_list", _listList); }

void SeasonCardList::Assign(const std::vector<std::int32_t>& dataList) {
  if (!_list) return;
  // Update is given 64-bit values, hence the widened copy. The integers are read in pairs:
  // 1;10;2;1;3 shows two items and the fifth integer adds none.
  std::vector<std::int64_t> wide(dataList.begin(), dataList.end());
  _list->Update(wide, true);
  _list->ResizeToFit();
}

// ---- SeasonCardItem ----

void SeasonCardItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_btnPay", _btnPay);
  f.Control("_list", _list);
  f.Controller("_buyState", _buyState);
  f.Controller("_limit", _limit);
  f.Wrap("_boxBuy", _boxBuy);
  f.Wrap("_boxDaily", _boxDaily);
}

void SeasonCardItem::InitComponent() {
  // The handlers capture a bare this, so the item has to live as long as its buttons can fire
  // them.
  if (_btnPay && _btnPay->Content()) _btnPay->Content()->OnClick().Add([this](platform::EventContext&) { OnBuy(); });
  if (_boxDaily && _boxDaily->Content()) _boxDaily->Content()->OnClick().Add([this](platform::EventContext&) { OnDaily(); });
  if (_boxBuy && _boxBuy->Content()) _boxBuy->Content()->OnClick().Add([this](platform::EventContext&) { OnBuyShow(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderList(i, item); });
}

// The card id must be set before SetNumItems, since both the count and RenderList go through
// Additions. An unknown goods id gives card id 0, price 0 and an empty bonus list.
void SeasonCardItem::Assign(const std::string& payId, TipAction action) {
  _tipShow = std::move(action);
  _payStoreId = payId;
  const config::PayStore* store = config::PayStoreTable::Instance().Get(payId);
  _monthCardId = store ? store->Param1 : 0;
  if (_list) _list->SetNumItems(static_cast<int>(Additions().size()));
  if (_btnPay) _btnPay->Show(store ? store->Price : 0);
  RefreshState();
}

// The pointers lead into the table's own rows, so use them at once and don't store them across a
// reload. For a card with StateShow 1 and -1, only the first row is returned.
std::vector<const config::MonthCardAddition*> SeasonCardItem::Additions() const {
  std::vector<const config::MonthCardAddition*> shown;
  const config::MonthCardAdditionTable& table = config::MonthCardAdditionTable::Instance();
  if (_monthCardId == 0 || !table.IsLoaded()) return shown;
  for (const config::MonthCardAddition* row : table.Get(_monthCardId)) {
    if (row && row->StateShow >= 0) shown.push_back(row);
  }
  return shown;
}

// The index counts the filtered rows of Additions, not the table's rows. StateShow also serves as
// the page index of the line's state controller, which is why a shown row needs 0 or above.
void SeasonCardItem::RenderList(int index, platform::GObject* item) {
  auto* row = dynamic_cast<platform::GComponent*>(item);
  // A line a reload took away since the list was counted is left as it is.
  const std::vector<const config::MonthCardAddition*> additions = Additions();
  if (!row || index < 0 || index >= static_cast<int>(additions.size())) return;
  const config::MonthCardAddition& addition = *additions[static_cast<std::size_t>(index)];
  if (auto* title = dynamic_cast<platform::GTextField*>(row->GetChild("title"))) title->SetText(addition.Desc);
  platform::uitk::SelectPage(row->GetController("state"), addition.StateShow);
}

void SeasonCardItem::RefreshState() {
  const bool active = detail_SeasonCardDialog::Active(_monthCardId);
  const bool drawn = detail_SeasonCardDialog::Drawn(_monthCardId);
  platform::uitk::SelectPage(_buyState, active ? 1 : 0);
  if (_boxBuy) _boxBuy->SetState(active ? 2 : 0);
  // Page 0 is an inactive card, 1 a reward ready to claim and 2 one already drawn. Inactive is
  // tested first, so a drawn flag on an inactive card still gives 0.
  if (_boxDaily) _boxDaily->SetState(!active ? 0 : drawn ? 2 : 1);
  platform::uitk::SelectPage(_limit, detail_SeasonCardDialog::Ended() ? 1 : 0);
}

void SeasonCardItem::OnBuy() {
  const std::string goods = _payStoreId;
  // Captures a copy of the goods id instead of this, because the notice may run it later: the
  // purchase then neither needs the item nor follows a later Assign.
  auto pay = [goods] {
    const auto& makePay = CampServices::Get().makePay;
    if (makePay) makePay(goods);
  };
  if (!detail_SeasonCardDialog::Ended()) {
    pay();
    return;
  }
  // The payment is handed over as the confirmation callback, so nothing is bought here; Forget
  // lets the tap return without waiting for the notice.
  ui::UIHelper::ShowNoticeDialog(player::UITextHelper::GetStr(config::SystemTipID::BuyCommonTitle),
                                 player::UITextHelper::GetStr(config::SystemTipID::SeasonCardMaxTip), false, pay)
      .Forget();
}

// Asks the services again at the tap instead of trusting the painted page. A claim does not mark
// the card as drawn here; the box changes on a later RefreshState.
void SeasonCardItem::OnDaily() {
  if (!detail_SeasonCardDialog::Active(_monthCardId) || detail_SeasonCardDialog::Drawn(_monthCardId)) {
    ShowDaily();
    return;
  }
  const auto& claim = SeasonCardServices::Get().claim;
  if (claim) claim(_monthCardId);
}

void SeasonCardItem::ShowDaily() {
  const config::MonthCard* card = config::MonthCardTable::Instance().Get(_monthCardId);
  // The box content is the anchor for the popup; with a null anchor ShowTip still shows the list
  // but leaves the popup where it was.
  if (card && _tipShow) _tipShow(card->Award, _boxDaily ? _boxDaily->Content() : nullptr);
}

void SeasonCardItem::OnBuyShow() { ShowBuy(); }

void SeasonCardItem::ShowBuy() {
  // The store row as the table holds it now, as the daily box reads its card row.
  const config::PayStore* store = config::PayStoreTable::Instance().Get(_payStoreId);
  if (store && _tipShow) _tipShow(store->PayAward, _boxBuy ? _boxBuy->Content() : nullptr);
}

// ---- SeasonCardDialog ----

void SeasonCardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_helpBtn", _helpBtn);
  f.Control("_backBtn", _backBtn);
  f.Control("_time", _timeText);
  f.Controller("_active", _active);
  f.Control("_widget", _widget);
  f.Wrap("_normal", _normal);
  f.Wrap("_adv", _adv);
  f.Control("_tip", _tip);
  UIDialog::DescribeFields(f);
}

// Assign and the previews look up their rows synchronously, so the three tables are awaited here
// first.
platform::Task<bool> SeasonCardDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::PayStoreTable, config::MonthCardTable, config::MonthCardAdditionTable>();
  co_return true;
}

void SeasonCardDialog::InitComponent() {
  UIDialog::InitComponent();
  // _widget is itself a bound field, so it must be known by now; the field list is then bound with
  // it as the root, before the code below reads the buttons and the time text.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_timeText) {
    _time = std::make_shared<widget::TimeFieldCountDown>(_timeText);
    _time->SetBaseFormat("");
  }
}

void SeasonCardDialog::OnOpen() {
  UIDialog::OnOpen();
  auto tip = [this](const std::vector<std::int32_t>& list, platform::GObject* from) { ShowTip(list, from); };
  if (_normal) _normal->Assign(data::ClientParameterFields::SeasonCardNormal, tip);
  if (_adv) _adv->Assign(data::ClientParameterFields::SeasonCardAdv, tip);
  if (_tip) _tip->SetVisible(false);
  const auto& end = SeasonCardServices::Get().buyEndTime;
  if (_time) _time->SetEndTime(end ? end() : 0, nullptr);
  // Comes after both Assign calls because it compares the month card ids they set.
  RefreshState();
}

void SeasonCardDialog::RefreshState() {
  // Page 1 needs both cards active; owning just one, or lacking either item, gives page 0.
  const bool both = _normal && _adv && detail_SeasonCardDialog::Active(_normal->_monthCardId) &&
                    detail_SeasonCardDialog::Active(_adv->_monthCardId);
  platform::uitk::SelectPage(_active, both ? 1 : 0);
}

void SeasonCardDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // The countdown and the popup need their update each frame, so they run before the early return
  // for unchanged cards.
  if (_time) _time->Update();
  if (_tip) _tip->Update();
  const auto& changed = SeasonCardServices::Get().cardsChanged;
  if (!changed || !changed()) return;
  RefreshState();
  for (const auto& item : {_normal, _adv}) {
    if (item) item->RefreshState();
  }
}

void SeasonCardDialog::ShowTip(const std::vector<std::int32_t>& dataList, platform::GObject* gObject) {
  if (!_tip) return;
  _tip->Assign(dataList);
  if (gObject && _widget) {
    // Takes the point 50 units right of the tapped box's origin and converts it through global
    // space into _widget's coordinates. Without scaling, a box at 200, 300 inside _widget puts the
    // popup at 250, 300.
    const platform::Vector2 global = widget::GTweenerTool::LocalToGlobal(gObject, {50, 0});
    const platform::Vector2 local = widget::GTweenerTool::GlobalToLocal(_widget, global);
    _tip->SetXY(local.x, local.y);
  }
  _tip->SetVisible(true);
}

// Must run before the dialog's view is built, since the factory applies the extension only to
// components created afterwards.
void RegisterSeasonCard() {
  platform::UIObjectFactory::SetPackageItemExtension(SeasonCardList::ComponentUrl,
                                                     [] { return std::make_shared<SeasonCardList>(); });
}

}  // namespace camp
