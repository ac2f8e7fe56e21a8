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

namespace replay {
class IHudNumberSink;
}
namespace view {
class HudNumberRenderer;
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

// Floating numbers above the map, drawn by the world view's number renderer
// while the world is entered (none set: nothing is shown).
class HudNumberHelper {
 public:
  static void SetRenderer(view::HudNumberRenderer* renderer);
  // Another drawer of the same calls (none: no numbers).
  static void SetSink(replay::IHudNumberSink* sink) { s_renderer = sink; }
  static void UnsetRenderer() { s_renderer = nullptr; }
  static replay::IHudNumberSink* Sink() { return s_renderer; }
  // One number of style 0 at that world point, split as the battle splits its numbers.
  static void ShowNumber(platform::Vector2 pos, double value);

 private:
  static inline replay::IHudNumberSink* s_renderer = nullptr;
};

}  // namespace worldmap
