/*
 * Holds the process-wide set of slots, built on first call.
 */
#include "config/TableServices.h"

namespace config {

TableServices& TableServices::Get() {
  static TableServices services;
  return services;
}

}  // namespace config
