// Every game-rule setting, as config::ParameterTable::Name, and the table that loads them
// (config::ParameterRows). This header reads all of the settings' declarations, so code
// includes instead the config/rules/ header of the settings it reads; this one stays for the
// code that handles all of them.
#pragma once

#include "config/ParameterRows.h"
#include "config/rules/All.h"
