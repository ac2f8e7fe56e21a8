/*
 * Holds the one process-wide slot table, built on first use.
 */
#include "activity/ActivityServices.h"

namespace activity {

ActivityServices& ActivityServices::Get() {
  static ActivityServices services;
  return services;
}

}  // namespace activity
