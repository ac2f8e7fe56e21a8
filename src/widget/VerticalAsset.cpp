/*
 * Fills the cost slots shared by a plain cost display and the hero upgrade button. Each component
 * binds its CostSlots by name in ConstructFromResource; SetItem then goes through CostSlots::Show
 * for the slot's own look and afterwards picks the itemNum page. That page differs: VerticalAsset
 * counts from one, the button from zero. Parts left null are skipped.
 */
#include "widget/VerticalAsset.h"

#include <memory>

#include "core/GameAgent.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace widget {

namespace detail_VerticalAsset {
// Without a default agent the amount reads as 0, so a positive cost shows as not covered.
std::int64_t OwnedAmount(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
}

void Select(platform::Controller* c, int page) {
  if (c) c->SetSelectedIndex(page);
}
}  // namespace detail_VerticalAsset

void CostSlots::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("state2", state2);
  f.Controller("itemNum", itemNum);
  f.Control("icon1", icon1);
  f.Control("icon2", icon2);
  f.Control("num1", num1);
  f.Control("num2", num2);
}

void CostSlots::Show(int index, std::int32_t itemID, std::int64_t num) {
  if (index != 0 && index != 1) return;
  platform::GLoader* icon = index == 0 ? icon1 : icon2;
  platform::GTextField* text = index == 0 ? num1 : num2;
  platform::Controller* look = index == 0 ? state : state2;
  if (icon) icon->SetUrl(item::ItemHelper::GetIcon(itemID).value_or(""));
  if (text) text->SetText("x" + player::UITextHelper::GetMoney(num));
  // Owning exactly the cost is enough: 7 owned against 7 gives page 1, against 8 page 0.
  detail_VerticalAsset::Select(look, detail_VerticalAsset::OwnedAmount(itemID) >= num ? 1 : 0);
}

void VerticalAsset::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<VerticalAsset>(); });
}

void VerticalAsset::ConstructFromResource() { ui::UIControlBinding::BindFields(&slots, this); }

void VerticalAsset::SetItem(int index, std::int32_t itemID, std::int64_t num) {
  slots.Show(index, itemID, num);
  // The last call decides the page, so to show both slots fill slot 0 first and then slot 1, which
  // selects page 2.
  detail_VerticalAsset::Select(slots.itemNum, index + 1);
}

void BtnHeroItemUpLevel::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BtnHeroItemUpLevel>(); });
}

void BtnHeroItemUpLevel::Extra::DescribeFields(ui::BindFieldList& f) {
  f.Controller("redDot", self.redDot);
  f.Controller("grey", self.grey);
}

void BtnHeroItemUpLevel::ConstructFromResource() {
  ui::UIControlBinding::BindFields(&slots, this);
  // Extra lives only for this call: it lends the binder references to the button's own two
  // pointers, so the results stay in the button.
  Extra extra(*this);
  ui::UIControlBinding::BindFields(&extra, this);
}

void BtnHeroItemUpLevel::SetItem(int index, std::int32_t itemID, std::int64_t num) {
  slots.Show(index, itemID, num);
  detail_VerticalAsset::Select(slots.itemNum, index);
}

void BtnHeroItemUpLevel::SetFree() { detail_VerticalAsset::Select(slots.itemNum, 2); }
void BtnHeroItemUpLevel::SetGray(bool gray) { detail_VerticalAsset::Select(grey, gray ? 1 : 0); }
void BtnHeroItemUpLevel::SetRedPoint(bool value) { detail_VerticalAsset::Select(redDot, value ? 1 : 0); }

}  // namespace widget
