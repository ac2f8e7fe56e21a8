/*
 * Turns the stored JSON text of a march-team plan into coach missions and into the stamina each
 * team is expected to spend. Both setting classes parse into a map on construction, and their Set
 * methods change that map and register the costs again through WritePrecost. FromJson alone
 * registers no cost. Missions are built on demand from the map, while the teams and the cost nodes
 * belong to the default game agent, without which no cost is written. Nothing here saves the text:
 * a caller takes it from ToString.
 */
#include "home/housekeeper/HouseKeeperCoachSettings.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "config/rules/Home.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "home/housekeeper/HouseKeeperHelper.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"

namespace home {

namespace detail_HouseKeeperCoachSettings {

// Points into the agent's own data, so the caller must not free it; null when there is no default
// agent.
worldmap::SlgCoachStore* CoachStoreOf() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<worldmap::SlgData>().CoachStore : nullptr;
}

// Does nothing when there is no agent or no such team, so a settings object can be built and
// changed even then.
void WritePrecost(std::int32_t coachIndex, std::int32_t row, std::int64_t cost) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  worldmap::SlgCoachStore* store = CoachStoreOf();
  if (!agent || !store) return;
  if (auto coach = store->GetElement(coachIndex)) HouseKeeperHelper::SetCoachPrecostValue(*agent, *coach, row, cost);
}

// Parsing runs with exceptions turned off, so broken text comes back as a discarded value. Valid
// JSON of another kind, such as "[1, 2]", is refused as well, because the callers walk keys and
// values.
std::optional<nlohmann::json> CoachJsonObject(const std::string& text) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    core::Log::Warn("[HouseKeeper] march-team setting is no JSON object: " + text);
    return std::nullopt;
  }
  return json;
}

// A stored number as an int: the setting text is the server's, so a number outside the int
// (or a fraction's whole part outside it) is refused with a logged warning.
std::optional<std::int32_t> CoachNumber(const nlohmann::json& value) {
  // The unsigned test must come before the integer one, which is also true for unsigned values:
  // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range check.
  // Strings, booleans and null fall through to no value.
  if (value.is_number_float()) return core::ServerNumber::To<std::int32_t>(value.get<double>(), "march-team setting");
  if (value.is_number_unsigned()) return core::ServerNumber::To<std::int32_t>(value.get<std::uint64_t>(), "march-team setting");
  if (value.is_number_integer()) return core::ServerNumber::To<std::int32_t>(value.get<std::int64_t>(), "march-team setting");
  return std::nullopt;
}

}  // namespace detail_HouseKeeperCoachSettings

using namespace detail_HouseKeeperCoachSettings;

// ---- HouseKeeperRhinoSetting ----

HouseKeeperRhinoSetting::HouseKeeperRhinoSetting(const std::string& text) {
  FromJson(text);
  RefreshPrecost();
}

// Fills a local map and moves it in at the end, so empty or refused text leaves the current plan
// as it was, whereas "{}" replaces it with an empty one. A value that is no array becomes an empty
// list, which counts as not chosen.
void HouseKeeperRhinoSetting::FromJson(const std::string& json) {
  if (json.empty()) return;
  const auto parsed = CoachJsonObject(json);
  if (!parsed) return;
  std::map<std::string, std::vector<std::int32_t>> dict;
  for (const auto& [key, value] : parsed->items()) {
    std::vector<std::int32_t> list;
    if (value.is_array()) {
      // A refused number keeps its place as 0, since position carries the meaning: [1, 1e300, 3]
      // must become [1, 0, 3], not let the count slide into the level.
      for (const auto& v : value) list.push_back(CoachNumber(v).value_or(0));
    }
    dict[key] = std::move(list);
  }
  _dict = std::move(dict);
}

std::string HouseKeeperRhinoSetting::ToString() const {
  // Starting from an object makes an empty plan print as "{}" instead of "null", which FromJson
  // would refuse.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, list] : _dict) json[key] = list;
  return json.dump();
}

// The pointer leads into _dict, so don't hold it across a FromJson that replaces the map. Null
// means the team has no entry.
const std::vector<std::int32_t>* HouseKeeperRhinoSetting::Get(const std::string& coachIndex) const {
  auto it = _dict.find(coachIndex);
  return it == _dict.end() ? nullptr : &it->second;
}

void HouseKeeperRhinoSetting::Set(const std::string& coachIndex, const std::vector<std::int32_t>& list) {
  _dict[coachIndex] = list;
  RefreshPrecost();
}

std::vector<pbproto::HousekeeperInputCoachMission> HouseKeeperRhinoSetting::GetCoachMissions() const {
  std::vector<pbproto::HousekeeperInputCoachMission> missions;
  worldmap::SlgCoachStore* store = CoachStoreOf();
  if (!store) return missions;
  // Walks the teams rather than the plan, so an entry for a team that doesn't exist yields no
  // mission.
  for (const auto& [index, coach] : *store) {
    if (!coach || !coach->IsUnLock()) continue;
    const std::vector<std::int32_t>* list = Get(std::to_string(index));
    if (!list) continue;
    // Lists may be shorter than three values; a missing one reads as 0. Only the chosen flag
    // decides, so [1, 5] gives a mission at level 5 with count 0.
    auto at = [list](std::size_t i) { return i < list->size() ? (*list)[i] : 0; };
    if (at(0) < 1) continue;
    pbproto::HousekeeperInputCoachMission mission;
    mission.coachIdx = index;
    mission.lv = at(1);
    mission.count = at(2);
    missions.push_back(mission);
  }
  return missions;
}

void HouseKeeperRhinoSetting::RefreshPrecost() const {
  for (const auto& [key, list] : _dict) {
    std::int32_t coach = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), coach);
    // The whole key must be a number, so "2x" is skipped. A list without a count is skipped too:
    // nothing is written for it, not even 0.
    if (ec != std::errc() || end != key.data() + key.size() || list.size() <= 2) continue;
    // An unchosen team gets 0, which clears its earlier cost. The count is widened before
    // multiplying so that the product can't overflow an int; 3 sweeps at 10 stamina give 30.
    const std::int64_t cost = list[0] >= 1 ? static_cast<std::int64_t>(list[2]) * config::ParameterTable::SlgCoachStaminaCost : 0;
    WritePrecost(coach, slgTaskIndex, cost);
  }
}

// ---- HouseKeeperSnakeSnowMonsterSetting ----

HouseKeeperSnakeSnowMonsterSetting::HouseKeeperSnakeSnowMonsterSetting(const std::string& text, std::int32_t slgTaskIndex,
                                                                       std::int32_t leftTimes)
    : SlgTaskIndex(slgTaskIndex), _leftTimes(leftTimes) {
  // The task row and the day's count are set in the initializer list because RefreshPrecost
  // already needs both here.
  FromJson(text);
  RefreshPrecost();
}

// These names are the keys of _dict and of the stored JSON alike, so renaming one would make
// existing plans fall back to the default for it.
const char* HouseKeeperSnakeSnowMonsterSetting::NameOf(EHKSettingIndex index) {
  switch (index) {
    case EHKSettingIndex::Coach1:
      return "Coach1";
    case EHKSettingIndex::Coach2:
      return "Coach2";
    case EHKSettingIndex::Coach3:
      return "Coach3";
    case EHKSettingIndex::Level:
      return "Level";
    case EHKSettingIndex::Times:
      return "Times";
    case EHKSettingIndex::WaitTime:
      return "WaitTime";
  }
  return "";
}

void HouseKeeperSnakeSnowMonsterSetting::FromJson(const std::string& json) {
  if (json.empty()) return;
  const auto parsed = CoachJsonObject(json);
  if (!parsed) return;
  std::map<std::string, std::int32_t> dict;
  for (const auto& [key, value] : parsed->items()) {
    // Unlike in the rhino lists, a refused number drops its key, and Get then answers with the
    // default: a Level of -1e300 reads as 1.
    if (const auto number = CoachNumber(value)) dict[key] = *number;
  }
  _dict = std::move(dict);
}

std::string HouseKeeperSnakeSnowMonsterSetting::ToString() const {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : _dict) json[key] = value;
  return json.dump();
}

// A stored value wins even when it is 0; the defaults apply only to absent keys and are never
// written back.
std::int32_t HouseKeeperSnakeSnowMonsterSetting::Get(EHKSettingIndex index) const {
  auto it = _dict.find(NameOf(index));
  if (it != _dict.end()) return it->second;
  switch (index) {
    case EHKSettingIndex::Level:
    case EHKSettingIndex::Times:
      return 1;
    case EHKSettingIndex::WaitTime:
      return 5;
    default:
      return 0;
  }
}

// Choosing a team here doesn't clear the others. The caller sets the old one to 0, or the lowest
// chosen team keeps the plan.
void HouseKeeperSnakeSnowMonsterSetting::Set(EHKSettingIndex index, std::int32_t value) {
  _dict[NameOf(index)] = value;
  RefreshPrecost();
}

std::int32_t HouseKeeperSnakeSnowMonsterSetting::GetActiveCoachIndex(bool useCoachAsDefault) const {
  for (EHKSettingIndex coach : {EHKSettingIndex::Coach1, EHKSettingIndex::Coach2, EHKSettingIndex::Coach3}) {
    // The cast relies on Coach1 to Coach3 having the values 0 to 2.
    if (Get(coach) > 0) return static_cast<std::int32_t>(coach);
  }
  return useCoachAsDefault ? 0 : -1;
}

std::int32_t HouseKeeperSnakeSnowMonsterSetting::PlannedTimes() const {
  const std::int32_t times = Get(EHKSettingIndex::Times);
  // Times 5 with 2 challenges left gives 2, with none left 0, and with -1, no limit, 5.
  return _leftTimes < 0 ? times : std::min(times, _leftTimes);
}

std::vector<pbproto::HousekeeperInputCoachMission> HouseKeeperSnakeSnowMonsterSetting::GetCoachMissions() const {
  std::vector<pbproto::HousekeeperInputCoachMission> missions;
  const std::int32_t active = GetActiveCoachIndex(false);
  if (_leftTimes == 0 || active < 0) return missions;
  pbproto::HousekeeperInputCoachMission mission;
  // The active index counts from 0 while missions number the teams from 1. The waiting time below
  // is set for snake attacks too.
  mission.coachIdx = active + 1;
  mission.lv = Get(EHKSettingIndex::Level);
  mission.count = PlannedTimes();
  mission.SetmobilizeMinute(Get(EHKSettingIndex::WaitTime));
  missions.push_back(mission);
  return missions;
}

void HouseKeeperSnakeSnowMonsterSetting::RefreshPrecost() const {
  std::int32_t chosen = 0;
  for (std::int32_t k = 1; k <= 3 && chosen == 0; ++k) {
    if (Get(static_cast<EHKSettingIndex>(k - 1)) >= 1) chosen = k;
  }
  // A stored Times may be negative, so the count is held at 0 or above before it becomes a cost.
  const std::int64_t cost = static_cast<std::int64_t>(std::max(0, PlannedTimes())) * config::ParameterTable::SlgCoachStaminaCost;
  // Writes all three teams, not just the chosen one, so that moving the plan from team 2 to team 3
  // takes the cost off team 2.
  for (std::int32_t k = 1; k <= 3; ++k) WritePrecost(k, SlgTaskIndex, k == chosen ? cost : 0);
}

}  // namespace home
