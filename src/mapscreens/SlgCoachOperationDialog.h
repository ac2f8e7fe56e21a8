// The order sheet of a march: the player picks one of the three march teams (UnitCoachItem cells),
// sees its soldiers, heroes, power or load, travel time and the order's stamina or item cost, may
// change the number of sweeps, and confirms. The confirm checks the target's protection, the cost
// item of a castle order, the team's stamina and soldiers and the own camp's protection, then sends
// the order through SlgViewHelper (which closes every "SlgOperation" dialog). Opened only through
// SlgViewHelper::OpenCoachOperation; the cost is asked of the server with the opener's CoachCostParam.
//
//   worldmap::SlgViewHelper::OpenCoachOperation(world, worldmap::SlgCoachOperationType::Attack, info, cost);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ObservableBinder.h"
#include "net/messages/SlgUnitViews.h"
#include "net/messages/hero.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "worldmap/world/hud/SlgDialogViews.h"

namespace config {
class SlgUnitResource;
}
namespace hero {
class HeroPlanData;
}
namespace pbproto {
class SlgCoachBehaviorCostNotify;
enum class SlgCoachTaskType : std::int32_t;
}  // namespace pbproto
namespace platform {
class Controller;
class GSlider;
}  // namespace platform
namespace widget {
class UnitConsumeAsset;
}
namespace worldmap {
class SlgCoachModel;
class SlgData;
}  // namespace worldmap

namespace mapscreens {

// The stamina cell of march orders: the team's stamina and "-" followed by the cost.
class UnitCoachCost : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitCoachCost"; }
  // The server's cost of one order, times the count.
  void Assign(worldmap::SlgCoachModel& model, const pbproto::SlgCoachBehaviorCostNotify& cost, std::int32_t times);
  // The locally known stamina cost of an order, times the count.
  void Assign(worldmap::SlgCoachModel& model, std::int32_t times);
  void AssignAttackRes(worldmap::SlgCoachModel& model, std::int32_t times, bool isProtected);
  void AssignAssembleMonster(worldmap::SlgCoachModel& model, std::int32_t times, std::int32_t tag);

  platform::GTextField* _ownedValue = nullptr;
  platform::GTextField* _deltaValue = nullptr;

 private:
  void Show(const worldmap::SlgCoachModel& model, double cost);
};

class SlgCoachOperationDialog : public ui::UIDialog, public worldmap::ISlgCoachOperationView {
 public:
  // One march team of the team list: its state icon, lock page and number.
  class UnitCoachItem : public ui::UIObjectWrap<platform::GComponent> {
   public:
    ~UnitCoachItem() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgCoachOperationDialog.UnitCoachItem"; }
    void Assign(std::shared_ptr<worldmap::SlgCoachModel> model);
    void Refresh();
    void Update() override;
    void Dispose();

    platform::GLoader* _coachIcon = nullptr;
    platform::Controller* _lock = nullptr;
    platform::GTextField* _name = nullptr;
    core::ObservableBinder _binder;
    std::shared_ptr<worldmap::SlgCoachModel> _model;
  };

  SlgCoachOperationDialog();
  ~SlgCoachOperationDialog() override;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCoachOperationDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;

  void Assign(worldmap::ISlgWorld& world, worldmap::SlgCoachOperationType type,
              const std::shared_ptr<const pbproto::ISlgCoachOperationInfo>& info,
              const pbproto::CoachCostParam& costParam) override;

  pbproto::SlgCoachTaskType GetCoachTaskType() const;
  // The cost behaviour that fits the target alone (the request itself uses the opener's).
  pbproto::CoachBehaviorCostType GetCoachBehaviour() const;
  double GetCollectSpeed(const config::SlgUnitResource& config, bool occupied) const;
  bool IsAttackCastle() const { return _isAttackCastle; }
  worldmap::SlgCoachModel* CoachModel() const { return _coachModel.get(); }
  std::int32_t AttackTimes() const { return _attackTimes; }

  // ---- Handlers ----
  void OnCoachItemClick(int index);
  void OnCoachItemRender(int index, platform::GObject* item);
  void OnHeroItemRender(int index, platform::GObject* cell);
  void OnClickSoldiers();
  void OnClickHeroGroup();
  void OnClickReplenish();
  void OnClickConfirm();
  void OnSliderChange();
  void OnAddClick();
  void OnMinusClick();

  // ---- State ----
  worldmap::ISlgWorld* _world = nullptr;
  core::ObservableBinder _binder;
  worldmap::SlgData* _slgData = nullptr;
  hero::HeroPlanData* _heroPlanData = nullptr;
  worldmap::SlgCoachOperationType _operationType = worldmap::SlgCoachOperationType::Conquer;
  std::shared_ptr<const pbproto::ISlgCoachOperationInfo> _info;
  std::shared_ptr<worldmap::SlgCoachModel> _coachModel;
  std::vector<pbproto::HeroInfo> _heroes;
  std::int32_t _attackTimes = 1;
  bool _isAttackCastle = false;
  pbproto::CoachBehaviorCostType _costType{};
  std::int32_t _destIndex = 0;

  // ---- Controls ----
  platform::Controller* _warring = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _coachState = nullptr;
  platform::Controller* _costState = nullptr;
  platform::GList* _coachList = nullptr;
  platform::GList* _heroList = nullptr;
  platform::GTextField* _soldiers = nullptr;
  platform::GTextField* _selfValue = nullptr;
  platform::GTextField* _targetValue = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GTextField* _stateTips = nullptr;
  platform::GTextField* _sweepTimes = nullptr;
  platform::GSlider* _slider = nullptr;
  platform::GButton* _btnMinus = nullptr;
  platform::GButton* _btnAdd = nullptr;
  std::shared_ptr<UnitCoachCost> _coachCost;
  std::shared_ptr<widget::UnitConsumeAsset> _itemCost;
  platform::GButton* _btnBack = nullptr;
  platform::GButton* _btnSoldiers = nullptr;
  platform::GButton* _btnHeroGroup = nullptr;
  platform::GButton* _btnReplenish = nullptr;
  platform::GButton* _btnConfirm = nullptr;

 private:
  void SetCoachModel(std::shared_ptr<worldmap::SlgCoachModel> model);
  void Refresh();
  void RefreshHeroes();
  void SetDuration();
  void SetCoachCost();
  void RefreshCost();
  void SetSweepTimes(std::int32_t times);
  void ShowTargetPower();
  void ShowLoad();
  void SetLine(std::int32_t startTile, std::int32_t endTile);
  void RemoveLine();
  platform::Task<void> Confirm();
  bool CheckInvincible() const;
  bool CheckCoachWithTips() const;
  platform::Task<bool> CheckBrokenInvincible() const;
  void SendOrder(std::int32_t destination, worldmap::SlgCoachModel& team);

  std::map<platform::GObject*, std::shared_ptr<UnitCoachItem>> coachCells_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mapscreens
