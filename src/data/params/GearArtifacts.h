// The client parameters read in src/gear/artifacts, src/gear/equipment, src/hero/ui.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t StarQualityPreLineCount;
extern std::int32_t ArtifactContractNum;
extern std::int32_t ArtifactAwakeStepLevel;
extern std::int32_t ArtifactAwakeMaxStep;
extern std::string ArtifactBaseIcon;
extern CpIntArray ArtifactStarMoneyList;
extern CpIntArray HeroArtifactStarChange;
extern CpIntArray ArtifactAwakeRefactorId;
extern CpIntArray ArtifactAwakeRefactorMoney;
extern CpIntArray ArtifactAwakeCostList;
extern CpStringArray ContractResultAttributes;
extern CpStringArray ContractSameTeamDoc;

}  // namespace data::ClientParameterFields
