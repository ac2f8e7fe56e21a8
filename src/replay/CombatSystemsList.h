// The twelve systems of a replayed round, added to CombatSystems in this order:
// map, camera, event hand-out, heroes, walls, skills, buffs, moves, actions,
// deaths, HUD and the end of the fight; and the matchers of the dying units.
//
//   replay::AddCombatSystems(systems, world, reference, frame);   // what CombatSystems' constructor does
#pragma once

#include <memory>

#include "replay/CombatEntities.h"
#include "replay/core/Matcher.h"

namespace pbproto {
class CombatFrameInfo;
}

namespace replay {

// The identities with a uid, those whose death has begun, and those dying.
struct UidMatcher {
  static const std::shared_ptr<const Matcher<IIdentity>>& HasUid();
  static const std::shared_ptr<const Matcher<IIdentity>>& WillDeath();
  static const std::shared_ptr<const Matcher<IIdentity>>& Dying();
};

class CombatSystems;
class CombatWorldReference;
class ICombatWorld;

// Adds the twelve systems of a round of that frame, in their order.
void AddCombatSystems(CombatSystems& systems, ICombatWorld& world, CombatWorldReference* reference,
                      const pbproto::CombatFrameInfo& frame);

}  // namespace replay
