// The player's rename: a number of renames is free, later ones cost the items of the
// game rule PlayerChangeNameNeedItems. The name goes to the server as a player-information
// change; the dialog closes one frame after the server's push shows a new name.
//
//   auto rename = co_await ui::UIHelper::OpenDialog<social::RenameDialog>();
//   if (rename) rename->SetName(clanName.substr(0, 2));      // the clan's name screen
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "widget/UnitConsumeAsset.h"

namespace social {

class RenameDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RenameDialog"; }

  void Refresh();
  // Fills the cost cells in the parameter's order; the number of cells shown.
  int SetConsumeItems();
  void SetName(const std::string& name);
  void OnOkBtnClicked();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::Controller* _numItem = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost1;
  std::shared_ptr<widget::UnitConsumeAsset> _cost2;
  platform::GButton* _okBtn = nullptr;
  // The cost of the next rename, summed per item in the order of first appearance.
  std::vector<std::pair<std::int32_t, std::int64_t>> _needItems;
  bool _checkItemsOK = true;
  std::string _oldName;

 private:
  platform::Task<void> DelayClose();
  bool closing_ = false;
};

}  // namespace social
