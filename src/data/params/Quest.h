// The client parameters read in src/quest.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::string ClanBattleQuestTipsTitle;
extern std::string ClanBattleQuestTipsDesc;

}  // namespace data::ClientParameterFields
