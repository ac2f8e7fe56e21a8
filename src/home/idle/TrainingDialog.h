// The idle rewards on the main screen and in their own screen. TrainingButton is the main
// screen's idle chest: the elapsed accumulation time (stopped at the cap) and a fill stage
// from TrainingStateTime. TrainingDialog shows, on its battle tab, the idle battle's drops, the
// time and the per-minute rates of items 2 and 4 and claims them; on its camp tab, the camp
// product box (camp level, the BuildingBox level list, output) and claims the box. The rate rows
// and the camp row open small pop-ups that explain the month card's bonus; a pop-up hides on the
// next tap anywhere on the stage, not on the tap that opened it.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<home::TrainingDialog>("TrainingDialog");
//   if (dialog) dialog->Assign(home::TrainingShowType::Building);   // after the opening step
//   chest->Refresh(false);                                           // the main screen's refresh
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "home/sysfunc/EntryViews.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}
namespace config {
struct BuildingBox;
}
namespace widget {
class SysFuncButton;
class TimeField;
}  // namespace widget

namespace home {

enum class TrainingShowType : std::int32_t { Battle = 0, Building = 1 };

// The shared part of the two bonus pop-ups: the rows ("title", "num"), the item shown and the
// frame in which the pop-up was shown.
struct TrainingBonusRows {
  struct Addition {
    std::string title;
    double num = 0;
  };

  platform::GList* list = nullptr;
  std::int32_t _itemId = 0;
  std::vector<Addition> _additions;
  int _visibleFrame = -1;

  // Records the frame, the item and the one addition, and sets the list's count.
  void Fill(std::int32_t itemId, Addition addition);
  // The stage tap: true when a pop-up shown in an earlier frame must hide.
  bool ShouldHide(bool visible) const;
};

// The bonus pop-up of a battle rate row ("ui://Training/Unit_Tip").
class TrainingAdditionItem : public platform::GComponent, public ui::IBindable, public TrainingBonusRows {
 public:
  static constexpr const char* Url = "ui://Training/Unit_Tip";
  static void Register(const std::string& url = Url);
  ~TrainingAdditionItem() override;
  void ConstructFromResource() override;
  const char* TypeName() const override { return "TrainingAdditionItem"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("list", list, "GList"); }
  std::string BindClassName() const override { return "TrainingAdditionItem"; }

  // Shows the bonus of the month card of goods `card` for the item: its MonthCardAddition value
  // (in per cent) while the card is active, else 0.
  void Show(std::int32_t itemId, const std::string& card);
  void OnStageClick();

 private:
  int stageClickId_ = 0;
};

// The camp bonus pop-up: the box production addition (411) over six hours, whatever the card's state.
class BuildingAdditionItem : public ui::UIObjectWrap<platform::GComponent>, public TrainingBonusRows {
 public:
  ~BuildingAdditionItem() override;
  std::string BindClassName() const override { return "BuildingAdditionItem"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("list", list, "GList"); }
  void InitComponent() override;
  void Dispose() override;

  void Show(std::int32_t itemId, const std::string& card);
  void OnStageClick();

 private:
  void RemoveStageClick();
  int stageClickId_ = 0;
};

// A per-minute rate row of the battle tab ("ui://Training/Unit_RewardCamp").
class TrainingMoneyGrowItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Training/Unit_RewardCamp";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "TrainingMoneyGrowItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TrainingMoneyGrowItem"; }

  platform::GLoader* icon = nullptr;
  platform::GTextField* num = nullptr;
  platform::GButton* infoBtn = nullptr;
  TrainingAdditionItem* additionItem = nullptr;
  std::int32_t itemId = 0;
};

// The main screen's idle chest.
class TrainingButton : public ui::UIObjectWrap<platform::GButton> {
 public:
  std::string BindClassName() const override { return "TrainingButton"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  // Nothing unless `force` or the idle-reward node changed this frame.
  void Refresh(bool force);

  platform::Controller* _state = nullptr;
  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeField> _time;
};

class TrainingDialog : public ui::UIDialog, public ITrainingDialogView {
 public:
  std::string BindClassName() const override { return "TrainingDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // Starts loading the month card, box and building tables and is ready at once.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // Call once the screen is open: the opening step resets the tab to Battle.
  void Assign(TrainingShowType showType);
  // The camp entry's call: show type 1 is the camp tab.
  void Assign(std::int32_t showType) override { Assign(static_cast<TrainingShowType>(showType)); }
  void Refresh(bool force);
  void OnGetAward();
  void GetAwardBattle();
  void GetAwardBuild();
  void ClickTab2();

  TrainingShowType _showType = TrainingShowType::Battle;
  // The camp box rows' levels in table order, made on each refresh of the level list; each use (a
  // tap, a list draw, the output line) looks its row up by level, so a reload is read afresh.
  std::vector<std::int32_t> _boxLevels;
  // The camp box row of that level as the table holds it now; none when gone.
  static const config::BuildingBox* BoxRow(std::int32_t level);
  std::int32_t _boxSelectIndex = 0;

  platform::GButton* _getBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  widget::SysFuncButton* _btnBattleVip = nullptr;
  widget::SysFuncButton* _btnCampVip = nullptr;
  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeField> _time;
  platform::GTextField* _maxTime = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _moneyList = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _showState = nullptr;
  platform::GButton* _tab1 = nullptr;
  platform::GButton* _tab2 = nullptr;
  platform::GList* _campLevelDescList = nullptr;
  platform::GTextField* _campNum = nullptr;
  platform::GTextField* _outputNum = nullptr;
  platform::GTextField* _campLevel = nullptr;
  platform::GTextField* _buildingName = nullptr;
  platform::GTextField* _buildingLevel = nullptr;
  platform::GButton* _campInfoBtn = nullptr;
  std::shared_ptr<BuildingAdditionItem> _campItem;

 private:
  void RefreshTrainComp(bool force);
  void SetMoneyGrowValue(int index, std::int32_t itemId, std::int64_t value);
  void RefreshBuildingList();
  void RefreshBuildingLevelList();
  void RefreshCampTime(bool force);
  void RenderDrop(int index, platform::GObject* cell);
  void RenderBoxRow(int index, platform::GObject* cell);
};

// The idle cap: TrainingMaxDrawTime plus the whole part of addition 202.
std::int64_t TrainingIdleCap();
// The box cap: BuildingBoxDrawMaxTime plus the whole part of addition 410.
std::int64_t TrainingBoxCap();
// The fill stage of an elapsed time: the index of the last entry of `stages` not above it,
// walking from the first and stopping at the first entry above it; 0 when none is reached.
int TrainingStage(const std::vector<std::int32_t>& stages, std::int64_t elapsed);

}  // namespace home
