// The season settings read by the season frame: entrance, navigation, previews, clan and rank templates, recharge and red-packet
// events, and the settings every season kind shares, with their built-in defaults (Seasons.inc), overwritten by the season's rows
// of the same name. Only the readers of this group include it, so that a new or changed setting here rebuilds those alone.
//
//   #include "config/activity_params/Seasons.h"
//   const config::ActivitySeasonParameters& ap = season.ActivityParameterTable()->Seasons();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {

struct ActivitySeasonParameters {
#define AP_SETTING(T, Name, ...) T Name{__VA_ARGS__};
#include "config/activity_params/Seasons.inc"
#undef AP_SETTING
};

}  // namespace config
