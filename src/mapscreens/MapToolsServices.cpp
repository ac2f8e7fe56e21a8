/*
 * Holds the one shared table of slots, built on first use.
 */
#include "mapscreens/MapToolsServices.h"

namespace mapscreens {

MapToolsServices& MapToolsServices::Get() {
  static MapToolsServices services;
  return services;
}

}  // namespace mapscreens
