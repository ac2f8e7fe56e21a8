// What the generator's per-class encoders build on: the wire's primitive writes
// and sizes, and the registry that hands a class's own encoder to the codec.
// The .proto files that set `option optimize_for = SPEED;` get, besides their
// field tables, one measuring and one writing function per class, which write
// the same bytes as the table codec (Codec.h) in the same order; the codec calls
// them wherever it meets such a class. Only generated sources include this file.
//
//   ::pbproto::wire::RegisterClassCodec(HeroDetailInfo::kDescriptor, {&Measure_HeroDetailInfo, &Write_HeroDetailInfo});
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/Message.h"

#if defined(__GNUC__)
#define PBPROTO_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define PBPROTO_ALWAYS_INLINE inline
#endif

namespace pbproto::wire {

// Sizes of embedded messages in the order the writer meets them (pre-order):
// measuring fills it, writing reads it from the start.
using SizeList = std::vector<std::uint32_t>;

// The codec's reader state (fault, in-place counts), opaque to generated code.
class Reader;

// Marks a read that does not reuse the message's parts (DecodeReusing does).
inline constexpr std::size_t kNotReusing = static_cast<std::size_t>(-1);

using MeasureFn = std::size_t (*)(const Message& msg, SizeList& sizes);
using WriteFn = std::uint8_t* (*)(std::uint8_t* out, const Message& msg, const std::uint32_t*& sizes);
// Reads the fields of [p, end) into msg. While msg is read in place, `counts`
// holds one count per field (entries of a repeated message or string field
// read so far, 1 once an embedded message has been read); null otherwise.
using ReadFn = bool (*)(Reader& r, const std::uint8_t* p, const std::uint8_t* end, Message& msg, int depth,
                        std::uint32_t* counts);
// Reads msg anew in place, as DecodeReusing does.
using ReadAnewFn = bool (*)(Reader& r, const std::uint8_t* p, const std::uint8_t* end, Message& msg, int depth);

struct ClassCodec {
  MeasureFn measure = nullptr;
  WriteFn write = nullptr;
  ReadFn read = nullptr;
  ReadAnewFn readAnew = nullptr;
};

// One field from its tag at p, read the careful way: unknown fields, packed
// runs, other wire types, long tags and every fault. Moves p past the field.
// `reuse` is kNotReusing from generated readers (they keep their own counts).
bool ReadCareful(Reader& r, const std::uint8_t*& p, const std::uint8_t* end, Message& msg, const MessageDescriptor& d, int depth,
                 std::size_t reuse);
// An embedded message's body [p, end) into sub (of class d); anew in place
// (as DecodeReusing reads) when inPlace.
bool ReadEmbedded(Reader& r, const std::uint8_t* p, const std::uint8_t* end, Message& sub, const MessageDescriptor& d, int depth,
                  bool inPlace);

// A varint that ends inside [p, end) and within 10 bytes; false leaves p as it
// was (the careful reader then names the fault).
PBPROTO_ALWAYS_INLINE bool FastVarint(const std::uint8_t*& p, const std::uint8_t* end, std::uint64_t& out) {
  if (p < end && *p < 0x80) {
    out = *p++;
    return true;
  }
  std::uint64_t v = 0;
  for (int i = 0; i < 10; ++i) {
    if (p + i == end) return false;
    const std::uint8_t b = p[i];
    v |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) {
      p += i + 1;
      out = v;
      return true;
    }
  }
  return false;
}

// A length that fits in what is left.
PBPROTO_ALWAYS_INLINE bool FastLength(const std::uint8_t*& p, const std::uint8_t* end, std::size_t& len) {
  const std::uint8_t* q = p;
  std::uint64_t v;
  if (!FastVarint(q, end, v) || v > static_cast<std::uint64_t>(end - q)) return false;
  p = q;
  len = static_cast<std::size_t>(v);
  return true;
}

// How many entries of one repeated field follow each other from q (at a tag
// of the field): lets a reader reserve a list once instead of growing it.
template <std::uint8_t... Tag>
inline std::size_t CountRun(const std::uint8_t* q, const std::uint8_t* end) {
  constexpr std::uint8_t kTag[] = {Tag...};
  std::size_t n = 0;
  for (;;) {
    if (static_cast<std::size_t>(end - q) < sizeof kTag || std::memcmp(q, kTag, sizeof kTag) != 0) return n;
    q += sizeof kTag;
    std::size_t len;
    if (!FastLength(q, end, len)) return n;
    q += len;
    ++n;
  }
}

// Four or eight little-endian bytes, when they are there.
PBPROTO_ALWAYS_INLINE bool FastFixed32(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t& out) {
  if (end - p < 4) return false;
  out = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16 |
        static_cast<std::uint32_t>(p[3]) << 24;
  p += 4;
  return true;
}
PBPROTO_ALWAYS_INLINE bool FastFixed64(const std::uint8_t*& p, const std::uint8_t* end, std::uint64_t& out) {
  if (end - p < 8) return false;
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  p += 8;
  out = v;
  return true;
}

// Gives the codec a class's own encoder (at static initialisation of the
// generated source); the table codec stays for every other class.
void RegisterClassCodec(const MessageDescriptor& d, ClassCodec codec);

// Size of an embedded message with its length prefix, measured by whichever
// encoder its class has; its size goes into `sizes` at its place in pre-order.
std::size_t EmbeddedSize(const Message& sub, SizeList& sizes);
// Writes an embedded message's body (its length is written by the caller).
std::uint8_t* WriteEmbedded(std::uint8_t* out, const Message& sub, const std::uint32_t*& sizes);

// Throws std::length_error: a message of 2 GiB or more cannot be encoded.
[[noreturn]] void ThrowTooLarge();

// The size of a message as its length prefix holds it; std::length_error for
// a message of 2 GiB or more, as the codec throws. Inline: every embedded
// message is checked.
inline std::uint32_t CheckedSize(std::size_t size) {
  if (size > 0x7FFFFFFFu) [[unlikely]]
    ThrowTooLarge();
  return static_cast<std::uint32_t>(size);
}

inline std::size_t VarintSize(std::uint64_t v) {
  // Most values on the wire (tags, small numbers, lengths of small messages)
  // take one byte: a predictable test instead of the chain of the bit count,
  // which a message's size would otherwise wait on field after field.
  if (v < 0x80) return 1;
  // bit width * 9 / 64 + 1 is the number of 7-bit groups for 1 to 64 bits.
  return static_cast<std::size_t>((std::bit_width(v) * 9 + 64) / 64);
}

inline std::size_t BytesSize(const std::string& s) { return VarintSize(s.size()) + s.size(); }

// The same, with the embedded class's own measuring function known.
inline std::size_t EmbeddedSize(const Message& sub, SizeList& sizes, MeasureFn measure) {
  const std::size_t slot = sizes.size();
  sizes.push_back(0);
  const std::uint32_t size = CheckedSize(measure(sub, sizes));
  sizes[slot] = size;
  return VarintSize(size) + size;
}

inline std::uint8_t* PutVarint(std::uint8_t* p, std::uint64_t v) {
  while (v >= 0x80) {
    *p++ = static_cast<std::uint8_t>(v | 0x80);
    v >>= 7;
  }
  *p++ = static_cast<std::uint8_t>(v);
  return p;
}

template <std::uint8_t... Bytes>
inline std::uint8_t* PutTag(std::uint8_t* p) {
  ((*p++ = Bytes), ...);
  return p;
}

inline std::uint8_t* PutFixed32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<std::uint8_t>(v >> (8 * i));
  return p;
}

inline std::uint8_t* PutFixed64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) *p++ = static_cast<std::uint8_t>(v >> (8 * i));
  return p;
}

inline std::uint8_t* PutRaw(std::uint8_t* p, const std::string& s) {
  if (!s.empty()) std::memcpy(p, s.data(), s.size());
  return p + s.size();
}

inline std::uint8_t* PutBytes(std::uint8_t* p, const std::string& s) { return PutRaw(PutVarint(p, s.size()), s); }

}  // namespace pbproto::wire
