// A running 64-bit digest (FNV-1a) of a simulation's state, fed field by field
// in a fixed order. Two runs of one battle from one seed must agree on it
// frame by frame; a difference marks the first frame at which they part.
// Floating-point values are fed by their bits, so -0 and 0 differ and NaNs
// with different payloads differ too.
//
//   battle::StateDigest d;
//   d.Add(world.frame).Add(world.time);
//   std::uint64_t value = d.Value();
#pragma once

#include <cstdint>
#include <string_view>

namespace battle {

class StateDigest {
 public:
  StateDigest& Add(std::int32_t v) { return AddBytes(&v, sizeof v); }
  StateDigest& Add(std::uint32_t v) { return AddBytes(&v, sizeof v); }
  StateDigest& Add(std::int64_t v) { return AddBytes(&v, sizeof v); }
  StateDigest& Add(std::uint64_t v) { return AddBytes(&v, sizeof v); }
  StateDigest& Add(bool v) { return Add(static_cast<std::int32_t>(v ? 1 : 0)); }
  StateDigest& Add(float v) { return AddBytes(&v, sizeof v); }
  StateDigest& Add(double v) { return AddBytes(&v, sizeof v); }
  // The length first, so that "ab"+"c" and "a"+"bc" differ.
  StateDigest& Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    return AddBytes(text.data(), text.size());
  }
  StateDigest& Add(const char* text) { return Add(std::string_view(text)); }

  StateDigest& AddBytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 0x100000001b3ULL;
    }
    return *this;
  }

  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

class BatFSMMapping;
// Feeds a unit's graph value store (its variables in name order; a marker for
// none). Defined with the store in the graph hosting.
void DigestValueStore(StateDigest& digest, const BatFSMMapping* store);

}  // namespace battle
