// The world-map tables of the current season: the SlgVersion row whose nested
// tables (castles, districts, units, stages, ...) every world-map reader uses.
// LoaTables looks the model's version up, keeps a copy of its row (which holds the
// same nested tables) and loads them; a reload of the version table under the open
// world map frees the table's rows, never the copy. The row is forgotten at the
// driver's reset before the next login.
//
//   if (!co_await worldmap::SlgTableHelper::LoaTables()) co_return;   // no row for the version
//   const config::SlgVersion* v = worldmap::SlgTableHelper::Version();
#pragma once

#include <memory>

#include "platform/tasks/Task.h"

namespace config {
class SlgVersion;
}

namespace worldmap {

class SlgTableHelper {
 public:
  static const config::SlgVersion* Version() { return s_version.get(); }
  // A row the caller keeps alive (a test's own): held as given, not owned.
  static void SetVersion(const config::SlgVersion* version) {
    s_version = std::shared_ptr<const config::SlgVersion>(version, [](const config::SlgVersion*) {});
  }
  // Loads the version table, takes the row of the model's current version
  // (SlgData.Info.Version of the default agent) and loads its nested tables;
  // false (Version null) when the version has no row.
  static platform::Task<bool> LoaTables();
  static void Reset() { s_version.reset(); }

 private:
  // The row readers see: the copy LoaTables made, or the row given to SetVersion.
  static inline std::shared_ptr<const config::SlgVersion> s_version;
};

}  // namespace worldmap
