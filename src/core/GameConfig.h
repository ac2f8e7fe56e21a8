// What game code reads of the build: its code name, its platform and the parsed
// application version (made on first use and kept; an unreadable version text
// gives none, and the next use tries again).
//
//   if (core::GameConfig::CodeName() == core::GameCodeName::Dev) { ... }
//   if (const core::GameVersion* v = core::GameConfig::AppVersion()) request.ver = v->ToShortString();
#pragma once

#include <optional>

#include "core/BootConfig.h"
#include "core/GameVersion.h"

namespace core {

class GameConfig {
 public:
  static GameCodeName CodeName();
  static GamePlatform Platform();
  // Null when the build version is empty or unreadable.
  static const GameVersion* AppVersion();
  // Forgets the parsed version (a test or a new boot configuration).
  static void ResetAppVersion() { _appVersion.reset(); }

 private:
  static inline std::optional<GameVersion> _appVersion;
};

}  // namespace core
