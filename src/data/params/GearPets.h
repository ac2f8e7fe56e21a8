// The client parameters read in src/gear/pets.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t PetAutoTrainInterval;
extern CpIntArray PetMoneyShow;
extern CpIntArray PetReleaseMoneyShow;
extern CpIntArray PetTrainMoneyShow;
extern CpIntArray PetAwakeMoneyShow;

}  // namespace data::ClientParameterFields
