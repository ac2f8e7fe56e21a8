#include "net/messages/Codec.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <string_view>

namespace pbproto {

namespace detail_Codec {

enum WireType : std::uint32_t {
  kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5
};

// Members sit at fixed offsets from the start of the object; Message is every
// generated class's first base, so the object starts where its Message does.
inline char* MemberAt(Message& m, std::uint32_t offset) { return reinterpret_cast<char*>(&m) + offset; }
inline const char* MemberAt(const Message& m, std::uint32_t offset) {
  return reinterpret_cast<const char*>(&m) + offset;
}

inline bool IsFourByte(FieldType t) {
  return t == FieldType::kInt32 || t == FieldType::kUInt32 || t == FieldType::kEnum || t == FieldType::kFloat;
}

inline WireType WireTypeOf(FieldType t) {
  switch (t) {
    case FieldType::kFloat: return kFixed32;
    case FieldType::kDouble: return kFixed64;
    case FieldType::kString:
    case FieldType::kBytes:
    case FieldType::kMessage: return kLengthDelimited;
    default: return kVarint;
  }
}

inline bool IsNumeric(FieldType t) {
  return t != FieldType::kString && t != FieldType::kBytes && t != FieldType::kMessage;
}

// --- presence bits -------------------------------------------------------------

inline bool HasBit(const Message& m, const MessageDescriptor& d, std::uint16_t bit) {
  const auto* words = reinterpret_cast<const std::uint32_t*>(MemberAt(m, d.hasBitsOffset));
  return (words[bit >> 5] >> (bit & 31)) & 1u;
}
inline void SetBit(Message& m, const MessageDescriptor& d, std::uint16_t bit) {
  auto* words = reinterpret_cast<std::uint32_t*>(MemberAt(m, d.hasBitsOffset));
  words[bit >> 5] |= 1u << (bit & 31);
}

// Whether a non-repeated field is written.
inline bool IsPresent(const Message& m, const MessageDescriptor& d, const FieldInfo& f) {
  if (f.type == FieldType::kMessage) {
    return reinterpret_cast<const RefBase*>(MemberAt(m, f.offset))->has_value();
  }
  if (f.label == FieldLabel::kRequired) return true;
  return HasBit(m, d, f.hasBit);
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
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    }
    case FieldType::kUInt32:
    case FieldType::kFloat: {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    case FieldType::kBool: return *reinterpret_cast<const bool*>(p) ? 1 : 0;
    default: {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      return v;
    }
  }
}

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

void AppendToRepeated(void* vec, const FieldInfo& f, std::uint64_t v) {
  switch (f.type) {
    case FieldType::kInt32:
      static_cast<std::vector<std::int32_t>*>(vec)->push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
      break;
    case FieldType::kInt64: static_cast<std::vector<std::int64_t>*>(vec)->push_back(static_cast<std::int64_t>(v)); break;
    case FieldType::kUInt32: static_cast<std::vector<std::uint32_t>*>(vec)->push_back(static_cast<std::uint32_t>(v)); break;
    case FieldType::kUInt64: static_cast<std::vector<std::uint64_t>*>(vec)->push_back(v); break;
    case FieldType::kBool: static_cast<std::vector<bool>*>(vec)->push_back(v != 0); break;
    case FieldType::kEnum: f.ops->addEnum(vec, static_cast<std::int32_t>(static_cast<std::uint32_t>(v))); break;
    case FieldType::kFloat:
      static_cast<std::vector<float>*>(vec)->push_back(std::bit_cast<float>(static_cast<std::uint32_t>(v)));
      break;
    case FieldType::kDouble: static_cast<std::vector<double>*>(vec)->push_back(std::bit_cast<double>(v)); break;
    default: break;
  }
}

std::size_t RepeatedSize(const void* vec, const FieldInfo& f) {
  switch (f.type) {
    case FieldType::kInt32: return static_cast<const std::vector<std::int32_t>*>(vec)->size();
    case FieldType::kInt64: return static_cast<const std::vector<std::int64_t>*>(vec)->size();
    case FieldType::kUInt32: return static_cast<const std::vector<std::uint32_t>*>(vec)->size();
    case FieldType::kUInt64: return static_cast<const std::vector<std::uint64_t>*>(vec)->size();
    case FieldType::kBool: return static_cast<const std::vector<bool>*>(vec)->size();
    case FieldType::kFloat: return static_cast<const std::vector<float>*>(vec)->size();
    case FieldType::kDouble: return static_cast<const std::vector<double>*>(vec)->size();
    case FieldType::kString:
    case FieldType::kBytes: return static_cast<const std::vector<std::string>*>(vec)->size();
    case FieldType::kEnum:
    case FieldType::kMessage: return f.ops->size(vec);
  }
  return 0;
}

// Element i of a repeated numeric field as its wire value.
std::uint64_t RepeatedScalarAt(const void* vec, const FieldInfo& f, std::size_t i) {
  switch (f.type) {
    case FieldType::kInt32:
      return static_cast<std::uint64_t>(static_cast<std::int64_t>((*static_cast<const std::vector<std::int32_t>*>(vec))[i]));
    case FieldType::kInt64: return static_cast<std::uint64_t>((*static_cast<const std::vector<std::int64_t>*>(vec))[i]);
    case FieldType::kUInt32: return (*static_cast<const std::vector<std::uint32_t>*>(vec))[i];
    case FieldType::kUInt64: return (*static_cast<const std::vector<std::uint64_t>*>(vec))[i];
    case FieldType::kBool: return (*static_cast<const std::vector<bool>*>(vec))[i] ? 1 : 0;
    case FieldType::kEnum: return static_cast<std::uint64_t>(static_cast<std::int64_t>(f.ops->enumAt(vec, i)));
    case FieldType::kFloat: return std::bit_cast<std::uint32_t>((*static_cast<const std::vector<float>*>(vec))[i]);
    case FieldType::kDouble: return std::bit_cast<std::uint64_t>((*static_cast<const std::vector<double>*>(vec))[i]);
    default: return 0;
  }
}

// --- decoding ---------------------------------------------------------------------

class Decoder {
 public:
  explicit Decoder(const std::uint8_t* begin) : begin_(begin) {}

  bool ReadMessage(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg, const MessageDescriptor& d,
               int depth) {
    return ReadFields(p, end, msg, d, depth, kNotReusing);
  }

  // Reads msg anew in place: its fields go back to their start values, and its
  // embedded messages, repeated message entries and repeated strings are read
  // into again as the body brings them; what the body does not bring is dropped
  // at the end.
  bool ReadMessageReusing(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg,
                          const MessageDescriptor& d, int depth);

  DecodeResult result;

 private:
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
    if (p < end && *p < 0x80) {
      out = *p++;
      return true;
    }
    const std::uint8_t* start = p;
    std::uint64_t v = 0;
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
    if (v > static_cast<std::uint64_t>(end - p)) return Fail(DecodeStatus::kTruncated, start, field, d);
    len = static_cast<std::size_t>(v);
    return true;
  }

  bool Tag(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t& number, std::uint32_t& wireType,
           const MessageDescriptor* d) {
    const std::uint8_t* start = p;
    std::uint64_t tag;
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
      case kVarint: return Varint(p, end, v, number, d);
      case kFixed64: return Fixed(p, end, 8, v, number, d);
      case kFixed32: return Fixed(p, end, 4, v, number, d);
      case kLengthDelimited:
        if (!Length(p, end, len, number, d)) return false;
        p += len;
        return true;
      case kStartGroup: {
        if (depth + 1 > kMaxDepth) return Fail(DecodeStatus::kTooDeep, tagStart, number, d);
        for (;;) {
          if (p == end) return Fail(DecodeStatus::kUnterminatedGroup, tagStart, number, d);
          const std::uint8_t* innerStart = p;
          std::uint32_t innerNumber, innerWire;
          if (!Tag(p, end, innerNumber, innerWire, d)) return false;
          if (innerWire == kEndGroup) {
            if (innerNumber == number) return true;
            return Fail(DecodeStatus::kUnexpectedEndGroup, innerStart, innerNumber, d);
          }
          if (!Skip(p, end, innerNumber, innerWire, depth + 1, innerStart, d)) return false;
        }
      }
      default: return Fail(DecodeStatus::kUnexpectedEndGroup, tagStart, number, d);
    }
  }

  static constexpr std::size_t kNotReusing = static_cast<std::size_t>(-1);

  // reuse: where the message's per-field counts start in reused_, or kNotReusing.
  bool ReadFields(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg, const MessageDescriptor& d,
                  int depth, std::size_t reuse);

  bool Field(const std::uint8_t*& p, const std::uint8_t* end, pbproto::Message& msg, const MessageDescriptor& d,
             const FieldInfo& f, std::uint32_t wireType, int depth, const std::uint8_t* tagStart, std::size_t reuse);

  const std::uint8_t* begin_;
  // While a message is read in place, one count per field of it: entries of a
  // repeated message or string field read so far, or 1 once an embedded
  // message has been read. Kept per thread, so steady-state reads allocate nothing.
  std::vector<std::uint32_t>& reused_ = ReuseCounts();

  static std::vector<std::uint32_t>& ReuseCounts() {
    thread_local std::vector<std::uint32_t> counts;
    return counts;
  }
};

inline const FieldInfo* LookupField(const MessageDescriptor& d, std::uint32_t number, std::uint32_t& hint) {
  // Fields usually arrive in tag order: try the one after the last match first.
  if (hint < d.fieldCount && d.fields[hint].number == number) return &d.fields[hint];
  if (hint + 1 < d.fieldCount && d.fields[hint + 1].number == number) return &d.fields[++hint];
  const FieldInfo* f = d.FindField(number);
  if (f) hint = static_cast<std::uint32_t>(f - d.fields);
  return f;
}

inline bool KeptWhenReused(const FieldInfo& f) {
  return f.type == FieldType::kMessage ||
         (f.label == FieldLabel::kRepeated && (f.type == FieldType::kString || f.type == FieldType::kBytes));
}

void ClearField(Message& msg, const FieldInfo& f);

bool Decoder::ReadMessageReusing(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg,
                                 const MessageDescriptor& d, int depth) {
  const std::size_t base = reused_.size();
  reused_.resize(base + d.fieldCount, 0);
  std::uint16_t words = 0;
  for (const FieldInfo& f : d.Fields()) {
    if (f.hasBit != kNoHasBit) {
      words = std::max<std::uint16_t>(words, static_cast<std::uint16_t>((f.hasBit >> 5) + 1));
    }
    if (f.label != FieldLabel::kRepeated && f.type != FieldType::kMessage && f.type != FieldType::kString &&
        f.type != FieldType::kBytes) {
      StoreScalar(MemberAt(msg, f.offset), f.type, f.defaultBits);
    } else if (!KeptWhenReused(f)) {
      ClearField(msg, f);  // strings (they keep their capacity), numeric lists
    }
  }
  if (words > 0) std::memset(MemberAt(msg, d.hasBitsOffset), 0, words * sizeof(std::uint32_t));
  msg.MutableUnknownFields().clear();

  const bool ok = ReadFields(p, end, msg, d, depth, base);

  // Drops what this read did not bring, also after a fault, so that the message
  // holds only what was read.
  for (std::uint32_t i = 0; i < d.fieldCount; ++i) {
    const FieldInfo& f = d.fields[i];
    if (!KeptWhenReused(f)) continue;
    char* member = MemberAt(msg, f.offset);
    const std::uint32_t count = reused_[base + i];
    if (f.label != FieldLabel::kRepeated) {
      if (count == 0) reinterpret_cast<RefBase*>(member)->reset();
    } else if (f.type == FieldType::kMessage) {
      if (count < f.ops->size(member)) f.ops->truncate(member, count);
    } else {
      auto* strings = static_cast<std::vector<std::string>*>(static_cast<void*>(member));
      if (count < strings->size()) strings->resize(count);
    }
  }
  reused_.resize(base);
  return ok;
}

bool Decoder::ReadFields(const std::uint8_t* p, const std::uint8_t* end, pbproto::Message& msg,
                         const MessageDescriptor& d, int depth, std::size_t reuse) {
  std::uint32_t hint = 0;
  while (p < end) {
    const std::uint8_t* tagStart = p;
    std::uint32_t number, wireType;
    if (!Tag(p, end, number, wireType, &d)) return false;
    if (wireType == kEndGroup) return Fail(DecodeStatus::kUnexpectedEndGroup, tagStart, number, &d);
    const FieldInfo* f = LookupField(d, number, hint);
    if (!f) {
      if (!Skip(p, end, number, wireType, depth, tagStart, &d)) return false;
      msg.MutableUnknownFields().append(reinterpret_cast<const char*>(tagStart), static_cast<std::size_t>(p - tagStart));
      continue;
    }
    // The common case inline: a single number in a varint.
    if (wireType == kVarint && f->label != FieldLabel::kRepeated && WireTypeOf(f->type) == kVarint) {
      std::uint64_t v;
      if (p < end && *p < 0x80) {
        v = *p++;
      } else if (!Varint(p, end, v, f->number, &d)) {
        return false;
      }
      StoreScalar(MemberAt(msg, f->offset), f->type, v);
      if (f->hasBit != kNoHasBit) SetBit(msg, d, f->hasBit);
      continue;
    }
    if (!Field(p, end, msg, d, *f, wireType, depth, tagStart, reuse)) return false;
  }
  return true;
}

bool Decoder::Field(const std::uint8_t*& p, const std::uint8_t* end, pbproto::Message& msg,
                    const MessageDescriptor& d, const FieldInfo& f, std::uint32_t wireType, int depth,
                    const std::uint8_t* tagStart, std::size_t reuse) {
  char* member = MemberAt(msg, f.offset);
  const WireType expected = WireTypeOf(f.type);
  const bool repeated = f.label == FieldLabel::kRepeated;

  if (wireType != expected) {
    if (!(repeated && wireType == kLengthDelimited && IsNumeric(f.type))) {
      return Fail(DecodeStatus::kWrongWireType, tagStart, f.number, &d);
    }
    // A packed run of numeric values.
    std::size_t len;
    if (!Length(p, end, len, f.number, &d)) return false;
    const std::uint8_t* runEnd = p + len;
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
        StoreScalar(member, f.type, v);
        if (f.hasBit != kNoHasBit) SetBit(msg, d, f.hasBit);
      }
      return true;
    }
    default: break;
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

inline std::size_t VarintSize(std::uint64_t v) {
  return static_cast<std::size_t>((std::bit_width(v | 1) + 6) / 7);
}
inline std::size_t TagSize(std::uint32_t number) { return VarintSize(static_cast<std::uint64_t>(number) << 3); }

inline std::size_t ScalarSize(FieldType t, std::uint64_t v) {
  switch (t) {
    case FieldType::kFloat: return 4;
    case FieldType::kDouble: return 8;
    case FieldType::kBool: return 1;
    default: return VarintSize(v);
  }
}

inline std::uint8_t* PutVarint(std::uint8_t* p, std::uint64_t v) {
  while (v >= 0x80) {
    *p++ = static_cast<std::uint8_t>(v | 0x80);
    v >>= 7;
  }
  *p++ = static_cast<std::uint8_t>(v);
  return p;
}
inline std::uint8_t* PutFixed(std::uint8_t* p, std::uint64_t v, int width) {
  for (int i = 0; i < width; ++i) *p++ = static_cast<std::uint8_t>(v >> (8 * i));
  return p;
}
inline std::uint8_t* PutTag(std::uint8_t* p, std::uint32_t number, WireType w) {
  return PutVarint(p, (static_cast<std::uint64_t>(number) << 3) | w);
}
inline std::uint8_t* PutScalar(std::uint8_t* p, FieldType t, std::uint64_t v) {
  switch (t) {
    case FieldType::kFloat: return PutFixed(p, v, 4);
    case FieldType::kDouble: return PutFixed(p, v, 8);
    default: return PutVarint(p, v);
  }
}

// Sizes of embedded messages, in the order the writer meets them (pre-order),
// so that each message is measured once.
using SizeList = std::vector<std::uint32_t>;

std::uint32_t CheckedSize(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("pbproto: message too large to encode");
  }
  return static_cast<std::uint32_t>(size);
}

std::size_t Measure(const Message& msg, const MessageDescriptor& d, SizeList& sizes);

std::size_t MeasureEmbedded(const Message& sub, const MessageDescriptor& d, SizeList& sizes) {
  const std::size_t slot = sizes.size();
  sizes.push_back(0);
  const std::uint32_t size = CheckedSize(Measure(sub, d, sizes));
  sizes[slot] = size;
  return VarintSize(size) + size;
}

std::size_t Measure(const Message& msg, const MessageDescriptor& d, SizeList& sizes) {
  std::size_t total = 0;
  for (const FieldInfo& f : d.Fields()) {
    const char* member = MemberAt(msg, f.offset);
    const std::size_t tag = TagSize(f.number);
    if (f.label == FieldLabel::kRepeated) {
      const std::size_t n = RepeatedSize(member, f);
      if (n == 0) continue;
      switch (f.type) {
        case FieldType::kString:
        case FieldType::kBytes:
          for (const std::string& s : *reinterpret_cast<const std::vector<std::string>*>(member)) {
            total += tag + VarintSize(s.size()) + s.size();
          }
          break;
        case FieldType::kMessage:
          for (std::size_t i = 0; i < n; ++i) total += tag + MeasureEmbedded(f.ops->messageAt(member, i), *f.messageType, sizes);
          break;
        case FieldType::kFloat: total += n * (tag + 4); break;
        case FieldType::kDouble: total += n * (tag + 8); break;
        case FieldType::kBool: total += n * (tag + 1); break;
        default:
          for (std::size_t i = 0; i < n; ++i) total += tag + VarintSize(RepeatedScalarAt(member, f, i));
          break;
      }
      continue;
    }
    if (!IsPresent(msg, d, f)) continue;
    switch (f.type) {
      case FieldType::kString:
      case FieldType::kBytes: {
        const auto& s = *reinterpret_cast<const std::string*>(member);
        total += tag + VarintSize(s.size()) + s.size();
        break;
      }
      case FieldType::kMessage:
        total += tag + MeasureEmbedded(*reinterpret_cast<const RefBase*>(member)->GetMessage(), *f.messageType, sizes);
        break;
      default: total += tag + ScalarSize(f.type, LoadScalar(member, f.type)); break;
    }
  }
  return total + msg.UnknownFields().size();
}

std::uint8_t* Write(std::uint8_t* p, const Message& msg, const MessageDescriptor& d, const std::uint32_t*& sizes) {
  for (const FieldInfo& f : d.Fields()) {
    const char* member = MemberAt(msg, f.offset);
    if (f.label == FieldLabel::kRepeated) {
      const std::size_t n = RepeatedSize(member, f);
      if (n == 0) continue;
      switch (f.type) {
        case FieldType::kString:
        case FieldType::kBytes:
          for (const std::string& s : *reinterpret_cast<const std::vector<std::string>*>(member)) {
            p = PutTag(p, f.number, kLengthDelimited);
            p = PutVarint(p, s.size());
            if (!s.empty()) std::memcpy(p, s.data(), s.size());
            p += s.size();
          }
          break;
        case FieldType::kMessage:
          for (std::size_t i = 0; i < n; ++i) {
            p = PutTag(p, f.number, kLengthDelimited);
            p = PutVarint(p, *sizes++);
            p = Write(p, f.ops->messageAt(member, i), *f.messageType, sizes);
          }
          break;
        default: {
          const WireType w = WireTypeOf(f.type);
          for (std::size_t i = 0; i < n; ++i) {
            p = PutTag(p, f.number, w);
            p = PutScalar(p, f.type, RepeatedScalarAt(member, f, i));
          }
          break;
        }
      }
      continue;
    }
    if (!IsPresent(msg, d, f)) continue;
    switch (f.type) {
      case FieldType::kString:
      case FieldType::kBytes: {
        const auto& s = *reinterpret_cast<const std::string*>(member);
        p = PutTag(p, f.number, kLengthDelimited);
        p = PutVarint(p, s.size());
        if (!s.empty()) std::memcpy(p, s.data(), s.size());
        p += s.size();
        break;
      }
      case FieldType::kMessage:
        p = PutTag(p, f.number, kLengthDelimited);
        p = PutVarint(p, *sizes++);
        p = Write(p, *reinterpret_cast<const RefBase*>(member)->GetMessage(), *f.messageType, sizes);
        break;
      default:
        p = PutTag(p, f.number, WireTypeOf(f.type));
        p = PutScalar(p, f.type, LoadScalar(member, f.type));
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
  thread_local SizeList sizes;
  sizes.clear();
  return sizes;
}

// --- clearing and comparing -------------------------------------------------------

void ClearField(Message& msg, const FieldInfo& f) {
  char* member = MemberAt(msg, f.offset);
  if (f.label == FieldLabel::kRepeated) {
    switch (f.type) {
      case FieldType::kInt32: static_cast<std::vector<std::int32_t>*>(static_cast<void*>(member))->clear(); break;
      case FieldType::kInt64: static_cast<std::vector<std::int64_t>*>(static_cast<void*>(member))->clear(); break;
      case FieldType::kUInt32: static_cast<std::vector<std::uint32_t>*>(static_cast<void*>(member))->clear(); break;
      case FieldType::kUInt64: static_cast<std::vector<std::uint64_t>*>(static_cast<void*>(member))->clear(); break;
      case FieldType::kBool: static_cast<std::vector<bool>*>(static_cast<void*>(member))->clear(); break;
      case FieldType::kFloat: static_cast<std::vector<float>*>(static_cast<void*>(member))->clear(); break;
      case FieldType::kDouble: static_cast<std::vector<double>*>(static_cast<void*>(member))->clear(); break;
      case FieldType::kString:
      case FieldType::kBytes: static_cast<std::vector<std::string>*>(static_cast<void*>(member))->clear(); break;
      case FieldType::kEnum:
      case FieldType::kMessage: f.ops->clear(member); break;
    }
    return;
  }
  switch (f.type) {
    case FieldType::kMessage: reinterpret_cast<RefBase*>(member)->reset(); break;
    case FieldType::kString:
    case FieldType::kBytes: reinterpret_cast<std::string*>(member)->assign(f.defaultString, f.defaultStringSize); break;
    default: StoreScalar(member, f.type, f.defaultBits); break;
  }
}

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
      case FieldType::kEnum: return f.ops->equal(ma, mb);
      default:
        for (std::size_t i = 0; i < n; ++i) {
          if (RepeatedScalarAt(ma, f, i) != RepeatedScalarAt(mb, f, i)) return false;
        }
        return true;
    }
  }
  if (f.hasBit != kNoHasBit && HasBit(a, d, f.hasBit) != HasBit(b, d, f.hasBit)) return false;
  switch (f.type) {
    case FieldType::kMessage: {
      const Message* sa = reinterpret_cast<const RefBase*>(ma)->GetMessage();
      const Message* sb = reinterpret_cast<const RefBase*>(mb)->GetMessage();
      if (!sa || !sb) return sa == sb;
      return Equals(*sa, *sb);
    }
    case FieldType::kString:
    case FieldType::kBytes: return *reinterpret_cast<const std::string*>(ma) == *reinterpret_cast<const std::string*>(mb);
    default: return LoadScalar(ma, f.type) == LoadScalar(mb, f.type);
  }
}

}  // namespace detail_Codec

const char* DecodeStatusName(DecodeStatus status) {
  switch (status) {
    case DecodeStatus::kOk: return "ok";
    case DecodeStatus::kTruncatedVarint: return "truncated varint";
    case DecodeStatus::kVarintTooLong: return "varint longer than 10 bytes";
    case DecodeStatus::kTruncated: return "value runs past the end";
    case DecodeStatus::kInvalidTag: return "invalid tag";
    case DecodeStatus::kInvalidWireType: return "invalid wire type";
    case DecodeStatus::kWrongWireType: return "wrong wire type";
    case DecodeStatus::kUnterminatedGroup: return "group without end";
    case DecodeStatus::kUnexpectedEndGroup: return "unexpected end of group";
    case DecodeStatus::kTooDeep: return "nested too deep";
  }
  return "unknown error";
}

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

DecodeError::DecodeError(const DecodeResult& result) : std::runtime_error(result.Describe()), result_(result) {}

const FieldInfo* MessageDescriptor::FindField(std::uint32_t number) const {
  const FieldInfo* first = fields;
  const FieldInfo* last = fields + fieldCount;
  const FieldInfo* it = std::lower_bound(first, last, number, [](const FieldInfo& f, std::uint32_t n) { return f.number < n; });
  return it != last && it->number == number ? it : nullptr;
}

std::string_view EnumDescriptor::NameOf(std::int32_t number) const {
  for (const EnumValueInfo& v : Values()) {
    if (v.number == number) return v.name;
  }
  return {};
}

bool EnumDescriptor::NumberOf(std::string_view valueName, std::int32_t& number) const {
  for (const EnumValueInfo& v : Values()) {
    if (valueName == v.name) {
      number = v.number;
      return true;
    }
  }
  return false;
}

DecodeResult Decode(std::span<const std::uint8_t> body, Message& msg) {
  detail_Codec::Decoder decoder(body.data());
  decoder.ReadMessage(body.data(), body.data() + body.size(), msg, msg.GetDescriptor(), 0);
  return decoder.result;
}

DecodeResult DecodeReusing(std::span<const std::uint8_t> body, Message& msg) {
  detail_Codec::Decoder decoder(body.data());
  decoder.ReadMessageReusing(body.data(), body.data() + body.size(), msg, msg.GetDescriptor(), 0);
  return decoder.result;
}

void DecodeOrThrow(std::span<const std::uint8_t> body, Message& msg) {
  const DecodeResult r = Decode(body, msg);
  if (!r) throw DecodeError(r);
}

void Encode(const Message& msg, std::vector<std::uint8_t>& out) {
  const MessageDescriptor& d = msg.GetDescriptor();
  detail_Codec::SizeList& sizes = detail_Codec::ScratchSizes();
  const std::size_t size = detail_Codec::Measure(msg, d, sizes);
  const std::size_t start = out.size();
  out.resize(start + size);
  const std::uint32_t* next = sizes.data();
  [[maybe_unused]] const std::uint8_t* end = detail_Codec::Write(out.data() + start, msg, d, next);
  assert(end == out.data() + out.size() && next == sizes.data() + sizes.size());
}

std::vector<std::uint8_t> Encode(const Message& msg) {
  std::vector<std::uint8_t> out;
  Encode(msg, out);
  return out;
}

std::size_t EncodedSize(const Message& msg) {
  return detail_Codec::Measure(msg, msg.GetDescriptor(), detail_Codec::ScratchSizes());
}

void Clear(Message& msg) {
  const MessageDescriptor& d = msg.GetDescriptor();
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
  if (&d != &b.GetDescriptor()) return false;
  for (const FieldInfo& f : d.Fields()) {
    if (!detail_Codec::EqualField(a, b, d, f)) return false;
  }
  return a.UnknownFields() == b.UnknownFields();
}

}  // namespace pbproto
