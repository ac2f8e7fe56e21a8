// The cell of one hero slot of the artifact contract screens: the placed hero's cell, or an
// empty slot with its red dot; the owner screen picks the slot kind and selection mark, and
// gives the tap handler (with or without the cell).
//
//   cell->AssignWithSelected(captainUid, [this](gear::AltarCellItem& c) { OnSlot(c); });
//   cell->SetType(1);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace hero {
class UnitRole;
}

namespace gear {

class AltarCellItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "AltarCellItem"; }
  std::string BindClassName() const override { return "AltarCellItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const std::string& heroUid, std::function<void()> click);
  void AssignWithSelected(const std::string& heroUid, std::function<void(AltarCellItem&)> click);
  // Page `index` of the controller when it has one; otherwise nothing.
  void SetType(int index);
  void SetState(int index);
  void SetSelect(int index);
  // The tap on the cell's tap area.
  void OnClicked();

  hero::UnitRole* _role = nullptr;
  platform::GComponent* _clickMask = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _redDot = nullptr;
  std::string _heroUid;
  std::function<void()> _click;
  std::function<void(AltarCellItem&)> _clickWithSelected;

 private:
  void Refresh();
};

}  // namespace gear
