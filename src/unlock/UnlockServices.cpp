/*
 * Builds the one shared, initially empty set of slots on first use.
 */
#include "unlock/UnlockServices.h"

namespace unlock {

UnlockServices& UnlockServices::Get() {
  static UnlockServices services;
  return services;
}

}  // namespace unlock
