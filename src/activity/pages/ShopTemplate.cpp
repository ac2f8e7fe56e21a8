/*
 * Fills two season shop pages and their goods cell from the season's tables and the player's
 * purchase counts. ShopTemplate shows the goods of one sub page in a single list, while
 * ShopTemplate1 splits them into levels behind tabs. Both hand a row to TemplateShopItem::Assign,
 * which draws the cell and takes the tap through a dialog to ActivityTemplateHelper::BuyShop. A
 * purchase does not touch the cells itself: the pages redraw when the season model, the currencies
 * or the items are marked dirty.
 */
#include "activity/pages/ShopTemplate.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/pages/PageParts.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityShopLevelTable.h"
#include "config/ActivityShopTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityPages.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace detail_ShopTemplate {

using page_parts::Agent;
using page_parts::At;

const config::ActivitySeason* Season(std::int32_t seasonId) { return ActivityTemplateHelper::GetSeasonConfig(seasonId); }

// A table that is absent and one that is not loaded both come back as null, so callers need a
// single test.
const config::ActivityShopTable* ShopTable(const config::ActivitySeason* season) {
  const config::ActivityShopTable* shops = season ? season->ActivityShopTable() : nullptr;
  return shops && shops->IsLoaded() ? shops : nullptr;
}

const config::Item* ItemRow(std::int32_t id) {
  const config::ItemTable& items = config::ItemTable::Instance();
  return items.IsLoaded() ? items.Get(id) : nullptr;
}

// The season model, the currencies or the items changed this frame.
bool PurchaseStateChanged() {
  core::GameAgent* agent = Agent();
  return agent && (agent->Get<ActivityTemplateData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() ||
                   agent->Get<item::ItemData>().IsDirty());
}

}  // namespace detail_ShopTemplate

namespace dst = detail_ShopTemplate;

// ---- ShopTemplateViewHelper ----

std::vector<const config::ActivityShop*> ShopTemplateViewHelper::GetShopList(std::int32_t seasonId, std::int32_t subId) {
  std::vector<const config::ActivityShop*> rows;
  const config::ActivityShopTable* shops = dst::ShopTable(dst::Season(seasonId));
  if (!shops) return rows;
  for (const config::ActivityShop& row : shops->RawData()) {
    // A subId of 0 or less takes every row. Otherwise the row must list it, and one row can belong
    // to several sub pages.
    if (subId > 0 && std::find(row.SubId.begin(), row.SubId.end(), subId) == row.SubId.end()) continue;
    rows.push_back(&row);
  }
  // Goods still on sale come first, and each half is ordered by ID: 3 (sold out), 5 and 4 become
  // 4, 5, 3.
  std::stable_sort(rows.begin(), rows.end(), [seasonId](const config::ActivityShop* a, const config::ActivityShop* b) {
    const bool soldA = NoBuyNum(seasonId, *a), soldB = NoBuyNum(seasonId, *b);
    if (soldA != soldB) return !soldA;
    return a->ID < b->ID;
  });
  return rows;
}

// Cells and the ShopTemplate renderer look the row up here at each use instead of keeping a
// pointer, and take null as the row being gone.
const config::ActivityShop* ShopTemplateViewHelper::GetShop(std::int32_t seasonId, std::int32_t shopId) {
  const config::ActivityShopTable* shops = dst::ShopTable(dst::Season(seasonId));
  return shops ? shops->Get(shopId) : nullptr;
}

// A negative Count means no limit. Otherwise the goods are sold out once less than one is left:
// Count 3 with 3 bought gives 0. The subtraction is done in 64 bits so that it cannot overflow.
bool ShopTemplateViewHelper::NoBuyNum(std::int32_t seasonID, const config::ActivityShop& item) {
  if (item.Count < 0) return false;
  return static_cast<std::int64_t>(item.Count) - ActivityTemplateHelper::GetBuyCount(seasonID, item.ID) < 1;
}

std::vector<const config::ActivityGift*> ShopTemplateViewHelper::GetGiftList(std::int32_t seasonId, std::int32_t subId) {
  std::vector<const config::ActivityGift*> rows;
  const config::ActivitySeason* season = dst::Season(seasonId);
  const config::ActivityGiftTable* gifts = season ? season->ActivityGiftTable() : nullptr;
  if (!gifts || !gifts->IsLoaded()) return rows;
  for (const config::ActivityGift& row : gifts->RawData()) {
    if (subId > 0 && std::find(row.SubId.begin(), row.SubId.end(), subId) == row.SubId.end()) continue;
    rows.push_back(&row);
  }
  // Only the sold-out state is compared, so the stable sort keeps the table's own order within
  // each half, unlike the goods list, which orders by ID.
  std::stable_sort(rows.begin(), rows.end(), [seasonId](const config::ActivityGift* a, const config::ActivityGift* b) {
    return !NoBuyNum(seasonId, *a) && NoBuyNum(seasonId, *b);
  });
  return rows;
}

const config::ActivityGift* ShopTemplateViewHelper::GetGift(std::int32_t seasonId, std::int32_t giftId) {
  const config::ActivitySeason* season = dst::Season(seasonId);
  const config::ActivityGiftTable* gifts = season ? season->ActivityGiftTable() : nullptr;
  return gifts && gifts->IsLoaded() ? gifts->Get(giftId) : nullptr;
}

// Gifts of Type 2 take their limits from the pay store row whose key is the gift's ID as text, and
// a missing row counts as sold out. The other types use the gift's own Count, where 0 means no
// limit.
bool ShopTemplateViewHelper::NoBuyNum(std::int32_t seasonId, const config::ActivityGift& gift) {
  if (gift.Type == 2) {
    const config::PayStoreTable& stores = config::PayStoreTable::Instance();
    const config::PayStore* store = stores.IsLoaded() ? stores.Get(std::to_string(gift.ID)) : nullptr;
    if (!store) return true;
    if (store->LimitTimes == 0) return false;
    const page_parts::StoreCounts counts = page_parts::CountsOf(*store);
    if (counts.count < store->LimitTimes) return false;
    // With the purchases used up, adverts can still keep the gift on offer: AdCount 2 and 1 extra
    // allow 3 redemptions, so it is sold out at the third. An AdCount below 1 offers none,
    // whatever the extra is.
    return store->AdCount < 1 || counts.adCount >= core::ServerNumber::HeldSum(store->AdCount, counts.extra);
  }
  if (gift.Count == 0) return false;
  return ActivityTemplateHelper::GetGiftBuyNum(seasonId, gift.ID) >= gift.Count;
}

// ---- TemplateShopItem ----

void TemplateShopItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TemplateShopItem>(); });
}

void TemplateShopItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_costNum", _costNum, "GTextField");
  f.Control("_numL", _numL, "GTextField");
  f.Controller("_condition", _condition);
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
  f.Controller("_enough", _enough);
  f.Controller("_recommend", _recommend);
  f.Controller("_unlock", _unlock);
  f.Control("_costIcon2", _costIcon2, "GLoader");
  f.Control("_costNum2", _costNum2, "GTextField");
  f.Control("_title3", _title3, "GTextField");
  f.Control("_btnBuy", _btnBuy);
}

// Keeps the row's ID and not its address. Both counts are taken at this moment, so the limit, the
// state and the checks before buying see a new purchase only after the page assigns the cell
// again. The ID and the season must be set before Show(), which finds the row through them.
void TemplateShopItem::Assign(const config::ActivityShop& shopItem, std::int32_t seasonId) {
  _shopId = shopItem.ID;
  SeasonId = seasonId;
  _buyCount = ActivityTemplateHelper::GetBuyCount(seasonId, shopItem.ID);
  _totalBuyCount = ActivityTemplateHelper::GetTotalBuyCount(seasonId);
  Init();
  Show();
}

const config::ActivityShop* TemplateShopItem::ShopItem() const { return ShopTemplateViewHelper::GetShop(SeasonId, _shopId); }

// Assign can run many times on the same cell. Without the Clear(), handlers would pile up and one
// tap would open several dialogs.
void TemplateShopItem::Init() {
  if (!_btnBuy) return;
  _btnBuy->OnClick().Clear();
  _btnBuy->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
}

void TemplateShopItem::Show() {
  const config::ActivityShop* row = ShopItem();
  if (!row) return;
  ShowItem(*row);
  ShowCostItem(*row);
  ShowLimitNum(*row);
  ShowTitle(*row);
  ShowEnough(*row);
  ShowLimitState(*row);
  ShowRecommend(*row);
}

// Can fall below zero when more was bought than Count now allows, so callers compare with < 1 or
// <= 0 rather than with zero alone. A missing row leaves nothing to buy.
std::int32_t TemplateShopItem::Remaining() const {
  const config::ActivityShop* row = ShopItem();
  if (!row) return 0;
  return row->Count < 0 ? kUnlimitedLeft : row->Count - _buyCount;
}

std::int64_t TemplateShopItem::Held() const {
  const config::ActivityShop* row = ShopItem();
  return row ? page_parts::Held(dst::At(row->Cost, 0)) : 0;
}

// Award and Cost are both read as an item id followed by an amount. At() gives 0 for an entry the
// list does not have.
void TemplateShopItem::ShowItem(const config::ActivityShop& row) {
  item::ItemUIHelper::SetGLoaderInfo(_item, item::ItemWrapInfo(dst::At(row.Award, 0), dst::At(row.Award, 1)), true, true);
}

// An unknown price item leaves the icon and number as the cell last showed them.
void TemplateShopItem::ShowCostItem(const config::ActivityShop& row) {
  const config::Item* price = dst::ItemRow(dst::At(row.Cost, 0));
  if (!price) return;
  if (_costIcon) _costIcon->SetUrl(price->Icon);
  if (_costNum) _costNum->SetText(GetItemNum(price, dst::At(row.Cost, 1)));
}

void TemplateShopItem::ShowLimitNum(const config::ActivityShop& row) {
  const std::int32_t remaining = Remaining();
  if (_numL) _numL->SetText(std::to_string(remaining));
  platform::uitk::SelectPage(_condition, row.Count >= 0 ? 1 : 0);
  // The order decides which page wins: 1 stands for sold out, but 2, for a season total still
  // below NeedCost, replaces it when both hold.
  int state = remaining < 1 ? 1 : 0;
  if (_totalBuyCount < row.NeedCost) state = 2;
  platform::uitk::SelectPage(_state, state);
  // The dot marks goods that cost nothing and are still left.
  platform::uitk::SelectPage(_redDot, dst::At(row.Cost, 1) <= 0 && remaining >= 1 ? 1 : 0);
}

void TemplateShopItem::ShowTitle(const config::ActivityShop& row) {
  const std::optional<std::string> name = item::ItemHelper::GetItemName(dst::At(row.Award, 0));
  if (_title && name) _title->SetText(*name);
}

// Page 1 means the player cannot pay for even one. The same comparison later sends a tap to the
// item's source dialog.
void TemplateShopItem::ShowEnough(const config::ActivityShop& row) {
  platform::uitk::SelectPage(_enough, Held() < dst::At(row.Cost, 1) ? 1 : 0);
}

// Shows how far the season total has come toward NeedCost, as two amounts around a slash in the
// needed item's format. A NeedCostId of 0 or less names no item, and the fields are left alone.
void TemplateShopItem::ShowLimitState(const config::ActivityShop& row) {
  if (row.NeedCostId <= 0) return;
  const config::Item* need = dst::ItemRow(row.NeedCostId);
  if (!need) return;
  if (_costIcon2) _costIcon2->SetUrl(need->Icon);
  const std::string text =
      player::UITextHelper::GetItemNum(*need, _totalBuyCount) + "/" + player::UITextHelper::GetItemNum(*need, row.NeedCost);
  if (_costNum2) _costNum2->SetText(text);
  if (_title3) _title3->SetText(text);
}

void TemplateShopItem::ShowRecommend(const config::ActivityShop& row) {
  platform::uitk::SelectPage(_recommend, row.Recommend == 1 ? 1 : 0);
}

// Show() does not call this; ShopTemplate1 does so after Assign. Page 0 is open and page 1 locked,
// and ClickBuy reads the page back to decide whether to refuse the tap.
void TemplateShopItem::ShowUnlock(bool unlock) { platform::uitk::SelectPage(_unlock, unlock ? 0 : 1); }

void TemplateShopItem::ClickBuy() {
  // A row a reload took away leaves the tap doing nothing.
  const config::ActivityShop* row = ShopItem();
  if (!row) return;
  // The lock is held only as the controller's page, so a cell without that controller counts as
  // unlocked.
  if (_unlock && _unlock->SelectedIndex() == 1) {
    ui::UIHelper::ShowTipWithKey("ShopTemplate1LockDesc");
    return;
  }
  // Goods that can be bought just once get a plain confirmation. The rest, including those without
  // limit, get the dialog that asks for a number.
  if (row->Count == 1) {
    ShowBuyItem().Forget();
  } else {
    ShowBuyItemMore().Forget();
  }
}

platform::Task<> TemplateShopItem::ShowBuyItem() {
  const config::ActivityShop* row = ShopItem();
  // Repeats the conditions the cell is drawn by, because a tap can still arrive on goods that are
  // sold out or not yet open. Such a tap ends here without a message.
  if (!row || _totalBuyCount < row->NeedCost || row->Count - _buyCount <= 0) co_return;
  core::GameAgent* agent = dst::Agent();
  const std::int32_t costId = dst::At(row->Cost, 0), costNum = dst::At(row->Cost, 1);
  if (!agent) co_return;
  // Too small a holding opens the source dialog of the price item in place of the purchase.
  if (Held() < costNum) {
    page_parts::OpenItemSource(costId);
    co_return;
  }
  const config::ActivitySeason* season = dst::Season(SeasonId);
  if (!season) co_return;
  // The confirm callback takes these two numbers by value, so it does not need the cell when it
  // runs. BuyShop is given the season's ActivityID and not the season id the cell keeps.
  const std::int32_t activityId = season->ActivityID, shopId = row->ID;
  platform::Task<std::shared_ptr<commerce::BuyCommonDialog>> opening = ui::UIHelper::OpenDialog<commerce::BuyCommonDialog>();
  std::shared_ptr<commerce::BuyCommonDialog> dialog = co_await opening;
  if (!dialog) co_return;
  dialog->Assign(costId, costNum, dst::At(row->Award, 0), dst::At(row->Award, 1),
                 [activityId, shopId] { ActivityTemplateHelper::BuyShop(activityId, shopId, 1); });
}

platform::Task<> TemplateShopItem::ShowBuyItemMore() {
  const config::ActivityShop* row = ShopItem();
  if (!row || _totalBuyCount < row->NeedCost) co_return;
  // Goods without limit are bought as if the 999 shown were left.
  const std::int64_t rest = Remaining();
  if (rest <= 0) co_return;
  core::GameAgent* agent = dst::Agent();
  const std::int32_t costId = dst::At(row->Cost, 0), costNum = dst::At(row->Cost, 1);
  if (!agent) co_return;
  const std::int64_t held = Held();
  if (held < costNum) {
    page_parts::OpenItemSource(costId);
    co_return;
  }
  const config::ActivitySeason* season = dst::Season(SeasonId);
  if (!season) co_return;
  // Keeps a price of 0 or less out of the division. With 5 left, 250 held and a price of 100, the
  // most that can be chosen is min(5, 2) = 2. The result is never above rest, which began as a
  // 32-bit number.
  const std::int64_t unit = costNum < 1 ? 1 : costNum;
  // The holding is read in 64 bits: a holding past 32 bits still offers what is left.
  const auto max = static_cast<std::int32_t>(std::min(rest, held / unit));
  const std::int32_t activityId = season->ActivityID, shopId = row->ID;
  platform::Task<std::shared_ptr<commerce::BuyCommonMoreDialog>> opening =
      ui::UIHelper::OpenDialog<commerce::BuyCommonMoreDialog>();
  std::shared_ptr<commerce::BuyCommonMoreDialog> dialog = co_await opening;
  if (!dialog) co_return;
  dialog->Assign(costId, costNum, dst::At(row->Award, 0), dst::At(row->Award, 1), max,
                 [activityId, shopId](std::int32_t n) { ActivityTemplateHelper::BuyShop(activityId, shopId, n); });
}

// Type 1 in group 1 or 3 gets the shortened form below, and type 100 the money format. Any other
// type, or no item at all, is written in plain digits.
std::string TemplateShopItem::GetItemNum(const config::Item* config, std::int64_t num) {
  if (config) {
    const auto type = static_cast<std::int32_t>(config->Type);
    const auto group = static_cast<std::int32_t>(config->GroupType);
    if (type == 1 && (group == 1 || group == 3)) return GetItemNumCore(num);
    if (type == 100) return player::UITextHelper::GetMoney(num);
  }
  return std::to_string(num);
}

// Picks the format by size without the sign: from 100000000 a localized text, from 10000 a figure
// in 万, below that the plain digits. Negative amounts are coloured.
std::string TemplateShopItem::GetItemNumCore(std::int64_t value) {
  const double mag = std::fabs(static_cast<double>(value));
  std::string text;
  if (mag >= 100000000.0) {
    const double b = config::ClientParameterTable::Decimal_BigItemFormat;
    // Flooring between the two scalings cuts the figure to steps of 1/b instead of rounding it. If
    // b were 100, 123456789 would become 1.23.
    const double x = static_cast<double>(std::floor(static_cast<float>(value) / 100000000.0f * static_cast<float>(b))) / b;
    text = player::UITextHelper::GetStr("BigItemFormat2", x);
  } else if (mag >= 10000.0) {
    // Cut to three decimals, not rounded: 12345 becomes 1234.5, then 1234, and shows as 1.234万.
    // The floor moves negative amounts away from zero, so -12345 shows as -1.235万.
    const double x = static_cast<double>(std::floor(static_cast<float>(value) / 10000.0f * 1000.0f)) / 1000.0;
    text = core::CompositeFormat::Format("{0:0.###}万", x);
  } else {
    text = std::to_string(value);
  }
  return value < 0 ? player::UITextHelper::ChangeColor(text, "#f74646") : text;
}

// ---- ShopTemplate ----

void ShopTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  TemplateDialog::DescribeFields(f);
}

void ShopTemplate::OnCreate(const Args& args) {
  TemplateDialog::OnCreate(args);
  const ActParam param = ActParam::Parse(args);
  _seasonId = param.seasonID;
  _subId = param.subID;
}

void ShopTemplate::InitComponent() {
  TemplateDialog::InitComponent();
  if (!_list) return;
  // Cells are filled by their position in _shopIds, so that list has to be complete before
  // SetNumItems is called; Show() keeps this order.
  _list->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* item = dynamic_cast<TemplateShopItem*>(cell);
    if (!item || index < 0 || static_cast<std::size_t>(index) >= _shopIds.size()) return;
    // A row a reload took away since the list was counted leaves its cell as it is.
    if (const config::ActivityShop* row = ShopTemplateViewHelper::GetShop(_seasonId, _shopIds[static_cast<std::size_t>(index)])) {
      item->Assign(*row, _seasonId);
    }
  });
}

void ShopTemplate::OnShow() {
  TemplateDialog::OnShow();
  // A negative id means the page was opened without a season, so it takes the current one. This
  // has to happen before Show(), which reads the tables by it.
  if (_seasonId < 0) _seasonId = ActivityTemplateData::ActivitySeasonId;
  Show();
}

// Rebuilds the order as well as the contents, so goods that have just sold out move to the end of
// the list.
void ShopTemplate::Show() {
  _shopIds.clear();
  for (const config::ActivityShop* row : ShopTemplateViewHelper::GetShopList(_seasonId, _subId)) _shopIds.push_back(row->ID);
  RefreshList();
  RefreshTime();
}

void ShopTemplate::RefreshList() {
  if (_list) _list->SetNumItems(static_cast<int>(_shopIds.size()));
}

// Sets an end time only when the shown sub page has an unlock row with this name and the duration
// can be read. In other cases the background item is not touched.
void ShopTemplate::RefreshTime() {
  const config::ActivitySeason* season = dst::Season(_seasonId);
  const config::ActivitySystemUnlockTable* rows = season ? season->ActivitySystemUnlockTable() : nullptr;
  if (!rows || !rows->IsLoaded()) return;
  for (const config::ActivitySystemUnlock& row : rows->RawData()) {
    if (row.SubID != _subId || row.Name != "ActivityTreasureBowlShop") continue;
    const std::optional<std::int64_t> end = TreasureBowlEnd(_seasonId);
    if (end && BgItem()) BgItem()->SetEndTime(0, *end);
  }
}

// The season's end time less the TreasurePotDuration parameter: an end of 1000 and a duration of
// 300 give 700. A parameter that is missing or not a whole 32-bit number gives no value at all, so
// it cannot pass for a duration of zero.
std::optional<std::int64_t> ShopTemplate::TreasureBowlEnd(std::int32_t seasonId) {
  const config::ActivitySeason* season = dst::Season(seasonId);
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  const std::string d = params && params->IsLoaded() ? params->GetValue("TreasurePotDuration") : std::string();
  char* stop = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old value would be
  // mistaken for a failure. The test on stop refuses text with a tail, such as "300s".
  errno = 0;
  const long long duration = d.empty() ? 0 : std::strtoll(d.c_str(), &stop, 10);
  const bool whole = !d.empty() && stop && *stop == '\0' && errno == 0 && duration >= std::numeric_limits<std::int32_t>::min() &&
                     duration <= std::numeric_limits<std::int32_t>::max();
  if (!whole) return std::nullopt;
  return ActivityTemplateHelper::GetEndTime(seasonId) - duration;
}

void ShopTemplate::OnUpdate() {
  TemplateDialog::OnUpdate();
  Refresh(false);
}

// Runs on every update with force false, so the list is rebuilt only in frames where something
// that affects buying has changed.
void ShopTemplate::Refresh(bool force) {
  if (force || dst::PurchaseStateChanged()) Show();
}

void ShopTemplate::OnClose() {
  Reset();
  TemplateDialog::OnClose();
}

// ---- ShopTemplate1 ----

void ShopTemplate1::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_list", _list, "GList");
  f.Control("_stateList", _stateList, "GList");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_backBtn", _backBtn);
  TemplateDialog::DescribeFields(f);
}

void ShopTemplate1::InitComponent() {
  TemplateDialog::InitComponent();
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
  if (_stateList) _stateList->SetItemRenderer([this](int index, platform::GObject* button) { RenderTabItem(index, button); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

// SetData has to come first, since Show() works through the table, levels and goods it collects.
// The grouping is done once per opening, whereas Show() runs again on each change.
void ShopTemplate1::OnOpen() {
  TemplateDialog::OnOpen();
  SetData();
  Show();
}

void ShopTemplate1::OnUpdate() {
  TemplateDialog::OnUpdate();
  Refresh(false);
}

void ShopTemplate1::Refresh(bool force) {
  if (force || dst::PurchaseStateChanged()) Show();
}

void ShopTemplate1::SetData() {
  const config::ActivitySeason* season = dst::Season(SeasonID());
  const config::ActivityShopLevelTable* levels = season ? season->ActivityShopLevelTable() : nullptr;
  const config::ActivityShopTable* shops = dst::ShopTable(season);
  // Leaves before anything is cleared, so the earlier grouping stays in place when a table is not
  // ready.
  if (!season || !levels || !levels->IsLoaded() || !shops) return;
  table = season;
  _shopList.clear();
  levelIds.clear();
  for (const config::ActivityShopLevel& level : levels->RawData()) {
    // levelIds records the order in which levels first appear, one tab for each. Rows that repeat
    // a level ID add their goods to the same group.
    if (_shopList.find(level.ID) == _shopList.end()) {
      // Creates the empty group at once, so a level whose goods are all unknown still has an entry
      // and a tab.
      _shopList[level.ID];
      levelIds.push_back(level.ID);
    }
    // Ids without a goods row are left out.
    for (std::int32_t id : level.ShopId) {
      if (const config::ActivityShop* row = shops->Get(id)) _shopList[level.ID].push_back(row);
    }
  }
}

// The order matters: the first step sets the current level, the unlock flags, the amounts and the
// price items that the tabs, goods, text and money bar then read.
void ShopTemplate1::Show() {
  SetUnLockLevel();
  RefreshstateList();
  RefreshList();
  ShowText();
  ShowMoney();
}

void ShopTemplate1::SetUnLockLevel() {
  _levelUnlock.clear();
  const config::ActivityShopTable* shops = dst::ShopTable(table);
  const config::ActivityShopLevelTable* levels = table ? table->ActivityShopLevelTable() : nullptr;
  if (!shops || !levels) return;
  std::vector<const config::ActivityShop*> rows;
  for (const config::ActivityShop& row : shops->RawData()) rows.push_back(&row);
  // The amounts are worked out from all goods of the season, not just those of the open tab, and
  // every level is then tested against the same result.
  itemDic = ActivityTemplateHelper::GetShopLevel(rows, SeasonID());
  std::int32_t count = 0;
  for (std::int32_t id : levelIds) {
    const config::ActivityShopLevel* level = levels->Get(id);
    const bool unlocked = ActivityTemplateHelper::ShopLevelUnlock(SeasonID(), level ? &level->CostNum : nullptr, itemDic);
    _levelUnlock.push_back(unlocked);
    // Gathers each price item once for the money bar. The list is not emptied between refreshes,
    // so the search also stops a later pass from adding the same id again.
    if (level && !level->CostNum.empty() && std::find(cost.begin(), cost.end(), level->CostNum[0]) == cost.end()) {
      cost.push_back(level->CostNum[0]);
    }
    if (unlocked) {
      // Only the first pass chooses the tab, and the last unlocked level in the order wins. Later
      // passes leave the player's own choice alone.
      if (!init) curLevel = id;
      ++count;
    }
  }
  // Tells the player when the number of unlocked levels has changed, for example from 1 to 2. A
  // stored count of 0 gives no tip, so there has to be an earlier count to compare with.
  if (unlockCount != 0 && unlockCount != count) ui::UIHelper::ShowTipWithKey("ShopTemplate1UnLockDesc");
  unlockCount = count;
  init = true;
}

void ShopTemplate1::RefreshstateList() {
  if (!_stateList) return;
  _stateList->SetNumItems(static_cast<int>(levelIds.size()));
  // Levels count from 1 and tabs from 0, so level 3 selects tab 2. This and the tab handler rely
  // on the level ids running 1, 2, 3 in table order.
  _stateList->SetSelectedIndex(curLevel - 1);
}

void ShopTemplate1::RenderTabItem(int index, platform::GObject* button) {
  if (!button) return;
  button->OnClick().Clear();
  // A locked level can be opened as well: its goods are listed, but RenderItem marks each cell as
  // locked. Show() is called directly because changing the tab marks no data as dirty.
  button->OnClick().Add([this, index](platform::EventContext&) {
    curLevel = index + 1;
    Show();
  });
}

const std::vector<const config::ActivityShop*>* ShopTemplate1::LevelGoods() const {
  auto it = _shopList.find(curLevel);
  return it == _shopList.end() ? nullptr : &it->second;
}

void ShopTemplate1::RefreshList() {
  auto it = _shopList.find(curLevel);
  // Empties the list for a level without a group, so that the goods of the previous tab do not
  // stay on screen.
  if (it == _shopList.end()) {
    if (_list) _list->SetNumItems(0);
    return;
  }
  const std::int32_t seasonId = SeasonID();
  // Sorts the stored group itself, because RenderItem reads that same vector by index. It must be
  // done before SetNumItems, or cells could be drawn in the old order. Goods with equal state keep
  // their places.
  std::stable_sort(it->second.begin(), it->second.end(),
                   [seasonId](const config::ActivityShop* a, const config::ActivityShop* b) {
                     return !NoBuyNum(seasonId, *a) && NoBuyNum(seasonId, *b);
                   });
  if (_list) _list->SetNumItems(static_cast<int>(it->second.size()));
}

void ShopTemplate1::RenderItem(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<TemplateShopItem*>(cell);
  const std::vector<const config::ActivityShop*>* goods = LevelGoods();
  if (!item || !goods || index < 0 || static_cast<std::size_t>(index) >= goods->size()) return;
  item->Assign(*(*goods)[static_cast<std::size_t>(index)], SeasonID());
  const std::size_t level = static_cast<std::size_t>(curLevel - 1);
  // The flags follow the order of levelIds, so level 1 is at position 0. A level outside the list
  // counts as locked.
  item->ShowUnlock(curLevel >= 1 && level < _levelUnlock.size() && _levelUnlock[level]);
}

void ShopTemplate1::ShowText() {
  const config::ActivityShopLevelTable* levels = table ? table->ActivityShopLevelTable() : nullptr;
  if (!levels || !levels->IsLoaded()) return;
  // The next level is found by number: with 2 levels unlocked it is level 3. When there is none,
  // the description is emptied.
  const config::ActivityShopLevel* next = levels->Get(core::ServerNumber::HeldSum(unlockCount, 1));
  curCount = 0;
  for (const auto& [id, amount] : itemDic) curCount += amount;
  if (!_desc) return;
  if (!next) {
    _desc->SetText("");
    return;
  }
  // Sets the sum of all amounts in itemDic against the amount in the next level's CostNum: a sum
  // of 30 and a need of 50 read "30/50".
  const std::string reached = std::to_string(curCount) + "/" + std::to_string(dst::At(next->CostNum, 1));
  _desc->SetText(player::UITextHelper::GetStr("ShopTemplate1Desc", reached, unlockCount + 1));
}

void ShopTemplate1::ShowMoney() {
  if (!_money) return;
  // Relies on SetUnLockLevel having gathered the price items earlier in the same Show().
  _money->SetShowList(cost);
  _money->Refresh(true);
}

}  // namespace activity
