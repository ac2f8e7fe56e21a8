// The beast trainer's dialog: the training page (BeastTrainPanel: pick a beast level, choose a count,
// train or upgrade, follow the running batch, ask for help or speed it up, receive the finished
// units), the building's upgrade page, and two overlay panels: where the beasts of each level are
// (BeastForceInfoItem cells) and what every level is worth (BeastLevelInfoList cells).
//
//   camp::CampDialogs::Open("SlgBuildingBeastTrainingDialog", 10501).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camp/buildings/SlgBuildingHelper.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class CampTrainerLevel;
}
namespace platform {
class Controller;
class GGraph;
}  // namespace platform
namespace widget {
class IntSlider;
class MoneyResWidget;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace camp {

// Forward declarations are enough here because the members hold these types by raw pointer or
// std::shared_ptr. Code that reaches into such a member, as the test does with _slider, must
// include the full header itself.
class BeastItem;
class SlgBuildingMainItem;
class SlgUpgradePanel;
class UnitSlgCostTime;

// The panel follows a batch through traingState and traingLv, while selectLv is the level the
// player looks at. The two levels may differ, and the train button compares them before it sends a
// request.
class BeastTrainPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // What the panel believes the trainer is doing.
  enum class TraingState { none = 0, traning = 1, levelUp = 2 };

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeastTrainPanel"; }
  void InitComponent() override;

  void Assign(std::int32_t buildingId, std::int32_t buildLv);
  // The state fields are public and can be set from outside. Call this afterwards, or the widgets
  // go on showing the old selection and state.
  void Refresh();
  // The host's per-frame step.
  void ListeningChange();
  // Asks for the finished units when the running batch already holds some on entry. One request
  // goes out per entry; later frames do not repeat it.
  void CheckHasReciveBeast();
  // Holds one callback: a second call replaces the first.
  void SetActionInfo(std::function<void(std::int32_t)> action) { actionInfo = std::move(action); }
  // One frame later the arrows go back to their saved positions.
  platform::Task<> ResetPos();

  // Refuses with a tip when the chosen level does not fit the followed batch, for example an
  // upgrade of level 2 while a training of level 5 runs. When a training is accepted, traingState
  // changes with the request, without waiting for a notify.
  void OnClickTrainBtn();
  // With no batch running this does nothing. With one running and no clan to ask for help, it
  // opens the item speed-up dialog.
  void OnClickSpeedUp();
  void OnClickleft();
  void OnClickright();
  void OnSelectCountChange();
  void OnCliskTipMask();
  void ClickTipCallBack();
  void OnBeastItemRender(int index, platform::GObject* item);
  void OnCondItemRender(int index, platform::GObject* cell);
  // The index counts from 0 and the levels from 1, so index 1 is level 2. A level below the
  // trainer's top one needs idle beasts to be upgraded; without them the click gives a tip and
  // selectLv stays as it was.
  void OnBeastItemClick(int index);

  platform::GButton* _left = nullptr;
  platform::GButton* _right = nullptr;
  platform::GTextField* _trainingName = nullptr;
  platform::GTextField* _trainingNum = nullptr;
  // Shows the batch limit with a leading slash. Upgrades have their own limit, so with
  // EachMaxUpgradeSoldier at 8 an upgrade batch shows "/8".
  platform::GTextField* _trainingMax = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _trainingTime;
  platform::GProgressBar* _bar = nullptr;
  platform::GButton* _speedUpBtn = nullptr;
  platform::GButton* _trainBtn = nullptr;
  UnitSlgCostTime* _costTime = nullptr;
  UnitSlgCostTime* _helpTimes = nullptr;
  std::shared_ptr<widget::IntSlider> _slider;
  platform::GList* _soldierList = nullptr;
  platform::GList* _condition = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _trainCost;
  platform::GGraph* _tipMask = nullptr;
  platform::GComponent* _speedTip = nullptr;
  platform::GTextField* _selectDesc = nullptr;
  platform::GTextField* _timeTitle = nullptr;
  platform::GTextField* _speedName = nullptr;
  platform::GTextField* _value1 = nullptr;
  platform::GTextField* _value2 = nullptr;
  platform::GTextField* _value3 = nullptr;
  // Page 0 shows while no batch runs, page 1 while one is followed.
  platform::Controller* _progress = nullptr;
  platform::Controller* _state = nullptr;
  // Chooses the button page: 1 offers training, 3 offers the item speed-up of a running batch.
  platform::Controller* _type = nullptr;

  std::int32_t buildId = 0;
  // -1 means that no level is chosen yet. On opening it becomes the level of the running batch, or
  // without a batch the highest level the trainer makes.
  std::int32_t selectLv = -1;
  TraingState traingState = TraingState::none;
  std::int32_t traingLv = 0;
  // Points to a config row the panel does not own, so the dialog has to be closed before that
  // table is unloaded.
  const config::CampTrainerLevel* trainerCfg = nullptr;
  std::vector<SlgBuildingHelper::CondData> curConds;
  std::vector<std::int32_t> costItemList;
  std::function<void(std::int32_t)> actionInfo;
  std::int64_t _durationTime = 0;
  // Saved places of the two arrows, which ResetPos gives back to them.
  std::pair<float, float> leftPos{0, 0};
  std::pair<float, float> rightPos{0, 0};

 private:
  std::int32_t TrainerLevel() const;
  std::int32_t MaxSoldierLv() const;
  // The top level is trained from nothing and lower levels are upgraded. With MaxSoldierLv at 5,
  // level 2 is in upgrade mode and level 5 is not.
  bool UpgradeMode() const;
  void RefreshTrainInfo();
  void RefreshTrainCost();
  void RefreshTrainingProgress();
  void RefreshBar();
  void LookAtSelectItem(std::int32_t change);
  // Waits a second after the batch has ended and then asks for the units. The request must go out
  // even if the dialog closes during the wait, so it must not depend on the panel still being
  // there.
  platform::Task<> TrainingFinishFunc();
  platform::Task<> OpenItemSpeedDetailDialog();

  // Keyed by the cell object and not by its index, so a cell keeps its wrapper whichever row it
  // shows. The map owns the wrappers; the keys are plain pointers and keep no cell alive.
  std::map<platform::GObject*, std::shared_ptr<BeastItem>> cells_;
  // Cleared when the panel goes, so a finishing batch's wait touches nothing of a closed dialog.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Where the beasts of one level are: owned, in march teams, at the gate, idle and injured.
class BeastForceInfoItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_BeastTrain/Unit_Force";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeastForceInfoItem"; }
  void Assign(const SlgBuildingHelper::BeastForceData& data);

  std::shared_ptr<BeastItem> _item;
  platform::GComponent* _allCount = nullptr;
  platform::GComponent* _coacohCount = nullptr;
  platform::GComponent* _gateCount = nullptr;
  platform::GComponent* _lastCount = nullptr;
  platform::GComponent* _hospitalCount = nullptr;
};

// One attribute row of a level cell. Both the name and the number arrive as text, so any
// formatting is done before Assign.
class BeastLevelInfoItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_BeastTrain/Unit_Attr";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeastLevelInfoItem"; }
  void Assign(const std::string& attrname, const std::string& num);

  platform::GTextField* _attr = nullptr;
  platform::GTextField* _num = nullptr;
};

// One beast level of the level panel: its title, idle count, lock state and attributes.
class BeastLevelInfoList : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_BeastTrain/Unit_LevelInfo";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeastLevelInfoList"; }
  void Assign(const SlgBuildingHelper::LevelInfoData& data);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _count = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  // Held by value, so the rows stay valid after the data passed to Assign is gone.
  std::vector<player::AttrCell> _attrDatas;
};

// Holds the data lists of both overlay panels, and the item renderers get just an index into them.
// Fill a list before its row count is set, and keep the two in step.
class SlgBuildingBeastTrainingDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingBeastTrainingDialog"; }
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { DoClose(); }
  void DoClose() { Close(); }

  void Refresh();
  void RefreshBaseInfo();
  void RefreshPage();
  void ShowForceInfo();
  void ShowDetailInfo();
  void OnCliskTipMask();
  void OnForceItemRender(int index, platform::GObject* item);
  void OnLevelInfoItemRender(int index, platform::GObject* item);
  void LookAtCurLevelMax();

  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<SlgBuildingMainItem> _mainItem;
  platform::GComponent* _widget = nullptr;
  std::shared_ptr<BeastTrainPanel> _train;
  std::shared_ptr<SlgUpgradePanel> _upgrand;
  platform::GComponent* _forceInfoPanel = nullptr;
  platform::GList* _forceInfoList = nullptr;
  platform::GComponent* _levelInfoPanel = nullptr;
  platform::GList* _leveInfoList = nullptr;
  platform::GGraph* _mask = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _page = nullptr;

  // The building id given to CampDialogs::Open, 10501 for the trainer.
  std::int32_t slgBuildingId = 0;
  std::int32_t buildLv = 0;
  std::vector<SlgBuildingHelper::BeastForceData> forceData;
  std::vector<SlgBuildingHelper::LevelInfoData> levelInfoData;
};

}  // namespace camp
