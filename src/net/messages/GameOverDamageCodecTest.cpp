// The damage table codec: the exact records it writes, round trips, and every
// way a stream can be broken.
#include "net/messages/GameOverDamageCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using pbproto::GameOverDamageEntry;
using pbproto::GameOverDamageStatus;

// Spelled out again instead of taken from the codec, so a changed name there makes these tests
// fail. Strings at namespace scope are built from top to bottom, so each must come after the ones
// it joins.
const std::string kDamageUser = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kDamageCore = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kDamageKeyArg = "[GameOverDamageData, " + kDamageUser + "]";
const std::string kDamageArgs = "[" + kDamageKeyArg + ",[System.Double, " + kDamageCore + "]]";
const std::string kDamageDictionary = "System.Collections.Generic.Dictionary`2" + kDamageArgs;
const std::string kDamagePair = "System.Collections.Generic.KeyValuePair`2" + kDamageArgs;
const std::string kDamageObjectComparer = "System.Collections.Generic.ObjectEqualityComparer`1[" + kDamageKeyArg + "]";
const std::string kDamageGenericComparer = "System.Collections.Generic.GenericEqualityComparer`1[" + kDamageKeyArg + "]";

// Little-endian record bytes, written by hand after the MS-NRBF record layouts.
class DamageBytes {
 public:
  DamageBytes& U8(std::uint8_t v) {
    out.push_back(static_cast<char>(v));
    return *this;
  }
  DamageBytes& I32(std::int32_t v) { return Le(static_cast<std::uint32_t>(v), 4); }
  DamageBytes& I64(std::int64_t v) { return Le(static_cast<std::uint64_t>(v), 8); }
  DamageBytes& F64(double v) { return Le(std::bit_cast<std::uint64_t>(v), 8); }
  // Same prefix as the codec's, written as a separate loop: a length of 1024 gives 0x80 0x08, and
  // an empty string gives one zero byte.
  DamageBytes& Str(const std::string& s) {
    for (std::size_t n = s.size();; n >>= 7) {
      if (n < 0x80) {
        U8(static_cast<std::uint8_t>(n));
        break;
      }
      U8(static_cast<std::uint8_t>(n | 0x80));
    }
    out += s;
    return *this;
  }
  // Public, so the builder can take the finished bytes directly after chaining calls.
  std::string out;

 private:
  DamageBytes& Le(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
};

// What a stream holds, with knobs that break it one way at a time.
struct DamageStreamShape {
  std::vector<GameOverDamageEntry> entries;
  // Up to 5 is possible, as the builder has names and types for five members; the fifth exists to
  // be refused.
  std::optional<std::int32_t> memberCount;  // default: 4 with entries, 3 without
  std::optional<std::int32_t> hashSize;     // default: what the runtime would have
  std::string comparer = kDamageObjectComparer;
  // Changes only the announced length; the pairs written still follow the entries.
  std::optional<std::int32_t> arrayLength;  // default: the number of entries
  std::int32_t rootId = 1;
  std::int32_t comparerRef = 2;
  // At most 11, the number of names the builder can index.
  std::int32_t keyMemberCount = 11;
  std::string firstKeyMember = "heroId";
  std::uint8_t keyNameType = 1;  // BinaryTypeEnumeration of "name"
  std::string library = kDamageUser;
  // Replaces the id in both the pair's and the key's definition, while the library record keeps
  // its own.
  std::int32_t libraryRef = 0;  // 0: the library's id
  bool libraryBeforeDictionary = false;
  bool secondLibrary = false;
  std::uint8_t isHeroByte = 0xFF;  // 0xFF: the entry's flag
  bool secondNameRefersToFirst = false;
  std::int32_t secondNameRef = 0;  // 0: the first name's id
  std::int32_t secondPairId = 0;   // 0: the next id
  std::string trailing;
};

// Writes a stream from the shape alone, without calling the codec. With default knobs it must
// match the encoder byte for byte, so ids are handed out in the same order: pair, library, key,
// name. Each knob changes one spot and leaves the rest consistent, so a refusal can be traced to
// that spot.
std::string BuildDamageStream(const DamageStreamShape& s) {
  DamageBytes b;
  const std::size_t n = s.entries.size();
  const std::int32_t members = s.memberCount.value_or(n ? 4 : 3);
  // The defaults cover up to 17 entries; a larger table needs hashSize to be set.
  const std::int32_t buckets = s.hashSize.value_or(n == 0 ? 0 : n <= 3 ? 3 : n <= 7 ? 7 : 17);
  std::int32_t next = 4;
  std::int32_t library = 0;

  b.U8(0x00).I32(1).I32(-1).I32(1).I32(0);  // stream header: root 1, no headers, version 1.0
  if (s.libraryBeforeDictionary) {
    // Lies far from the running counter, so it cannot meet an object id. As the counter is not
    // used for the library here, later ids are one lower than in the default stream.
    library = 1000;
    b.U8(0x0C).I32(library).Str(s.library);
  }
  // The dictionary (SystemClassWithMembersAndTypes).
  b.U8(0x04).I32(s.rootId).Str(kDamageDictionary).I32(members);
  const char* names[] = {"Version", "Comparer", "HashSize", "KeyValuePairs", "Extra"};
  const std::uint8_t types[] = {0, 3, 0, 3, 0};
  for (int i = 0; i < members; ++i) b.Str(names[i]);
  for (int i = 0; i < members; ++i) b.U8(types[i]);
  b.U8(8).Str(s.comparer).U8(8);
  if (members >= 4) b.Str(kDamagePair + "[]");
  if (members >= 5) b.U8(8);
  // Version equals the number of entries, as if each had been added once; then come the comparer
  // reference and the bucket count.
  b.I32(static_cast<std::int32_t>(n)).U8(0x09).I32(s.comparerRef).I32(buckets);
  if (members >= 4) b.U8(0x09).I32(3);
  if (members >= 5) b.I32(0);
  // The comparer, without members.
  b.U8(0x04).I32(2).Str(s.comparer).I32(0);
  if (members >= 4) {
    // The pair array (BinaryArray, single, rank 1, of a system class).
    b.U8(0x07).I32(3).U8(0).I32(1).I32(s.arrayLength.value_or(static_cast<std::int32_t>(n)));
    b.U8(3).Str(kDamagePair);
    std::int32_t pairClass = 0, keyClass = 0, firstName = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const GameOverDamageEntry& e = s.entries[i];
      std::int32_t pairId = -next++;
      // The counter has already moved on, so the ids after this one stay the same as in an
      // unchanged stream.
      if (i == 1 && s.secondPairId != 0) pairId = s.secondPairId;
      if (i == 0) {
        if (!s.libraryBeforeDictionary) {
          library = next++;
          b.U8(0x0C).I32(library).Str(s.library);
        }
        // Id 99 is free in the small tables used here, so the refusal comes from the second
        // library record and not from a repeated id.
        if (s.secondLibrary) b.U8(0x0C).I32(99).Str(s.library);
        b.U8(0x04).I32(pairId).Str(kDamagePair).I32(2).Str("key").Str("value").U8(4).U8(0);
        b.Str("GameOverDamageData").I32(s.libraryRef ? s.libraryRef : library).U8(6);
        pairClass = pairId;
      } else {
        b.U8(0x01).I32(pairId).I32(pairClass);
      }
      const std::int32_t keyId = -next++;
      if (i == 0) {
        b.U8(0x05).I32(keyId).Str("GameOverDamageData").I32(s.keyMemberCount);
        const char* keyNames[] = {"heroId", "name", "level", "star",   "subStar",    "grade",
                                  "force",  "skin", "awake", "isHero", "wallSkillId"};
        for (int k = 0; k < s.keyMemberCount; ++k) b.Str(k == 0 ? s.firstKeyMember : keyNames[k]);
        // Eleven member types in field order, with the name's in second place.
        b.U8(0).U8(s.keyNameType).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
        // Ten primitive types for the eleven members, as the name has none: the 9 is the 64-bit
        // force and the 1 is the isHero flag.
        b.U8(8).U8(8).U8(8).U8(8).U8(8).U8(9).U8(8).U8(8).U8(1).U8(8);
        b.I32(s.libraryRef ? s.libraryRef : library);
        keyClass = keyId;
      } else {
        b.U8(0x01).I32(keyId).I32(keyClass);
      }
      b.I32(e.key.heroId);
      // The reference takes the place of a string record and uses no id, and the second entry's
      // own name is then ignored.
      if (i == 1 && s.secondNameRefersToFirst) {
        b.U8(0x09).I32(s.secondNameRef ? s.secondNameRef : firstName);
      } else if (e.key.name) {
        const std::int32_t id = next++;
        // Remembered for the reference above, which therefore needs a first entry with a name.
        if (i == 0) firstName = id;
        b.U8(0x06).I32(id).Str(*e.key.name);
      } else {
        b.U8(0x0A);
      }
      b.I32(e.key.level).I32(e.key.star).I32(e.key.subStar).I32(e.key.grade).I64(e.key.force);
      b.I32(e.key.skin).I32(e.key.awake).U8(s.isHeroByte != 0xFF ? s.isHeroByte : e.key.isHero ? 1 : 0);
      b.I32(e.key.wallSkillId).F64(e.damage);
    }
  }
  b.U8(0x0B);
  return b.out + s.trailing;
}

// The name must not be a null pointer, because a std::string is made from it. An entry with a null
// name comes from DamageWallSkill.
GameOverDamageEntry DamageHero(std::int32_t heroId, const char* name, double damage) {
  GameOverDamageEntry e;
  e.key.heroId = heroId;
  e.key.name = name;
  e.key.level = 80;
  e.key.star = 6;
  e.key.subStar = 2;
  e.key.grade = 4;
  // Needs more than 32 bits, so a force cut to an Int32 would not survive the round trip.
  e.key.force = 1234567890123LL;
  e.key.skin = 3;
  e.key.awake = 1;
  e.key.isHero = true;
  e.damage = damage;
  return e;
}

GameOverDamageEntry DamageWallSkill(std::int32_t skillId, double damage) {
  GameOverDamageEntry e;
  e.key.wallSkillId = skillId;  // no name: the null of a wall-skill source
  e.damage = damage;
  return e;
}

std::vector<GameOverDamageEntry> DamageSample() {
  // Other tests rely on these positions: entries 0 and 1 have names that can be shared or copied,
  // and entry 2 has the null name.
  return {DamageHero(1001, "Ann", 5.5e9), DamageHero(1002, "Bo", 1.25e6), DamageWallSkill(77, 300.0)};
}

std::string DamageEncode(const std::vector<GameOverDamageEntry>& entries) {
  std::string out;
  const pbproto::GameOverDamageResult r = pbproto::EncodeGameOverDamage(entries, out);
  // On failure the test is marked as failed and the caller gets an empty string.
  EXPECT_TRUE(r) << r.Describe();
  return out;
}

TEST(GameOverDamageCodecTest, WritesTheRecordsOfTheDictionaryLayout) {
  // Empty: three members, no buckets, no pair array.
  DamageStreamShape empty;
  EXPECT_EQ(DamageEncode({}), BuildDamageStream(empty));

  DamageStreamShape sample;
  sample.entries = DamageSample();
  const std::string bytes = DamageEncode(sample.entries);
  // Compares the whole stream, covering ids, record order, string references and the bucket count
  // at once.
  EXPECT_EQ(bytes, BuildDamageStream(sample));

  // A few landmarks spelled out: the header, the root record's start, the end.
  const std::string header("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00\x04\x01\x00\x00\x00", 22);
  EXPECT_EQ(bytes.substr(0, header.size()), header);
  // The class name is longer than 127 bytes, so its first length byte holds the low seven bits
  // with the continuation bit set.
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[header.size()]), (kDamageDictionary.size() & 0x7F) | 0x80);
  EXPECT_EQ(bytes.back(), '\x0B');
  // The wall skill's null name, flag, skill id and damage close the last entry.
  const std::string tail = std::string("\x0A", 1) + std::string(33, '\0') + std::string("\x4D\x00\x00\x00", 4) +
                           std::string("\x00\x00\x00\x00\x00\xC0\x72\x40", 8) + "\x0B";
  // After the null record, the 33 zero bytes are four Int32 values (16), the force (8), skin and
  // awake (8) and the flag (1). Then follow 77 as 0x4D and the eight bytes of 300.0.
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

  // Bucket counts follow the runtime's growth from an empty dictionary.
  for (const auto& [count, buckets] : std::vector<std::pair<std::size_t, std::int32_t>>{{1, 3}, {3, 3}, {4, 7}, {8, 17}}) {
    std::vector<GameOverDamageEntry> many;
    // Each entry gets its own skill id, since equal keys would be refused by the encoder.
    for (std::size_t i = 0; i < count; ++i) many.push_back(DamageWallSkill(static_cast<std::int32_t>(i + 1), 1.0));
    DamageStreamShape shape;
    shape.entries = many;
    // Set explicitly so the expected count comes from the table above and not from the builder's
    // default. The pairs sit at the edges: 3 entries still fit 3 buckets, 4 need 7, and 8 no
    // longer fit 7.
    shape.hashSize = buckets;
    EXPECT_EQ(DamageEncode(many), BuildDamageStream(shape)) << count;
  }
}

TEST(GameOverDamageCodecTest, RoundTripsKeepOrderNamesAndExtremes) {
  GameOverDamageEntry extreme = DamageHero(std::numeric_limits<std::int32_t>::min(), "", -0.0);
  extreme.key.force = std::numeric_limits<std::int64_t>::max();
  extreme.key.wallSkillId = std::numeric_limits<std::int32_t>::max();
  GameOverDamageEntry longName = DamageHero(7, "", std::numeric_limits<double>::infinity());
  longName.key.name = std::string(pbproto::kMaxGameOverDamageNameBytes, 'x');  // a two-byte length prefix
  const std::vector<std::vector<GameOverDamageEntry>> tables = {
      {},
      {DamageWallSkill(1, 0.0)},
      DamageSample(),
      {extreme, DamageHero(5, "\xE5\xBC\xA0\xE4\xB8\x89", 2.0), longName},
  };
  for (const auto& table : tables) {
    std::vector<GameOverDamageEntry> read;
    // The encoded string is a temporary that is gone after this statement, so the comparison below
    // also needs the decoded names to own their text.
    const auto r = pbproto::DecodeGameOverDamage(DamageEncode(table), read);
    ASSERT_TRUE(r) << r.Describe();
    EXPECT_EQ(read, table);
  }
  // An empty name and an absent one are different keys.
  const std::vector<GameOverDamageEntry> nulls = {DamageWallSkill(1, 1.0), [] {
                                                    auto e = DamageWallSkill(1, 1.0);
                                                    e.key.name = "";
                                                    return e;
                                                  }()};
  std::vector<GameOverDamageEntry> read;
  ASSERT_TRUE(pbproto::DecodeGameOverDamage(DamageEncode(nulls), read));
  // The two keys differ only in the name, so this covers both forms on the wire: the null record
  // and a string of length zero.
  EXPECT_EQ(read, nulls);
}

TEST(GameOverDamageCodecTest, ReadsWhatOtherWritersMayVary) {
  struct Case {
    const char* what;
    std::function<void(DamageStreamShape&)> change;
  };
  // Each change gives a stream the encoder does not produce but the decoder has to accept.
  const Case cases[] = {
      {"the comparer of an equatable key", [](DamageStreamShape& s) { s.comparer = kDamageGenericComparer; }},
      {"the library record first", [](DamageStreamShape& s) { s.libraryBeforeDictionary = true; }},
      {"a name shared with an earlier entry", [](DamageStreamShape& s) { s.secondNameRefersToFirst = true; }},
      {"buckets left over", [](DamageStreamShape& s) { s.hashSize = 37; }},
      {"buckets without entries",
       [](DamageStreamShape& s) {
         // Four members with no entries give an array record of length 0, with no library or class
         // definitions after it.
         s.entries.clear();
         s.memberCount = 4;
         s.hashSize = 3;
       }},
  };
  for (const Case& c : cases) {
    DamageStreamShape shape;
    shape.entries = DamageSample();
    c.change(shape);
    std::vector<GameOverDamageEntry> read;
    const auto r = pbproto::DecodeGameOverDamage(BuildDamageStream(shape), read);
    ASSERT_TRUE(r) << c.what << ": " << r.Describe();
    // Stops the test on a wrong size, as the next lines index the first two entries.
    ASSERT_EQ(read.size(), shape.entries.size()) << c.what;
    // In this case the second entry reads back as "Ann" although the shape says "Bo", so only the
    // two names are compared.
    if (shape.secondNameRefersToFirst) {
      EXPECT_EQ(read[1].key.name, read[0].key.name);
    } else {
      EXPECT_EQ(read, shape.entries) << c.what;
    }
  }
}

TEST(GameOverDamageCodecTest, RefusesStreamsOfAnyOtherShape) {
  struct Case {
    const char* what;
    std::function<void(DamageStreamShape&)> change;
    GameOverDamageStatus status;
  };
  using S = GameOverDamageStatus;
  // Some statuses follow from where the reader stops. With three pairs written, announcing four
  // makes it meet the end record 0x0B where a pair is due, and announcing two makes it meet 0x01
  // where the end is due; both are unexpected records. The key with ten members is refused at its
  // count, before its names are read.
  const Case cases[] = {
      {"a root other than object 1", [](DamageStreamShape& s) { s.rootId = 2; }, S::kBadReference},
      {"a fifth dictionary member", [](DamageStreamShape& s) { s.memberCount = 5; }, S::kUnexpectedType},
      {"pairs without buckets", [](DamageStreamShape& s) { s.hashSize = 0; }, S::kBadValue},
      {"negative buckets", [](DamageStreamShape& s) { s.hashSize = -3; }, S::kBadValue},
      {"buckets without a pair member",
       [](DamageStreamShape& s) {
         // Without entries the shape declares three members, so three buckets contradict the
         // missing pair member.
         s.entries.clear();
         s.hashSize = 3;
       },
       S::kBadValue},
      {"an unknown comparer", [](DamageStreamShape& s) { s.comparer = "System.Object"; }, S::kUnexpectedType},
      {"a comparer reference to another object", [](DamageStreamShape& s) { s.comparerRef = 5; }, S::kBadReference},
      {"more pairs announced than written", [](DamageStreamShape& s) { s.arrayLength = 4; }, S::kUnexpectedRecord},
      {"fewer pairs announced than written", [](DamageStreamShape& s) { s.arrayLength = 2; }, S::kUnexpectedRecord},
      {"a negative pair count", [](DamageStreamShape& s) { s.arrayLength = -1; }, S::kBadValue},
      {"a pair count over the cap",
       [](DamageStreamShape& s) { s.arrayLength = static_cast<std::int32_t>(pbproto::kMaxGameOverDamageEntries) + 1; },
       S::kTooManyEntries},
      {"a key with ten members", [](DamageStreamShape& s) { s.keyMemberCount = 10; }, S::kUnexpectedType},
      {"a renamed key member", [](DamageStreamShape& s) { s.firstKeyMember = "HeroId"; }, S::kUnexpectedType},
      {"a name typed as an object", [](DamageStreamShape& s) { s.keyNameType = 2; }, S::kUnexpectedType},
      {"another assembly", [](DamageStreamShape& s) { s.library = "Evil, Version=6.6.6.6"; }, S::kUnexpectedType},
      {"a second library", [](DamageStreamShape& s) { s.secondLibrary = true; }, S::kUnexpectedRecord},
      {"a key in a library never defined", [](DamageStreamShape& s) { s.libraryRef = 42; }, S::kBadReference},
      {"a flag that is neither 0 nor 1", [](DamageStreamShape& s) { s.isHeroByte = 2; }, S::kBadValue},
      {"a name reference to nothing read",
       [](DamageStreamShape& s) {
         s.secondNameRefersToFirst = true;
         // No string gets this id in the sample, so the lookup finds nothing.
         s.secondNameRef = 1234;
       },
       S::kBadReference},
      {"an object id used twice", [](DamageStreamShape& s) { s.secondPairId = 2; }, S::kBadReference},
      {"a repeated key", [](DamageStreamShape& s) { s.entries[1] = s.entries[0]; }, S::kDuplicateKey},
      {"bytes after the end", [](DamageStreamShape& s) { s.trailing = "x"; }, S::kTrailingData},
  };
  for (const Case& c : cases) {
    DamageStreamShape shape;
    // A fresh shape for every case, so one change cannot carry over into the next.
    shape.entries = DamageSample();
    c.change(shape);
    std::vector<GameOverDamageEntry> held = {DamageWallSkill(9, 9.0)};
    const auto r = pbproto::DecodeGameOverDamage(BuildDamageStream(shape), held);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.Describe();
    // Every case here passes the size check, so each refusal comes from the Reader, which sets
    // this flag.
    EXPECT_TRUE(r.reading);
    ASSERT_EQ(held.size(), 1u) << c.what;  // what the caller held stays
    EXPECT_EQ(held[0].key.wallSkillId, 9);
  }
}

TEST(GameOverDamageCodecTest, ShortMalformedAndOversizedInput) {
  const std::string valid = DamageEncode(DamageSample());
  std::vector<GameOverDamageEntry> read;
  // Every cut of a valid stream ends inside a record.
  for (std::size_t n = 0; n < valid.size(); ++n) {
    // A cut input must not be taken for any other error. That holds because the reader checks a
    // value only after reading it whole, and the end record is the last byte.
    const auto r = pbproto::DecodeGameOverDamage(std::string_view(valid).substr(0, n), read);
    ASSERT_EQ(r.status, GameOverDamageStatus::kTruncated) << "cut at " << n << ": " << r.Describe();
    // The offset is where the missing item starts, which is never past the cut.
    ASSERT_LE(r.offset, n);
  }
  EXPECT_TRUE(read.empty());

  struct Case {
    const char* what;
    std::string bytes;
    GameOverDamageStatus status;
    std::size_t offset;
  };
  std::string badHeader = valid;
  // Offset 5 comes after the record type byte and the four bytes of the root id. Any header id
  // other than -1 is refused, and the error is placed at the start of the header.
  badHeader[5] = 0;  // header id 0: headers would follow
  std::string longLength = valid;
  // The dictionary's class name with a length of six bytes.
  longLength.replace(22, 2, std::string("\xFF\xFF\xFF\xFF\xFF\x01", 6));
  std::string bigLength = valid;
  bigLength.replace(22, 2, std::string("\xFF\xFF\xFF\xFF\x0F", 5));  // 2^32 - 1
  std::string hugeLength = valid;
  // The largest length the prefix may state. It passes the prefix check, so the error is a
  // truncation at offset 27, just after the five length bytes.
  hugeLength.replace(22, 2, std::string("\xFF\xFF\xFF\xFF\x07", 5));  // 2^31 - 1, past the end
  std::string notAClass = valid;
  // Offset 17 is the first byte after the header, the record type of the dictionary.
  notAClass[17] = 0x05;  // the root as a user class
  const Case cases[] = {
      {"the header of a stream with headers", badHeader, GameOverDamageStatus::kBadHeader, 0},
      {"a length prefix of six bytes", longLength, GameOverDamageStatus::kBadString, 22},
      {"a length past 31 bits", bigLength, GameOverDamageStatus::kBadString, 22},
      {"a length past the end", hugeLength, GameOverDamageStatus::kTruncated, 27},
      {"a root of another record type", notAClass, GameOverDamageStatus::kUnexpectedRecord, 17},
      {"more than the cap", std::string(pbproto::kMaxGameOverDamageBytes + 1, '\0'), GameOverDamageStatus::kTooLarge, 0},
  };
  for (const Case& c : cases) {
    const auto r = pbproto::DecodeGameOverDamage(c.bytes, read);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.Describe();
    // Offsets differ by kind: a bad prefix is reported where it starts, a short text where its
    // bytes should begin, and an oversized input at 0 because nothing was read.
    EXPECT_EQ(r.offset, c.offset) << c.what;
  }
  EXPECT_EQ(pbproto::DecodeGameOverDamage(longLength, read).Describe(), "bad string length at offset 22");
}

TEST(GameOverDamageCodecTest, RefusesTablesItCannotWrite) {
  const std::string before = "held";
  struct Case {
    const char* what;
    std::vector<GameOverDamageEntry> entries;
    GameOverDamageStatus status;
    const char* text;
  };
  std::vector<GameOverDamageEntry> tooMany;
  // Runs up to and including the limit, which makes 257 entries with distinct skill ids, so only
  // the count can be the reason for refusal.
  for (std::size_t i = 0; i <= pbproto::kMaxGameOverDamageEntries; ++i) {
    tooMany.push_back(DamageWallSkill(static_cast<std::int32_t>(i), 1.0));
  }
  std::vector<GameOverDamageEntry> tooLong = DamageSample();
  // One byte over the limit, placed on the last entry so that the reported index of 2 shows the
  // check goes through the whole table.
  tooLong[2].key.name = std::string(pbproto::kMaxGameOverDamageNameBytes + 1, 'n');
  std::vector<GameOverDamageEntry> twice = DamageSample();
  // The copy lands at index 3, and the encoder reports that later position rather than the
  // original's.
  twice.push_back(twice[1]);
  twice.back().damage = 1.0;  // the damage is no part of the key
  std::vector<GameOverDamageEntry> tooLarge;
  // Exactly the permitted number of entries, each with a name of exactly the permitted length, so
  // both earlier checks pass. The names alone take 262144 bytes, and only the final size check
  // refuses the table.
  for (std::size_t i = 0; i < pbproto::kMaxGameOverDamageEntries; ++i) {
    tooLarge.push_back(DamageHero(static_cast<std::int32_t>(i), "", 1.0));
    tooLarge.back().key.name = std::string(pbproto::kMaxGameOverDamageNameBytes, 'n');
  }
  const Case cases[] = {
      {"too many entries", tooMany, GameOverDamageStatus::kTooManyEntries, "too many damage entries"},
      {"a name too long", tooLong, GameOverDamageStatus::kNameTooLong, "name too long in entry 2"},
      {"a key twice", twice, GameOverDamageStatus::kDuplicateKey, "duplicate key in entry 3"},
      {"a stream too large", tooLarge, GameOverDamageStatus::kTooLarge, "damage table too large"},
  };
  for (const Case& c : cases) {
    std::string out = before;
    const auto r = pbproto::EncodeGameOverDamage(c.entries, out);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_FALSE(r.reading);
    // The expected texts show that an entry index appears for the name and key errors, while the
    // two size errors stand without one.
    EXPECT_EQ(r.Describe(), c.text);
    // Holds even for the oversized table, whose bytes are fully built before it is refused,
    // because they are built in a separate string.
    EXPECT_EQ(out, before) << c.what;
  }
}

}  // namespace
