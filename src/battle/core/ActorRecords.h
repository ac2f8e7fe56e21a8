// The small value records a unit embeds beside its body and HP: the energy
// gauge, free movement, move-to orders, knock-backs, obstacle checks, follow,
// orbit and redirect targets, the born place, and the bullets' steering
// records. Their behaviour belongs to the movement rules and graph tasks.
//
//   actor.move.SetDirection({0, -1, 0}, 5.0f);
//   actor.moveTo.method = battle::MoveToMethod::Target;
#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/BattleEnums.h"
#include "platform/engine/Vector.h"

namespace battle {

struct Energy {
  float val = 0;
  // 0 or less: the unit has no energy.
  float max = 0;
  // What the gauge is set to when a use would empty it and remain is below the cost.
  float remain = 0;
  // Gain per second.
  float speed = 0;
  // Bonus fraction on the gain.
  float speedPct = 0;

  float percent() const { return max > 0 ? val / max : 0.0f; }
};

struct Move {
  float speed = 0;
  float acceleration = 0;
  platform::Vector3 dir;
  float distLimit = 0;
  float bakSpeed = 0;

  void SetDirection(platform::Vector3 d, float limit) {
    dir = d;
    distLimit = limit;
  }
  // Keeps the speed.
  void SetStop() {
    acceleration = 0;
    dir = platform::Vector3::Zero();
    distLimit = 0;
  }
};

struct MoveTo {
  std::int32_t target = 0;
  platform::Vector3 pos;
  MoveToMethod method = MoveToMethod::None;
  bool arrive = false;
  bool arriveDead = false;
  bool arriveFollow = false;
  float speed = 0;

  void Reset() { *this = MoveTo(); }
};

struct Push {
  std::int32_t id = 0;
  platform::Vector3 dir;
  float deceleration = 0;
  std::int32_t flag = 0;  // PushFlag
  float lastSpeed = 0;
  std::int32_t priority = 0;
  bool needHandle = false;
  // Last: every step tests it (above 0: a push is on), and an enemy record
  // puts it on the line of the HP.
  float speed = 0;

  // Keeps dir and deceleration.
  void Reset() {
    id = 0;
    speed = 0;
    flag = 0;
    lastSpeed = 0;
    priority = 0;
    needHandle = false;
  }
};

struct PushResult {
  std::vector<std::int32_t> obsUIDs;
  // Last: the skill pass tests it for every unit.
  std::int32_t id = 0;

  // Empties the list without freeing it.
  void Reset() {
    id = 0;
    obsUIDs.clear();
  }
};

struct CheckObstacle {
  std::int32_t id = 0;
  std::int32_t flag = 0;  // CheckObsFlag
};

struct CheckObstacleResult {
  std::int32_t id = 0;
  float obstacleHeight = 0;
};

struct Follow {
  std::int32_t targetUID = 0;
  bool followDeath = false;
};

struct FollowStatus {
  std::int32_t targetUID = 0;
  // Bit t for config::StatusTag t.
  std::int32_t status = 0;
};

struct MoveAround {
  bool enable = false;
  std::int32_t target = 0;
  platform::Vector3 offset;
  float radius = 0;
  // Radians per second.
  float speed = 0;
};

struct Redirect {
  std::int32_t targetUID = 0;
};

struct BirthPlace {
  std::int32_t fromUID = 0;
  platform::Vector3 fromPos;
};

// Bullets only.
struct Boomerang {
  std::int32_t casterUID = 0;
  float lineDuration = 0;
  float stayTime = 0;
  std::int32_t state = 0;
  float acceSpeed = 0;
};

// Bullets only.
struct Arc {
  std::int32_t target = 0;
  platform::Vector3 targetPos;
  platform::Vector3 dir;
  float coef = 0;
  float lineDist = 0;
  ArcMethod method = ArcMethod::None;
  bool arriveDead = false;

  // Keeps arriveDead.
  void Reset() {
    const bool keep = arriveDead;
    *this = Arc();
    arriveDead = keep;
  }
};

// Bullets only.
struct Trace {
  std::int32_t target = 0;
  bool followDeath = false;
  bool skipHit = false;
};

}  // namespace battle
