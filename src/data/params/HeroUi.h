// The client parameters read in src/hero/data, src/hero/ui, src/home/housekeeper, src/social/profile.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t HeroBreakStar;
extern std::int32_t HeroBreakChooseMax;
extern std::int32_t HeroBreakHoldNum;
extern std::int32_t HeroBreakDefaultStar;
extern std::int32_t OneKeyStarUpMax;
extern std::int32_t SkinDefaultQuality;
extern std::int32_t SkinMaxStar;
extern float HeroAltarModelScale;
extern std::string LocalFormat_TD_Hs;
extern std::string TimeFormat_TH_M_S;
extern std::string StarUpIconHeroCard;
extern std::string SkinBgQualityFormat;
extern std::string AdultSkinClickSpine;
extern std::string DefaultSkinBg;
extern CpIntArray HeroDialogMoneyList;
extern CpIntArray HeroRecommendTab;

}  // namespace data::ClientParameterFields
