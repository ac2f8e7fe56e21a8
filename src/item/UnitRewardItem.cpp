/*
 * Fills a reward cell and opens the item's tip when it is tapped. Fill goes through Assign for the
 * item and its tap, then SetGet for the received page. The item and its count's look reach the
 * child through IItemCell, so a child of another type is left untouched.
 */
#include "item/UnitRewardItem.h"

#include <memory>

#include "core/GameAgentBase.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"

namespace item {

void UnitRewardItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitRewardItem>(); });
}

void UnitRewardItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item);
  f.Controller("_state", _state);
}

void UnitRewardItem::Assign(const ItemWrapInfo& info) {
  if (auto* cell = dynamic_cast<IItemCell*>(_item)) cell->SetInfo(info);
  // Clearing first keeps one handler per cell: a reused cell would otherwise open a tip for each
  // earlier item too. Without a default agent the cell is left with no tap at all.
  OnClick().Clear();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent == nullptr) return;
  const std::int32_t itemId = info.ID();
  // The count the tip shows is the one owned now, when the cell is drawn.
  const std::int64_t itemNum = BuyHelper::GetMoneyNum(*agent, itemId);
  OnClick().Add([itemId, itemNum](platform::EventContext&) {
    if (core::GameAgentBase* a = core::GameAgentBase::Default()) ItemHelper::ShowItemTip(*a, itemId, itemNum).Forget();
  });
}

void UnitRewardItem::Fill(platform::GObject* cell, std::int32_t itemId, std::int64_t num, bool got) {
  auto* reward = dynamic_cast<UnitRewardItem*>(cell);
  if (reward == nullptr) return;
  reward->Assign(ItemWrapInfo(itemId, num));
  reward->SetGet(got);
}

void UnitRewardItem::SetGet(bool isGet) {
  const int page = isGet ? 1 : 0;
  // A controller with a single page ignores SetGet(true).
  if (_state && page < _state->PageCount()) _state->SetSelectedIndex(page);
}

void UnitRewardItem::HasNum(bool hasNum) {
  if (auto* cell = dynamic_cast<IItemCell*>(_item)) cell->SetHasNum(hasNum);
}

}  // namespace item
