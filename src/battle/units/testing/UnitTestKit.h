// Helpers for tests of the unit rules: a world builder with the unit set-up
// steps installed, Npc rows of enemies and pets, and recording processes of
// every family that count their calls.
//
//   battle::testkit::BattleWorldBuilder b = battle::testkit::UnitBuilder();
//   b.Tables().Add(battle::testkit::EnemyRow(9001, 100, 2));
//   auto h = b.Build();
//   battle::testkit::CountingNpcProcess npcProcess(*h.world);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/core/Processes.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "config/Npc.h"

namespace battle::testkit {

// A builder whose hooks hold the unit rules' set-up steps.
BattleWorldBuilder UnitBuilder();

// An Npc row tagged Enemy with that HP and speed (radius 0.5).
config::Npc EnemyRow(std::int32_t id, double hpMax, float speed);
// An Npc row tagged Pet with that HP.
config::Npc PetRow(std::int32_t id, double hpMax);

// Counts every call by name ("OnDead", ...).
struct CallCounts {
  std::map<std::string, int> calls;
  int operator[](const std::string& name) const {
    const auto it = calls.find(name);
    return it == calls.end() ? 0 : it->second;
  }
};

class CountingNpcProcess final : public NpcProcess, public CallCounts {
 public:
  using NpcProcess::NpcProcess;
  void OnUpdate(NpcEntity&, float) override { ++calls["OnUpdate"]; }
  void OnDead(NpcEntity&) override { ++calls["OnDead"]; }
  void OnDestroy(NpcEntity&) override { ++calls["OnDestroy"]; }
};

class CountingSkillProcess final : public SkillProcess, public CallCounts {
 public:
  using SkillProcess::SkillProcess;
  void OnUpdate(SkillData&, Actor&, float) override { ++calls["OnUpdate"]; }
  void OnDead(SkillData&, Actor&) override { ++calls["OnDead"]; }
  void OnKill(SkillData&, Actor&, Actor&) override { ++calls["OnKill"]; }
  void OnHurt(SkillData&, Actor&) override { ++calls["OnHurt"]; }
  void OnRevivie(SkillData&, Actor&) override { ++calls["OnRevivie"]; }
};

class CountingBuffProcess final : public BuffProcess, public CallCounts {
 public:
  using BuffProcess::BuffProcess;
  void OnKill(BuffData&, Actor&, Actor&) override { ++calls["OnKill"]; }
  void OnPostRevive(BuffData&, Actor&) override { ++calls["OnPostRevive"]; }
  void OnPostPush(BuffData&, Actor&) override { ++calls["OnPostPush"]; }
};

// Records the uids it hit, in order.
class RecordingBulletProcess final : public BulletProcess, public CallCounts {
 public:
  using BulletProcess::BulletProcess;
  void OnStart(BulletEntity&) override { ++calls["OnStart"]; }
  void OnUpdate(BulletEntity&, float deltaTime) override {
    ++calls["OnUpdate"];
    deltas.push_back(deltaTime);
  }
  void OnHit(BulletEntity&, Actor& target) override { hits.push_back(target.uid.value); }
  void OnDead(BulletEntity&) override { ++calls["OnDead"]; }
  void OnInterval(BulletEntity&) override { ++calls["OnInterval"]; }
  std::vector<std::int32_t> hits;
  std::vector<float> deltas;
};

}  // namespace battle::testkit
