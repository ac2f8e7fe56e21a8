// The travel board: a horizontally scrolling ring of grids with the player's hero on one of them.
// The dice button sends a walk request; the server rolls, moves the hero's position and picks the
// event of the grid it stops on. The board plays the die (unless skipped), walks the hero grid by
// grid with the view following, and runs that grid's event: a reward tip or dialog, a house offer,
// a companion met, a choice with its own die, a pick of companions. It decides no outcome: it
// animates the pushes and sends the player's answers as travel requests.
//
//   ui::UIHelper::OpenDialog<activity::TravelDialog>("TravelDialog").Forget();   // or with an ActParam
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "activity/travel/TravelEventDialogs.h"
#include "net/messages/travel.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class Travel;
class TravelEvent;
class TravelHouse;
class TravelHouseLevel;
}  // namespace config
namespace platform {
class Controller;
class ScrollPane;
}  // namespace platform
namespace widget {
class IconLoader;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class ActivitySystemFuncList;
class ThrowDiceBtn;

// The speed toggle: its controller page is the chosen speed index.
class SpeedBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("state", state); }
  std::string BindClassName() const override { return "SpeedBtn"; }
  platform::Controller* state = nullptr;
};

class TravelGrid : public platform::GButton, public ui::IBindable {
 public:
  using GButton::GButton;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelGrid"; }

  // Keeps the row, passes taps on the model on to the grid, shows the id when asked, refreshes.
  void AssignConfig(const config::Travel& row);
  virtual void Refresh() {}
  // A house push arrived.
  virtual void Update() {}
  // The hero leaves: a grid reached once plays "appear" then "idle".
  void OnLevelGrid();
  void PlayArrive();
  void SetStep(int page);
  // The overlay grid of the same id, or this grid.
  TravelGrid* GetLayerGrid() { return layerGrid ? layerGrid : this; }
  void OnSpineClick();
  std::int32_t ID() const;
  const config::Travel* Config() const { return _config; }

  platform::GLoader3D* _loader = nullptr;
  platform::Controller* _step = nullptr;
  platform::GTextField* _gridNum = nullptr;
  const config::Travel* _config = nullptr;
  TravelGrid* layerGrid = nullptr;
  bool goalArrived = false;
};

class TravelGridHouse : public TravelGrid {
 public:
  using TravelGrid::TravelGrid;
  static constexpr double kUpgradeVfxTime = 3;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelGridHouse"; }
  void Refresh() override;
  void Update() override;
  void PlayUpGradeVFX();

  std::shared_ptr<widget::IconLoader> _house;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GLoader3D* _upgradeVfx = nullptr;
  std::int32_t _houseID = 0;
  pbproto::TravelHouseInfo _info;
  const config::TravelHouse* _housecfg = nullptr;
  const config::TravelHouseLevel* _curLevelCfg = nullptr;
};

class TravelHero : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_loader", _loader, "GLoader3D"); }
  std::string BindClassName() const override { return "TravelHero"; }

  void Assign(const std::string& model);
  void SetGoals(const std::vector<std::int32_t>& ids);
  void Resume();
  // No further goals, and the walk did not halt at a pass-by event.
  bool IsFinalGoal() const;
  void PlayAction(const std::string& action, bool loop);
  // One cycle of the playing animation lasts `seconds`.
  void SetDuration(float seconds);
  void SetFlip(bool flip);

  std::int32_t GridID = 0;
  std::int32_t TargetID = 0;
  std::int32_t AniTarget = 0;
  std::vector<std::int32_t> PassIDs;
  platform::GLoader3D* _loader = nullptr;
  bool _flipX = false;
};

class TravelDialog : public ui::UIDialog {
 public:
  static std::int32_t DiceItemID;
  static std::int32_t DiceNumLimit;
  static std::int32_t TipOffset;
  static std::int32_t MaxGridID;
  static bool MoveByStep;

  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  // ---- Board (hero walk) ----
  void OnClick();
  void OnClickAddItems() { AddItems(); }
  void AddItems();
  void OnClickSpeed();
  void OnSkipClicked();
  void OnClickTip();
  void OnGridClicked(TravelGrid& grid);
  void OnScroll();
  TravelGrid* GetGrid(std::int32_t gridID) const;
  std::int32_t ClampGridID(std::int32_t gridID) const;
  TravelGrid* GetClampGrid(std::int32_t gridID) const { return GetGrid(ClampGridID(gridID)); }
  void SetHeroPos(std::int32_t gridID);
  void SetHeroFlip(std::int32_t gridID);
  void OnDiceAniFinish();
  void RefreshBtns();
  void SetRecoverTime();
  void Refresh();
  void UpdateHeroMove();
  void SetScrollPanel(bool ani);
  float FinalSpeed() const;

  // ---- Events (arrival and answers) ----
  void OnArrive(std::int32_t gridID, bool final);
  void HandleBeauty(std::int32_t eventID);
  void HandleTravelKannon(std::int32_t eventID);
  void HandleChoice(std::int32_t eventID);
  void HandleMoonElder(std::int32_t eventID);
  void HandleWhorehouse(std::int32_t eventID);
  void HandleEndChoice();
  void OnChoiceResult();
  void HandleBeautyInfo();
  platform::Task<> OpenChatDialog(const config::TravelEvent& config, TravelChatDialog::Param param);
  platform::Task<> OpenChatDialog(std::string title, std::string content, std::string icon, TravelChatDialog::Param param);
  platform::Task<> OpenAniDialog(std::int32_t dice, std::int32_t num, std::function<void()> onClose);
  platform::Task<> OpenRewardDialog(std::function<void()> onClose);
  platform::Task<> OpenHouseDialog(std::int32_t houseID, std::function<void()> onClose);
  platform::Task<> OpenSelectDialog();
  platform::Task<> OpenTravelGrilsDialog(std::vector<std::int32_t> beautyIDs);
  platform::Task<> OpenGrilsGridInfoDialog(std::vector<std::int32_t> beautyIDs);
  platform::Task<> OpenTravelIntimacyDialog(std::int32_t beautyID, std::int32_t num);

  platform::GButton* _help = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GComponent* widget = nullptr;
  platform::ScrollPane* scrollPane = nullptr;
  platform::GComponent* dragContent = nullptr;
  platform::GComponent* bg = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _skipBtn = nullptr;
  std::shared_ptr<ThrowDiceBtn> _btnDice;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::Controller* _showtime = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GButton* _btnAddItems = nullptr;
  std::shared_ptr<ActivitySystemFuncList> _sundrylist;
  std::shared_ptr<SpeedBtn> _speedBtn;
  TravelBuffTip* _buffTip = nullptr;
  platform::GButton* _btnTip = nullptr;
  std::vector<TravelGrid*> _grids;
  std::vector<TravelGridHouse*> _housees;
  std::pair<std::int32_t, std::int32_t> _addIntimacyData{0, 0};
  TravelHero* _hero = nullptr;
  float _speedScale = 1;
  ActParam _actParam{0, 0, 0};
  bool _triggerMoveCamera = false;
  float _Velocity = 0;

 private:
  void InitGrids();
  // Puts the hero in the board's draw order directly above the grid's layer grid.
  void PlaceHeroAbove(TravelGrid& grid);
  bool IsDontNeedDone(pbproto::TravelType type) const;
};

// Registers the board's package items (grids, house grids, hero, reward tip) of the Travel package.
void RegisterTravelBoardWidgets();

}  // namespace activity
