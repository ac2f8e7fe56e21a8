/*
 * Builds the one shared set of slots on first use.
 */
#include "item/ItemServices.h"

namespace item {

ItemServices& ItemServices::Get() {
  static ItemServices services;
  return services;
}

}  // namespace item
