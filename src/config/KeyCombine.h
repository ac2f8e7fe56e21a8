// The packing of two-part table keys: key1 × factor + key2 in 32-bit
// arithmetic (wrapping like the platform's int), with the factor of each
// record class. Keys stay distinct only while the second part stays below
// the factor.
//
//   std::int32_t key = config::CombineKey(12, 3, config::KeyFactor::BuildingLevel);   // 12003
//   std::int32_t attrib = config::AttribCombineKey(2, 101);                           // 200101000
#pragma once

#include <cstdint>

namespace config {

// Factors of the two-part keys, per record class.
struct KeyFactor {
  static constexpr std::int32_t HeroQuality = 100;          // Quality, IsRare
  static constexpr std::int32_t HousekeeperSkinStar = 100;  // SkinID, Star
  static constexpr std::int32_t SkinStar = 100;             // SkinID, Star
  static constexpr std::int32_t BuildingLevel = 1000;       // ID, Level
  static constexpr std::int32_t CampFactorySlot = 1000;     // CampId, Slot
  static constexpr std::int32_t CampCityHouseLevel = 10000;  // ID, Level
  static constexpr std::int32_t CampLevel = 10000;
  static constexpr std::int32_t CampLevelAttr = 10000;
  static constexpr std::int32_t TravelHouseLevel = 10000;
  static constexpr std::int32_t CampFactoryChildLevel = 100000;  // ID, Level
  static constexpr std::int32_t CampFactoryLevel = 100000;
};

constexpr std::int32_t CombineKey(std::int32_t key1, std::int32_t key2, std::int32_t factor) {
  const std::uint32_t packed = static_cast<std::uint32_t>(key1) * static_cast<std::uint32_t>(factor) +
                               static_cast<std::uint32_t>(key2);
  return static_cast<std::int32_t>(packed);
}

// The key of an Attrib row: RefType × 100000000 + RefID × 1000.
constexpr std::int32_t AttribCombineKey(std::int32_t refType, std::int32_t refId) {
  const std::uint32_t packed = static_cast<std::uint32_t>(refType) * 100000000u + static_cast<std::uint32_t>(refId) * 1000u;
  return static_cast<std::int32_t>(packed);
}

}  // namespace config
