// The halidom feature's entry screen: the four halidoms side by side as cards (statue, stars,
// level or unlock progress, red dot), a details button with the totem and engraving attributes
// of every unlocked halidom, help and the currency bar. The cards follow the halidom and item
// nodes every frame while shown.
//
//   hero::OpenDialogByName("HalidomDialog", {}).Forget();   // the feature entry opens it by row
#pragma once

#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
}

namespace gear {

class UnitHalidomAllDetails;
class UnitHalidomItem;

// The three halidom tables every halidom screen reads.
platform::Task<> LoadHalidomScreenTables();

class HalidomDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HalidomDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnShow() override { RefreshHalidomInfo(); }
  void OnUpdate() override;

  void RefreshHalidomInfo();
  void OnBtnAllTipsClicked();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _btnAllTips = nullptr;
  platform::Controller* _tips = nullptr;
  UnitHalidomAllDetails* _allDetails = nullptr;
  UnitHalidomItem* halidom1 = nullptr;
  UnitHalidomItem* halidom2 = nullptr;
  UnitHalidomItem* halidom3 = nullptr;
  UnitHalidomItem* halidom4 = nullptr;
};

}  // namespace gear
