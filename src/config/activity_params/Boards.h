// The season settings read by the board games of src/activity/board (dice, chicken farm, building, cooking, 2048, golden carrot),
// with their built-in defaults (Boards.inc), overwritten by the season's rows of the same name.
// Only the readers of this group include it, so that a new or changed setting here rebuilds
// those alone.
//
//   #include "config/activity_params/Boards.h"
//   const config::ActivityBoardParameters& ap = season.ActivityParameterTable()->Boards();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {

struct ActivityBoardParameters {
#define AP_SETTING(T, Name, ...) T Name{__VA_ARGS__};
#include "config/activity_params/Boards.inc"
#undef AP_SETTING
};

}  // namespace config
