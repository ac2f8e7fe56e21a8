// The per-source damage table of a clan-boss battle: BattleEndRequest.ExtraDate
// carries it to the server and RankClanBossDetailNotify.ExtraData brings it
// back. On the wire it is the .NET binary object-graph form (MS-NRBF) of a
// Dictionary<GameOverDamageData, double>; this codec writes and reads that one
// record layout and nothing else:
//   header (root 1) | Dictionary`2 (Version, Comparer, HashSize[, KeyValuePairs])
//   | its equality comparer | KeyValuePair`2[] | per entry the pair, its key
//   struct (11 members) with the name string, and the damage | message end.
// Numbers are little-endian; strings carry a 7-bit length of their UTF-8 bytes.
// No type is ever chosen by the bytes: every class, member and library name must
// be the expected one. The reader refuses input over kMaxGameOverDamageBytes,
// more than kMaxGameOverDamageEntries entries, names over
// kMaxGameOverDamageNameBytes, a short or malformed record, an unresolved or
// repeated object id, a repeated key, and bytes after the end; it never reads
// outside its input and leaves `out` untouched on failure. Entries keep the
// dictionary's order (highest damage first, as the battle builds it).
//
//   std::string bytes;
//   if (auto r = pbproto::EncodeGameOverDamage(entries, bytes)) request.SetExtraDate(bytes);
//   else Log("An error occurred: " + r.Describe());
//   std::vector<pbproto::GameOverDamageEntry> read;
//   if (auto r = pbproto::DecodeGameOverDamage(notify.ExtraData(), read); !r) LogError(r.Describe());
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pbproto {

inline constexpr std::size_t kMaxGameOverDamageBytes = 64 * 1024;
inline constexpr std::size_t kMaxGameOverDamageEntries = 256;
inline constexpr std::size_t kMaxGameOverDamageNameBytes = 1024;

// One damage source: a hero (isHero) or a wall skill (wallSkillId). An absent
// name is the null name of a source built without one.
struct GameOverDamageData {
  std::int32_t heroId = 0;
  std::optional<std::string> name;
  std::int32_t level = 0;
  std::int32_t star = 0;
  std::int32_t subStar = 0;
  std::int32_t grade = 0;
  std::int64_t force = 0;
  std::int32_t skin = 0;
  std::int32_t awake = 0;
  bool isHero = false;
  std::int32_t wallSkillId = 0;

  bool operator==(const GameOverDamageData&) const = default;
};

struct GameOverDamageEntry {
  GameOverDamageData key;
  double damage = 0;

  bool operator==(const GameOverDamageEntry&) const = default;
};

enum class GameOverDamageStatus : std::uint8_t {
  kOk,
  kTooLarge,          // input (or output) over kMaxGameOverDamageBytes
  kTooManyEntries,    // more than kMaxGameOverDamageEntries
  kNameTooLong,       // a name over kMaxGameOverDamageNameBytes
  kDuplicateKey,      // two entries with equal keys
  kTruncated,         // the input ends inside a record
  kBadHeader,         // not the stream header of a single root object
  kUnexpectedRecord,  // a record other than the one the layout has here
  kUnexpectedType,    // a class, member or library name or type not of the layout
  kBadString,         // a malformed length prefix
  kBadValue,          // a count, kind or flag the layout does not allow
  kBadReference,      // an object id unresolved or used twice
  kTrailingData,      // bytes after the end of the stream
};

const char* GameOverDamageStatusName(GameOverDamageStatus status);

struct GameOverDamageResult {
  GameOverDamageStatus status = GameOverDamageStatus::kOk;
  bool reading = false;    // the fault is in input being read (else in entries being written)
  std::size_t offset = 0;  // of the fault in the input, when reading
  std::size_t entry = 0;   // the entry at fault, for kNameTooLong and kDuplicateKey

  explicit operator bool() const { return status == GameOverDamageStatus::kOk; }
  // "unexpected record at offset 120", "duplicate key in entry 3"
  std::string Describe() const;
};

// Writes the table (replacing `out`); on failure `out` is left as it was.
GameOverDamageResult EncodeGameOverDamage(std::span<const GameOverDamageEntry> entries, std::string& out);

// Reads a table (replacing `out`); on failure `out` is left as it was.
GameOverDamageResult DecodeGameOverDamage(std::string_view bytes, std::vector<GameOverDamageEntry>& out);

}  // namespace pbproto
