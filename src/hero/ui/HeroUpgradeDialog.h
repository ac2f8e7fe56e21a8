// The hero detail page (tab 0 of the detail screens): portrait in the worn skin with the
// mature/cute switch, name, stars, quality, race, power, the level block (UpgradePage), the
// equipment block (EquipPage), jewelry slots, skin, bonds and pet, and paging through the detail
// list the opener handed to the hero data node. Opening and paging ask the server for the hero
// (HeroInfoRequest); the page draws only when the hero push arrives.
//
//   hero::HeroDialog's row:  heroData.SetUID(list, index); hero::OpenHeroDetail();
//   auto page = ui::UIHelper::GetDialog<hero::HeroUpgradeDialog>();  page->JumpTo(uid);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/EquipPage.h"
#include "hero/ui/HeroBondsMainDialog.h"
#include "hero/ui/HeroPetItem.h"
#include "hero/ui/UpgradePage.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"

namespace platform {
class Controller;
class GButton;
class GComboBox;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace hero {

class HeroSkinLoader;

class HeroUpgradeDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void OnClose() override;
  void OnShow() override;
  void OnUpdate() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroUpgradeDialog"; }

  void JumpTo(const std::string& heroUID);
  void Refresh();
  void OnLeft();
  void OnRight();
  void OnReset();
  void OnSkin();
  void OnJewelrySlot(std::int32_t slot);
  void OnSwitch();
  void OnGlobalView();
  void OnBonds();
  // The test battle map picked in the combo box.
  void OnComboChanged(int selectedIndex);

  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<HeroSkinLoader> _loader;
  platform::GLoader* _bg = nullptr;
  platform::GLoader* _qBg = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _resetBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnSkin;
  platform::GTextField* _name = nullptr;
  platform::GTextField* level = nullptr;
  platform::GTextField* _fight = nullptr;
  platform::GObject* _stars = nullptr;
  platform::GLoader* raceIcon = nullptr;
  platform::GObject* _rank = nullptr;
  platform::Controller* _seat = nullptr;
  std::shared_ptr<UpgradePage> _upgrade;
  EquipPage _equipPage;
  platform::GLoader3D* _vfx = nullptr;
  platform::GObject* _jewelrySlot1 = nullptr;
  platform::GObject* _jewelrySlot2 = nullptr;
  platform::Controller* _skinType = nullptr;
  platform::GButton* _globalView = nullptr;
  platform::GButton* _switch = nullptr;
  platform::Controller* _showBonds = nullptr;
  std::shared_ptr<UnitBondsSlot> _bonds;
  std::shared_ptr<HeroPetItem> _petItem;
  platform::GComboBox* _combo = nullptr;
  platform::Controller* _editor = nullptr;
  HeroWrapInfo _heroWrapInfo;

 private:
  void RequestSelected();
  void LoadSpine();
  void LoadBg();
  bool MatureCapable() const;
};

// Opens the detail screen on the hero data node's selection: the tab bar and its first page.
void OpenHeroDetail();

}  // namespace hero
