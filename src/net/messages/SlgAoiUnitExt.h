// The hand-written halves of the area-of-interest units: what each draws
// (model, icon, HUD, footprint) and the equality by which the store drops an
// update that changes nothing. Rows, labels and world facts come from the
// installed world-map rules (SlgUnitRules.h); a row is looked up on first use
// and kept once found, a label made on first use and kept. None of this
// travels on the wire.
//
//   const pbproto::ISlgAoiUnitInfo& unit = camp;
//   if (!unit.Equals(stored)) Replace(stored, unit);   // same class: its rule; else identity
//   if (camp.IsInvincible()) ShowShield();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/messages/SlgUnitRules.h"
#include "net/messages/SlgUnitViews.h"

namespace pbproto {

class SlgAoiResourceUnitInfoNotify;
class SlgAoiMonsterUnitInfoNotify;
class SlgAoiCampUnitInfoNotify;
class SlgAoiStrongholdUnitInfoNotify;
class SlgAoiTempCampUnitInfoNotify;

namespace detail_SlgAoiUnitExt {

// A row looked up by key on first use and kept once found; a missing row is
// looked up again next time, and a changed key looks up anew.
template <class Row>
struct RowCache {
  mutable std::shared_ptr<const Row> row;
  mutable std::int32_t key = 0;
};

// A label made from the names on first use, made anew when they change.
struct LabelCache {
  mutable std::optional<std::string> label;
  mutable std::string clanName;
  mutable std::string playerName;
  const std::string& Get(const std::string& clan, const std::string& player) const;
};

}  // namespace detail_SlgAoiUnitExt

// A resource point: model and icon of its SlgUnitResource row (empty without one).
class SlgAoiResourceUnitInfoNotifyExt : public ISlgNpcUnitInfo {
 public:
  std::optional<std::string> GetModelRes() const override;
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override { return SlgHudProcess::ResUnit; }
  std::int32_t TileIndex() const override;
  SlgTileSize Size() const override { return {1, 1}; }
  bool Equals(const ISlgAoiUnitInfo* other) const override;
  // Same tile, unit, collecting and protecting state.
  bool Equals(const SlgAoiResourceUnitInfoNotify* other) const;

  // The SlgUnitResource row of the current world-map version; null without one.
  const SlgUnitRow* Config() const;

 private:
  friend class SlgAoiResourceUnitInfoNotify;
  SlgAoiResourceUnitInfoNotifyExt() = default;
  SlgAoiResourceUnitInfoNotifyExt(const SlgAoiResourceUnitInfoNotifyExt&) = default;
  SlgAoiResourceUnitInfoNotifyExt& operator=(const SlgAoiResourceUnitInfoNotifyExt&) = default;
  ~SlgAoiResourceUnitInfoNotifyExt() = default;

  const SlgAoiResourceUnitInfoNotify& Record() const;

  detail_SlgAoiUnitExt::RowCache<SlgUnitRow> config_;
};

// A monster: model and icon of its SlgUnitMonster row (empty without one).
class SlgAoiMonsterUnitInfoNotifyExt : public ISlgNpcUnitInfo {
 public:
  std::optional<std::string> GetModelRes() const override;
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override { return SlgHudProcess::MonsterUnit; }
  std::int32_t TileIndex() const override;
  SlgTileSize Size() const override { return {1, 1}; }
  bool Equals(const ISlgAoiUnitInfo* other) const override;
  // Same tile and unit.
  bool Equals(const SlgAoiMonsterUnitInfoNotify* other) const;

  // The SlgUnitMonster row of the current world-map version; null without one.
  const SlgUnitRow* Config() const;

 private:
  friend class SlgAoiMonsterUnitInfoNotify;
  SlgAoiMonsterUnitInfoNotifyExt() = default;
  SlgAoiMonsterUnitInfoNotifyExt(const SlgAoiMonsterUnitInfoNotifyExt&) = default;
  SlgAoiMonsterUnitInfoNotifyExt& operator=(const SlgAoiMonsterUnitInfoNotifyExt&) = default;
  ~SlgAoiMonsterUnitInfoNotifyExt() = default;

  const SlgAoiMonsterUnitInfoNotify& Record() const;

  detail_SlgAoiUnitExt::RowCache<SlgUnitRow> config_;
};

// A player's camp: the model of its skin (of the previewed skin for the
// player's own camp while one is previewed), the icon by alignment, the
// camp footprint, invincibility.
class SlgAoiCampUnitInfoNotifyExt : public ISlgAoiUnitInfo,
                                    public ISlgPlayerUnitInfo,
                                    public ISlgDefenseInfo,
                                    public ISlgInvincibleUnitInfo {
 public:
  // The view members of the record's optional fields (the defence figures) are the record's own accessors.
  std::optional<std::string> GetModelRes() const override;
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override { return SlgHudProcess::CampUnit; }
  std::int32_t TileIndex() const override;
  SlgTileSize Size() const override;
  bool Equals(const ISlgAoiUnitInfo* other) const override;
  // Every wire field: tile, owner, skin, gate level, the defence values with
  // the time of their last change, invincibility and decoration (an absent
  // optional field equals its read default).
  bool Equals(const SlgAoiCampUnitInfoNotify* other) const;

  const std::string& PlayerUid() const override;
  const std::string& PlayerName() const override;
  const std::string& ClanUid() const override;
  const std::string& ClanName() const override;

  // BornInvincible, or the server clock before InvincibleEndTime.
  bool IsInvincible() const override;
  bool IsInvincibleAt(std::int64_t nowSeconds) const;

  // The SlgSkin row of SkinId; null without one.
  const SlgSkinRow* SkinConfig() const;
  // The HUD label from ClanName and PlayerName.
  const std::string& Label() const;

 private:
  friend class SlgAoiCampUnitInfoNotify;
  SlgAoiCampUnitInfoNotifyExt() = default;
  SlgAoiCampUnitInfoNotifyExt(const SlgAoiCampUnitInfoNotifyExt&) = default;
  SlgAoiCampUnitInfoNotifyExt& operator=(const SlgAoiCampUnitInfoNotifyExt&) = default;
  ~SlgAoiCampUnitInfoNotifyExt() = default;

  const SlgAoiCampUnitInfoNotify& Record() const;

  detail_SlgAoiUnitExt::RowCache<SlgSkinRow> skin_;
  detail_SlgAoiUnitExt::LabelCache label_;
};

// A stronghold: the stronghold model, the own or the other icon.
class SlgAoiStrongholdUnitInfoNotifyExt : public ISlgAoiUnitInfo, public ISlgPlayerUnitInfo {
 public:
  std::optional<std::string> GetModelRes() const override;
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override { return SlgHudProcess::StrongholdUnit; }
  std::int32_t TileIndex() const override;
  SlgTileSize Size() const override;
  bool Equals(const ISlgAoiUnitInfo* other) const override;
  // Same tile and owner.
  bool Equals(const SlgAoiStrongholdUnitInfoNotify* other) const;

  const std::string& PlayerUid() const override;
  const std::string& PlayerName() const override;
  const std::string& ClanUid() const override;
  const std::string& ClanName() const override;

  const std::string& Label() const;

 private:
  friend class SlgAoiStrongholdUnitInfoNotify;
  SlgAoiStrongholdUnitInfoNotifyExt() = default;
  SlgAoiStrongholdUnitInfoNotifyExt(const SlgAoiStrongholdUnitInfoNotifyExt&) = default;
  SlgAoiStrongholdUnitInfoNotifyExt& operator=(const SlgAoiStrongholdUnitInfoNotifyExt&) = default;
  ~SlgAoiStrongholdUnitInfoNotifyExt() = default;

  const SlgAoiStrongholdUnitInfoNotify& Record() const;

  detail_SlgAoiUnitExt::LabelCache label_;
};

// A temporary camp: the temporary-camp model, the own or the other icon.
class SlgAoiTempCampUnitInfoNotifyExt : public ISlgAoiUnitInfo,
                                        public ISlgPlayerUnitInfo,
                                        public ISlgTempCampInfo,
                                        public ISlgDefenseInfo {
 public:
  // The view members of the record's optional fields (the defence figures) are the record's own accessors.
  std::optional<std::string> GetModelRes() const override;
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override { return SlgHudProcess::TempCampUnit; }
  std::int32_t TileIndex() const override;
  SlgTileSize Size() const override;
  bool Equals(const ISlgAoiUnitInfo* other) const override;
  // Every wire field: tile, owner, build end, gate level, the defence values
  // with the time of their last change and decoration.
  bool Equals(const SlgAoiTempCampUnitInfoNotify* other) const;

  const std::string& PlayerUid() const override;
  const std::string& PlayerName() const override;
  const std::string& ClanUid() const override;
  const std::string& ClanName() const override;

  std::uint32_t BuildEndTime() const override;

  const std::string& Label() const;

 private:
  friend class SlgAoiTempCampUnitInfoNotify;
  SlgAoiTempCampUnitInfoNotifyExt() = default;
  SlgAoiTempCampUnitInfoNotifyExt(const SlgAoiTempCampUnitInfoNotifyExt&) = default;
  SlgAoiTempCampUnitInfoNotifyExt& operator=(const SlgAoiTempCampUnitInfoNotifyExt&) = default;
  ~SlgAoiTempCampUnitInfoNotifyExt() = default;

  const SlgAoiTempCampUnitInfoNotify& Record() const;

  detail_SlgAoiUnitExt::LabelCache label_;
};

// The footprint held by a game-rule array: its first two elements (1 for a
// missing one).
SlgTileSize SlgTileSizeOf(const std::vector<std::int32_t>& rule);

}  // namespace pbproto
