// The map season's stages: the tab host of the season screens (SlgSeasonTabDialog, a row of feature
// entries kept in step with the screen on top), and the stage screen (SlgSeasonStageDialog) with a
// row per stage (SlgSeasonStageItem: state, red dot, the current stage's countdown) and a row per
// quest of the stage shown (SlgSeasonStageTaskItem: progress, awards, time and claim state).
//
//   ui::UIHelper::OpenDialog<mapscreens::SlgSeasonStageDialog>().Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ItemEntity.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class SlgSeasonStage;
}
namespace platform {
class Controller;
}
namespace widget {
class SystemFuncList;
class TimeFieldCountDown;
}  // namespace widget
namespace worldmap {
class SlgData;
class SlgStageQuestModel;
class ZoneQuestData;
}  // namespace worldmap

namespace mapscreens {

class SlgSeasonStageItem : public platform::GButton, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonStageItem"; }
  void Assign(const config::SlgSeasonStage& stage, bool last);
  void Step();

  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _progress = nullptr;
  platform::GTextField* _name1 = nullptr;
  platform::GTextField* _name2 = nullptr;
  platform::GTextField* _name3 = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
};

class SlgSeasonStageTaskItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonStageTaskItem"; }
  // The quest `questId` of a stage in `stageState` (worldmap::SeasonStageState).
  void Assign(std::int32_t questId, std::int32_t stageState);
  void Step();

  platform::Controller* _state = nullptr;
  platform::Controller* _timeState = nullptr;
  platform::Controller* _complete = nullptr;
  platform::GTextField* _featureDesc = nullptr;
  platform::GTextField* _taskDesc = nullptr;
  platform::GTextField* _taskProgress = nullptr;
  platform::GTextField* _taskName = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _btnGet = nullptr;
  platform::GList* _awardList = nullptr;
  std::vector<config::ItemEntity> _awards;
  std::shared_ptr<worldmap::SlgStageQuestModel> _model;
};

class SlgSeasonStageDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonStageDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  // Shows stage row `index`; the stage already shown stays as it is.
  void ShowStage(int index);
  // The row cells stepped each frame, taken from the lists after each fill.
  void CacheRows();

  platform::GList* _stageList = nullptr;
  platform::GList* _taskList = nullptr;
  platform::GButton* _btnBack = nullptr;
  // The stages' ids in table order and the id of the stage shown; the rows are looked up when the
  // list draws them or a tap shows one, so a reload of the version's stage table is read afresh.
  std::vector<std::int32_t> _stageIds;
  std::optional<std::int32_t> _curStageId;
  std::vector<std::int32_t> _tasks;
  worldmap::SlgData* _slgData = nullptr;
  worldmap::ZoneQuestData* _questData = nullptr;
  std::vector<SlgSeasonStageItem*> _stageRows;
  std::vector<SlgSeasonStageTaskItem*> _taskRows;
};

class SlgSeasonTabDialog : public ui::UIDialog {
 public:
  // The season tabs' layout groups: alliance seasons and clan seasons.
  static constexpr std::int32_t UnionGroup = 41;
  static constexpr std::int32_t ClanGroup = 37;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSeasonTabDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void RefreshTab();
  // Selects the tab of the screen on top of the dialog stack (none matching: unchanged).
  void SelectTopTab();

  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::SystemFuncList> _tabList;
};

// Binds the row cells of the stage screen to the package items of "SlgSeason".
void RegisterSeasonStageCells();

}  // namespace mapscreens
