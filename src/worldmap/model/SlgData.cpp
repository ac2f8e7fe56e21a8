/*
 * Turns the server's world map notifications into client state and answers questions about that
 * state. An incoming message reaches its HandleNotify overload through the list at the bottom; the
 * overload writes a store, live value or plain field, or passes the message on as an event. The
 * march store also feeds back into this class: its added, updated and removed events link marches
 * to the player's teams, so a handler that writes a march need not touch the team itself. The
 * queries combine this state with the current time, the player's identity and two limit tables
 * parsed at construction. OnReset empties the account's state before the next login fills it
 * again.
 */
#include "worldmap/model/SlgData.h"

#include <algorithm>

#include "clan/UnionData.h"
#include "config/rules/WorldMap.h"
#include "config/rules/WorldMap2.h"
#include "core/EventManager.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/Refusal.h"
#include "core/ServerNumber.h"
#include "data/params/WorldmapModel.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/SlgUnitRules.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/engine/Random.h"
#include "player/PlayerData.h"
#include "widget/TableParseHelper.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/SlgWorldEvents.h"

namespace worldmap {

namespace detail_SlgData {

using Movable = std::shared_ptr<pbproto::ISlgMovableUnitInfo>;
using MovableChanged = core::CollectionChanged<Movable>;

// Gives -1 for a tag the table does not list, which keeps "no limit configured" apart from a
// configured limit of 0.
std::int32_t Limit(const std::map<std::int32_t, std::int32_t>& limits, std::int32_t tag) {
  auto it = limits.find(tag);
  return it == limits.end() ? -1 : it->second;
}

// Passes a negative limit through as -1, so callers can tell an unlisted tag from one that is used
// up. Otherwise it subtracts the defeats and stops at 0: limit 5 with 3 defeats gives 2, and limit
// 5 with 7 defeats gives 0.
std::int32_t Remind(std::int32_t limit, const core::ObservableDictionary<std::int32_t, std::int32_t>& defeats, std::int32_t tag) {
  if (limit < 0) return -1;
  // Starts at 0 so that a tag without a defeat entry counts as unused.
  std::int32_t used = 0;
  defeats.TryGetValue(tag, used);
  // The defeat count is the server's: a negative one must not overflow the subtraction.
  return std::max(0, core::ServerNumber::HeldDifference(limit, used));
}

// Sends every kind of unit detail through one event type, so a listener has to find out from Info
// which message it got. The message is copied into a shared object, which lets a listener keep it
// after the handler has returned. Nothing is stored in SlgData.
template <class M>
void FireDetail(const M& message) {
  SlgUnitDetailNotifyEvent e;
  e.Info = std::make_shared<const M>(message);
  core::EventManager::Fire(e);
}

}  // namespace detail_SlgData

// Sizes the stores from the client parameters and the fixed team count, then parses the limit
// tables and subscribes to the march store. The subscriptions are made here, before other code can
// reach the store through this object, and that is what gives them their first place.
SlgData::SlgData()
    : CastleStore(data::ClientParameterFields::SlgCastlesDataCapacity),
      CoachStore(SlgCoachStore::CoachCount),
      AoiUnitsStore(data::ClientParameterFields::SlgAoiUnitsDataCapacity),
      MovableUnitsStore(data::ClientParameterFields::SlgMovableUnitsDataCapacity) {
  // Both tables map a monster tag to a daily limit. They come from configuration, not from the
  // account, so OnReset leaves them alone.
  _slgMonsterOneTeamDailyChallengeTimesMap =
      widget::TableParseHelper::StringToDictionary(config::ParameterTable::SlgMonsterOneTeamDailyChallengeTimes);
  _slgAssembleMonsterDailyChallengeTimesMap =
      widget::TableParseHelper::StringToDictionary(config::ParameterTable::SlgMonsterMobilizeDailyChallengeTimes);
  // First of all subscribers: the teams are linked before the world hears of a march.
  using detail_SlgData::MovableChanged;
  // A new march and a changed one take the same path, because an update can carry what a team
  // needs just as well as the first push.
  MovableUnitsStore.ElementAddedEvent().Add(MovableChanged::Bind<&SlgData::OnMovableUnitAddOrUpdate>(this));
  MovableUnitsStore.ElementUpdatedEvent().Add(MovableChanged::Bind<&SlgData::OnMovableUnitAddOrUpdate>(this));
  MovableUnitsStore.ElementRemovedEvent().Add(MovableChanged::Bind<&SlgData::OnMovableUnitRemove>(this));
}

// Defined here rather than in the header, so the members are destroyed where the message types are
// complete.
SlgData::~SlgData() = default;

// ---- Notifications ----

void SlgData::HandleNotify(const pbproto::SlgInfoNotify& message) {
  // The values are written before the dirty flag is raised, so code that sees the flag finds the
  // new stage data. OnEndOfFrame lowers it again.
  Info.Version.SetValue(message.Version);
  Info.StageStartTime.SetValue(message.StageStartTime);
  Info.CurrentStage.SetValue(message.CurrentStage);
  Info.SetIsDirty(true);
  ModData.SetModeType(message.GameModeType());
}

// Applies the full picture of the world: castles, owner camps, marches and scouts. The units of
// the area of interest are not part of this message and stay untouched.
void SlgData::HandleNotify(const pbproto::SlgWorldInfosNotify& message) {
  CastleStore.Replace(message.CastleTinyInfoList);
  // The writes to the owner camps sit between BeforeTracking and EndTracking, so the store sees
  // the list as one batch and not as unrelated single updates.
  OwnerCampUnitsStore.BeforeTracking();
  for (const auto& camp : message.CampInfoList) {
    OwnerCampUnitsStore.AddOrUpdate(camp.TileIndex, std::make_shared<pbproto::SlgOwnerCampTinyInfoNotify>(camp));
  }
  OwnerCampUnitsStore.EndTracking();
  // Marches and scouts live in the same store, so one tracking pass has to span both loops.
  // Closing it after the marches would end the batch before the scouts were written.
  MovableUnitsStore.BeforeTracking();
  for (const auto& march : message.CoachInfoList) {
    MovableUnitsStore.AddOrUpdate(march.Id, std::make_shared<pbproto::SlgCoachInfoNotify>(march));
  }
  for (const auto& scout : message.ScoutInfoList) {
    MovableUnitsStore.AddOrUpdate(scout.Id, std::make_shared<pbproto::SlgScoutInfoNotify>(scout));
  }
  MovableUnitsStore.EndTracking();
}

void SlgData::HandleNotify(const pbproto::SlgOwnerCampTinyInfoNotify& message) {
  OwnerCampUnitsStore.AddOrUpdate(message.TileIndex, std::make_shared<pbproto::SlgOwnerCampTinyInfoNotify>(message));
}

void SlgData::HandleNotify(const pbproto::SlgRemoveCampTinyInfoNotify& message) { OwnerCampUnitsStore.Remove(message.TileIndex); }

// The shared way in for single and listed marches. Writing to the store raises its added or
// updated event, and OnMovableUnitAddOrUpdate then links the march to a team.
void SlgData::AddMarch(const pbproto::SlgCoachInfoNotify& message) {
  MovableUnitsStore.AddOrUpdate(message.Id, std::make_shared<pbproto::SlgCoachInfoNotify>(message));
}

void SlgData::HandleNotify(const pbproto::SlgCoachInfoNotify& message) { AddMarch(message); }

// Scouts share the store and its string keys with marches, but the linking handlers skip them
// because they are not SlgCoachInfoNotify objects.
void SlgData::HandleNotify(const pbproto::SlgScoutInfoNotify& message) {
  MovableUnitsStore.AddOrUpdate(message.Id, std::make_shared<pbproto::SlgScoutInfoNotify>(message));
}

// Adds or updates the listed marches and removes nothing; a march absent from the list stays until
// its own delete message or a reset.
void SlgData::HandleNotify(const pbproto::SlgSelfCoachInfoListNotify& message) {
  for (const auto& march : message.CoachList) AddMarch(march);
}

// Removal by id covers whatever movable unit holds it. For one of the player's marches the removed
// event also frees the team, in OnMovableUnitRemove.
void SlgData::HandleNotify(const pbproto::SlgCoachDeleteNotify& message) { MovableUnitsStore.Remove(message.Id); }

// Keys units of every kind by tile, so a tile has one entry: a monster pushed for tile 700 takes
// over the entry a resource had there. The stored object keeps its concrete message type behind
// the common interface. The template is defined in this source file, so it can be used only from
// here.
template <class M>
void SlgData::AddAoiUnit(const M& message) {
  AoiUnitsStore.AddOrUpdate(message.TileIndex, std::make_shared<M>(message));
}

void SlgData::HandleNotify(const pbproto::SlgAoiResourceUnitInfoNotify& message) { AddAoiUnit(message); }
void SlgData::HandleNotify(const pbproto::SlgAoiMonsterUnitInfoNotify& message) { AddAoiUnit(message); }
void SlgData::HandleNotify(const pbproto::SlgAoiCampUnitInfoNotify& message) { AddAoiUnit(message); }
void SlgData::HandleNotify(const pbproto::SlgAoiStrongholdUnitInfoNotify& message) { AddAoiUnit(message); }
void SlgData::HandleNotify(const pbproto::SlgAoiTempCampUnitInfoNotify& message) { AddAoiUnit(message); }
void SlgData::HandleNotify(const pbproto::SlgAoiResourceUnitInfoListNotify& message) {
  for (const auto& unit : message.InfoList) AddAoiUnit(unit);
}
void SlgData::HandleNotify(const pbproto::SlgAoiMonsterUnitInfoListNotify& message) {
  for (const auto& unit : message.InfoList) AddAoiUnit(unit);
}
void SlgData::HandleNotify(const pbproto::SlgAoiCampUnitInfoListNotify& message) {
  for (const auto& unit : message.InfoList) AddAoiUnit(unit);
}
void SlgData::HandleNotify(const pbproto::SlgAoiStrongholdUnitInfoListNotify& message) {
  for (const auto& unit : message.InfoList) AddAoiUnit(unit);
}
void SlgData::HandleNotify(const pbproto::SlgAoiTempCampUnitInfoListNotify& message) {
  for (const auto& unit : message.InfoList) AddAoiUnit(unit);
}

void SlgData::HandleNotify(const pbproto::SlgDestroyAoiUnitNotify& message) { AoiUnitsStore.Remove(message.TileIndex); }

void SlgData::HandleNotify(const pbproto::SlgCastleTinyInfoNotify& message) { CastleStore.AddOrUpdateElement(message); }

// Joins a team record with its march when the march arrived first. When the team record comes
// first, no march is found here and the store event makes the link later, so either order of
// arrival works.
void SlgData::HandleNotify(const pbproto::SlgPlayerCoachInfoNotify& message) {
  auto team = CoachStore.GetElement(message.Index);
  if (CORE_REFUSED(!team, "a team push of an index the player has no team at")) return;
  // The record goes in before the march is offered, so TrySetUnitInfo works against the new record
  // and not the previous one.
  team->SetData(message);
  // The cast gives null for a scout or an absent unit, and the team then simply gets no march from
  // this push.
  auto march = std::dynamic_pointer_cast<pbproto::SlgCoachInfoNotify>(MovableUnitsStore.Get(message.CoachUid));
  if (march) team->TrySetUnitInfo(march);
}

void SlgData::HandleNotify(const pbproto::SlgPlayerCoachInfoListNotify& message) {
  for (const auto& record : message.PlayerCoachList) HandleNotify(record);
}

// The team info is an optional part of this message, so it is checked before its index is read. An
// index without a team is then ignored silently.
void SlgData::HandleNotify(const pbproto::CampCoachNotify& message) {
  if (CORE_REFUSED(!message.info, "a camp team push without its team")) return;
  if (auto team = CoachStore.GetElement(message.info->Index)) team->SetData(*message.info);
}

// Entries are handled one by one, so an entry without a matching team does not stop the ones after
// it.
void SlgData::HandleNotify(const pbproto::CampCoachListNotify& message) {
  for (const auto& info : message.info) {
    if (auto team = CoachStore.GetElement(info.Index)) team->SetData(info);
  }
}

void SlgData::HandleNotify(const pbproto::SlgCoachCollectStateProgressNotify& message) {
  if (auto team = CoachStore.GetElement(message.CoachIndex)) team->SetData(message);
}

// The event goes out first and does not depend on the team lookup, so listeners hear of a result
// even when no team matches CoachIndex.
void SlgData::HandleNotify(const pbproto::SlgCombatResultNotify& message) {
  SlgCombatResultEvent e;
  e.Notify = std::make_shared<const pbproto::SlgCombatResultNotify>(message);
  core::EventManager::Fire(e);
  if (auto team = CoachStore.GetElement(message.CoachIndex)) team->OnCombatResult(message);
}

void SlgData::HandleNotify(const pbproto::SlgSelfCampInfoNotify& message) {
  // Each push makes a new object, so observers are notified even if the contents equal the
  // previous ones.
  SelfCampInfo.SetValue(std::make_shared<const pbproto::SlgSelfCampInfoNotify>(message));
}

void SlgData::HandleNotify(const pbproto::SlgSelfTempCampInfoNotify& message) {
  SelfTempCampInfo.SetValue(std::make_shared<const pbproto::SlgSelfTempCampInfoNotify>(message));
}

// Null is the state "no temporary camp". GetTempCampState relies on it to move on from the
// building check to the cooling time.
void SlgData::HandleNotify(const pbproto::SlgDestroySelfTempCampInfoNotify&) { SelfTempCampInfo.SetValue(nullptr); }

void SlgData::HandleNotify(const pbproto::SlgPlayerInfoNotify& message) {
  PlayerInfo.OneTeamMonsterDailyTimes.SetValue(message.OneTeamMonsterDailyTimes);
  PlayerInfo.RandomMigrateCampTimes.SetValue(message.RandomMigrateCampTimes);
  PlayerInfo.MobilizeMonsterTimes.SetValue(message.MobilizeMonsterTimes);
  PlayerInfo.TempCampCancelBuildTime.SetValue(message.TempCampCancelBuildTime);
  PlayerInfo.MigrateCampWithMainCastleTime.SetValue(message.MigrateCampWithMainCastleTime);
  // The message carries complete defeat lists, so the old counts are dropped first. Without the
  // clear, a tag that is gone from the new list would keep its old count and lower the remaining
  // challenges.
  PlayerInfo.SlgOneTeamDailyMonsterDefeatInfo.Clear();
  PlayerInfo.CentralCastleWorshipTimes.SetValue(message.CentralCastleWorshipTimes);
  for (const auto& info : message.OneTeamDailyMonsterDefeatInfo) {
    PlayerInfo.SlgOneTeamDailyMonsterDefeatInfo.Set(info.Tag, info.Times);
  }
  PlayerInfo.SlgMobilizeDailyMonsterDefeatInfo.Clear();
  for (const auto& info : message.MobilizeDailyMonsterDefeatInfo) {
    PlayerInfo.SlgMobilizeDailyMonsterDefeatInfo.Set(info.Tag, info.Times);
  }
}

// Both fields are plain values without observers, so code that shows the protection has to ask
// again instead of waiting for a change event.
void SlgData::HandleNotify(const pbproto::SlgPlayerCampInvincibleInfoNotify& message) {
  InvincibleEndTime = message.InvincibleEndTime;
  BornInvincible = message.BornInvincible();
}

void SlgData::HandleNotify(const pbproto::SlgCoachBehaviorCostNotify& message) {
  CoachBehaviorCost = std::make_shared<const pbproto::SlgCoachBehaviorCostNotify>(message);
  // CoachBehaviorCost is a plain pointer that notifies nobody; this flag is how the change becomes
  // visible.
  SetDirty(SlgDataDirty::CoachCost);
}

void SlgData::HandleNotify(const pbproto::SlgCastlePlanShowInfoNotify& message) {
  CastlePlanData.SetData(std::make_shared<const pbproto::SlgCastlePlanShowInfoNotify>(message));
}

// Passed to listeners as an event and also to the castle plan, which follows the fighting through
// OnCombatShow.
void SlgData::HandleNotify(const pbproto::SlgCombatTinyShowInfoNotify& message) {
  SlgCombatShowEvent e;
  e.Notify = std::make_shared<const pbproto::SlgCombatTinyShowInfoNotify>(message);
  core::EventManager::Fire(e);
  CastlePlanData.OnCombatShow(message);
}

// A search answer is only announced, not kept, so a listener has to be subscribed before it
// arrives.
void SlgData::HandleNotify(const pbproto::SlgSearchedUnitNotify& message) {
  SlgSearchedUnitNotifyEvent e;
  e.Notify = std::make_shared<const pbproto::SlgSearchedUnitNotify>(message);
  core::EventManager::Fire(e);
}

void SlgData::HandleNotify(const pbproto::SlgCastleUnitDetailNotify& message) { detail_SlgData::FireDetail(message); }
void SlgData::HandleNotify(const pbproto::SlgResourceDetailNotify& message) { detail_SlgData::FireDetail(message); }
void SlgData::HandleNotify(const pbproto::SlgMonsterDetailNotify& message) { detail_SlgData::FireDetail(message); }
void SlgData::HandleNotify(const pbproto::SlgStrongholdDetailNotify& message) { detail_SlgData::FireDetail(message); }
void SlgData::HandleNotify(const pbproto::SlgCampDetailNotify& message) { detail_SlgData::FireDetail(message); }
void SlgData::HandleNotify(const pbproto::SlgTempCampDetailNotify& message) { detail_SlgData::FireDetail(message); }
void SlgData::HandleNotify(const pbproto::SlgDetailInvalidNotify& message) { detail_SlgData::FireDetail(message); }

// ---- Linking marches to teams ----

void SlgData::OnMovableUnitAddOrUpdate(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unit) {
  // A scout fails this cast and is ignored, since only marches belong to teams.
  auto march = std::dynamic_pointer_cast<pbproto::SlgCoachInfoNotify>(unit);
  if (!march) return;
  // There is no owner test here: a march of another player is offered to the team at the same
  // index too, so TrySetUnitInfo must be able to cope with it.
  if (auto team = CoachStore.GetElement(march->CoachIndex)) team->TrySetUnitInfo(march);
}

void SlgData::OnMovableUnitRemove(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unit) {
  auto march = std::dynamic_pointer_cast<pbproto::SlgCoachInfoNotify>(unit);
  // Other players' marches use the same team indexes, so without the owner test the end of a
  // stranger's march 2 could reach the player's team 2.
  if (!march || march->PlayerUid != GetSelfPlayerUid()) return;
  auto team = CoachStore.GetElement(march->CoachIndex);
  // The id must match as well. If team 2 is already linked to march B, a late removal of march A
  // leaves that link in place.
  if (team && team->UnitInfo() && team->UnitInfo()->Id == march->Id) team->SetData(nullptr);
}

// ---- Queries ----

bool SlgData::IsSelfCampInvincible() const {
  // The end second itself is no longer protected: with an end time of 1000, second 999 is
  // invincible and 1000 is not. Birth protection holds without looking at the clock.
  return BornInvincible || core::GameTime::UnixTimeSeconds() < static_cast<std::int64_t>(InvincibleEndTime);
}

std::int64_t SlgData::InvincibleRemainTime() const {
  // Widened to 64 bits before subtracting, so a past end time gives a negative number that max
  // turns into 0 instead of a huge unsigned one. End 1000 at time 940 gives 60, and at 1010 gives
  // 0. BornInvincible plays no part in the result.
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(InvincibleEndTime) - net::ServerTimeHelper::unixTime());
}

// Returns an empty string while there is no default agent, so callers need no check of their own.
std::string SlgData::GetSelfPlayerUid() const {
  core::GameAgentBase* a = core::GameAgentBase::Default();
  return a ? a->Get<player::PlayerData>().info.playerUid : std::string();
}

std::string SlgData::GetSelfClanUid() const {
  core::GameAgentBase* a = core::GameAgentBase::Default();
  if (!a) return {};
  // A player without an alliance gets an empty string here, not the profile's clan uid.
  if (SlgSeasonStageHelper::UseUnion()) return a->Get<clan::UnionData>().UnionID.value_or(std::string());
  return a->Get<player::PlayerData>().info.ClanUid;
}

EnumAlignment SlgData::GetAlignment(std::string_view playerUid, std::string_view clanUid) const {
  // A unit with neither owner nor clan is settled before the rules are asked, so its empty ids are
  // never compared with an own id that may be empty too.
  if (playerUid.empty() && clanUid.empty()) return EnumAlignment::Neutral;
  return pbproto::SlgUnitRules::AlignmentOf(GetSelfPlayerUid(), GetSelfClanUid(), playerUid, clanUid);
}

std::int32_t SlgData::GetSelfTeamDailyChallengeMaxTimesByTag(std::int32_t tag) const {
  return detail_SlgData::Limit(_slgMonsterOneTeamDailyChallengeTimesMap, tag);
}

std::int32_t SlgData::GetSelfTeamDailyChallengeRemindTimesByTag(std::int32_t tag) const {
  return detail_SlgData::Remind(GetSelfTeamDailyChallengeMaxTimesByTag(tag), PlayerInfo.SlgOneTeamDailyMonsterDefeatInfo, tag);
}

std::int32_t SlgData::GetAssembleMonsterMaxTimesByTag(std::int32_t tag) const {
  return detail_SlgData::Limit(_slgAssembleMonsterDailyChallengeTimesMap, tag);
}

std::int32_t SlgData::GetAssembleMonsterDailyChallengeRemindTimesByTag(std::int32_t tag) const {
  return detail_SlgData::Remind(GetAssembleMonsterMaxTimesByTag(tag), PlayerInfo.SlgMobilizeDailyMonsterDefeatInfo, tag);
}

// A camp that exists takes precedence over the cooling time, which is read only without one. Every
// path writes endTime, with 0 where there is nothing to count down. With BuildEndTime 500, second
// 499 gives Building and 500; from second 500 on it gives Done and 0.
TempCampState SlgData::GetTempCampState(std::int64_t& endTime) const {
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  if (const auto& camp = SelfTempCampInfo.Value()) {
    if (now < static_cast<std::int64_t>(camp->BuildEndTime())) {
      endTime = camp->BuildEndTime();
      return TempCampState::Building;
    }
    endTime = 0;
    return TempCampState::Done;
  }
  const std::int64_t cooling = PlayerInfo.GetTempCampCoolingEndTime();
  if (now < cooling) {
    endTime = cooling;
    return TempCampState::Cooling;
  }
  endTime = 0;
  return TempCampState::None;
}

// Returns 1 with the end time while the cooling runs, else 0 with endTime set to 0.
std::int32_t SlgData::GetTempMigrateCampState(std::int64_t& endTime) const {
  const std::int64_t end = PlayerInfo.GetTempMigrateCampCoolingEndTime();
  if (core::GameTime::UnixTimeSeconds() < end) {
    endTime = end;
    return 1;
  }
  endTime = 0;
  return 0;
}

bool SlgData::HasMigrateCoach() const {
  // Fetched once before the loop, because the call goes through the agent and builds a new string.
  const std::string self = GetSelfPlayerUid();
  for (const auto& [id, unit] : MovableUnitsStore) {
    auto* march = dynamic_cast<const pbproto::SlgCoachInfoNotify*>(unit.get());
    if (march && march->CoachType == pbproto::SlgCoachType::SlgCoachMigrateCamp && march->PlayerUid == self) return true;
  }
  return false;
}

void SlgData::GenTestCoaches() {
  // Packs a random position into one tile index, x in the upper 16 bits and y in the lower: x 3
  // and y 5 give 3 * 65536 + 5 = 196613.
  auto cell = [] {
    const auto x = static_cast<std::uint32_t>(platform::Random::Range(0, 100));
    const auto y = static_cast<std::uint32_t>(platform::Random::Range(0, 100));
    return static_cast<std::int32_t>((x << 16) | y);
  };
  const auto now = static_cast<std::uint32_t>(core::GameTime::UnixTimeSeconds());
  for (int i = 0; i < 100; ++i) {
    auto march = std::make_shared<pbproto::SlgCoachInfoNotify>();
    // The ids are fixed, so a second call updates the same entries instead of adding another
    // hundred.
    march->Id = "coach_" + std::to_string(i);
    march->PlayerName = "TestPlayer";
    march->ClanName = "TestClan";
    march->StartTileIndex = cell();
    march->TargetTileIndex = cell();
    march->MoveStartTime = now;
    // The added 100 keeps each march under way for at least that many seconds, even when the
    // random part is 0.
    march->MoveEndTime = now + 100 + static_cast<std::uint32_t>(platform::Random::Range(0, 200));
    march->SoliderNum = 100;
    march->SkinId = 10001;
    MovableUnitsStore.AddOrUpdate(march->Id, march);
  }
}

// ---- Lifecycle ----

void SlgData::OnReset() {
  GameDataNode::OnReset();
  PlayerInfo.Reset();
  Info.Version.SetValue(0);
  Info.StageStartTime.SetValue(0);
  Info.CurrentStage.SetValue(0);
  CastleStore.Reset();
  OwnerCampUnitsStore.Clear(false);
  AoiUnitsStore.Clear(false);
  MovableUnitsStore.Clear(false);
  // What the previous account saw goes too; its login push refills it.
  for (std::int32_t i = 1; i <= SlgCoachStore::CoachCount; ++i) {
    if (auto team = CoachStore.GetElement(i)) team->ResetForLogin();
  }
  SelfCampInfo.SetValue(nullptr);
  SelfTempCampInfo.SetValue(nullptr);
  CastlePlanData.Deactivate();
  CoachBehaviorCost = nullptr;
  ModData.SetModeType(pbproto::SlgGameModeType::SlgGameModeNormal);
  // Setting the mode back may mark ModData as changed; clearing the mark afterwards keeps the
  // reset from looking like a mode change sent by the server.
  ModData.ClearDirty();
  PreviewCampSkinId.SetValue(0);
  PreviewCoachSkinId.SetValue(0);
  InvincibleEndTime = 0;
  BornInvincible = false;
}

void SlgData::OnEndOfFrame() {
  GameDataNode::OnEndOfFrame();
  // The flag raised by SlgInfoNotify lasts until the end of the frame, so code that polls it has
  // to do so within that frame.
  Info.SetIsDirty(false);
}

}  // namespace worldmap

// HandleNotify is overloaded, so its bare address is ambiguous; the cast picks the overload for
// message M. The macro adds the pbproto namespace itself, so the entries name just the message.
#define SLG_NOTIFY(M) static_cast<void (worldmap::SlgData::*)(const pbproto::M&)>(&worldmap::SlgData::HandleNotify)
// The list is kept by hand: a new overload has to be added here besides its declaration and
// definition. It stands outside the namespace, hence the qualified class name.
NET_PROTO_EVENTS(worldmap::SlgData, SLG_NOTIFY(SlgInfoNotify), SLG_NOTIFY(SlgWorldInfosNotify),
                 SLG_NOTIFY(SlgOwnerCampTinyInfoNotify), SLG_NOTIFY(SlgRemoveCampTinyInfoNotify), SLG_NOTIFY(SlgCoachInfoNotify),
                 SLG_NOTIFY(SlgScoutInfoNotify), SLG_NOTIFY(SlgSelfCoachInfoListNotify), SLG_NOTIFY(SlgCoachDeleteNotify),
                 SLG_NOTIFY(SlgAoiResourceUnitInfoNotify), SLG_NOTIFY(SlgAoiMonsterUnitInfoNotify),
                 SLG_NOTIFY(SlgAoiCampUnitInfoNotify), SLG_NOTIFY(SlgAoiStrongholdUnitInfoNotify),
                 SLG_NOTIFY(SlgAoiTempCampUnitInfoNotify), SLG_NOTIFY(SlgAoiResourceUnitInfoListNotify),
                 SLG_NOTIFY(SlgAoiMonsterUnitInfoListNotify), SLG_NOTIFY(SlgAoiCampUnitInfoListNotify),
                 SLG_NOTIFY(SlgAoiStrongholdUnitInfoListNotify), SLG_NOTIFY(SlgAoiTempCampUnitInfoListNotify),
                 SLG_NOTIFY(SlgDestroyAoiUnitNotify), SLG_NOTIFY(SlgCastleTinyInfoNotify), SLG_NOTIFY(SlgPlayerCoachInfoNotify),
                 SLG_NOTIFY(SlgPlayerCoachInfoListNotify), SLG_NOTIFY(CampCoachNotify), SLG_NOTIFY(CampCoachListNotify),
                 SLG_NOTIFY(SlgCoachCollectStateProgressNotify), SLG_NOTIFY(SlgCombatResultNotify),
                 SLG_NOTIFY(SlgSelfCampInfoNotify), SLG_NOTIFY(SlgSelfTempCampInfoNotify),
                 SLG_NOTIFY(SlgDestroySelfTempCampInfoNotify), SLG_NOTIFY(SlgPlayerInfoNotify),
                 SLG_NOTIFY(SlgPlayerCampInvincibleInfoNotify), SLG_NOTIFY(SlgCoachBehaviorCostNotify),
                 SLG_NOTIFY(SlgCastlePlanShowInfoNotify), SLG_NOTIFY(SlgCombatTinyShowInfoNotify),
                 SLG_NOTIFY(SlgSearchedUnitNotify), SLG_NOTIFY(SlgCastleUnitDetailNotify), SLG_NOTIFY(SlgResourceDetailNotify),
                 SLG_NOTIFY(SlgMonsterDetailNotify), SLG_NOTIFY(SlgStrongholdDetailNotify), SLG_NOTIFY(SlgCampDetailNotify),
                 SLG_NOTIFY(SlgTempCampDetailNotify), SLG_NOTIFY(SlgDetailInvalidNotify))
#undef SLG_NOTIFY
