// The base of the stateless behaviour classes that table rows name by text
// (skills, buffs, bullets, NPCs, world-wide hooks): one instance per class per
// battle, made by the world's ProcessManager with the world as its argument.
// A process keeps no per-unit state; that lives in the record it is called
// with, in the record's shared config object and its own blackboard.
//
//   class BuffBurning : public battle::BuffProcessOf<BurningConfig, BurningBoard> {
//    public:
//     using BuffProcessOf::BuffProcessOf;
//     void OnInterval(battle::BuffData& buff, battle::Actor& owner) override;
//   };
#pragma once

#include "config/IProcessConfig.h"

namespace battle {

class BattleWorld;

// A process's parameter object, parsed once per table row and shared by every
// record made from that row. The table records keep it in their ConfigIns slot.
class IProcessConfig : public config::IProcessConfig {
 public:
  virtual ~IProcessConfig() = default;
};

// A record's own working state for its process.
class IProcessBlackboard {
 public:
  virtual ~IProcessBlackboard() = default;
};

// The state of processes that keep none.
struct EmptyBlackBoard final : IProcessBlackboard {};

// A parameter object without fields.
struct EmptyProcessConfig final : IProcessConfig {};

class ProcessBase {
 public:
  explicit ProcessBase(BattleWorld& world) : world_(&world) {}
  virtual ~ProcessBase() = default;
  ProcessBase(const ProcessBase&) = delete;
  ProcessBase& operator=(const ProcessBase&) = delete;

  BattleWorld& GetWorld() const { return *world_; }

 protected:
  BattleWorld* world_;
};

}  // namespace battle
