// Hostile but well-formed message bodies for every class of the wire schema, made from
// the classes' field tables: ids, counts and indexes at zero, negative and huge; NaN,
// the infinities, -0 and the largest and smallest values of the field's kind in floating fields;
// empty, long, huge (up to the body's bound) and repeated lists
// and map keys; enumeration values outside their list; optional fields left out;
// strings with markup, control bytes and invalid UTF-8. A tame body (small ids and
// counts, finite values, plain text) stands for the server's normal pushes. One seed
// gives the same bodies in the same order.
//
// A broken body (MakeBroken) is one the codec must refuse: a hostile body cut inside one of its
// fields, or followed by a whole field under a tag written longer than it needs and then a field
// whose bytes break the wire format in one of the ways a peer's fault or a cut connection gives
// (see BrokenKind).
//
//   client::PushStormGenerator gen(42);
//   std::vector<std::uint8_t> body = gen.Make(pbproto::HeroNotify::kDescriptor, /*tame=*/false);
//   std::vector<std::uint8_t> broken = gen.MakeBroken(pbproto::HeroNotify::kDescriptor);
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "net/messages/Descriptor.h"

namespace client {

class PushStormGenerator {
 public:
  // Nesting below this depth writes required embedded messages empty and leaves the rest out.
  static constexpr int kMaxDepth = 5;
  // The most entries of one repeated field, and the most bytes of one body (a list stops there).
  static constexpr std::size_t kMaxEntries = 48;
  // A huge list: as many entries as fit the body's budget.
  static constexpr std::size_t kHugeEntries = 4096;
  static constexpr std::size_t kMaxBodyBytes = 96 * 1024;
  static constexpr std::size_t kMaxStringBytes = 4096;

  explicit PushStormGenerator(std::uint64_t seed) : rng_(seed) {}

  std::vector<std::uint8_t> Make(const pbproto::MessageDescriptor& d, bool tame);

  // How a broken body breaks the wire format, after the well-formed fields of a hostile body.
  enum class BrokenKind {
    kCut,                // the body ends inside one of its fields (a value, a length, a tag)
    kFieldCut,           // a field of the class whose value ends with the body
    kWrongWireType,      // a field of the class with a wire type its type cannot have
    kInvalidTag,         // a tag of field number 0
    kInvalidWireType,    // a tag of wire type 6 or 7
    kVarintTooLong,      // a varint of eleven bytes
    kLengthPastEnd,      // a length that runs past the body's end
    kUnterminatedGroup,  // a group of an unknown field without its end
    kStrayEndGroup,      // an end-group marker without its start
    kTooDeep,            // groups nested past the codec's bound
    kCount
  };
  // A broken body of `kind`, or of a kind drawn from the seed. The codec refuses every one.
  std::vector<std::uint8_t> MakeBroken(const pbproto::MessageDescriptor& d);
  std::vector<std::uint8_t> MakeBroken(const pbproto::MessageDescriptor& d, BrokenKind kind);

  // The bytes of one level of the body being made (PushStormGenerator.cpp).
  class Bytes;

 private:
  // Appends the fields of `d` to `out` (each embedded message is made in a buffer of its own, with
  // a budget of its own).
  void Message(const pbproto::MessageDescriptor& d, int depth, Bytes& out);
  void Field(const pbproto::FieldInfo& f, int depth, Bytes& out, std::uint64_t repeatedValue, bool useRepeated);
  std::uint64_t Integer(const pbproto::FieldInfo& f);
  std::uint64_t EnumValue(const pbproto::FieldInfo& f);
  // A floating value; `single` for a float field (its own ends: the largest and smallest float).
  double Floating(bool single);
  // A string field of `number`: its tag, length and text.
  void Text(std::uint32_t number, Bytes& out);
  std::size_t Entries();
  std::uint32_t Below(std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(rng_); }
  bool Chance(std::uint32_t percent) { return Below(100) < percent; }

  std::mt19937_64 rng_;
  bool tame_ = false;
  std::size_t budget_ = 0;
};

}  // namespace client
