/*
 * Runs an event screen with two pages: rows that trade a set of items for a reward, and a list of
 * gift packs. The dialog and its row cells keep only ids and look the config up again when they
 * need it, so they can go on after a table reload. A tap on a row's button leads to an item
 * source, an amount box or a confirmation, and the last two can send a request. No reply is
 * handled here: OnUpdate refreshes the screen when ParadiseData or PayInfoData turns dirty.
 */
#include "activity/events/ParadiseCollectionDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/ParadiseData.h"
#include "activity/pages/ShopTemplate.h"
#include "commerce/PayInfoData.h"
#include "commerce/UnitHuntBox.h"
#include "config/ActivityCollectCharTable.h"
#include "config/ActivityGift.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_ParadiseCollectionDialog {

// A row whose uses are all taken (a row of Count 0 never counts as used up).
bool UsedUp(const config::ActivityCollectChar& row) {
  return row.Count != 0 && ParadiseHelper::GetCollBuyNum(row.ID) >= row.Count;
}

}  // namespace detail_ParadiseCollectionDialog

// ---- the cost box ----

void UnitBox::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitBox>(); });
}

void UnitBox::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Control("_num", _num, "GTextField");
  f.Controller("_state", _state);
}

// An item id of 0 leaves the box exactly as it was, with its earlier item, text and page.
// Otherwise page 1 of _state means enough is owned and page 0 means too little.
void UnitBox::SetInfo(const item::ItemWrapInfo& info, const std::string& num, bool enough) {
  if (info.ID() == 0) return;
  if (_item) {
    _item->SetInfo(info);
    _item->SetClickDefault(true);
  }
  if (_num) _num->SetText(num);
  platform::uitk::SelectPage(_state, enough ? 1 : 0);
}

// ---- the exchange row ----

void CollectionListItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CollectionListItem>(); });
}

void CollectionListItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // _buyBtn is a wrapper, so the click is taken from the control it holds, which may be absent.
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
  if (_selectBtn) _selectBtn->OnClick().Add([this](platform::EventContext&) { ClickSelect(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* box = dynamic_cast<UnitBox*>(obj);
      // The row and its pairs are looked up for each box instead of being captured, so a box
      // follows whatever row the cell shows now. The index is then checked against the fresh
      // pairs, whose number may differ from the one the list was given.
      const config::ActivityCollectChar* coll = Coll();
      if (!box || !coll) return;
      const auto pairs = ParadiseHelper::CostPairs(*coll);
      if (index < 0 || static_cast<std::size_t>(index) >= pairs.size()) return;
      const auto [itemId, need] = pairs[static_cast<std::size_t>(index)];
      const std::int64_t owned = detail_EventCellParts::Owned(itemId);
      itemWarp = item::ItemWrapInfo(itemId, need);
      // Rendering can only lower _enough, never raise it, so one short item is enough to spoil the
      // whole exchange. With 3 owned and 5 needed, the box reads "3/5" on page 0.
      if (owned < need) _enough = false;
      box->SetInfo(itemWarp, std::to_string(owned) + "/" + std::to_string(need), owned >= need);
    });
  }
}

void CollectionListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_costNum", _costNum, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_type", _type);
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Wrap("_buyBtn", _buyBtn);
  f.Control("_award", _award, "UnitItem");
}

// Keeps the two ids and not the pointer. Both must be set before Refresh, which finds the row
// through them; null data leaves the cell showing its earlier row.
void CollectionListItem::Assign(const config::ActivityCollectChar* data, std::int32_t seasonId) {
  if (!data) return;
  _collId = data->ID;
  _seasonId = seasonId;
  Refresh();
}

// Redraws the whole cell from the config row, the items owned and the server's count. If the row
// can't be found, the cell stays as it was.
void CollectionListItem::Refresh() {
  const config::ActivityCollectChar* coll = Coll();
  if (!coll) return;
  const auto pairs = ParadiseHelper::CostPairs(*coll);
  // The test is on the raw Combination list and not on the pairs: 9 entries give page 0, 10 give
  // page 1.
  platform::uitk::SelectPage(_type, coll->Combination.size() > 9 ? 1 : 0);
  // A row without cost pairs, or with a pair of count 0, offers no exchange (its button does
  // nothing), so it is never enough: grayed and without a dot.
  _enough = !pairs.empty();
  // Settles _enough from the data alone, before the list is filled, so the button doesn't depend
  // on which boxes have been rendered.
  for (const auto& [itemId, need] : pairs) {
    if (need <= 0 || detail_EventCellParts::Owned(itemId) < need) _enough = false;
  }
  if (_list) _list->SetNumItems(static_cast<int>(pairs.size()));
  // Held: the server's count done may lie at either end of the int.
  const std::int32_t left = core::ServerNumber::HeldDifference(coll->Count, ParadiseHelper::GetCollBuyNum(coll->ID));
  if (_costNum)
    _costNum->SetText(
        player::UITextHelper::GetStr("Dailyoffer_1", static_cast<std::int64_t>(left), static_cast<std::int64_t>(coll->Count)));
  const bool reminder = ParadiseHelper::GetUseRedPointState(coll->ID);
  if (_buyBtn) {
    // The dot needs both the reminder and enough of each cost, while the graying follows the costs
    // alone.
    _buyBtn->SetMode(
        reminder && _enough ? widget::ButtonWithRedDot::RedDotType::Notice : widget::ButtonWithRedDot::RedDotType::None, 0);
    _buyBtn->SetGrayed(!_enough);
  }
  platform::uitk::SelectPage(_state, left < 1 ? 1 : 0);
  if (coll->Rewards.size() >= 2) {
    awardWarp = item::ItemWrapInfo(coll->Rewards[0], coll->Rewards[1]);
    if (_award) {
      _award->SetInfo(awardWarp);
      _award->SetClickDefault(true);
    }
  }
  // Shows the reminder as ParadiseHelper reports it, which overrides whatever the last click did
  // to the button.
  if (_selectBtn) _selectBtn->SetSelected(reminder);
}

// Decides what a tap on the button leads to, without doing it; ClickBuy acts on the result. A
// maximum of 4 gives Redeem, where an amount is chosen, and 1 gives Confirm. Below 1 it is Source
// if some cost is short, such as 3 owned of 5, and None if each cost is covered or there are no
// costs.
CollectionListItem::Exchange CollectionListItem::PlanExchange() const {
  const config::ActivityCollectChar* coll = Coll();
  if (!coll) return Exchange::None;
  const std::int32_t max = ParadiseHelper::CheckCollNum(*coll);
  if (max > 1) return Exchange::Redeem;
  if (max == 1) return Exchange::Confirm;
  for (const auto& [itemId, need] : ParadiseHelper::CostPairs(*coll)) {
    if (detail_EventCellParts::Owned(itemId) < need) return Exchange::Source;
  }
  return Exchange::None;
}

void CollectionListItem::ClickBuy() {
  const config::ActivityCollectChar* coll = Coll();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!coll || !agent) return;
  const std::string title = player::UITextHelper::GetStr("BuyCommonTitle");
  // The boxes can outlive this cell (its list rebuilt, its screen closed): the exchange goes out
  // only while the cell lives and still shows that collection.
  auto exchange = [cell = weak_from_this(), id = _collId](std::int32_t n) {
    auto self = std::dynamic_pointer_cast<CollectionListItem>(cell.lock());
    // Holding the object isn't enough: it may be disposed already, or the list may have given the
    // cell another row. If the box was opened on row 7 and the cell now shows row 9, nothing is
    // sent.
    if (self && !self->IsDisposed() && self->_collId == id) self->SendExchange(n);
  };
  switch (PlanExchange()) {
    case Exchange::Source:
      // Opens the source of the first short item only, in the order of the pairs. The inner break
      // leaves the loop, the outer one the switch.
      for (const auto& [itemId, need] : ParadiseHelper::CostPairs(*coll)) {
        if (detail_EventCellParts::Owned(itemId) < need) {
          item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
          break;
        }
      }
      break;
    case Exchange::Redeem:
      if (coll->Rewards.size() >= 2) {
        // The box gets the current maximum along with the callback, which receives the chosen
        // amount as n.
        item::ItemUIHelper::ShowRedeemDialog(coll->Rewards[0], coll->Rewards[1], title, exchange,
                                             ParadiseHelper::CheckCollNum(*coll))
            .Forget();
      }
      break;
    // Reached only when the maximum is exactly 1, so there is no amount to choose and the callback
    // is bound to 1.
    case Exchange::Confirm:
      // The confirmation lists what the exchange costs.
      ui::UIHelper::ShowCostItemsMsgDialog(title, "ConfirmExchange",
                                           std::vector<int>(coll->Combination.begin(), coll->Combination.end()),
                                           [exchange] { exchange(1); });
      break;
    case Exchange::None:
      break;
  }
}

// Looks up the season and the row once more, as time may have passed while a box was open. The
// request needs the season's ActivityID and Turn, so nothing goes out if either lookup fails.
void CollectionListItem::SendExchange(std::int32_t n) const {
  const config::ActivityCollectChar* coll = Coll();
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  if (!season || !coll) return;
  ParadiseHelper::SendExchangeCharRequest(season->ActivityID, coll->ID, season->Turn, n);
}

// Sends the button's selected state as it stands when the click arrives. The stored reminder isn't
// touched here; the next Refresh sets the button from it.
void CollectionListItem::ClickSelect() {
  const config::ActivityCollectChar* coll = Coll();
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  if (!season || !coll || !_selectBtn) return;
  ParadiseHelper::SendRedPointState(season->ActivityID, coll->ID, season->Turn, _selectBtn->Selected());
}

// Shared by the cells and the dialog's list. Gives null when the season is unknown or its nested
// table is absent or not loaded, so callers must test the result. The pointer leads into the table
// and shouldn't be kept past a reload.
const config::ActivityCollectChar* CollectRow(std::int32_t seasonId, std::int32_t id) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityCollectCharTable* rows = season ? season->ActivityCollectCharTable() : nullptr;
  return rows && rows->IsLoaded() ? rows->Get(id) : nullptr;
}

const config::ActivityCollectChar* CollectionListItem::Coll() const { return CollectRow(_seasonId, _collId); }

// ---- the screen ----

void GiftBoxCells::SetNumItems(platform::GList* list, int count) { ui::ListRows::SetNumItems(list, _boxes, count); }

void GiftBoxCells::Render(platform::GObject* cell, const config::ActivityGift& gift) {
  if (!cell) return;
  // The first use of a cell inserts an empty entry, which the next line fills. The map is keyed by
  // the cell's address, so the entry is also checked to belong to this cell and is replaced if it
  // doesn't.
  std::shared_ptr<commerce::UnitHuntBox>& box = _boxes[cell];
  if (!ui::ListRows::BoundTo(box, cell)) box = ui::ListRows::Bound<commerce::UnitHuntBox>(cell);
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  // Store rows are keyed by the gift's id as text. Without a loaded table the box is given a null
  // store row and still gets the gift.
  box->Assign(stores.IsLoaded() ? stores.Get(std::to_string(gift.ID)) : nullptr, &gift, false);
}

platform::Task<bool> ParadiseCollectionDialog::WaitReady() {
  // The gift page's cells read the store rows of their packs.
  if (!config::PayStoreTable::Instance().IsLoaded()) {
    platform::Task<> stores = data::TableHelper::LoadTable<config::PayStoreTable>();
    co_await std::move(stores);
  }
  // The season table has to be in place before the lookup of the season below, which in turn
  // decides whether nested tables must be loaded.
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) {
    platform::Task<> table = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
    co_await std::move(table);
  }
  // The table hands out const rows, but LoadNests takes a mutable season, hence the cast. An
  // unknown season skips the load, and the exchange list then comes out empty.
  auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(_actParam.seasonID));
  if (season && !(season->ActivityCollectCharTable() && season->ActivityCollectCharTable()->IsLoaded())) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void ParadiseCollectionDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // WaitReady, the renderers and OnOpen all go by the season id parsed here, so it must be set
  // before they run.
  _actParam = ActParam::Parse(args);
}

void ParadiseCollectionDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_close", _close, "GButton");
  f.Wrap("_tab3", _tab3);
  f.Control("_tab4", _tab4, "GButton");
  f.Controller("_page", _page);
  f.Control("_list", _list, "GList");
  f.Control("_list2", _list2, "GList");
  f.Wrap("_time", _time);
  f.Control("_timeDoc", _timeDoc, "GTextField");
  UIDialog::DescribeFields(f);
}

void ParadiseCollectionDialog::InitComponent() {
  // Has to run before the handlers and renderers are attached, since they go onto the fields this
  // binds.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_tab3 && _tab3->Content()) _tab3->Content()->OnClick().Add([this](platform::EventContext&) { ClickTab(0); });
  if (_tab4) _tab4->OnClick().Add([this](platform::EventContext&) { ClickTab(1); });
  if (_time) {
    _time->SetBaseFormat(config::ClientParameterTable::FormatTimeDayHourMinute);
    // Replaces the base format at the Hour level, so that seconds are shown there instead of days.
    _time->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* cell = dynamic_cast<CollectionListItem*>(obj);
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= _collIds.size()) return;
      // A row a reload took away since the list was counted leaves its cell as it is.
      if (const config::ActivityCollectChar* row = CollectRow(_actParam.seasonID, _collIds[static_cast<std::size_t>(index)]))
        cell->Assign(row, _actParam.seasonID);
    });
  }
  if (_list2) {
    _list2->SetItemRenderer([this](int index, platform::GObject* obj) {
      if (index < 0 || static_cast<std::size_t>(index) >= _giftIds.size()) return;
      // Looked up by id at render time, like the rows of the first list; a gift no longer found
      // leaves its cell as it is.
      const config::ActivityGift* gift =
          ShopTemplateViewHelper::GetGift(_actParam.seasonID, _giftIds[static_cast<std::size_t>(index)]);
      if (gift) _giftCells.Render(obj, *gift);
    });
  }
}

void ParadiseCollectionDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_tab3) _tab3->SetMode(ParadiseHelper::GetCollRedPointState(_actParam.seasonID));
  // The countdown's callback holds the dialog weakly, so it neither keeps the dialog alive nor
  // runs TimeOut on one that is gone.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  if (_time) {
    _time->SetEndTime(ActivityTemplateHelper::GetEndTime(_actParam.seasonID), [self] {
      if (auto d = std::dynamic_pointer_cast<ParadiseCollectionDialog>(self.lock())) d->TimeOut();
    });
  }
  Refresh();
}

void ParadiseCollectionDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // Either source is enough for a refresh. The tab's dot is set separately because Refresh doesn't
  // touch it.
  if (agent && (agent->Get<ParadiseData>().IsDirty() || agent->Get<commerce::PayInfoData>().IsDirty())) {
    Refresh();
    if (_tab3) _tab3->SetMode(ParadiseHelper::GetCollRedPointState(_actParam.seasonID));
  }
}

// Rebuilds _collIds with usable rows first and used-up rows last, each group by rising id. If row
// 1 has 2 of 2 done, row 2 has Count 0 and row 3 has 1 of 5 done, the order is 2, 3, 1. The row
// pointers serve only for the sort; without a loaded table the list is left empty.
void ParadiseCollectionDialog::SortRows() {
  std::vector<const config::ActivityCollectChar*> rows;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
  const config::ActivityCollectCharTable* table = season ? season->ActivityCollectCharTable() : nullptr;
  if (table && table->IsLoaded()) {
    for (const config::ActivityCollectChar& row : table->RawData()) rows.push_back(&row);
  }
  std::ranges::stable_sort(rows, [](const config::ActivityCollectChar* x, const config::ActivityCollectChar* y) {
    const bool ux = detail_ParadiseCollectionDialog::UsedUp(*x);
    const bool uy = detail_ParadiseCollectionDialog::UsedUp(*y);
    // When just one of the two is used up, the other goes first, whatever the ids.
    if (ux != uy) return !ux;
    return x->ID < y->ID;
  });
  _collIds.clear();
  for (const config::ActivityCollectChar* row : rows) _collIds.push_back(row->ID);
}

void ParadiseCollectionDialog::Refresh() {
  SortRows();
  _giftIds.clear();
  for (const config::ActivityGift* gift : ShopTemplateViewHelper::GetGiftList(_actParam.seasonID, _actParam.subID))
    _giftIds.push_back(gift->ID);
  // A page index below 0, meaning nothing is selected, counts as the first page. Both id lists are
  // rebuilt, but only the list on the current page is filled again.
  const int page = _page ? _page->SelectedIndex() : 0;
  if (page <= 0 && _list) _list->SetNumItems(static_cast<int>(_collIds.size()));
  // Goes through _giftCells so that the boxes it keeps per cell are handled along with the new
  // count.
  if (page == 1 && _list2) _giftCells.SetNumItems(_list2, static_cast<int>(_giftIds.size()));
}

// Turns the gift page away once the end time has passed and falls back to the first page. The
// comparison is strict: with an end of 1000, a now of 1000 still opens it and 1001 shows the tip.
void ParadiseCollectionDialog::ClickTab(int page) {
  if (page == 1 && ActivityTemplateHelper::GetEndTime(_actParam.seasonID) < net::ServerTimeHelper::unixTime()) {
    ui::UIHelper::ShowTipWithKey("ActivityTimeOut");
    page = 0;
  }
  platform::uitk::SelectPage(_page, page);
  // Must follow SelectPage, because Refresh reads the selected page to choose which list to fill.
  Refresh();
}

// Called by the countdown set in OnOpen. The dialog may still be held in memory after closing,
// hence the state test. It doesn't close the dialog; only the caption and the countdown change.
void ParadiseCollectionDialog::TimeOut() {
  if (state == ui::State::Close) return;
  if (_timeDoc) _timeDoc->SetText(player::UITextHelper::GetStr("ActivityShowTime"));
  // The empty callback keeps this second countdown from calling TimeOut again.
  if (_time) _time->SetEndTime(ActivityTemplateHelper::GetCurrentTime(_actParam.seasonID), {});
}

}  // namespace activity
