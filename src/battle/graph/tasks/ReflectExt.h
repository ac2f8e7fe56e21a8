// Reads a public member of a parameter table by its declared name (exactly, case counts), as the
// graph's parameter lookups resolve theirs: the client parameter table (its parameters are the
// statics the table fills) and a map's parameter table (its four settings).
//
//   float speed = 0;
//   if (battle::tasks::ReflectExt::GetParameter(*world.map.mapParameter, "WallEnergySpeed", speed)) ...
#pragma once

#include <string_view>

namespace config {
class ClientParameterRows;
class MapParameterTable;
}  // namespace config

namespace battle::tasks {

class ReflectExt {
 public:
  // Sets outValue to TValue's default, then, when TObj has a member named fieldName of type
  // TValue, writes its value and answers true; a missing name or a member of another type
  // answers false. TObj is config::ClientParameterRows or config::MapParameterTable; TValue is
  // std::int32_t, float, bool or std::string.
  template <class TObj, class TValue>
  static bool GetParameter(const TObj& instance, std::string_view fieldName, TValue& outValue);
};

}  // namespace battle::tasks
