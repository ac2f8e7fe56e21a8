// The VIP level-up dialog: the old and the new VIP level after a purchase raised it. Opened
// without waiting and given the change with Assgin; a tap on the mask or the close button
// closes it.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<commerce::VIPLevelUpDialog>();
//   dialog->Assgin(2, 3);
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace commerce {

class VIPLevelUpDialog : public ui::UIDialog, public ui::IVIPLevelUpDialog {
 public:
  std::string BindClassName() const override { return "VIPLevelUpDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assgin(std::int32_t oldLv, std::int32_t newLv) override;

  std::int32_t _oldLv = 0;
  std::int32_t _newLv = 0;
  platform::GTextField* _oldLevel = nullptr;
  platform::GTextField* _newLevel = nullptr;
  platform::GButton* _close = nullptr;
};

}  // namespace commerce
