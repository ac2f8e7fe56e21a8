// Every game-rule setting's declaration: for the code that handles all of them (the table that
// sets them, its tests). Code that reads a few includes the header of those it reads.
#pragma once

#include "config/rules/Activity.h"
#include "config/rules/Camp.h"
#include "config/rules/Camp2.h"
#include "config/rules/Clan.h"
#include "config/rules/Commerce.h"
#include "config/rules/Companion.h"
#include "config/rules/Config.h"
#include "config/rules/Contest.h"
#include "config/rules/Gear.h"
#include "config/rules/Gear2.h"
#include "config/rules/Hero.h"
#include "config/rules/Home.h"
#include "config/rules/Modes.h"
#include "config/rules/Replay.h"
#include "config/rules/Social.h"
#include "config/rules/Unread.h"
#include "config/rules/WorldMap.h"
#include "config/rules/WorldMap2.h"
