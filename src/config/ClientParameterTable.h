// Every client parameter, as config::ClientParameterTable::Name, and the table that loads
// them (config::ClientParameterRows). This header reads all of the parameters' declarations,
// so code includes instead the data/params/ header of the parameters it reads; this one
// stays for the code that handles all of them.
#pragma once

#include "config/ClientParameterRows.h"
#include "data/params/All.h"
