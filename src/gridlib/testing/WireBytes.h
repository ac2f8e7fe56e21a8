// Hand-built protocol-buffers bytes for grid file tests: fields of each wire
// type, so that a test can spell out exactly the file it feeds the reader.
//
//   using namespace gridlib::testing::wirebytes;
//   Bytes file = Cat({Len(11, {}), Var(1, 7), Var(4, 1), F32(5, 0.5f)});
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace gridlib::testing::wirebytes {

using Bytes = std::vector<std::uint8_t>;

inline void PutVarint(Bytes& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(v));
}

inline Bytes Tag(std::uint32_t field, std::uint32_t wireType) {
  Bytes out;
  PutVarint(out, (static_cast<std::uint64_t>(field) << 3) | wireType);
  return out;
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A varint field; a negative int32 goes as its ten-byte two's complement.
inline Bytes Var(std::uint32_t field, std::int64_t v) {
  Bytes out = Tag(field, 0);
  PutVarint(out, static_cast<std::uint64_t>(v));
  return out;
}

inline Bytes F32(std::uint32_t field, float v) {
  Bytes out = Tag(field, 5);
  std::uint32_t bits;
  static_assert(sizeof bits == sizeof v);
  __builtin_memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  return out;
}

inline Bytes Len(std::uint32_t field, const Bytes& payload) {
  Bytes out = Tag(field, 2);
  PutVarint(out, payload.size());
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

}  // namespace gridlib::testing::wirebytes
