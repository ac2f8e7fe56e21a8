/*
 * Turns a number of seconds into text by walking a small pattern language, and classes a duration
 * by its largest unit. Format first asks HasDayField whether days are shown apart, since that
 * decides how the hours are counted, then replaces each run of a field letter with a padded
 * number. Both functions must treat the backslash alike, or an escaped 'd' would change the hours.
 * Nothing is kept between calls.
 */
#include "widget/DurationFormat.h"

#include "core/Log.h"

namespace widget {

namespace detail_DurationFormat {
std::string Padded(std::int64_t value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}
}  // namespace detail_DurationFormat

TimeType DurationFormat::SizeOf(std::int64_t seconds) {
  if (seconds >= 86400) return TimeType::Day;
  if (seconds >= 3600) return TimeType::Hour;
  if (seconds >= 60) return TimeType::Min;
  return TimeType::Sec;
}

bool DurationFormat::HasDayField(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\\') {
      ++i;
      // Skipping one byte is enough even for a multi-byte literal, because UTF-8 continuation
      // bytes are 0x80 or higher and cannot equal 'd'.
      continue;
    }
    if (pattern[i] == 'd') return true;
  }
  return false;
}

std::string DurationFormat::Format(std::int64_t seconds, std::string_view pattern) {
  using detail_DurationFormat::Padded;
  if (seconds < 0) seconds = 0;
  const bool withDays = HasDayField(pattern);
  const std::int64_t days = seconds / 86400;
  const std::int64_t hours = withDays ? (seconds / 3600) % 24 : seconds / 3600;
  // Minutes wrap at 60 whether or not the pattern shows hours: 3700 seconds with "mm\\:ss" print
  // as 01:40.
  const std::int64_t minutes = (seconds / 60) % 60;
  const std::int64_t secs = seconds % 60;
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\\') {
      if (i + 1 >= pattern.size()) {
        core::Log::Error("[Widget] duration pattern \"" + std::string(pattern) + "\" ends with a lone backslash");
        break;
      }
      // A literal may be a multi-byte character: copy the whole UTF-8 sequence.
      std::size_t len = 1;
      const auto lead = static_cast<unsigned char>(pattern[i + 1]);
      if (lead >= 0xF0)
        len = 4;
      else if (lead >= 0xE0)
        len = 3;
      else if (lead >= 0xC0)
        len = 2;
      // substr stops at the end of the pattern, so a cut-off character copies what is there and
      // the loop then ends.
      out.append(pattern.substr(i + 1, len));
      i += 1 + len;
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'd':
        // Days pad to the full run, so "ddd" prints 5 as 005, while the other fields stop at two
        // digits.
        out += Padded(days, run);
        break;
      case 'h':
        out += Padded(hours, run > 1 ? 2 : 1);
        break;
      case 'm':
        out += Padded(minutes, run > 1 ? 2 : 1);
        break;
      case 's':
        out += Padded(secs, run > 1 ? 2 : 1);
        break;
      default:
        out.append(pattern.substr(i, run));
        break;
    }
    i += run;
  }
  return out;
}

}  // namespace widget
