// The client parameters read in src/activity/draws, src/contest/champ, src/social/chat.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t ChatMinNum;
extern std::int32_t ChatMaxNum;
extern std::int32_t ChatSettingCount;
extern std::int32_t ChatBtnSettingCount;
extern std::int32_t ChatLong;
extern std::int32_t ChatPrivateShort;
extern std::string QuillomarWelcomeTip;
extern std::string ChatSettingKey;
extern std::string ChatBtnSettingKey;
extern std::string RedPacketIcon;
extern std::string TechHelpIcon;

}  // namespace data::ClientParameterFields
