// The client parameters read in src/gear, src/gear/jewelry, src/hero/ui.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t JewelryQualityOffset;
extern std::int32_t JewelrySkillQualityOffset;
extern std::int32_t JewelryNoComposeQuality;
extern std::int32_t JewelryTipQuality;
extern float ComposeTipPlayTime;
extern std::string JewelryCheckLockId;
extern std::string JewelRemakeSystemTip;
extern std::string RingFontColor;
extern CpIntArray DefaultJewelryMoneyList;

}  // namespace data::ClientParameterFields
