#include "net/messages/SlgMovableUnitExt.h"

#include "net/messages/slgcoach.pb.h"

namespace pbproto {

// Each Ext class is a base of its record only (its constructors are private
// to the record), so the downcasts always name the right object.

// --- march team ---

const SlgCoachInfoNotify& SlgCoachInfoNotifyExt::Record() const {
  return static_cast<const SlgCoachInfoNotify&>(*this);
}
SlgCoachInfoNotify& SlgCoachInfoNotifyExt::MutableRecord() { return static_cast<SlgCoachInfoNotify&>(*this); }

const SlgSkinRow* SlgCoachInfoNotifyExt::SkinConfig() const {
  const std::int32_t skinId = Record().SkinId;
  if (!skin_.row || skin_.key != skinId) {
    skin_.row = GetSlgUnitRules().FindSkin(skinId);
    skin_.key = skinId;
  }
  return skin_.row.get();
}
const std::string& SlgCoachInfoNotifyExt::TitleName() const {
  return title_.Get(Record().ClanName, Record().PlayerName);
}
std::optional<std::string> SlgCoachInfoNotifyExt::GetModelRes() const {
  const SlgSkinRow* row = SkinConfig();
  if (!row) return std::nullopt;
  return row->Model;
}
std::string SlgCoachInfoNotifyExt::GetIconRes() const {
  const SlgUnitRules& rules = GetSlgUnitRules();
  const SlgUnitParameters& p = rules.Parameters();
  switch (rules.GetAlignment(Record().PlayerUid, Record().ClanUid)) {
    case SlgAlignment::Self: return p.SlgCoachSelfIconRes;
    case SlgAlignment::Ally: return p.SlgCoachAllyIconRes;
    default: return p.SlgCoachOtherIconRes;
  }
}
SlgHudProcess SlgCoachInfoNotifyExt::GetHudProcess() const {
  return Record().Id == kCoachPreviewSkinId ? SlgHudProcess::None : SlgHudProcess::CoachUnit;
}
const std::string& SlgCoachInfoNotifyExt::PlayerUid() const { return Record().PlayerUid; }
const std::string& SlgCoachInfoNotifyExt::PlayerName() const { return Record().PlayerName; }
const std::string& SlgCoachInfoNotifyExt::ClanUid() const { return Record().ClanUid; }
const std::string& SlgCoachInfoNotifyExt::ClanName() const { return Record().ClanName; }
const std::string& SlgCoachInfoNotifyExt::Id() const { return Record().Id; }
std::int32_t SlgCoachInfoNotifyExt::StartTileIndex() const { return Record().StartTileIndex; }
void SlgCoachInfoNotifyExt::SetStartTileIndex(std::int32_t tileIndex) { MutableRecord().StartTileIndex = tileIndex; }
std::int32_t SlgCoachInfoNotifyExt::TargetTileIndex() const { return Record().TargetTileIndex; }
void SlgCoachInfoNotifyExt::SetTargetTileIndex(std::int32_t tileIndex) { MutableRecord().TargetTileIndex = tileIndex; }
std::uint32_t SlgCoachInfoNotifyExt::MoveStartTime() const { return Record().MoveStartTime; }
void SlgCoachInfoNotifyExt::SetMoveStartTime(std::uint32_t time) { MutableRecord().MoveStartTime = time; }
std::uint32_t SlgCoachInfoNotifyExt::MoveEndTime() const { return Record().MoveEndTime; }
void SlgCoachInfoNotifyExt::SetMoveEndTime(std::uint32_t time) { MutableRecord().MoveEndTime = time; }

// --- scout ---

const SlgScoutInfoNotify& SlgScoutInfoNotifyExt::Record() const {
  return static_cast<const SlgScoutInfoNotify&>(*this);
}
SlgScoutInfoNotify& SlgScoutInfoNotifyExt::MutableRecord() { return static_cast<SlgScoutInfoNotify&>(*this); }

std::optional<std::string> SlgScoutInfoNotifyExt::GetModelRes() const {
  const SlgUnitRules& rules = GetSlgUnitRules();
  const SlgUnitParameters& p = rules.Parameters();
  switch (rules.GetAlignment(Record().PlayerUid, Record().ClanUid)) {
    case SlgAlignment::Self:
    case SlgAlignment::Ally: return p.SlgScoutAllyModelRes;
    default: return p.SlgScoutEnemyModelRes;
  }
}
std::string SlgScoutInfoNotifyExt::GetIconRes() const {
  const SlgUnitRules& rules = GetSlgUnitRules();
  const SlgUnitParameters& p = rules.Parameters();
  switch (rules.GetAlignment(Record().PlayerUid, Record().ClanUid)) {
    case SlgAlignment::Self: return p.SlgScoutSelfIconRes;
    case SlgAlignment::Ally: return p.SlgScoutAllyIconRes;
    default: return p.SlgScoutOtherIconRes;
  }
}
const std::string& SlgScoutInfoNotifyExt::PlayerUid() const { return Record().PlayerUid; }
const std::string& SlgScoutInfoNotifyExt::PlayerName() const { return Record().PlayerName; }
const std::string& SlgScoutInfoNotifyExt::ClanUid() const { return Record().ClanUid; }
const std::string& SlgScoutInfoNotifyExt::ClanName() const { return Record().ClanName; }
const std::string& SlgScoutInfoNotifyExt::Id() const { return Record().Id; }
std::int32_t SlgScoutInfoNotifyExt::StartTileIndex() const { return Record().StartTileIndex; }
void SlgScoutInfoNotifyExt::SetStartTileIndex(std::int32_t tileIndex) { MutableRecord().StartTileIndex = tileIndex; }
std::int32_t SlgScoutInfoNotifyExt::TargetTileIndex() const { return Record().TargetTileIndex; }
void SlgScoutInfoNotifyExt::SetTargetTileIndex(std::int32_t tileIndex) { MutableRecord().TargetTileIndex = tileIndex; }
std::uint32_t SlgScoutInfoNotifyExt::MoveStartTime() const { return Record().MoveStartTime; }
void SlgScoutInfoNotifyExt::SetMoveStartTime(std::uint32_t time) { MutableRecord().MoveStartTime = time; }
std::uint32_t SlgScoutInfoNotifyExt::MoveEndTime() const { return Record().MoveEndTime; }
void SlgScoutInfoNotifyExt::SetMoveEndTime(std::uint32_t time) { MutableRecord().MoveEndTime = time; }

}  // namespace pbproto
