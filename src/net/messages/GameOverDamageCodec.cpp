/*
 * Turns a list of damage entries into one fixed NRBF byte layout and back. Encoding checks the
 * entries first, then appends records to a local string that reaches the caller only on success.
 * Decoding goes through ReadTable, whose helpers consume one Reader strictly in stream order and
 * return false at the first mismatch, which ends the read. The Reader holds what the steps share:
 * position, ids seen, library id, strings read and the first error. The name constants and member
 * tables drive both directions, so changing one alters what is written and what is accepted
 * together.
 */
#include "net/messages/GameOverDamageCodec.h"

#include <algorithm>
#include <bit>

namespace pbproto {

namespace detail_GameOverDamageCodec {

// Record types of MS-NRBF that the layout uses.
enum RecordType : std::uint8_t {
  kHeader = 0x00,
  // Holds only its own id and the id of an earlier class record, so entries after the first need
  // not repeat member names and types.
  kClassWithId = 0x01,
  kSystemClassWithMembersAndTypes = 0x04,
  kClassWithMembersAndTypes = 0x05,
  kBinaryObjectString = 0x06,
  kBinaryArray = 0x07,
  kMemberReference = 0x09,
  kObjectNull = 0x0A,
  kMessageEnd = 0x0B,
  kBinaryLibrary = 0x0C,
};

// BinaryTypeEnumeration and PrimitiveTypeEnumeration values.
enum : std::uint8_t { kTypePrimitive = 0, kTypeString = 1, kTypeSystemClass = 3, kTypeClass = 4 };
enum : std::uint8_t { kPrimBoolean = 1, kPrimDouble = 6, kPrimInt32 = 8, kPrimInt64 = 9 };
enum : std::uint8_t { kArraySingle = 0 };

// The names the original client's runtime gives its types: the key struct in
// the game's assembly, the collection types in the core library.
#define PBPROTO_GOD_USER_ASSEMBLY "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
#define PBPROTO_GOD_CORE_ASSEMBLY "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
// These pieces are macros because adjacent string literals join at compile time, which string_view
// constants cannot do.
#define PBPROTO_GOD_KEY_ARG "[GameOverDamageData, " PBPROTO_GOD_USER_ASSEMBLY "]"
#define PBPROTO_GOD_ARGS "[" PBPROTO_GOD_KEY_ARG ",[System.Double, " PBPROTO_GOD_CORE_ASSEMBLY "]]"

constexpr std::string_view kUserAssembly = PBPROTO_GOD_USER_ASSEMBLY;
constexpr std::string_view kKeyClass = "GameOverDamageData";
constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2" PBPROTO_GOD_ARGS;
constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2" PBPROTO_GOD_ARGS;
// Names the declared type of the KeyValuePairs member; the array record itself names its element
// class, kPairClass, without the brackets.
constexpr std::string_view kPairArrayClass = "System.Collections.Generic.KeyValuePair`2" PBPROTO_GOD_ARGS "[]";
// The default comparer of a struct key: the object comparer, or the generic one
// when the struct is equatable; both are read, the first is written.
constexpr std::string_view kObjectComparerClass = "System.Collections.Generic.ObjectEqualityComparer`1[" PBPROTO_GOD_KEY_ARG "]";
constexpr std::string_view kGenericComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[" PBPROTO_GOD_KEY_ARG "]";

#undef PBPROTO_GOD_ARGS
#undef PBPROTO_GOD_KEY_ARG
#undef PBPROTO_GOD_CORE_ASSEMBLY
#undef PBPROTO_GOD_USER_ASSEMBLY

// The order is the wire order. A table without pairs uses just the first three names, so
// KeyValuePairs has to stay last.
constexpr std::string_view kDictionaryMembers[] = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
// Runs parallel to kDictionaryMembers and is indexed with the same counter.
constexpr std::uint8_t kDictionaryTypes[] = {kTypePrimitive, kTypeSystemClass, kTypePrimitive, kTypeSystemClass};

// One row of the key's class definition. The primitive value counts only when type is
// kTypePrimitive; the 0 in the name row never reaches the stream.
struct KeyMember {
  std::string_view name;
  std::uint8_t type;       // BinaryTypeEnumeration
  std::uint8_t primitive;  // PrimitiveTypeEnumeration of a primitive member
};
// The fields of the key struct in declaration order.
constexpr KeyMember kKeyMembers[] = {
    {"heroId", kTypePrimitive, kPrimInt32},      {"name", kTypeString, 0},
    {"level", kTypePrimitive, kPrimInt32},       {"star", kTypePrimitive, kPrimInt32},
    {"subStar", kTypePrimitive, kPrimInt32},     {"grade", kTypePrimitive, kPrimInt32},
    {"force", kTypePrimitive, kPrimInt64},       {"skin", kTypePrimitive, kPrimInt32},
    {"awake", kTypePrimitive, kPrimInt32},       {"isHero", kTypePrimitive, kPrimBoolean},
    {"wallSkillId", kTypePrimitive, kPrimInt32},
};
// Follows the table by itself, but ReadKeyValues and EncodeGameOverDamage list the fields by hand,
// so a change to the table must be repeated in both, in the same order.
constexpr std::int32_t kKeyMemberCount = static_cast<std::int32_t>(std::size(kKeyMembers));

// The bucket count of a dictionary filled by adding n entries to an empty one:
// the first prime of the runtime's table, grown to the next prime at least
// twice the count each time it fills.
std::int32_t HashSizeFor(std::size_t n) {
  constexpr std::int32_t kSteps[] = {3, 7, 17, 37, 89, 197, 431};
  // Picks the first step that holds n: 3 entries give 3, 4 give 7, 8 give 17. The encoder caps n
  // at 256, which gives 431, so it does not get past the loop.
  for (std::int32_t size : kSteps) {
    if (n <= static_cast<std::size_t>(size)) return size;
  }
  return kSteps[std::size(kSteps) - 1];
}

// --- writing -------------------------------------------------------------------

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void I32(std::int32_t v) { Le(static_cast<std::uint32_t>(v), 4); }
  void I64(std::int64_t v) { Le(static_cast<std::uint64_t>(v), 8); }
  // Writes the bit pattern rather than a converted number, so negative zero and infinities come
  // back unchanged.
  void F64(double v) { Le(std::bit_cast<std::uint64_t>(v), 8); }
  // The length goes out in groups of seven bits, lowest first, with the high bit set on every byte
  // but the last. A length of 300 becomes 0xAC 0x02, and an empty string is a single zero byte.
  void Lps(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
      U8(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    U8(static_cast<std::uint8_t>(n));
    out_.append(s);
  }

 private:
  // Shifting out the lowest byte first makes the output little-endian whatever the byte order of
  // the host.
  void Le(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::string& out_;
};

// Writes the definition part of the first key; the caller must follow it directly with that key's
// values. The library record with libraryId has to be in the stream already, since the reader
// checks the reference when it meets it.
void WriteKeyClass(Writer& w, std::int32_t id, std::int32_t libraryId) {
  w.U8(kClassWithMembersAndTypes);
  w.I32(id);
  w.Lps(kKeyClass);
  w.I32(kKeyMemberCount);
  for (const KeyMember& m : kKeyMembers) w.Lps(m.name);
  for (const KeyMember& m : kKeyMembers) w.U8(m.type);
  // The extra type information follows in member order and has entries just for the primitive
  // members, so the name contributes no byte here.
  for (const KeyMember& m : kKeyMembers) {
    if (m.type == kTypePrimitive) w.U8(m.primitive);
  }
  w.I32(libraryId);
}

// Defines the pair as a class member followed by a double. The extra information again follows
// member order: class name and library id for the key, then the primitive type for the value.
void WritePairClass(Writer& w, std::int32_t id, std::int32_t libraryId) {
  w.U8(kSystemClassWithMembersAndTypes);
  w.I32(id);
  w.Lps(kPairClass);
  w.I32(2);
  w.Lps("key");
  w.Lps("value");
  w.U8(kTypeClass);
  w.U8(kTypePrimitive);
  w.Lps(kKeyClass);
  w.I32(libraryId);
  w.U8(kPrimDouble);
}

// --- reading -------------------------------------------------------------------

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  const GameOverDamageResult& Result() const { return result_; }
  std::size_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ == in_.size(); }

  // Keeps the first error only: once a status is set, later calls change nothing, so an outer
  // function cannot hide the cause found deeper down. It always returns false, which lets callers
  // return it directly.
  bool Fail(GameOverDamageStatus status, std::size_t at) {
    if (result_) {
      result_.status = status;
      result_.reading = true;
      result_.offset = at;
    }
    return false;
  }
  bool FailHere(GameOverDamageStatus status) { return Fail(status, pos_); }

  bool U8(std::uint8_t& v) {
    // The position never passes the end of the input, so this unsigned subtraction cannot wrap
    // around.
    if (in_.size() - pos_ < 1) return FailHere(GameOverDamageStatus::kTruncated);
    v = static_cast<std::uint8_t>(in_[pos_++]);
    return true;
  }
  bool I32(std::int32_t& v) {
    std::uint64_t raw;
    if (!Le(raw, 4)) return false;
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    return true;
  }
  bool I64(std::int64_t& v) {
    std::uint64_t raw;
    if (!Le(raw, 8)) return false;
    v = static_cast<std::int64_t>(raw);
    return true;
  }
  bool F64(double& v) {
    std::uint64_t raw;
    if (!Le(raw, 8)) return false;
    v = std::bit_cast<double>(raw);
    return true;
  }

  // A length-prefixed string: at most five length bytes, a length that fits
  // in 31 bits and in what is left of the input.
  bool Lps(std::string_view& s) {
    const std::size_t start = pos_;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      std::uint8_t b;
      if (!U8(b)) return false;
      // The fifth byte supplies bits 28 to 30, so 0x07 is its largest value. A continuation bit
      // also makes it larger than 0x07, which is why the loop cannot reach a sixth byte.
      if (i == 4 && b > 0x07) return Fail(GameOverDamageStatus::kBadString, start);
      length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    if (in_.size() - pos_ < length) return FailHere(GameOverDamageStatus::kTruncated);
    // The view points into the input and holds only as long as the caller's bytes do; text that
    // must last is copied by the code that keeps it.
    s = in_.substr(pos_, length);
    pos_ += length;
    return true;
  }

  // A string that must read `expected`.
  bool Expect(std::string_view expected) {
    // A mismatch is reported at the length prefix, not after the text, so the offset marks where
    // the wrong name begins.
    const std::size_t start = pos_;
    std::string_view s;
    if (!Lps(s)) return false;
    return s == expected || Fail(GameOverDamageStatus::kUnexpectedType, start);
  }
  bool ExpectByte(std::uint8_t expected, GameOverDamageStatus otherwise) {
    const std::size_t start = pos_;
    std::uint8_t b;
    if (!U8(b)) return false;
    return b == expected || Fail(otherwise, start);
  }
  bool ExpectI32(std::int32_t expected, GameOverDamageStatus otherwise) {
    const std::size_t start = pos_;
    std::int32_t v;
    if (!I32(v)) return false;
    return v == expected || Fail(otherwise, start);
  }

  // The type of the next record. The one library record the layout names may
  // stand before any record; it is read here, checked and remembered.
  bool RecordType(std::uint8_t& type) {
    for (;;) {
      if (!U8(type)) return false;
      if (type != kBinaryLibrary) return true;
      const std::size_t start = pos_ - 1;
      // Zero means that no library has been read, which works because NewId refuses zero as an id.
      // A second library record is refused before its contents are looked at.
      if (libraryId_ != 0) return Fail(GameOverDamageStatus::kUnexpectedRecord, start);
      std::int32_t id;
      // The id is registered with the object ids, so a library cannot share a number with an
      // object. The text must equal the expected assembly name in full.
      if (!I32(id) || !NewId(id, pos_ - 4) || !Expect(kUserAssembly)) return false;
      libraryId_ = id;
    }
  }
  bool ExpectRecord(std::uint8_t expected) {
    std::uint8_t type;
    if (!RecordType(type)) return false;
    return type == expected || Fail(GameOverDamageStatus::kUnexpectedRecord, pos_ - 1);
  }

  // Object ids are non-zero and unique in the stream.
  bool NewId(std::int32_t id, std::size_t at) {
    // A linear search is enough at this size: four ids for the dictionary, comparer, array and
    // library plus at most three per entry make 772 for 256 entries.
    if (id == 0 || std::find(ids_.begin(), ids_.end(), id) != ids_.end()) {
      return Fail(GameOverDamageStatus::kBadReference, at);
    }
    ids_.push_back(id);
    return true;
  }
  // The left side runs first, so pos_ - 4 is the offset of the id just read.
  bool ReadNewId(std::int32_t& id) { return I32(id) && NewId(id, pos_ - 4); }

  std::int32_t LibraryId() const { return libraryId_; }

  // Strings read so far by id, for the references that repeat one.
  std::vector<std::pair<std::int32_t, std::string>> strings;

 private:
  bool Le(std::uint64_t& v, int bytes) {
    // Checks the whole number before touching any of it, so a cut number leaves the position at
    // its first byte.
    if (in_.size() - pos_ < static_cast<std::size_t>(bytes)) return FailHere(GameOverDamageStatus::kTruncated);
    v = 0;
    // The inner cast to an unsigned byte prevents sign extension; a char of 0xFF would otherwise
    // fill the upper bits of the result.
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(in_[pos_ + i])) << (8 * i);
    pos_ += bytes;
    return true;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  GameOverDamageResult result_;
  std::vector<std::int32_t> ids_;
  std::int32_t libraryId_ = 0;
};

bool ReadHeader(Reader& r) {
  const std::size_t start = r.Position();
  std::uint8_t type;
  std::int32_t rootId, headerId, major, minor;
  // All 17 bytes are read before any value is judged, so a short input counts as truncated rather
  // than as a bad header. The plain U8 is used because no library record may stand before the
  // header.
  if (!r.U8(type) || !r.I32(rootId) || !r.I32(headerId) || !r.I32(major) || !r.I32(minor)) return false;
  if (type != kHeader || rootId != 1 || headerId != -1 || major != 1 || minor != 0) {
    return r.Fail(GameOverDamageStatus::kBadHeader, start);
  }
  return true;
}

// The dictionary's class record and member values. Sets the ids its
// references name, the comparer class it declares and whether it holds pairs.
bool ReadDictionary(Reader& r, std::int32_t& comparerId, std::int32_t& arrayId, std::string_view& comparerClass, bool& hasPairs) {
  if (!r.ExpectRecord(kSystemClassWithMembersAndTypes)) return false;
  std::int32_t id;
  if (!r.ReadNewId(id)) return false;
  // The header has already fixed the root id at 1, so the first object must carry it.
  if (id != 1) return r.Fail(GameOverDamageStatus::kBadReference, r.Position() - 4);
  if (!r.Expect(kDictionaryClass)) return false;
  std::int32_t count;
  if (!r.I32(count)) return false;
  // Also keeps the loops below within the four elements of the member tables.
  if (count != 3 && count != 4) return r.Fail(GameOverDamageStatus::kUnexpectedType, r.Position() - 4);
  hasPairs = count == 4;
  for (std::int32_t i = 0; i < count; ++i) {
    if (!r.Expect(kDictionaryMembers[i])) return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    if (!r.ExpectByte(kDictionaryTypes[i], GameOverDamageStatus::kUnexpectedType)) return false;
  }
  // From here the extra type information follows in member order: the Int32 of Version, the class
  // name of Comparer, the Int32 of HashSize, and the array class name when pairs are declared.
  if (!r.ExpectByte(kPrimInt32, GameOverDamageStatus::kUnexpectedType)) return false;
  const std::size_t comparerAt = r.Position();
  if (!r.Lps(comparerClass)) return false;
  // The name found here is handed back, because the comparer's own record must later repeat the
  // same one of the two.
  if (comparerClass != kObjectComparerClass && comparerClass != kGenericComparerClass) {
    return r.Fail(GameOverDamageStatus::kUnexpectedType, comparerAt);
  }
  if (!r.ExpectByte(kPrimInt32, GameOverDamageStatus::kUnexpectedType)) return false;
  if (hasPairs && !r.Expect(kPairArrayClass)) return false;

  // The version is read to move past it; any value is accepted. The bucket count is only compared
  // with zero, so a writer may have more buckets than the entries need.
  std::int32_t version, hashSize;
  if (!r.I32(version)) return false;
  // A forward reference: the object comes later in the stream, so its id is passed on for
  // ReadComparer to match and is not registered here.
  if (!r.ExpectRecord(kMemberReference) || !r.I32(comparerId)) return false;
  if (!r.I32(hashSize)) return false;
  // The runtime writes the pairs exactly when it has buckets.
  if (hasPairs ? hashSize <= 0 : hashSize != 0) return r.Fail(GameOverDamageStatus::kBadValue, r.Position() - 4);
  if (hasPairs && (!r.ExpectRecord(kMemberReference) || !r.I32(arrayId))) return false;
  return true;
}

bool ReadComparer(Reader& r, std::int32_t comparerId, std::string_view comparerClass) {
  if (!r.ExpectRecord(kSystemClassWithMembersAndTypes)) return false;
  std::int32_t id;
  if (!r.ReadNewId(id)) return false;
  if (id != comparerId) return r.Fail(GameOverDamageStatus::kBadReference, r.Position() - 4);
  // The comparer has no fields, so a member count of zero ends its record.
  return r.Expect(comparerClass) && r.ExpectI32(0, GameOverDamageStatus::kUnexpectedType);
}

bool ReadArrayHeader(Reader& r, std::int32_t arrayId, std::size_t& length) {
  if (!r.ExpectRecord(kBinaryArray)) return false;
  std::int32_t id;
  if (!r.ReadNewId(id)) return false;
  if (id != arrayId) return r.Fail(GameOverDamageStatus::kBadReference, r.Position() - 4);
  if (!r.ExpectByte(kArraySingle, GameOverDamageStatus::kBadValue)) return false;
  if (!r.ExpectI32(1, GameOverDamageStatus::kBadValue)) return false;  // rank
  std::int32_t n;
  if (!r.I32(n)) return false;
  if (n < 0) return r.Fail(GameOverDamageStatus::kBadValue, r.Position() - 4);
  // The count is limited before ReadTable loops on it. Zero is allowed, since a dictionary may
  // have buckets and no entries.
  if (static_cast<std::size_t>(n) > kMaxGameOverDamageEntries) {
    return r.Fail(GameOverDamageStatus::kTooManyEntries, r.Position() - 4);
  }
  length = static_cast<std::size_t>(n);
  return r.ExpectByte(kTypeSystemClass, GameOverDamageStatus::kUnexpectedType) && r.Expect(kPairClass);
}

// The class record of an entry's pair or key: its full definition the first
// time (setting `classId`), a reference to that definition after.
bool ReadClassRecord(Reader& r, bool first, std::int32_t& classId, bool (*readDefinition)(Reader&)) {
  // After the first entry this function reads the record type itself. For the first one the caller
  // must already have consumed it, because pair and key definitions use different record types.
  if (!first) {
    if (!r.ExpectRecord(kClassWithId)) return false;
    std::int32_t id;
    if (!r.ReadNewId(id)) return false;
    // classId still holds the id of the first entry's record, so every later entry must refer back
    // to that one definition.
    return r.ExpectI32(classId, GameOverDamageStatus::kBadReference);
  }
  return r.ReadNewId(classId) && readDefinition(r);
}

bool ReadLibraryReference(Reader& r) {
  std::int32_t library;
  if (!r.I32(library)) return false;
  // Without the test for zero, a reference to library 0 would match the unset value and pass
  // before any library was read.
  if (r.LibraryId() == 0 || library != r.LibraryId()) return r.Fail(GameOverDamageStatus::kBadReference, r.Position() - 4);
  return true;
}

bool ReadPairDefinition(Reader& r) {
  if (!r.Expect(kPairClass) || !r.ExpectI32(2, GameOverDamageStatus::kUnexpectedType)) return false;
  if (!r.Expect("key") || !r.Expect("value")) return false;
  // Both type bytes come before the extra information, so the key's class name and library are
  // read only after the byte for the value.
  if (!r.ExpectByte(kTypeClass, GameOverDamageStatus::kUnexpectedType) ||
      !r.ExpectByte(kTypePrimitive, GameOverDamageStatus::kUnexpectedType)) {
    return false;
  }
  return r.Expect(kKeyClass) && ReadLibraryReference(r) && r.ExpectByte(kPrimDouble, GameOverDamageStatus::kUnexpectedType);
}

bool ReadKeyDefinition(Reader& r) {
  if (!r.Expect(kKeyClass) || !r.ExpectI32(kKeyMemberCount, GameOverDamageStatus::kUnexpectedType)) return false;
  for (const KeyMember& m : kKeyMembers) {
    if (!r.Expect(m.name)) return false;
  }
  for (const KeyMember& m : kKeyMembers) {
    if (!r.ExpectByte(m.type, GameOverDamageStatus::kUnexpectedType)) return false;
  }
  for (const KeyMember& m : kKeyMembers) {
    // The name member is skipped here because a string type carries no extra information.
    if (m.type == kTypePrimitive && !r.ExpectByte(m.primitive, GameOverDamageStatus::kUnexpectedType)) return false;
  }
  return ReadLibraryReference(r);
}

// The name member: a new string, a reference to one read before, or null.
bool ReadName(Reader& r, std::optional<std::string>& name) {
  std::uint8_t type;
  if (!r.RecordType(type)) return false;
  // Taken straight after the type byte, since a library record may have been read first and moved
  // the position.
  const std::size_t at = r.Position() - 1;
  if (type == kObjectNull) {
    name.reset();
    return true;
  }
  if (type == kMemberReference) {
    std::int32_t ref;
    if (!r.I32(ref)) return false;
    // Only strings are searched, so the id of a class or array does not resolve as a name. Texts
    // in this list passed the length limit when they were first read.
    for (const auto& [id, text] : r.strings) {
      if (id == ref) {
        name = text;
        return true;
      }
    }
    return r.Fail(GameOverDamageStatus::kBadReference, r.Position() - 4);
  }
  if (type != kBinaryObjectString) return r.Fail(GameOverDamageStatus::kUnexpectedRecord, at);
  std::int32_t id;
  if (!r.ReadNewId(id)) return false;
  const std::size_t textAt = r.Position();
  std::string_view text;
  if (!r.Lps(text)) return false;
  if (text.size() > kMaxGameOverDamageNameBytes) return r.Fail(GameOverDamageStatus::kNameTooLong, textAt);
  // Copies the text, so decoded entries do not depend on the input bytes. The second copy, under
  // its id, serves later references.
  name.emplace(text);
  r.strings.emplace_back(id, *name);
  return true;
}

bool ReadKeyValues(Reader& r, GameOverDamageData& key) {
  // Values carry no names or tags, so the order here must be that of kKeyMembers; swapping two
  // Int32 fields would go unnoticed by the reader.
  if (!r.I32(key.heroId) || !ReadName(r, key.name)) return false;
  if (!r.I32(key.level) || !r.I32(key.star) || !r.I32(key.subStar) || !r.I32(key.grade)) return false;
  if (!r.I64(key.force) || !r.I32(key.skin) || !r.I32(key.awake)) return false;
  std::uint8_t isHero;
  if (!r.U8(isHero)) return false;
  // Only 0 and 1 are accepted for the flag, so each key has a single byte form for it.
  if (isHero > 1) return r.Fail(GameOverDamageStatus::kBadValue, r.Position() - 1);
  key.isHero = isHero == 1;
  return r.I32(key.wallSkillId);
}

bool ReadTable(Reader& r, std::vector<GameOverDamageEntry>& entries) {
  std::int32_t comparerId = 0, arrayId = 0;
  std::string_view comparerClass;
  bool hasPairs = false;
  if (!ReadHeader(r) || !ReadDictionary(r, comparerId, arrayId, comparerClass, hasPairs)) return false;
  if (!ReadComparer(r, comparerId, comparerClass)) return false;
  if (hasPairs) {
    std::size_t length = 0;
    if (!ReadArrayHeader(r, arrayId, length)) return false;
    std::int32_t pairClass = 0, keyClass = 0;
    // The first pass reads both full class definitions, which set pairClass and keyClass; each
    // later pass checks its records against those two ids. The key's values sit inside the pair,
    // before the damage.
    for (std::size_t i = 0; i < length; ++i) {
      const bool first = i == 0;
      if (first && !r.ExpectRecord(kSystemClassWithMembersAndTypes)) return false;
      if (!ReadClassRecord(r, first, pairClass, &ReadPairDefinition)) return false;
      if (first && !r.ExpectRecord(kClassWithMembersAndTypes)) return false;
      if (!ReadClassRecord(r, first, keyClass, &ReadKeyDefinition)) return false;
      GameOverDamageEntry entry;
      // Marks the first value of the key, after its class record, and is the offset reported for a
      // repeated key.
      const std::size_t keyAt = r.Position();
      if (!ReadKeyValues(r, entry.key) || !r.F64(entry.damage)) return false;
      // Compares with every entry kept so far; the entry limit bounds this at 32640 comparisons.
      // The damage takes no part, so equal keys with different damage are still refused.
      for (const GameOverDamageEntry& held : entries) {
        if (held.key == entry.key) {
          r.Fail(GameOverDamageStatus::kDuplicateKey, keyAt);
          return false;
        }
      }
      entries.push_back(std::move(entry));
    }
  }
  // If the array held more pairs than it announced, the next pair's record type turns up here and
  // is refused.
  if (!r.ExpectRecord(kMessageEnd)) return false;
  return r.AtEnd() || r.FailHere(GameOverDamageStatus::kTrailingData);
}

}  // namespace detail_GameOverDamageCodec

const char* GameOverDamageStatusName(GameOverDamageStatus status) {
  switch (status) {
    case GameOverDamageStatus::kOk:
      return "ok";
    case GameOverDamageStatus::kTooLarge:
      return "damage table too large";
    case GameOverDamageStatus::kTooManyEntries:
      return "too many damage entries";
    case GameOverDamageStatus::kNameTooLong:
      return "name too long";
    case GameOverDamageStatus::kDuplicateKey:
      return "duplicate key";
    case GameOverDamageStatus::kTruncated:
      return "truncated record";
    case GameOverDamageStatus::kBadHeader:
      return "bad stream header";
    case GameOverDamageStatus::kUnexpectedRecord:
      return "unexpected record";
    case GameOverDamageStatus::kUnexpectedType:
      return "unexpected type or member";
    case GameOverDamageStatus::kBadString:
      return "bad string length";
    case GameOverDamageStatus::kBadValue:
      return "bad value";
    case GameOverDamageStatus::kBadReference:
      return "bad object reference";
    case GameOverDamageStatus::kTrailingData:
      return "trailing data";
  }
  // Reached only by a value that is none of the enumerators.
  return "unknown status";
}

std::string GameOverDamageResult::Describe() const {
  std::string text = GameOverDamageStatusName(status);
  // An error found while reading shows its offset, even a size error, which shows offset 0. On the
  // writing side only the two statuses tied to one entry show an index.
  if (reading) {
    text += " at offset " + std::to_string(offset);
  } else if (status == GameOverDamageStatus::kNameTooLong || status == GameOverDamageStatus::kDuplicateKey) {
    text += " in entry " + std::to_string(entry);
  }
  return text;
}

GameOverDamageResult EncodeGameOverDamage(std::span<const GameOverDamageEntry> entries, std::string& out) {
  using namespace detail_GameOverDamageCodec;
  GameOverDamageResult result;
  // The count is checked first, which also bounds the pairwise comparison below and keeps the
  // casts to 32 bits within range.
  if (entries.size() > kMaxGameOverDamageEntries) {
    result.status = GameOverDamageStatus::kTooManyEntries;
    return result;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& name = entries[i].key.name;
    if (name && name->size() > kMaxGameOverDamageNameBytes) {
      result.status = GameOverDamageStatus::kNameTooLong;
      result.entry = i;
      return result;
    }
    // Looks only at earlier entries, so the index reported is that of the later copy.
    for (std::size_t j = 0; j < i; ++j) {
      if (entries[j].key == entries[i].key) {
        result.status = GameOverDamageStatus::kDuplicateKey;
        result.entry = i;
        return result;
      }
    }
  }

  std::string bytes;
  Writer w(bytes);
  const bool hasPairs = !entries.empty();
  const std::int32_t memberCount = hasPairs ? 4 : 3;
  // Object ids as the runtime hands them out: one counter for objects and
  // libraries, negated for structs written in place.
  const std::int32_t comparerId = 2, arrayId = 3;
  // Ids 1 to 3 belong to the dictionary, comparer and array. With named entries the first pair
  // gets -4, the library 5, the key -6 and the name 7; the second entry then gets -8, -9 and 10. A
  // null name uses no id.
  std::int32_t next = 4;

  w.U8(kHeader);
  w.I32(1);
  w.I32(-1);
  w.I32(1);
  w.I32(0);

  w.U8(kSystemClassWithMembersAndTypes);
  w.I32(1);
  w.Lps(kDictionaryClass);
  w.I32(memberCount);
  for (std::int32_t i = 0; i < memberCount; ++i) w.Lps(kDictionaryMembers[i]);
  for (std::int32_t i = 0; i < memberCount; ++i) w.U8(kDictionaryTypes[i]);
  w.U8(kPrimInt32);
  w.Lps(kObjectComparerClass);
  w.U8(kPrimInt32);
  if (hasPairs) w.Lps(kPairArrayClass);
  w.I32(static_cast<std::int32_t>(entries.size()));  // Version: one change per entry added
  w.U8(kMemberReference);
  w.I32(comparerId);
  w.I32(hasPairs ? HashSizeFor(entries.size()) : 0);
  if (hasPairs) {
    w.U8(kMemberReference);
    w.I32(arrayId);
  }

  w.U8(kSystemClassWithMembersAndTypes);
  w.I32(comparerId);
  // Must be the same name as in the Comparer member's type information above, because the reader
  // compares the two.
  w.Lps(kObjectComparerClass);
  w.I32(0);

  if (hasPairs) {
    w.U8(kBinaryArray);
    w.I32(arrayId);
    w.U8(kArraySingle);
    w.I32(1);
    w.I32(static_cast<std::int32_t>(entries.size()));
    w.U8(kTypeSystemClass);
    w.Lps(kPairClass);

    std::int32_t pairClass = 0, keyClass = 0, libraryId = 0;
    for (const GameOverDamageEntry& e : entries) {
      // The pair takes its number before the library does, although the library record is written
      // first. Exchanging the two lines would change the ids in the output.
      const std::int32_t pairId = -next++;
      // Zero marks the first entry, as no id handed out is zero. The library record goes out here
      // because both class definitions that follow refer to it.
      if (pairClass == 0) {
        libraryId = next++;
        w.U8(kBinaryLibrary);
        w.I32(libraryId);
        w.Lps(kUserAssembly);
        WritePairClass(w, pairId, libraryId);
        pairClass = pairId;
      } else {
        w.U8(kClassWithId);
        w.I32(pairId);
        w.I32(pairClass);
      }
      const std::int32_t keyId = -next++;
      if (keyClass == 0) {
        WriteKeyClass(w, keyId, libraryId);
        keyClass = keyId;
      } else {
        w.U8(kClassWithId);
        w.I32(keyId);
        w.I32(keyClass);
      }
      const GameOverDamageData& k = e.key;
      w.I32(k.heroId);
      // Each name is written as a new string, even when an earlier entry has the same text;
      // references are something only the reader handles.
      if (k.name) {
        w.U8(kBinaryObjectString);
        w.I32(next++);
        w.Lps(*k.name);
      } else {
        w.U8(kObjectNull);
      }
      w.I32(k.level);
      w.I32(k.star);
      w.I32(k.subStar);
      w.I32(k.grade);
      w.I64(k.force);
      w.I32(k.skin);
      w.I32(k.awake);
      w.U8(k.isHero ? 1 : 0);
      w.I32(k.wallSkillId);
      w.F64(e.damage);
    }
  }
  w.U8(kMessageEnd);

  // The other limits do not imply this one: 256 names of 1024 bytes alone make 262144 bytes,
  // against a limit of 65536.
  if (bytes.size() > kMaxGameOverDamageBytes) {
    result.status = GameOverDamageStatus::kTooLarge;
    return result;
  }
  out = std::move(bytes);
  return result;
}

GameOverDamageResult DecodeGameOverDamage(std::string_view bytes, std::vector<GameOverDamageEntry>& out) {
  using namespace detail_GameOverDamageCodec;
  // Refused before a Reader exists, so nothing of an oversized input is parsed.
  if (bytes.size() > kMaxGameOverDamageBytes) {
    GameOverDamageResult result;
    result.status = GameOverDamageStatus::kTooLarge;
    result.reading = true;
    return result;
  }
  Reader r(bytes);
  std::vector<GameOverDamageEntry> entries;
  // Entries read before the error stay in the local vector and are dropped with it.
  if (!ReadTable(r, entries)) return r.Result();
  out = std::move(entries);
  return r.Result();
}

}  // namespace pbproto
