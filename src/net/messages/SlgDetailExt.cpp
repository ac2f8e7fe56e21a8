/*
 * Answers what the tile detail panel needs for whatever lies on a tile: which panel to open, its
 * title, the tile it stands for and the tile to head for. Each class reads its fields through
 * Record() and asks GetSlgUnitRules() for names, tips and table rows. Nothing is cached here, so a
 * table row is looked up again at each call and held just long enough to copy a value out of it.
 * Two methods go further and make decisions: resource occupation and the cost type of attacking a
 * monster.
 */
#include "net/messages/SlgDetailExt.h"

#include "net/messages/SlgUnitRules.h"
#include "net/messages/enums.pb.h"
#include "net/messages/slgworld.pb.h"

namespace pbproto {

namespace detail_SlgDetailExt {

// Copies the name, so the result outlives the row. A missing row gives nullopt, while a row with
// an empty name gives a present empty string; callers can tell the two apart.
std::optional<std::string> RowName(const std::shared_ptr<const SlgUnitRow>& row) {
  if (!row) return std::nullopt;
  return row->Name;
}

}  // namespace detail_SlgDetailExt

// Each Ext class is a base of its record only (its constructors are private
// to the record), so the downcast always names the right object.

const SlgOwnerCampTinyInfoNotify& SlgOwnerCampTinyInfoNotifyExt::Record() const {
  return static_cast<const SlgOwnerCampTinyInfoNotify&>(*this);
}
std::optional<std::string> SlgOwnerCampTinyInfoNotifyExt::GetModelRes() const { return std::nullopt; }
// The ally icon is fixed here and no alignment is worked out, unlike the icon of a camp unit on
// the map.
std::string SlgOwnerCampTinyInfoNotifyExt::GetIconRes() const { return GetSlgUnitRules().Parameters().SlgCampAllyIconRes; }
SlgHudProcess SlgOwnerCampTinyInfoNotifyExt::GetHudProcess() const { return SlgHudProcess::OwnerCampUnit; }
std::int32_t SlgOwnerCampTinyInfoNotifyExt::TileIndex() const { return Record().TileIndex; }

// --- castle ---

const SlgCastleUnitDetailNotify& SlgCastleUnitDetailNotifyExt::Record() const {
  return static_cast<const SlgCastleUnitDetailNotify&>(*this);
}
// Castles, camps and temporary camps carry a centre tile apart from the tile of the detail, and
// the destination is that centre. Resources, monsters, strongholds and empty tiles answer with
// TileIndex for both.
std::int32_t SlgCastleUnitDetailNotifyExt::DestinationTileIndex() const { return Record().CenterTitleIndex; }
std::int32_t SlgCastleUnitDetailNotifyExt::TileIndex() const { return Record().TileIndex; }
std::int32_t SlgCastleUnitDetailNotifyExt::CenterTitleIndex() const { return Record().CenterTitleIndex; }
// The panel names in these classes are fixed keys, not display text, so they must stay in step
// with the names the panels are known by.
std::string SlgCastleUnitDetailNotifyExt::GetDetailPanelName() const { return "TileDetailCastlePanel"; }
std::optional<std::string> SlgCastleUnitDetailNotifyExt::GetFullName() const {
  return GetSlgUnitRules().GetCastleFullName(Record().CastleId);
}

// --- resource ---

const SlgResourceDetailNotify& SlgResourceDetailNotifyExt::Record() const {
  return static_cast<const SlgResourceDetailNotify&>(*this);
}
std::int32_t SlgResourceDetailNotifyExt::DestinationTileIndex() const { return Record().TileIndex; }
std::int32_t SlgResourceDetailNotifyExt::TileIndex() const { return Record().TileIndex; }
std::int32_t SlgResourceDetailNotifyExt::CenterTitleIndex() const { return Record().TileIndex; }
std::string SlgResourceDetailNotifyExt::GetDetailPanelName() const { return "TileDetailResUnitPanel"; }
std::optional<std::string> SlgResourceDetailNotifyExt::GetFullName() const {
  // The temporary shared_ptr lives until the end of this statement, which is long enough for
  // RowName to copy the name.
  return detail_SlgDetailExt::RowName(GetSlgUnitRules().FindResourceUnit(Record().UnitId));
}

// Tells whether the clan occupies this resource. The caller's clanUid counts only when the detail
// names a player; otherwise the player's own group uid takes its place.
bool SlgResourceDetailNotifyExt::IsOccupied(std::string_view clanUid) const {
  const SlgResourceDetailNotify& detail = Record();
  // Declared outside the if block because clanUid may be made to view it. Inside the block the
  // string would be destroyed before the comparison below reads it.
  std::string ownGroup;
  // With an empty PlayerUid, own group "g1" and occupier "g1", the answer is true whatever the
  // caller passed. With a PlayerUid set and "g2" passed, the same occupier gives false.
  if (detail.PlayerUid.empty()) {
    ownGroup = GetSlgUnitRules().GetOwnGroupUid();
    clanUid = ownGroup;
  }
  // Must come before the comparison: an unoccupied resource and an empty clan uid would otherwise
  // match as equal strings.
  if (detail.OccupyClanUid.empty()) return false;
  return detail.OccupyClanUid == clanUid;
}

// --- monster ---

const SlgMonsterDetailNotify& SlgMonsterDetailNotifyExt::Record() const {
  return static_cast<const SlgMonsterDetailNotify&>(*this);
}
std::int32_t SlgMonsterDetailNotifyExt::DestinationTileIndex() const { return Record().TileIndex; }
std::int32_t SlgMonsterDetailNotifyExt::TileIndex() const { return Record().TileIndex; }
std::int32_t SlgMonsterDetailNotifyExt::CenterTitleIndex() const { return Record().TileIndex; }
std::string SlgMonsterDetailNotifyExt::GetDetailPanelName() const { return "TileDetailMonsterUnitPanel"; }
std::optional<std::string> SlgMonsterDetailNotifyExt::GetFullName() const {
  return detail_SlgDetailExt::RowName(GetSlgUnitRules().FindMonsterUnit(Record().UnitId));
}
// A monster without a row reports power 0, so 0 can mean either an unknown unit or a row that says
// 0.
std::int64_t SlgMonsterDetailNotifyExt::GetPower() const {
  std::shared_ptr<const SlgUnitRow> row = GetSlgUnitRules().FindMonsterUnit(Record().UnitId);
  return row ? row->Power : 0;
}

// Picks the cost type from the monster's tag. The order of the tests matters: the two special tags
// are settled first, so the daily count never affects them.
CoachCostParam SlgMonsterDetailNotifyExt::GetCostParam() const {
  const SlgUnitRules& rules = GetSlgUnitRules();
  const SlgUnitParameters& p = rules.Parameters();
  const std::int32_t tag = Record().UnitMonsterTag();
  CoachCostParam param;
  // If both tag parameters held the same value, this first test would win and the rhino branch
  // would not be reached.
  if (tag == p.MonsterTagSnake) {
    param.Type = CoachBehaviorCostType::CoachBehaviorCostAttackSnake;
  } else if (tag == p.MonsterTagRhino) {
    // The remaining daily count is asked for by tag. A count of 0 or less gives the exhausted
    // type, and a count of 1 still gives the ordinary mobilize type.
    param.Type = CoachBehaviorCostType::CoachBehaviorCostAttackRhino;
  } else if (rules.GetAssembleMonsterDailyChallengeRemindTimesByTag(tag) < 1) {
    param.Type = CoachBehaviorCostType::CoachBehaviorCostMobilizeMonsterExhausted;
  } else {
    param.Type = CoachBehaviorCostType::CoachBehaviorCostMobilizeMonster;
  }
  // The result carries no tile of its own; a caller that needs the monster's tile takes it from
  // TileIndex().
  param.DestTileIndex = 0;
  return param;
}

// --- stronghold ---

const SlgStrongholdDetailNotify& SlgStrongholdDetailNotifyExt::Record() const {
  return static_cast<const SlgStrongholdDetailNotify&>(*this);
}
std::int32_t SlgStrongholdDetailNotifyExt::DestinationTileIndex() const { return Record().TileIndex; }
std::int32_t SlgStrongholdDetailNotifyExt::TileIndex() const { return Record().TileIndex; }
std::int32_t SlgStrongholdDetailNotifyExt::CenterTitleIndex() const { return Record().TileIndex; }
std::string SlgStrongholdDetailNotifyExt::GetDetailPanelName() const { return "TileDetailStrongholdUnitPanel"; }
std::optional<std::string> SlgStrongholdDetailNotifyExt::GetFullName() const {
  // The title is built from a tip key and the owner's name at each call, so it follows a changed
  // PlayerName. The camp and temporary camp titles work the same way with their own keys.
  return GetSlgUnitRules().FormatTip("SlgStrongholdDetailPanelTitle", {Record().PlayerName});
}

// --- camp ---

const SlgCampDetailNotify& SlgCampDetailNotifyExt::Record() const { return static_cast<const SlgCampDetailNotify&>(*this); }
// The destination is the centre even when the detail was opened on another tile of the camp;
// TileIndex() still reports the record's own tile.
std::int32_t SlgCampDetailNotifyExt::DestinationTileIndex() const { return Record().CenterTitleIndex; }
std::int32_t SlgCampDetailNotifyExt::TileIndex() const { return Record().TileIndex; }
std::int32_t SlgCampDetailNotifyExt::CenterTitleIndex() const { return Record().CenterTitleIndex; }
std::string SlgCampDetailNotifyExt::GetDetailPanelName() const { return "TileDetailCampUnitPanel"; }
std::optional<std::string> SlgCampDetailNotifyExt::GetFullName() const {
  return GetSlgUnitRules().FormatTip("SlgCampDetailPanelTitle", {Record().PlayerName});
}

// --- temporary camp ---

const SlgTempCampDetailNotify& SlgTempCampDetailNotifyExt::Record() const {
  return static_cast<const SlgTempCampDetailNotify&>(*this);
}
std::int32_t SlgTempCampDetailNotifyExt::DestinationTileIndex() const { return Record().CenterTitleIndex; }
std::int32_t SlgTempCampDetailNotifyExt::TileIndex() const { return Record().TileIndex; }
std::int32_t SlgTempCampDetailNotifyExt::CenterTitleIndex() const { return Record().CenterTitleIndex; }
std::string SlgTempCampDetailNotifyExt::GetDetailPanelName() const { return "TileDetailTempCampUnitPanel"; }
std::optional<std::string> SlgTempCampDetailNotifyExt::GetFullName() const {
  return GetSlgUnitRules().FormatTip("SlgTempCampDetailPanelTitle", {Record().PlayerName});
}
// Passes on the raw time from the record; whether the building is finished is left for the caller
// to work out.
std::uint32_t SlgTempCampDetailNotifyExt::BuildEndTime() const { return Record().BuildEndTime; }

// --- nothing there ---

const SlgDetailInvalidNotify& SlgDetailInvalidNotifyExt::Record() const {
  return static_cast<const SlgDetailInvalidNotify&>(*this);
}
// An empty tile has no centre of its own, so the three tile getters agree.
std::int32_t SlgDetailInvalidNotifyExt::DestinationTileIndex() const { return Record().TileIndex; }
std::int32_t SlgDetailInvalidNotifyExt::TileIndex() const { return Record().TileIndex; }
std::int32_t SlgDetailInvalidNotifyExt::CenterTitleIndex() const { return Record().TileIndex; }
std::string SlgDetailInvalidNotifyExt::GetDetailPanelName() const { return "TileDetailEmptyPanel"; }
std::optional<std::string> SlgDetailInvalidNotifyExt::GetFullName() const {
  // This title needs no arguments, so it uses the plain tip lookup and not FormatTip.
  return GetSlgUnitRules().GetTip("SlgEmptyDetailPanelTitle");
}

}  // namespace pbproto
