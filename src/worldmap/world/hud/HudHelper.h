// Where the world's HUD parts stand, on the map plane: icons on the entity's
// anchor tile centre, labels below it (under a multi-tile footprint by whole
// tile heights unless in icon mode), titles, options and mark icons at fixed
// offsets from the client parameters.
//
//   label->SetWorldPos(worldmap::HudHelper::GetLabelPos(entity, iconMode));
#pragma once

#include "platform/engine/Vector.h"

namespace pbproto {
class ISlgDefenseInfo;
}

namespace worldmap {

class IHud;
class ISlgWorld;
class SlgHudRoot;

class HudHelper {
 public:
  static platform::Vector2 GetIconPos(IHud& entity);
  static platform::Vector2 GetLabelPos(IHud& entity, bool iconMode);
  static platform::Vector2 GetCoachTitlePos(IHud& entity);
  static platform::Vector2 GetCoachOptionPos(IHud& entity);
  static platform::Vector2 GetMarkIconPos(IHud& entity);
  static platform::Vector2 GetCombatShowTitlePos(IHud& entity);
  static platform::Vector2 GetDefenseTitlePos(IHud& entity);

  // The defence title of camps and temporary camps, unless another title holds the slot.
  static void UpdateDefenseTitle(ISlgWorld& world, SlgHudRoot* root, IHud& entity);
  // Damaged while the model is shown, or a temporary camp with a build time.
  static bool IsDisplayDefenseTitle(ISlgWorld& world, IHud& entity, const pbproto::ISlgDefenseInfo* defenseInfo);
  static bool IsDisplayTempCampBuildingCd(ISlgWorld& world, IHud& entity, const pbproto::ISlgDefenseInfo* defenseInfo);
};

}  // namespace worldmap
