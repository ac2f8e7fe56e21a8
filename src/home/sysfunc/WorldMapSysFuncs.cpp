/*
 * Decides when the world-map season and alliance entries unlock and when they show a dot. The
 * season entries first wait for the tables of the world-map version. Each CheckUnlock here adds
 * its own condition to the default one, and the dots take their answers mostly from the worldMap
 * slots of HomeServices. Where a change slot guards a dot, the answer is read again only after a
 * change or when force is set.
 */
#include "home/sysfunc/WorldMapSysFuncs.h"

#include <string>
#include <vector>

#include "clan/UnionData.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "net/ServerTime.h"
#include "unlock/DefaultSysFunc.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/SlgTableHelper.h"

namespace home {

using entry::Slot;

namespace detail_WorldMapSysFuncs {

// The season entries: the world-map version's tables; the stage table is one of the version's
// nested tables and loads with them.
platform::Task<bool> LoadSeason() {
  co_await worldmap::SlgTableHelper::LoaTables();  // its answer (a version row found) is not needed
  co_return true;
}

// Without a game agent the answer is false, so entries that need an alliance stay locked.
bool HaveUnion() {
  core::GameAgent* agent = entry::Agent();
  return agent && agent->Get<clan::UnionData>().HaveUnion();
}

// Sets the own dot only when the answer differs from the entry's value.
void SetWhenDiffers(unlock::DefaultSysFunc& handler, bool value) {
  if (value != handler.RedPointValue()) handler.SetRedDot(value, false);
}

}  // namespace detail_WorldMapSysFuncs

// ---- Season ----

platform::Task<bool> SlgSeasonStageSysFunc::WaitReady() { return detail_WorldMapSysFuncs::LoadSeason(); }

bool SlgSeasonStageSysFunc::CheckUnlock() {
  // Stored before the result is known, because RecheckLock returns it: an open entry in an
  // alliance season is then tested again each frame and locks when the player leaves. In other
  // seasons it stays false and membership is not asked.
  _needRecheck = worldmap::SlgSeasonStageHelper::UseUnion();
  const bool base = DefaultSysFunc::CheckUnlock();
  return base && (!_needRecheck || detail_WorldMapSysFuncs::HaveUnion());
}

void SlgSeasonStageSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::WorldMap& map = HomeServices::Get().worldMap;
  // The dot joins two sources, so a change in either one is enough to compute both again.
  if (!force && !Slot(map.zoneQuestChanged) && !Slot(map.finalizationChanged)) return;
  SetRedDot(Slot(map.stageQuestAward) || Slot(map.finalizationRedDot), false);
}

platform::Task<bool> SlgSeasonTaskSysFunc::WaitReady() { return detail_WorldMapSysFuncs::LoadSeason(); }

void SlgSeasonTaskSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::WorldMap& map = HomeServices::Get().worldMap;
  // Uses the same award as the stage entry's dot but leaves the finalization out.
  if (!force && !Slot(map.zoneQuestChanged)) return;
  SetRedDot(Slot(map.stageQuestAward), false);
}

platform::Task<bool> SlgSeasonFinalizationSysFunc::WaitReady() { return detail_WorldMapSysFuncs::LoadSeason(); }

void SlgSeasonFinalizationSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::WorldMap& map = HomeServices::Get().worldMap;
  if (!force && !Slot(map.finalizationChanged)) return;
  SetRedDot(Slot(map.finalizationRedDot), false);
}

// ---- Rallies ----

void SlgAssembleSysFunc::UpdateRedPoint(bool) {
  // There is no change slot to wait for, so force is ignored and the answer is compared with the
  // current dot on each call.
  detail_WorldMapSysFuncs::SetWhenDiffers(*this, Slot(HomeServices::Get().worldMap.assembleRedDot));
}

// ---- Commendation ----

bool CommenDationSysFunc::CheckUnlock() {
  return DefaultSysFunc::CheckUnlock() && Slot(HomeServices::Get().worldMap.commendationUnlocked);
}

void CommenDationSysFunc::UpdateRedPoint(bool) {
  core::GameAgent* agent = entry::Agent();
  // Between second ticks nothing is updated, not even with force.
  if (!agent || !agent->Get<net::ServerTime>().IsDirty(net::ServerTime::DirtyFlag::Seconds)) return;
  const std::int32_t worships = agent->Get<worldmap::SlgData>().PlayerInfo.CentralCastleWorshipTimes.Value();
  // With a limit of 3, one or two worships keep the dot on whatever the policy reward says; at 3
  // the reward alone decides.
  if (worships < config::ParameterTable::CentralCastleWorshipTimes) {
    if (!RedPointValue()) SetRedDot(true, false);
    return;
  }
  detail_WorldMapSysFuncs::SetWhenDiffers(*this, Slot(HomeServices::Get().worldMap.policyReward));
}

// ---- Alliance ----

bool UnionSysFunc::CheckUnlock() { return DefaultSysFunc::CheckUnlock() && detail_WorldMapSysFuncs::HaveUnion(); }

void UnionSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::WorldMap& map = HomeServices::Get().worldMap;
  if (!force && !Slot(map.chestsChanged)) return;
  // A waiting power award settles the dot, and the chests are then not asked. Both are read only
  // after a chest change or with force.
  if (Slot(map.powerAwardRedDot)) {
    if (!RedPointValue()) SetRedDot(true, false);
    return;
  }
  detail_WorldMapSysFuncs::SetWhenDiffers(*this, Slot(map.chestClaimable));
}

bool UnionSysFunc::OnClicked(ui::UIDialog::Args) {
  // The clan main screen on its alliance view; the unlock is not tested here.
  entry::OpenByName("ClanMainV2Dialog", true);
  return true;
}

}  // namespace home
