// A unit's display object handle and presentation flags. The record gives its
// objects back to their factory when it is reset; everything else visual is
// done by the model rules on the unit's behalf.
//
//   actor.model.SetObj(factory.Create("npc_slime", 0));
//   actor.model.Reset();   // the object goes back to its factory
#pragma once

#include <cstdint>
#include <memory>

#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleEnums.h"

namespace battle {

struct Model {
  // Creation flags passed to the factory for this unit's objects.
  ModelInitFlag InitFlag = ModelInitFlag::None;
  // Id of the unit's live hit effect (0 = none).
  std::int32_t hitObjID = 0;
  bool playedDieFX = false;
  // The rules want the model hidden.
  bool hide = false;
  // Last: the one field every step reads (whether there is an object), which
  // an enemy record puts on the line of its movement.
  std::shared_ptr<IModelObject> obj;

  // Stores the object; a non-null object gets tag 1.
  void SetObj(std::shared_ptr<IModelObject> object);
  // Destroys the object and the live hit effect, clears the flags.
  void Reset();
};

}  // namespace battle
