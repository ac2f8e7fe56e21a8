/*
 * Holds the single shared set of slots, created on first use.
 */
#include "mapscreens/WorldScreenServices.h"

namespace mapscreens {

WorldScreenServices& WorldScreenServices::Get() {
  static WorldScreenServices services;
  return services;
}

}  // namespace mapscreens
