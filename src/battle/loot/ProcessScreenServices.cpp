/*
 * Holds the one process-wide set of screen slots, created on first use.
 */
#include "battle/loot/ProcessScreenServices.h"

namespace battle {

ProcessScreenServices& ProcessScreenServices::Installed() {
  static ProcessScreenServices services;
  return services;
}

}  // namespace battle
