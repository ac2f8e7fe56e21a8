// The client parameters read in src/widget, src/mapscreens, src/worldmap/world.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

// These are plain mutable globals, one object per name for the whole program, so a value assigned
// at run time shows up at the next read everywhere. Code that needs one steady value across
// several steps has to take its own copy first.
extern std::int32_t HandlePacketCountPerFrame;
extern std::int32_t SlgAoiTilesCapacity;
extern std::int32_t SlgHudHeight;
// The type here has to match the definition's exactly. Changing float to another type on one side
// only breaks the one-definition rule, which a linker need not report.
extern float SlgMagnitudeEpsilon;
extern float SlgCameraOffsetZ;
extern float SlgCameraZoomPixelsMultiple;
extern float SlgCameraSpringDampenStrength;
extern float SlgCameraSmoothFactor;
extern float SlgCoachTitleOffset;
extern float SlgCoachOptionsOffset;
extern float SlgMarkIconOffset;
extern float SlgDefenseTitleOffset;
extern float SlgCombatShowTitleOffset;
extern float SlgAoiReportInterval;
extern float SlgAoiInterval;
extern float SlgSelectedScale;
extern float SlgCastleLandScale;
extern float SlgDistrictAlpha;
extern float SlgDistrictGroundAlpha;
extern float SlgLineSpeed;
extern float PreviewSkinCoachSpeed;
// A std::string may be constructed during start-up, in no fixed order between source files, so a
// static initialiser elsewhere must not read it.
extern std::string LocalFormatTimeSecond;
extern std::string LocalFormatTimeMinuteSecond;
extern std::string LocalFormatTimeHourMinute;
extern std::string SlgCampVfxShielded;
extern std::string SlgCampVfxBurn;
extern std::string SlgCampVfxBattle;
extern std::string SlgDistrictOutlineColor;
extern std::string SlgDecorationLayer;
extern std::string SlgSelectedLayer;
extern std::string SlgCastleLayer;
extern std::string SlgMovableUnitLayer;
extern std::string SlgMarkLayer;
extern std::string SlgCombatShowLayer;
extern std::string SlgSelectedModelRes;
extern std::string SlgMarkModelRes;
extern std::string SlgCombatShowModelRes;
extern std::string SlgCastleLandRes;
extern std::string SlgHudPkgName;
extern std::string SlgHudRootName;
extern CpFloatArray SlgDetailBackgroundSize;
extern CpFloatArray SlgOverviewBackgroundSize;

}  // namespace data::ClientParameterFields
