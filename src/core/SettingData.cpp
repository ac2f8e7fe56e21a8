/*
 * Writes the settings as a JSON object, reads them back, and gives display names for levels.
 * Reading starts from a default-built SettingData and overlays the members found, so a shorter
 * object still loads, while one unusable member rejects the whole text.
 */
#include "core/SettingData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace core {

namespace detail_SettingData {

std::string LevelName(std::int32_t v) {
  switch (v) {
    case 0:
      return "Low";
    case 1:
      return "Normal";
    case 2:
      return "High";
    case 3:
      return "Super";
  }
  // A number without a name is shown as itself: 7 gives "7".
  return std::to_string(v);
}

// False means present but unusable; an absent member returns true and leaves `out` as it was. The
// value isn't checked against the enumerators.
template <class E>
bool ReadEnum(const nlohmann::json& root, const char* name, E& out) {
  auto it = root.find(name);
  if (it == root.end()) return true;
  if (!it->is_number_integer()) return false;
  const auto v = it->get<std::int64_t>();
  // Checked before narrowing, or 4294967297 would wrap to 1 and pass for a real level.
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<E>(static_cast<std::int32_t>(v));
  return true;
}

bool ReadBool(const nlohmann::json& root, const char* name, bool& out) {
  auto it = root.find(name);
  if (it == root.end()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

}  // namespace detail_SettingData

std::string QualityLevelName(QualityLevel level) { return detail_SettingData::LevelName(static_cast<std::int32_t>(level)); }
std::string ResolutionName(Resolution level) { return detail_SettingData::LevelName(static_cast<std::int32_t>(level)); }
std::string FrameRateName(FrameRate rate) {
  switch (rate) {
    case FrameRate::SD:
      return "SD";
    case FrameRate::High:
      return "High";
  }
  return std::to_string(static_cast<std::int32_t>(rate));
}

std::string SettingData::ToJson() const {
  // The ordered type keeps members in the order they are assigned here.
  nlohmann::ordered_json j;
  j["VERSION_CODE"] = VERSION_CODE;
  j["quality"] = static_cast<std::int32_t>(quality);
  j["resolution"] = static_cast<std::int32_t>(resolution);
  j["rate"] = static_cast<std::int32_t>(rate);
  j["ecoMode"] = static_cast<std::int32_t>(ecoMode);
  j["sceneQuality"] = static_cast<std::int32_t>(sceneQuality);
  j["battleHud"] = battleHud;
  j["skillTip"] = skillTip;
  j["code"] = code;
  return j.dump();
}

std::optional<SettingData> SettingData::FromJson(std::string_view json) {
  using namespace detail_SettingData;
  // With exceptions off, malformed text comes back as a discarded value, which the next line turns
  // into nullopt.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  SettingData d;
  // Stops at the first bad member; the partly filled `d` is then dropped.
  if (!ReadEnum(root, "quality", d.quality) || !ReadEnum(root, "resolution", d.resolution) || !ReadEnum(root, "rate", d.rate) ||
      !ReadEnum(root, "ecoMode", d.ecoMode) || !ReadEnum(root, "sceneQuality", d.sceneQuality) ||
      !ReadBool(root, "battleHud", d.battleHud) || !ReadBool(root, "skillTip", d.skillTip) || !ReadEnum(root, "code", d.code)) {
    return std::nullopt;
  }
  return d;
}

}  // namespace core
