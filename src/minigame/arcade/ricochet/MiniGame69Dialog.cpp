/*
 * Runs a tap-to-fire shooting game in which bullets bounce off walls. Assign resets the play
 * state, measures the gun's rest angle, caches the walls and installs two listeners: finger moves
 * turn the gunner, and clicks on the playfield add a bullet to _bullets. From then on OnUpdate
 * drives Step, which moves the bullets first and tests hits second, because the hit test rebuilds
 * each bullet's path from its new position and velocity. Positions are brought into the
 * playfield's coordinates by PositionOf, so objects with different parents can be compared.
 * _isGameOver stops aiming, firing and stepping at once, while tweens carry on with the visuals.
 */
#include "minigame/arcade/ricochet/MiniGame69Dialog.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg69 {

namespace detail_MiniGame69Dialog {

constexpr float kDegPerRad = 57.29578f;
// The gap left between a bullet and the wall it has just bounced off, in playfield units.
constexpr float kPutBack = 10;
constexpr float kBulletSize = 10;

// A vector shorter than 1e-5 gives zero instead of a division by almost nothing, so a bullet fired
// without a direction simply stays where it is.
platform::Vector2 Normalized(platform::Vector2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 1e-5f ? platform::Vector2(v.x / length, v.y / length) : platform::Vector2();
}

// Rotates about the origin. With y growing downwards a positive angle turns clockwise on screen:
// (10, 0) turned by 90 becomes (0, 10).
platform::Vector2 Turned(platform::Vector2 p, float degrees) {
  if (degrees == 0) return p;
  const float rad = degrees / kDegPerRad;
  const float c = std::cos(rad), s = std::sin(rad);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace detail_MiniGame69Dialog

// Puts the point from + t * (to - from) into the circle's equation and solves for t. From (0, 0)
// to (10, 0) with centre (5, 3) and radius 5: a = 100, b = -100, c = 9, the discriminant is 6400,
// and the roots 0.1 and 0.9 both lie on the segment. A tangent line, with discriminant 0, can
// count as a meeting too.
bool SegmentMeetsCircle(platform::Vector2 from, platform::Vector2 to, platform::Vector2 centre, float radius) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float fx = from.x - centre.x, fy = from.y - centre.y;
  const float a = dx * dx + dy * dy;
  const float c = fx * fx + fy * fy - radius * radius;
  if (a <= 1e-12f) return c <= 0;  // a bullet at rest: its point
  const float b = 2 * (fx * dx + fy * dy);
  const float disc = b * b - 4 * a * c;
  if (disc < 0) return false;
  const float root = std::sqrt(disc);
  const float t1 = (-b - root) / (2 * a), t2 = (-b + root) / (2 * a);
  if ((t1 >= 0 && t1 <= 1) || (t2 >= 0 && t2 <= 1)) return true;
  // No crossing lies on the segment, but it starts after the entry and ends before the exit, so
  // both ends are inside.
  return t1 < 0 && t2 > 1;
}

// ---- MiniGame69Dialog ----

void MiniGame69Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MG73Bullet::kUrl, [] { return std::make_shared<MG73Bullet>(); });
}

platform::Task<bool> MiniGame69Dialog::WaitReady() {
  // The table is shared, so it is loaded only when nobody has loaded it yet.
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame69Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_gameArea", _gameArea, "GComponent");
  f.Control("_player", _player, "GComponent");
  f.Control("_playerAnchor", _playerAnchor, "GGraph");
  f.Control("_enemy", _enemy, "GGraph");
  f.Control("_upWall", _upWall, "GGraph");
  f.Control("_upWall1", _upWall1, "GGraph");
  f.Control("_downWall", _downWall, "GGraph");
  f.Control("_downWall1", _downWall1, "GGraph");
  f.Control("_downWall2", _downWall2, "GGraph");
  f.Control("_leftWall", _leftWall, "GGraph");
  f.Control("_rightWall1", _rightWall1, "GGraph");
  f.Control("_rightWall2", _rightWall2, "GGraph");
  f.Control("_rightWall3", _rightWall3, "GGraph");
  f.Control("_rightWall4", _rightWall4, "GGraph");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame69Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  // The playfield's controls are bound against _widget itself, so this has to wait until the base
  // class has had its turn at setting _widget.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  _playerUp = _player ? dynamic_cast<platform::GComponent*>(_player->GetChild("playerUp")) : nullptr;
  platform::GObject* down = _player ? _player->GetChild("playerDown") : nullptr;
  // Only an object whose type name is exactly GObject is accepted; a derived control of the same
  // name leaves the field null.
  _playerDown = down && std::string_view(down->TypeName()) == "GObject" ? down : nullptr;
  _gunMuzzle = _playerUp ? dynamic_cast<platform::GGraph*>(_playerUp->GetChild("gun")) : nullptr;
  _gunAnchor = _playerUp ? dynamic_cast<platform::GGraph*>(_playerUp->GetChild("gunAnchor")) : nullptr;
  if (_widget && _gameArea && _player && _playerUp) {
    if (_resultPanel) _resultPanel->SetVisible(false);
  } else {
    core::Log::Error("MiniGame69Dialog: 关键组件未绑定");
  }
}

void MiniGame69Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  // Levels arrive counted from zero: level 0 is kept as 1.
  _curLevel = level + 1;
  InitGameConfig();
  InitGameElements();
}

void MiniGame69Dialog::InitGameConfig() {
  _isGameOver = false;
  // Starting from a full interval puts the first taunt three seconds into play rather than on the
  // first frame.
  _enemyTauntTimer = _enemyTauntInterval;
}

void MiniGame69Dialog::InitGameElements() {
  InitPlayer();
  InitWalls();
  // Drops listeners from an earlier Assign; otherwise a second call would leave two click handlers
  // and fire two bullets per tap.
  Unsubscribe();
  // The aim follows the finger anywhere on the screen: the stage's own move handler.
  touchMove_ = platform::Stage::Inst().OnTouchMove().Add([this](platform::EventContext& ctx) {
    // The pointer form of any_cast yields null instead of throwing when the event carries no int,
    // and touch 0 is used then.
    const int* id = std::any_cast<int>(&ctx.data);
    const auto [x, y] = platform::Stage::Inst().TouchPosition(id ? *id : 0);
    OnTouchMove({x, y});
  });
  if (_gameArea) {
    _gameArea->SetTouchable(true);
    click_ = _gameArea->OnClick().Add([this](platform::EventContext&) { OnMouseClick(); });
  }
}

// Measures the angle from the gunner's origin to the muzzle, which aiming later subtracts. A
// muzzle 50 right of and 50 above the gunner gives atan2(-50, 50), which is -45 degrees, and -135
// for the flipped offset. It reads the current pose, so a turned upper body would change the
// result.
void MiniGame69Dialog::InitPlayer() {
  if (!_gunMuzzle || !_player) {
    _gunInitialAngleOffset = _gunInitialAngleOffsetFlipped = 0;
    core::Log::Warn("MiniGame69Dialog: 枪口组件未找到，使用默认角度偏移");
    return;
  }
  const platform::Vector2 muzzle = PositionOf(_gunMuzzle), gunner = PositionOf(_player);
  _gunInitialAngleOffset = std::atan2(muzzle.y - gunner.y, muzzle.x - gunner.x) * detail_MiniGame69Dialog::kDegPerRad;
  _gunInitialAngleOffsetFlipped = _gunInitialAngleOffset - 90;
}

// Fills four parallel lists in which one index means the same wall, so they must be filled and
// cleared together. The rectangles are taken once, here: a wall that moves later, as it does while
// shaking, keeps its collision box.
void MiniGame69Dialog::InitWalls() {
  _walls.clear();
  _wallNormals.clear();
  _wallRects.clear();
  _wallSides.clear();
  struct Row {
    platform::GObject* wall;
    platform::Vector2 normal;
    Side side;
  };
  const Row rows[] = {{_upWall, {0, -1}, Side::Below},    {_upWall1, {0, -1}, Side::Below},   {_downWall, {0, 1}, Side::Above},
                      {_downWall1, {0, 1}, Side::Above},  {_downWall2, {0, 1}, Side::Above},  {_leftWall, {1, 0}, Side::Right},
                      {_rightWall1, {-1, 0}, Side::Left}, {_rightWall2, {-1, 0}, Side::Left}, {_rightWall3, {-1, 0}, Side::Left},
                      {_rightWall4, {-1, 0}, Side::Left}};
  for (const Row& row : rows) {
    // An unbound wall is left out of all four lists, which keeps the indices aligned.
    if (!row.wall) continue;
    const platform::Vector2 at = PositionOf(row.wall);
    _walls.push_back(row.wall);
    _wallNormals.push_back(row.normal);
    _wallRects.emplace_back(at.x, at.y, row.wall->Width(), row.wall->Height());
    _wallSides.push_back(row.side);
  }
}

// For the default local point (0, 0) the object's own turn and scale change nothing; only its
// ancestors' do. That is how the muzzle follows the upper body's rotation and the gunner's
// mirroring. A null object returns `local` unchanged.
platform::Vector2 MiniGame69Dialog::PositionOf(const platform::GObject* obj, platform::Vector2 local) const {
  // Up the parents to the playfield (or the holder of both): each level turns (the upper body
  // by its aim), scales (the gunner's facing) and moves the point.
  const auto up = [this](const platform::GObject* o, platform::Vector2 p, const platform::GObject* stop) {
    for (; o && o != stop && o != _widget; o = o->Parent()) {
      p = detail_MiniGame69Dialog::Turned(p, o->Rotation());
      p = {p.x * o->ScaleX() + o->X(), p.y * o->ScaleY() + o->Y()};
    }
    return std::pair<platform::Vector2, const platform::GObject*>(p, o);
  };
  const auto [p, reached] = up(obj, local, _gameArea);
  // Reaching the playfield on the way up means the point is already in its coordinates.
  if (!obj || reached == _gameArea) return p;
  // Otherwise both were measured in the same outer space and the playfield's origin is subtracted:
  // a gunner at (200, 900) and a playfield at (40, 100) give (160, 800).
  const auto [area, ignored] = up(_gameArea, {}, nullptr);
  return {p.x - area.x, p.y - area.y};
}

// The result is in the coordinates of the object's parent, not converted by PositionOf.
platform::Vector2 MiniGame69Dialog::GetObjectCenter(const platform::GObject* obj) {
  return obj ? platform::Vector2(obj->X() + obj->Width() / 2, obj->Y() + obj->Height() / 2) : platform::Vector2();
}

// Uses 80 percent of half the shorter side, so the circle is smaller than the drawn box: a 10 by
// 10 bullet has radius 4.
float MiniGame69Dialog::GetObjectRadius(const platform::GObject* obj) {
  return obj ? std::min(obj->Width(), obj->Height()) * 0.5f * 0.8f : 0;
}

void MiniGame69Dialog::OnTouchMove(platform::Vector2 stagePos) {
  // _playerUp is looked up inside _player, so a non-null _playerUp also vouches for _player below.
  if (_isGameOver || !_gameArea || !_playerUp) return;
  // The stage point in the playfield: less the playfield's place on the stage.
  platform::Vector2 p = stagePos;
  for (const platform::GObject* o = _gameArea; o; o = o->Parent()) p = {p.x - o->X(), p.y - o->Y()};
  if (p.x < 0 || p.y < 0 || p.x > _gameArea->Width() || p.y > _gameArea->Height()) return;
  const platform::Vector2 anchor = PositionOf(_playerAnchor);
  const float a = std::atan2(p.y - anchor.y, p.x - anchor.x) * detail_MiniGame69Dialog::kDegPerRad;
  float b = std::fmod(a, 360.0f);
  if (b > 180) b -= 360;
  if (b < -180) b += 360;
  // Only the facing depends on this wrapped angle; straight up and straight down, at exactly 90
  // either way, count as facing right.
  if (b > 90 || b < -90) {
    _player->SetScale(-1, _player->ScaleY());
    // Mirroring by a scale of -1 reverses the visible sense of rotation, hence the negated angle.
    _playerUp->SetRotation(std::clamp(-(a - _gunInitialAngleOffsetFlipped), -kMaxTurn, kMaxTurn));
  } else {
    _player->SetScale(1, _player->ScaleY());
    // With a rest angle of -10, a finger at 20 degrees turns the body by 30, while one at 60 asks
    // for 70 and gets kMaxTurn.
    _playerUp->SetRotation(std::clamp(a - _gunInitialAngleOffset, -kMaxTurn, kMaxTurn));
  }
}

void MiniGame69Dialog::OnMouseClick() {
  if (!_isGameOver) ShootBullet();
}

void MiniGame69Dialog::ShootBullet() {
  if (!_gameArea) return;
  const platform::Vector2 m = PositionOf(_gunMuzzle), g = PositionOf(_gunAnchor);
  // The shot follows the gun from its anchor to the muzzle, not the finger, so the turn limit
  // holds for bullets too.
  const platform::Vector2 direction = detail_MiniGame69Dialog::Normalized({m.x - g.x, m.y - g.y});
  auto bullet = std::dynamic_pointer_cast<MG73Bullet>(platform::UIPackage::CreateObject("MiniGame69", "Unit_Bullet"));
  // If the package yields no object of the bullet class, a plain one takes its place and play goes
  // on.
  if (!bullet) bullet = std::make_shared<MG73Bullet>();
  bullet->SetSize(detail_MiniGame69Dialog::kBulletSize, detail_MiniGame69Dialog::kBulletSize);
  bullet->SetXY(m.x, m.y);
  bullet->Velocity = {direction.x * _bulletSpeed, direction.y * _bulletSpeed};
  bullet->Speed = _bulletSpeed;
  _gameArea->AddChild(bullet);
  // The move empties `bullet`, so adding it to the playfield has to come first.
  _bullets.push_back(std::move(bullet));
}

void MiniGame69Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  Step(platform::Time::DeltaTime());
}

void MiniGame69Dialog::Step(float dt) {
  if (_isGameOver) return;
  UpdateBullets(dt);
  UpdateEnemy(dt);
  CheckPlayerEnemyCollisions(dt);
}

int MiniGame69Dialog::CheckWallCollisionsBeforeMove(const Rect& r) const {
  for (std::size_t i = 0; i < _wallRects.size(); ++i) {
    const Rect& w = _wallRects[i];
    // The comparisons are strict, so boxes that merely share an edge do not collide. When several
    // walls overlap, the earliest in InitWalls' order decides the bounce.
    if (r.x < w.x + w.width && w.x < r.x + r.width && r.y < w.y + w.height && w.y < r.y + r.height) return static_cast<int>(i);
  }
  return -1;
}

void MiniGame69Dialog::UpdateBullets(float dt) {
  const float areaW = _gameArea ? _gameArea->Width() : 0, areaH = _gameArea ? _gameArea->Height() : 0;
  // Counting down lets RemoveBullet erase entry i without shifting the entries still to be
  // visited, and an empty list ends the loop at once.
  for (std::size_t i = _bullets.size(); i-- > 0;) {
    MG73Bullet& b = *_bullets[i];
    const float w = b.Width(), h = b.Height();
    const float nx = b.X() + b.Velocity.x * dt, ny = b.Y() + b.Velocity.y * dt;
    // The wall test uses the position the bullet would have next, so a blocked move is never
    // carried out.
    const int hit = CheckWallCollisionsBeforeMove(Rect(nx, ny, w, h));
    if (hit >= 0) {
      const auto k = static_cast<std::size_t>(hit);
      platform::Vector2 v = detail_MiniGame69Dialog::Normalized(b.Velocity);
      const platform::Vector2 n = _wallNormals[k];
      const float dot = v.x * n.x + v.y * n.y;
      // Mirrors the direction about the wall: (0.6, -0.8) with normal (0, -1) has dot 0.8 and
      // becomes (0.6, 0.8). The normal enters twice, so its sign does not matter; _wallSides
      // decides where the bullet ends up.
      v = {v.x - 2 * dot * n.x, v.y - 2 * dot * n.y};
      // Rebuilding from Speed keeps rounding errors from building up over many bounces.
      b.Velocity = {v.x * b.Speed, v.y * b.Speed};
      const Rect& r = _wallRects[k];
      // Moves the bullet clear of the wall, since one still overlapping next frame would be
      // reflected straight back. Under a wall at y 100 and 20 high it lands at y 130. The other
      // coordinate keeps its old value for this frame.
      switch (_wallSides[k]) {
        case Side::Below:
          b.SetXY(b.X(), r.y + r.height + detail_MiniGame69Dialog::kPutBack);
          break;
        case Side::Above:
          b.SetXY(b.X(), r.y - h - detail_MiniGame69Dialog::kPutBack);
          break;
        case Side::Right:
          b.SetXY(r.x + r.width + detail_MiniGame69Dialog::kPutBack, b.Y());
          break;
        case Side::Left:
          b.SetXY(r.x - w - detail_MiniGame69Dialog::kPutBack, b.Y());
          break;
      }
      PlayWallShakeEffect(_walls[k], _wallSides[k] == Side::Right || _wallSides[k] == Side::Left);
      continue;
    }
    b.SetXY(nx, ny);
    // A bullet goes only once its whole box is outside the playfield. The reference `b` must not
    // be used after RemoveBullet.
    if (nx > areaW || nx + w < 0 || ny > areaH || ny + h < 0) RemoveBullet(i);
  }
}

void MiniGame69Dialog::PlayWallShakeEffect(platform::GObject* wall, bool alongX) {
  const float x = wall->X(), y = wall->Y();
  // Only the path's x is used, as an offset of at most 2 units, and it is applied along whichever
  // axis the bullet struck.
  const platform::GPath path(platform::GPath::Kind::Straight, {{0, 0}, {2, 0}, {-2, 0}, {0, 0}});
  Keep(platform::GTween::ToPath(path, 0.15))->OnUpdate([wall, x, y, alongX](platform::Vector2 d) {
    if (alongX) {
      wall->SetXY(x + d.x, y);
    } else {
      wall->SetXY(x, y + d.x);
    }
  });
}

void MiniGame69Dialog::UpdateEnemy(float dt) {
  _enemyTauntTimer -= dt;
  if (_enemyTauntTimer > 0) return;
  // The timer restarts from the full interval instead of carrying the overshoot, so one long frame
  // gives a single taunt.
  _enemyTauntTimer = _enemyTauntInterval;
  if (!_enemy) return;
  platform::GObject* enemy = _enemy;
  const platform::GPath path(platform::GPath::Kind::Straight, {{1, 0}, {1.2f, 0}, {1, 0}});
  Keep(platform::GTween::ToPath(path, 0.6))->OnUpdate([enemy](platform::Vector2 s) { enemy->SetScale(s.x, s.x); });
}

void MiniGame69Dialog::CheckPlayerEnemyCollisions(float dt) {
  // The two circles, each widened by a bullet's radius in the loop.
  const platform::Vector2 gunner = _player ? platform::Vector2(_player->X(), _player->Y()) : platform::Vector2();
  const float gunnerRadius = GetObjectRadius(_player);
  const platform::Vector2 enemyCentre = GetObjectCenter(_enemy);
  const float enemyRadius = GetObjectRadius(_enemy);
  // Cheap first: the box around the segment must come within the circle's radius.
  const auto near = [](platform::Vector2 from, platform::Vector2 to, platform::Vector2 c, float r) {
    return std::min(from.x, to.x) - r <= c.x && c.x <= std::max(from.x, to.x) + r && std::min(from.y, to.y) - r <= c.y &&
           c.y <= std::max(from.y, to.y) + r;
  };
  for (std::size_t i = _bullets.size(); i-- > 0;) {
    const MG73Bullet& b = *_bullets[i];
    const platform::Vector2 to(b.X(), b.Y());
    // Testing the whole step rather than its end point catches fast bullets: at 500 units a second
    // a frame of 0.1 s covers 50 units, enough to leap over a small circle.
    const platform::Vector2 from(to.x - b.Velocity.x * dt, to.y - b.Velocity.y * dt);
    const float own = GetObjectRadius(&b);
    // The gunner is tested first, so a bullet whose step meets both circles loses the game.
    if (_player && near(from, to, gunner, gunnerRadius + own) && SegmentMeetsCircle(from, to, gunner, gunnerRadius + own)) {
      RemoveBullet(i);
      GameOver(false);
      return;
    }
    if (_enemy && near(from, to, enemyCentre, enemyRadius + own) &&
        SegmentMeetsCircle(from, to, enemyCentre, enemyRadius + own)) {
      platform::GObject* enemy = _enemy;
      Keep(platform::GTween::To(1.0f, 0.0f, 0.5))
          ->OnUpdate([enemy](platform::Vector2 s) { enemy->SetScale(s.x, s.x); })
          .OnComplete([enemy] { enemy->SetVisible(false); });
      RemoveBullet(i);
      GameOver(true);
      // Leaving at once keeps a second bullet in the same frame from reporting another result.
      return;
    }
  }
}

void MiniGame69Dialog::RemoveBullet(std::size_t index) {
  // This copy keeps the bullet alive after the erase, until it has been detached from its parent.
  const std::shared_ptr<MG73Bullet> b = _bullets[index];
  _bullets.erase(_bullets.begin() + static_cast<std::ptrdiff_t>(index));
  b->RemoveFromParent();
}

void MiniGame69Dialog::GameOver(bool win) {
  _isGameOver = true;
  if (_enemy) Keep(_enemy->TweenRotate(360, 1.0));
  Finish(win, ResultDelay::Tween(1));
}

void MiniGame69Dialog::Unsubscribe() {
  if (touchMove_) platform::Stage::Inst().OnTouchMove().Remove(touchMove_);
  if (_gameArea && click_) _gameArea->OnClick().Remove(click_);
  // Zero stands for no listener, which makes repeated calls harmless.
  touchMove_ = click_ = 0;
}

MiniGame69Dialog::~MiniGame69Dialog() {
  // The stage is a global that can outlive the dialog, and its handler captured `this`. The click
  // handler is left alone, because removing it would mean going through the raw _gameArea pointer.
  if (touchMove_) platform::Stage::Inst().OnTouchMove().Remove(touchMove_);
}

void MiniGame69Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  Unsubscribe();
  for (const auto& b : _bullets) b->RemoveFromParent();
  // _walls holds plain pointers, so the walls are detached before the lists are emptied.
  for (platform::GObject* wall : _walls) wall->RemoveFromParent();
  _bullets.clear();
  _walls.clear();
  _wallNormals.clear();
  _wallRects.clear();
  _wallSides.clear();
}

}  // namespace minigame::mg69
