/*
 * Answers each question of the unit views from what the player model and the config tables hold at
 * the moment of the call. Player questions go through SlgModel, table questions through the
 * current version or a table singleton, and the rows found are copied into small shared structs.
 * With no agent, version, loaded table or row, the caller gets a fallback value. Answers are
 * looked up again on each call, so they follow a login or a version switch.
 */
#include "worldmap/model/SlgWorldUnitRules.h"

#include "config/SlgSkinTable.h"
#include "config/SlgUnitMonster.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgUnitResource.h"
#include "config/SlgUnitResourceTable.h"
#include "config/SlgVersion.h"
#include "config/SystemTipTable.h"
#include "config/rules/WorldMap.h"
#include "config/rules/WorldMap2.h"
#include "core/GameAgentBase.h"
#include "data/params/HomeHousekeeper.h"
#include "data/params/WorldmapModel.h"
#include "net/ServerTimeHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

namespace detail_SlgWorldUnitRules {
// Null while there is no default agent, so each caller below has to pick its own fallback.
SlgData* SlgModel() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgData>() : nullptr;
}

// The fields of a unit row that the views read.
template <class Row>
std::shared_ptr<const pbproto::SlgUnitRow> UnitRow(const Row* row) {
  // A null row passes through as null, which lets the finders hand over a failed lookup unchecked.
  if (!row) return nullptr;
  auto out = std::make_shared<pbproto::SlgUnitRow>();
  out->Name = row->Name;
  out->Icon = row->Icon;
  out->ModelRes = row->ModelRes;
  // Decided at compile time for each row type: one without a Power field still compiles and leaves
  // out->Power at its default.
  if constexpr (requires { row->Power; }) out->Power = row->Power;
  return out;
}
}  // namespace detail_SlgWorldUnitRules

using detail_SlgWorldUnitRules::SlgModel;

// The function-local static lives until the process ends, so the pointer handed over stays valid.
// A second call installs the same object again.
void SlgWorldUnitRules::Install() {
  static SlgWorldUnitRules rules;
  pbproto::SetSlgUnitRules(&rules);
}

// Refills the one mutable member on each call and returns a reference to it. A caller that keeps
// the reference sees the values of the latest call, and one that needs a fixed snapshot must copy
// it.
const pbproto::SlgUnitParameters& SlgWorldUnitRules::Parameters() const {
  namespace P = data::ClientParameterFields;
  pbproto::SlgUnitParameters& p = _parameters;
  p.SlgScoutAllyModelRes = P::SlgScoutAllyModelRes;
  p.SlgScoutEnemyModelRes = P::SlgScoutEnemyModelRes;
  p.SlgStrongholdModelRes = P::SlgStrongholdModelRes;
  p.SlgTempCampModelRes = P::SlgTempCampModelRes;
  p.SlgCoachSelfIconRes = P::SlgCoachSelfIconRes;
  p.SlgCoachAllyIconRes = P::SlgCoachAllyIconRes;
  p.SlgCoachOtherIconRes = P::SlgCoachOtherIconRes;
  p.SlgScoutSelfIconRes = P::SlgScoutSelfIconRes;
  p.SlgScoutAllyIconRes = P::SlgScoutAllyIconRes;
  p.SlgScoutOtherIconRes = P::SlgScoutOtherIconRes;
  p.SlgCampSelfIconRes = P::SlgCampSelfIconRes;
  p.SlgCampAllyIconRes = P::SlgCampAllyIconRes;
  p.SlgCampOtherIconRes = P::SlgCampOtherIconRes;
  p.SlgTempCampSelfIconRes = P::SlgTempCampSelfIconRes;
  p.SlgTempCampOtherIconRes = P::SlgTempCampOtherIconRes;
  p.SlgStrongholdSelfIconRes = P::SlgStrongholdSelfIconRes;
  p.SlgStrongholdOtherIconRes = P::SlgStrongholdOtherIconRes;
  p.MonsterTagRhino = P::MonsterTagRhino;
  p.MonsterTagSnowMonster = P::MonsterTagSnowMonster;
  p.MonsterTagSnake = P::MonsterTagSnake;
  p.SlgCampUnitSize = config::ParameterTable::SlgCampUnitSize;
  p.SlgStrongholdUnitSize = config::ParameterTable::SlgStrongholdUnitSize;
  p.SlgTempCampUnitSize = config::ParameterTable::SlgTempCampUnitSize;
  p.SlgMonsterOneTeamChallengeTimes = config::ParameterTable::SlgMonsterOneTeamChallengeTimes;
  p.SlgWorldCenter = config::ParameterTable::SlgWorldCenter;
  return p;
}

std::string SlgWorldUnitRules::GetSelfPlayerUid() const {
  SlgData* slg = SlgModel();
  return slg ? slg->GetSelfPlayerUid() : std::string();
}

std::string SlgWorldUnitRules::GetOwnGroupUid() const {
  SlgData* slg = SlgModel();
  return slg ? slg->GetSelfClanUid() : std::string();
}

// Without an agent the answer is 0.
std::int32_t SlgWorldUnitRules::PreviewCampSkinId() const {
  SlgData* slg = SlgModel();
  return slg ? slg->PreviewCampSkinId.Value() : 0;
}

// Without an agent the answer is -1 and not 0, so it does not read as a count of zero.
std::int32_t SlgWorldUnitRules::GetAssembleMonsterDailyChallengeRemindTimesByTag(std::int32_t tag) const {
  SlgData* slg = SlgModel();
  return slg ? slg->GetAssembleMonsterDailyChallengeRemindTimesByTag(tag) : -1;
}

// The castle model's own name comes first. Without an agent or a castle the base class answers.
// The qualified call is needed there: an unqualified one would dispatch back to this override and
// never end.
std::string SlgWorldUnitRules::GetCastleFullName(std::int32_t castleId) const {
  SlgData* slg = SlgModel();
  auto castle = slg ? slg->CastleStore.GetElement(castleId) : nullptr;
  return castle ? castle->GetFullName() : SlgUnitRules::GetCastleFullName(castleId);
}

// The version, its table and the loaded flag are checked in that order, since each step needs the
// one before. A gap anywhere gives a null row and so a null result. The caller owns a copy, which
// does not point into the table.
std::shared_ptr<const pbproto::SlgUnitRow> SlgWorldUnitRules::FindResourceUnit(std::int32_t id) const {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgUnitResourceTable* table = version ? version->SlgUnitResourceTable() : nullptr;
  return detail_SlgWorldUnitRules::UnitRow(table && table->IsLoaded() ? table->Get(id) : nullptr);
}

std::shared_ptr<const pbproto::SlgUnitRow> SlgWorldUnitRules::FindMonsterUnit(std::int32_t id) const {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgUnitMonsterTable* table = version ? version->SlgUnitMonsterTable() : nullptr;
  return detail_SlgWorldUnitRules::UnitRow(table && table->IsLoaded() ? table->Get(id) : nullptr);
}

// Skins come from a process-wide table, not from the world-map version, so a version switch does
// not change them.
std::shared_ptr<const pbproto::SlgSkinRow> SlgWorldUnitRules::FindSkin(std::int32_t id) const {
  const config::SlgSkinTable& table = config::SlgSkinTable::Instance();
  const config::SlgSkin* row = table.IsLoaded() ? table.Get(id) : nullptr;
  if (!row) return nullptr;
  auto out = std::make_shared<pbproto::SlgSkinRow>();
  out->Model = row->Model;
  return out;
}

// An empty optional means that the table is not loaded or has no such key. A tip whose text is
// empty still comes back as a value.
std::optional<std::string> SlgWorldUnitRules::FindTip(std::string_view key) const {
  const config::SystemTipTable& tips = config::SystemTipTable::Instance();
  if (!tips.IsLoaded()) return std::nullopt;
  const config::SystemTip* row = tips.GetRecord(std::string(key));
  return row ? std::optional<std::string>(row->Content) : std::nullopt;
}

std::int64_t SlgWorldUnitRules::UnixTimeSeconds() const { return net::ServerTimeHelper::unixTime(); }

}  // namespace worldmap
