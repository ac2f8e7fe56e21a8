// The world-map tables of the current season: the SlgVersion row whose nested
// tables (castles, districts, units, stages, ...) every world-map reader uses.
// LoaTables looks the model's version up and loads its nested tables; the row
// is forgotten at the driver's reset before the next login.
//
//   if (!co_await worldmap::SlgTableHelper::LoaTables()) co_return;   // no row for the version
//   const config::SlgVersion* v = worldmap::SlgTableHelper::Version();
#pragma once

#include "platform/tasks/Task.h"

namespace config {
class SlgVersion;
}

namespace worldmap {

class SlgTableHelper {
 public:
  static const config::SlgVersion* Version() { return s_version; }
  static void SetVersion(const config::SlgVersion* version) { s_version = version; }
  // Loads the version table, takes the row of the model's current version
  // (SlgData.Info.Version of the default agent) and loads its nested tables;
  // false (Version null) when the version has no row.
  static platform::Task<bool> LoaTables();
  static void Reset() { s_version = nullptr; }

 private:
  static inline const config::SlgVersion* s_version = nullptr;
};

}  // namespace worldmap
