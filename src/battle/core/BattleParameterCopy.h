// The battle core's copy of its client parameters, taken from the loaded ClientParameter rows:
// the start-up copies them into BattleClientParameters::Current(), a test of the sample data
// into the parameters of its own worlds.
//
//   battle::BattleClientParameters p;
//   battle::CopyBattleParameters(p);
#pragma once

namespace battle {

struct BattleClientParameters;

// Sets each field of `into` whose parameter has a built-in default in the list or was set by a
// loaded row (data::ClientParameterFields::IsGiven); the others keep the battle's own values,
// which stand in for a parameter that nothing gives.
void CopyBattleParameters(BattleClientParameters& into);

}  // namespace battle
