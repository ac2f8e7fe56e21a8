/*
 * Turns version text into a value and back, orders two versions, and moves one through a byte
 * stream. Text is cut into views, the first three go through StringConvert, and the build time has
 * its own parser that answers 0 for what it can't read. Parsing subtracts the shared static
 * timeZoneOffset and showing adds it back, so a build time is shown as it was written only while
 * that offset stays the same.
 */
#include "core/GameVersion.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "core/BinaryRWUtils.h"
#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/StringConvert.h"

namespace core {

const GameVersion GameVersion::Empty{};

namespace detail_GameVersion {

// Compares rather than subtracts, since an unsigned difference would wrap: build times 0 and 5
// give -1 here.
template <class T>
int CompareUnsigned(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// The views point into text, so they last only as long as its characters. Empty parts are kept to
// hold positions: "1..3" gives "1", "" and "3".
std::vector<std::string_view> SplitVersion(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one step past the last character, so the end acts as a separator and the last part is
  // pushed too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '.' || text[i] == '-') {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace detail_GameVersion

std::optional<GameVersion> GameVersion::Make(std::string_view text) {
  std::optional<GameVersion> version;
  Parse(text, version);
  return version;
}

bool GameVersion::Parse(std::string_view text, std::optional<GameVersion>& version) {
  version.reset();
  if (text.empty()) return false;
  try {
    const auto parts = detail_GameVersion::SplitVersion(text);
    GameVersion v;
    if (parts.size() > 0) v.Major = StringConvert::To<std::uint16_t>(parts[0]);
    if (parts.size() > 1) v.Minor = StringConvert::To<std::uint16_t>(parts[1]);
    if (parts.size() > 2) v.Revised = StringConvert::To<std::uint16_t>(parts[2]);
    if (parts.size() > 3) v.Timestamp = ParseTimestamp(parts[3]);
    // Assigned only after all parts are read, so an exception leaves version empty from the reset
    // above.
    version = v;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::uint32_t GameVersion::ParseTimestamp(std::string_view text) {
  if (text.size() != TimestampFormat.size()) return 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
  }
  // The loop above has ruled out non-digits, so number(4, 2) on "202406011230" gives 6.
  auto number = [&](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const int year = number(0, 4), month = number(4, 2), day = number(6, 2), hour = number(8, 2), minute = number(10, 2);
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // The date must be checked before sys_days converts it: ok() turns down month 13 or 30 February.
  if (year < 1 || !date.ok() || hour > 23 || minute > 59) return 0;
  const auto seconds = sys_days(date).time_since_epoch() + hours(hour) + minutes(minute) - hours(timeZoneOffset);
  const auto total = duration_cast<std::chrono::seconds>(seconds).count();
  // A time before 1970, which the offset alone can cause, or one past 32 bits counts as unknown.
  if (total < 0 || total > static_cast<long long>(UINT32_MAX)) return 0;
  return static_cast<std::uint32_t>(total);
}

void GameVersion::CopyFrom(const GameVersion* other) {
  if (other == nullptr) {
    Reset();
  } else {
    *this = *other;
  }
}

std::string GameVersion::ToShortString() const {
  return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revised);
}

std::string GameVersion::ToString() const {
  if (Timestamp == 0) return ToShortString();
  using namespace std::chrono;
  const sys_seconds at{seconds(static_cast<long long>(Timestamp)) + hours(timeZoneOffset)};
  // floor rounds down even when a negative offset moves the time before 1970, so the time of day
  // below is never negative.
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{at - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()));
  return ToShortString() + "-" + text;
}

int GameVersion::Compare(const GameVersion* other, bool compareTimeStamp) const {
  const GameVersion& o = other != nullptr ? *other : Empty;
  using detail_GameVersion::CompareUnsigned;
  if (int c = CompareUnsigned(Major, o.Major)) return c;
  if (int c = CompareUnsigned(Minor, o.Minor)) return c;
  if (int c = CompareUnsigned(Revised, o.Revised)) return c;
  if (compareTimeStamp) return CompareUnsigned(Timestamp, o.Timestamp);
  return 0;
}

int GameVersion::CompareAppVersion(const GameVersion& other) const {
  using detail_GameVersion::CompareUnsigned;
  if (int c = CompareUnsigned(Major, other.Major)) return c;
  return CompareUnsigned(Minor, other.Minor);
}

// The fields carry no tags, so their order here must match Deserialize.
void GameVersion::Serialize(BinaryWriter& writer) const {
  BinaryRWUtils::WriteUIntV(writer, Major);
  BinaryRWUtils::WriteUIntV(writer, Minor);
  BinaryRWUtils::WriteUIntV(writer, Revised);
  BinaryRWUtils::WriteUIntV(writer, Timestamp);
}

void GameVersion::Deserialize(BinaryReader& reader) {
  Major = static_cast<std::uint16_t>(BinaryRWUtils::ReadUIntV(reader));
  Minor = static_cast<std::uint16_t>(BinaryRWUtils::ReadUIntV(reader));
  Revised = static_cast<std::uint16_t>(BinaryRWUtils::ReadUIntV(reader));
  Timestamp = BinaryRWUtils::ReadUIntV(reader);
}

}  // namespace core
