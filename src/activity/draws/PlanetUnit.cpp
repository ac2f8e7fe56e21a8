/*
 * Moves a card around a centre on a circle of fixed radius, driven by a small state machine. The
 * constructor reads the orbit data and the laid-out position, then enters Birth, which places the
 * card and passes straight on to Move. Only Move advances the angle in Update; Stop and Hide leave
 * it as it is, so a return to Move resumes from there.
 */
#include "activity/draws/PlanetUnit.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "activity/draws/DreamTreeSkin.h"

namespace activity {

PlanetUnit::PlanetUnit(platform::GComponent* view, std::int32_t qualityId, float radius, platform::Vector2 center,
                       ActParam actParam)
    : _content(view), _qualityId(qualityId), _center(center), _radius(radius), _actParam(actParam) {
  if (_content) {
    ReadOrbit(_content->CustomData());
    _birthPos = {_content->X(), _content->Y()};
    _curAngle = AngleOf(_birthPos);
    _planetLoader = DreamTreeModel::FirstLoader(_content);
    DreamTreeModel::LoadTier(_planetLoader, _actParam, _qualityId);
  }
  // Forced because _state already starts as Birth, and an unforced change to the same state would
  // return without entering it.
  ChangeState(PlanetUnitState::Birth, true);
}

void PlanetUnit::ReadOrbit(const std::string& data) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = data.find(';');; at = data.find(';', start)) {
    parts.push_back(data.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  // With fewer than three parts every default stays; parts after the third are ignored.
  // "30;180;90" turns 30 degrees a second and jumps from 180 to 90.
  if (parts.size() < 3) return;
  float* fields[] = {&_addAngle, &_border1, &_border2};
  for (std::size_t i = 0; i < 3; ++i) {
    float value = 0;
    const std::string& p = parts[i];
    const auto [end, err] = std::from_chars(p.data(), p.data() + p.size(), value);
    // A part that is no number keeps its field's default.
    if (err == std::errc() && end == p.data() + p.size()) *fields[i] = value;
  }
}

// Degrees from -180 to 180, with 0 along positive x; Update's wrap lifts a negative start, so -90
// with a step of 3 becomes 273.
float PlanetUnit::AngleOf(platform::Vector2 p) const {
  return std::atan2(p.y - _center.y, p.x - _center.x) * 180.0f / std::numbers::pi_v<float>;
}

void PlanetUnit::ChangeState(PlanetUnitState state, bool isForce) {
  if (!isForce && state == _state) return;
  _state = state;
  Enter();
}

void PlanetUnit::Enter() {
  switch (_state) {
    case PlanetUnitState::Birth:
      if (_content) {
        _content->SetXY(_birthPos.x, _birthPos.y);
        _curAngle = AngleOf(_birthPos);
        _content->SetVisible(true);
      }
      ChangeState(PlanetUnitState::Move, true);
      break;
    case PlanetUnitState::Move:
    case PlanetUnitState::Stop:
      if (_content) _content->SetVisible(true);
      break;
    case PlanetUnitState::Hide:
      if (_content) _content->SetVisible(false);
      break;
    default:
      break;
  }
}

void PlanetUnit::Update(float dt) {
  if (_state != PlanetUnitState::Move || !_content || _radius <= 0) return;
  _curAngle += _addAngle * dt;
  if (_curAngle > 360) {
    _curAngle -= 360;
  } else if (_curAngle < 0) {
    _curAngle += 360;
  }
  // Tested after the wrap. The overshoot is dropped: with a jump from 180 to 90, reaching 181
  // gives exactly 90.
  if (_border1 != -1 && _curAngle >= _border1) _curAngle = _border2;
  const float rad = _curAngle * std::numbers::pi_v<float> / 180.0f;
  _content->SetXY(_center.x + _radius * std::cos(rad), _center.y + _radius * std::sin(rad));
}

void PlanetUnit::Clear() { DreamTreeModel::Dispose(_planetLoader); }

}  // namespace activity
