// Stand-ins for the battle systems that record every phase call as
// "<Name>.<Phase>" into a shared journal, each joining exactly the phases its
// real system joins. Registering them under every name of the running order
// shows the order a battle runs its systems in, phase by phase.
//
//   auto journal = std::make_shared<std::vector<std::string>>();
//   battle::BattleSystemRegistry registry;
//   battle::testkit::RegisterRecordingSystems(registry, journal);
//   battle::BattleSystems systems(world, registry);
//   systems.OnFixedUpdate(0.02f);   // journal: PlayerBulletSystem.Fixed, EnemyMoveSystem2.Fixed
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleSystemRegistry.h"

namespace battle::testkit {

enum SystemPhase : unsigned {
  kPhaseStart = 1,
  kPhaseUpdate = 2,
  kPhaseFixed = 4,
  kPhaseLate = 8,
  kPhaseDestroy = 16,
};

// The phases each battle system joins, by class name.
const std::map<std::string, unsigned>& BattleSystemPhases();

using SystemJournal = std::shared_ptr<std::vector<std::string>>;

// A recording system of those phases (any combination of SystemPhase bits).
std::shared_ptr<core::ISystem> MakeRecordingSystem(std::string name, unsigned phases, SystemJournal journal);

// Registers a recording system under every name of BattleSystemPhases().
void RegisterRecordingSystems(BattleSystemRegistry& registry, SystemJournal journal);

}  // namespace battle::testkit
