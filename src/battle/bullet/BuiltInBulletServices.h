// Fills the slots that the buff rules and the bullet hit rules leave for the
// bullet and skill rules (bullet rows, bullet creation, the bubble's resume,
// HasSkillX, the heroes' bullet-hit hooks, the units' bullet path step).
// Called once with the battle hooks.
//
//   battle::InstallBulletServices();
#pragma once

namespace battle {

void InstallBulletServices();

}  // namespace battle
