// The client parameters read in src/social/profile.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t ReportPlayerMaxLength;
extern std::int32_t PlayerSeasonBtnShow;
extern std::string LocalFormat_TD;
extern std::string WechatOfficialAccount;
extern std::string RobotNamePrefix;
extern CpIntArray PlayerInfoPlans;
extern CpStringArray SeasonNames;
extern CpIntList SettingOfCDKPlatformFlag;
extern CpIntList SettingOfNoticePlatformFlag;

}  // namespace data::ClientParameterFields
