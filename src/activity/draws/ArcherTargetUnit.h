// One target of the dream-tree screen's archer skin: the slot's card with the tier's model. It
// is born, stands or wanders inside the move area (turning back at its edges), dies when the
// arrow reaches it and is hidden once its prize is won. It reads no player state.
//
//   activity::ArcherTargetUnit unit(card, qualityId, pos, actParam, {44, 318, 798, 500});
//   unit.Birth();
//   unit.Update(platform::Time::DeltaTime());
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"

namespace activity {

enum class ArcherTargetUnitState : std::int32_t { Birth = 0, Standby = 1, Move = 2, Died = 3, Hide = 4 };

// A rectangle of UI units: its top-left corner and size.
struct DreamTreeRect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr DreamTreeRect() = default;
  constexpr DreamTreeRect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
};

class ArcherTargetUnit {
 public:
  ArcherTargetUnit(platform::GComponent* view, std::int32_t qualityId, std::int32_t pos, ActParam actParam, DreamTreeRect rect);

  void ChangeState(ArcherTargetUnitState state, bool isForce = false);
  void Birth();
  void Update(float dt);
  // Disposes the model loader.
  void Clear();

  std::int32_t QualityId() const { return _qualityId; }
  std::int32_t Pos() const { return _pos; }
  platform::GComponent* content() const { return _content; }
  ArcherTargetUnitState State() const { return _state; }

  float lockSpeed = 0;
  platform::GComponent* _content = nullptr;
  platform::GLoader3D* _loader3D = nullptr;
  std::int32_t _qualityId = 0;
  std::int32_t _pos = 0;
  float _standbyTimer = 0;
  float _moveTimer = 0;
  float _speed = 0;
  platform::Vector2 _moveDir;
  DreamTreeRect _rect;
  ArcherTargetUnitState _state = ArcherTargetUnitState::Birth;
  std::vector<std::pair<ArcherTargetUnitState, int>> _stateWeight{{ArcherTargetUnitState::Standby, 5000},
                                                                  {ArcherTargetUnitState::Move, 5000}};
  int _totalWeight = 0;
  ActParam _actParam;
  float _diedTime = 0;

 private:
  ArcherTargetUnitState GetNextState() const;
  void Enter();
  void OnUpdateMoveState(float dt);
};

}  // namespace activity
