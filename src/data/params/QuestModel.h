// The client parameters read in src/activity, src/quest/model.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t FriendInviteShareId;
extern std::int32_t SkinQuestShareId;
extern std::int32_t SkinQuestMainShareId;
extern CpIntArray QuestShowType;
extern CpIntArray VuzudaSdkShareCardIds;

}  // namespace data::ClientParameterFields
