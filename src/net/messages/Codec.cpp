/*
 * Reads, writes, measures, clears and compares messages through the descriptor that lists each
 * class's fields with number, type and member offset. The first read or write of a class compiles
 * its descriptor into a FastTable, which is cached and then drives the read loop and both encoding
 * passes, unless the class has registered functions of its own. Decoding runs a fast loop and
 * hands whatever that loop can't take to slower code, which starts again at the field's tag and
 * records any fault in the decoder's result. Encoding first measures, noting the size of each
 * embedded message in a per-thread list, and then writes while taking those sizes back in the same
 * order, so the two passes must visit the fields alike. Clearing and comparing work from the
 * descriptor directly.
 */
#include "net/messages/Codec.h"

#include "net/messages/ClassCodec.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace pbproto {

namespace detail_Codec {

// The low three bits of a tag. Three bits can also hold 6 and 7, which name no wire type;
// Decoder::Tag refuses them.
enum WireType : std::uint32_t { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

// Members sit at fixed offsets from the start of the object; Message is every
// generated class's first base, so the object starts where its Message does.
inline char* MemberAt(Message& m, std::uint32_t offset) { return reinterpret_cast<char*>(&m) + offset; }
inline const char* MemberAt(const Message& m, std::uint32_t offset) { return reinterpret_cast<const char*>(&m) + offset; }

// Types whose member is four bytes wide. A bool is neither four nor eight bytes, so callers test
// for it first and treat what is left as eight bytes.
inline bool IsFourByte(FieldType t) {
  return t == FieldType::kInt32 || t == FieldType::kUInt32 || t == FieldType::kEnum || t == FieldType::kFloat;
}

// The wire type of a single value of the field. For a repeated field it is that of one unpacked
// entry, so a packed run shows up as a mismatch and is told apart in Decoder::Field.
inline WireType WireTypeOf(FieldType t) {
  switch (t) {
    case FieldType::kFloat:
      return kFixed32;
    case FieldType::kDouble:
      return kFixed64;
    case FieldType::kString:
    case FieldType::kBytes:
    case FieldType::kMessage:
      return kLengthDelimited;
    default:
      return kVarint;
  }
}

// The types that may also arrive as a packed run. For strings, bytes and messages a
// length-delimited value already is their ordinary form, so it can't mean a run.
inline bool IsNumeric(FieldType t) { return t != FieldType::kString && t != FieldType::kBytes && t != FieldType::kMessage; }

// --- presence bits -------------------------------------------------------------

inline bool HasBit(const Message& m, const MessageDescriptor& d, std::uint16_t bit) {
  // Presence bits lie in consecutive 32-bit words: bit 37 is in word 1 (37 >> 5) at position 5 (37
  // & 31).
  const auto* words = reinterpret_cast<const std::uint32_t*>(MemberAt(m, d.hasBitsOffset));
  return (words[bit >> 5] >> (bit & 31)) & 1u;
}
inline void SetBit(Message& m, const MessageDescriptor& d, std::uint16_t bit) {
  auto* words = reinterpret_cast<std::uint32_t*>(MemberAt(m, d.hasBitsOffset));
  words[bit >> 5] |= 1u << (bit & 31);
}

// --- scalar members as 64-bit wire values ---------------------------------------

// The value of a scalar member as it goes on the wire: varint value for
// integers, booleans and enumerations (int32 sign-extended), bits for floats.
inline std::uint64_t LoadScalar(const char* p, FieldType t) {
  switch (t) {
    case FieldType::kInt32:
    case FieldType::kEnum: {
      std::int32_t v;
      std::memcpy(&v, p, 4);
      // Widened through int64 so that the sign fills the upper half: -1 becomes 64 one bits and
      // takes ten bytes as a varint. A plain unsigned cast of the 32 bits would put a different
      // number on the wire.
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    }
    case FieldType::kUInt32:
    case FieldType::kFloat: {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    case FieldType::kBool:
      return *reinterpret_cast<const bool*>(p) ? 1 : 0;
    default: {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      return v;
    }
  }
}

// The reverse of LoadScalar. Four-byte types keep the low 32 bits of v, which turns the ten-byte
// form of -1 back into -1, and a bool is true for every non-zero varint, not just for 1.
inline void StoreScalar(char* p, FieldType t, std::uint64_t v) {
  if (t == FieldType::kBool) {
    *reinterpret_cast<bool*>(p) = v != 0;
  } else if (IsFourByte(t)) {
    const auto low = static_cast<std::uint32_t>(v);
    std::memcpy(p, &low, 4);
  } else {
    std::memcpy(p, &v, 8);
  }
}

// Appends one wire value to a numeric list. The cast is unchecked: vec has to be the vector type
// that f.type stands for. Strings and messages fall to the default and add nothing, since they are
// read elsewhere.
void AppendToRepeated(void* vec, const FieldInfo& f, std::uint64_t v) {
  switch (f.type) {
    case FieldType::kInt32:
      static_cast<std::vector<std::int32_t>*>(vec)->push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
      break;
    case FieldType::kInt64:
      static_cast<std::vector<std::int64_t>*>(vec)->push_back(static_cast<std::int64_t>(v));
      break;
    case FieldType::kUInt32:
      static_cast<std::vector<std::uint32_t>*>(vec)->push_back(static_cast<std::uint32_t>(v));
      break;
    case FieldType::kUInt64:
      static_cast<std::vector<std::uint64_t>*>(vec)->push_back(v);
      break;
    case FieldType::kBool:
      static_cast<std::vector<bool>*>(vec)->push_back(v != 0);
      break;
    case FieldType::kEnum:
      // A list of enumerations has the generated enum as its element type, which isn't known here,
      // so the field's own operations do the append.
      f.ops->addEnum(vec, static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
      break;
    case FieldType::kFloat:
      static_cast<std::vector<float>*>(vec)->push_back(std::bit_cast<float>(static_cast<std::uint32_t>(v)));
      break;
    case FieldType::kDouble:
      static_cast<std::vector<double>*>(vec)->push_back(std::bit_cast<double>(v));
      break;
    default:
      break;
  }
}

// Entry count of a repeated field, with the same unchecked casts as AppendToRepeated. Enumeration
// and message lists go through the field's operations because their element types are known only
// to generated code.
std::size_t RepeatedSize(const void* vec, const FieldInfo& f) {
  switch (f.type) {
    case FieldType::kInt32:
      return static_cast<const std::vector<std::int32_t>*>(vec)->size();
    case FieldType::kInt64:
      return static_cast<const std::vector<std::int64_t>*>(vec)->size();
    case FieldType::kUInt32:
      return static_cast<const std::vector<std::uint32_t>*>(vec)->size();
    case FieldType::kUInt64:
      return static_cast<const std::vector<std::uint64_t>*>(vec)->size();
    case FieldType::kBool:
      return static_cast<const std::vector<bool>*>(vec)->size();
    case FieldType::kFloat:
      return static_cast<const std::vector<float>*>(vec)->size();
    case FieldType::kDouble:
      return static_cast<const std::vector<double>*>(vec)->size();
    case FieldType::kString:
    case FieldType::kBytes:
      return static_cast<const std::vector<std::string>*>(vec)->size();
    case FieldType::kEnum:
    case FieldType::kMessage:
      return f.ops->size(vec);
  }
  return 0;
}

// Element i of a repeated numeric field as its wire value.
std::uint64_t RepeatedScalarAt(const void* vec, const FieldInfo& f, std::size_t i) {
  switch (f.type) {
    case FieldType::kInt32:
      // Sign-extended like a single int32, so that measuring and writing see the same ten-byte
      // form for a negative entry.
      return static_cast<std::uint64_t>(static_cast<std::int64_t>((*static_cast<const std::vector<std::int32_t>*>(vec))[i]));
    case FieldType::kInt64:
      return static_cast<std::uint64_t>((*static_cast<const std::vector<std::int64_t>*>(vec))[i]);
    case FieldType::kUInt32:
      return (*static_cast<const std::vector<std::uint32_t>*>(vec))[i];
    case FieldType::kUInt64:
      return (*static_cast<const std::vector<std::uint64_t>*>(vec))[i];
    case FieldType::kBool:
      return (*static_cast<const std::vector<bool>*>(vec))[i] ? 1 : 0;
    case FieldType::kEnum:
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(f.ops->enumAt(vec, i)));
    case FieldType::kFloat:
      return std::bit_cast<std::uint32_t>((*static_cast<const std::vector<float>*>(vec))[i]);
    case FieldType::kDouble:
      return std::bit_cast<std::uint64_t>((*static_cast<const std::vector<double>*>(vec))[i]);
    default:
      return 0;
  }
}

// --- per-class field programs ------------------------------------------------------

// The field table of a class compiled once into what the hot loops need: one
// entry per field with its whole wire tag, a single operation code for its
// type and label, where its presence bit sits as a word and a mask, the tag's
// bytes for writing and the program of an embedded class; a field number to
// entry map for the reader. Built on first use of a class (and of every class
// it embeds) and kept for the life of the process.
enum class Op : std::uint8_t {
  kGeneric,  // handled by the per-field code over FieldInfo
  kInt32,    // int32 and enumerations: 4 bytes, sign-extended on the wire
  kUInt32,
  kInt64,  // int64 and uint64: 8 bytes
  kBool,
  kFloat,
  kDouble,
  kString,  // string and bytes
  kMessage,
  kRepeatedMessage,
  kRepeatedString,
  kRepeatedInt32,
  kRepeatedUInt32,
  kRepeatedInt64,
  kRepeatedUInt64,
};

struct FastTable;

struct FastField {
  std::uint32_t tag;     // number << 3 | the wire type the field's type has
  std::uint32_t offset;  // of the member
  Op op;
  std::uint8_t tagSize;  // bytes of the encoded tag
  // Five bytes are enough for a 32-bit tag in groups of seven bits.
  std::uint8_t tagBytes[5];
  std::uint32_t hasOffset;  // of the presence word, when hasMask is not 0
  std::uint32_t hasMask;    // 0: no presence bit
  // Null unless the field is a message. It may lead back to the table that holds this entry, when
  // a class embeds itself, so walking these pointers needs a bound.
  const FastTable* sub;     // program of an embedded class
  // Points into the descriptor's field array, which therefore has to live as long as the table.
  const FieldInfo* info;
};

// The compiled form of one descriptor. Tables are shared by all threads and have a fixed address,
// since FastField::sub of other tables and the cache both point at them.
struct FastTable {
  const MessageDescriptor* d = nullptr;
  std::vector<FastField> fields;       // in the descriptor's order
  std::vector<std::uint8_t> byNumber;  // field number -> entry index + 1 (0: none), when the numbers are small
  // What DecodeReusing puts back before it reads a message again.
  // Start values of the scalar fields by width, each list one plain store per entry.
  template <class T>
  struct ScalarStart {
    std::uint32_t offset;
    T value;
  };
  std::vector<ScalarStart<std::uint8_t>> starts1;  // booleans
  std::vector<ScalarStart<std::uint32_t>> starts4;
  std::vector<ScalarStart<std::uint64_t>> starts8;
  std::vector<const FieldInfo*> clearedFields;  // strings, numeric and enumeration lists
  std::vector<std::uint32_t> keptFields;        // indexes of fields whose parts are read into again
  // Presence words in use, counted from the highest bit: bit 37 gives 2. ReadReusing zeroes this
  // many words from hasBitsOffset on.
  std::uint16_t hasWords = 0;
  wire::ClassCodec codec;  // the class's own encoder, when its file has one

  // Looks up a field by number and gives null for an unknown one. Number 0 also gives null, as its
  // map entry is never filled, which sends a zero tag to the careful reader to be refused.
  const FastField* Find(std::uint32_t number) const {
    if (number < byNumber.size()) {
      const std::uint8_t i = byNumber[number];
      return i != 0 ? &fields[i - 1u] : nullptr;
    }
    // When a map exists, a number beyond its end is simply unknown. An empty map means the numbers
    // or the field count were too large for it, and the descriptor is searched instead.
    if (!byNumber.empty() || fields.empty()) return nullptr;
    const FieldInfo* f = d->FindField(number);
    // f points into d->fields and the entries here have the same order, so its distance from the
    // start is the index.
    return f ? &fields[static_cast<std::size_t>(f - d->fields)] : nullptr;
  }
};

// True for fields whose parts are worth keeping between reads: embedded messages and lists of
// messages or strings, which own memory of their own. The others are put back to their start
// before reading.
inline bool KeptWhenReused(const FieldInfo& f) {
  return f.type == FieldType::kMessage ||
         (f.label == FieldLabel::kRepeated && (f.type == FieldType::kString || f.type == FieldType::kBytes));
}

// Folds type and label into one code, so that the loops need a single switch. Types that share a
// memory and wire form share a code: enumerations go with int32, uint64 with int64, bytes with
// string.
Op OpOf(const FieldInfo& f) {
  if (f.label == FieldLabel::kRepeated) {
    switch (f.type) {
      case FieldType::kMessage:
        return Op::kRepeatedMessage;
      case FieldType::kString:
      case FieldType::kBytes:
        return Op::kRepeatedString;
      case FieldType::kInt32:
        return Op::kRepeatedInt32;
      case FieldType::kUInt32:
        return Op::kRepeatedUInt32;
      case FieldType::kInt64:
        return Op::kRepeatedInt64;
      case FieldType::kUInt64:
        return Op::kRepeatedUInt64;
      default:
        // Lists of enumerations, booleans, floats and doubles. The reader sends them to Field, the
        // encoder to MeasureRepeated and WriteRepeated.
        return Op::kGeneric;
    }
  }
  switch (f.type) {
    case FieldType::kInt32:
    case FieldType::kEnum:
      return Op::kInt32;
    case FieldType::kUInt32:
      return Op::kUInt32;
    case FieldType::kInt64:
    case FieldType::kUInt64:
      return Op::kInt64;
    case FieldType::kBool:
      return Op::kBool;
    case FieldType::kFloat:
      return Op::kFloat;
    case FieldType::kDouble:
      return Op::kDouble;
    case FieldType::kString:
    case FieldType::kBytes:
      return Op::kString;
    case FieldType::kMessage:
      return Op::kMessage;
  }
  return Op::kGeneric;
}

// The process-wide store of FastTables. Lookups go through a small array of atomic pointers
// without a lock; a miss takes the mutex and finds or builds the table in built_.
class FastTables {
 public:
  // Finds the table for d. The acquire load pairs with the release store in Build, so a thread
  // that sees the pointer also sees the finished table.
  static const FastTable& For(const MessageDescriptor& d) {
    std::atomic<const FastTable*>& slot = Instance().cache_[Slot(d)];
    const FastTable* t = slot.load(std::memory_order_acquire);
    // Two descriptors may share a slot, so the entry is checked against d. The one that misses
    // goes through the lock and takes the slot over; its table isn't built twice.
    if (t != nullptr && t->d == &d) return *t;
    return Instance().Build(d, slot);
  }

  // A power of two, which lets Slot use kSlots - 1 as a bit mask.
  static constexpr std::size_t kSlots = 1024;

  // Hashes the descriptor's address. The lowest four bits are dropped, as alignment leaves them
  // little variety, and higher bits are mixed in so that descriptors lying 16 KiB apart don't
  // always collide.
  static std::size_t Slot(const MessageDescriptor& d) {
    const auto a = reinterpret_cast<std::uintptr_t>(&d);
    return ((a >> 4) ^ (a >> 14)) & (kSlots - 1);
  }

  // Works in either order: the codec is remembered for a table built later and is put into one
  // that already exists. Embedding classes point at that same table and so pick it up as well.
  static void Register(const MessageDescriptor& d, wire::ClassCodec codec) {
    FastTables& self = Instance();
    std::lock_guard<std::mutex> lock(self.mutex_);
    self.codecs_[&d] = codec;
    auto it = self.built_.find(&d);
    if (it != self.built_.end()) it->second->codec = codec;
  }

 private:
  static FastTables& Instance() {
    // A function-local static, so it exists as soon as the first generated source registers its
    // codec, whatever order the sources are initialised in.
    static FastTables* tables = new FastTables();  // never destroyed: encoders may run at exit
    return *tables;
  }

  // The pointer is published only after GetLocked has filled the table and the tables it embeds.
  // Until then other threads wait at the mutex and can't meet a half-built one.
  const FastTable& Build(const MessageDescriptor& d, std::atomic<const FastTable*>& slot) {
    std::lock_guard<std::mutex> lock(mutex_);
    const FastTable& t = GetLocked(d);
    slot.store(&t, std::memory_order_release);
    return t;
  }

  // Finds or builds the table of d and, by recursion, those of its embedded classes. The caller
  // holds mutex_, which is not recursive, so nothing in here may call For or Register.
  const FastTable& GetLocked(const MessageDescriptor& d) {
    auto it = built_.find(&d);
    if (it != built_.end()) return *it->second;
    auto owned = std::make_unique<FastTable>();
    // The reference stays good while the recursion below adds to built_: a rehash moves the
    // unique_ptr, not the table it owns.
    FastTable& t = *owned;
    built_.emplace(&d, std::move(owned));  // before the embedded classes: a class may embed itself
    t.d = &d;
    if (auto codec = codecs_.find(&d); codec != codecs_.end()) t.codec = codec->second;
    std::uint32_t maxNumber = 0;
    for (const FieldInfo& f : d.Fields()) maxNumber = std::max(maxNumber, f.number);
    // The map holds index + 1 in one byte, with 0 for none, so at most 254 fields fit. The limit
    // on the number keeps the map itself within 256 bytes.
    if (maxNumber < 256 && d.fieldCount < 255) t.byNumber.assign(maxNumber + 1u, 0);
    t.fields.resize(d.fieldCount);
    for (std::uint32_t i = 0; i < d.fieldCount; ++i) {
      const FieldInfo& f = d.fields[i];
      FastField& ff = t.fields[i];
      ff.op = OpOf(f);
      ff.tag = (f.number << 3) | WireTypeOf(f.type);
      ff.offset = f.offset;
      std::uint64_t tag = ff.tag;
      ff.tagSize = 0;
      std::memset(ff.tagBytes, 0, sizeof ff.tagBytes);
      // Encodes the tag as a varint once, so that the writer only copies it. Field 16 as a varint
      // has the tag 128 and gives the bytes 80 01; fields 1 to 15 need a single byte.
      do {
        ff.tagBytes[ff.tagSize++] = static_cast<std::uint8_t>((tag & 0x7F) | (tag >= 0x80 ? 0x80 : 0));
        tag >>= 7;
      } while (tag != 0);
      ff.hasOffset = 0;
      ff.hasMask = 0;
      // Only single scalars and strings get a mask. A message is present when its reference holds
      // one, and a list is written entry by entry, so neither may be skipped because of a bit.
      if (f.hasBit != kNoHasBit && f.label != FieldLabel::kRepeated && f.type != FieldType::kMessage) {
        // Turns the bit number into a byte offset and a mask: bit 37 lies 4 bytes past
        // hasBitsOffset under the mask 1 << 5.
        ff.hasOffset = d.hasBitsOffset + (f.hasBit >> 5) * 4u;
        ff.hasMask = 1u << (f.hasBit & 31);
      }
      // Counts each bit the class has, including those the mask above leaves out, so that a reset
      // clears all the words.
      if (f.hasBit != kNoHasBit) {
        t.hasWords = std::max<std::uint16_t>(t.hasWords, static_cast<std::uint16_t>((f.hasBit >> 5) + 1));
      }
      ff.info = &f;
      ff.sub = nullptr;
      if (!t.byNumber.empty()) t.byNumber[f.number] = static_cast<std::uint8_t>(i + 1);
      // Sorts the field by how ReadReusing brings it back: a plain store of its default, parts
      // kept and read into again, or a clear.
      if (f.label != FieldLabel::kRepeated && f.type != FieldType::kMessage && f.type != FieldType::kString &&
          f.type != FieldType::kBytes) {
        if (f.type == FieldType::kBool) {
          t.starts1.push_back({f.offset, static_cast<std::uint8_t>(f.defaultBits != 0 ? 1 : 0)});
        } else if (IsFourByte(f.type)) {
          t.starts4.push_back({f.offset, static_cast<std::uint32_t>(f.defaultBits)});
        } else {
          t.starts8.push_back({f.offset, f.defaultBits});
        }
      } else if (KeptWhenReused(f)) {
        t.keptFields.push_back(i);
      } else {
        t.clearedFields.push_back(&f);
      }
    }
    // A second pass, after the entries are complete. A class that embeds itself finds its own
    // table already in built_, which ends the recursion.
    for (std::uint32_t i = 0; i < d.fieldCount; ++i) {
      if (d.fields[i].type == FieldType::kMessage) t.fields[i].sub = &GetLocked(*d.fields[i].messageType);
    }
    return t;
  }

  // One borrowed pointer per slot, null until first use. A slot may change hands between
  // descriptors, but the tables stay alive in built_.
  std::array<std::atomic<const FastTable*>, kSlots> cache_{};
  std::mutex mutex_;
  std::unordered_map<const MessageDescriptor*, std::unique_ptr<FastTable>> built_;
  // Kept apart from built_ because a codec is usually registered before its class has a table.
  std::unordered_map<const MessageDescriptor*, wire::ClassCodec> codecs_;
};

// The offset is that of the word within the object, as in FastField::hasOffset, and not a bit
// number.
inline std::uint32_t& PresenceWord(Message& m, std::uint32_t offset) {
  return *reinterpret_cast<std::uint32_t*>(MemberAt(m, offset));
}
inline std::uint32_t PresenceWord(const Message& m, std::uint32_t offset) {
  return *reinterpret_cast<const std::uint32_t*>(MemberAt(m, offset));
}

using wire::FastLength;
using wire::FastVarint;

// --- decoding ---------------------------------------------------------------------

}  // namespace detail_Codec

namespace wire {
// An empty base that lets generated readers pass the decoder along without seeing its definition.
// ReadCareful and ReadEmbedded cast it back.
class Reader {};
}  // namespace wire

namespace detail_Codec {

// The state of one decode call. Its methods return false on a fault and leave the details in
// result; callers pass the false straight up, so the first fault ends the whole read and isn't
// overwritten.
class Decoder : public wire::Reader {
 public:
  explicit Decoder(const std::uint8_t* begin) : begin_(begin) {}

  bool ReadMessage(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg, const MessageDescriptor& d, int depth) {
    return ReadFields(p, end, msg, FastTables::For(d), depth, kNotReusing);
  }

  // Reads msg anew in place: its fields go back to their start values, and its
  // embedded messages, repeated message entries and repeated strings are read
  // into again as the body brings them; what the body does not bring is dropped
  // at the end.
  bool ReadMessageReusing(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg, const MessageDescriptor& d,
                          int depth) {
    return ReadReusing(p, end, msg, FastTables::For(d), depth);
  }

  // Untouched by a read that succeeds, so its initial state stands for success.
  DecodeResult result;

 private:
  // Returns false so that a caller can record the fault and leave in one statement. The offset
  // counts from the start of the whole body, also for a fault deep inside an embedded message.
  bool Fail(DecodeStatus status, const std::uint8_t* at, std::uint32_t field, const MessageDescriptor* d) {
    result.status = status;
    result.offset = static_cast<std::size_t>(at - begin_);
    result.fieldNumber = field;
    result.messageName = d ? d->name : nullptr;
    return false;
  }

  // Reads a varint; on failure records the fault at the varint's start.
  bool Varint(const std::uint8_t*& p, const std::uint8_t* end, std::uint64_t& out, std::uint32_t field,
              const MessageDescriptor* d) {
    // One-byte values, such as most tags, skip the loop.
    if (p < end && *p < 0x80) {
      out = *p++;
      return true;
    }
    const std::uint8_t* start = p;
    std::uint64_t v = 0;
    // Seven bits come from each byte, lowest group first: AC 02 is 0x2C + (2 << 7) = 300. Ten
    // bytes cover 64 bits, and of the tenth only the lowest bit still fits after the shift by 63.
    for (int i = 0; i < 10; ++i) {
      if (p == end) return Fail(DecodeStatus::kTruncatedVarint, start, field, d);
      const std::uint8_t b = *p++;
      v |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) {
        out = v;
        return true;
      }
    }
    return Fail(DecodeStatus::kVarintTooLong, start, field, d);
  }

  bool Fixed(const std::uint8_t*& p, const std::uint8_t* end, int width, std::uint64_t& out, std::uint32_t field,
             const MessageDescriptor* d) {
    if (end - p < width) return Fail(DecodeStatus::kTruncated, p, field, d);
    std::uint64_t v = 0;
    // Built by shifts, so the little-endian wire order is read correctly whatever the byte order
    // of the host.
    for (int i = 0; i < width; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    p += width;
    out = v;
    return true;
  }

  // Reads the length of a length-delimited value and checks that it fits.
  bool Length(const std::uint8_t*& p, const std::uint8_t* end, std::size_t& len, std::uint32_t field,
              const MessageDescriptor* d) {
    const std::uint8_t* start = p;
    std::uint64_t v;
    if (!Varint(p, end, v, field, d)) return false;
    // Compared in 64 bits before any pointer moves. Adding an unchecked length to p could run past
    // the buffer or wrap around.
    if (v > static_cast<std::uint64_t>(end - p)) return Fail(DecodeStatus::kTruncated, start, field, d);
    len = static_cast<std::size_t>(v);
    return true;
  }

  // Splits a tag into number and wire type: 10 gives field 2 with type 0, 1A gives field 3 with
  // type 2.
  bool Tag(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t& number, std::uint32_t& wireType,
           const MessageDescriptor* d) {
    const std::uint8_t* start = p;
    std::uint64_t tag;
    // The field number isn't known yet, so 0 is recorded, which Describe leaves out of its text.
    if (!Varint(p, end, tag, 0, d)) return false;
    if (tag > std::numeric_limits<std::uint32_t>::max() || (tag >> 3) == 0) {
      return Fail(DecodeStatus::kInvalidTag, start, 0, d);
    }
    number = static_cast<std::uint32_t>(tag >> 3);
    wireType = static_cast<std::uint32_t>(tag & 7);
    if (wireType > kFixed32) return Fail(DecodeStatus::kInvalidWireType, start, number, d);
    return true;
  }

  // Steps over one field of the given wire type whose tag was just read.
  bool Skip(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t number, std::uint32_t wireType, int depth,
            const std::uint8_t* tagStart, const MessageDescriptor* d) {
    std::uint64_t v;
    std::size_t len;
    switch (wireType) {
      case kVarint:
        return Varint(p, end, v, number, d);
      case kFixed64:
        return Fixed(p, end, 8, v, number, d);
      case kFixed32:
        return Fixed(p, end, 4, v, number, d);
      case kLengthDelimited:
        if (!Length(p, end, len, number, d)) return false;
        p += len;
        return true;
      case kStartGroup: {
        // Groups nest by recursion, and each level counts towards the same limit as embedded
        // messages, which bounds the stack a hostile or broken body can use.
        if (depth + 1 > kMaxDepth) return Fail(DecodeStatus::kTooDeep, tagStart, number, d);
        for (;;) {
          if (p == end) return Fail(DecodeStatus::kUnterminatedGroup, tagStart, number, d);
          const std::uint8_t* innerStart = p;
          std::uint32_t innerNumber, innerWire;
          if (!Tag(p, end, innerNumber, innerWire, d)) return false;
          if (innerWire == kEndGroup) {
            // A group ends only with an end tag of its own number; another number means the
            // nesting is broken.
            if (innerNumber == number) return true;
            return Fail(DecodeStatus::kUnexpectedEndGroup, innerStart, innerNumber, d);
          }
          if (!Skip(p, end, innerNumber, innerWire, depth + 1, innerStart, d)) return false;
        }
      }
      // What remains is an end tag with no open group around it.
      default:
        return Fail(DecodeStatus::kUnexpectedEndGroup, tagStart, number, d);
    }
  }

  static constexpr std::size_t kNotReusing = wire::kNotReusing;

 public:
  // reuse: where the message's per-field counts start in reused_, or kNotReusing.
  bool ReadFields(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg, const FastTable& t, int depth,
                  std::size_t reuse);
  bool ReadReusing(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg, const FastTable& t, int depth);
  bool Careful(const std::uint8_t*& p, const std::uint8_t* end, pbproto::Message& msg, const FastTable& t, int depth,
               std::size_t reuse);

 private:
  bool Field(const std::uint8_t*& p, const std::uint8_t* end, pbproto::Message& msg, const MessageDescriptor& d,
             const FieldInfo& f, std::uint32_t wireType, int depth, const std::uint8_t* tagStart, std::size_t reuse);

  const std::uint8_t* begin_;
  // While a message is read in place, one count per field of it: entries of a
  // repeated message or string field read so far, or 1 once an embedded
  // message has been read. Kept per thread, so steady-state reads allocate nothing.
  std::vector<std::uint32_t>& reused_ = ReuseCounts();

  // Nested in-place reads use the list as a stack: each takes one stretch of counts at the end and
  // gives it back when it returns.
  static std::vector<std::uint32_t>& ReuseCounts() {
    thread_local std::vector<std::uint32_t> counts;
    return counts;
  }
};

void ClearField(Message& msg, const FieldInfo& f);

// Gives the same message as a read into a new one, but keeps the memory of strings, lists and
// embedded messages. It resets the plain fields, reads while counting which kept parts were
// filled, and then drops the rest.
bool Decoder::ReadReusing(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg, const FastTable& t, int depth) {
  // A class with its own in-place reader does the reset and the counting itself.
  if (t.codec.readAnew != nullptr) return t.codec.readAnew(*this, p, end, msg, depth);
  // The stretch is remembered as an index, not a pointer, because a nested read may grow the list
  // and move it.
  const std::size_t base = reused_.size();
  reused_.resize(base + t.fields.size(), 0);
  for (const auto& start : t.starts4) std::memcpy(MemberAt(msg, start.offset), &start.value, 4);
  for (const auto& start : t.starts8) std::memcpy(MemberAt(msg, start.offset), &start.value, 8);
  for (const auto& start : t.starts1) *reinterpret_cast<bool*>(MemberAt(msg, start.offset)) = start.value != 0;
  for (const FieldInfo* f : t.clearedFields) ClearField(msg, *f);  // strings keep their capacity
  // Presence has to be cleared along with the values, or a field the new body leaves out would
  // still count as present from the last read.
  if (t.hasWords > 0) std::memset(MemberAt(msg, t.d->hasBitsOffset), 0, t.hasWords * sizeof(std::uint32_t));
  msg.MutableUnknownFields().clear();

  const bool ok = ReadFields(p, end, msg, t, depth, base);

  // Drops what this read did not bring, also after a fault, so that the message
  // holds only what was read.
  for (const std::uint32_t i : t.keptFields) {
    const FieldInfo& f = t.d->fields[i];
    char* member = MemberAt(msg, f.offset);
    const std::uint32_t count = reused_[base + i];
    if (f.label != FieldLabel::kRepeated) {
      // A count of 0 means the body didn't bring this message, so the old one must not remain.
      if (count == 0) reinterpret_cast<RefBase*>(member)->reset();
    } else if (f.type == FieldType::kMessage) {
      // If the last read left five entries and this one brought three, the last two go. Entries
      // added beyond the old size are counted too, so then there is nothing to cut.
      if (count < f.ops->size(member)) f.ops->truncate(member, count);
    } else {
      auto* strings = static_cast<std::vector<std::string>*>(static_cast<void*>(member));
      if (count < strings->size()) strings->resize(count);
    }
  }
  reused_.resize(base);
  return ok;
}

// The loop over a message's fields. A field whose tag is the one its type
// expects is read by its operation in place; anything else (a tag of three or
// more bytes, an unknown or mistyped field, a packed run, a value that does not
// end where it should) goes to the careful per-field code, which reads it again
// from its tag and names any fault.
bool Decoder::ReadFields(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg, const FastTable& t, int depth,
                         std::size_t reuse) {
  // A class with a reader of its own reads with it, except in place (its
  // in-place reader keeps its own counts; see ReadReusing).
  if (t.codec.read != nullptr && reuse == kNotReusing) return t.codec.read(*this, p, end, msg, depth, nullptr);
  constexpr bool kLittleEndian = std::endian::native == std::endian::little;
  // The member offsets count from here, since Message is the first base of each generated class.
  char* const base = reinterpret_cast<char*>(&msg);
  while (p < end) {
    const std::uint8_t* tagStart = p;
    {
      // The inner block ends before the label, so a jump to careful leaves the scope of these
      // variables.
      std::uint32_t tag;
      // Tags of one or two bytes reach up to field 2047. For example 80 01 gives 0 + (1 << 7) =
      // 128, which is field 16 as a varint.
      if (p[0] < 0x80) {
        tag = p[0];
        p += 1;
      } else if (end - p >= 2 && p[1] < 0x80) {
        tag = (p[0] & 0x7Fu) | (static_cast<std::uint32_t>(p[1]) << 7);
        p += 2;
      } else {
        goto careful;
      }
      const FastField* f = t.Find(tag >> 3);
      // Comparing the whole tag checks number and wire type together, so a packed run or a
      // mistyped value goes the careful way.
      if (f == nullptr || f->tag != tag) goto careful;
      char* member = base + f->offset;
      std::uint64_t v;
      std::size_t len;
      switch (f->op) {
        case Op::kInt32:
        case Op::kUInt32: {
          // FastVarint only says that it failed. The careful path reads the value again and finds
          // out whether it was cut off or too long.
          if (!FastVarint(p, end, v)) goto careful;
          const auto low = static_cast<std::uint32_t>(v);
          std::memcpy(member, &low, 4);
          if (f->hasMask != 0) PresenceWord(msg, f->hasOffset) |= f->hasMask;
          continue;
        }
        case Op::kInt64:
          if (!FastVarint(p, end, v)) goto careful;
          // Signed and unsigned 64-bit members take the same eight bytes, so one copy serves both.
          std::memcpy(member, &v, 8);
          if (f->hasMask != 0) PresenceWord(msg, f->hasOffset) |= f->hasMask;
          continue;
        case Op::kBool:
          if (!FastVarint(p, end, v)) goto careful;
          *reinterpret_cast<bool*>(member) = v != 0;
          if (f->hasMask != 0) PresenceWord(msg, f->hasOffset) |= f->hasMask;
          continue;
        case Op::kFloat:
          // The wire order is little-endian, so the bytes can be copied as they are only on a host
          // of the same order. Others assemble the value by shifts in Fixed.
          if (!kLittleEndian || end - p < 4) goto careful;
          std::memcpy(member, p, 4);
          p += 4;
          if (f->hasMask != 0) PresenceWord(msg, f->hasOffset) |= f->hasMask;
          continue;
        case Op::kDouble:
          if (!kLittleEndian || end - p < 8) goto careful;
          std::memcpy(member, p, 8);
          p += 8;
          if (f->hasMask != 0) PresenceWord(msg, f->hasOffset) |= f->hasMask;
          continue;
        case Op::kString:
          if (!FastLength(p, end, len)) goto careful;
          // The characters are copied, so the message doesn't depend on the body's buffer once it
          // has been read. The string reuses its capacity where it can.
          reinterpret_cast<std::string*>(member)->assign(reinterpret_cast<const char*>(p), len);
          p += len;
          if (f->hasMask != 0) PresenceWord(msg, f->hasOffset) |= f->hasMask;
          continue;
        case Op::kRepeatedString: {
          if (!FastLength(p, end, len)) goto careful;
          auto* strings = static_cast<std::vector<std::string>*>(static_cast<void*>(member));
          const auto* chars = reinterpret_cast<const char*>(p);
          p += len;
          if (reuse != kNotReusing) {
            // The entry's position in the field table is also its position in this message's
            // stretch of counts. The count goes up in both cases below, so at the end it equals
            // the number of entries read.
            const std::uint32_t used = reused_[reuse + static_cast<std::size_t>(f - t.fields.data())]++;
            if (used < strings->size()) {
              (*strings)[used].assign(chars, len);
              continue;
            }
          }
          strings->emplace_back(chars, len);
          continue;
        }
        case Op::kMessage: {
          // Both tests go to the careful path when they fail, which then reports too deep a
          // nesting or a length that doesn't fit.
          if (depth + 1 > kMaxDepth || !FastLength(p, end, len)) goto careful;
          auto* ref = reinterpret_cast<RefBase*>(member);
          // A message kept from the last read is read into anew; a second copy
          // in the same body merges into the first, as always.
          bool inPlace = false;
          if (reuse != kNotReusing) {
            // The reference is used up before the nested read starts, as that read may resize
            // reused_ and leave it dangling.
            std::uint32_t& seen = reused_[reuse + static_cast<std::size_t>(f - t.fields.data())];
            inPlace = seen == 0 && ref->has_value();
            seen = 1;
          }
          if (!ref->has_value()) ref->SetMessage(f->info->messageType->create());
          pbproto::Message& sub = *ref->GetMessage();
          // The end passed down is p + len, so the nested read can't take bytes of the fields that
          // follow. A message that isn't read in place is merged into: its scalars are overwritten
          // and its lists grow.
          const bool ok = inPlace ? ReadReusing(p, p + len, sub, *f->sub, depth + 1)
                                  : ReadFields(p, p + len, sub, *f->sub, depth + 1, kNotReusing);
          if (!ok) return false;
          // The nested read works on its own copy of the pointer, so this one is moved past the
          // body here.
          p += len;
          continue;
        }
        case Op::kRepeatedMessage: {
          if (depth + 1 > kMaxDepth || !FastLength(p, end, len)) goto careful;
          const RepeatedOps& ops = *f->info->ops;
          bool inPlace = false;
          pbproto::Message* sub;
          if (reuse != kNotReusing) {
            const std::uint32_t used = reused_[reuse + static_cast<std::size_t>(f - t.fields.data())]++;
            inPlace = used < ops.size(member);
            // The operations offer only const access to an existing entry. The list belongs to
            // msg, which is not const, so writing through the pointer is allowed.
            sub = inPlace ? &const_cast<Message&>(ops.messageAt(member, used)) : &ops.addMessage(member);
          } else {
            sub = &ops.addMessage(member);
          }
          const bool ok = inPlace ? ReadReusing(p, p + len, *sub, *f->sub, depth + 1)
                                  : ReadFields(p, p + len, *sub, *f->sub, depth + 1, kNotReusing);
          if (!ok) return false;
          p += len;
          continue;
        }
        case Op::kRepeatedInt32:
          // One entry per tag. A packed run has another wire type and so another tag, and never
          // gets here.
          if (!FastVarint(p, end, v)) goto careful;
          static_cast<std::vector<std::int32_t>*>(static_cast<void*>(member))
              ->push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
          continue;
        case Op::kRepeatedUInt32:
          if (!FastVarint(p, end, v)) goto careful;
          static_cast<std::vector<std::uint32_t>*>(static_cast<void*>(member))->push_back(static_cast<std::uint32_t>(v));
          continue;
        case Op::kRepeatedInt64:
          if (!FastVarint(p, end, v)) goto careful;
          static_cast<std::vector<std::int64_t>*>(static_cast<void*>(member))->push_back(static_cast<std::int64_t>(v));
          continue;
        case Op::kRepeatedUInt64:
          if (!FastVarint(p, end, v)) goto careful;
          static_cast<std::vector<std::uint64_t>*>(static_cast<void*>(member))->push_back(v);
          continue;
        case Op::kGeneric:
          // Leaves the switch and runs into the careful path below.
          break;
      }
    }
  careful:
    // Starting over from the tag is harmless, because each jump here happens before its field has
    // stored anything.
    p = tagStart;
    if (!Careful(p, end, msg, t, depth, reuse)) return false;
  }
  return true;
}

// Reads one field from its tag with every check spelled out, and moves p past it. An unknown field
// is kept as raw bytes instead of being refused.
bool Decoder::Careful(const std::uint8_t*& p, const std::uint8_t* end, pbproto::Message& msg, const FastTable& t, int depth,
                      std::size_t reuse) {
  const MessageDescriptor& d = *t.d;
  const std::uint8_t* tagStart = p;
  std::uint32_t number, wireType;
  if (!Tag(p, end, number, wireType, &d)) return false;
  // Skip consumes the end tag of each group it steps over, so one that turns up here closes
  // nothing.
  if (wireType == kEndGroup) return Fail(DecodeStatus::kUnexpectedEndGroup, tagStart, number, &d);
  const FastField* known = t.Find(number);
  if (!known) {
    if (!Skip(p, end, number, wireType, depth, tagStart, &d)) return false;
    // Tag and value are kept together, in order of arrival. Write puts them after the known
    // fields, so a re-encoded message keeps them but may order its fields differently.
    msg.MutableUnknownFields().append(reinterpret_cast<const char*>(tagStart), static_cast<std::size_t>(p - tagStart));
    return true;
  }
  return Field(p, end, msg, d, *known->info, wireType, depth, tagStart, reuse);
}

// Reads the value of a known field whose tag has just been read. It checks the wire type, takes
// packed runs, and otherwise stores a number, a message or a string.
bool Decoder::Field(const std::uint8_t*& p, const std::uint8_t* end, pbproto::Message& msg, const MessageDescriptor& d,
                    const FieldInfo& f, std::uint32_t wireType, int depth, const std::uint8_t* tagStart, std::size_t reuse) {
  char* member = MemberAt(msg, f.offset);
  const WireType expected = WireTypeOf(f.type);
  const bool repeated = f.label == FieldLabel::kRepeated;

  if (wireType != expected) {
    // The one mismatch allowed is a length-delimited value for a numeric list. For an int32 list
    // with number 3, the bytes 1A 02 05 07 hold a run of two bytes and append 5 and 7.
    if (!(repeated && wireType == kLengthDelimited && IsNumeric(f.type))) {
      return Fail(DecodeStatus::kWrongWireType, tagStart, f.number, &d);
    }
    // A packed run of numeric values.
    std::size_t len;
    if (!Length(p, end, len, f.number, &d)) return false;
    const std::uint8_t* runEnd = p + len;
    // Each value is bounded by the run's end and not by the message's, so a varint that crosses it
    // is a fault. An empty run appends nothing.
    while (p < runEnd) {
      std::uint64_t v;
      const bool ok = expected == kVarint    ? Varint(p, runEnd, v, f.number, &d)
                      : expected == kFixed32 ? Fixed(p, runEnd, 4, v, f.number, &d)
                                             : Fixed(p, runEnd, 8, v, f.number, &d);
      if (!ok) return false;
      AppendToRepeated(member, f, v);
    }
    return true;
  }

  switch (expected) {
    case kVarint:
    case kFixed32:
    case kFixed64: {
      std::uint64_t v;
      const bool ok = expected == kVarint    ? Varint(p, end, v, f.number, &d)
                      : expected == kFixed32 ? Fixed(p, end, 4, v, f.number, &d)
                                             : Fixed(p, end, 8, v, f.number, &d);
      if (!ok) return false;
      if (repeated) {
        AppendToRepeated(member, f, v);
      } else {
        // The last value wins when a single field comes more than once.
        StoreScalar(member, f.type, v);
        if (f.hasBit != kNoHasBit) SetBit(msg, d, f.hasBit);
      }
      return true;
    }
    default:
      break;
  }

  std::size_t len;
  if (!Length(p, end, len, f.number, &d)) return false;
  const std::uint8_t* valueEnd = p + len;

  if (f.type == FieldType::kMessage) {
    if (depth + 1 > kMaxDepth) return Fail(DecodeStatus::kTooDeep, tagStart, f.number, &d);
    pbproto::Message* sub;
    // A message kept from the last read is read into anew; a second copy of a
    // non-repeated one in the same body merges into the first, as always.
    bool inPlace = false;
    if (repeated) {
      if (reuse != kNotReusing) {
        // The same counting as in ReadFields. Both paths share the counts, because entries of one
        // field may be read partly by the fast loop and partly here.
        const std::uint32_t used = reused_[reuse + static_cast<std::size_t>(&f - d.fields)]++;
        inPlace = used < f.ops->size(member);
        sub = inPlace ? &const_cast<Message&>(f.ops->messageAt(member, used)) : &f.ops->addMessage(member);
      } else {
        sub = &f.ops->addMessage(member);
      }
    } else {
      auto* ref = reinterpret_cast<RefBase*>(member);
      if (reuse != kNotReusing) {
        std::uint32_t& seen = reused_[reuse + static_cast<std::size_t>(&f - d.fields)];
        inPlace = seen == 0 && ref->has_value();
        seen = 1;
      }
      if (!ref->has_value()) ref->SetMessage(f.messageType->create());
      sub = ref->GetMessage();
    }
    const bool ok = inPlace ? ReadMessageReusing(p, valueEnd, *sub, *f.messageType, depth + 1)
                            : ReadMessage(p, valueEnd, *sub, *f.messageType, depth + 1);
    if (!ok) return false;
    // Set to the announced end, as the nested read moved only its own copy of p.
    p = valueEnd;
    return true;
  }

  // String or bytes.
  const auto* chars = reinterpret_cast<const char*>(p);
  if (repeated) {
    auto* strings = static_cast<std::vector<std::string>*>(static_cast<void*>(member));
    if (reuse != kNotReusing) {
      const std::uint32_t used = reused_[reuse + static_cast<std::size_t>(&f - d.fields)]++;
      if (used < strings->size()) {
        (*strings)[used].assign(chars, len);
        p = valueEnd;
        return true;
      }
    }
    strings->emplace_back(chars, len);
  } else {
    reinterpret_cast<std::string*>(member)->assign(chars, len);
    if (f.hasBit != kNoHasBit) SetBit(msg, d, f.hasBit);
  }
  p = valueEnd;
  return true;
}

// --- encoding ---------------------------------------------------------------------

using wire::VarintSize;
inline std::size_t TagSize(std::uint32_t number) { return VarintSize(static_cast<std::uint64_t>(number) << 3); }

// Low groups first, with the high bit set on every byte but the last: 300 becomes AC 02. The
// caller provides the room; nothing here checks it.
inline std::uint8_t* PutVarint(std::uint8_t* p, std::uint64_t v) {
  while (v >= 0x80) {
    *p++ = static_cast<std::uint8_t>(v | 0x80);
    v >>= 7;
  }
  *p++ = static_cast<std::uint8_t>(v);
  return p;
}
// Lowest byte first, by shifts, so the output doesn't depend on the host's byte order.
inline std::uint8_t* PutFixed(std::uint8_t* p, std::uint64_t v, int width) {
  for (int i = 0; i < width; ++i) *p++ = static_cast<std::uint8_t>(v >> (8 * i));
  return p;
}
inline std::uint8_t* PutTag(std::uint8_t* p, std::uint32_t number, WireType w) {
  return PutVarint(p, (static_cast<std::uint64_t>(number) << 3) | w);
}
inline std::uint8_t* PutScalar(std::uint8_t* p, FieldType t, std::uint64_t v) {
  switch (t) {
    case FieldType::kFloat:
      return PutFixed(p, v, 4);
    case FieldType::kDouble:
      return PutFixed(p, v, 8);
    default:
      return PutVarint(p, v);
  }
}

// Sizes of embedded messages, in the order the writer meets them (pre-order),
// so that each message is measured once.
using SizeList = std::vector<std::uint32_t>;

using wire::CheckedSize;

// The entries of a repeated message field, in order: the vector holds them
// side by side, so two lookups give the first and the step between them.
template <class Fn>
inline void ForEachEntry(const char* vec, const RepeatedOps& ops, Fn&& fn) {
  const std::size_t n = ops.size(vec);
  // An empty list has no entry 0 to ask for.
  if (n == 0) return;
  const auto* first = reinterpret_cast<const char*>(&ops.messageAt(vec, 0));
  // The size of the generated class isn't known here, so the stride is taken from the first two
  // addresses. A single entry needs none.
  const std::ptrdiff_t step = n > 1 ? reinterpret_cast<const char*>(&ops.messageAt(vec, 1)) - first : 0;
  for (std::size_t i = 0; i < n; ++i) fn(*reinterpret_cast<const Message*>(first + static_cast<std::ptrdiff_t>(i) * step));
}

// Repeated fields that have no operation of their own (enumerations, booleans,
// floating point), read through the field's description.
std::size_t MeasureRepeated(const char* member, const FieldInfo& f, std::size_t tag) {
  const std::size_t n = RepeatedSize(member, f);
  switch (f.type) {
    case FieldType::kFloat:
      // Each entry carries its own tag, since lists are written unpacked although packed runs are
      // read too. Ten floats under a one-byte tag take 10 * (1 + 4) = 50 bytes.
      return n * (tag + 4);
    case FieldType::kDouble:
      return n * (tag + 8);
    case FieldType::kBool:
      return n * (tag + 1);
    default: {
      std::size_t total = 0;
      // Only enumerations come this way. A negative value counts ten bytes, as it is
      // sign-extended.
      for (std::size_t i = 0; i < n; ++i) total += tag + VarintSize(RepeatedScalarAt(member, f, i));
      return total;
    }
  }
}

// Has to write exactly what MeasureRepeated counted: one tag and one value for each entry, and
// nothing for an empty list.
std::uint8_t* WriteRepeated(std::uint8_t* p, const char* member, const FieldInfo& f) {
  const std::size_t n = RepeatedSize(member, f);
  const WireType w = WireTypeOf(f.type);
  for (std::size_t i = 0; i < n; ++i) {
    p = PutTag(p, f.number, w);
    p = PutScalar(p, f.type, RepeatedScalarAt(member, f, i));
  }
  return p;
}

inline std::uint8_t* PutFastTag(std::uint8_t* p, const FastField& f) {
  // Fields 1 to 15 have a one-byte tag, and a plain store is cheaper than a copy of variable
  // length.
  if (f.tagSize == 1) {
    *p = f.tagBytes[0];
    return p + 1;
  }
  std::memcpy(p, f.tagBytes, f.tagSize);
  return p + f.tagSize;
}

inline std::uint8_t* PutBytes(std::uint8_t* p, const std::string& s) {
  p = PutVarint(p, s.size());
  // The length is written even when it is 0, while the copy is left out for an empty string.
  if (!s.empty()) std::memcpy(p, s.data(), s.size());
  return p + s.size();
}

template <class T>
inline const T& MemberAs(const char* member) {
  return *reinterpret_cast<const T*>(member);
}

inline std::uint64_t SignExtended(const char* member) {
  std::int32_t v;
  std::memcpy(&v, member, 4);
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
}

std::size_t Measure(const Message& msg, const FastTable& t, SizeList& sizes);

// The size of an embedded message with its length prefix but without its tag, which the caller
// adds. A body of 200 bytes gives 202, as 200 needs a two-byte varint.
std::size_t MeasureEmbedded(const Message& sub, const FastTable& t, SizeList& sizes) {
  if (t.codec.measure != nullptr) return wire::EmbeddedSize(sub, sizes, t.codec.measure);
  // The slot is taken before the body is measured, so a parent's size stands before those of its
  // children, in the order the writer needs them. It is an index because the list may move while
  // it grows.
  const std::size_t slot = sizes.size();
  sizes.push_back(0);
  const std::uint32_t size = CheckedSize(Measure(sub, t, sizes));
  sizes[slot] = size;
  return VarintSize(size) + size;
}

// Counts the bytes Write will produce and fills sizes on the way. A change to the fields visited
// here, their order or their skipping needs the same change in Write, or the buffer and the
// lengths no longer match.
std::size_t Measure(const Message& msg, const FastTable& t, SizeList& sizes) {
  std::size_t total = 0;
  for (const FastField& f : t.fields) {
    // A field with a presence bit is skipped while the bit is clear. One without is always
    // counted, even when it is 0 or empty.
    if (f.hasMask != 0 && (PresenceWord(msg, f.hasOffset) & f.hasMask) == 0) continue;
    const char* member = MemberAt(msg, f.offset);
    const std::size_t tag = f.tagSize;
    switch (f.op) {
      case Op::kInt32:
        total += tag + VarintSize(SignExtended(member));
        break;
      case Op::kUInt32: {
        std::uint32_t v;
        std::memcpy(&v, member, 4);
        total += tag + VarintSize(v);
        break;
      }
      case Op::kInt64: {
        std::uint64_t v;
        std::memcpy(&v, member, 8);
        total += tag + VarintSize(v);
        break;
      }
      case Op::kBool:
        total += tag + 1;
        break;
      case Op::kFloat:
        total += tag + 4;
        break;
      case Op::kDouble:
        total += tag + 8;
        break;
      case Op::kString: {
        const auto& s = MemberAs<std::string>(member);
        total += tag + VarintSize(s.size()) + s.size();
        break;
      }
      case Op::kMessage: {
        const Message* sub = MemberAs<RefBase>(member).GetMessage();
        // An absent message takes no bytes and no slot. A present but empty one takes its tag, a
        // zero length and a slot holding 0.
        if (sub != nullptr) total += tag + MeasureEmbedded(*sub, *f.sub, sizes);
        break;
      }
      case Op::kRepeatedMessage:
        ForEachEntry(member, *f.info->ops, [&](const Message& sub) { total += tag + MeasureEmbedded(sub, *f.sub, sizes); });
        break;
      case Op::kRepeatedString:
        for (const std::string& s : MemberAs<std::vector<std::string>>(member)) total += tag + VarintSize(s.size()) + s.size();
        break;
      case Op::kRepeatedInt32:
        for (const std::int32_t v : MemberAs<std::vector<std::int32_t>>(member)) {
          total += tag + VarintSize(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
        }
        break;
      case Op::kRepeatedUInt32:
        for (const std::uint32_t v : MemberAs<std::vector<std::uint32_t>>(member)) total += tag + VarintSize(v);
        break;
      case Op::kRepeatedInt64:
        for (const std::int64_t v : MemberAs<std::vector<std::int64_t>>(member)) {
          total += tag + VarintSize(static_cast<std::uint64_t>(v));
        }
        break;
      case Op::kRepeatedUInt64:
        for (const std::uint64_t v : MemberAs<std::vector<std::uint64_t>>(member)) total += tag + VarintSize(v);
        break;
      case Op::kGeneric:
        total += MeasureRepeated(member, *f.info, tag);
        break;
    }
  }
  // Unknown fields were kept with their tags, so their bytes count as they are.
  return total + msg.UnknownFields().size();
}

// Writes the body of msg at p and returns the end. The buffer must have the room Measure found,
// msg must not have changed since, and sizes must point at the first size noted for its embedded
// messages.
std::uint8_t* Write(std::uint8_t* p, const Message& msg, const FastTable& t, const std::uint32_t*& sizes) {
  for (const FastField& f : t.fields) {
    if (f.hasMask != 0 && (PresenceWord(msg, f.hasOffset) & f.hasMask) == 0) continue;
    const char* member = MemberAt(msg, f.offset);
    switch (f.op) {
      case Op::kInt32:
        p = PutVarint(PutFastTag(p, f), SignExtended(member));
        break;
      case Op::kUInt32: {
        std::uint32_t v;
        std::memcpy(&v, member, 4);
        p = PutVarint(PutFastTag(p, f), v);
        break;
      }
      case Op::kInt64: {
        std::uint64_t v;
        std::memcpy(&v, member, 8);
        p = PutVarint(PutFastTag(p, f), v);
        break;
      }
      case Op::kBool:
        p = PutFastTag(p, f);
        *p++ = MemberAs<bool>(member) ? 1 : 0;
        break;
      case Op::kFloat: {
        std::uint32_t v;
        std::memcpy(&v, member, 4);
        p = PutFixed(PutFastTag(p, f), v, 4);
        break;
      }
      case Op::kDouble: {
        std::uint64_t v;
        std::memcpy(&v, member, 8);
        p = PutFixed(PutFastTag(p, f), v, 8);
        break;
      }
      case Op::kString:
        p = PutBytes(PutFastTag(p, f), MemberAs<std::string>(member));
        break;
      case Op::kMessage: {
        const Message* sub = MemberAs<RefBase>(member).GetMessage();
        // No size is taken here, because measuring noted none for an absent message.
        if (sub == nullptr) break;
        // Takes this message's own size and moves on before its body is written, so the next size
        // waiting is that of its first embedded message.
        p = PutVarint(PutFastTag(p, f), *sizes++);
        p = f.sub->codec.write != nullptr ? f.sub->codec.write(p, *sub, sizes) : Write(p, *sub, *f.sub, sizes);
        break;
      }
      case Op::kRepeatedMessage:
        ForEachEntry(member, *f.info->ops, [&](const Message& sub) {
          p = PutVarint(PutFastTag(p, f), *sizes++);
          // Both kinds of writer advance the same cursor, so classes with and without their own
          // codec can be nested freely.
          p = f.sub->codec.write != nullptr ? f.sub->codec.write(p, sub, sizes) : Write(p, sub, *f.sub, sizes);
        });
        break;
      case Op::kRepeatedString:
        for (const std::string& s : MemberAs<std::vector<std::string>>(member)) p = PutBytes(PutFastTag(p, f), s);
        break;
      case Op::kRepeatedInt32:
        for (const std::int32_t v : MemberAs<std::vector<std::int32_t>>(member)) {
          p = PutVarint(PutFastTag(p, f), static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
        }
        break;
      case Op::kRepeatedUInt32:
        for (const std::uint32_t v : MemberAs<std::vector<std::uint32_t>>(member)) p = PutVarint(PutFastTag(p, f), v);
        break;
      case Op::kRepeatedInt64:
        for (const std::int64_t v : MemberAs<std::vector<std::int64_t>>(member)) {
          p = PutVarint(PutFastTag(p, f), static_cast<std::uint64_t>(v));
        }
        break;
      case Op::kRepeatedUInt64:
        for (const std::uint64_t v : MemberAs<std::vector<std::uint64_t>>(member)) p = PutVarint(PutFastTag(p, f), v);
        break;
      case Op::kGeneric:
        p = WriteRepeated(p, member, *f.info);
        break;
    }
  }
  const std::string& unknown = msg.UnknownFields();
  if (!unknown.empty()) std::memcpy(p, unknown.data(), unknown.size());
  return p + unknown.size();
}

// The size list is kept per thread and reused, so that steady-state encoding
// allocates only the output.
SizeList& ScratchSizes() {
  // Cleared but not shrunk on each call. There is one list per thread, so it must not be fetched
  // again while an encode on the same thread still reads its sizes.
  thread_local SizeList sizes;
  sizes.clear();
  return sizes;
}

// --- clearing and comparing -------------------------------------------------------

void ClearField(Message& msg, const FieldInfo& f) {
  char* member = MemberAt(msg, f.offset);
  if (f.label == FieldLabel::kRepeated) {
    switch (f.type) {
      case FieldType::kInt32:
        static_cast<std::vector<std::int32_t>*>(static_cast<void*>(member))->clear();
        break;
      case FieldType::kInt64:
        static_cast<std::vector<std::int64_t>*>(static_cast<void*>(member))->clear();
        break;
      case FieldType::kUInt32:
        static_cast<std::vector<std::uint32_t>*>(static_cast<void*>(member))->clear();
        break;
      case FieldType::kUInt64:
        static_cast<std::vector<std::uint64_t>*>(static_cast<void*>(member))->clear();
        break;
      case FieldType::kBool:
        static_cast<std::vector<bool>*>(static_cast<void*>(member))->clear();
        break;
      case FieldType::kFloat:
        static_cast<std::vector<float>*>(static_cast<void*>(member))->clear();
        break;
      case FieldType::kDouble:
        static_cast<std::vector<double>*>(static_cast<void*>(member))->clear();
        break;
      case FieldType::kString:
      case FieldType::kBytes:
        static_cast<std::vector<std::string>*>(static_cast<void*>(member))->clear();
        break;
      case FieldType::kEnum:
      case FieldType::kMessage:
        f.ops->clear(member);
        break;
    }
    return;
  }
  switch (f.type) {
    case FieldType::kMessage:
      // Absent is the start value of an embedded message, so it is dropped and not merely emptied.
      reinterpret_cast<RefBase*>(member)->reset();
      break;
    case FieldType::kString:
    case FieldType::kBytes:
      // A string's default may be non-empty and is copied by its stated size, so it may also hold
      // zero bytes.
      reinterpret_cast<std::string*>(member)->assign(f.defaultString, f.defaultStringSize);
      break;
    default:
      StoreScalar(member, f.type, f.defaultBits);
      break;
  }
}

// Compares one field of two messages of the same class, whose descriptor is d; the caller has
// checked that. Lists must agree in length and order.
bool EqualField(const Message& a, const Message& b, const MessageDescriptor& d, const FieldInfo& f) {
  const char* ma = MemberAt(a, f.offset);
  const char* mb = MemberAt(b, f.offset);
  if (f.label == FieldLabel::kRepeated) {
    const std::size_t n = RepeatedSize(ma, f);
    if (n != RepeatedSize(mb, f)) return false;
    switch (f.type) {
      case FieldType::kString:
      case FieldType::kBytes:
        return *reinterpret_cast<const std::vector<std::string>*>(ma) == *reinterpret_cast<const std::vector<std::string>*>(mb);
      case FieldType::kMessage:
        for (std::size_t i = 0; i < n; ++i) {
          if (!Equals(f.ops->messageAt(ma, i), f.ops->messageAt(mb, i))) return false;
        }
        return true;
      case FieldType::kEnum:
        return f.ops->equal(ma, mb);
      default:
        for (std::size_t i = 0; i < n; ++i) {
          // Compares wire values, so floating point entries count as equal only when their bits
          // are: 0.0 and -0.0 differ, and a NaN equals one with the same bits.
          if (RepeatedScalarAt(ma, f, i) != RepeatedScalarAt(mb, f, i)) return false;
        }
        return true;
    }
  }
  // A field explicitly set to its default is not equal to one that was never set, although both
  // read the same value.
  if (f.hasBit != kNoHasBit && HasBit(a, d, f.hasBit) != HasBit(b, d, f.hasBit)) return false;
  switch (f.type) {
    case FieldType::kMessage: {
      const Message* sa = reinterpret_cast<const RefBase*>(ma)->GetMessage();
      const Message* sb = reinterpret_cast<const RefBase*>(mb)->GetMessage();
      // Two absent messages are equal. An absent one and a present empty one are not.
      if (!sa || !sb) return sa == sb;
      return Equals(*sa, *sb);
    }
    case FieldType::kString:
    case FieldType::kBytes:
      return *reinterpret_cast<const std::string*>(ma) == *reinterpret_cast<const std::string*>(mb);
    default:
      return LoadScalar(ma, f.type) == LoadScalar(mb, f.type);
  }
}

}  // namespace detail_Codec

const char* DecodeStatusName(DecodeStatus status) {
  switch (status) {
    case DecodeStatus::kOk:
      return "ok";
    case DecodeStatus::kTruncatedVarint:
      return "truncated varint";
    case DecodeStatus::kVarintTooLong:
      return "varint longer than 10 bytes";
    case DecodeStatus::kTruncated:
      return "value runs past the end";
    case DecodeStatus::kInvalidTag:
      return "invalid tag";
    case DecodeStatus::kInvalidWireType:
      return "invalid wire type";
    case DecodeStatus::kWrongWireType:
      return "wrong wire type";
    case DecodeStatus::kUnterminatedGroup:
      return "group without end";
    case DecodeStatus::kUnexpectedEndGroup:
      return "unexpected end of group";
    case DecodeStatus::kTooDeep:
      return "nested too deep";
  }
  // Reached only by a value that is not one of the enumerators, for example after a cast from an
  // integer.
  return "unknown error";
}

// Builds one line from the parts that are known, such as "invalid tag at offset 0 in X", or
// "truncated varint at offset 4 in field 2 of X" once the field number is known.
std::string DecodeResult::Describe() const {
  std::string text = DecodeStatusName(status);
  if (status == DecodeStatus::kOk) return text;
  text += " at offset ";
  text += std::to_string(offset);
  if (fieldNumber != 0) {
    text += " in field ";
    text += std::to_string(fieldNumber);
  }
  if (messageName) {
    text += fieldNumber != 0 ? " of " : " in ";
    text += messageName;
  }
  return text;
}

// The text is fixed when the error is made, and the result is kept beside it for callers that need
// the status or the offset.
DecodeError::DecodeError(const DecodeResult& result) : std::runtime_error(result.Describe()), result_(result) {}

// A binary search, so the descriptor's fields must be in ascending order of number. An unsorted
// table would make known fields look unknown.
const FieldInfo* MessageDescriptor::FindField(std::uint32_t number) const {
  const FieldInfo* first = fields;
  const FieldInfo* last = fields + fieldCount;
  const FieldInfo* it = std::lower_bound(first, last, number, [](const FieldInfo& f, std::uint32_t n) { return f.number < n; });
  return it != last && it->number == number ? it : nullptr;
}

// With several names for one number the first listed wins. An unknown number gives an empty view,
// so the caller can tell it from a known one.
std::string_view EnumDescriptor::NameOf(std::int32_t number) const {
  for (const EnumValueInfo& v : Values()) {
    if (v.number == number) return v.name;
  }
  return {};
}

// Leaves number as it was when the name isn't found. The comparison is exact, including case.
bool EnumDescriptor::NumberOf(std::string_view valueName, std::int32_t& number) const {
  for (const EnumValueInfo& v : Values()) {
    if (valueName == v.name) {
      number = v.number;
      return true;
    }
  }
  return false;
}

// Doesn't clear msg first: the body is merged into what is there, so scalars are overwritten and
// lists grow. After a fault msg keeps the fields read before it.
DecodeResult Decode(std::span<const std::uint8_t> body, Message& msg) {
  detail_Codec::Decoder decoder(body.data());
  decoder.ReadMessage(body.data(), body.data() + body.size(), msg, msg.GetDescriptor(), 0);
  return decoder.result;
}

// Replaces the content of msg, where Decode merges into it, and reuses its memory. References to
// its entries or embedded messages may be left with new content or none.
DecodeResult DecodeReusing(std::span<const std::uint8_t> body, Message& msg) {
  detail_Codec::Decoder decoder(body.data());
  decoder.ReadMessageReusing(body.data(), body.data() + body.size(), msg, msg.GetDescriptor(), 0);
  return decoder.result;
}

// Throws only after msg has taken in the fields before the fault, so the caller shouldn't use it
// as a complete message.
void DecodeOrThrow(std::span<const std::uint8_t> body, Message& msg) {
  const DecodeResult r = Decode(body, msg);
  if (!r) throw DecodeError(r);
}

// Appends to out and keeps what it already holds, so several messages can be written one after
// another. The buffer is grown once, to the exact size found by measuring.
void Encode(const Message& msg, std::vector<std::uint8_t>& out) {
  const detail_Codec::FastTable& t = detail_Codec::FastTables::For(msg.GetDescriptor());
  detail_Codec::SizeList& sizes = detail_Codec::ScratchSizes();
  // The size of the outermost message isn't put into the list, as no length prefix is written for
  // it.
  const std::size_t size = t.codec.measure != nullptr ? t.codec.measure(msg, sizes) : detail_Codec::Measure(msg, t, sizes);
  const std::size_t start = out.size();
  out.resize(start + size);
  const std::uint32_t* next = sizes.data();
  [[maybe_unused]] const std::uint8_t* end = t.codec.write != nullptr ? t.codec.write(out.data() + start, msg, next)
                                                                      : detail_Codec::Write(out.data() + start, msg, t, next);
  // Checks that the two passes agreed: every measured byte was written and every noted size was
  // used. It fails in a debug build when Measure and Write, or a class's own pair, drift apart.
  assert(end == out.data() + out.size() && next == sizes.data() + sizes.size());
}

std::vector<std::uint8_t> Encode(const Message& msg) {
  std::vector<std::uint8_t> out;
  Encode(msg, out);
  return out;
}

// Runs the whole measuring pass, so calling it before Encode does that work twice.
std::size_t EncodedSize(const Message& msg) {
  const detail_Codec::FastTable& t = detail_Codec::FastTables::For(msg.GetDescriptor());
  detail_Codec::SizeList& sizes = detail_Codec::ScratchSizes();
  return t.codec.measure != nullptr ? t.codec.measure(msg, sizes) : detail_Codec::Measure(msg, t, sizes);
}

// Brings back the state of a new message: default values, no field present, empty lists and no
// unknown fields.
void Clear(Message& msg) {
  const MessageDescriptor& d = msg.GetDescriptor();
  // Presence words are counted from the highest bit among the fields, as in GetLocked, because
  // Clear works without building a table.
  std::uint16_t words = 0;
  for (const FieldInfo& f : d.Fields()) {
    detail_Codec::ClearField(msg, f);
    if (f.hasBit != kNoHasBit) words = std::max<std::uint16_t>(words, static_cast<std::uint16_t>((f.hasBit >> 5) + 1));
  }
  if (words > 0) std::memset(detail_Codec::MemberAt(msg, d.hasBitsOffset), 0, words * sizeof(std::uint32_t));
  msg.MutableUnknownFields().clear();
}

bool Equals(const Message& a, const Message& b) {
  const MessageDescriptor& d = a.GetDescriptor();
  // Classes are told apart by the address of their descriptor, so messages of two classes are
  // never equal, even with the same fields.
  if (&d != &b.GetDescriptor()) return false;
  for (const FieldInfo& f : d.Fields()) {
    if (!detail_Codec::EqualField(a, b, d, f)) return false;
  }
  // Compared as raw bytes, so the same unknown fields in another order count as a difference.
  return a.UnknownFields() == b.UnknownFields();
}

namespace wire {

void RegisterClassCodec(const MessageDescriptor& d, ClassCodec codec) { detail_Codec::FastTables::Register(d, codec); }

void ThrowTooLarge() { throw std::length_error("pbproto: message too large to encode"); }

bool ReadCareful(Reader& r, const std::uint8_t*& p, const std::uint8_t* end, Message& msg, const MessageDescriptor& d, int depth,
                 std::size_t reuse) {
  // The cast is unchecked: r has to be the Decoder that called the generated reader. Faults are
  // recorded there, with offsets into the same body.
  return static_cast<detail_Codec::Decoder&>(r).Careful(p, end, msg, detail_Codec::FastTables::For(d), depth, reuse);
}

bool ReadEmbedded(Reader& r, const std::uint8_t* p, const std::uint8_t* end, Message& sub, const MessageDescriptor& d, int depth,
                  bool inPlace) {
  auto& decoder = static_cast<detail_Codec::Decoder&>(r);
  const detail_Codec::FastTable& t = detail_Codec::FastTables::For(d);
  // depth is that of sub itself. The caller has already added the level and checked it against the
  // limit.
  return inPlace ? decoder.ReadReusing(p, end, sub, t, depth) : decoder.ReadFields(p, end, sub, t, depth, kNotReusing);
}

std::size_t EmbeddedSize(const Message& sub, SizeList& sizes) {
  return detail_Codec::MeasureEmbedded(sub, detail_Codec::FastTables::For(sub.GetDescriptor()), sizes);
}

// Writes only the body. The caller has written the length and taken it from sizes, so the cursor
// stands at the first size inside sub.
std::uint8_t* WriteEmbedded(std::uint8_t* out, const Message& sub, const std::uint32_t*& sizes) {
  const detail_Codec::FastTable& t = detail_Codec::FastTables::For(sub.GetDescriptor());
  return t.codec.write != nullptr ? t.codec.write(out, sub, sizes) : detail_Codec::Write(out, sub, t, sizes);
}

}  // namespace wire

}  // namespace pbproto
