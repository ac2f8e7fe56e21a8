/*
 * Parses "Mode#Value" text in two independent halves, so a bad half falls back to its default
 * without spoiling the other.
 */
#include "config/MoveRotationSetting.h"

#include <charconv>
#include <string>

#include "core/EnumTraits.h"

namespace config {

namespace detail_MoveRotationSetting {

// Tries the member names first, then a whole decimal number, which is not checked against the
// members; on false, mode is left unchanged.
bool ParseMode(std::string_view text, MoveDirectionMode& mode) {
  for (const auto& member : core::EnumTraits<MoveDirectionMode>::Members) {
    if (member.name == text) {
      mode = member.value;
      return true;
    }
  }
  std::int32_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the end check is what rejects "12x".
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return false;
  mode = static_cast<MoveDirectionMode>(number);
  return true;
}

}  // namespace detail_MoveRotationSetting

MoveRotationSetting MoveRotationSetting::Parse(std::string_view raw) {
  MoveRotationSetting setting;
  if (raw.empty()) return setting;
  const std::size_t cut = raw.find('#');
  // Without a '#', cut is npos and substr takes the whole text as the mode.
  if (!detail_MoveRotationSetting::ParseMode(raw.substr(0, cut), setting.Mode)) setting.Mode = MoveDirectionMode::None;
  if (cut == std::string_view::npos) return setting;
  std::string_view value = raw.substr(cut + 1);
  // Anything after a second '#' is dropped: "Rotate#90#5" gives 90.
  value = value.substr(0, value.find('#'));
  float number = 0.0f;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (!value.empty() && ec == std::errc{} && end == value.data() + value.size()) setting.Value = number;
  return setting;
}

}  // namespace config
