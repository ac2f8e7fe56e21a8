// The base of the bullets of mini-game 75: the values the firing skill copies into every bullet,
// the group hit test (one hurt per group in range, on the group's first listed segment, with the
// critical roll, the damage statistics, the buffs, the damage number and the hit effect), and the
// end tests (penetration used up, lifetime over, outside the play field). A kind moves itself in
// its per-frame step, which its skill runs once a frame while the game runs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace minigame {

class MiniGame75SkillBase;
class Snake75Part;

enum class MiniGame75BulletType : std::uint32_t { None = 0, Through = 1, Bounce = 2, Bomb = 4, Laser = 8 };

class MiniGame75BulletBase : public platform::GComponent {
 public:
  bool HasEffect(MiniGame75BulletType effect) const {
    const auto e = static_cast<std::uint32_t>(effect);
    return (static_cast<std::uint32_t>(BulletType) & e) == e;
  }
  void AddEffect(MiniGame75BulletType effect) {
    BulletType = static_cast<MiniGame75BulletType>(static_cast<std::uint32_t>(BulletType) | static_cast<std::uint32_t>(effect));
  }
  void RemoveEffect(MiniGame75BulletType effect) {
    BulletType = static_cast<MiniGame75BulletType>(static_cast<std::uint32_t>(BulletType) & ~static_cast<std::uint32_t>(effect));
  }

  // The hit test of `bullet`'s position with radius type 1 (400), 2 (150) or other (50); the group
  // `lastHitGroupId` (−1 none) is marked as just hit. True when a group took damage.
  virtual bool CheckCollision(const platform::GObject& bullet, std::int32_t type, std::int32_t lastHitGroupId);
  virtual void OnHitEnemy(const std::shared_ptr<Snake75Part>& monster, bool isCritical, float finalDamage) {}
  // The page of the shared hit effect and its duration; page 0 shows nothing.
  virtual std::pair<std::int32_t, float> GetHitVfxConfig() const { return {0, 0.5f}; }
  virtual bool ShouldDestroyByPenetration() const { return ThroughCount != -1 && CurrentThroughCount >= ThroughCount; }
  virtual bool ShouldDestroyByTime() const;
  virtual bool IsOutside(platform::Vector2 pos) const { return pos.x < 0 || pos.x > 886 || pos.y < 0 || pos.y > 1920; }
  virtual void UpdateBullet() {}

  // The bullet leaves its skill's list and the play field; nothing when the first hero's skill
  // manager has no skill of BaseSkillId listing it.
  void DestroyBullet();
  // The skill of BaseSkillId in the first hero's manager, or null.
  MiniGame75SkillBase* OwnerSkill() const;
  // The generator all bullets share (critical rolls, the kinds' random choices); tests seed it.
  static std::mt19937& Random();
  static double NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(Random()); }

  std::int32_t BaseSkillId = 0;
  float Speed = 0;
  float Attack = 0;
  std::int32_t SpecialSkill = 0;
  float CreateTime = 0;
  std::int32_t ThroughCount = 0;
  std::int32_t BounceCount = 0;
  std::int32_t SplitCount = 0;
  float CriticalHitRate = 0;
  float CriticalHitDamage = 0;
  std::int32_t CurrentThroughCount = 0;
  MiniGame75BulletType BulletType = MiniGame75BulletType::None;
  float BulletAliveTime = 0;
  float BulletTickTime = 0;
  float LastHitTime = 0;
  std::vector<std::int32_t> BuffTypes;
  // Groups in range of the last test with their first listed segment, in insertion order.
  std::vector<std::pair<std::int32_t, std::shared_ptr<Snake75Part>>> groupDict;
  std::map<std::int32_t, float> groupLastHitTime;
};

// The position of an object in its parent.
inline platform::Vector2 PosOf(const platform::GObject& o) { return {o.X(), o.Y()}; }

// The display rotation of a direction whose y points up: 0 straight up, positive clockwise.
float MiniGame75Rotation(platform::Vector2 dir);

}  // namespace minigame
