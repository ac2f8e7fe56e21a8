/*
 * Fills the team screens' slots with camp and world-map calls, and the base screen's march-team
 * slots with calls on the open march-team dialog. Installing only stores functions: the agent or
 * the dialog is looked up when a slot runs, so each call sees the current one. Camp rows are
 * copied into the modes library's own types, which keeps that library free of camp types.
 */
#include "game/TeamScreensWiring.h"

#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "core/GameAgentBase.h"
#include "data/params/CampBase.h"
#include "home/HomeServices.h"
#include "modes/lineup/SlgGroupDialog.h"
#include "modes/lineup/TeamScreenServices.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace game {

void InstallTeamScreens() {
  using camp::SlgBuildingHelper;
  modes::TeamScreenServices& s = modes::TeamScreenServices::Get();
  // Hands out a copy, so a screen may edit its coach without touching the camp's record. Both a
  // missing agent and a camp without a coach record give nullopt.
  s.coachInfo = [](std::int32_t campId) -> std::optional<pbproto::CampCoachInfo> {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const pbproto::CampCoachInfo* info = agent ? SlgBuildingHelper::GetCoachInfo(*agent, campId) : nullptr;
    if (!info) return std::nullopt;
    return *info;
  };
  s.coachChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<camp::SlgBCoachData>().IsDirty();
  };
  // Without an agent the list is empty. Otherwise the helper fills camp rows, and each is copied
  // field by field in the same order.
  s.soldierSumInfo = [](std::int32_t campId, std::int32_t seat, std::int64_t slotMaxNum) {
    std::vector<modes::SoldierSumInfo> out;
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return out;
    std::vector<camp::SoldierSumInfo> rows;
    SlgBuildingHelper::CalSoldierSumInfo(*agent, &rows, campId, seat, slotMaxNum);
    for (const auto& row : rows) out.push_back({row.Lv, row.CurNum, row.MaxNum, row.ShowTipped});
    return out;
  };
  s.beastTrainCount = [] { return SlgBuildingHelper::GetBeastTrainCount(); };
  s.beastChanged = [] { return SlgBuildingHelper::BeastTrainerDataDirty(); };
  // The beast trainer's camp level selects the rows, so it is read again at each call.
  s.beastForceData = [] {
    std::vector<modes::BeastForceData> out;
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return out;
    const std::int32_t level = SlgBuildingHelper::GetCampLevel(*agent, config::ClientParameterTable::SlgBeastTrainerId);
    for (const auto& d : SlgBuildingHelper::GetBeastForceData(level)) out.push_back({d.beastLv, d.lastCount});
    return out;
  };
  s.adjustCar = [](std::int32_t campId, const std::vector<pbproto::CampCoachSlot>& slots) {
    worldmap::SlgDataHelper::ReqAdjustCar(campId, slots);
  };
  s.formatDuration = [](double seconds) { return worldmap::SlgViewHelper::FormatDuration(seconds); };

  // The base screen's march-team buttons act on the team the open march-team screen shows.
  home::HomeServices::MarchTeam& team = home::HomeServices::Get().marchTeam;
  // Nullopt means that no march-team screen is open. On an open screen the controller's selected
  // index wins, and CurTeam answers only while _team is null.
  team.selectedTeam = []() -> std::optional<std::int32_t> {
    std::shared_ptr<modes::SlgGroupDialog> screen = ui::UIHelper::GetDialog<modes::SlgGroupDialog>();
    if (!screen) return std::nullopt;
    return screen->_team ? screen->_team->SelectedIndex() : screen->CurTeam;
  };
  team.fillHerosIfEmpty = [] {
    if (std::shared_ptr<modes::SlgGroupDialog> screen = ui::UIHelper::GetDialog<modes::SlgGroupDialog>())
      screen->FillHerosIfEmpty();
  };
  team.replenish = [](std::int32_t campId) { return worldmap::SlgViewHelper::Replenish(campId); };
}

}  // namespace game
