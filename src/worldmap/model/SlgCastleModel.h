// A castle of the world map as a model: the server's record (none for a
// castle the server has not described) with the castle's rows of the current
// world-map version, answering what the world and the screens ask (is it
// unlocked, in combat, protected; which effect its model shows). The castle
// store keeps one model per castle id; a get-or-create lookup makes a
// record-less model for a castle the version's table knows.
//
//   auto castle = slg.CastleStore.GetElement(castleId);      // null: no such castle row
//   if (castle && castle->IsProtecting()) ShowShield();
//   auto at = slg.CastleStore.GetByTile(tileIndex);          // only the castle's anchor tile
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ModelStore.h"
#include "data/KeptRow.h"
#include "net/messages/SlgUnitViews.h"
#include "net/messages/slgworld.pb.h"
#include "platform/engine/Vector.h"

namespace config {
class SlgCastle;
class SlgCastlesMap;
}  // namespace config

namespace worldmap {

class SlgCastleModel : public core::ModelElement<pbproto::SlgCastleTinyInfoNotify>,
                       public pbproto::ISlgUnitInfo,
                       public pbproto::ISlgDefenseInfo {
 public:
  explicit SlgCastleModel(std::int32_t castleId) : CastleId(castleId) {}

  const std::int32_t CastleId;
  // The occupying clan is the player's (worked out at every update).
  bool SameClan = false;

  // Takes the record; a change of its faction (value or presence) fires
  // SlgCastleFactionChangeEvent. Always true.
  bool SetData(const pbproto::SlgCastleTinyInfoNotify& data) override;

  const pbproto::SlgCastleTinyInfoNotify* Info() const { return _info ? &*_info : nullptr; }
  // The rows of the current version, looked up on first need and kept once found.
  const config::SlgCastle* Config() const;
  const config::SlgCastlesMap* MapConfig() const;

  // The anchor tile of the map row, and its world position.
  std::vector<std::int32_t> TilePos() const;
  platform::Vector3 WorldPos() const;

  std::optional<std::string> GetModelRes() const override;
  std::string GetIconRes() const override;
  pbproto::SlgHudProcess GetHudProcess() const override { return pbproto::SlgHudProcess::Castle; }

  // Tip "SlgCastleLabel" with the row's Level and Name; none without a row.
  std::optional<std::string> Label() const;
  // The row's Name without an occupying clan, else tip "SlgCastleOverviewLabel"; none without a row.
  std::optional<std::string> OverviewLabel() const;
  std::string GetFullName() const;
  std::string GetName() const;
  std::vector<std::int32_t> GetProduce() const;
  bool IsNeighbor(std::int32_t castleId) const;

  // Record values (0 without a record) and row values (0 without a row).
  std::int32_t FactionId() const;
  std::uint32_t UnlockTime() const;
  std::uint32_t CombatEndTime() const;
  std::uint32_t TempOccupyEndTime() const;
  std::int64_t ProsperityValue() const;
  std::int64_t ProsperityMax() const;
  std::int64_t DefenseValue() const override;
  std::int64_t DefenseMax() const override;
  std::int64_t DefenseDeltaValue() const override;
  std::uint32_t LastDefenseDeltaTime() const override;
  std::uint32_t DefenseCD() const override;
  std::int32_t Defenders() const;
  std::int32_t DefendersMax() const;
  std::int32_t GetNpcDefendersMax() const;

  bool IsUnlock() const;
  bool IsCombating() const;
  bool IsRepairing() const;
  bool IsTempOccupy() const;
  // A record and a row, with prosperity at its maximum.
  bool IsProtecting() const;
  // VfxShielded while locked, VfxBurn in combat, else Vfx.
  std::string GetCurrentModelVfx() const;

 protected:
  void OnDataUpdate() override;

 private:
  std::optional<pbproto::SlgCastleTinyInfoNotify> _info;
  // The castle's rows, looked up again after a reload of their tables.
  mutable data::KeptRow<config::SlgCastle> _config;
  mutable data::KeptRow<config::SlgCastlesMap> _mapConfig;
  mutable std::optional<std::string> _label;
  mutable std::optional<std::string> _overviewLabel;
};

class SlgCastlesStore : public core::ModelStore<std::int32_t, pbproto::SlgCastleTinyInfoNotify, SlgCastleModel> {
 public:
  using ModelStore::ModelStore;

  // The model of the castle whose anchor tile packs to `tileIndex` (first row in
  // table order); found, never created; null without a version, table or row.
  ElementPtr GetByTile(std::int32_t tileIndex) const;
  ElementPtr FindOwningCastleForTile(std::int32_t tileIndex) const;
  ElementPtr FindCastleByDistrict(std::int32_t districtId) const;

 protected:
  ElementPtr CreateElement(const std::int32_t& key, const pbproto::SlgCastleTinyInfoNotify& data) override;
  // Record-less, only for a castle row of the current version.
  ElementPtr CreateElement(const std::int32_t& key) override;
  std::int32_t GetPrimaryKey(const pbproto::SlgCastleTinyInfoNotify& data) const override { return data.CastleId; }
};

}  // namespace worldmap
