/*
 * Names the unit kinds and hands out instance numbers from one counter per kind. GetIns advances a
 * counter, while Current and Digest only read.
 */
#include "battle/core/UID.h"

#include "battle/core/INSGenerator.h"
#include "battle/core/StateDigest.h"

namespace battle {

std::string IDTypeName(IDType type) {
  switch (type) {
    case IDType::None:
      return "None";
    case IDType::Hero:
      return "Hero";
    case IDType::Enemy:
      return "Enemy";
    case IDType::Collection:
      return "Collection";
    case IDType::Pet:
      return "Pet";
    case IDType::HeroBullet:
      return "HeroBullet";
    case IDType::EnemyBullet:
      return "EnemyBullet";
    case IDType::Player:
      return "Player";
    case IDType::Max:
      return "Max";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

std::int32_t INSGenerator::GetIns(IDType idType) {
  const auto kind = static_cast<std::int32_t>(idType);
  // A kind with no counter gets 0 and changes nothing.
  if (kind < 0 || kind >= static_cast<std::int32_t>(counters_.size())) return 0;
  std::int32_t& counter = counters_[static_cast<std::size_t>(kind)];
  // The number must fit the 12 instance bits of a UID, so 4095 is followed by 0. A counter at 0
  // gives 1 next, so 0 comes up only after a wrap.
  counter = counter + 1 > UID::INS_MAX ? 0 : counter + 1;
  return counter;
}

std::int32_t INSGenerator::Current(IDType idType) const {
  const auto kind = static_cast<std::int32_t>(idType);
  if (kind < 0 || kind >= static_cast<std::int32_t>(counters_.size())) return 0;
  return counters_[static_cast<std::size_t>(kind)];
}

void INSGenerator::Digest(StateDigest& digest) const {
  for (std::int32_t c : counters_) digest.Add(c);
}

}  // namespace battle
