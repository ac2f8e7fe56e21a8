/*
 * Plays back one day's walk of the hero over the board. Assgin remembers the day and asks for the
 * round records; OnUpdate watches the Come flag and calls Refresh, which copies the day's record,
 * places the buildings and gives the walk its goals. The same OnUpdate moves the hero on by the
 * frame time. ChoiSanDauHelper::RouteCells is shared state that points into this dialog from
 * InitComponent until OnClose.
 */
#include "activity/board/building/ActChoiSanRouteDialog.h"

#include "activity/ActivityTemplateHelper.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/events/EventCellParts.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivityWealthRoundTable.h"
#include "config/activity_params/Boards.h"
#include "core/Log.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "ui/UIHelper.h"

namespace activity {

void ActChoiSanRouteDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Controller("_state", _state);
  f.Control("_hero", _hero, "MillionaireHero");
  f.Control("_lipaozhuhe", _lipaozhuhe, "GLoader3D");
}

void ActChoiSanRouteDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  if (args.has_value()) _actParam = ActParam::Parse(args);
  core::Log::Info(" Create " + std::to_string(_actParam.seasonID));
}

void ActChoiSanRouteDialog::InitComponent() {
  UIDialog::InitComponent();
  if (widget) walk.BuildGrids(widget);
  walk._hero = _hero;
  walk._lipaozhuhe = _lipaozhuhe;
  walk.actParam = _actParam;
  walk.isRoute = true;
  ChoiSanDauHelper::RouteCells = [this](std::int32_t pos) { return walk.FinishedAt(pos); };
}

void ActChoiSanRouteDialog::OnOpen() {
  // Page 0 stays up until Refresh has found a record and selects page 1.
  if (_hero) _hero->TargetID = -1;
  platform::uitk::SelectPage(_state, 0);
}

// The hook captures this, so it has to go when the screen closes; otherwise a later lookup would
// reach into a closed dialog.
void ActChoiSanRouteDialog::OnClose() { ChoiSanDauHelper::RouteCells = nullptr; }

void ActChoiSanRouteDialog::Assgin(std::int32_t day) {
  _Day = day;
  _table = ActivityTemplateHelper::GetSeasonConfig(ChoiSanDauHelper::SeasonOf(_actParam));
  // The request names no day: _Day picks the record out of the answer in Refresh. Without a season
  // config nothing is asked for.
  if (_table) ChoiSanDauHelper::SendReq(_actParam, pbproto::WealthReqType::WealthReqRound);
}

void ActChoiSanRouteDialog::OnUpdate() {
  const ChoiSanDauData* data = ChoiSanDauHelper::Data();
  // Tested before the hero moves, so goals set by Refresh already count in this frame.
  if (data && data->IsDirty(ChoiSanDauFlag::Come)) Refresh();
  walk.UpdateHeroMove(platform::Time::DeltaTime());
}

void ActChoiSanRouteDialog::Refresh() {
  const ChoiSanDauData* data = ChoiSanDauHelper::Data();
  const pbproto::WealthComeInfo* come = data ? data->GetComeInfo(_Day) : nullptr;
  if (!come) {
    ui::UIHelper::ShowTipWithKey("NOPlayBack");
    Close();
    return;
  }
  // A copy, so ShowBuild and the walk work on a record that later changes to the shared data do
  // not touch.
  _comeData = *come;
  platform::uitk::SelectPage(_state, 1);
  const config::ActivityParameterTable* params = _table ? _table->ActivityParameterTable() : nullptr;
  if (_hero && params) _hero->Assign(params->Boards().MillionaireMainModel);
  // Falls back to a speed of 200 when the parameter table is missing.
  walk.FinalSpeed = params ? params->Boards().MillionaireSpeed : 200.0f;
  walk.actParam = _actParam;
  _rewardData = ChoiSanDauHelper::GetDayRounds(ChoiSanDauHelper::SeasonOf(_actParam), _Day);
  // The last of the day's rounds, or null when the day has none.
  walk.godRound = _rewardData.empty() ? nullptr : _rewardData.back();
  ChoiSanDauHelper::RouteCells = [this](std::int32_t pos) { return walk.FinishedAt(pos); };
  ShowBuild();
  walk.SetGoals(*_comeData);
}

void ActChoiSanRouteDialog::ShowBuild() {
  BuildingInfo.clear();
  // Keyed by position; if two records share one, the later one wins.
  for (const pbproto::WealthBuildingInfo& b : _comeData->infoList) BuildingInfo[b.Pos] = b;
  for (std::size_t i = 0; i < walk.grids.size(); ++i) {
    ChoiSanDauGrid* cell = walk.grids[i];
    const std::int32_t pos = ChoiSanDauHelper::IndexToPosId(static_cast<std::int32_t>(i));
    auto it = BuildingInfo.find(pos);
    // Only buildings finished by the record's UpdateTime appear. With UpdateTime 1000, an EndTime
    // of 1000 is shown and one of 1001 leaves the cell without a building. The pointer leads into
    // the BuildingInfo member, so it outlives this method.
    const pbproto::WealthBuildingInfo* building =
        it != BuildingInfo.end() && _comeData->UpdateTime >= it->second.EndTime ? &it->second : nullptr;
    cell->Reset();
    cell->Assign(_actParam, pos, building, true);
    // Done after Assign, so that click handlers present by then are removed and the cells do not
    // react to taps during playback.
    if (cell->_drag) cell->_drag->OnClick().Clear();
  }
  // A second pass, because income can include a neighbours' bonus and all cells should have their
  // building before a price is worked out.
  for (ChoiSanDauGrid* cell : walk.grids) cell->SetPriceNum();
}

}  // namespace activity
