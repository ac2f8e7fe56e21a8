/*
 * Computes XXH64 over a stream that arrives in pieces of any size. Bytes pass from the tail (less
 * than a word) to the block of 64 words and from there into the four lanes, and the stream's order
 * holds because nothing overtakes bytes still waiting in an earlier stage. Value finishes the hash
 * on copies, so feeding can go on.
 */
#include "battle/core/StateDigest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace battle {

namespace detail_StateDigest {

// Little-endian reads.
inline std::uint64_t Read64(const unsigned char* p) {
  // Copying instead of casting the pointer allows input at any alignment.
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline std::uint32_t Read32(const unsigned char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline std::uint64_t Round(std::uint64_t lane, std::uint64_t input) {
  lane += input * kPrime2;
  return std::rotl(lane, 31) * kPrime1;
}

inline std::uint64_t MergeRound(std::uint64_t hash, std::uint64_t lane) {
  hash ^= Round(0, lane);
  return hash * kPrime1 + kPrime4;
}

// Mixes `stripes` stripes of 32 bytes from p into the lanes.
inline void MixStripes(std::uint64_t* lanes, const unsigned char* p, std::size_t stripes) {
  // Locals spare a store per stripe: the byte pointer may alias the lanes.
  std::uint64_t v0 = lanes[0], v1 = lanes[1], v2 = lanes[2], v3 = lanes[3];
  for (std::size_t s = 0; s < stripes; ++s, p += 32) {
    v0 = Round(v0, Read64(p));
    v1 = Round(v1, Read64(p + 8));
    v2 = Round(v2, Read64(p + 16));
    v3 = Round(v3, Read64(p + 24));
  }
  lanes[0] = v0;
  lanes[1] = v1;
  lanes[2] = v2;
  lanes[3] = v3;
}
}  // namespace detail_StateDigest

// Expects a full block, since it always mixes 8 stripes and counts 256 bytes. The tail is left
// alone, as its bytes come after the block.
void StateDigest::MixBlock() {
  detail_StateDigest::MixStripes(lanes_, reinterpret_cast<const unsigned char*>(words_), kWords / 8);
  mixed_ += kWords * 4;
  count_ = 0;
}

// With 3 bytes in the tail, 6 more split up as 1 that completes the word, 4 copied as a whole word
// and 1 left waiting.
StateDigest& StateDigest::AddBytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  const unsigned char* end = p + size;
  // Into the tail up to a word; then words; what is left waits in the tail.
  while (p != end && tailBytes_ != 0) {
    tail_ |= static_cast<std::uint32_t>(*p++) << (8 * tailBytes_);
    tailBytes_ = (tailBytes_ + 1) & 3;
    if (tailBytes_ == 0) {
      const std::uint32_t w = tail_;
      // AddWord merges the tail into its word, so the tail must be empty first or its bytes would
      // count twice.
      tail_ = 0;
      AddWord(w);
    }
  }
  // The tail is empty here (or the input used up): whole words are copied into
  // the block, and whole blocks are mixed from where they lie.
  while (end - p >= 4) {
    if (count_ == kWords) MixBlock();
    const auto left = static_cast<std::size_t>(end - p);
    // Mixing straight from the input needs an empty block, or waiting words would be overtaken.
    // 600 bytes give 2 blocks (512 bytes) here and 22 words copied below.
    if (count_ == 0 && left >= kWords * 4) {
      const std::size_t blocks = left / (kWords * 4);
      detail_StateDigest::MixStripes(lanes_, p, blocks * (kWords / 8));
      mixed_ += blocks * kWords * 4;
      p += blocks * kWords * 4;
      continue;
    }
    const std::size_t n = std::min(left / 4, kWords - count_);
    std::memcpy(words_ + count_, p, n * 4);
    count_ += n;
    p += n * 4;
  }
  for (; p != end; ++p) {
    tail_ |= static_cast<std::uint32_t>(*p) << (8 * tailBytes_);
    ++tailBytes_;
  }
  return *this;
}

std::uint64_t StateDigest::Value() const {
  using namespace detail_StateDigest;
  std::uint64_t lanes[4] = {lanes_[0], lanes_[1], lanes_[2], lanes_[3]};
  const auto* block = reinterpret_cast<const unsigned char*>(words_);
  const std::size_t stripes = count_ / 8;
  MixStripes(lanes, block, stripes);
  // The bytes after the whole stripes: the block's last words, then the tail.
  unsigned char rest[32];
  // At most 7 words and 3 tail bytes are left, 31 bytes in all, which fit in rest.
  const std::size_t restWords = count_ - stripes * 8;
  std::memcpy(rest, block + stripes * 32, restWords * 4);
  std::memcpy(rest + restWords * 4, &tail_, tailBytes_);
  const std::size_t restBytes = restWords * 4 + tailBytes_;
  const std::uint64_t total = mixed_ + count_ * 4 + tailBytes_;
  std::uint64_t h;
  // Below 32 bytes no stripe has reached the lanes, so the hash starts from a prime instead.
  if (total >= 32) {
    h = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
    for (const std::uint64_t lane : lanes) h = MergeRound(h, lane);
  } else {
    h = kPrime5;
  }
  h += total;
  const unsigned char* p = rest;
  const unsigned char* end = rest + restBytes;
  // 15 remaining bytes go in as one step of 8, one of 4 and three of 1.
  for (; p + 8 <= end; p += 8) h = std::rotl(h ^ Round(0, Read64(p)), 27) * kPrime1 + kPrime4;
  if (p + 4 <= end) {
    h = std::rotl(h ^ (static_cast<std::uint64_t>(Read32(p)) * kPrime1), 23) * kPrime2 + kPrime3;
    p += 4;
  }
  for (; p < end; ++p) h = std::rotl(h ^ (*p * kPrime5), 11) * kPrime1;
  // The final shifts and multiplications spread each input bit over the whole value.
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime3;
  h ^= h >> 32;
  return h;
}

}  // namespace battle
