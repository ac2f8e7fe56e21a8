// An item cell with a selected look: its child "item" (an item cell) shows one item, with
// the item's own tap only when asked for, and its controller "state" shows page 1 when the
// cell is selected.
//
//   commerce::MonthCardAwardItem::Register("ui://Common/Unit_AwardItem");
//   cell->SetItem(item::ItemWrapInfo(id, 0, 0, 0), false);
//   cell->SetState(id == chosen ? 1 : 0);
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace item {
class ItemWrapInfo;
class UnitItem;
}  // namespace item
namespace platform {
class Controller;
}

namespace commerce {

class MonthCardAwardItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "MonthCardAwardItem"; }
  std::string BindClassName() const override { return "MonthCardAwardItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void SetItem(const item::ItemWrapInfo& info, bool canClick);
  // A page the controller lacks leaves it as it was.
  void SetState(std::int32_t value);

  item::UnitItem* _item = nullptr;
  platform::Controller* _state = nullptr;
};

}  // namespace commerce
