// A "major.minor.revision" version with an optional build time: parsed from the
// application's version text ("1.2.3", "1.2.3-202406011230"), compared, shown and
// written in the 7-bit variable-length form.
//
//   std::optional<core::GameVersion> v = core::GameVersion::Make("1.2.3-202406011230");
//   v->ToShortString();               // "1.2.3"
//   v->Compare(other, false) < 0;     // older, build time not looked at
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class BinaryReader;
class BinaryWriter;

class GameVersion {
 public:
  static constexpr std::string_view TimestampFormat = "yyyyMMddHHmm";
  static constexpr char _separators[] = {'.', '-'};
  // Hours subtracted from a build time when it is parsed and added when it is shown.
  static inline int timeZoneOffset = 0;
  static const GameVersion Empty;

  std::uint16_t Major = 0;
  std::uint16_t Minor = 0;
  std::uint16_t Revised = 0;
  // Build time in seconds since the Unix epoch; 0 when unknown.
  std::uint32_t Timestamp = 0;

  // The parsed version, or none for an empty text.
  static std::optional<GameVersion> Make(std::string_view text);
  // Parts split at '.' and '-': Major, Minor, Revised (each a table-cell number,
  // 0 when not a number) and the build time; missing parts stay 0, parts after
  // the fourth are ignored.
  static bool Parse(std::string_view text, std::optional<GameVersion>& version);
  // Seconds of a "yyyyMMddHHmm" text read as universal time, minus timeZoneOffset
  // hours; 0 for any other text.
  static std::uint32_t ParseTimestamp(std::string_view text);

  bool IsEmpty() const { return Major == 0 && Minor == 0 && Revised == 0; }
  void Reset() { *this = GameVersion{}; }
  void CopyFrom(const GameVersion* other);

  std::string ToShortString() const;
  // The short string, followed by "-" and the build time when there is one.
  std::string ToString() const;

  // -1, 0 or 1 by Major, Minor, Revised and, when asked, the build time; no
  // other version compares as Empty.
  int Compare(const GameVersion* other, bool compareTimeStamp) const;
  // By Major and Minor only.
  int CompareAppVersion(const GameVersion& other) const;

  void Serialize(BinaryWriter& writer) const;
  void Deserialize(BinaryReader& reader);

  friend bool operator==(const GameVersion&, const GameVersion&) = default;
};

}  // namespace core
