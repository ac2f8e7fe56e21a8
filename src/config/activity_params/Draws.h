// The season settings read by the draw screens of src/activity/draws (dream trees, reveal, wheel, lottery, treasure bowl) and the
// season entries that show their items, with their built-in defaults (Draws.inc), overwritten by the season's rows of the same
// name. Only the readers of this group include it, so that a new or changed setting here rebuilds those alone.
//
//   #include "config/activity_params/Draws.h"
//   const config::ActivityDrawParameters& ap = season.ActivityParameterTable()->Draws();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {

struct ActivityDrawParameters {
#define AP_SETTING(T, Name, ...) T Name{__VA_ARGS__};
#include "config/activity_params/Draws.inc"
#undef AP_SETTING
};

}  // namespace config
