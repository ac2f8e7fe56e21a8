// The halidom totem screen and the breakthrough screen it opens. HalidomTotemDialog shows one
// halidom's level, stars and progress within the star, its totem attributes now and after the
// offered upgrade (one level, or five at once when the rules allow a five-level jump) and the
// cost; its two buttons run the upgrade (a short item opens its source instead). When a push
// raises the halidom's stars, HalidomBreakThroughDialog shows the stars before and after and
// each totem attribute's gain. UnitHalidomAttrLine is one attribute line of both screens.
//
//   hero::OpenDialogAs<gear::IHalidomIdDialog>("HalidomTotemDialog", [](auto& d) { d.Assgin(2); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
}  // namespace widget

namespace gear {

class UnitHalidomButton;
class UnitHalidomStars;

// The halidom screens that take the halidom they show.
class IHalidomIdDialog {
 public:
  virtual ~IHalidomIdDialog() = default;
  virtual void Assgin(std::int32_t halidomId) = 0;
};

class UnitHalidomAttrLine : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitHalidomAttrLine"; }
  std::string BindClassName() const override { return "UnitHalidomAttrLine"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // With showDiff: before, gain and after; without: the two values and the maximum look.
  void SetAttr(int index, std::int32_t attrId, double value1, double value2, bool showDiff, bool isMaxLevel);

  platform::GTextField* _attr = nullptr;
  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GTextField* _num3 = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _stateLevelMax = nullptr;
};

// The cost of the offered upgrade: one item per (item id, count) pair, "state" page 1 when short.
class HalidomCostList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "HalidomCostList"; }
  void DescribeFields(ui::BindFieldList&) override {}
  void InitComponent() override;
  void Assign(std::vector<std::int32_t> list);

  std::vector<std::int32_t> _levelUpCost;
};

class HalidomBreakThroughDialog : public ui::UIDialog, public IHalidomIdDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HalidomBreakThroughDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { Close(); }
  void Assgin(std::int32_t halidomId) override { Assign(halidomId); }
  void Assign(std::int32_t halidomId);

  platform::GComponent* _widget = nullptr;
  platform::GLoader* _curImage = nullptr;
  platform::GLoader* _nextImage = nullptr;
  std::shared_ptr<UnitHalidomStars> _curStarList;
  std::shared_ptr<UnitHalidomStars> _nextStarList;
  platform::GList* _attrList = nullptr;
  std::int32_t curStars = 0;
  std::int32_t nextStars = 0;
  std::vector<double> curAttrList;
  std::vector<double> nextAttrList;
};

class HalidomTotemDialog : public ui::UIDialog, public IHalidomIdDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HalidomTotemDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnUpdate() override;

  void Assgin(std::int32_t halidomId) override;
  void InitHalidomImage();
  void RefreshHalidomInfo();
  void OnUpgradeClicked();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _state = nullptr;
  platform::Controller* _stateFive = nullptr;
  platform::Controller* _levelMax = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnSoul;
  std::shared_ptr<widget::ButtonWithRedDot> _btnTupo;
  platform::GLoader* _img = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::GList* _attrList = nullptr;
  std::shared_ptr<UnitHalidomStars> _starList;
  UnitHalidomButton* _halidom = nullptr;
  std::shared_ptr<HalidomCostList> _costList;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _curLevel = nullptr;
  platform::GTextField* _nextLevel = nullptr;

  std::vector<std::int32_t> _levelUpCost;
  std::vector<double> curAttrList;
  std::vector<double> nextAttrList;
  std::int32_t stars = 0;
  std::int32_t halidomId = 0;
  bool canUpFiveTimes = false;
};

}  // namespace gear
