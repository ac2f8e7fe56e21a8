/*
 * Holds the one shared set of service slots, empty at first.
 */
#include "camp/college/WarCollegeServices.h"

namespace camp {

WarCollegeServices& WarCollegeServices::Get() {
  static WarCollegeServices services;
  return services;
}

}  // namespace camp
