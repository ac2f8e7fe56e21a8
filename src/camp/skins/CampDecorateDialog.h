// The decorate screen, the entry to camp skins: three pages list the skin sets, the home buildings
// and the camp buildings with their active skin counts (buildings and camps with a red dot when a
// skin can be activated); a toggle narrows the lists to what the player owns or has built, and a
// tips popup sums the bonuses of the active skins and complete sets. A tap on an item opens the
// skin select screen for it and closes this one; the select screen opens this one again as it
// closes. CampSkinSetItem is the list cell of both kinds.
//
//   co_await ui::UIHelper::OpenDialog<camp::CampDecorateDialog>("CampDecorateDialog");
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/skins/CampSkinParam.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/PopupWindow.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader3D;
class GTextField;
}  // namespace platform
namespace widget {
class MoneyResWidget;
}

namespace camp {

enum class CampDecorateItemType : std::int32_t { Set = 0, Normal = 1 };

class CampDecorateTips : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_DecorateTips";
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "CampDecorateTips"; }
  std::string BindClassName() const override { return "CampDecorateTips"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assgin(const std::string& desc, int index);

  platform::Controller* _tipsType = nullptr;
  platform::GTextField* _additionTips = nullptr;
};

class CampSkinSetItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_SkinSetItem";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "CampSkinSetItem"; }
  std::string BindClassName() const override { return "CampSkinSetItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void AssignSuit(std::int32_t collectId);
  void AssignCamp(std::int32_t skinGroup);
  bool RefreshRedDot();
  void AssignSetActive();
  // The tap on the item (the toolkit's OnClick names the item's click event).
  void Click();

  CampDecorateItemType _type = CampDecorateItemType::Set;
  std::int32_t _skinSetId = 0;
  std::int32_t _skinId = 0;
  std::int32_t _haveNum = 0;
  bool _isLock = false;
  platform::Controller* _lockType = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _activeController = nullptr;
  platform::Controller* _typeController = nullptr;
  platform::GLoader3D* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _have = nullptr;
  platform::GTextField* _description = nullptr;
  platform::GTextField* _lockText = nullptr;
  platform::GComponent* _quality = nullptr;
};

class CampDecorateDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "CampDecorateDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void ClickOnly();
  void ClickTips();
  void ChangePage();
  void RenderItem(int index, platform::GObject* item);
  void Refresh();
  void RefreshSkinSet();
  void RefreshSkins();
  void RefreshAdditionTips();
  void RefreshNormalRedDot();

  bool _showAll = true;
  CampDecoratePageType _campDecoratePageType = CampDecoratePageType::SkinSet;
  std::vector<std::int32_t> _skinCollects;
  std::vector<std::int32_t> _skins;
  std::map<std::int32_t, double> _totAddititons;
  platform::GComponent* _widget = nullptr;
  CampDecorateTips* _tips = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _tipsBtn = nullptr;
  platform::GButton* _onlyBtn = nullptr;
  platform::Controller* _pageController = nullptr;
  platform::GList* _campDecorateOnShowList = nullptr;
  platform::GComponent* _tab = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
};

// Builds the decorate screen's cells and tips for their package items ("ui://SlbSkin/...").
void RegisterCampDecorate();

}  // namespace camp
