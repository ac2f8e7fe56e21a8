// The hand-written halves of the world overview marker and the tile detail
// pushes. A detail names its tile, its centre tile, the march target, the
// detail panel and the unit's full name; texts, rows and world facts come
// from the installed world-map rules (SlgUnitRules.h).
//
//   const pbproto::ISlgUnitDetailInfo& detail = campDetail;
//   ShowPanel(detail.GetDetailPanelName(), detail.GetFullName().value_or(""));
//   MarchTo(detail.DestinationTileIndex());
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/messages/SlgUnitViews.h"

namespace pbproto {

class SlgOwnerCampTinyInfoNotify;
class SlgCastleUnitDetailNotify;
class SlgResourceDetailNotify;
class SlgMonsterDetailNotify;
class SlgStrongholdDetailNotify;
class SlgCampDetailNotify;
class SlgTempCampDetailNotify;
class SlgDetailInvalidNotify;

// An overview marker of a camp: no model, the ally camp icon, the owner-camp
// HUD (an icon without a label).
class SlgOwnerCampTinyInfoNotifyExt : public IOverviewUnitInfo {
 public:
  std::optional<std::string> GetModelRes() const override;
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override;
  std::int32_t TileIndex() const override;

 private:
  friend class SlgOwnerCampTinyInfoNotify;
  SlgOwnerCampTinyInfoNotifyExt() = default;
  SlgOwnerCampTinyInfoNotifyExt(const SlgOwnerCampTinyInfoNotifyExt&) = default;
  SlgOwnerCampTinyInfoNotifyExt& operator=(const SlgOwnerCampTinyInfoNotifyExt&) = default;
  ~SlgOwnerCampTinyInfoNotifyExt() = default;

  const SlgOwnerCampTinyInfoNotify& Record() const;
};

// The castle on a tile: the march target is its centre; its name is the
// castle model's full name.
class SlgCastleUnitDetailNotifyExt : public ISlgUnitDetailInfo {
 public:
  std::int32_t DestinationTileIndex() const override;
  std::int32_t TileIndex() const override;
  std::int32_t CenterTitleIndex() const override;
  std::string GetDetailPanelName() const override;
  std::optional<std::string> GetFullName() const override;

 private:
  friend class SlgCastleUnitDetailNotify;
  SlgCastleUnitDetailNotifyExt() = default;
  SlgCastleUnitDetailNotifyExt(const SlgCastleUnitDetailNotifyExt&) = default;
  SlgCastleUnitDetailNotifyExt& operator=(const SlgCastleUnitDetailNotifyExt&) = default;
  ~SlgCastleUnitDetailNotifyExt() = default;

  const SlgCastleUnitDetailNotify& Record() const;
};

// A resource point: named by its SlgUnitResource row (none without one).
class SlgResourceDetailNotifyExt : public ISlgUnitDetailInfo {
 public:
  std::int32_t DestinationTileIndex() const override;
  std::int32_t TileIndex() const override;
  std::int32_t CenterTitleIndex() const override;
  std::string GetDetailPanelName() const override;
  std::optional<std::string> GetFullName() const override;
  // Whether the resource is held by group `clanUid`: by the player's own group
  // instead when the resource has no player; never when no group holds it.
  bool IsOccupied(std::string_view clanUid) const;

 private:
  friend class SlgResourceDetailNotify;
  SlgResourceDetailNotifyExt() = default;
  SlgResourceDetailNotifyExt(const SlgResourceDetailNotifyExt&) = default;
  SlgResourceDetailNotifyExt& operator=(const SlgResourceDetailNotifyExt&) = default;
  ~SlgResourceDetailNotifyExt() = default;

  const SlgResourceDetailNotify& Record() const;
};

// A monster: named by its SlgUnitMonster row, with the row's power (0
// without one).
class SlgMonsterDetailNotifyExt : public ISlgUnitDetailInfo, public ISlgHasPowerDetailInfo {
 public:
  std::int32_t DestinationTileIndex() const override;
  std::int32_t TileIndex() const override;
  std::int32_t CenterTitleIndex() const override;
  std::string GetDetailPanelName() const override;
  std::optional<std::string> GetFullName() const override;
  std::int64_t GetPower() const override;
  // The march behaviour whose cost the march-order dialog asks for attacking
  // the monster: by its tag (snake, rhino) or else by the rally challenges left.
  CoachCostParam GetCostParam() const;

 private:
  friend class SlgMonsterDetailNotify;
  SlgMonsterDetailNotifyExt() = default;
  SlgMonsterDetailNotifyExt(const SlgMonsterDetailNotifyExt&) = default;
  SlgMonsterDetailNotifyExt& operator=(const SlgMonsterDetailNotifyExt&) = default;
  ~SlgMonsterDetailNotifyExt() = default;

  const SlgMonsterDetailNotify& Record() const;
};

// A stronghold: titled with its player's name.
class SlgStrongholdDetailNotifyExt : public ISlgUnitDetailInfo {
 public:
  std::int32_t DestinationTileIndex() const override;
  std::int32_t TileIndex() const override;
  std::int32_t CenterTitleIndex() const override;
  std::string GetDetailPanelName() const override;
  std::optional<std::string> GetFullName() const override;

 private:
  friend class SlgStrongholdDetailNotify;
  SlgStrongholdDetailNotifyExt() = default;
  SlgStrongholdDetailNotifyExt(const SlgStrongholdDetailNotifyExt&) = default;
  SlgStrongholdDetailNotifyExt& operator=(const SlgStrongholdDetailNotifyExt&) = default;
  ~SlgStrongholdDetailNotifyExt() = default;

  const SlgStrongholdDetailNotify& Record() const;
};

// A camp: the march target is its centre; titled with its player's name.
class SlgCampDetailNotifyExt : public ISlgUnitDetailInfo {
 public:
  std::int32_t DestinationTileIndex() const override;
  std::int32_t TileIndex() const override;
  std::int32_t CenterTitleIndex() const override;
  std::string GetDetailPanelName() const override;
  std::optional<std::string> GetFullName() const override;

 private:
  friend class SlgCampDetailNotify;
  SlgCampDetailNotifyExt() = default;
  SlgCampDetailNotifyExt(const SlgCampDetailNotifyExt&) = default;
  SlgCampDetailNotifyExt& operator=(const SlgCampDetailNotifyExt&) = default;
  ~SlgCampDetailNotifyExt() = default;

  const SlgCampDetailNotify& Record() const;
};

// A temporary camp: as a camp, with its build end.
class SlgTempCampDetailNotifyExt : public ISlgUnitDetailInfo, public ISlgTempCampInfo {
 public:
  std::int32_t DestinationTileIndex() const override;
  std::int32_t TileIndex() const override;
  std::int32_t CenterTitleIndex() const override;
  std::string GetDetailPanelName() const override;
  std::optional<std::string> GetFullName() const override;
  std::uint32_t BuildEndTime() const override;

 private:
  friend class SlgTempCampDetailNotify;
  SlgTempCampDetailNotifyExt() = default;
  SlgTempCampDetailNotifyExt(const SlgTempCampDetailNotifyExt&) = default;
  SlgTempCampDetailNotifyExt& operator=(const SlgTempCampDetailNotifyExt&) = default;
  ~SlgTempCampDetailNotifyExt() = default;

  const SlgTempCampDetailNotify& Record() const;
};

// Nothing (any longer) stands on the tile.
class SlgDetailInvalidNotifyExt : public ISlgUnitDetailInfo {
 public:
  std::int32_t DestinationTileIndex() const override;
  std::int32_t TileIndex() const override;
  std::int32_t CenterTitleIndex() const override;
  std::string GetDetailPanelName() const override;
  std::optional<std::string> GetFullName() const override;

 private:
  friend class SlgDetailInvalidNotify;
  SlgDetailInvalidNotifyExt() = default;
  SlgDetailInvalidNotifyExt(const SlgDetailInvalidNotifyExt&) = default;
  SlgDetailInvalidNotifyExt& operator=(const SlgDetailInvalidNotifyExt&) = default;
  ~SlgDetailInvalidNotifyExt() = default;

  const SlgDetailInvalidNotify& Record() const;
};

}  // namespace pbproto
