// The client parameters read in src/companion/beauty, src/game.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t BeautyTalkItemId;
extern std::int32_t BeautyTalkAddItemId;
extern std::int32_t BeautySkillMaxLevel;
extern std::int32_t BeautyKnowledgeItemId;
extern CpIntArray BeautyMainDialogMoneyList;
extern CpIntArray BeautyAmuseOneselfDialogMoneyList;
extern CpIntArray BeautySkillDialogMoneyList;
extern CpIntArray BeautyUpgradeItemList;
extern CpStringArray BeautyHeartTalkDesc;

}  // namespace data::ClientParameterFields
