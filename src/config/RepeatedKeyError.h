// The load error of a secondary index that must name one row per key (a repeated (ID, Level)
// pair, a repeated board cell): damaged table data, so the table's load fails with it.
//
//   if (!lookup.emplace(key, &row).second) config::ThrowRepeatedKey("ClanResearchTable", "ID * 1000 + Level", key);
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace config {

[[noreturn]] inline void ThrowRepeatedKey(std::string_view table, std::string_view keyName, std::int64_t key) {
  throw std::runtime_error("[" + std::string(table) + "] repeated " + std::string(keyName) + " " + std::to_string(key) +
                           ": the table data must name one row per key");
}

}  // namespace config
