// Where the world's HUD parts stand, on the map plane: icons on the entity's
// anchor tile centre, labels below it (under a multi-tile footprint by whole
// tile heights unless in icon mode), titles, options and mark icons at fixed
// offsets from the client parameters.
//
//   label->SetWorldPos(worldmap::HudHelper::GetLabelPos(entity, iconMode));
#pragma once

#include "platform/engine/Vector.h"

namespace worldmap {

class IHud;

class HudHelper {
 public:
  static platform::Vector2 GetIconPos(IHud& entity);
  static platform::Vector2 GetLabelPos(IHud& entity, bool iconMode);
  static platform::Vector2 GetCoachTitlePos(IHud& entity);
  static platform::Vector2 GetCoachOptionPos(IHud& entity);
  static platform::Vector2 GetMarkIconPos(IHud& entity);
  static platform::Vector2 GetCombatShowTitlePos(IHud& entity);
  static platform::Vector2 GetDefenseTitlePos(IHud& entity);
};

}  // namespace worldmap
