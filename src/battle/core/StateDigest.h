// A running 64-bit digest of a simulation's state, fed field by field in a
// fixed order. Two runs of one battle from one seed must agree on it frame by
// frame; a difference marks the first frame at which they part. The value is
// XXH64 (seed 0) of the bytes fed, each field by its bytes in memory (the
// machine is little-endian): fields are copied into a block, and a full block
// is mixed 32 bytes at a time on four independent lanes, so a verifier can take
// a digest of the whole world every frame. Floating-point values are fed by
// their bits, so -0 and 0 differ and NaNs with different payloads differ too.
//
//   battle::StateDigest d;
//   d.Add(world.frame).Add(world.time);
//   std::uint64_t value = d.Value();
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace battle {

static_assert(std::endian::native == std::endian::little, "fields are fed by their bytes in little-endian order");

namespace detail_StateDigest {
// XXH64's five primes.
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;
}  // namespace detail_StateDigest

class StateDigest {
 public:
  // Each field's Add is inlined into its caller: a call per field would cost
  // more than the field's copy.
  [[gnu::always_inline]] StateDigest& Add(std::int32_t v) { return AddWord(static_cast<std::uint32_t>(v)); }
  [[gnu::always_inline]] StateDigest& Add(std::uint32_t v) { return AddWord(v); }
  [[gnu::always_inline]] StateDigest& Add(std::int64_t v) { return AddDoubleWord(static_cast<std::uint64_t>(v)); }
  [[gnu::always_inline]] StateDigest& Add(std::uint64_t v) { return AddDoubleWord(v); }
  [[gnu::always_inline]] StateDigest& Add(bool v) { return AddWord(v ? 1u : 0u); }
  [[gnu::always_inline]] StateDigest& Add(float v) { return AddWord(std::bit_cast<std::uint32_t>(v)); }
  [[gnu::always_inline]] StateDigest& Add(double v) { return AddDoubleWord(std::bit_cast<std::uint64_t>(v)); }
  // The length first, so that "ab"+"c" and "a"+"bc" differ.
  StateDigest& Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    return AddBytes(text.data(), text.size());
  }
  StateDigest& Add(const char* text) { return Add(std::string_view(text)); }

  // Bytes as they lie in memory (an array of fields gives what adding each field gives).
  StateDigest& AddBytes(const void* data, std::size_t size);

  // The digest of everything fed so far (feeding may go on after it).
  std::uint64_t Value() const;

 private:
  // Eight stripes of 32 bytes, as 64 words.
  static constexpr std::size_t kWords = 64;

  // A field goes into the block as whole words, typed: a word store cannot
  // change the counts, so they stay in registers from one inlined Add to the
  // next (a byte store could alias them and would force reloads). Bytes short
  // of a word (after a text) wait in the tail, and each word is shifted past them.
  [[gnu::always_inline]] StateDigest& AddWord(std::uint32_t w) {
    if (count_ == kWords) [[unlikely]]
      MixBlock();
    const std::uint64_t both = static_cast<std::uint64_t>(tail_) | (static_cast<std::uint64_t>(w) << (8 * tailBytes_));
    words_[count_++] = static_cast<std::uint32_t>(both);
    tail_ = static_cast<std::uint32_t>(both >> 32);
    return *this;
  }
  // Low word first: the value's bytes in memory order.
  [[gnu::always_inline]] StateDigest& AddDoubleWord(std::uint64_t w) {
    AddWord(static_cast<std::uint32_t>(w));
    return AddWord(static_cast<std::uint32_t>(w >> 32));
  }
  // Mixes the full block into the lanes and empties it.
  void MixBlock();

  std::uint64_t lanes_[4] = {detail_StateDigest::kPrime1 + detail_StateDigest::kPrime2, detail_StateDigest::kPrime2, 0,
                             0 - detail_StateDigest::kPrime1};
  // Bytes mixed into the lanes; words waiting in the block; the tail's bytes
  // (0 to 3, the first in the low bits), which follow the block's words.
  std::uint64_t mixed_ = 0;
  std::size_t count_ = 0;
  std::uint32_t tail_ = 0;
  std::uint32_t tailBytes_ = 0;
  std::uint32_t words_[kWords];
};

class BatFSMMapping;
// Feeds a unit's graph value store (its variables in name order; a marker for
// none). Defined with the store in the graph hosting.
void DigestValueStore(StateDigest& digest, const BatFSMMapping* store);

}  // namespace battle
