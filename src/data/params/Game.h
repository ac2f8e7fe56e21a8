// The client parameters read in src/game, src/hero/data, src/hero/ui, src/home/sysfunc, src/minigame/arcade,
// src/minigame/framework, src/modes/battle, src/modes/temple, src/quest/model, src/view/scene. Declarations only: the built-in
// defaults are in data/ClientParameterList.inc, so that a changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool UseRTRender;
extern bool UiDialogUpdateWhenHide;
extern bool UseUIBlurMask;
extern bool InstantClose;
extern bool EnableMiniGameGuide;
extern bool SocketTimeOut;
extern bool GE_FakeFirstLogin;
extern bool UseUIMemoryOpt;
extern bool ShowHeroBattleTestBtn;
extern std::int32_t IOSReBindTATime;
extern std::int32_t EvilMiniGameID;
extern std::int32_t UIPkgUnloadCountPerTick;
extern std::int32_t GuideSectionID;
extern std::int32_t FailAdCount;
extern float GameLoginMaxDelay;
extern float UIPkgTickUnloadInterval;
extern float UIPkgRetainTime;
extern float SilentMinInterval;
extern float SilentLoopTime;
extern std::string EvilBootBG;
extern std::string MonthTempleCardGoodId;
extern std::string QuillomarGameName;
extern std::string BranchName;
extern CpIntArray HeroBattleTestMapIds;
extern CpIntArray HeroBattleTestHeroIds;
extern CpStringBoolDict CommonAtlas;

}  // namespace data::ClientParameterFields
