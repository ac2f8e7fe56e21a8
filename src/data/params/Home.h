// The client parameters read in src/home, src/widget.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t ContractUnlockSeason;
extern std::int32_t SlgMainGuideId;
extern float LoadingMinFadeOutTime;
extern float SystemPopupInterval;
extern float GetRewardFlyInterval;
extern float GetRewardFlyTime;
extern float GetRewardFlyAlpha;
extern float GetRewardAlphaTime;
extern std::string SurveyURL;
extern std::string SoundReward;

}  // namespace data::ClientParameterFields
