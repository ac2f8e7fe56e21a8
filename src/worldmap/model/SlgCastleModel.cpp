/*
 * Joins a castle's latest server record with its rows in the config tables, and answers from the
 * two what the castle is called, where it stands, who holds it and what state it is in. A new
 * record comes in through SetData, which reports a change of faction and then lets OnDataUpdate
 * renew what was derived from the old one. Either source may be absent, so the getters fall back
 * to zero, empty or null. The store creates the models and finds them by tile or district, going
 * through the map tables to a castle id.
 */
#include "worldmap/model/SlgCastleModel.h"

#include <algorithm>

#include "config/SlgCastle.h"
#include "config/SlgCastleTable.h"
#include "config/SlgCastlesMap.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "config/SlgVersion.h"
#include "core/EventManager.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/SlgUnitRules.h"
#include "player/PlayerData.h"
#include "worldmap/model/SlgWorldEvents.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/TilePosHelper.h"

namespace worldmap {

namespace detail_SlgCastleModel {
// A position list that is too short reads as 0 instead of running past its end.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }
}  // namespace detail_SlgCastleModel

using detail_SlgCastleModel::At;

// The old faction has to be read before _info is overwritten. The event is fired with the new
// record in place, but before OnDataUpdate has renewed the clan flag and the overview label.
bool SlgCastleModel::SetData(const pbproto::SlgCastleTinyInfoNotify& data) {
  // A faction and whether one is given (two values rather than optionals, which GCC 12 at -O3
  // reports as maybe read uninitialised when compared).
  const bool hadFaction = _info && _info->ShouldSerializeFactionId();
  const std::int32_t oldFaction = hadFaction ? _info->FactionId() : 0;
  _info = data;
  const bool hasFaction = data.ShouldSerializeFactionId();
  const std::int32_t newFaction = hasFaction ? data.FactionId() : 0;
  // The flags are compared as well as the values, because a missing faction is held as 0: going
  // from none to a given faction 0 leaves the values equal and is still a change.
  if (hadFaction != hasFaction || oldFaction != newFaction) {
    SlgCastleFactionChangeEvent e;
    e.CastleId = CastleId;
    core::EventManager::Fire(e);
  }
  OnDataUpdate();
  return true;
}

void SlgCastleModel::OnDataUpdate() {
  ModelElement::OnDataUpdate();
  // The overview label may contain the occupying clan's name, so it goes with the old record.
  // _label is built from config alone and can stay.
  _overviewLabel.reset();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // False without an agent or a record, so a castle counts as foreign until both are there.
  SameClan = agent && _info && agent->Get<player::PlayerData>().SameClan(_info->OccupyClanUid);
}

// The table is taken from the current version on each call and the kept row is asked for with it.
// A missing row is searched for only once the table is loaded, so null can mean "not loaded yet"
// as well as "no such castle"; callers should ask again rather than remember it.
const config::SlgCastle* SlgCastleModel::Config() const {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgCastleTable* table = version ? version->SlgCastleTable() : nullptr;
  if (const config::SlgCastle* row = _config.Get(table)) return row;
  return table && table->IsLoaded() ? _config.Set(table, table->Get(CastleId)) : nullptr;
}

const config::SlgCastlesMap* SlgCastleModel::MapConfig() const {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgCastlesMapTable* table = version ? version->SlgCastlesMapTable() : nullptr;
  if (const config::SlgCastlesMap* row = _mapConfig.Get(table)) return row;
  return table && table->IsLoaded() ? _mapConfig.Set(table, table->Get(CastleId)) : nullptr;
}

// The result has two elements in either case, which WorldPos relies on when it indexes them.
// Without a map row the castle is placed at tile (0, 0).
std::vector<std::int32_t> SlgCastleModel::TilePos() const {
  const config::SlgCastlesMap* map = MapConfig();
  return map ? std::vector<std::int32_t>{At(map->TilePos, 0), At(map->TilePos, 1)} : std::vector<std::int32_t>{0, 0};
}

platform::Vector3 SlgCastleModel::WorldPos() const {
  const std::vector<std::int32_t> tile = TilePos();
  const platform::Vector2 p = TilePosHelper::TileToWorld(static_cast<float>(tile[0]), static_cast<float>(tile[1]));
  return platform::Vector3(p.x, p.y, 0.0f);
}

std::optional<std::string> SlgCastleModel::GetModelRes() const {
  const config::SlgCastlesMap* map = MapConfig();
  return map ? std::optional<std::string>(map->Res) : std::nullopt;
}

std::string SlgCastleModel::GetIconRes() const {
  const config::SlgCastle* row = Config();
  return row ? row->Icon : std::string();
}

// Formatted once and then reused. The config row is still checked first, so nothing is returned
// while it can't be found, even if the text was built earlier.
std::optional<std::string> SlgCastleModel::Label() const {
  const config::SlgCastle* row = Config();
  if (!row) return std::nullopt;
  if (!_label) {
    _label = pbproto::GetSlgUnitRules().FormatTip("SlgCastleLabel", {std::to_string(row->Level), row->Name});
  }
  return _label;
}

std::optional<std::string> SlgCastleModel::OverviewLabel() const {
  const config::SlgCastle* row = Config();
  if (!row) return std::nullopt;
  // Built on demand and kept until the next record: the bare castle name when no clan name is
  // given, otherwise clan and castle together.
  if (!_overviewLabel) {
    if (!_info || _info->OccupyClanName.empty()) {
      _overviewLabel = row->Name;
    } else {
      _overviewLabel = pbproto::GetSlgUnitRules().FormatTip("SlgCastleOverviewLabel", {_info->OccupyClanName, row->Name});
    }
  }
  return _overviewLabel;
}

// Unlike the labels, the title is formatted even without a config row, with level and name left
// empty.
std::string SlgCastleModel::GetFullName() const {
  const config::SlgCastle* row = Config();
  return pbproto::GetSlgUnitRules().FormatTip("SlgCastleDetailPanelTitle",
                                              {row ? std::to_string(row->Level) : std::string(), row ? row->Name : ""});
}

std::string SlgCastleModel::GetName() const {
  const config::SlgCastle* row = Config();
  return row ? row->Name : std::string();
}

std::vector<std::int32_t> SlgCastleModel::GetProduce() const {
  const config::SlgCastle* row = Config();
  return row ? row->Produce : std::vector<std::int32_t>{};
}

// Looks only at this castle's own neighbour list, so the answer is symmetric only if the config
// lists the pair on both sides.
bool SlgCastleModel::IsNeighbor(std::int32_t castleId) const {
  const config::SlgCastle* row = Config();
  return row && std::find(row->Neighboring.begin(), row->Neighboring.end(), castleId) != row->Neighboring.end();
}

// In this group of getters 0 also stands for "no record yet", so a caller that must tell the two
// apart can't do it by the value.
std::int32_t SlgCastleModel::FactionId() const { return _info ? _info->FactionId() : 0; }
std::uint32_t SlgCastleModel::UnlockTime() const { return _info ? _info->UnlockTime() : 0; }
std::uint32_t SlgCastleModel::CombatEndTime() const { return _info ? _info->CombatEndTime() : 0; }
std::uint32_t SlgCastleModel::TempOccupyEndTime() const { return _info ? _info->TempEndTime() : 0; }
std::int64_t SlgCastleModel::ProsperityValue() const { return _info ? _info->ProsperityValue() : 0; }
std::int64_t SlgCastleModel::ProsperityMax() const {
  const config::SlgCastle* row = Config();
  return row ? row->ProsperityMax : 0;
}
std::int64_t SlgCastleModel::DefenseValue() const { return _info ? _info->DefenseValue : 0; }
std::int64_t SlgCastleModel::DefenseMax() const {
  const config::SlgCastle* row = Config();
  return row ? row->DefenseValue : 0;
}
std::int64_t SlgCastleModel::DefenseDeltaValue() const { return _info ? _info->DefenseDeltaValue() : 0; }
std::uint32_t SlgCastleModel::LastDefenseDeltaTime() const { return _info ? _info->LastDefenseDeltaTime() : 0; }
std::uint32_t SlgCastleModel::DefenseCD() const { return _info ? _info->DefenseCD() : 0; }

std::int32_t SlgCastleModel::Defenders() const { return _info ? _info->PlayerDefenderNum() + _info->NpcDefenderNum() : 0; }

// Player defenders count in full on both sides, so only missing NPCs open a gap. With 3 players
// and 12 of 15 NPCs, Defenders gives 15 and this gives 18.
std::int32_t SlgCastleModel::DefendersMax() const { return (_info ? _info->PlayerDefenderNum() : 0) + GetNpcDefendersMax(); }

std::int32_t SlgCastleModel::GetNpcDefendersMax() const {
  const config::SlgCastle* row = Config();
  if (!row) return 0;
  std::int32_t sum = 0;
  for (const auto& group : row->GetCombatGroupAry()) sum += group.second;
  return sum;
}

bool SlgCastleModel::IsUnlock() const {
  // The unlock second itself still counts as locked: with an unlock time of 100 the castle opens
  // at 101. The unsigned time is widened to 64 bits so that the comparison is signed and loses no
  // value.
  return _info && static_cast<std::int64_t>(_info->UnlockTime()) < core::GameTime::UnixTimeSeconds();
}

bool SlgCastleModel::IsCombating() const {
  // The end is exclusive, and an end time of 0 means no combat, as the current time is past it.
  return _info && core::GameTime::UnixTimeSeconds() < static_cast<std::int64_t>(_info->CombatEndTime());
}

// Without a config row the maximum is 0, so a castle with no prosperity is not taken to be under
// repair.
bool SlgCastleModel::IsRepairing() const { return _info && ProsperityValue() < ProsperityMax(); }

bool SlgCastleModel::IsTempOccupy() const {
  return _info && net::ServerTimeHelper::unixTime() < static_cast<std::int64_t>(_info->TempEndTime());
}

// The config check matters: without a row the maximum is 0, and a prosperity of 0 would pass as
// full.
bool SlgCastleModel::IsProtecting() const { return _info && Config() && ProsperityValue() >= ProsperityMax(); }

std::string SlgCastleModel::GetCurrentModelVfx() const {
  const config::SlgCastle* row = Config();
  if (!row) return {};
  // The order sets the priority: a locked castle looks shielded even during combat. One without a
  // record counts as locked, so it gets the shielded effect too.
  if (!IsUnlock()) return row->VfxShielded;
  if (IsCombating()) return row->VfxBurn;
  return row->Vfx;
}

// ---- SlgCastlesStore ----

SlgCastlesStore::ElementPtr SlgCastlesStore::CreateElement(const std::int32_t&, const pbproto::SlgCastleTinyInfoNotify& data) {
  auto model = std::make_shared<SlgCastleModel>(data.CastleId);
  // A new model has no faction, so a first record that carries one fires the faction event here,
  // before the caller has been given the model.
  model->SetData(data);
  return model;
}

SlgCastlesStore::ElementPtr SlgCastlesStore::CreateElement(const std::int32_t& key) {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgCastleTable* table = version ? version->SlgCastleTable() : nullptr;
  // Only ids in the castle table get a model. It starts without a server record, so its state
  // getters answer 0 or false until SetData is called.
  if (!table || !table->Get(key)) return nullptr;
  return std::make_shared<SlgCastleModel>(key);
}

// Matches only the one tile a castle's map row names; for other tiles of its district use
// FindOwningCastleForTile. The rows are searched in turn, so the cost grows with the table.
SlgCastlesStore::ElementPtr SlgCastlesStore::GetByTile(std::int32_t tileIndex) const {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgCastlesMapTable* table = version ? version->SlgCastlesMapTable() : nullptr;
  if (!table || !table->IsLoaded()) return nullptr;
  for (const config::SlgCastlesMap& row : table->RawData()) {
    // Row positions are packed into the same single index as the argument, so one integer
    // comparison covers both coordinates.
    const std::int32_t packed = TilePosHelper::TileToIndex(At(row.TilePos, 0), At(row.TilePos, 1));
    if (packed == tileIndex) return FindElement(row.Id);
  }
  return nullptr;
}

// Goes from tile to district to castle; a tile outside the known districts gives null.
SlgCastlesStore::ElementPtr SlgCastlesStore::FindOwningCastleForTile(std::int32_t tileIndex) const {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgDistrictsMapTable* districts = version ? version->SlgDistrictsMapTable() : nullptr;
  const config::SlgDistrictsMap* district = districts ? districts->GetByTileIndex(tileIndex) : nullptr;
  return district ? FindCastleByDistrict(district->Id) : nullptr;
}

// The map row supplies the castle id, and the model then comes from the store, so a district known
// to the config can still have no model to return.
SlgCastlesStore::ElementPtr SlgCastlesStore::FindCastleByDistrict(std::int32_t districtId) const {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgCastlesMapTable* table = version ? version->SlgCastlesMapTable() : nullptr;
  const config::SlgCastlesMap* row = table ? table->GetByDistrict(districtId) : nullptr;
  return row ? FindElement(row->Id) : nullptr;
}

}  // namespace worldmap
