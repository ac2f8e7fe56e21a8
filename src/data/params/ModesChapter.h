// The client parameters read in src/modes/chapter, src/modes/dungeon, src/modes/tower.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t ChapterBoxShowCount;
extern std::int64_t DailyDungeonAutoChallengeTime;
extern float NextChapterAnimDura;

}  // namespace data::ClientParameterFields
