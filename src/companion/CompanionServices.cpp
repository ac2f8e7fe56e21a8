/*
 * Keeps one shared set of slots, created on first use.
 */
#include "companion/CompanionServices.h"

namespace companion {

CompanionServices& CompanionServices::Get() {
  static CompanionServices services;
  return services;
}

// Assigns over the same object, so references from Get stay valid.
void CompanionServices::Reset() { Get() = CompanionServices(); }

}  // namespace companion
