/*
 * Runs a season's random shop: drawing its slots, buying from them, refreshing them, and listing
 * the pool they are drawn from. CrazyHatShopDialog copies the slots held for the season's activity
 * and turn, and its list renderer pairs each slot with its pool row in a UICHShopItem cell. Buy
 * and refresh clicks end in requests sent through CrazyHatShopViewHelper; the counts are not
 * changed here, and the dialog redraws when OnUpdate finds ActivityRandomShopData dirty.
 * CrazyHatShopListDialog shows the pool rows marked for display. The dialogs keep the season id
 * and look the season up again at each use, so a missing season or unloaded table must be handled
 * each time.
 */
#include "activity/pages/CrazyHatShop.h"

#include <array>
#include <optional>

#include "activity/ActivitySend.h"
#include "activity/ActivitySpringMonsterData.h"
#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/pages/PageParts.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/ActivityRandomShopItemTable.h"
#include "config/ActivityRandomShopTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_CrazyHatShop {

using page_parts::Agent;
using page_parts::At;
using page_parts::Held;

const config::ActivitySeason* Season(std::int32_t seasonId) { return ActivityTemplateHelper::GetSeasonConfig(seasonId); }

// The season's random shop table with at least one row; null otherwise.
const config::ActivityRandomShopTable* Shops(const config::ActivitySeason* season) {
  // Callers read RawData().front() with no test of their own, so the check for an empty table has
  // to stay. A null season also gives null, which lets callers use the season once this result is
  // non-null.
  const config::ActivityRandomShopTable* shops = season ? season->ActivityRandomShopTable() : nullptr;
  return shops && shops->IsLoaded() && !shops->RawData().empty() ? shops : nullptr;
}

}  // namespace detail_CrazyHatShop

namespace dchs = detail_CrazyHatShop;

// ---- CrazyHatShopViewHelper ----

const config::ActivityRandomShop* CrazyHatShopViewHelper::GetShop(std::int32_t activitySeasonId, std::int32_t id) {
  const config::ActivitySeason* season = dchs::Season(activitySeasonId);
  const config::ActivityRandomShopTable* shops = season ? season->ActivityRandomShopTable() : nullptr;
  // Null covers a missing season and an unloaded table alike, so callers test the row and not the
  // reason.
  return shops && shops->IsLoaded() ? shops->Get(id) : nullptr;
}

const config::ActivityRandomShopItem* CrazyHatShopViewHelper::GetShopItem(std::int32_t activitySeasonId, std::int32_t itemId) {
  const config::ActivitySeason* season = dchs::Season(activitySeasonId);
  const config::ActivityRandomShopItemTable* pool = season ? season->ActivityRandomShopItemTable() : nullptr;
  return pool && pool->IsLoaded() ? pool->Get(itemId) : nullptr;
}

// The result can be null, which Show treats as an empty shop. The key is activity and turn, not
// the season id the other lookups take.
const std::vector<pbproto::ActivityRandomShopItem>* CrazyHatShopViewHelper::GetShopList(std::int32_t activity,
                                                                                        std::int32_t turn) {
  return ActivityRandomShopHelper::GetActivityRandomShopItems(activity, turn);
}

// The pointers lead into the loaded table's rows, so they must not be kept across a reload. OnOpen
// copies the ids out at once for that reason.
std::vector<const config::ActivityRandomShopItem*> CrazyHatShopViewHelper::GetConfigShopItem(std::int32_t activitySeasonId) {
  std::vector<const config::ActivityRandomShopItem*> rows;
  const config::ActivitySeason* season = dchs::Season(activitySeasonId);
  const config::ActivityRandomShopItemTable* pool = season ? season->ActivityRandomShopItemTable() : nullptr;
  if (!pool || !pool->IsLoaded()) return rows;
  for (const config::ActivityRandomShopItem& row : pool->RawData()) {
    if (row.Show == 1) rows.push_back(&row);
  }
  return rows;
}

void CrazyHatShopViewHelper::ReqRandomShopBuy(std::int32_t slot, std::int32_t activityId, std::int32_t turn) {
  pbproto::ActivityRandomShopRequest req;
  req.reqType = pbproto::AcRandomShopReqType::AcRandomShopReqBuy;
  req.ActivityID = activityId;
  req.Turn = turn;
  // The ID sent is the slot's number within the shop, not the id of the pool row shown in it.
  req.ID = slot;
  SendOnMain(req);
}

void CrazyHatShopViewHelper::ReqRandomShopRefresh(std::int32_t activityId, std::int32_t turn, bool isFree) {
  pbproto::ActivityRandomShopRequest req;
  req.reqType = pbproto::AcRandomShopReqType::AcRandomShopReqRefresh;
  req.ActivityID = activityId;
  req.Turn = turn;
  // The caller decides whether the refresh is free; neither the free count nor the price is
  // checked here.
  req.SetIsFree(isFree);
  SendOnMain(req);
}

bool CrazyHatShopViewHelper::HadFreeFreshTime(std::int32_t activitySeasonId) {
  if (ActivityTemplateHelper::IsOutTime(activitySeasonId)) return false;
  const config::ActivitySeason* season = dchs::Season(activitySeasonId);
  const config::ActivityRandomShopTable* shops = dchs::Shops(season);
  if (!shops) return false;
  // With FreeRefresh 2, one free refresh used gives true and two give false. The limit comes from
  // the table's first row, the same one that Show and Refresh of the dialog compare against.
  return ActivityRandomShopHelper::FreeTime(season->ActivityID, season->Turn) < shops->RawData().front().FreeRefresh;
}

// ---- UICHShopItem ----

void UICHShopItem::Register(const std::string& url) {
  // RenderShopItem casts its cells to UICHShopItem and skips those of another class, so the slots
  // stay undrawn unless this url is registered.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UICHShopItem>(); });
}

void UICHShopItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_costNum", _costNum, "GTextField");
  f.Control("_numL", _numL, "GTextField");
  f.Controller("_condition", _condition);
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
  f.Controller("_enough", _enough);
  f.Controller("_discountState", _discountState);
  f.Control("_discount", _discount, "GTextField");
  f.Control("_btnBuy", _btnBuy);
}

// Binds the cell to one slot and redraws it. The unnamed third argument is ignored. A null item is
// accepted: Show then leaves the drawing as it was, and a click does nothing.
void UICHShopItem::Assign(std::int32_t index, std::int32_t, std::int32_t buyCount, const config::ActivityRandomShopItem* item,
                          std::int32_t activityId, std::int32_t turn) {
  _index = index;
  _buyCount = buyCount;
  _shopItem = item;
  _activityId = activityId;
  _turn = turn;
  if (_btnBuy) {
    // The renderer assigns the same cell again on each redraw. Without clearing first, the
    // handlers would pile up and one tap would open several buy dialogs.
    _btnBuy->OnClick().Clear();
    _btnBuy->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
  }
  Show();
}

void UICHShopItem::Show() {
  // The drawing steps below read _shopItem without testing it, so they rely on this guard.
  if (!_shopItem) return;
  ShowItem();
  ShowCostItem();
  ShowLimitNum();
  ShowDiscount();
  ShowTitle();
  ShowEnough();
}

// Cost is read as a pair, the item id at 0 and the amount at 1. This member hides the helper of
// the same name, hence the qualified call.
std::int64_t UICHShopItem::Held() const { return _shopItem ? dchs::Held(dchs::At(_shopItem->Cost, 0)) : 0; }

void UICHShopItem::ShowItem() {
  item::ItemUIHelper::SetGLoaderInfo(
      _item, item::ItemWrapInfo(dchs::At(_shopItem->ItemList, 0), dchs::At(_shopItem->ItemList, 1)), true, true);
}

void UICHShopItem::ShowCostItem() {
  const config::ItemTable& items = config::ItemTable::Instance();
  const config::Item* price = items.IsLoaded() ? items.Get(dchs::At(_shopItem->Cost, 0)) : nullptr;
  // A price id without an item row returns before the icon and the amount are touched.
  if (!price) return;
  if (_costIcon) _costIcon->SetUrl(price->Icon);
  if (_costNum) _costNum->SetText(player::UITextHelper::GetItemNum(*price, dchs::At(_shopItem->Cost, 1)));
}

void UICHShopItem::ShowLimitNum() {
  const std::int32_t left = Left();
  if (_numL) _numL->SetText(std::to_string(left));
  platform::uitk::SelectPage(_condition, 1);
  platform::uitk::SelectPage(_state, left < 1 ? 1 : 0);
  // The red dot marks something to take for nothing: no cost item and at least one left. A cost id
  // of 0 with 2 left selects page 1; with 0 left it selects page 0.
  platform::uitk::SelectPage(_redDot, dchs::At(_shopItem->Cost, 0) <= 0 && left >= 1 ? 1 : 0);
}

void UICHShopItem::ShowDiscount() {
  const std::int32_t discount = _shopItem->Discount;
  // Only discounts from 1 to 9 show the badge page: 8 selects page 1, while 0 and 10 select page
  // 0. The text is set in either case.
  platform::uitk::SelectPage(_discountState, discount >= 1 && discount <= 9 ? 1 : 0);
  if (_discount) _discount->SetText(player::UITextHelper::GetStr("Discount", discount));
}

void UICHShopItem::ShowTitle() {
  const std::optional<std::string> name = item::ItemHelper::GetItemName(dchs::At(_shopItem->ItemList, 0));
  if (_title && name) _title->SetText(*name);
}

// Page 1 means too little is held, the reverse of what the controller's name suggests. Holding 30
// against a cost of 50 selects 1; holding exactly 50 selects 0.
void UICHShopItem::ShowEnough() { platform::uitk::SelectPage(_enough, Held() < dchs::At(_shopItem->Cost, 1) ? 1 : 0); }

// A click handler cannot await, so the task is let go to finish by itself.
void UICHShopItem::ClickBuy() { ShowBuyItem().Forget(); }

platform::Task<> UICHShopItem::ShowBuyItem() {
  const config::ActivityRandomShopItem* row = _shopItem;
  if (!row || Left() <= 0) co_return;
  const std::int32_t costId = dchs::At(row->Cost, 0), costNum = dchs::At(row->Cost, 1);
  // A shortfall opens the source of the cost item instead of the buy dialog, and no request is
  // sent. A slot with an amount of 0 passes this test and still goes through the dialog.
  if (Held() < costNum) {
    page_parts::OpenItemSource(costId);
    co_return;
  }
  // The cell may be assigned another slot while the dialog opens. Copying these before the await,
  // and capturing the copies rather than this, makes the purchase go to the slot that was tapped.
  const std::int32_t slot = _index, activityId = _activityId, turn = _turn;
  platform::Task<std::shared_ptr<commerce::BuyCommonDialog>> opening = ui::UIHelper::OpenDialog<commerce::BuyCommonDialog>();
  std::shared_ptr<commerce::BuyCommonDialog> dialog = co_await opening;
  if (!dialog) co_return;
  dialog->Assign(costId, costNum, dchs::At(row->ItemList, 0), dchs::At(row->ItemList, 1),
                 [slot, activityId, turn] { CrazyHatShopViewHelper::ReqRandomShopBuy(slot, activityId, turn); });
}

// ---- CrazyHatShopDialog ----

void CrazyHatShopDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn);
  f.Control("_list", _list, "GList");
  f.Wrap("_refreshBtn", _refreshBtn);
  f.Control("_refreshCount", _refreshCount, "GTextField");
  f.Wrap("_cost", _cost);
  f.Wrap("_time", _time);
  f.Control("_totalBtn", _totalBtn);
  f.Wrap("_money", _money);
  f.Controller("_max", _max);
  UIDialog::DescribeFields(f);
}

void CrazyHatShopDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  const ActParam param = ActParam::Parse(args);
  _seasonId = param.seasonID;
  _subId = param.subID;
}

// Handlers are added without a Clear, unlike in the cells, so a second run on the same controls
// would double them.
void CrazyHatShopDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderShopItem(index, cell); });
  if (_refreshBtn) {
    // The wrapped button hands out its click listener as a pointer that may be null, so it is
    // tested apart from the button.
    if (platform::EventListener* click = _refreshBtn->onClick()) click->Add([this](platform::EventContext&) { Refresh(); });
  }
  if (_totalBtn) _totalBtn->OnClick().Add([this](platform::EventContext&) { ShowTotal(); });
  if (_time) {
    _time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
    _time->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
}

void CrazyHatShopDialog::OnShow() {
  UIDialog::OnShow();
  Show();
}

void CrazyHatShopDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = dchs::Agent();
  // The flag is only read here, not cleared, and Show runs on each update that finds it set.
  if (agent && agent->Get<ActivityRandomShopData>().IsDirty()) Show();
}

// Redraws everything from the current data. A missing season skips the shop part but still sets
// the timer and the money bar; a season without shop rows returns before either.
void CrazyHatShopDialog::Show() {
  _randomShop = CrazyHatShopViewHelper::GetShop(_seasonId, 1);
  if (const config::ActivitySeason* table = dchs::Season(_seasonId)) {
    const config::ActivityRandomShopTable* shops = dchs::Shops(table);
    if (!shops) return;
    const std::vector<pbproto::ActivityRandomShopItem>* slots =
        CrazyHatShopViewHelper::GetShopList(table->ActivityID, table->Turn);
    // The copy must be in place before SetNumItems, because the renderer indexes _shopList and
    // ignores an index beyond its end.
    _shopList = slots ? *slots : std::vector<pbproto::ActivityRandomShopItem>{};
    if (_list) _list->SetNumItems(static_cast<int>(_shopList.size()));
    const std::int32_t freeUsed = ActivityRandomShopHelper::FreeTime(table->ActivityID, table->Turn);
    const std::int32_t paid = ActivityRandomShopHelper::RefreshTime(table->ActivityID, table->Turn);
    const std::int32_t freeRefresh = shops->RawData().front().FreeRefresh;
    const bool freeLeft = freeUsed < freeRefresh;
    const std::int32_t maxRefresh = _randomShop ? _randomShop->MaxRefresh : 0;
    if (_refreshCount) {
      // While free refreshes remain the text counts those, afterwards the paid ones. With
      // FreeRefresh 2 and MaxRefresh 10, one free refresh used reads "1/2"; once both are used and
      // three are paid it reads "3/10".
      _refreshCount->SetText(freeLeft ? std::to_string(freeUsed) + "/" + std::to_string(freeRefresh)
                                      : std::to_string(paid) + "/" + std::to_string(maxRefresh));
    }
    int max = freeLeft ? 0 : 1;
    // Reaching the paid limit wins over the free state: 10 paid of 10 selects page 2 even if a
    // free refresh is left. Otherwise page 0 is free and page 1 is paid.
    if (_randomShop && paid >= _randomShop->MaxRefresh) max = 2;
    platform::uitk::SelectPage(_max, max);
    if (_randomShop) {
      if (freeLeft) {
        if (_cost) _cost->SetVisible(false);
        if (_refreshBtn) _refreshBtn->SetMode(widget::ButtonWithRedDot::RedDotType::Notice);
      } else {
        // The price depends on the paid refreshes already made, so it is the cost of the next one.
        // Refresh computes it the same way, and the two must stay in step.
        const std::array<std::int32_t, 2> price = _randomShop->GetCost(paid);
        if (_cost) {
          _cost->SetVisible(true);
          _cost->SetItem(price[0], price[1], dchs::Held(price[0]), true);
        }
        if (_refreshBtn) _refreshBtn->SetMode(widget::ButtonWithRedDot::RedDotType::None);
      }
    }
  }
  if (_time) _time->SetEndTime(ActivityTemplateHelper::GetCurrentTime(_seasonId), nullptr);
  RefreshMoney();
}

void CrazyHatShopDialog::RefreshMoney() {
  core::GameAgent* agent = dchs::Agent();
  // Without an agent the default id is used for the lookup. If no unlock row is found, the
  // currency list is empty and the money bar is hidden.
  const config::SystemUnlockID id = agent ? agent->Get<ActivityTabData>().SystemID : config::SystemUnlockID{};
  const config::ActivitySystemUnlock* row = ActivityTemplateHelper::GetSysUnlockConfig(_seasonId, _subId, id);
  _moneyList = row ? row->Money : std::vector<std::int32_t>{};
  if (!_money) return;
  _money->SetShowList(_moneyList);
  _money->Refresh(true);
  _money->SetVisible(!_moneyList.empty());
}

void CrazyHatShopDialog::RenderShopItem(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<UICHShopItem*>(cell);
  const config::ActivitySeason* table = dchs::Season(_seasonId);
  if (!item || !table || index < 0 || static_cast<std::size_t>(index) >= _shopList.size()) return;
  const pbproto::ActivityRandomShopItem& slot = _shopList[static_cast<std::size_t>(index)];
  // Slot and TpltID are different keys: Slot goes back to the server in a buy request, while
  // TpltID finds the pool row to draw. That row may be null, which Assign accepts.
  item->Assign(slot.Slot, 0, slot.BuyCount, CrazyHatShopViewHelper::GetShopItem(_seasonId, slot.TpltID), table->ActivityID,
               table->Turn);
}

// Free refreshes are spent before paid ones. Counts and price are read again at the click rather
// than taken from what Show last drew.
void CrazyHatShopDialog::Refresh() {
  const config::ActivitySeason* table = dchs::Season(_seasonId);
  const config::ActivityRandomShopTable* shops = dchs::Shops(table);
  if (!shops) return;
  const std::int32_t activityId = table->ActivityID, turn = table->Turn;
  if (ActivityRandomShopHelper::FreeTime(activityId, turn) < shops->RawData().front().FreeRefresh) {
    CrazyHatShopViewHelper::ReqRandomShopRefresh(activityId, turn, true);
    return;
  }
  const config::ActivityRandomShop* shop = CrazyHatShopViewHelper::GetShop(_seasonId, 1);
  if (!shop) return;
  const std::array<std::int32_t, 2> price = shop->GetCost(ActivityRandomShopHelper::RefreshTime(activityId, turn));
  // Holding 30 against a price of 50 opens the item's source and sends nothing; holding 50 sends
  // the paid request.
  if (dchs::Held(price[0]) < price[1]) {
    page_parts::OpenItemSource(price[0]);
    return;
  }
  CrazyHatShopViewHelper::ReqRandomShopRefresh(activityId, turn, false);
}

void CrazyHatShopDialog::ShowTotal() {
  ui::UIHelper::OpenDialog<CrazyHatShopListDialog>("CrazyHatShopListDialog", std::any(ActParam(_seasonId, _subId, 0))).Forget();
}

// ---- the pool dialog ----

void UICHShopItemList::Register(const std::string& url) {
  // The pool list's renderer casts to this class in the same way and skips cells of another one.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UICHShopItemList>(); });
}

void UICHShopItemList::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GLoader");
  f.Control("_itemName", _itemName, "GTextField");
}

void UICHShopItemList::Assign(const config::ActivityRandomShopItem* item) {
  _shopItem = item;
  // A null row keeps what the cell already shows.
  if (!item) return;
  const std::int32_t id = dchs::At(item->ItemList, 0);
  item::ItemUIHelper::SetGLoaderInfo(_item, item::ItemWrapInfo(id, dchs::At(item->ItemList, 1)), true, true);
  const std::optional<std::string> name = item::ItemHelper::GetItemName(id);
  if (_itemName && name) _itemName->SetText(*name);
}

void CrazyHatShopListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn);
  UIDialog::DescribeFields(f);
}

void CrazyHatShopListDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  const ActParam param = ActParam::Parse(args);
  _seasonId = param.seasonID;
  _subId = param.subID;
}

void CrazyHatShopListDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (!_list) return;
  // Drawing can happen long after OnOpen, as the list scrolls, so the renderer starts from a
  // stored id and looks the row up anew instead of holding a pointer.
  _list->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* row = dynamic_cast<UICHShopItemList*>(cell);
    if (!row || index < 0 || static_cast<std::size_t>(index) >= _shopList.size()) return;
    // A pool row a reload took away since the list was counted leaves its line as it is.
    if (const config::ActivityRandomShopItem* item =
            CrazyHatShopViewHelper::GetShopItem(_seasonId, _shopList[static_cast<std::size_t>(index)])) {
      row->Assign(item);
    }
  });
  // Cells are reused as the list scrolls; the package's row height, else a pool row's.
  if (!_list->IsVirtual()) _list->SetVirtual(kPoolRowHeight);
}

void CrazyHatShopListDialog::OnOpen() {
  UIDialog::OnOpen();
  // Without the clear, a dialog opened again would list the pool twice. The ids are filled in
  // before the count is set, since the renderer reads them by index.
  _shopList.clear();
  for (const config::ActivityRandomShopItem* row : CrazyHatShopViewHelper::GetConfigShopItem(_seasonId))
    _shopList.push_back(row->ID);
  if (_list) _list->SetNumItems(static_cast<int>(_shopList.size()));
}

}  // namespace activity
