// The screen of one built home building: name, picture, level, output, bonus, storage time,
// workers and hero slots, the currencies that matter to it and, for the research building, the
// running research (ResearchComponent). Left and right step through the base scene's
// buildings; the upgrade, bonus details, hero exchange and research choice start here.
// BuildingViewHelper::ClickBuffSelect opens the research choice on the running research's tree.
//
//   auto d = co_await ui::UIHelper::OpenDialog<home::BuildingDetailDialog>("BuildingDetailDialog");
//   d->Assign(2, {1, 2, 3});
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camp/base/SLBDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GLoader3D;
class GTweener;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class SysFuncButton;
class TimeField;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget
namespace camp {
class BuffSimpleItem;
class UIBuildingLevel;
class UIBuildingWork;
}  // namespace camp

namespace home {

// The running research on the research building's page.
class ResearchComponent : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "ResearchComponent"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Update() override;
  void Assign();
  void Show();
  void ShowState();
  void ShowTime();

  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _studyBtn;
  std::shared_ptr<camp::BuffSimpleItem> _buff;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _timeStudyField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _timeStudy;
  std::int64_t _researchUnixTime = -1;
};

// The storage-time breakdown: the building's own minutes, the research's and their sum.
class BuildingDetailTip : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "BuildingDetailTip"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t buildingId);
  void ShowText();

  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GTextField* _num4 = nullptr;
  std::int32_t _buildingId = 0;
};

class BuildingTechTip : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "BuildingTechTip"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("_state", _state); }
  void SetState(int state);

  platform::Controller* _state = nullptr;
};

class BuildingViewHelper {
 public:
  // Opens the research choice on the tree of the research to preselect (fire-and-forget).
  static void ClickBuffSelect();
  // Opens the research choice on a tree, with a talent when it is 1 or more (fire-and-forget).
  static void OpenBuffSelect(std::int32_t label, std::int32_t talentId);
};

class BuildingDetailDialog : public ui::UIDialog, public camp::IBuildingDetailDialog {
 public:
  BuildingDetailDialog();
  ~BuildingDetailDialog() override;
  // The package item of the building card's feature button, made a feature button at start-up.
  static constexpr const char* VipCardBtnUrl = "ui://Slb_Building/Btn_VipCard";
  std::string BindClassName() const override { return "BuildingDetailDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { DoClose(); }

  void Assign(std::int32_t id, const std::vector<std::int32_t>& array) override;
  void Show();
  void ClickLeft() { Step(-1); }
  void ClickRight() { Step(1); }
  void ClickDetail();
  void ClickUpgrade();
  void ClickIndex();
  void DoClose();
  void Popup(float delay, float duraTime, std::function<void()> unPopupAction);
  void UnPopup();

  std::int32_t _buildingId = 0;
  std::vector<std::int32_t> _buildings;
  std::int32_t _selectIndex = -1;
  std::vector<std::string> _heroUidList;
  std::int32_t _clickIndex = 0;
  std::optional<std::string> _oldNum;
  std::function<void()> OnUnPopup;
  float _bottomY = 0;
  float _popTime = 0;

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _detailBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _upGradeBtn = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _buffNum = nullptr;
  platform::GLoader* _iconProduce = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<camp::UIBuildingWork> _worker;
  std::shared_ptr<camp::UIBuildingLevel> _level;
  platform::Controller* _page = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  std::shared_ptr<ResearchComponent> _study;
  platform::GTextField* _tipResearch = nullptr;
  platform::GTextField* _storageField = nullptr;
  std::shared_ptr<widget::TimeField> _storage;
  platform::GTextField* _levelNum = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::GLoader3D* _vfxUpgrade = nullptr;
  platform::GTextField* _lvLimitTip = nullptr;
  platform::Controller* _limitTip = nullptr;
  platform::Controller* _tip = nullptr;
  std::shared_ptr<BuildingDetailTip> _buildTip;
  platform::GObject* _top = nullptr;
  platform::GObject* _bottom = nullptr;
  // The building card's feature button: its red dot and what a tap opens come from its handler.
  widget::SysFuncButton* _vipCardBtn = nullptr;

 private:
  void Step(int delta);
  void ReplayUpgradeVfx();
  void ShowResearchPrerequisites();
  void ShowStorage();
  std::shared_ptr<platform::GTweener> tween_;
};

}  // namespace home
