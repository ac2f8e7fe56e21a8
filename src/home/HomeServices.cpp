/*
 * Holds the one shared slot table, built on first use.
 */
#include "home/HomeServices.h"

namespace home {

HomeServices& HomeServices::Get() {
  static HomeServices services;
  return services;
}

}  // namespace home
