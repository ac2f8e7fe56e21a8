/*
 * Fills the slots of the alliance and map HUD services with lambdas that pass each call on to the
 * repair node, the season-stage helper or the profile library. Nothing is captured, so the slots
 * hold no pointer to an agent or a widget.
 */
#include "game/MapFightsWiring.h"

#include "clan/UnionData.h"
#include "core/GameAgentBase.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/UnitHead.h"
#include "worldmap/model/SlgRepairData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/hud/SlgHud.h"

namespace game {

namespace detail_MapFights {
// Looks the agent up on each call, so a slot filled at start-up reaches whichever agent is the
// default when data arrives. With no default agent it returns null and the three hand-overs below
// drop their data.
worldmap::SlgRepairData* Repair() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<worldmap::SlgRepairData>() : nullptr;
}
}  // namespace detail_MapFights

void InstallMapFights() {
  clan::UnionServices& union_ = clan::UnionServices::Get();
  union_.initPartData = [](std::int64_t cd, std::int32_t giveUpDaily, std::int64_t dayFaction) {
    if (worldmap::SlgRepairData* repair = detail_MapFights::Repair()) repair->InitPartData(cd, giveUpDaily, dayFaction);
  };
  union_.initCastleList = [](const std::vector<pbproto::SlgUnionCastleUnitDetailInfo>& castles) {
    if (worldmap::SlgRepairData* repair = detail_MapFights::Repair()) repair->InitCastleList(castles);
  };
  union_.initDayBox = [](std::int32_t dayBoxId, std::int32_t dayBoxGrade) {
    if (worldmap::SlgRepairData* repair = detail_MapFights::Repair()) repair->InitDayBox(dayBoxId, dayBoxGrade);
  };
  union_.useUnion = [] { return worldmap::SlgSeasonStageHelper::UseUnion(); };
  worldmap::SlgHudServices::Get().assignCombatHead = [](platform::GObject& head, const std::string& decoration) {
    // A head of another class makes the cast null and is left as it is.
    if (auto* unit = dynamic_cast<social::UnitHead*>(&head)) unit->AssignMonsterOrPlayer(decoration, true, false);
  };
  worldmap::SlgHudServices::Get().cardFrame = [](const std::string& decoration) {
    return social::DecorationHelper::GetCardFrame(decoration);
  };
}

}  // namespace game
