/*
 * Lets the player tick goods of the daily coin shop, filtered by a discount picked in a combo box.
 * Assign takes the caller's selection and a save callback, then Refresh resets the discount and
 * rebuilds the id list. A virtual list draws those ids through RenderItem, which gives each cell
 * its data and two callbacks into AddItem and RemoveItem. Ticks change the shared selection vector
 * at once, and the save callback receives it when the dialog closes. The combo helpers rely on its
 * entries standing in the same order as the configured discounts.
 */
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"

#include <algorithm>

#include "config/ItemTable.h"
#include "config/ShopItemTable.h"
#include "config/ShopSlotTable.h"
#include "config/SystemUnlockID.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "modes/chapter/ChapterData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace home {

// ---- HouseKeeperShopChooseItem ----

void HouseKeeperShopChooseItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperShopChooseItem>(); });
}

void HouseKeeperShopChooseItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_selectBtn) {
    // In check mode the button keeps its own ticked state, which OnClickSelect reads as the state
    // after the click.
    _selectBtn->SetMode(platform::GButton::Mode::Check);
    _selectBtn->OnClick().Add([this](platform::EventContext&) { OnClickSelect(); });
  }
}

void HouseKeeperShopChooseItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_discountState", _discountState);
  f.Controller("_new", _new);
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Control("_item", _item, "GComponent");
  f.Control("_discount", _discount, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_costNum", _costNum, "GTextField");
}

// Cells of a virtual list are reused for other goods, so the fields and both callbacks are set
// anew on each call. A null good leaves the cell untouched.
void HouseKeeperShopChooseItem::Assign(const config::ShopItem* info, bool isSelect, std::int32_t discount, bool isNew,
                                       std::function<void(std::int32_t)> add, std::function<void(std::int32_t)> remove) {
  if (!info) return;
  itemId = info->ID;
  const item::ItemWrapInfo good(info->ItemID, info->ItemNum);
  if (_name) _name->SetText(good.Name());
  if (item::IItemCell* cell = item::ItemCells::Get().CellOf(_item)) {
    cell->SetInfo(good);
    cell->SetClickDefault(true);
  }
  auto& items = config::ItemTable::Instance();
  const config::Item* cost = items.IsLoaded() ? items.Get(info->NeedItemId) : nullptr;
  // An unknown cost item or an unloaded table sets an empty url, so a reused cell does not keep
  // the previous good's icon.
  if (_costIcon) _costIcon->SetUrl(cost ? cost->Icon : std::string());
  if (_costNum) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // Without an agent the price counts as unaffordable and is shown in red.
    const bool lacking = !agent || item::BuyHelper::GetMoneyNum(*agent, info->NeedItemId) < info->NeedNum;
    _costNum->SetText(player::UITextHelper::ChangeColor(player::UITextHelper::GetItemNum(info->NeedItemId, info->NeedNum),
                                                        lacking ? HouseKeeperBaseItem::Red : HouseKeeperBaseItem::Dark));
  }
  if (_selectBtn) _selectBtn->SetSelected(isSelect);
  // Discounts from 1 to 9 select page 1; values outside that, such as 0 or 10, select page 0.
  platform::uitk::SelectPage(_discountState, discount >= 1 && discount <= 9 ? 1 : 0);
  if (_discount) _discount->SetText(player::UITextHelper::GetStr("Discount", discount));
  if (_new && _new->PageCount() > 1) _new->SetSelectedIndex(isNew ? 1 : 0);
  addCallback = std::move(add);
  removeCallback = std::move(remove);
}

void HouseKeeperShopChooseItem::OnClickSelect() {
  // A cell whose good is no longer in the shop table ignores the click and leaves the selection
  // alone.
  if (!_selectBtn || !HouseKeeperShopCustomDialog::ShopItemRow(itemId)) return;
  if (_selectBtn->Selected()) {
    if (addCallback) addCallback(itemId);
  } else if (removeCallback) {
    removeCallback(itemId);
  }
}

// ---- HouseKeeperShopCustomDialog ----

void HouseKeeperShopCustomDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_discount", _discount, "GComboBox");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> HouseKeeperShopCustomDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ShopItemTable, config::ShopSlotTable>();
  co_return true;
}

void HouseKeeperShopCustomDialog::InitComponent() {
  UIDialog::InitComponent();
  _discountTex = SetupDiscount(_discount, [this] { OnChangeDiscount(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    if (!_list->IsVirtual()) _list->SetVirtual(100);
    _list->SetItemRenderer([this](int index, platform::GObject* row) { RenderItem(index, row); });
  }
}

void HouseKeeperShopCustomDialog::OnClose() {
  UIDialog::OnClose();
  // The selection is handed over on closing, not on each tick, so the back button only has to call
  // Close.
  if (saveCallback) saveCallback(*selectItemIds);
}

void HouseKeeperShopCustomDialog::Assign(SaveCallback callback, std::shared_ptr<std::vector<std::int32_t>> items,
                                         std::int32_t seasonId, bool isShowNewTip) {
  saveCallback = std::move(callback);
  // The vector is shared, not copied: ticks edit the caller's own list before the save callback
  // runs. A null argument is replaced by a new empty list, because AddItem and RemoveItem
  // dereference the pointer unchecked.
  selectItemIds = items ? std::move(items) : std::make_shared<std::vector<std::int32_t>>();
  _curSeasonId = seasonId;
  _isShowNewTip = isShowNewTip;
  Refresh();
}

void HouseKeeperShopCustomDialog::Refresh() {
  RefreshDiscountInfo();
  RefreshList();
}

// Fills the combo only when it has no entries, in the order of the configured discounts, so an
// entry's index is also the index of its value. Each call adds another change handler, so it
// should run once per combo. Returns the title field, or null if there is none.
platform::GTextField* HouseKeeperShopCustomDialog::SetupDiscount(platform::GComboBox* combo, std::function<void()> onChange) {
  if (!combo) return nullptr;
  if (combo->Items().empty()) {
    std::vector<std::string> names;
    for (std::int32_t value : config::ClientParameterTable::HouseKeeperShopDiscount) {
      names.push_back(player::UITextHelper::GetStr("Discount", value));
    }
    combo->SetItems(std::move(names));
  }
  combo->OnChanged().Add([onChange = std::move(onChange)](platform::EventContext&) { onChange(); });
  return dynamic_cast<platform::GTextField*>(combo->GetChild("title"));
}

void HouseKeeperShopCustomDialog::ShowDiscount(platform::GComboBox* combo, platform::GTextField* title, std::int32_t discount) {
  const auto& values = config::ClientParameterTable::HouseKeeperShopDiscount;
  const auto it = std::find(values.begin(), values.end(), discount);
  // A discount that is not configured gives index -1, meaning no entry is selected, while the
  // title still shows its text.
  if (combo) combo->SetSelectedIndex(it == values.end() ? -1 : static_cast<int>(it - values.begin()));
  if (title) title->SetText(player::UITextHelper::GetStr("Discount", discount));
}

// Turns the selected index back into a discount value. Empty when there is no combo, nothing is
// selected or the index lies beyond the configured values.
std::optional<std::int32_t> HouseKeeperShopCustomDialog::PickedDiscount(const platform::GComboBox* combo) {
  if (!combo) return std::nullopt;
  const int index = combo->SelectedIndex();
  const auto& values = config::ClientParameterTable::HouseKeeperShopDiscount;
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return std::nullopt;
  return values[static_cast<std::size_t>(index)];
}

void HouseKeeperShopCustomDialog::RefreshDiscountInfo() {
  // Each Assign starts from the default discount again; the earlier pick is not kept.
  discountNum = DefaultDiscountNum;
  ShowDiscount(_discount, _discountTex, discountNum);
}

// Both ends are included: the range 1 to 10 accepts 10 and rejects 11. A range with fewer than two
// values matches nothing.
bool HouseKeeperShopCustomDialog::InRange(const std::vector<std::int32_t>& range, std::int32_t value) {
  return range.size() >= 2 && range[0] <= value && value <= range[1];
}

std::int32_t HouseKeeperShopCustomDialog::DailyShopId() {
  auto& unlocks = config::SystemUnlockTable::Instance();
  const config::SystemUnlock* row = unlocks.IsLoaded() ? unlocks.Get(config::SystemUnlockID::CoinDaily) : nullptr;
  // Falls back to 0 when the unlock row is absent or has no parameters.
  return row && !row->Param.empty() ? row->Param[0] : 0;
}

std::vector<std::int32_t> HouseKeeperShopCustomDialog::DailyShopGroups(std::int32_t shopId) {
  std::vector<std::int32_t> groups;
  auto& slots = config::ShopSlotTable::Instance();
  if (!slots.IsLoaded()) return groups;
  for (const config::ShopSlot& slot : slots.RawData()) {
    if (slot.ID != shopId) continue;
    // Only the entries at even positions are group ids, hence the step of two: {101, 5, 102, 3}
    // yields 101 and 102. Groups that repeat, within a slot or across slots, are added once.
    for (std::size_t i = 0; i < slot.RandomId.size(); i += 2) {
      if (std::find(groups.begin(), groups.end(), slot.RandomId[i]) == groups.end()) groups.push_back(slot.RandomId[i]);
    }
  }
  return groups;
}

void HouseKeeperShopCustomDialog::RefreshList() {
  shopItems.clear();
  // Without an agent both stay 0, so only goods whose ranges include 0 can pass the filter.
  std::int32_t chapter = 0;
  std::int32_t season = 0;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    const auto& chapters = agent->Get<modes::ChapterData>();
    chapter = chapters.currentChapterId;
    season = chapters.seasonID;
  }
  const std::vector<std::int32_t> groups = DailyShopGroups(DailyShopId());
  auto& goods = config::ShopItemTable::Instance();
  if (goods.IsLoaded()) {
    for (const config::ShopItem& good : goods.RawData()) {
      if (std::find(groups.begin(), groups.end(), good.GroupId) == groups.end()) continue;
      // A good has to match chapter, season and the picked discount together. As they all share
      // that discount, RenderItem can pass discountNum to each cell.
      if (!InRange(good.Chapter, chapter) || !InRange(good.Season, season) || good.Discount != discountNum) continue;
      shopItems.push_back(good.ID);
    }
  }
  // Set last, because the renderer looks up shopItems by row index and needs the finished list.
  if (_list) _list->SetNumItems(static_cast<int>(shopItems.size()));
}

void HouseKeeperShopCustomDialog::OnChangeDiscount() {
  const auto picked = PickedDiscount(_discount);
  if (!picked) return;
  discountNum = *picked;
  // Only the visible goods change; ticks made under another discount stay in the selection.
  RefreshList();
}

void HouseKeeperShopCustomDialog::AddItem(std::int32_t id) {
  // A repeated add is ignored, and new ids go to the end, so the selection keeps the order of
  // ticking.
  if (std::find(selectItemIds->begin(), selectItemIds->end(), id) == selectItemIds->end()) selectItemIds->push_back(id);
}

void HouseKeeperShopCustomDialog::RemoveItem(std::int32_t id) {
  auto it = std::find(selectItemIds->begin(), selectItemIds->end(), id);
  if (it != selectItemIds->end()) selectItemIds->erase(it);
}

const config::ShopItem* HouseKeeperShopCustomDialog::ShopItemRow(std::int32_t id) {
  const auto& goods = config::ShopItemTable::Instance();
  return goods.IsLoaded() ? goods.Get(id) : nullptr;
}

void HouseKeeperShopCustomDialog::RenderItem(int index, platform::GObject* row) {
  if (index < 0 || static_cast<std::size_t>(index) >= shopItems.size() || !row) return;
  auto* cell = dynamic_cast<HouseKeeperShopChooseItem*>(row);
  if (!cell) return;
  // A good a reload took away since the list was counted leaves its cell as it is.
  const config::ShopItem* good = ShopItemRow(shopItems[static_cast<std::size_t>(index)]);
  if (!good) return;
  // New means that the good's season range starts in the season given to Assign: with a range of 5
  // to 8, it is marked in season 5 but not in season 6.
  const bool isNew = _isShowNewTip && !good->Season.empty() && _curSeasonId == good->Season[0];
  const bool isSelect = std::find(selectItemIds->begin(), selectItemIds->end(), good->ID) != selectItemIds->end();
  // The callbacks carry the good's id rather than the row index, so a tick still hits the right
  // good after the list has been rebuilt.
  cell->Assign(
      good, isSelect, discountNum, isNew, [this](std::int32_t id) { AddItem(id); }, [this](std::int32_t id) { RemoveItem(id); });
}

}  // namespace home
