// The packing of two numbers into one int32 key: key1 × factor1 + key2 × factor2 in
// wrapping 32-bit arithmetic, as the platform's int computes it. Two-part table keys use it
// through their record's CombineKey (the factors come from the table schema), and the
// secondary indexes of later tables pack their keys the same way. A packed key names one
// pair only while key2 × factor2 stays below factor1; nothing here checks that (the table
// packer refuses table data that breaks it).
//
//   std::int32_t key = config::CombineKey(12, 3, 1000);            // 12003
//   std::int32_t attrib = config::CombineKey(2, 100000000, 101, 1000);   // 200101000
#pragma once

#include <cstdint>

namespace config {

constexpr std::int32_t CombineKey(std::int32_t key1, std::int32_t factor1, std::int32_t key2, std::int32_t factor2) {
  const std::uint32_t packed = static_cast<std::uint32_t>(key1) * static_cast<std::uint32_t>(factor1) +
                               static_cast<std::uint32_t>(key2) * static_cast<std::uint32_t>(factor2);
  return static_cast<std::int32_t>(packed);
}

constexpr std::int32_t CombineKey(std::int32_t key1, std::int32_t key2, std::int32_t factor) {
  return CombineKey(key1, factor, key2, 1);
}

}  // namespace config
