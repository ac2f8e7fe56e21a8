// The mine of mini-game 75 (kind 6, "Unit_bullet6"): thrown from the hero to a spot, it links
// itself on landing by laser beams ("Unit_zidan6") to the three nearest landed mines of its skill,
// joining the closest pair of their four ports. Every beam hurts the segments within 50 of it
// (at the mine's own tick interval), a red mine's beams grow 0.05 stronger per hit up to twice,
// and an explosive mine deals five times its attack within 120 when its lifetime, counted from
// the landing, ends. The later mine owns a beam; the other only lights a port for it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "minigame/mg75/MiniGame75Bullet.h"

namespace platform {
class Controller;
class GLoader3D;
}  // namespace platform

namespace minigame {

class MiniGame75Bullet6;
class MiniGame75Skill6;

// A beam graphic: placed at its start, turned toward its end.
class MiniGame75LaserLine : public platform::GComponent {};

struct PortConnection {
  platform::Vector2 startPort, endPort;
  std::int32_t startPortIndex = 1, endPortIndex = 1;
};

struct LaserConnection {
  LaserConnection(std::weak_ptr<MiniGame75Bullet6> target, const PortConnection& c)
      : targetMine(std::move(target)),
        startPort(c.startPort),
        endPort(c.endPort),
        startPortIndex(c.startPortIndex),
        endPortIndex(c.endPortIndex) {}
  std::weak_ptr<MiniGame75Bullet6> targetMine;
  platform::Vector2 startPort, endPort;
  std::int32_t startPortIndex, endPortIndex;
};

class MiniGame75Bullet6 : public MiniGame75BulletBase {
 public:
  static constexpr std::int32_t PORT_COUNT = 4;
  static constexpr float DAMAGE_INCREMENT = 0.05f;
  static constexpr float MAX_DAMAGE_MULTIPLIER = 2.0f;
  static constexpr float EXPLOSION_RADIUS = 120;
  static constexpr float EXPLOSION_DAMAGE_MULTIPLIER = 5;
  static constexpr float LASER_REACH = 50;

  struct MineDistance {
    std::shared_ptr<MiniGame75Bullet6> mine;
    float distance = 0;
  };

  void ConstructFromResource() override;
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {6, 0.333f}; }

  // The throw; a mine of speed 0 cannot be thrown: it is logged and taken away.
  void SetTargetPosition(platform::Vector2 target);
  // Adds a hook; every hook set runs once, on the first step, in the order added.
  void SetSpecialSkillAction(std::function<void()> action);
  void ActivateRedLaser();
  void SetRed();
  void SetExplosiveProperty() { hasExplosiveProperty = true; }
  void CheckAndSetExplosiveProperty();
  void CheckAndSetRedProperty();
  platform::Vector2 GetPortWorldPosition(std::int32_t portIndex);
  void ResetPortCache() { portPositionsCached = false; }
  PortConnection GetBestPortConnection(MiniGame75Bullet6& targetMine);
  void ConnectToNearestMines();
  void CreateLaserLine(platform::Vector2 start, platform::Vector2 end, std::int32_t startPortIndex, std::int32_t endPortIndex,
                       MiniGame75Bullet6& targetMine);
  void UpdateLaserLine(MiniGame75LaserLine& laserLine, platform::Vector2 start, platform::Vector2 end);
  void RemoveConnectionTo(const MiniGame75Bullet6& targetMine);
  void TurnOnPort(std::int32_t index);
  void TurnOffPort(std::int32_t index);
  void TurnOffAllPorts();
  static float PointToLineSegmentDistance(platform::Vector2 point, platform::Vector2 lineStart, platform::Vector2 lineEnd);
  static bool CheckLaserCollision(platform::Vector2 laserStart, platform::Vector2 laserEnd, const platform::GObject& part);
  bool CanDamageTarget(const platform::GObject& part) const;
  void RecordHitTime(const platform::GObject& part);
  void ExecuteExplosion();
  void ClearInfo();
  void DestroyMine();

  bool isFlying() const { return _isFlying; }
  std::int32_t PortConnections(std::int32_t index) const { return _portConnectionCounts[static_cast<std::size_t>(index)]; }

  std::vector<std::function<void()>> specialSkillAction;
  platform::Controller* _color = nullptr;
  std::array<platform::GLoader3D*, 4> _portLoaders{};
  std::array<std::int32_t, 4> _portConnectionCounts{};
  bool checkSpecialSkill = false;
  std::weak_ptr<MiniGame75Skill6> cachedSkill6;
  std::vector<std::weak_ptr<MiniGame75Bullet6>> connectedMines;
  std::vector<std::shared_ptr<MiniGame75LaserLine>> laserLines;
  std::vector<LaserConnection> laserConnections;
  std::array<platform::Vector2, 4> cachedPortPositions{};
  bool portPositionsCached = false;
  bool isRedLaserActive = false;
  float damageMultiplier = 1;
  bool hasExplosiveProperty = false;
  platform::Vector2 targetPosition, startPosition;
  bool _isFlying = true;
  bool hasLanded = false;
  float flyStartTime = 0, flyDuration = 0;
  static inline std::vector<MineDistance> tempDistances;

 private:
  MiniGame75Skill6* Skill() const;
  void CachePortPositions();
  void UpdateFlying();
  void UpdateLaserDamage();
  // One hurt of a mine: the number, the statistics and the hit effect.
  void HurtPart(Snake75Part& part, std::int32_t damage, bool critical);
};

void RegisterMiniGame75Mines();

}  // namespace minigame
