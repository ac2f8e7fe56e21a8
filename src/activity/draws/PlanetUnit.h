// One planet of the dream-tree screen's space-travel skin: the slot's card, circling the tier-1
// planet at its laid-out distance by the orbit data of the card ("step;jumpAt;jumpTo" in
// degrees: degrees per second, the angle at which it jumps, -1 for never, and where to).
//
//   activity::PlanetUnit planet(card, qualityId, radius, centre, actParam);
//   planet.Update(platform::Time::DeltaTime());
#pragma once

#include <cstdint>

#include "activity/ActParam.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"

namespace activity {

enum class PlanetUnitState : std::int32_t { Birth = 0, Move = 1, Stop = 2, Hide = 3 };

class PlanetUnit {
 public:
  PlanetUnit(platform::GComponent* view, std::int32_t qualityId, float radius, platform::Vector2 center, ActParam actParam);

  void ChangeState(PlanetUnitState state, bool isForce = false);
  // The orbit step while circling.
  void Update(float dt);
  // Disposes the model loader.
  void Clear();

  std::int32_t QualityId() const { return _qualityId; }
  platform::GComponent* content() const { return _content; }
  PlanetUnitState State() const { return _state; }

  float lockSpeed = 0;
  platform::GComponent* _content = nullptr;
  platform::GLoader3D* _planetLoader = nullptr;
  std::int32_t _qualityId = 0;
  platform::Vector2 _center;
  float _radius = 0;
  float _curAngle = 0;
  float _addAngle = 0;
  // -1: the orbit never jumps (also without orbit data, which would jump to angle 0 otherwise).
  float _border1 = -1;
  float _border2 = 0;
  PlanetUnitState _state = PlanetUnitState::Birth;
  platform::Vector2 _birthPos;
  ActParam _actParam;

 private:
  void ReadOrbit(const std::string& data);
  float AngleOf(platform::Vector2 p) const;
  void Enter();
};

}  // namespace activity
