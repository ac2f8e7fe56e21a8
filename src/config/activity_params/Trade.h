// The season settings read by the diamond ship trade (src/activity/trade and the companion trade helper),
// with their built-in defaults (Trade.inc), overwritten by the season's rows of the same name.
// Only the readers of this group include it, so that a new or changed setting here rebuilds
// those alone.
//
//   #include "config/activity_params/Trade.h"
//   const config::ActivityTradeParameters& ap = season.ActivityParameterTable()->Trade();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {

struct ActivityTradeParameters {
#define AP_SETTING(T, Name, ...) T Name{__VA_ARGS__};
#include "config/activity_params/Trade.inc"
#undef AP_SETTING
};

}  // namespace config
