// The battle core's copy of its client parameters, taken from the loaded ClientParameter rows.
#pragma once

namespace battle {
struct BattleClientParameters;
}

namespace game {

// Sets each field of `into` whose parameter has a built-in default in the list or was set by a
// loaded row (data::ClientParameterFields::IsGiven); the others keep the battle's own values,
// which stand in for a parameter that nothing gives.
void CopyBattleParameters(battle::BattleClientParameters& into);

}  // namespace game
