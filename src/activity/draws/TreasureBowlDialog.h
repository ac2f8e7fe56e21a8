// The treasure pot's board: a grid of closed pots the player opens one at a time for a fixed cost,
// the board's total multiplier with its bowl picture in three stages, the prizes found, the owned
// cost currency and the time left to play; settling pays the board out and starts a new one. Auto
// mode opens random closed pots one after another, one opening in flight at a time; every outcome
// comes from the pushes (a refused opening leaves the pot closed and auto mode waiting).
//
//   ui::UIHelper::OpenDialog<activity::TreasureBowlDialog>("TreasureBowlDialog", std::any(activity::ActParam(71, 0)));
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/draws/DreamTreeSkin.h"
#include "activity/draws/TreasureBowlData.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace platform {
class Controller;
class GLoader3D;
class GGraph;
}  // namespace platform

namespace item {
class UnitItem;
}

namespace widget {
class TimeFieldCountDown;
}

namespace activity {

// The cost of one opening.
struct TreasureBowlCost {
  std::int32_t id = 0;
  std::int64_t count = 0;
};

// One pot of the grid: closed, opened with a prize or with a multiplier; a tap runs the opening
// sequence (hammer, opening, burst) and sends the opening.
class TreasureBowlItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1029_TreasureBowl/Unit_Box";
  // The fly effect's goal in the cell's parent: the bowl.
  static constexpr float kFlyX = 190;
  static constexpr float kFlyY = -300;

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TreasureBowlItem"; }
  const char* TypeName() const override { return "TreasureBowlItem"; }
  void Dispose() override;

  // Grid index (from 1), the season's pot rows, the cost and the season; redraws the pot.
  void Assign(std::int32_t index, const config::ActivityTreasurePotTable* table, TreasureBowlCost cost, std::int32_t season);
  void Redraw();
  void OnItemClicked();
  void PlayVfx();
  void ResetAllBox();
  void PlayFlyVfx();
  void PlayBoxShake();

  platform::Controller* _state = nullptr;
  platform::Controller* _boxType = nullptr;
  item::UnitItem* _item = nullptr;
  platform::GTextField* _times = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::GLoader3D* _flyVfx = nullptr;
  platform::GLoader3D* _boomVfx = nullptr;
  platform::GLoader3D* _box = nullptr;
  platform::GLoader3D* _hammer = nullptr;
  std::int32_t curIndex = 0;
  std::int32_t seasonId = 0;
  bool isOpened = false;
  TreasureBowlCost costItem;
  platform::Vector2 initPos;
  bool canClick = true;
  const config::ActivityTreasurePotTable* treasureTable = nullptr;

 private:
  // A step after a delay runs only while the cell lives.
  void After(double seconds, std::function<void(TreasureBowlItem&)> step);
  void OpenStep2();
  void OpenStep3();
  void EndSequence() { canClick = true; }

  DreamTreeTweens _tweens;
};

// One prize of the activity, marked once found in the current board.
class TreasureBowlChooseItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1029_TreasureBowl/Unit_Choose";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TreasureBowlChooseItem"; }
  const char* TypeName() const override { return "TreasureBowlChooseItem"; }

  void Assign(std::int32_t itemId, std::int64_t count);
  void SetIsChoose(bool found);

  platform::Controller* _state = nullptr;
  item::UnitItem* _item = nullptr;
};

class TreasureBowlDialog : public ui::UIDialog {
 public:
  static constexpr float ShakeCountTime = 4.0f;
  // The settlement effect by the cleared board's stage.
  static inline const std::array<std::string, 3> EndVfxList = {"M:vfx_ui_double11_jbp_jiesuanjiangli_a",
                                                               "M:vfx_ui_double11_jbp_jiesuanjiangli_b",
                                                               "M:vfx_ui_double11_jbp_jiesuanjiangli_c"};

  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TreasureBowlDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  // The dialog's delayed calls (they hold the dialog) end with it.
  ~TreasureBowlDialog() override;

  void InitTreasureBowl();
  void RefreshTreasureBowl();
  // The stage of a total multiplier against showFull: 0, 1 or 2.
  std::int32_t StageOf(std::int32_t rate) const;
  std::int64_t Owned() const;
  void ClickAuto();
  void StartAuto(bool delayed);
  void StopAuto();
  void ClickOver();
  void SendSettle();
  void DoBoxShaking();
  TreasureBowlItem* CellAt(std::int32_t gridIndex) const;
  // The open screen, for a cell that sent its opening; null when none.
  static std::shared_ptr<TreasureBowlDialog> Open();

  platform::GList* _boxList = nullptr;
  platform::GList* _itemList = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _autoNow = nullptr;
  platform::Controller* _cornucopia = nullptr;
  platform::GObject* _mask = nullptr;
  platform::GObject* _click = nullptr;
  platform::GObject* _click1 = nullptr;
  platform::GButton* _btnAdd = nullptr;
  platform::GButton* _autoBtn = nullptr;
  platform::GButton* _btnOver = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnSearch = nullptr;
  platform::GButton* _btnHistory = nullptr;
  platform::GLoader* _costIcon = nullptr;
  platform::GTextField* _timesText = nullptr;
  platform::GTextField* _chargeText = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GLoader3D* _endVfx = nullptr;
  platform::GLoader3D* _changVfx = nullptr;
  float curTime = 0;
  ActParam _actParam;
  std::int32_t allCount = 0;
  std::int32_t lastIndex = -1;
  bool isAuto = false;
  bool isOverShow = false;
  std::vector<std::int32_t> showFull;
  TreasureBowlCost costItem;
  std::vector<TreasureBowlCost> itemWrapInfos;
  const config::ActivityTreasurePotTable* treasureTable = nullptr;
  std::int32_t curIndex = -1;

 private:
  std::int32_t Season() const;
  void CloseSeason();
  void PlayFor(platform::GLoader3D* vfx, double seconds);
  void AutoOpen();

  DreamTreeTweens _tweens;
};

// The board's dialog type under its row name and its cells' classes.
std::vector<ui::DialogType> TreasureBowlScreenTypes();
void RegisterTreasureBowlScreenComponents();

}  // namespace activity
