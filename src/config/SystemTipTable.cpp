#include "config/SystemTipTable.h"

#include "config/EnumNameCache.h"

namespace config {

std::string SystemTipTable::Get(SystemTipID id) const { return Get(std::string_view(GetCacheName(id))); }

std::string SystemTipTable::Get(std::string_view key) const {
  const SystemTip* row = GetRecord(std::string(key));
  return row == nullptr ? std::string(key) : row->Content;
}

const std::string& SystemTipTable::GetCacheName(SystemTipID id) const { return CachedEnumName(names_, id); }

}  // namespace config
