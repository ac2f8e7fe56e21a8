// The client parameters read in src/contest/champ, src/social/chat.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t ChampGuessGroup;
extern std::int32_t ChampGroupNum;
extern std::int32_t ChampMatchDelayClose;
extern std::int32_t ChampRoundStartDelayClose;
extern std::int32_t ChampGameOverProgressDuration;
extern std::int32_t ChampGameOverTransitionDuration;
extern std::int32_t InChampBattle;
extern std::int64_t ChatInterval;
extern std::int64_t ChatTimeWait;
extern std::int64_t ChampGameBattleTime;
extern float ChampCombatCrushRate;
extern CpIntArray ChampPreviewAward1;
extern CpIntArray ChampPreviewAward2;
extern CpIntArray ChampPreviewAward3;
extern CpIntArray ChampPreviewAward4;
extern CpIntArray ChampPreviewSeasons;
extern CpIntArray ChampBattleMoneyList;
extern CpIntArray ChampGuessMoneyList;
extern CpPlanDefineArray ChampPlanDefine;

}  // namespace data::ClientParameterFields
