/*
 * Keeps the player's auto-battle choice, a mode and an index into the world's AutoBattleSeconds,
 * together with the on/off state and the start time of the current wait. Construction loads the
 * stored choice, Start applies the lock and reports the state, and TurnOn stores a new choice and
 * restarts the wait that IsTimeOut and GetRemainTime measure. Storage, unlock rules, tips and
 * tracking go through the current BattleSettingServices. Mode and index are written to user
 * storage; the on/off state is not.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSettingServices.h"
#include "net/messages/battle.pb.h"

namespace battle {

namespace detail_AutoBattleData {
// Storage keys: changing one makes Load or IsFirstShow miss what players have already saved.
constexpr const char* kSelectModeKey = "AutoBattleSelectMode";
constexpr const char* kSecondsKey = "AutoBattleSeconds";
constexpr const char* kFirstShowKey = "AutoBattleFirstShow";

// Looked up on each call, because Install can replace the object and a kept reference could
// dangle.
BattleSettingServices& AutoBattleServices() { return BattleSettingServices::Current(); }
}  // namespace detail_AutoBattleData

AutoBattleData::AutoBattleData(BattleWorld& world) : _world(&world) {
  Load();
  dirty = true;
}

void AutoBattleData::Start() {
  if (!_world) return;
  CheckUnlock();
  TrackEvent(IsOn);
}

void AutoBattleData::Load() {
  std::int32_t m = detail_AutoBattleData::AutoBattleServices().GetUserInt(detail_AutoBattleData::kSelectModeKey, 0);
  // A stored value outside the two-entry table falls back to 0 before it is used as an index.
  if (m < 0 || m >= 2) m = 0;
  selectMode = SelectModeLookUp[m];
  secondIndex = detail_AutoBattleData::AutoBattleServices().GetUserInt(detail_AutoBattleData::kSecondsKey, DefaultSecondsIndex);
  const auto count = _world ? static_cast<std::int32_t>(_world->Params().AutoBattleSeconds.size()) : 0;
  // With three waiting times, a stored 3 or -1 becomes the default; without a world the count is
  // 0, so the default is taken too.
  if (secondIndex < 0 || secondIndex >= count) secondIndex = DefaultSecondsIndex;
}

void AutoBattleData::CheckUnlock() {
  if (!IsUnlock(false)) IsOn = false;
}

bool AutoBattleData::IsUnlock(bool showTip) {
  // Simulated battles skip the unlock and VIP checks.
  if (_world && _world->simulate) return true;
  const bool unlocked = detail_AutoBattleData::AutoBattleServices().IsAutoBattleUnlocked();
  const std::optional<std::int32_t> vip = detail_AutoBattleData::AutoBattleServices().GetAutoBattleVipId();
  if (vip) {
    // With a VIP row either way is enough: the normal unlock, or a VIP level that reaches the
    // row's ID.
    if (unlocked || detail_AutoBattleData::AutoBattleServices().GetVipLevel() >= *vip) return true;
  } else if (unlocked) {
    return true;
  }
  if (showTip) detail_AutoBattleData::AutoBattleServices().ShowAutoBattleLockTip(vip);
  return false;
}

// `seconds` is an index into AutoBattleSeconds, not a duration.
void AutoBattleData::TurnOn(AutoBattleSelectMode mode, std::int32_t seconds) {
  selectMode = mode;
  secondIndex = seconds;
  const bool wasOn = IsOn;
  IsOn = true;
  dirty = true;
  Timing();
  Save();
  // Sent last so the event carries the new mode and wait; changing the choice while already on
  // sends none.
  if (!wasOn) TrackEvent(true);
}

void AutoBattleData::TurnOff(bool showTip) {
  // A repeated call shows no second tip and sends no second event.
  if (!IsOn) return;
  if (showTip) detail_AutoBattleData::AutoBattleServices().ShowTip("AutoBattleTurnOff");
  IsOn = false;
  dirty = true;
  TrackEvent(false);
}

// Resets and stores the choice but leaves IsOn and the running wait as they are.
void AutoBattleData::Revert() {
  selectMode = AutoBattleSelectMode::Default;
  secondIndex = DefaultSecondsIndex;
  Save();
  dirty = true;
}

double AutoBattleData::Now() const { return _world ? _world->RealTimeNow() : 0.0; }

void AutoBattleData::Timing() { _time = Now(); }

void AutoBattleData::Save() {
  detail_AutoBattleData::AutoBattleServices().SetUserInt(detail_AutoBattleData::kSelectModeKey,
                                                         static_cast<std::int32_t>(selectMode));
  detail_AutoBattleData::AutoBattleServices().SetUserInt(detail_AutoBattleData::kSecondsKey, secondIndex);
  detail_AutoBattleData::AutoBattleServices().SaveUser();
}

double AutoBattleData::GetSeconds() const {
  if (!_world) return 0;
  const std::vector<float>& seconds = _world->Params().AutoBattleSeconds;
  // No waiting times in the parameters: no wait.
  if (seconds.empty()) return 0;
  if (secondIndex >= 0 && secondIndex < static_cast<std::int32_t>(seconds.size())) {
    return seconds[static_cast<std::size_t>(secondIndex)];
  }
  // Reached when even the default index lies beyond a short list.
  return seconds[0];
}

// With a wait of 3 started at 10, this turns true at 13; a wait of 0 is over at once.
bool AutoBattleData::IsTimeOut() const { return GetSeconds() <= Now() - _time; }

std::int32_t AutoBattleData::GetRemainTime() const {
  // Counts a started second as whole: wait 3, elapsed 0.5 gives floor(2.5) + 1 = 3. At 4.5 elapsed
  // it gives -1, returned as 0.
  const auto r = static_cast<std::int32_t>(std::floor(GetSeconds() - (Now() - _time))) + 1;
  return r < 0 ? 0 : r;
}

bool AutoBattleData::IsFirstShow() const {
  return detail_AutoBattleData::AutoBattleServices().GetUserInt(detail_AutoBattleData::kFirstShowKey, 0) == 0;
}

void AutoBattleData::SaveFirstShow() {
  detail_AutoBattleData::AutoBattleServices().SetUserInt(detail_AutoBattleData::kFirstShowKey, 1);
  detail_AutoBattleData::AutoBattleServices().SaveUser();
}

void AutoBattleData::TrackEvent(bool isOn) {
  if (!_world) return;
  BattleWorld& w = *_world;
  const std::string_view type = pbproto::GetEnumDescriptor(w.battleType).NameOf(static_cast<std::int32_t>(w.battleType));
  char seconds[32];
  // %g drops trailing zeros: 3.0 is sent as "3", 2.5 as "2.5".
  std::snprintf(seconds, sizeof seconds, "%g", GetSeconds());
  detail_AutoBattleData::AutoBattleServices().TrackEvent("battle_auto",
                                                         {{"change_reason", isOn ? "1" : "2"},
                                                          {"battle_uid", w.battleUid},
                                                          {"battle_type", std::string(type)},
                                                          {"map_id", std::to_string(w.map.mapId)},
                                                          {"select_mode", selectMode == AutoBattleSelectMode::Power ? "2" : "1"},
                                                          {"seconds", seconds}});
}

}  // namespace battle
