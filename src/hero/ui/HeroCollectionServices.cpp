/*
 * Holds one process-wide set of slots, built on the first Get; Reset empties it in place.
 */
#include "hero/ui/HeroCollectionServices.h"

#include "data/Record.h"

namespace hero {

HeroCollectionServices& HeroCollectionServices::Get() {
  static HeroCollectionServices services;
  return services;
}

void HeroCollectionServices::Reset() { Get() = HeroCollectionServices{}; }

}  // namespace hero
