// The replay of the wealth god's walk of one activity day, on a board of its own: the board as it
// stood at the god's visit, the route and the god collecting the buildings. It asks the server
// for the walk data and plays as soon as it arrives (again on every later visit push); a day
// without visit data shows "NOPlayBack" and closes.
//
//   auto replay = co_await ui::UIHelper::OpenDialog<activity::ActChoiSanRouteDialog>("ActChoiSanRouteDialog", actParam);
//   replay->Assgin(day);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/board/building/ChoiSanDauGrid.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace config {
class ActivitySeason;
class ActivityWealthRound;
}  // namespace config

namespace activity {

class MillionaireHero;

class ActChoiSanRouteDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ActChoiSanRouteDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClose() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // The day to replay: asks the server for the walk data.
  void Assgin(std::int32_t day);
  void Refresh();
  void ShowBuild();

  platform::GComponent* widget = nullptr;
  platform::Controller* _state = nullptr;
  MillionaireHero* _hero = nullptr;
  platform::GLoader3D* _lipaozhuhe = nullptr;

  // The cells and the walk (grids, PosIds, ALLCount, FinalSpeed).
  ChoiSanDauWalk walk;
  std::vector<const config::ActivityWealthRound*> _rewardData;
  const config::ActivitySeason* _table = nullptr;
  ActParam _actParam;
  std::int32_t _Day = 0;
  std::map<std::int32_t, pbproto::WealthBuildingInfo> BuildingInfo;
  std::optional<pbproto::WealthComeInfo> _comeData;
};

}  // namespace activity
