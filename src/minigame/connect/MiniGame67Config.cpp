/*
 * Holds the one settings object as a function-local static, so callers may keep the reference.
 */
#include "minigame/connect/MiniGame67Config.h"

namespace minigame {

const MiniGame67Config& MiniGame67Config::Instance() {
  static const MiniGame67Config config;
  return config;
}

}  // namespace minigame
