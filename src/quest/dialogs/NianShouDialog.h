// The page of the spring-festival season built around the new-year monster. In the drops phase
// (profile season 3 or less) it shows the festival item collected today against its daily limit
// and what the item's drop group gives; in the world-map phase (above 3) the monster's model, team,
// rewards and the challenges left today. Both count down to the season's end; the enter button
// jumps to the phase's target, asking first when no challenge is left.
//
//   ui::UIHelper::OpenDialog<quest::NianShouDialog>("NianShouDialog", std::any(std::int32_t{41})).Forget();
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemEntity.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}
namespace worldmap {
class SlgData;
}

namespace quest {

// What the page reads of the season activities (activity::ActParam, ActivitySpringMonsterHelper,
// ActivityDropsData and ActivityDropsHelper, ActivityTemplateHelper), filled at start-up. Empty:
// a boxed int is the season, the drops phase, nothing changed, nothing collected, no end.
struct NianShouServices {
  struct Param {
    std::int32_t seasonID = 0;
    std::int32_t subID = 0;
    std::int32_t extraID = 0;
  };
  // ActParam.Parse of the open argument.
  std::function<Param(const std::any& args)> parseArgs;
  // ActivitySpringMonsterHelper.IsInSlgState and ActivitySpringMonsterDataDirty.
  std::function<bool()> isInSlgState;
  std::function<bool()> springMonsterChanged;
  // The drops node changed this frame; ActivityDropsHelper.ActivityDropsReq.
  std::function<bool()> dropsChanged;
  std::function<void()> dropsReq;
  // The Num of the first item the activity's drops have given in that turn (0 for none).
  std::function<std::int64_t(std::int32_t activityId, std::int32_t turn)> dropsNum;
  // ActivityTemplateHelper.GetEndTime: Unix seconds, 0 when the season is not running.
  std::function<std::int64_t(std::int32_t seasonId)> endTime;

  static NianShouServices& Get();
  static void Reset() { Get() = NianShouServices{}; }
};

class NianShouDialog : public ui::UIDialog {
 public:
  NianShouDialog();
  std::string BindClassName() const override { return "NianShouDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override;
  void OnClose() override;

  void Refresh();
  void OnClickEnter();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _close = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GLoader3D* _load = nullptr;
  platform::GButton* _shop = nullptr;
  platform::GList* _teamLst = nullptr;
  platform::GList* _rewardLst = nullptr;
  platform::GButton* _enter = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _playTime = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* newYearItem = nullptr;
  std::vector<config::ItemEntity> _awards;
  // The team's monster ids; the team list looks each row up when it draws it, so a reload of the
  // version's monster table is read afresh.
  std::vector<std::int32_t> _monsters;
  const config::ActivitySeason* table = nullptr;
  std::int32_t _seasonId = 0;
  NianShouServices::Param actParam;
  std::any _args;
  worldmap::SlgData* _slgData = nullptr;
  // The challenges left today in the world-map phase (-1: no daily maximum).
  std::int32_t left = -1;
  bool slgPhase = false;
  // The end the countdown was last given.
  std::int64_t endTime = 0;

 private:
  void RefreshSlg();
  void RefreshDrops();
  void RefreshTime();
};

}  // namespace quest
