// The systems only clan boss battles run. Every clan boss battle grows the
// wall's experience with time (ClanBossIncreaseExpSystem); a snake season's
// battle also grows the chain from the path's start (SnakeSpawnSystem), merges
// the elements' stops, hits and slow-downs into the snake actor
// (SnakeSyncStatusSystem) and moves the whole chain along its path in the
// fixed step (SnakeMoveSystem). The running order puts them in place.
//
//   registry.Register<battle::SnakeMoveSystem>("SnakeMoveSystem");
//   system.OnFixedUpdate(0.02f);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ISystem.h"

namespace battle {

class BattleWorld;
class SnakeBuildData;

class ClanBossIncreaseExpSystem final : public core::IUpdateSystem {
 public:
  explicit ClanBossIncreaseExpSystem(BattleWorld& world) : _world(&world) {}
  // The wall gains the map's "SnakeExpGrowth" rate of its level, per second.
  void OnUpdate(float deltaTime) override;

  // Experience per second by wall level (level 1 first); none until the first frame.
  const std::optional<std::vector<std::int32_t>>& Growth() const { return _growth; }

  std::string Name = "ClanBossIncreaseExpSystem";

 private:
  void ReadGrowth();

  BattleWorld* _world;
  std::optional<std::vector<std::int32_t>> _growth;
  float _time = 0;
  bool _loggedLevel = false;
};

class SnakeSpawnSystem final : public core::IStartSystem, public core::IUpdateSystem {
 public:
  explicit SnakeSpawnSystem(BattleWorld& world) : _world(&world) {}
  void OnStart() override {}
  // At most one element a frame, once the head has run one more interval.
  void OnUpdate(float deltaTime) override;

  std::string Name = "SnakeSpawnSystem";

 private:
  BattleWorld* _world;
};

class SnakeSyncStatusSystem final : public core::IUpdateSystem {
 public:
  explicit SnakeSyncStatusSystem(BattleWorld& world) : _world(&world) {}
  void OnUpdate(float deltaTime) override;

  std::string Name = "SnakeSyncStatusSystem";

 private:
  BattleWorld* _world;
  // Unix seconds of the last chain knock-back.
  double _lastPushTime = 0;
};

class SnakeMoveSystem final : public core::IFixedUpdateSystem {
 public:
  explicit SnakeMoveSystem(BattleWorld& world) : _world(&world) {}
  void OnFixedUpdate(float fixedDeltaTime) override;

  // Degrees between `d` and +x, negative below the x axis; 0 for a null vector.
  static float HeadingDegrees(float dx, float dy);

  std::string Name = "SnakeMoveSystem";

 private:
  BattleWorld* _world;
};

// The world's snake state, or null when the battle holds none.
SnakeBuildData* SnakeStateOf(BattleWorld& world);

}  // namespace battle
