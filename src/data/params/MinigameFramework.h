// The client parameters read in src/game, src/minigame/framework.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool IsSetAuditState;
extern std::int32_t DefaultMiniGameId;
extern std::int32_t MiniGameShowGamesCount;
extern std::int32_t MiniGameEntranceShowTime;
extern std::int32_t AuditMiniGameId;
extern std::int32_t IsOpenMiniGame;
extern std::string MiniGameAutoKeySave;

}  // namespace data::ClientParameterFields
