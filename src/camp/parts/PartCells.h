// The small cells of the part screens: PartItemComp shows a part by its item id, with an
// optional cost number; PartAttr is one attribute row ("name" and "+value").
//
//   camp::PartItemComp::Register();              // "ui://Common/Unit_PartItem"
//   cell->Assign(1101);  cell->ShowCost(6);
//   row->Assign(1, 150.0);                       // "HP" "+150"
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace item {
class UnitItem;
}
namespace ui {
class PopupWindow;
}
namespace widget {
using PopupWindow = ui::PopupWindow;
}

namespace camp {

// The action a part card offers; the values are the pages of the card's controller "state".
enum class PartBtnState : std::int32_t { PutOn = 0, PutOff = 1, See = 2, Bag = 3, Change = 4 };

class PartItemComp : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Common/Unit_PartItem";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartItemComp"; }
  const char* TypeName() const override { return "PartItemComp"; }

  // Shows the item (count 0) and hides the cost.
  void Assign(std::int32_t itemID);
  void ShowCost(std::int32_t cost);

  item::UnitItem* _item = nullptr;
  platform::Controller* _showCost = nullptr;
  platform::GTextField* _costNum = nullptr;
  std::int32_t shownId = 0;
};

class PartAttr : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  // The three row items of "Slb_Common".
  static void RegisterAll();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartAttr"; }
  const char* TypeName() const override { return "PartAttr"; }

  void Assign(std::int32_t attr, double value);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _value = nullptr;
};

// Steps an in-screen popup of a part widget each frame from now until it has hidden again: the
// widget sits inside its host's screen, which steps only its own bound popups.
void StepPopupWhileShown(widget::PopupWindow& popup);

// Adds a tap handler that runs `action` (nothing for a missing control).
inline void AddPartTap(platform::GObject* o, std::function<void()> action) {
  if (o) o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace camp
