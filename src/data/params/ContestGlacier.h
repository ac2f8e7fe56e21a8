// The client parameters read in src/contest/glacier, src/home/sysfunc.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern float GlacierEffectOffset;
extern float GlacierBgExtend;
extern std::string MonthGlacierCardGoodId;
extern std::string GlacierAdUid;
extern std::string GlacierBlockDisappearBackEffect;
extern std::string GlacierBlockDisappearFrontEffect;
extern std::string GlacierBloodHealEffect;
extern std::string GlacierBloodLossEffect;
extern std::string GlacierBuffEffect;
extern std::string GlacierAwardIconBloodHeal;
extern std::string GlacierAwardIconBloodLoss;
extern std::string GlacierAwardIconSkillBuild;
extern CpIntArray GlacierRandomMoneyList;

}  // namespace data::ClientParameterFields
