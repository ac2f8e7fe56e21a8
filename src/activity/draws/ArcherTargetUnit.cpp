/*
 * Drives one target's life: the constructor gives its card a random x, loads the tier's model and
 * totals the state weights, and Birth then draws standing or walking. ChangeState and Birth store
 * the state before they call Enter, which sets up the animation and the timers that Update counts
 * down. Standing ends in a walk and a walk renews itself, while death and hiding come from the
 * caller.
 */
#include "activity/draws/ArcherTargetUnit.h"

#include <cmath>

#include "activity/draws/DreamTreeSkin.h"

namespace activity {

ArcherTargetUnit::ArcherTargetUnit(platform::GComponent* view, std::int32_t qualityId, std::int32_t pos, ActParam actParam,
                                   DreamTreeRect rect)
    : _content(view), _qualityId(qualityId), _pos(pos), _rect(rect), _actParam(actParam) {
  _speed = static_cast<float>(DreamTreeSkin::RandomInt(50, 150));
  if (_content) {
    const float parentWidth = _content->Parent() ? _content->Parent()->Width() : 0;
    _content->SetXY(DreamTreeSkin::RandomFloat(100, parentWidth - 200), _content->Y());
    _loader3D = DreamTreeModel::FirstLoader(_content);
    if (_loader3D) _loader3D->SetVisible(true);
    DreamTreeModel::LoadTier(_loader3D, _actParam, _qualityId);
    if (_content->NumChildren() > 1) _content->GetChildAt(1)->SetVisible(false);
  }
  // Summed from the table, so changed weights need no second edit; 5000 and 5000 give 10000.
  for (const auto& [state, weight] : _stateWeight) _totalWeight += weight;
}

ArcherTargetUnitState ArcherTargetUnit::GetNextState() const {
  return DreamTreeModel::PickWeighted(_stateWeight, _totalWeight, ArcherTargetUnitState::Standby);
}

void ArcherTargetUnit::ChangeState(ArcherTargetUnitState state, bool isForce) {
  if (!isForce && state == _state) return;
  _state = state;
  Enter();
}

void ArcherTargetUnit::Birth() {
  _state = ArcherTargetUnitState::Birth;
  Enter();
}

void ArcherTargetUnit::Enter() {
  switch (_state) {
    case ArcherTargetUnitState::Birth:
      DreamTreeModel::Play(_loader3D, "idle", true);
      DreamTreeModel::SetSpeed(_loader3D, 1);
      if (_content) _content->SetVisible(true);
      // This runs Enter a second time from inside itself, so the state is already Standby or Move
      // when Birth returns.
      ChangeState(GetNextState(), true);
      break;
    case ArcherTargetUnitState::Standby:
      _standbyTimer = DreamTreeSkin::RandomFloat(0.5f, 2.0f);
      DreamTreeModel::Play(_loader3D, "idle", true);
      DreamTreeModel::SetSpeed(_loader3D, 1);
      break;
    case ArcherTargetUnitState::Move:
      _moveDir = {DreamTreeSkin::RandomFloat(-1, 1), DreamTreeSkin::RandomFloat(-1, 1)};
      _moveTimer = DreamTreeSkin::RandomFloat(1, 5);
      DreamTreeModel::Play(_loader3D, "move", true);
      break;
    case ArcherTargetUnitState::Died:
      DreamTreeModel::Play(_loader3D, "die", false);
      // Half the clip's length, so a 2 s animation gives 1 s. Update only counts it down; the
      // state stays Died until ChangeState is called.
      _diedTime = DreamTreeModel::Length(_loader3D, "die") * 0.5f;
      break;
    case ArcherTargetUnitState::Hide:
      if (_content) _content->SetVisible(false);
      break;
  }
}

void ArcherTargetUnit::Update(float dt) {
  if (!_content) return;
  switch (_state) {
    case ArcherTargetUnitState::Standby:
      _standbyTimer -= dt;
      if (_standbyTimer < 0) ChangeState(ArcherTargetUnitState::Move);
      break;
    case ArcherTargetUnitState::Move:
      OnUpdateMoveState(dt);
      break;
    case ArcherTargetUnitState::Died:
      _diedTime -= dt;
      break;
    default:
      break;
  }
}

void ArcherTargetUnit::OnUpdateMoveState(float dt) {
  const float x = _content->X(), y = _content->Y();
  const float halfW = _content->Width() / 2, halfH = _content->Height() / 2;
  // Starts from the position read at entry and the current heading, so a retry after a turn
  // replaces the first step instead of adding to it.
  const auto step = [&] { return platform::Vector2{x + _moveDir.x * _speed * dt, y + _moveDir.y * _speed * dt}; };
  platform::Vector2 p = step();
  if (p.x - halfW < _rect.x) {
    _moveDir.x = std::abs(_moveDir.x);
    p = step();
  }
  // Tested after the left edge on the recomputed step, so right wins in a narrow area: at x 25
  // with half width 50, width 50 and a step of 10, 15 turns right to 35, then left to 15.
  if (p.x + halfW > _rect.x + _rect.width) {
    _moveDir.x = -std::abs(_moveDir.x);
    p = step();
  }
  if (p.y - halfH < _rect.y) {
    _moveDir.y = std::abs(_moveDir.y);
    p = step();
  }
  if (p.y + halfH > _rect.y + _rect.height) {
    _moveDir.y = -std::abs(_moveDir.y);
    p = step();
  }
  _content->SetXY(p.x, p.y);
  _content->SetScale(_moveDir.x > 0 ? 1.0f : -1.0f, _content->ScaleY());
  _moveTimer -= dt;
  // Must be forced: the state is already Move, and an unforced change would return early without a
  // new heading and timer.
  if (_moveTimer < 0) ChangeState(ArcherTargetUnitState::Move, true);
}

void ArcherTargetUnit::Clear() { DreamTreeModel::Dispose(_loader3D); }

}  // namespace activity
