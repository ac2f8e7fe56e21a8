// The client parameters read in src/quest/guide.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool GuideStart;
extern std::string SLBCloudGuideResInAssetPackage;
extern std::string GuideHomeTab;
extern std::string GuideHomeTabName;
extern std::string GuidePref;
extern std::string GuideHandSpine;
extern std::string CameraBuilding;

}  // namespace data::ClientParameterFields
