// Helpers for tests of the buff rules: the game's process classes with the
// buff factories plus a recording buff class, buff rows in one line, units
// with attribute blocks, and a scripted general generator on the world.
//
//   battle::testkit::BuffTestBed bed([](auto& t) { t.Add(battle::testkit::BuffRowOf(10, "RecordingBuff")); });
//   battle::Actor& enemy = bed.AddEnemy(1000);
//   battle::BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 10, -1);
//   EXPECT_EQ(bed.Recorder().calls.front(), "OnStart 10 x1");
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Actor.h"
#include "battle/core/BattleEnums.h"
#include "battle/core/BattleRows.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/Processes.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/ScriptedRandom.h"

namespace battle::testkit {

// Records every slot call as "<slot> <buff id> x<count>" (OnAddCount adds "+<n>").
class RecordingBuffProcess final : public BuffProcess {
 public:
  using BuffProcess::BuffProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
  void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  void OnDestroy(BuffData& buff, Actor& owner) override;
  void OnUpdate(BuffData& buff, Actor& owner, float deltaTime) override;
  void OnInterval(BuffData& buff, Actor& owner) override;
  void OnKill(BuffData& buff, Actor& owner, Actor& target) override;
  void OnHurt(BuffData& buff, Actor& owner, std::int32_t atkType, double damage) override;
  void OnCollect(BuffData& buff, Actor& owner, Actor& target) override;
  void OnCasterAtk(BuffData& buff, Actor& caster, Actor& target) override;
  void OnPostRevive(BuffData& buff, Actor& owner) override;
  void OnPostPush(BuffData& buff, Actor& owner) override;
  void OnPostShield(BuffData& buff, Actor& owner) override;

  std::vector<std::string> calls;
  // Runs inside OnInterval when set (tests of hooks that change the buff).
  std::function<void(BuffData&, Actor&)> onInterval;
  std::function<void(BuffData&, Actor&)> onUpdate;
  // Runs inside OnDestroy when set (tests of end hooks that change the owner's buffs).
  std::function<void(BuffData&, Actor&)> onDestroy;
  // Runs inside OnHurt when set (tests of hurt hooks that deal or queue damage).
  std::function<void(BuffData&, Actor&)> onHurt;
  // Run inside OnKill and OnCollect when set, with the unit killed or collected.
  std::function<void(BuffData&, Actor&, Actor&)> onKill;
  std::function<void(BuffData&, Actor&, Actor&)> onCollect;

 private:
  void Note(const char* slot, const BuffData& buff, const std::string& extra = "");
};

// The game's classes with the buff factories, and "RecordingBuff".
ProcessRegistry BuffTestRegistry();

// A buff row: id, process class, tags (config::BuffTag bits), duration, interval, max count.
config::Buff BuffRowOf(std::int32_t id, std::string canvas, std::int32_t tags = 0, float duration = -1, float interval = 0,
                       std::int32_t maxCount = 1);

class BuffTestBed {
 public:
  explicit BuffTestBed(std::function<void(InMemoryBattleTables&)> rows = {}, std::function<void(BattleWorldBuilder&)> edit = {});

  BattleWorld& World() { return *harness.world; }
  RecordingBuffProcess& Recorder();
  // Replaces the world's general generator by a script of draws.
  ScriptedRandom& Script(std::initializer_list<double> draws);

  // A unit with HP and an attribute block (HPMax = hp, Speed = speed); references
  // stay valid while the lists keep their capacity (512 enemies, 8 heroes).
  Actor& AddEnemy(double hp = 1000, platform::Vector3 pos = {});
  Actor& AddHero(std::int32_t heroId, std::int32_t race = 0);
  Actor& AddPet(std::int32_t configId);
  Actor& Wall();

  BattleHarness harness;
};

// Gives the actor an attribute block when it has none and returns it.
Attribute& EnsureAttribute(Actor& actor);

}  // namespace battle::testkit
