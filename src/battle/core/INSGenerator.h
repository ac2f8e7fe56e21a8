// Instance numbers of one battle world, one counter per unit kind: 1, 2, ...,
// 4095, then 0, 1, ... again. Together with the kind they tell a unit apart
// from the one that used its slot before.
//
//   battle::INSGenerator ins;
//   int first = ins.GetIns(battle::IDType::Enemy);   // 1
#pragma once

#include <array>
#include <cstdint>

#include "battle/core/UID.h"

namespace battle {

class StateDigest;

class INSGenerator {
 public:
  // The kind's next instance number; a kind outside 0-7 gives 0 and counts nothing.
  std::int32_t GetIns(IDType idType);
  std::int32_t Current(IDType idType) const;

  void Digest(StateDigest& digest) const;

 private:
  std::array<std::int32_t, 8> counters_{};
};

}  // namespace battle
