// Cost buttons. ButtonWithCost is a button with one or two cost slots that the
// screen fills (icon, "x {0}" amount, enough look, slot count, grey look);
// CommonCostBtn follows one cost by itself and redraws in the frames in which
// the player's currencies or bag change.
//
//   auto cost = ui::UIObjectWrap<platform::GButton>::Create<widget::CommonCostBtn>(button);
//   cost->Assign(goldId, 1200);
//   cost->Update();   // each frame, from the owning screen
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace widget {

class ButtonWithCost : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  // The first slot is "icon1"/"num1" on two-slot layouts, "icon"/"num" otherwise.
  void InitComponent() override;
  std::string BindClassName() const override { return "ButtonWithCost"; }

  void SetEmpty();
  // The Icon of the item's row; empty without a row.
  void SetCostIcon(std::int32_t itemId);
  void SetCostIcon2(std::int32_t itemId);
  // The FormatXNumber text of the count; state page 0 when not enough, else 1.
  void SetCostValue(std::int64_t count, bool notEnough);
  void SetCostValue2(std::int64_t count, bool notEnough);
  // itemNum page 1 for two slots, 0 for one, 2 for none; other counts change nothing.
  void SetCostCount(int count);
  void SetFree();
  void SetGray(int val);

  platform::Controller* state = nullptr;
  platform::Controller* state2 = nullptr;
  platform::Controller* itemNum = nullptr;
  platform::Controller* grey = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GLoader* icon1 = nullptr;
  platform::GLoader* icon2 = nullptr;
  platform::GTextField* num = nullptr;
  platform::GTextField* num1 = nullptr;
  platform::GTextField* num2 = nullptr;
};

class CommonCostBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CommonCostBtn"; }
  // Stores the cost and shows it.
  void Assign(std::int32_t itemId, std::int64_t itemNum);
  // The base step, then the cost again in a frame in which currencies or items changed.
  void Update() override;
  std::int32_t ItemId() const { return _itemId; }
  std::int64_t ItemNum() const { return _itemNum; }

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _num = nullptr;
  // Page 0 enough, 1 not enough.
  platform::Controller* _state = nullptr;

 private:
  void Show();
  std::int32_t _itemId = 0;
  std::int64_t _itemNum = 0;
};

}  // namespace widget
