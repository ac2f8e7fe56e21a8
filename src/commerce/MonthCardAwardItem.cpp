/*
 * Binds an item cell and a state controller, and passes the item, its tap setting and the selected
 * page on to them.
 */
#include "commerce/MonthCardAwardItem.h"

#include <memory>

#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"

namespace commerce {

// Has to run before objects are created from that url, as the factory applies the extension at
// creation.
void MonthCardAwardItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MonthCardAwardItem>(); });
}

void MonthCardAwardItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Controller("_state", _state);
}

void MonthCardAwardItem::SetItem(const item::ItemWrapInfo& info, bool canClick) {
  if (!_item) return;
  _item->SetInfo(info);
  _item->SetClickDefault(canClick);
}

void MonthCardAwardItem::SetState(std::int32_t value) { platform::uitk::SelectPage(_state, value); }

}  // namespace commerce
