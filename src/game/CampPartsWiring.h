// The part screens' part of the start-up: the part cells under their package items, the part
// dialogs by row name, the part tab of the coach and town-gate screens (CampServices
// assignPartPanel) and the item tips' part detail (ItemServices openTip of Accessory).
//
//   game::CampPartsWiring::Install();   // from GameStartup::Install, after CampMarchWiring
#pragma once

namespace game {

struct CampPartsWiring {
  static void Install();
};

}  // namespace game
