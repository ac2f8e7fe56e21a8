// The artifact screens in the program: their widget classes, their dialog classes under their
// row names (the artifact node opens "Unit_ArtifacSkill" by name when the server offers skills
// for a slot), and the skill icon that the shared cells draw through their slot.
//
//   game::InstallArtifactScreens();   // once, from the gear wiring
#pragma once

namespace game {

void InstallArtifactScreens();

}  // namespace game
