// The bar of the seven home tabs (main, heroes, assist, buildings, world, tribe, world
// map) at the bottom of the home screens: each tab is a feature button bound to its
// feature's entry handler, which opens the tab's screen; the bar then marks the tab
// selected. It also shows the help bubble, the mining contest's marker and the bar's
// world-map style. It is a widget dialog that lives across the home tabs.
//
//   // the main screen's UITemplate row lists "HomeTabWidget" among its widgets
//   login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Hero);   // re-selects through RefreshTab
#pragma once

#include <array>
#include <string>

#include "config/SystemUnlockID.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace widget {
class SysFuncButton;
}

namespace home {

class HomeTabWidget : public ui::UIDialog {
 public:
  static constexpr std::array<config::SystemUnlockID, 7> kTabIds = {
      config::SystemUnlockID::Main,     config::SystemUnlockID::Hero,  config::SystemUnlockID::AssistNav,
      config::SystemUnlockID::Building, config::SystemUnlockID::World, config::SystemUnlockID::Tribe,
      config::SystemUnlockID::SlgWorld};

  ~HomeTabWidget() override;

  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HomeTabWidget"; }

  void RefreshTab(config::SystemUnlockID id);
  void OnClickBtn(widget::SysFuncButton& button);
  void Finish();
  void ShowRedDot();
  void SetHelpBubbleState();
  void RefreshStyle();
  void SetLodeTime();
  void LodeRedDot();

  widget::SysFuncButton* mainBtn = nullptr;
  widget::SysFuncButton* equipBtn = nullptr;
  widget::SysFuncButton* assistBtn = nullptr;
  widget::SysFuncButton* shopBtn = nullptr;
  widget::SysFuncButton* challengeBtn = nullptr;
  widget::SysFuncButton* evolutionBtn = nullptr;
  widget::SysFuncButton* slgWorldBtn = nullptr;
  // In the order of kTabIds; missing tabs are null.
  std::array<widget::SysFuncButton*, 7> tabBtns{};
  platform::GComponent* _tab = nullptr;
  platform::GComponent* _lodered = nullptr;
  platform::Controller* _showFin = nullptr;
  platform::Controller* _showSlg = nullptr;
  platform::GButton* _isFin = nullptr;
  bool isStarDay = false;
  bool callSer = false;

 private:
  void ReleaseRefreshSlot();
  // The bar that holds HomeTabHelper's refresh slot.
  static inline HomeTabWidget* current_ = nullptr;

  // The tab buttons, bound from the child component "tab".
  struct TabFields : ui::IBindable {
    explicit TabFields(HomeTabWidget& owner) : owner(owner) {}
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "HomeTabWidget"; }
    HomeTabWidget& owner;
  };
};

}  // namespace home
