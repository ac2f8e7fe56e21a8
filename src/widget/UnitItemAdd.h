// An item slot button: its first page until an item is set, then page 1 of its controller
// "state" with the item in its child "item" (an item cell). A tap runs the action last set.
//
//   widget::UnitItemAdd::Register("ui://Bag/Btn_ItemAdd");
//   slot->SetAddClick([this] { OpenChooser(); });
//   slot->SetItem(chosenId);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace item {
class UnitItem;
}

namespace widget {

class UnitItemAdd : public platform::GButton, public ui::IBindable {
 public:
  // Makes this class for a package item.
  static void Register(const std::string& url);

  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitItemAdd"; }
  std::string BindClassName() const override { return "UnitItemAdd"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // An id below 1 changes nothing. Nothing returns the button to its first page.
  void SetItem(std::int32_t itemId);
  // Replaces the tap's action.
  void SetAddClick(std::function<void()> action) { _clickAction = std::move(action); }

  platform::Controller* _state = nullptr;
  item::UnitItem* _item = nullptr;
  std::function<void()> _clickAction;
};

}  // namespace widget
