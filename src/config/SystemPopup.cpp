/*
 * Reads wall-clock date-times by hand into seconds from 1970 and tests a moment against a row's
 * time window. CheckInTime parses Times through ParseDateTime at its first call, shifts both ends
 * by the server's zone offset and keeps them in the row's mutable fields, so later calls only
 * compare. ParseDateTime works from the front of a string_view, and its small readers remove what
 * they match.
 */
#include "config/SystemPopup.h"

#include <charconv>

#include "config/TableServices.h"
#include "core/StringConvert.h"

namespace config {

namespace detail_SystemPopup {

// Reads up to `maxDigits` digits into `out`; false when there is none.
bool ReadNumber(std::string_view& s, int maxDigits, int& out) {
  std::size_t n = 0;
  while (n < s.size() && n < static_cast<std::size_t>(maxDigits) && s[n] >= '0' && s[n] <= '9') ++n;
  if (n == 0) return false;
  // The result needs no check: the loop admitted digits only, and callers ask for at most 4, which
  // fit an int.
  std::from_chars(s.data(), s.data() + n, out);
  s.remove_prefix(n);
  return true;
}

bool Expect(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, so a leap day is the last day of
  // its year. For 2024-02-01, y becomes 2023, doy 337 and doe 8737, which gives day 19754.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace detail_SystemPopup

std::optional<std::int64_t> SystemPopup::ParseDateTime(std::string_view text) {
  using namespace detail_SystemPopup;
  std::string_view s = core::detail_StringConvert::TrimWhite(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(s, 4, year) || s.empty() || (s.front() != '-' && s.front() != '/')) return std::nullopt;
  const char sep = s.front();
  s.remove_prefix(1);
  if (!ReadNumber(s, 2, month) || !Expect(s, sep) || !ReadNumber(s, 2, day)) return std::nullopt;
  if (!s.empty()) {
    if (s.front() != ' ' && s.front() != 'T') return std::nullopt;
    while (!s.empty() && (s.front() == ' ' || s.front() == 'T')) s.remove_prefix(1);
    if (!ReadNumber(s, 2, hour) || !Expect(s, ':') || !ReadNumber(s, 2, minute)) return std::nullopt;
    if (!s.empty() && (!Expect(s, ':') || !ReadNumber(s, 2, second))) return std::nullopt;
    if (!s.empty()) return std::nullopt;
  }
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
  // Runs after the month check, since month - 1 indexes kDays.
  if (day > kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0)) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 + minute * 60 +
         second;
}

bool SystemPopup::CheckInTime(std::int64_t unixTime) const {
  if (startTime < 0) {
    // Set before parsing, so that an unusable text is not parsed again at every check.
    startTime = 0;
    const std::string_view times(Times);
    const std::size_t amp = times.find('&');
    if (amp != std::string_view::npos) {
      const auto start = ParseDateTime(times.substr(0, amp));
      const auto end = ParseDateTime(times.substr(amp + 1));
      if (start && end) {
        const std::int64_t zone = TableServices::Get().SerTzong();
        // Midnight at UTC+8 is 16:00 UTC of the day before, hence the subtraction.
        startTime = *start - zone;
        endTime = *end - zone;
      }
    }
  }
  if (startTime < 1) return true;
  return startTime <= unixTime && unixTime < endTime;
}

}  // namespace config
