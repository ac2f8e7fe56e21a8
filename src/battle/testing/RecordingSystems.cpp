#include "battle/testing/RecordingSystems.h"

namespace battle::testkit {

namespace detail_RecordingSystems {
// This stays an aggregate with name before journal, since RecordingSystem fills it by brace
// initialisation in that order.
struct Recorder {
  std::string name;
  SystemJournal journal;
  void Record(const char* phase) const { journal->push_back(name + "." + phase); }
};

// When On is false the base is empty, so the finished system does not implement core::IStartSystem
// at all, which differs from having an OnStart that does nothing. The other step templates follow
// the same pattern.
template <class Self, bool On>
struct StartStep {};
template <class Self>
struct StartStep<Self, true> : core::IStartSystem {
  // The step does not derive from Recorder; the cast down to the full system class is what reaches
  // Record. It is valid because Self is the class that inherits this step.
  void OnStart() override { static_cast<Self*>(this)->Record("Start"); }
};
template <class Self, bool On>
struct UpdateStep {};
template <class Self>
struct UpdateStep<Self, true> : core::IUpdateSystem {
  // The elapsed time is ignored: the journal holds order, not durations.
  void OnUpdate(float) override { static_cast<Self*>(this)->Record("Update"); }
};
template <class Self, bool On>
struct FixedStep {};
template <class Self>
struct FixedStep<Self, true> : core::IFixedUpdateSystem {
  void OnFixedUpdate(float) override { static_cast<Self*>(this)->Record("Fixed"); }
};
template <class Self, bool On>
struct LateStep {};
template <class Self>
struct LateStep<Self, true> : core::ILateUpdateSystem {
  void OnLateUpdate(float) override { static_cast<Self*>(this)->Record("Late"); }
};
template <class Self, bool On>
struct DestroyStep {};
template <class Self>
struct DestroyStep<Self, true> : core::IDestorySystem {
  void OnDestroy() override { static_cast<Self*>(this)->Record("Destroy"); }
};

// Each bit of P switches one step base on or off, so kPhaseStart | kPhaseUpdate gives a class with
// OnStart and OnUpdate only. Naming ISystem directly makes even the class for P = 0 convertible to
// it, and the virtual base lets it merge with the one from phase interfaces that inherit it
// virtually.
template <unsigned P>
struct RecordingSystem final : Recorder,
                               StartStep<RecordingSystem<P>, (P & kPhaseStart) != 0>,
                               UpdateStep<RecordingSystem<P>, (P & kPhaseUpdate) != 0>,
                               FixedStep<RecordingSystem<P>, (P & kPhaseFixed) != 0>,
                               LateStep<RecordingSystem<P>, (P & kPhaseLate) != 0>,
                               DestroyStep<RecordingSystem<P>, (P & kPhaseDestroy) != 0>,
                               virtual core::ISystem {
  RecordingSystem(std::string n, SystemJournal j) : Recorder{std::move(n), std::move(j)} {}
};

template <unsigned P>
std::shared_ptr<core::ISystem> Make(std::string name, SystemJournal journal) {
  return std::make_shared<RecordingSystem<P>>(std::move(name), std::move(journal));
}

// Bridges a runtime mask to a template argument. The fold tries the values in order and stops at
// the first match, so phases 3 passes over 0, 1 and 2 and then constructs Make<3>. Name and
// journal are passed as copies because the same expression is expanded for every value. The result
// is null if no value matches.
template <unsigned... Ps>
std::shared_ptr<core::ISystem> MakeAny(unsigned phases, std::string name, SystemJournal journal,
                                       std::integer_sequence<unsigned, Ps...>) {
  std::shared_ptr<core::ISystem> made;
  ((phases == Ps ? (made = Make<Ps>(name, journal), true) : false) || ...);
  return made;
}
}  // namespace detail_RecordingSystems

const std::map<std::string, unsigned>& BattleSystemPhases() {
  // The map is built on the first call and sorted by name, so walking it starts at CameraSystem,
  // not in the order written here. Do not read a run order from it.
  static const std::map<std::string, unsigned> phases = {
      {"TimeSystem", kPhaseStart | kPhaseUpdate},
      {"PlayerCheatSystem", kPhaseUpdate},
      {"ClanBossIncreaseExpSystem", kPhaseUpdate},
      {"PetProcessSystem", kPhaseUpdate},
      {"PlayerBuffSystem", kPhaseUpdate},
      {"RoleSkillSystem", kPhaseUpdate},
      {"FSMSystem", kPhaseUpdate},
      {"PlayerBulletSystem", kPhaseFixed},
      {"DropCollectionSystem", kPhaseUpdate},
      {"PlayerCollectSystem", kPhaseUpdate},
      {"PlayerLevelUpSystem", kPhaseUpdate},
      {"SnakeSpawnSystem", kPhaseStart | kPhaseUpdate},
      {"EnemySpawnSystem", kPhaseStart | kPhaseUpdate},
      {"EnemyProcessSystem", kPhaseUpdate},
      {"EnemyBuffSystem", kPhaseUpdate},
      {"EnemySkillSystem", kPhaseUpdate},
      {"EnemyCheckObstacleSystem", kPhaseUpdate},
      {"EnemyBulletSystem", kPhaseUpdate},
      {"EnemyHPChangeSystem", kPhaseUpdate},
      {"EnemyDeathSystem", kPhaseUpdate},
      {"DamageSystem", kPhaseStart | kPhaseUpdate | kPhaseLate},
      {"PetHPChangeSystem", kPhaseUpdate},
      {"PetDeathSystem", kPhaseUpdate},
      {"PlayerHPChangeSystem", kPhaseUpdate},
      {"CheckGameResultSystem", kPhaseUpdate},
      {"PlayerSkillBuildSystem", kPhaseUpdate},
      {"SnakeSyncStatusSystem", kPhaseUpdate},
      {"SnakeMoveSystem", kPhaseFixed},
      {"EnemyMoveSystem2", kPhaseFixed},
      {"ItemLootSystem", kPhaseLate},
      {"CameraSystem", kPhaseLate},
      {"MapSystem", kPhaseStart | kPhaseUpdate | kPhaseDestroy},
      {"ReportSystem", kPhaseLate},
      {"HUDSystem", kPhaseStart | kPhaseUpdate | kPhaseDestroy},
  };
  return phases;
}

std::shared_ptr<core::ISystem> MakeRecordingSystem(std::string name, unsigned phases, SystemJournal journal) {
  // The mask keeps the low five bits, so the value falls within the 0 to 31 that the sequence
  // covers and MakeAny finds a match. Higher bits are dropped: 33 becomes 1.
  return detail_RecordingSystems::MakeAny(phases & 31u, std::move(name), std::move(journal),
                                          std::make_integer_sequence<unsigned, 32>());
}

void RegisterRecordingSystems(BattleSystemRegistry& registry, SystemJournal journal) {
  for (const auto& [name, phases] : BattleSystemPhases()) {
    // The init captures copy name and phases into the factory, since C++17 does not let a lambda
    // capture structured bindings directly. The factory makes a new system on each call and
    // ignores the world.
    registry.Register(
        name, [name = name, phases = phases, journal](BattleWorld&) { return MakeRecordingSystem(name, phases, journal); });
  }
}

}  // namespace battle::testkit
