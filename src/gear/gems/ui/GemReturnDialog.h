// What the player got back when a gem's growth was returned: one item cell per entry of the
// gem node's last gem-return reward push, as they stood when Assgin ran. A tap on a cell opens
// the item's tip; the back and confirm buttons and the mask close the dialog.
//
//   hero::OpenDialogAs<gear::GemReturnDialog>("GemReturnDialog", [](auto& d) { d.Assgin(); });
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace gear {

class GemReturnDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemReturnDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assgin();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnSure = nullptr;
  platform::GList* _materialList = nullptr;

  std::vector<std::pair<std::int32_t, std::int64_t>> items;
};

}  // namespace gear
