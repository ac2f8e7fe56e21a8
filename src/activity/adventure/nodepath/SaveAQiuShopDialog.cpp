/*
 * Draws a season's shop goods as list cells and turns taps into buy, buy-all and leave requests.
 * Refresh copies the sorted goods into _shopList, and the list then calls RenderItem, which hands
 * each entry to a cell's Assign. The cell keeps its entry for its own buy tap, while the buy-all
 * and exit taps read the helper's list again. No tap marks a good as sold: a change in the money
 * or shop data triggers a redraw, and after it CheckSoldOut may leave. Callbacks handed to other
 * dialogs carry copied ids, so they do not depend on this screen still existing.
 */
#include "activity/adventure/nodepath/SaveAQiuShopDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/ActivityAQiuShopTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ItemTable.h"
#include "config/activity_params/Adventure.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "item/BuyHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace detail_SaveAQiuShopDialog {

// Without an agent the player owns 0, so a good with a price above 0 counts as too expensive and a
// free one still passes.
std::int64_t ShopOwned(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

const config::ActivityParameterTable* ShopParams(const config::ActivitySeason* season) {
  return season ? season->ActivityParameterTable() : nullptr;
}

// The cost of a good as (currency id, amount); (0, 0) without a cost.
std::pair<std::int32_t, std::int64_t> ShopCost(const config::ActivityAQiuShop& row) {
  // A one-entry cost keeps its currency id with amount 0, so it costs nothing but is not without a
  // currency.
  if (row.Cost.size() < 2) return {row.Cost.empty() ? 0 : row.Cost[0], 0};
  return {row.Cost[0], row.Cost[1]};
}

}  // namespace detail_SaveAQiuShopDialog

// ---- SaveAQiuShopItem ----

void SaveAQiuShopItem::Register(const std::string& url) {
  // RenderItem casts each cell to this class, so the extension has to be in place before the list
  // creates cells from the url.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SaveAQiuShopItem>(); });
}

void SaveAQiuShopItem::ConstructFromResource() {
  // Binding comes first because _btnBuy is null until then and the click handler would not be
  // attached.
  ui::UIControlBinding::BindFields(this, this);
  if (_btnBuy) _btnBuy->OnClick().Add([this](platform::EventContext&) { OnClickBuy(); });
}

void SaveAQiuShopItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_costNum", _costNum, "GTextField");
  f.Control("_discount", _discount, "GTextField");
  f.Control("_btnBuy", _btnBuy, "GObject");
  f.Controller("_discountState", _discountState);
  f.Controller("_redDot", _redDot);
  f.Controller("_condition", _condition);
  f.Controller("_enough", _enough);
  f.Controller("_state", _state);
}

void SaveAQiuShopItem::Assign(const pbproto::AQiuShopItemInfo& info, std::int32_t seasonId) {
  namespace dsd = detail_SaveAQiuShopDialog;
  // OnClickBuy works from these two copies, so a reused cell buys the good it was last given.
  _info = info;
  _seasonId = seasonId;
  const config::ActivityAQiuShop* row = SaveAQiuShopHelper::GetShopItem(seasonId, info.ID);
  if (!row) {
    core::Log::Error("[SaveAQiuShopDialog] no shop row " + std::to_string(info.ID) + " for slot " + std::to_string(info.Slot));
    return;
  }
  // ItemList is read as an item id followed by a count: 2519,2 is two of item 2519.
  if (row->ItemList.size() >= 2) {
    const item::ItemWrapInfo good(row->ItemList[0], row->ItemList[1]);
    if (_item) item::ItemUIHelper::SetGLoaderInfo(_item, good, true, true);
    if (_title) _title->SetText(good.Name());
  }
  const auto [costId, costNum] = dsd::ShopCost(*row);
  const config::ItemTable& items = config::ItemTable::Instance();
  if (const config::Item* cost = costId > 0 && items.IsLoaded() ? items.Get(costId) : nullptr) {
    if (_costIcon) _costIcon->SetUrl(cost->Icon);
    if (_costNum) _costNum->SetText(player::UITextHelper::GetItemNum(*cost, costNum));
  }
  platform::uitk::SelectPage(_condition, 0);
  platform::uitk::SelectPage(_state, info.IsSold ? 1 : 0);
  // The dot marks an unsold good without a currency id, as with the cost 0,0; once sold it goes
  // away.
  platform::uitk::SelectPage(_redDot, costId <= 0 && !info.IsSold ? 1 : 0);
  // Only 1 to 9 count as a discount: 8 selects page 1, while 0 and 10 select page 0.
  platform::uitk::SelectPage(_discountState, row->Discount >= 1 && row->Discount <= 9 ? 1 : 0);
  if (_discount) _discount->SetText(player::UITextHelper::GetStr("Discount", row->Discount));
  // Page 1 means the player is short: 5 owned against a cost of 10 selects it. A free good
  // compares 0 < 0 and stays on page 0.
  platform::uitk::SelectPage(_enough, dsd::ShopOwned(costId) < costNum ? 1 : 0);
}

void SaveAQiuShopItem::OnClickBuy() {
  namespace dsd = detail_SaveAQiuShopDialog;
  if (_info.IsSold) return;
  const config::ActivityAQiuShop* row = SaveAQiuShopHelper::GetShopItem(_seasonId, _info.ID);
  if (!row) return;
  const auto [costId, costNum] = dsd::ShopCost(*row);
  // The balance is read again at the tap, since it may differ from the one the _enough page was
  // drawn with.
  if (dsd::ShopOwned(costId) < costNum) {
    if (core::GameAgent* agent = core::GameAgent::Default())
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, costId, 0).Forget();
    return;
  }
  const std::int32_t itemId = row->ItemList.size() >= 2 ? row->ItemList[0] : 0;
  const std::int32_t itemNum = row->ItemList.size() >= 2 ? row->ItemList[1] : 0;
  // Copied out of the cell because the purchase box is confirmed later, when the cell may show
  // another good or be gone.
  const std::int32_t seasonId = _seasonId;
  const std::int32_t slot = _info.Slot;
  // The values go in as parameters, not captures: a coroutine keeps its parameters in its frame,
  // but captures live in the lambda object, which is destroyed at the end of this statement while
  // the dialog may still be opening.
  [](std::int32_t costId, std::int32_t costNum, std::int32_t itemId, std::int32_t itemNum, std::int32_t seasonId,
     std::int32_t slot) -> platform::Task<> {
    auto buy = co_await ui::UIHelper::OpenDialog<commerce::BuyCommonDialog>();
    // The request names the slot, not the good's ID, and is sent only when the box runs this
    // callback.
    if (buy)
      buy->Assign(costId, costNum, itemId, itemNum, [seasonId, slot] { SaveAQiuShopHelper::SendShopRequest(seasonId, slot); });
  }(costId, static_cast<std::int32_t>(costNum), itemId, itemNum, seasonId, slot)
                               .Forget();
}

// ---- SaveAQiuShopDialog ----

void SaveAQiuShopDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_buyBtn", _buyBtn, "GButton");
  f.Control("_exitBtn", _exitBtn, "GButton");
  f.Wrap("_money", _money);
  f.Controller("_discount", _discount);
  ListDialogShell::DescribeFields(f);
}

void SaveAQiuShopDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _seasonId = ActParam::Parse(args).seasonID;
  _shopList.clear();
  // A leftover true would keep ListDataChanged false, and the screen would ignore every push.
  _leaving = false;
}

void SaveAQiuShopDialog::InitComponent() {
  ListDialogShell::InitComponent();
  if (_buyBtn) _buyBtn->OnClick().Add([this](platform::EventContext&) { OnClickBuyAll(); });
  if (_exitBtn) _exitBtn->OnClick().Add([this](platform::EventContext&) { OnClickExit(); });
}

void SaveAQiuShopDialog::RenderItem(int index, platform::GObject* cell) {
  auto* good = dynamic_cast<SaveAQiuShopItem*>(cell);
  // The index is checked against _shopList, the copy that gave the list its item count.
  if (!good || index < 0 || static_cast<std::size_t>(index) >= _shopList.size()) return;
  good->Assign(_shopList[static_cast<std::size_t>(index)], _seasonId);
}

void SaveAQiuShopDialog::OnShow() {
  UIDialog::OnShow();
  Refresh();
}

bool SaveAQiuShopDialog::ListDataChanged() const {
  core::GameAgent* agent = core::GameAgent::Default();
  // Once the shop is leaving, later pushes are ignored, so they cannot send a second continue
  // request through CheckSoldOut.
  if (!agent || _leaving) return false;
  return agent->Get<player::MoneyData>().IsDirty() || agent->Get<SaveAQiuShopData>().IsDirty();
}

void SaveAQiuShopDialog::OnListDataChanged() {
  // Refresh must run first, because CheckSoldOut judges the _shopList that it rebuilds.
  Refresh();
  CheckSoldOut();
}

std::vector<pbproto::AQiuShopItemInfo> SaveAQiuShopDialog::SortedGoods() {
  std::vector<pbproto::AQiuShopItemInfo> goods = SaveAQiuShopHelper::GetShopList();
  // With slots 1, 3 and 4 unsold and 2 sold, the order is 4, 3, 1, 2. Equal slots within a group
  // keep the order of the source list.
  std::ranges::stable_sort(goods, [](const pbproto::AQiuShopItemInfo& a, const pbproto::AQiuShopItemInfo& b) {
    if (a.IsSold != b.IsSold) return !a.IsSold;
    return a.Slot > b.Slot;
  });
  return goods;
}

void SaveAQiuShopDialog::Refresh() {
  // Index 1 exists only when the controller has at least two pages.
  if (_discount && _discount->PageCount() > 1) _discount->SetSelectedIndex(1);
  // Filled before RefreshList, since RenderItem reads this vector by index.
  _shopList = SortedGoods();
  RefreshList(static_cast<int>(_shopList.size()));
  const config::ActivityParameterTable* params =
      detail_SaveAQiuShopDialog::ShopParams(ActivityTemplateHelper::GetSeasonConfig(_seasonId));
  if (_money) {
    _money->SetShowList(params ? params->Adventures().SaveAQiuShopMoneyList : std::vector<std::int32_t>{});
    _money->Refresh(true);
  }
}

// Runs only after a change of the goods or the currencies, never at the show: a list with nothing
// left to buy, an empty one included, leaves the node. A screen opened before its goods push waits
// for it.
void SaveAQiuShopDialog::CheckSoldOut() {
  if (!core::GameAgent::Default()) return;
  // all_of is true for an empty list, which is how a push without goods ends the shop.
  if (std::ranges::all_of(_shopList, [](const pbproto::AQiuShopItemInfo& g) { return g.IsSold; })) Leave();
}

void SaveAQiuShopDialog::Leave() {
  // Set before the request and Close, so a data change seen while closing does not start another
  // leave.
  _leaving = true;
  SaveAQiuShopHelper::SenShopContinueRequest(_seasonId);
  Close();
}

std::vector<std::pair<std::int32_t, std::int64_t>> SaveAQiuShopDialog::BuyAllPrices(
    const std::vector<pbproto::AQiuShopItemInfo>& goods, std::int32_t seasonId, float factor) {
  // A vector keeps the currencies in first-seen order, which a map would lose; OnClickBuyAll names
  // the front entry's price in its question.
  std::vector<std::pair<std::int32_t, std::int64_t>> sums;
  for (const pbproto::AQiuShopItemInfo& g : goods) {
    if (g.IsSold) continue;
    const config::ActivityAQiuShop* row = SaveAQiuShopHelper::GetShopItem(seasonId, g.ID);
    if (!row || row->Cost.size() < 2) continue;
    auto at = std::ranges::find(sums, row->Cost[0], &std::pair<std::int32_t, std::int64_t>::first);
    if (at == sums.end()) at = sums.insert(sums.end(), {row->Cost[0], 0});
    at->second += row->Cost[1];
  }
  const double f = factor > 0 ? static_cast<double>(factor) : 1.0;
  // The factor is applied to the whole sum, so at most one fraction is lost per currency: two
  // goods at 16 make 32, times 0.8 is 25.6, kept as 25, whereas truncating each good would give
  // 24.
  for (auto& [id, sum] : sums) sum = static_cast<std::int64_t>(static_cast<double>(sum) * f);
  return sums;
}

void SaveAQiuShopDialog::OnClickBuyAll() {
  const std::vector<pbproto::AQiuShopItemInfo> goods = SortedGoods();
  if (std::ranges::none_of(goods, [](const pbproto::AQiuShopItemInfo& g) { return !g.IsSold; })) return;
  const config::ActivityParameterTable* params =
      detail_SaveAQiuShopDialog::ShopParams(ActivityTemplateHelper::GetSeasonConfig(_seasonId));
  const float factor = params ? params->Adventures().SaveAQiuShopBuyAllDiscount : 1.0f;
  const auto prices = BuyAllPrices(goods, _seasonId, factor);
  // Every currency must cover its own price before the question is asked. With prices of 4 Buns
  // and 8 Keys, a player with 100 Buns and 1 Key gets the tip and no message box.
  for (const auto& [id, price] : prices) {
    if (detail_SaveAQiuShopDialog::ShopOwned(id) < price) {
      ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NotResources")).Forget();
      return;
    }
  }
  const std::int64_t firstPrice = prices.empty() ? 0 : prices.front().second;
  const std::string title = params ? params->Adventures().SaveAQiuShopMessageTitle : std::string();
  // The formatted result is itself a text key: BuyAll{0} with price 4 becomes BuyAll4, which
  // GetStr then looks up. Each price that can occur therefore needs its own text row.
  const std::string question =
      core::CompositeFormat::Format(params ? params->Adventures().SaveAQiuShopBuyAllTip : std::string(), firstPrice);
  const std::int32_t seasonId = _seasonId;
  ui::UIHelper::ShowMsgDialog(
      title, player::UITextHelper::GetStr(question), [seasonId] { SaveAQiuShopHelper::SendShopOneKeyRequest(seasonId); }, [] {})
      .Forget();
}

void SaveAQiuShopDialog::OnClickExit() {
  const bool unsold =
      std::ranges::any_of(SaveAQiuShopHelper::GetShopList(), [](const pbproto::AQiuShopItemInfo& g) { return !g.IsSold; });
  // With all goods sold, or none listed, there is nothing to lose and the shop leaves without
  // asking.
  if (!unsold) {
    Leave();
    return;
  }
  const config::ActivityParameterTable* params =
      detail_SaveAQiuShopDialog::ShopParams(ActivityTemplateHelper::GetSeasonConfig(_seasonId));
  // The message box holds only a weak reference, so it does not keep the dialog alive.
  std::weak_ptr<ui::UIDialog> self = shared_from_this();
  const std::int32_t seasonId = _seasonId;
  ui::UIHelper::ShowMsgDialog(
      params ? params->Adventures().SaveAQiuShopMessageTitle : std::string(),
      player::UITextHelper::GetStr(params ? params->Adventures().SaveAQiuShopExitStrongholdTip : std::string()),
      [self, seasonId] {
        // The request needs only the copied season id, so it goes out even if the dialog is
        // already gone.
        SaveAQiuShopHelper::SenShopContinueRequest(seasonId);
        if (auto d = self.lock()) d->Close();
      },
      [] {})
      .Forget();
}

}  // namespace activity
