// The housekeeper's skin collection: every skin in a list, the selected one shown in either style
// with its background, quality, additions at its star and the cost of its next step; activate,
// raise one star, wear, switch style, preview full screen and the total additions of all owned
// skins (a tap-away window). Each showing starts in the cute style on the worn skin; a push of the
// skin node redraws the selected skin and every cell and keeps the selection.
//
//   ui::UIHelper::OpenDialog<home::HouseKeeperSkinDialog>("HouseKeeperSkinDialog").Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"
#include "widget/ButtonWithRedDot.h"

namespace config {
class HousekeeperSkin;
}
namespace hero {
class UnitStarQuality;
}
namespace platform {
class Controller;
class TimerHandle;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace home {

class HouseKeeperSkinLoader;

// A button with a red dot and a "state" controller (the up button: 1 at the maximum star; the
// wear button: 1 while worn).
class SkinButton : public widget::ButtonWithRedDot {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkinButton"; }
  platform::Controller* state = nullptr;
};

class HouseKeeperSkinItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "HouseKeeperSkinItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HouseKeeperSkinItem"; }

  // wornListIndex: the list index of the worn skin (the dialog finds it once for all its cells).
  void Assign(const config::HousekeeperSkin* skinData, int idx, int wornListIndex);
  bool selected() const;
  void set_selected(bool value);

  platform::GLoader* _skin = nullptr;
  platform::GTextField* _name = nullptr;
  hero::UnitStarQuality* _starQuality = nullptr;
  platform::GLoader* _bg = nullptr;
  platform::Controller* _equip = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _star = nullptr;
  int SkinIdxInList = 0;
  const config::HousekeeperSkin* _skinData = nullptr;
};

// The total additions of all owned skins; hidden by any tap on the stage after the frame it showed.
class AdditionTipWindow : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  ~AdditionTipWindow() override;
  void ConstructFromResource() override;
  const char* TypeName() const override { return "AdditionTipWindow"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_list", _list, "GList"); }
  std::string BindClassName() const override { return "AdditionTipWindow"; }

  void Assign(std::vector<player::AttrCell> list);
  void ShowTips();
  void OnStageClick();

  platform::GList* _list = nullptr;
  int _visibleFrame = -1;
  std::vector<player::AttrCell> _infoList;

 private:
  int stageClickId_ = 0;
};

class HouseKeeperSkinDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "HouseKeeperSkinDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClose() override;

  void SelectSkin(int index);
  void SelectSkin(HouseKeeperSkinItem* cell);
  void RefreshSkinList();
  // The selected skin, every cell and the totals.
  void RefreshSkinShow();
  // The selected skin's part of RefreshSkinShow (its look, texts, buttons and cost); false without
  // its row.
  bool ShowSelectedSkin();
  void MarkSelectedCell();
  void RefreshButtonArea();
  void RefreshSkinAdditionText();
  void RefreshTotalAdditionText();
  void SetConsumeItem();
  void LoadSpine();
  void LoadBg();
  void OnUpClick();
  void SendWare(std::int32_t skinID);
  void SendActiveOrUp(std::int32_t skinID);
  std::int32_t SelectedId() const;

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<HouseKeeperSkinLoader> _loader;
  platform::GLoader* _adultBg = nullptr;
  platform::GLoader* _qBg = nullptr;
  platform::GComponent* _skinRank = nullptr;
  platform::GTextField* _skinName = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  AdditionTipWindow* _tip = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _activeBtn;
  std::shared_ptr<SkinButton> _upBtn;
  std::shared_ptr<SkinButton> _equipBtn;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _switch = nullptr;
  platform::GButton* _globalView = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _skinType = nullptr;
  platform::Controller* _layout = nullptr;
  platform::Controller* _addAttr = nullptr;
  platform::Controller* _style = nullptr;

  std::vector<platform::GTextField*> _additionAttrs;
  // The ids of the skins listed, made on each refresh of the list; the list looks each skin's row
  // up when it draws it, so a reload of the skin table is read afresh.
  std::vector<std::int32_t> _skinIds;
  HouseKeeperSkinItem* _selectedSkin = nullptr;
  int selectSkinIndex = 0;
  int _wornListIndex = -1;
  bool canUp = false;

 private:
  std::shared_ptr<platform::TimerHandle> _vfxTimer;
};

}  // namespace home
