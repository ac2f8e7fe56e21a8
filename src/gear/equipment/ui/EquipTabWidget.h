// The host of one piece's growth screens: the forge screen while the piece cannot awaken, the
// awakening screen once it can (switching by itself when a forge push makes it eligible), a
// button to the equipment master screen with its red dot, and one to the handbook. Closing it
// closes both growth screens.
//
//   hero::OpenDialogAs<hero::IUidAssignDialog>("EquipTabWidget", [&](auto& d) { d.Assign(uid); });
#pragma once

#include <memory>
#include <string>

#include "gear/equipment/EquipWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace widget {
class ButtonWithRedDot;
}

namespace gear {

class EquipTabWidget : public ui::UIDialog, public hero::IUidAssignDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipTabWidget"; }
  void InitComponent() override;
  void OnUpdate() override;

  void Assign(const std::string& uid) override;
  void Refresh();
  void SetMasterRedDot();
  void OnClickMaster();
  void OnHandBookClicked();
  void DoClose();

  platform::GButton* backBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> masterBtn;
  platform::GButton* handbookBtn = nullptr;

  std::shared_ptr<const pbproto::EquipInfo> held;
  EquipWrapInfo wrapInfo;
  std::string equipUID;
  bool canAwake = false;
};

}  // namespace gear
