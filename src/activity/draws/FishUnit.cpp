/*
 * Runs one fish as a small state machine on its card. Birth shows the card and passes straight on
 * to a weighted pick of Standby or Move, and from then on Update counts the current state's timer
 * down each frame. Enter holds what happens once on arrival in a state, Update what happens over
 * time. Died and Hide are not entered from here, so a caller must ask for them through
 * ChangeState.
 */
#include "activity/draws/FishUnit.h"

#include "activity/draws/DreamTreeSkin.h"

namespace activity {

// The bounds keep the whole card inside its parent, counting x at the pivot: a card 200 wide with
// pivot 0.5 in a parent 886 wide gets 100 and 786. They are computed once, so a later resize does
// not move them.
FishUnit::FishUnit(platform::GComponent* content, std::int32_t qualityId, ActParam actParam)
    : _content(content), _qualityId(qualityId), _actParam(actParam) {
  _speed = static_cast<float>(DreamTreeSkin::RandomInt(50, 150));
  for (const auto& [state, weight] : _stateWeight) _totalWeight += weight;
  if (!_content) return;
  const float parentWidth = _content->Parent() ? _content->Parent()->Width() : 0;
  _left = _content->Width() * _content->PivotX();
  _right = parentWidth - _content->Width() * (1 - _content->PivotX());
  _content->SetXY(DreamTreeSkin::RandomFloat(100, parentWidth - 200), _content->Y());
  _fishLoader = DreamTreeModel::FirstLoader(_content);
  DreamTreeModel::LoadTier(_fishLoader, _actParam, _qualityId);
}

float FishUnit::_dir() const { return _content ? -_content->ScaleX() : -1.0f; }

void FishUnit::Set_dir(float dir) {
  if (_content) _content->SetScale(-dir, _content->ScaleY());
}

// The weights are 5000 each, so a draw of 7000 passes Standby, leaves 2000 and lands on Move.
FishUnitState FishUnit::NextState() const {
  return DreamTreeModel::PickWeighted(_stateWeight, _totalWeight, FishUnitState::Standby);
}

void FishUnit::ChangeState(FishUnitState state, bool isForce) {
  if (state == _state && !isForce) return;
  _state = state;
  Enter();
}

void FishUnit::Birth() {
  _state = FishUnitState::Birth;
  Enter();
}

void FishUnit::Enter() {
  switch (_state) {
    case FishUnitState::Birth:
      // Forced entry replaces Birth at once. The idle animation set afterwards matters when Move
      // was picked, since Move starts none itself.
      ChangeState(NextState(), true);
      DreamTreeModel::Play(_fishLoader, "idle", true);
      DreamTreeModel::SetSpeed(_fishLoader, 1);
      if (_content) _content->SetVisible(true);
      break;
    case FishUnitState::Standby:
      _standbyTimer = DreamTreeSkin::RandomFloat(0.5f, 2.0f);
      DreamTreeModel::Play(_fishLoader, "idle", true);
      DreamTreeModel::SetSpeed(_fishLoader, 1);
      break;
    case FishUnitState::Move:
      // The scale's sign is both the facing and the direction of travel in Update; 1 to 10 splits
      // evenly at 5.
      if (_content) _content->SetScale(DreamTreeSkin::RandomInt(1, 11) <= 5 ? 1.0f : -1.0f, _content->ScaleY());
      _moveTimer = DreamTreeSkin::RandomFloat(0.5f, 3.0f);
      break;
    case FishUnitState::Died:
      DreamTreeModel::Play(_fishLoader, "hit", true);
      // Half the animation's length: a 0.8 s hit freezes after 0.4 s.
      _diedTime = DreamTreeModel::Length(_fishLoader, "hit") * 0.5f;
      break;
    case FishUnitState::Hide:
      if (_content) _content->SetVisible(false);
      break;
  }
}

void FishUnit::Update(float dt) {
  if (!_content) return;
  switch (_state) {
    case FishUnitState::Standby:
      _standbyTimer -= dt;
      if (_standbyTimer < 0) ChangeState(FishUnitState::Move);
      break;
    case FishUnitState::Move: {
      float x = _content->X() + _content->ScaleX() * dt * _speed;
      if (x < _left || x > _right) {
        // Clamping before turning round keeps the next step from starting outside the bound and
        // flipping again.
        x = x < _left ? _left : _right;
        _content->SetScale(-_content->ScaleX(), _content->ScaleY());
      }
      _content->SetXY(x, _content->Y());
      _moveTimer -= dt;
      // Force is needed because the state stays the same; without it ChangeState would return and
      // no new direction or timer would be drawn.
      if (_moveTimer < 0) ChangeState(FishUnitState::Move, true);
      break;
    }
    case FishUnitState::Died:
      _diedTime -= dt;
      if (_diedTime <= 0 && DreamTreeModel::Speed(_fishLoader) > 0) DreamTreeModel::SetSpeed(_fishLoader, 0);
      break;
    default:
      break;
  }
}

void FishUnit::Clear() { DreamTreeModel::Dispose(_fishLoader); }

}  // namespace activity
