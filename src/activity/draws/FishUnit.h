// One fish of the dream-tree screen's fish skin: the slot's card, which idles and swims left and
// right between the card's bounds in its parent, is hit by a draw (frozen mid-hit) and hidden
// once its prize is won.
//
//   activity::FishUnit fish(card, qualityId, actParam);
//   fish.Birth();
//   fish.Update(platform::Time::DeltaTime());
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "platform/uitk/GBasicControls.h"

namespace activity {

enum class FishUnitState : std::int32_t { Birth = 0, Standby = 1, Move = 2, Died = 3, Hide = 4 };

class FishUnit {
 public:
  FishUnit(platform::GComponent* content, std::int32_t qualityId, ActParam actParam);

  void ChangeState(FishUnitState state, bool isForce = false);
  void Birth();
  void Update(float dt);
  // Destroys the model loader.
  void Clear();

  std::int32_t QualityId() const { return _qualityId; }
  platform::GComponent* content() const { return _content; }
  FishUnitState State() const { return _state; }
  // The facing: minus the card's horizontal scale (-1 without a card).
  float _dir() const;
  void Set_dir(float dir);

  float lockSpeed = 0;
  platform::GComponent* _content = nullptr;
  platform::GLoader3D* _fishLoader = nullptr;
  std::int32_t _qualityId = 0;
  float _standbyTimer = 0;
  float _moveTimer = 0;
  float _speed = 0;
  FishUnitState _state = FishUnitState::Birth;
  std::vector<std::pair<FishUnitState, int>> _stateWeight{{FishUnitState::Standby, 5000}, {FishUnitState::Move, 5000}};
  int _totalWeight = 0;
  float _left = 100;
  float _right = 786;
  ActParam _actParam;
  float _diedTime = 0;

 private:
  FishUnitState NextState() const;
  void Enter();
};

}  // namespace activity
