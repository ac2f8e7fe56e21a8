/*
 * Finds a tip's row by key and falls back to the key as the text, noting keys that had no row. The
 * notes are one process-wide list shared by all table objects, with an ordered index beside it for
 * quick repeat lookups.
 */
#include "config/SystemTipTable.h"

#include <algorithm>
#include <map>

#include "config/EnumNameCache.h"

namespace config {

namespace detail_SystemTipTable {
struct Missing {
  std::vector<SystemTipTable::KeyNotFound> keys;
  std::map<std::string, std::size_t, std::less<>> index;  // into keys
};
Missing& NotFound() {
  static Missing missing;
  return missing;
}
}  // namespace detail_SystemTipTable

const SystemTip* SystemTipTable::Lookup(std::string_view key, std::size_t args) const {
  if (!IsLoaded()) return nullptr;
  const SystemTip* row = GetRecord(std::string(key));
  // An empty key is never noted, nor is one asked for before the table is loaded.
  if (row != nullptr || key.empty()) return row;
  auto& missing = detail_SystemTipTable::NotFound();
  if (auto it = missing.index.find(key); it != missing.index.end()) {
    // A key asked for with 0 values and later with 1 stays one entry, with args 1.
    std::size_t& most = missing.keys[it->second].args;
    most = std::max(most, args);
    return nullptr;
  }
  // Taken before the push_back, the size is the new entry's position.
  missing.index.emplace(std::string(key), missing.keys.size());
  missing.keys.push_back(KeyNotFound{std::string(key), args});
  return nullptr;
}

const std::vector<SystemTipTable::KeyNotFound>& SystemTipTable::KeysNotFound() { return detail_SystemTipTable::NotFound().keys; }

bool SystemTipTable::IsKeyNotFound(std::string_view text) {
  const auto& index = detail_SystemTipTable::NotFound().index;
  return index.find(text) != index.end();
}

// Replaces list and index together, so no position points past the list.
void SystemTipTable::ForgetKeysNotFound() { detail_SystemTipTable::NotFound() = {}; }

std::string SystemTipTable::Get(SystemTipID id) const { return Get(std::string_view(GetCacheName(id))); }

std::string SystemTipTable::Get(std::string_view key) const {
  const SystemTip* row = Lookup(key);
  return row == nullptr ? std::string(key) : row->Content;
}

const std::string& SystemTipTable::GetCacheName(SystemTipID id) const { return CachedEnumName(names_, id); }

}  // namespace config
