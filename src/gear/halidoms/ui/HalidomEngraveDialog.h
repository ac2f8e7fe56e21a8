// The halidom engraving screen: the saved engraving values of one halidom, one gauge per
// (attribute, cap) pair of its star row with a quality needle, the pending proposal beside the
// current values with the power and camp score it would give, and normal and advanced
// engraving, singly or ten-fold (a choice kept on the device). Saving and giving up the
// proposal, the confirmations that can be ticked away for the process, and the warning when
// another halidom holds a proposal (cancel moves the screen and its tab host there). The
// widgets below are this screen's own.
//
//   hero::OpenDialogAs<gear::IHalidomIdDialog>("HalidomEngraveDialog", [](auto& d) { d.Assgin(1); });
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gear/halidoms/ui/HalidomTotemDialog.h"
#include "net/messages/halidom.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/PopupWindow.h"

namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class UnitHalidomButton;
class UnitHalidomStars;

// What the engraving screen reaches in later features.
struct HalidomScreenServices {
  static HalidomScreenServices& Get();
  // SlgBSumData.totalScore: the camp's total score. Empty: 0.
  std::function<std::int64_t()> campTotalScore;
};

// One gauge: `state` 0 no pending change, 1 rise, 2 fall; `state2` 1 at the cap. The three bars
// hold their fill (0 to 1) as their value.
class UnitHalidomFrame : public platform::GButton, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitHalidomFrame"; }
  std::string BindClassName() const override { return "UnitHalidomFrame"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetState(int n);
  void SetState2(int n);
  void SetDiffSlider(double fill);
  void SetNormalSlider(double fill);
  void SetIcon(const std::string& icon);
  void PlayVfx();

  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::GLoader* _img = nullptr;
  platform::GProgressBar* _barNormal = nullptr;
  platform::GProgressBar* _barUp = nullptr;
  platform::GProgressBar* _barDown = nullptr;
  platform::GLoader3D* _vfx = nullptr;
};

class UnitHalidomEffect : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitHalidomEffect"; }
  std::string BindClassName() const override { return "UnitHalidomEffect"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetAttr(std::int32_t attrId, double value);
  void SetMixedAttr(std::int32_t attrId, double value);
  void SetState(int n);
  void SetStateStyle(int n);
  void SetScoreText(std::int64_t value);
  // Flashes the line 100 ms of game time later.
  void PlayVfx(bool play);

  platform::Controller* _state = nullptr;
  platform::Controller* _stateStyle = nullptr;
  platform::GTextField* _attrName = nullptr;
  platform::GTextField* _attrValue = nullptr;
  platform::GTextField* _attrValue2 = nullptr;
  platform::GLoader3D* _vfx1 = nullptr;
};

// Values (with `cmpInfos`: compared with them) and two score lines: power and camp score.
class UnitHalidomResult : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitHalidomResult"; }
  std::string BindClassName() const override { return "UnitHalidomResult"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetState(int n);
  void SetData(const std::vector<pbproto::AttributeInfo>& list);
  void SetData(const std::vector<pbproto::AttributeInfo>& current, const std::vector<pbproto::AttributeInfo>& pending);

  platform::Controller* _state = nullptr;
  platform::GList* _list1 = nullptr;
  platform::GList* _list2 = nullptr;
  std::vector<pbproto::AttributeInfo> infos;
  std::vector<pbproto::AttributeInfo> cmpInfos;
  bool compare = false;
  static constexpr int addCount = 2;

 private:
  void RenderValue(int i, platform::GObject* obj);
  void RenderScore(int i, platform::GObject* obj);
};

class UnitHalidomDetails : public widget::PopupWindow, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitHalidomDetails"; }
  std::string BindClassName() const override { return "UnitHalidomDetails"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_list", _list, "GList"); }
  void SetData(std::vector<pbproto::AttributeInfo> list);

  platform::GList* _list = nullptr;
  std::vector<pbproto::AttributeInfo> infos;
};

class UnitHalidomStarDetails : public widget::PopupWindow {
 public:
  const char* TypeName() const override { return "UnitHalidomStarDetails"; }
};

class UnitHalidomQualityDetails : public widget::PopupWindow, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitHalidomQualityDetails"; }
  std::string BindClassName() const override { return "UnitHalidomQualityDetails"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("_state", _state); }
  void SetState(int n);

  platform::Controller* _state = nullptr;
};

class HalidomEngraveDialog : public ui::UIDialog, public IHalidomIdDialog {
 public:
  static constexpr int TenFoldTimes = 10;
  static constexpr int minProgressX = 275;
  static constexpr int maxProgressX = 570;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HalidomEngraveDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnUpdate() override;

  void Assgin(std::int32_t id) override;
  void InitHalidom();
  void RefreshHalidomInfo();
  void RefreshCosts();
  void RefreshResultInfo();
  void RefreshAttrInfo();
  void RefreshHalidomProgress();
  void RefreshRedDots();
  void RefreshMoneyListShow();
  // 0 below the middle threshold, 1 at or above it, 2 at or above the high one.
  int GetQualityTipsState() const;
  static bool CheckPropIsAllGood(const std::vector<pbproto::AttributeInfo>& current,
                                 const std::vector<pbproto::AttributeInfo>& pending);

  void OnSelectClicked();
  void OnSaveClicked();
  void OnGiveupClicked();
  void OnEngraveClicked(bool advance);
  void OnFrameClicked(int k);

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _state = nullptr;
  platform::Controller* _tips = nullptr;
  platform::Controller* _tipsStar = nullptr;
  platform::Controller* _tipsQuality = nullptr;
  platform::Controller* _stateLevelMax = nullptr;
  platform::GLoader* _img = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::GObject* _zhiZhen = nullptr;
  platform::GList* _attrList1 = nullptr;
  platform::GList* _attrList2 = nullptr;
  std::shared_ptr<UnitHalidomStars> _starList;
  UnitHalidomButton* _halidom = nullptr;
  platform::GButton* _btnStarTips = nullptr;
  platform::GButton* _btnQualityTips = nullptr;
  platform::GButton* _btnSave = nullptr;
  platform::GButton* _btnGiveup = nullptr;
  platform::GButton* _selectBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnEngrave;
  std::shared_ptr<widget::ButtonWithRedDot> _btnHighEngrave;
  UnitHalidomResult* _result1 = nullptr;
  UnitHalidomResult* _result2 = nullptr;
  UnitHalidomDetails* _details = nullptr;
  UnitHalidomStarDetails* _starDetails = nullptr;
  UnitHalidomQualityDetails* _qualityDetails = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost1;
  std::shared_ptr<widget::UnitConsumeAsset> _cost2;

  std::vector<pbproto::AttributeInfo> baseAttr, slgAttr, lastBaseAttr, lastSlgAttr, detailAttr;
  std::array<UnitHalidomFrame*, 8> btnFrames{};
  std::int32_t halidomId = 0;
  std::int32_t stars = 0;
  float curPercent = 0;
  bool isTenFold = false;
  bool isAllGoodProp = true;

 private:
  // The engraving request (advanced or not), with the advanced engraving's confirmation.
  void SendEngrave(bool advance);
  void SendAdvance();
  // Another halidom holds a proposal: confirm gives it up and runs `next`; cancel moves there.
  void WarnOtherHalidom(std::function<void()> next);
};

}  // namespace gear
