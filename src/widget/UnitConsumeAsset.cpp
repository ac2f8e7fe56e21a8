/*
 * Fills a cost cell from an amount needed (num) and an amount owned (total), and fills cash
 * buttons from a price. The public setters of the cell differ in where the icon comes from and how
 * the amount reads, then share small helpers for icon, text, bar and state page. Owning exactly
 * the needed amount counts as enough. Forms that do not call SetBar leave the bar as an earlier
 * call set it.
 */
#include "widget/UnitConsumeAsset.h"

#include "config/SystemTipID.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "widget/PriceFormat.h"

namespace widget {

namespace detail_UnitConsumeAsset {
std::string Money(std::int64_t value) { return player::UITextHelper::GetMoney(value); }
}  // namespace detail_UnitConsumeAsset

void UnitConsumeAsset::DescribeFields(ui::BindFieldList& f) {
  f.Control("item", _item);
  f.Control("icon", _icon);
  f.Control("title", _title);
  f.Controller("state", _state);
  f.Control("bar", _bar);
}

// Dark takes precedence over the base colour: with base colour 2, enough gives page 2 when not
// dark, and not enough gives 1, or 3 when dark.
int UnitConsumeAsset::GetState(bool enough, bool isDark) const {
  if (isDark) return enough ? 2 : 3;
  return enough ? _baseColor : 1;
}

void UnitConsumeAsset::ShowState(bool enough, bool isDark) {
  const int page = GetState(enough, isDark);
  platform::uitk::SelectPage(_state, page);
}

void UnitConsumeAsset::SetIconUrl(const std::string& url) {
  if (_icon) _icon->SetUrl(url);
}

void UnitConsumeAsset::SetAmountText(std::int64_t num, std::int64_t total, bool showtotal) {
  using detail_UnitConsumeAsset::Money;
  // The owned amount comes first, so 99 owned of 100 needed reads "99/100".
  if (_title) _title->SetText(showtotal ? Money(total) + "/" + Money(num) : Money(num));
}

void UnitConsumeAsset::SetBar(std::int64_t num, std::int64_t total) {
  if (!_bar) return;
  // The needed amount is the full bar and the owned amount its value, which may exceed the
  // maximum, such as 9 of 4.
  _bar->SetMax(static_cast<double>(num));
  _bar->SetValue(static_cast<double>(total));
}

void UnitConsumeAsset::SetShowItem(std::int32_t id, std::int64_t num, std::int64_t total, bool isDark, bool showtotal) {
  const item::ItemWrapInfo info(id, num);
  SetIconUrl(info.Icon());
  SetAmountText(num, total, showtotal);
  // A layout without an item cell skips this step and still gets its icon, text and state.
  if (item::IItemCell* cell = item::ItemCells::Get().CellOf(_item)) {
    cell->SetInfo(info);
    cell->SetClickDefault(true);
  }
  ShowState(total >= num, isDark);
}

void UnitConsumeAsset::SetItemCom(std::int32_t itemId, std::int64_t num, std::int64_t total, bool isDark, bool showtotal) {
  // The item is passed with a count of 0 because the amount is shown by the title and not by the
  // cell.
  item::ItemUIHelper::SetGLoaderInfo(_icon, item::ItemWrapInfo(itemId, 0), false, false);
  SetAmountText(num, total, showtotal);
  SetBar(num, total);
  ShowState(total >= num, isDark);
}

bool UnitConsumeAsset::SetItem(const std::string& icon, std::int64_t num, std::int64_t total, bool isDark, bool showtotal) {
  SetIconUrl(icon);
  SetAmountText(num, total, showtotal);
  SetBar(num, total);
  const bool enough = total >= num;
  ShowState(enough, isDark);
  return enough;
}

void UnitConsumeAsset::SetItemEnough(const std::string& icon, std::int64_t num, bool enough, bool isDark) {
  SetIconUrl(icon);
  if (_title) _title->SetText("x" + std::to_string(num));
  ShowState(enough, isDark);
}

void UnitConsumeAsset::SetItem(std::int32_t itemId, std::int64_t num, std::int64_t total, bool isDark) {
  // An item id without an icon sets an empty url, so the previous item's icon address does not
  // stay behind.
  SetIconUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
  if (_title) _title->SetText(detail_UnitConsumeAsset::Money(num));
  ShowState(total >= num, isDark);
}

void UnitConsumeAsset::SetItemLong(std::int32_t itemId, std::int64_t num, std::int64_t total, bool isDark) {
  using detail_UnitConsumeAsset::Money;
  SetIconUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
  if (_title) _title->SetText(Money(total) + "/" + Money(num));
  ShowState(total >= num, isDark);
}

void UnitConsumeAsset::SetIconMul(float mag) {
  if (!_icon) return;
  // The side comes from the current width, so repeated calls add up: 80 wide at 1.5 becomes 120,
  // then 180.
  const float side = _icon->Width() * mag;
  _icon->SetSize(side, side);
}

// The price is in hundredths: 99 is passed into the text as "0.99".
std::string CashPriceText(std::int64_t price) {
  // A missing "Price" row shows the key itself.
  return player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::Price), PriceFormat::Text(price));
}

void CommonCashBuyBtn::Show(std::int64_t price) {
  if (!Content()) return;
  Content()->SetTitle(CashPriceText(price));
  // The title carries the whole price, so an icon left from earlier use is cleared.
  Content()->SetIcon("");
}

void ButtonWithRedDotCash::Show(std::int64_t price) {
  if (!Content()) return;
  Content()->SetTitle(CashPriceText(price));
  Content()->SetIcon("");
}

}  // namespace widget
