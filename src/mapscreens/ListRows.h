// The map screens' name of the shared row-wrapper helper (ui/ListRows.h).
#pragma once

#include "ui/ListRows.h"

namespace mapscreens {

using ListRows = ui::ListRows;

}  // namespace mapscreens
