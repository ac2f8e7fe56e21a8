/*
 * Lets a package item be created as this control, binds its children once the resource is built,
 * and switches to the item page when an item is set.
 */
#include "widget/UnitItemAdd.h"

#include <memory>

#include "data/Record.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"

namespace widget {

void UnitItemAdd::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitItemAdd>(); });
}

void UnitItemAdd::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", _state);
  f.Control("item", _item, "UnitItem");
}

void UnitItemAdd::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The action is looked up at tap time, so it can be set or replaced after construction.
  OnClick().Add([this](platform::EventContext&) {
    if (_clickAction) _clickAction();
  });
}

void UnitItemAdd::SetItem(std::int32_t itemId) {
  // Ids below 1 leave the current item and page unchanged.
  if (itemId < 1) return;
  if (_item) _item->SetInfo(item::ItemWrapInfo(itemId, 1, 0, 0));
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
}

}  // namespace widget
