// The frame around one halidom's two growth screens: a back button and two tabs, the totem
// screen and the engraving screen, each opened as a dialog of its own and re-assigned on every
// tap so that it follows the host's halidom (which the engraving screen may change). The tabs'
// red dots follow the halidom and item nodes.
//
//   hero::OpenDialogAs<gear::IHalidomTabHost>("HalidomTabDialog", [](auto& h) { h.SetHalidomId(2); h.OpenTotemDialog(); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gear/halidoms/ui/HalidomWidgets.h"
#include "ui/UIDialog.h"

namespace widget {
class ButtonWithRedDot;
}

namespace gear {

class HalidomTabDialog : public ui::UIDialog, public IHalidomTabHost {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HalidomTabDialog"; }
  void InitComponent() override;
  void OnShow() override { SetRedDot(); }
  void OnUpdate() override;

  void OpenTotemDialog() override;
  void OpenDeepDialog();
  void Assgin(std::int32_t id);
  // Also sets the tabs' red dots for that halidom (the host is shown before it is told its halidom).
  void SetHalidomId(std::int32_t id) override;
  // Closes both child screens, then the host.
  void DoClose();
  void SetRedDot();

  platform::GButton* _backBtn = nullptr;
  platform::Controller* _page = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnSoul;
  std::shared_ptr<widget::ButtonWithRedDot> _btnDeep;
  std::int32_t halidomId = 0;
};

}  // namespace gear
