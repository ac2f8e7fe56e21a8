// The world-map unit views: the world systems and screens read castles, area
// units, marches, tile details and the player's own camps only through these
// interfaces, which the world-map wire messages implement. What a view needs
// of the world model, the tables and the client parameters it asks of the
// installed world-map rules (SlgUnitRules.h).
//
//   void Draw(const pbproto::ISlgUnitInfo& unit) {
//     if (auto model = unit.GetModelRes()) LoadModel(*model);
//     SetIcon(unit.GetIconRes());
//     UseHud(unit.GetHudProcess());   // the world's shared process of that kind
//   }
//   if (auto* aoi = dynamic_cast<const pbproto::ISlgAoiUnitInfo*>(&unit)) Occupy(aoi->TileIndex(), aoi->Size());
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pbproto {

enum class CoachBehaviorCostType : std::int32_t;

// How a unit's owner stands to the player.
enum class SlgAlignment : std::int32_t { Self = 0, Ally = 1, Enemy = 2, Neutral = 3 };

// The HUD process that draws a unit's icon and label: one shared instance of
// each per world, got from the world's process factory; None for no HUD.
enum class SlgHudProcess : std::int32_t {
  None,
  OwnerCampUnit,  // an icon without a label
  ResUnit,
  MonsterUnit,
  CampUnit,
  StrongholdUnit,
  TempCampUnit,
  CoachUnit,
  ScoutUnit,
  Castle,
};

// A unit's footprint in tiles, marked as occupied from its TileIndex.
struct SlgTileSize {
  std::int32_t x = 1;
  std::int32_t y = 1;
  bool operator==(const SlgTileSize&) const = default;
};

// A march behaviour and its target tile, with which the march-order dialog
// asks the server for the cost of the behaviour.
struct CoachCostParam {
  CoachBehaviorCostType Type{};
  std::int32_t DestTileIndex = 0;
  bool operator==(const CoachCostParam&) const = default;
};

// Any unit that the world map draws.
class ISlgUnitInfo {
 public:
  // The model resource string of the unit's 3D model; none for no model.
  virtual std::optional<std::string> GetModelRes() const = 0;
  // The address of the unit's HUD icon in the UI packages.
  virtual std::string GetIconRes() const = 0;
  virtual SlgHudProcess GetHudProcess() const = 0;

 protected:
  ISlgUnitInfo() = default;
  ISlgUnitInfo(const ISlgUnitInfo&) = default;
  ISlgUnitInfo& operator=(const ISlgUnitInfo&) = default;
  ~ISlgUnitInfo() = default;
};

// A unit of the overview.
class IOverviewUnitInfo : public virtual ISlgUnitInfo {
 public:
  virtual std::int32_t TileIndex() const = 0;

 protected:
  IOverviewUnitInfo() = default;
  IOverviewUnitInfo(const IOverviewUnitInfo&) = default;
  IOverviewUnitInfo& operator=(const IOverviewUnitInfo&) = default;
  ~IOverviewUnitInfo() = default;
};

// A target of a march order.
class ISlgCoachOperationInfo {
 public:
  // The tile a march team is sent to.
  virtual std::int32_t DestinationTileIndex() const = 0;

 protected:
  ISlgCoachOperationInfo() = default;
  ISlgCoachOperationInfo(const ISlgCoachOperationInfo&) = default;
  ISlgCoachOperationInfo& operator=(const ISlgCoachOperationInfo&) = default;
  ~ISlgCoachOperationInfo() = default;
};

// The target of a rally as the rally screens show it.
class ISlgAssembleTeamCamp {
 public:
  virtual bool IsMonster() const = 0;
  virtual bool IsPlayer() const = 0;
  virtual bool IsCastle() const = 0;

 protected:
  ISlgAssembleTeamCamp() = default;
  ISlgAssembleTeamCamp(const ISlgAssembleTeamCamp&) = default;
  ISlgAssembleTeamCamp& operator=(const ISlgAssembleTeamCamp&) = default;
  ~ISlgAssembleTeamCamp() = default;
};

// The detail of the unit on a tile.
class ISlgUnitDetailInfo : public virtual ISlgCoachOperationInfo {
 public:
  virtual std::int32_t TileIndex() const = 0;
  virtual std::int32_t CenterTitleIndex() const = 0;
  // The component of the detail panel in the UI package "SlgDetail".
  virtual std::string GetDetailPanelName() const = 0;
  // The unit's full name for the panel; none when it has none.
  virtual std::optional<std::string> GetFullName() const = 0;

 protected:
  ISlgUnitDetailInfo() = default;
  ISlgUnitDetailInfo(const ISlgUnitDetailInfo&) = default;
  ISlgUnitDetailInfo& operator=(const ISlgUnitDetailInfo&) = default;
  ~ISlgUnitDetailInfo() = default;
};

class ISlgHasPowerDetailInfo {
 public:
  virtual std::int64_t GetPower() const = 0;

 protected:
  ISlgHasPowerDetailInfo() = default;
  ISlgHasPowerDetailInfo(const ISlgHasPowerDetailInfo&) = default;
  ISlgHasPowerDetailInfo& operator=(const ISlgHasPowerDetailInfo&) = default;
  ~ISlgHasPowerDetailInfo() = default;
};

// A temporary camp.
class ISlgTempCampInfo {
 public:
  // When its building ends (Unix seconds).
  virtual std::uint32_t BuildEndTime() const = 0;

 protected:
  ISlgTempCampInfo() = default;
  ISlgTempCampInfo(const ISlgTempCampInfo&) = default;
  ISlgTempCampInfo& operator=(const ISlgTempCampInfo&) = default;
  ~ISlgTempCampInfo() = default;
};

// A unit that stands on the tile grid.
class ISlgAoiUnitInfo : public virtual ISlgUnitInfo {
 public:
  virtual std::int32_t TileIndex() const = 0;
  virtual SlgTileSize Size() const = 0;
  // The store's equality: the unit's own rule against a unit of the same
  // class, identity against any other.
  virtual bool Equals(const ISlgAoiUnitInfo* other) const = 0;

 protected:
  ISlgAoiUnitInfo() = default;
  ISlgAoiUnitInfo(const ISlgAoiUnitInfo&) = default;
  ISlgAoiUnitInfo& operator=(const ISlgAoiUnitInfo&) = default;
  ~ISlgAoiUnitInfo() = default;
};

// A unit that belongs to no player.
class ISlgNpcUnitInfo : public virtual ISlgAoiUnitInfo {
 protected:
  ISlgNpcUnitInfo() = default;
  ISlgNpcUnitInfo(const ISlgNpcUnitInfo&) = default;
  ISlgNpcUnitInfo& operator=(const ISlgNpcUnitInfo&) = default;
  ~ISlgNpcUnitInfo() = default;
};

// A unit that belongs to a player.
class ISlgPlayerUnitInfo : public virtual ISlgUnitInfo {
 public:
  virtual const std::string& PlayerUid() const = 0;
  virtual const std::string& PlayerName() const = 0;
  virtual const std::string& ClanUid() const = 0;
  virtual const std::string& ClanName() const = 0;

 protected:
  ISlgPlayerUnitInfo() = default;
  ISlgPlayerUnitInfo(const ISlgPlayerUnitInfo&) = default;
  ISlgPlayerUnitInfo& operator=(const ISlgPlayerUnitInfo&) = default;
  ~ISlgPlayerUnitInfo() = default;
};

// A unit with a defence value that regenerates by periods; the value now is
// SlgInfoExtension::GetCurrentDefenseValue.
class ISlgDefenseInfo {
 public:
  virtual std::int64_t DefenseValue() const = 0;
  virtual std::int64_t DefenseMax() const = 0;
  // The change per period; may be negative.
  virtual std::int64_t DefenseDeltaValue() const = 0;
  // Unix seconds of the last change; 0: no regeneration running.
  virtual std::uint32_t LastDefenseDeltaTime() const = 0;
  // Seconds per period.
  virtual std::uint32_t DefenseCD() const = 0;

 protected:
  ISlgDefenseInfo() = default;
  ISlgDefenseInfo(const ISlgDefenseInfo&) = default;
  ISlgDefenseInfo& operator=(const ISlgDefenseInfo&) = default;
  ~ISlgDefenseInfo() = default;
};

class ISlgInvincibleUnitInfo : public virtual ISlgUnitInfo {
 public:
  virtual bool IsInvincible() const = 0;

 protected:
  ISlgInvincibleUnitInfo() = default;
  ISlgInvincibleUnitInfo(const ISlgInvincibleUnitInfo&) = default;
  ISlgInvincibleUnitInfo& operator=(const ISlgInvincibleUnitInfo&) = default;
  ~ISlgInvincibleUnitInfo() = default;
};

// A unit that moves in a straight line from one tile to another during a time
// span; its position now is SlgInfoExtension::CalculatePos.
class ISlgMovableUnitInfo : public virtual ISlgUnitInfo, public virtual ISlgPlayerUnitInfo {
 public:
  virtual const std::string& Id() const = 0;
  virtual std::int32_t StartTileIndex() const = 0;
  virtual void SetStartTileIndex(std::int32_t tileIndex) = 0;
  virtual std::int32_t TargetTileIndex() const = 0;
  virtual void SetTargetTileIndex(std::int32_t tileIndex) = 0;
  // Unix seconds.
  virtual std::uint32_t MoveStartTime() const = 0;
  virtual void SetMoveStartTime(std::uint32_t time) = 0;
  virtual std::uint32_t MoveEndTime() const = 0;
  virtual void SetMoveEndTime(std::uint32_t time) = 0;

 protected:
  ISlgMovableUnitInfo() = default;
  ISlgMovableUnitInfo(const ISlgMovableUnitInfo&) = default;
  ISlgMovableUnitInfo& operator=(const ISlgMovableUnitInfo&) = default;
  ~ISlgMovableUnitInfo() = default;
};

// One of the player's own camps.
class ISlgCampInfo {
 public:
  virtual std::int32_t TileIndex() const = 0;

 protected:
  ISlgCampInfo() = default;
  ISlgCampInfo(const ISlgCampInfo&) = default;
  ISlgCampInfo& operator=(const ISlgCampInfo&) = default;
  ~ISlgCampInfo() = default;
};

}  // namespace pbproto
