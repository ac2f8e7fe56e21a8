// A battle world that a screen, panel or task keeps beyond the frame: the
// world's address with its life token, reading as null once the world has
// gone (a scene load, a restart, the battle's end). Whatever a holder derives
// from the world and keeps (a camera, a unit) goes with it.
//
//   battle::WorldRef ref(&world);
//   if (battle::BattleWorld* w = ref.Get()) w->Pause();   // null once the world is destroyed
#pragma once

#include "core/WeakRef.h"

namespace battle {

class BattleWorld;

using WorldRef = core::WeakRef<BattleWorld>;

}  // namespace battle
