/*
 * Keeps the one slot table, built on the first Get().
 */
#include "contest/arena/ArenaServices.h"

namespace contest {

ArenaServices& ArenaServices::Get() {
  static ArenaServices services;
  return services;
}

}  // namespace contest
