/*
 * Keeps one process-wide slot table; Reset empties it in place, so references from Get stay valid.
 */
#include "game/GmServices.h"

namespace game {

GmServices& GmServices::Get() {
  static GmServices services;
  return services;
}

void GmServices::Reset() { Get() = GmServices{}; }

}  // namespace game
