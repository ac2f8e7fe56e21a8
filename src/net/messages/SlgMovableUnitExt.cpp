/*
 * Answers the world map's questions about march teams and scouts by downcasting from the Ext base
 * and working on the record's own fields. One template serves the owner and move fields of both;
 * model, icon and HUD are chosen per type, from the skin row or the owner's alignment. Alignment
 * and parameters are asked of the rules in use on each call, while the march team keeps its skin
 * row and title in caches.
 */
#include "net/messages/SlgMovableUnitExt.h"

#include "net/messages/slgcoach.pb.h"

namespace pbproto {

// Each Ext class is a base of its record only (its constructors are private
// to the record), so the downcasts always name the right object.

namespace detail_SlgMovableUnitExt {

template <class Record>
const Record& MovableRecordFields<Record>::Fields() const {
  return static_cast<const Record&>(*this);
}
template <class Record>
Record& MovableRecordFields<Record>::MutableFields() {
  return static_cast<Record&>(*this);
}
template <class Record>
const std::string& MovableRecordFields<Record>::PlayerUid() const {
  // In the record the field PlayerUid hides the getter of the same name, so this reads the data
  // and does not call itself. The other accessors rely on the same lookup.
  return Fields().PlayerUid;
}
template <class Record>
const std::string& MovableRecordFields<Record>::PlayerName() const {
  return Fields().PlayerName;
}
template <class Record>
const std::string& MovableRecordFields<Record>::ClanUid() const {
  return Fields().ClanUid;
}
template <class Record>
const std::string& MovableRecordFields<Record>::ClanName() const {
  return Fields().ClanName;
}
template <class Record>
const std::string& MovableRecordFields<Record>::Id() const {
  return Fields().Id;
}
template <class Record>
std::int32_t MovableRecordFields<Record>::StartTileIndex() const {
  return Fields().StartTileIndex;
}
template <class Record>
void MovableRecordFields<Record>::SetStartTileIndex(std::int32_t tileIndex) {
  MutableFields().StartTileIndex = tileIndex;
}
template <class Record>
std::int32_t MovableRecordFields<Record>::TargetTileIndex() const {
  return Fields().TargetTileIndex;
}
template <class Record>
void MovableRecordFields<Record>::SetTargetTileIndex(std::int32_t tileIndex) {
  MutableFields().TargetTileIndex = tileIndex;
}
template <class Record>
std::uint32_t MovableRecordFields<Record>::MoveStartTime() const {
  return Fields().MoveStartTime;
}
template <class Record>
void MovableRecordFields<Record>::SetMoveStartTime(std::uint32_t time) {
  MutableFields().MoveStartTime = time;
}
template <class Record>
std::uint32_t MovableRecordFields<Record>::MoveEndTime() const {
  return Fields().MoveEndTime;
}
template <class Record>
void MovableRecordFields<Record>::SetMoveEndTime(std::uint32_t time) {
  // Times are in seconds and stored unchecked. While the end is not after the start,
  // SlgInfoExtension::GetTime returns 1 and the unit stands on its target tile.
  MutableFields().MoveEndTime = time;
}

// The members are defined in this file only, and the header declares both instantiations extern.
// Another movable record needs a line here, below the definitions, and one in the header.
template class MovableRecordFields<SlgCoachInfoNotify>;
template class MovableRecordFields<SlgScoutInfoNotify>;

}  // namespace detail_SlgMovableUnitExt

// --- march team ---

const SlgCoachInfoNotify& SlgCoachInfoNotifyExt::Record() const { return static_cast<const SlgCoachInfoNotify&>(*this); }
SlgCoachInfoNotify& SlgCoachInfoNotifyExt::MutableRecord() { return static_cast<SlgCoachInfoNotify&>(*this); }

const SlgSkinRow* SlgCoachInfoNotifyExt::SkinConfig() const {
  const std::int32_t skinId = Record().SkinId;
  // A missing row is not remembered, so the lookup repeats on each call until the rules supply
  // one. A found row stays until SkinId changes, even if other rules are installed meanwhile. The
  // cache holds the row behind the returned pointer, so do not keep that pointer across a change
  // of SkinId.
  if (!skin_.row || skin_.key != skinId) {
    skin_.row = GetSlgUnitRules().FindSkin(skinId);
    skin_.key = skinId;
  }
  return skin_.row.get();
}
const std::string& SlgCoachInfoNotifyExt::TitleName() const { return title_.Get(Record().ClanName, Record().PlayerName); }
std::optional<std::string> SlgCoachInfoNotifyExt::GetModelRes() const {
  const SlgSkinRow* row = SkinConfig();
  // Only a missing row gives no value; a row with an empty Model gives an empty string.
  if (!row) return std::nullopt;
  return row->Model;
}
std::string SlgCoachInfoNotifyExt::GetIconRes() const {
  const SlgUnitRules& rules = GetSlgUnitRules();
  const SlgUnitParameters& p = rules.Parameters();
  switch (rules.GetAlignment(Record().PlayerUid, Record().ClanUid)) {
    case SlgAlignment::Self:
      return p.SlgCoachSelfIconRes;
    case SlgAlignment::Ally:
      return p.SlgCoachAllyIconRes;
    // Covers Enemy and also Neutral, an owner with neither player nor clan uid.
    default:
      return p.SlgCoachOtherIconRes;
  }
}
SlgHudProcess SlgCoachInfoNotifyExt::GetHudProcess() const {
  // The constant is compared with the unit's Id, despite its name; SkinId plays no part.
  return Record().Id == kCoachPreviewSkinId ? SlgHudProcess::None : SlgHudProcess::CoachUnit;
}

// --- scout ---

const SlgScoutInfoNotify& SlgScoutInfoNotifyExt::Record() const { return static_cast<const SlgScoutInfoNotify&>(*this); }
SlgScoutInfoNotify& SlgScoutInfoNotifyExt::MutableRecord() { return static_cast<SlgScoutInfoNotify&>(*this); }

std::optional<std::string> SlgScoutInfoNotifyExt::GetModelRes() const {
  const SlgUnitRules& rules = GetSlgUnitRules();
  const SlgUnitParameters& p = rules.Parameters();
  switch (rules.GetAlignment(Record().PlayerUid, Record().ClanUid)) {
    case SlgAlignment::Self:
    // Own and allied scouts share a model and are told apart by GetIconRes. Neutral scouts get the
    // enemy model.
    case SlgAlignment::Ally:
      return p.SlgScoutAllyModelRes;
    default:
      return p.SlgScoutEnemyModelRes;
  }
}
std::string SlgScoutInfoNotifyExt::GetIconRes() const {
  const SlgUnitRules& rules = GetSlgUnitRules();
  const SlgUnitParameters& p = rules.Parameters();
  switch (rules.GetAlignment(Record().PlayerUid, Record().ClanUid)) {
    case SlgAlignment::Self:
      return p.SlgScoutSelfIconRes;
    case SlgAlignment::Ally:
      return p.SlgScoutAllyIconRes;
    default:
      return p.SlgScoutOtherIconRes;
  }
}

}  // namespace pbproto
