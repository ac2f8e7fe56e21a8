// The hospital's screen: the injured soldiers per level with their selection (HospitalItem cells and
// the count popup HospitalPopUp), the running cure, the cure cost and time, and the buttons that cure,
// ask for help, speed up, collect and run the instant cure through the hospital rules.
//
//   camp::CampDialogs::Open("SlgBuildingHospitalDialog", 10601).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "camp/buildings/SlgUpgradeDialog2.h"
#include "net/messages/camphospital.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "widget/PopupWindow.h"

namespace platform {
class Controller;
class GGraph;
}  // namespace platform
namespace widget {
class IntSliderZero;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace camp {

class BeastItem;
class SlgBHospitalData;
class UnitSlgCostTime;

// One soldier level of the injured or cure list: its soldier cell, the reduce button and the tap.
class HospitalItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Hospital/Unit_HurtBeast";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HospitalItem"; }

  void Assign(const pbproto::CampSoldier& entry, bool reduce, std::int64_t reduceNum);
  void ShowReduce();
  void SetAction(std::function<void(const pbproto::CampSoldier&, platform::GObject*)> action) { _onClick = std::move(action); }
  void OnReduce();
  void OnClick();

  platform::GButton* _btnReduce = nullptr;
  std::shared_ptr<BeastItem> _soldier;
  platform::Controller* _reduce = nullptr;
  platform::GGraph* _click = nullptr;
  std::optional<pbproto::CampSoldier> _data;
  std::int64_t _curNum = 0;
  bool _isReduce = false;
  std::function<void(const pbproto::CampSoldier&, platform::GObject*)> _onClick;

 private:
  bool wired_ = false;
};

// The count popup of one injured level: a slider from 0 to its count and the cure cost of the choice.
class HospitalPopUp : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Hospital/Unit_Treat";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HospitalPopUp"; }

  void AssignItem(const pbproto::CampSoldier& entry);
  void OnChange();
  void ShowCost();
  // The choice becomes the level's selection.
  void OnHide() override;

  std::shared_ptr<BeastItem> _item;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  std::shared_ptr<widget::IntSliderZero> _slider;
  platform::GTextField* _barNum = nullptr;
  std::optional<pbproto::CampSoldier> _data;
};

class SlgBuildingHospitalDialog : public SlgUpgradeDialog2 {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingHospitalDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void ShowHospital();
  void ShowTimeBar();
  void ShowStates();
  void ShowCureFast();
  void OnAll();
  void OnCure();
  void OnCureFast();
  void OnTimeOpen();
  void OnInjuredItem(const pbproto::CampSoldier& data, platform::GObject* cell);
  void RenderInjuredItem(int index, platform::GObject* cell);
  void RenderCureItem(int index, platform::GObject* cell);

  platform::GList* _injuredList = nullptr;
  platform::GList* _cureList = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _cureTime;
  platform::GTextField* _selectNum = nullptr;
  platform::GTextField* _cureLeaveNum = nullptr;
  platform::GTextField* _helpTime = nullptr;
  platform::GButton* _btnAll = nullptr;
  platform::GButton* _btnCure = nullptr;
  platform::GButton* _btnCureFast = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _costTotal;
  HospitalPopUp* _selectPopUp = nullptr;
  UnitSlgCostTime* _costTime = nullptr;
  platform::GProgressBar* _timeBar = nullptr;
  platform::GProgressBar* _cureFastBar = nullptr;
  platform::Controller* _noInjured = nullptr;
  platform::Controller* _isAllSelect = nullptr;
  platform::Controller* _noCure = nullptr;
  platform::Controller* _btnState = nullptr;

  SlgBHospitalData* _hospitalData = nullptr;
  std::pair<std::int32_t, std::int64_t> _healItem{0, 0};

 private:
  const std::vector<pbproto::CampSoldier>& Injured() const;
  const std::vector<pbproto::CampSoldier>& Curing() const;
  // Unix seconds at which the instant cure may run again.
  std::int64_t CureFastReadyAt() const;
};

}  // namespace camp
