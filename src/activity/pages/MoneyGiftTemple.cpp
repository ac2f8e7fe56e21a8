/*
 * Draws a season's gift packs and turns taps on them into purchases. The page stores gift ids
 * rather than rows: Refresh collects the ids, ShowList sets the list's count, and the renderer
 * hands each row to a cell through Assign. A cell also keeps just its ids and looks its rows up
 * again for each drawing step and tap, then splits into an item-paid path and a store path.
 * OnUpdate polls the player's data for changes and runs Refresh again, which also recomputes the
 * background's countdown. The store table has to be loaded before the cells are drawn, and
 * WaitReady sees to that.
 */
#include "activity/pages/MoneyGiftTemple.h"

#include <algorithm>
#include <charconv>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/pages/PageParts.h"
#include "activity/pages/ShopTemplate.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/UnitHuntBox.h"
#include "config/ActivityGift.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_MoneyGiftTemple {

using page_parts::At;

// A controller page 0 written only when the controller has pages.
void SetFirstPage(platform::Controller* c) { platform::uitk::SelectPage(c, 0); }

std::string Tip(config::SystemTipID id) { return player::UITextHelper::GetStr(id); }

// The whole numbers of a parameter list such as "1,3" (any of , ; | between them).
std::vector<std::int64_t> Numbers(const std::string& text) {
  // "0,3" gives {0, 3}; empty text, or text of separators alone, gives an empty list.
  std::vector<std::int64_t> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ',' || *p == ';' || *p == '|' || *p == ' ')) ++p;
    if (p >= end) break;
    std::int64_t v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    // One bad entry discards the numbers already read, so "1,x" gives an empty list and not {1}.
    // Callers therefore never act on half a list.
    if (ec != std::errc()) return {};
    out.push_back(v);
    p = next;
  }
  return out;
}

// Gives no value when the table is not loaded, the row is absent or its text is not a whole
// number, so the caller can leave the countdown alone instead of subtracting zero.
std::optional<std::int64_t> PawnShopCloseAhead(const config::ActivitySeason& season) {
  const config::ActivityPawnShopParameterTable* table = season.ActivityPawnShopParameterTable();
  const config::ActivityPawnShopParameter* row = table && table->IsLoaded() ? table->Get("CloseAheadTime") : nullptr;
  if (!row) return std::nullopt;
  std::int64_t v = 0;
  const std::string& s = row->sValue;
  auto [next, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must fill the whole text: "3600" passes, while "3600s" or " 3600" does not.
  if (ec != std::errc() || next != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace detail_MoneyGiftTemple

namespace dmg = detail_MoneyGiftTemple;

// ---- MoneyGiftTemplateItem ----

void MoneyGiftTemplateItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MoneyGiftTemplateItem>(); });
}

void MoneyGiftTemplateItem::ConstructFromResource() {
  // Binding comes first because it fills _list and the two buttons, which the renderer setup and
  // Init then test and use.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
  Init();
}

void MoneyGiftTemplateItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_btnBuy", _btnBuy);
  f.Control("_btnAd", _btnAd, "GButton");
  f.Control("_title", _title, "GTextField");
  f.Control("_costNum", _costNum, "GTextField");
  f.Controller("_sold", _sold);
  f.Controller("_adState", _adState);
  f.Control("_list", _list, "GList");
}

// Both buttons lead to the same ClickGet. Whether money, an item or an advert pays is decided from
// the tables and counts at the tap, not by which button was pressed.
void MoneyGiftTemplateItem::Init() {
  if (_btnAd) _btnAd->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_btnBuy && _btnBuy->onClick()) _btnBuy->onClick()->Add([this](platform::EventContext&) { ClickGet(); });
}

// The ids must be stored before either refresh runs, since the drawing methods receive no row and
// find theirs through _seasonId, _giftId and _goodId.
void MoneyGiftTemplateItem::Assign(const config::ActivityGift& gift, std::int32_t seasonId) {
  _giftId = gift.ID;
  _seasonId = seasonId;
  if (gift.Type == 1) {
    // A cell can be assigned again for another pack, so the goods id of an earlier store pack must
    // not stay behind; with it empty, Store() gives null.
    _goodId.clear();
    RefreshGift();
    return;
  }
  // The store table is keyed by text, so gift 61 looks up the goods "61".
  _goodId = std::to_string(gift.ID);
  Refresh();
}

const config::ActivityGift* MoneyGiftTemplateItem::Gift() const { return ShopTemplateViewHelper::GetGift(_seasonId, _giftId); }

const config::PayStore* MoneyGiftTemplateItem::Store() const {
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  return !_goodId.empty() && stores.IsLoaded() ? stores.Get(_goodId) : nullptr;
}

std::int32_t MoneyGiftTemplateItem::Bought() const { return ActivityTemplateHelper::GetGiftBuyNum(_seasonId, _giftId); }

platform::Controller* MoneyGiftTemplateItem::ButtonController(const char* name) const {
  return _btnBuy && _btnBuy->Content() ? _btnBuy->Content()->GetController(name) : nullptr;
}

void MoneyGiftTemplateItem::RefreshGift() {
  const config::ActivityGift* gift = Gift();
  if (!gift) return;
  ShowPriceGift();
  ShowCostNumGift();
  if (_title) _title->SetText(gift->Name);
  ShowSoldStateGift();
  ShowItemState();
  // Item-paid packs have no advert state. The page is reset because the same cell may have shown a
  // store pack before.
  dmg::SetFirstPage(_adState);
}

void MoneyGiftTemplateItem::Refresh() {
  const config::PayStore* store = Store();
  if (!store) return;
  ShowPrice();
  ShowCostNum();
  if (_title) _title->SetText(store->Name);
  ShowSoldState();
  ShowItemState();
  ShowAdState();
}

void MoneyGiftTemplateItem::ShowPriceGift() {
  const config::ActivityGift* gift = Gift();
  if (!gift) return;
  // Cost is an item id followed by an amount: {501, 100} means 100 of item 501. A shorter list
  // leaves the button as it was.
  if (gift->Cost.size() < 2 || !_btnBuy) return;
  const std::int32_t costId = gift->Cost[0], price = gift->Cost[1];
  const std::string text = price < 1 ? dmg::Tip(config::SystemTipID::FreeName) : std::to_string(price);
  _btnBuy->SetMode(price < 1);
  // Page 1 of "dy" is the item-paid look and ShowPrice selects page 0 for store packs, so each
  // path has to set it on a reused cell.
  if (platform::Controller* dy = ButtonController("dy"); dy && dy->PageCount() > 1) dy->SetSelectedIndex(1);
  _btnBuy->SetText(text);
  // Holding 150 against a price of 100 selects page 0, holding 50 selects page 1. This changes the
  // look alone; ClickGetGift compares the amounts again at the tap.
  platform::uitk::SelectPage(ButtonController("state"), page_parts::Held(costId) < price ? 1 : 0);
  const config::ItemTable& items = config::ItemTable::Instance();
  const config::Item* item = items.IsLoaded() ? items.Get(costId) : nullptr;
  if (item && _btnBuy->Content()) _btnBuy->Content()->SetIcon(item->Icon);
}

void MoneyGiftTemplateItem::ShowCostNumGift() {
  const config::ActivityGift* gift = Gift();
  if (!gift) return;
  if (!_costNum) return;
  // A count below 1 means no limit. The text is cleared, not skipped, so that a reused cell does
  // not keep another pack's numbers.
  if (gift->Count < 1) {
    _costNum->SetText("");
    return;
  }
  const std::string format =
      dmg::Tip(gift->DayRefresh == 1 ? config::SystemTipID::Dailyoffer_2 : config::SystemTipID::Dailyoffer_1);
  // With a count of 3 and one bought, the arguments are 2 and 3, which a format of "{0} of {1}"
  // turns into "2 of 3".
  _costNum->SetText(core::CompositeFormat::Format(format, gift->Count - Bought(), gift->Count));
}

void MoneyGiftTemplateItem::ShowSoldStateGift() {
  const config::ActivityGift* gift = Gift();
  if (!gift) return;
  // A count of 0 is never sold out; without that test 0 >= 0 would mark an unlimited pack as sold.
  platform::uitk::SelectPage(_sold, gift->Count != 0 && Bought() >= gift->Count ? 1 : 0);
}

void MoneyGiftTemplateItem::ShowItemState() {
  const config::ActivityGift* gift = Gift();
  if (!_list) return;
  // Award is a flat list of item id and number pairs, so {28, 1, 29, 2} gives two cells. An
  // unpaired last entry is dropped by the division.
  _list->SetNumItems(gift ? static_cast<int>(gift->Award.size() / 2) : 0);
  _list->ResizeToFit();
}

void MoneyGiftTemplateItem::RenderItem(int index, platform::GObject* cell) {
  const config::ActivityGift* gift = Gift();
  if (!gift || !cell || index < 0) return;
  // Cell 1 starts at entry 2 and reads entries 2 and 3. The bounds check that follows also covers
  // an Award list that became shorter in a reload after the cells were counted.
  const auto at = static_cast<std::size_t>(index) * 2;
  if (at + 1 >= gift->Award.size()) return;
  const item::ItemWrapInfo info(gift->Award[at], gift->Award[at + 1]);
  // A cell may be an item unit itself or a plain component holding a loader named "item"; a cell
  // of neither kind is left undrawn.
  if (auto* unit = dynamic_cast<item::UnitItem*>(cell)) {
    unit->SetInfo(info);
    unit->SetClickDefault(true);
    return;
  }
  platform::GComponent* com = cell->AsCom();
  platform::GObject* child = com ? com->GetChild("item") : nullptr;
  if (auto* loader = child ? dynamic_cast<platform::GLoader*>(child) : nullptr) {
    item::ItemUIHelper::SetGLoaderInfo_Draw(loader, info, true, true, false);
  }
}

void MoneyGiftTemplateItem::ShowPrice() {
  const config::PayStore* store = Store();
  if (!store) return;
  if (_btnBuy) {
    // These pages undo what ShowPriceGift may have left on a reused cell, such as the "state" page
    // for too few items held.
    platform::uitk::SelectPage(ButtonController("dy"), 0);
    _btnBuy->SetMode(store->Price < 1);
    platform::uitk::SelectPage(ButtonController("money"), 0);
    platform::uitk::SelectPage(ButtonController("state"), 0);
    if (store->Price < 1) {
      _btnBuy->SetText(dmg::Tip(config::SystemTipID::FreeName));
    } else {
      _btnBuy->Show(store->Price);
    }
  }
}

void MoneyGiftTemplateItem::ShowCostNum() {
  const config::PayStore* store = Store();
  if (!store) return;
  if (!_costNum) return;
  if (store->LimitTimes < 1) {
    _costNum->SetText("");
    return;
  }
  // The daily wording depends on the store type here, whereas ShowCostNumGift takes it from the
  // gift row's DayRefresh.
  const std::string format =
      dmg::Tip(store->StoreType == pbproto::PayStoreType::PayStoreActivityDaily ? config::SystemTipID::Dailyoffer_2
                                                                                : config::SystemTipID::Dailyoffer_1);
  const page_parts::StoreCounts c = page_parts::CountsOf(*store);
  if (store->AdCount < 1) {
    _costNum->SetText(
        core::CompositeFormat::Format(format, core::ServerNumber::HeldDifference(store->LimitTimes, c.count), store->LimitTimes));
    return;
  }
  // The bought and watched counts and the extra adverts are the server's: held at the int's ends.
  using core::ServerNumber;
  // Purchases and adverts share one total. With 2 purchases, 1 advert and no extras the total is
  // 3; after both purchases and no advert, 1 of 3 is left.
  const std::int32_t total = ServerNumber::HeldSum(ServerNumber::HeldSum(store->LimitTimes, store->AdCount), c.extra);
  _costNum->SetText(core::CompositeFormat::Format(
      format, ServerNumber::HeldDifference(ServerNumber::HeldDifference(total, c.count), c.adCount), total));
}

void MoneyGiftTemplateItem::ShowSoldState() {
  const config::PayStore* store = Store();
  if (!store) return;
  if (store->LimitTimes == 0) {
    platform::uitk::SelectPage(_sold, 0);
    return;
  }
  const page_parts::StoreCounts c = page_parts::CountsOf(*store);
  // Both ways of getting the pack must be used up. With 2 purchases and 1 advert, counts of 2 and
  // 0 still leave it open, and counts of 2 and 1 mark it sold. A pack without adverts needs the
  // purchases alone.
  const bool sold =
      c.count >= store->LimitTimes && (c.adCount >= core::ServerNumber::HeldSum(store->AdCount, c.extra) || store->AdCount < 1);
  platform::uitk::SelectPage(_sold, sold ? 1 : 0);
}

// The tests run from the general case to the special one and the first match decides the page, so
// their order matters.
void MoneyGiftTemplateItem::ShowAdState() {
  const config::PayStore* store = Store();
  if (!_adState) return;
  if (!store || (store->AdCount < 1 && store->Price > 0)) {
    dmg::SetFirstPage(_adState);
    return;
  }
  const page_parts::StoreCounts c = page_parts::CountsOf(*store);
  // A pack with a limit stays on the first page until something has been bought, as does a free
  // one without adverts. A negative limit skips this test.
  if ((store->AdCount < 1 && store->Price < 1 && store->LimitTimes >= 0) || (c.count < 1 && store->LimitTimes >= 0)) {
    dmg::SetFirstPage(_adState);
    return;
  }
  core::GameAgent* agent = page_parts::Agent();
  // Before the first advert redemption, page 2 is for holders of the active month card and page 1
  // for everyone else.
  if (c.adCount < 1) {
    const bool card = agent && commerce::MonthCardHelper::InActiveBuyMonthCard(*agent);
    platform::uitk::SelectPage(_adState, card ? 2 : 1);
    return;
  }
  // The permanent card allows one redemption more than AdCount here. With AdCount 1 and one
  // already taken, 1 < 2 selects page 3, while a player without the card falls through to the
  // first page.
  if (agent && commerce::MonthCardHelper::InActiveBuyForeverCard(*agent) &&
      c.adCount < core::ServerNumber::HeldSum(store->AdCount, 1)) {
    if (_adState->PageCount() >= 4) _adState->SetSelectedIndex(3);
    return;
  }
  if (c.adCount < store->AdCount) {
    if (_adState->PageCount() >= 2) _adState->SetSelectedIndex(1);
    return;
  }
  dmg::SetFirstPage(_adState);
}

void MoneyGiftTemplateItem::ClickGet() {
  const config::ActivityGift* gift = Gift();
  if (!gift) return;
  if (gift->Type == 2) {
    ClickGetPayStore();
  } else {
    ClickGetGift();
  }
}

// The limit is tested before the holding, so a sold-out pack shows the tip even when the player
// could not pay. A price of 0 passes the holding test and still asks for confirmation.
void MoneyGiftTemplateItem::ClickGetGift() {
  const config::ActivityGift* gift = Gift();
  if (!gift || gift->Cost.size() < 2) return;
  if (gift->Count >= 1 && Bought() >= gift->Count) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::NoEnoughBuyNum);
    return;
  }
  const std::int32_t costId = gift->Cost[0], price = gift->Cost[1];
  if (page_parts::Held(costId) < price) {
    page_parts::OpenItemSource(costId);
    return;
  }
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  if (!season) return;
  const std::string cost = item::ItemHelper::CalCostItemRictText({{costId, price}});
  const std::string content = core::CompositeFormat::Format(dmg::Tip(config::SystemTipID::BuyCommonTip), cost, gift->Name);
  // The ids are copied out because the box answers later, when the row may have been reloaded or
  // the cell redrawn. The callback holds neither of them.
  const std::int32_t activityId = season->ActivityID, giftId = gift->ID;
  ui::UIHelper::ShowMsgDialog(dmg::Tip(config::SystemTipID::BuyCommonTitle), content, [activityId, giftId] {
    ActivityTemplateHelper::BuyGift(activityId, giftId, 1);
  }).Forget();
}

void MoneyGiftTemplateItem::ClickGetPayStore() {
  const config::PayStore* store = Store();
  // A pack without its store row does nothing; the purchase rule is the gift cells' shared one.
  if (store) commerce::BuyGiftGoods(*store);
}

// ---- MoneyGiftTemple ----

void MoneyGiftTemple::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  TemplateDialog::DescribeFields(f);
}

platform::Task<bool> MoneyGiftTemple::WaitReady() {
  // Without this table Store() gives null and a store pack's cell is not filled, so it is loaded
  // before the page shows.
  if (!config::PayStoreTable::Instance().IsLoaded()) {
    platform::Task<> stores = data::TableHelper::LoadTable<config::PayStoreTable>();
    co_await std::move(stores);
  }
  platform::Task<bool> base = TemplateDialog::WaitReady();
  co_await std::move(base);
  co_return true;
}

void MoneyGiftTemple::OnCreate(const Args& args) {
  TemplateDialog::OnCreate(args);
  const ActParam param = ActParam::Parse(args);
  _seasonId = param.seasonID;
  _subId = param.subID;
}

void MoneyGiftTemple::InitComponent() {
  TemplateDialog::InitComponent();
  // The fields are looked up again beneath _widget, so this must come before the test of _list and
  // the setup of its renderer.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (!_list) return;
  _list->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* item = dynamic_cast<MoneyGiftTemplateItem*>(cell);
    // The list can ask for a cell by an index that _giftIds no longer covers, so the index is
    // checked against the current ids.
    if (!item || index < 0 || static_cast<std::size_t>(index) >= _giftIds.size()) return;
    // A row a reload took away since the list was counted leaves its cell as it is.
    if (const config::ActivityGift* gift =
            ShopTemplateViewHelper::GetGift(_seasonId, _giftIds[static_cast<std::size_t>(index)])) {
      item->Assign(*gift, _seasonId);
    }
  });
}

void MoneyGiftTemple::OnShow() {
  TemplateDialog::OnShow();
  // A negative season id means none was given, or Reset cleared it, and the shared current season
  // takes its place.
  if (_seasonId < 0) _seasonId = ActivityTemplateData::ActivitySeasonId;
  Refresh();
}

void MoneyGiftTemple::ReOpen(const Args& args) {
  TemplateDialog::ReOpen(args);
  if (_seasonId < 0) _seasonId = ActivityTemplateData::ActivitySeasonId;
  Refresh();
}

void MoneyGiftTemple::Refresh() {
  _giftIds.clear();
  // Ids are kept because row pointers would not outlive a reload of the gift table. The order is
  // the one GetGiftList returns, so a pack can change place when its counts change.
  for (const config::ActivityGift* gift : ShopTemplateViewHelper::GetGiftList(_seasonId, _subId)) _giftIds.push_back(gift->ID);
  ShowList();
  RefreshTime();
}

void MoneyGiftTemple::ShowList() {
  // This call is also what redraws the cells after a push, even when the number of packs stays the
  // same.
  if (_list) _list->SetNumItems(static_cast<int>(_giftIds.size()));
}

void MoneyGiftTemple::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = page_parts::Agent();
  // Store and gift counts decide limits and order, while money and items decide whether a price
  // shows as affordable, so a change in any of the four rebuilds the page.
  if (agent && (agent->Get<commerce::PayInfoData>().IsDirty() || agent->Get<ActivityTemplateData>().IsDirty() ||
                agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty())) {
    Refresh();
  }
}

// Every unlock row with the page's sub id is tried in table order. If several set an end time, the
// last one stands.
void MoneyGiftTemple::RefreshTime() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  const config::ActivitySystemUnlockTable* rows = season ? season->ActivitySystemUnlockTable() : nullptr;
  if (!rows || !rows->IsLoaded() || !BgItem()) return;
  for (const config::ActivitySystemUnlock& row : rows->RawData()) {
    if (row.SubID != _subId) continue;
    // This row and the treasure-bowl row are handled before the SubMain test, so they count
    // without that tag; the names after it need the tag.
    if (row.Name == "ActivityPawnShopGift") {
      // The pawn shop ends its closing-ahead time before the season's current deadline.
      if (const std::optional<std::int64_t> ahead = dmg::PawnShopCloseAhead(*season)) {
        // A deadline of 900000 with 3600 seconds ahead gives an end of 896400.
        BgItem()->SetEndTime(0, ActivityTemplateHelper::GetCurrentTime(_seasonId) - *ahead);
      }
      continue;
    }
    if (row.Name == "ActivityTreasureBowlGift") {
      if (const std::optional<std::int64_t> end = ShopTemplate::TreasureBowlEnd(_seasonId)) BgItem()->SetEndTime(0, *end);
    }
    // Tags are bit flags, so a row carrying SubMain together with other tags still passes.
    if ((static_cast<int>(row.Tags()) & static_cast<int>(config::ActivitySysTag::SubMain)) == 0) continue;
    if (row.Name == "TemplateChoiSanDau") {
      // The wealth-god board's own end; before its first push the host's countdown stays.
      core::GameAgent* agent = page_parts::Agent();
      const pbproto::WealthNotify* info = agent ? agent->Get<ChoiSanDauData>().GetBaseInfo() : nullptr;
      if (info) BgItem()->SetEndTime(0, info->EndTime());
      continue;
    }
    if (row.Name == "Activity2048D2") {
      const config::ActivityParameterTable* params = season->ActivityParameterTable();
      const std::vector<std::int64_t> days =
          dmg::Numbers(params && params->IsLoaded() ? params->GetValue("Game2048Day") : std::string());
      // The second number is the day count: "0,3" gives 3. A missing table, a list that fails to
      // parse or one with a single entry gives 0, which selects the season's own end below.
      const std::int64_t d = days.size() > 1 ? days[1] : 0;
      // The table's day count: its seconds and the end they give are held at the int64's ends.
      using core::ServerNumber;
      // A start of 1000 and 3 days give 1000 + 3 * 86400 = 260200.
      BgItem()->SetEndTime(0, d != 0 ? ServerNumber::HeldSum(std::int64_t{ActivityTemplateHelper::GetStartTime(_seasonId)},
                                                             ServerNumber::HeldProduct(d, std::int64_t{86400}))
                                     : ActivityTemplateHelper::GetEndTime(_seasonId));
    }
  }
}

void MoneyGiftTemple::OnClose() {
  // The ids go back to -1 on closing, so a later OnShow without a season of its own falls back to
  // the current one instead of the season last shown.
  Reset();
  TemplateDialog::OnClose();
}

}  // namespace activity
