// The season settings read by the adventures of src/activity/adventure (the team adventure and the node-path rescue),
// with their built-in defaults (Adventure.inc), overwritten by the season's rows of the same name.
// Only the readers of this group include it, so that a new or changed setting here rebuilds
// those alone.
//
//   #include "config/activity_params/Adventure.h"
//   const config::ActivityAdventureParameters& ap = season.ActivityParameterTable()->Adventures();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {

struct ActivityAdventureParameters {
#define AP_SETTING(T, Name, ...) T Name{__VA_ARGS__};
#include "config/activity_params/Adventure.inc"
#undef AP_SETTING
};

}  // namespace config
