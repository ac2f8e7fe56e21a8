/*
 * Turns a vertical drag into the thrower's tilt and, on release, launches a bullet along a
 * parabola. Dialog, bullets and collision code share their state through static members of
 * MiniGame25Helper, which Assign fills and OnClose empties. Each frame the dialog updates the
 * bullets in flight. A bullet that meets a wall, the hole or an enemy is destroyed there and its
 * blast removes the enemies in range. When no enemy is left, the helper reports the win back to
 * the dialog, whose result panel follows a second later.
 */
#include "minigame/arcade/throwing/MiniGame25Dialog.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/arcade/contact/PivotBox.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg25 {

namespace detail_MiniGame25Dialog {

// 180 divided by pi: degrees are divided by it, radians multiplied.
constexpr float kDegPerRad = 57.29578f;
constexpr float kBlastRange = 150;

platform::Vector2 PosOf(const platform::GObject* o) { return o ? platform::Vector2(o->X(), o->Y()) : platform::Vector2(); }

// The touch id is read from the event data. The pointer form of any_cast gives null instead of
// throwing when the data is no int, and id 0 is used then.
platform::Vector2 TouchAt(const platform::EventContext& ctx) {
  const int* id = std::any_cast<int>(&ctx.data);
  const auto [x, y] = platform::Stage::Inst().TouchPosition(id ? *id : 0);
  return {x, y};
}

// Compares addresses without reading through the pointer.
bool InFlight(const MiniGame25Bullet* bullet) {
  const auto& list = MiniGame25Helper::BulletList;
  return std::any_of(list.begin(), list.end(), [bullet](const auto& b) { return b.get() == bullet; });
}

}  // namespace detail_MiniGame25Dialog

// ---- MiniGame25Bullet ----

MiniGame25Bullet* MiniGame25Bullet::SpawnBullet(platform::Vector2 initPos) {
  auto bullet = std::dynamic_pointer_cast<MiniGame25Bullet>(platform::UIPackage::CreateObject("MiniGame25", "Unit_bullet"));
  // Without a package object of this class the throw still goes on, with a bare bullet.
  if (!bullet) bullet = std::make_shared<MiniGame25Bullet>();
  bullet->_creatTime = platform::Time::RealtimeSinceStartup();
  if (MiniGame25Helper::ResRoot) MiniGame25Helper::ResRoot->AddChild(bullet);
  MiniGame25Helper::BulletList.push_back(bullet);
  bullet->SetXY(initPos.x, initPos.y);
  bullet->startPos = bullet->lastPos = initPos;
  bullet->time = 0;
  // Angle is in degrees, and a negative one points up because y grows downward: -20 gives a y
  // factor of about -0.34.
  const float rad = MiniGame25Helper::Angle / detail_MiniGame25Dialog::kDegPerRad;
  bullet->moveSpeed = {std::cos(rad) * MiniGame25Helper::Power, std::sin(rad) * MiniGame25Helper::Power};
  return bullet.get();
}

// A bullet no longer in the list is left alone, so a second call does nothing. The local owner
// keeps the object alive through Dispose after the list has let go of it.
void MiniGame25Bullet::DestroyBullet(MiniGame25Bullet* bullet) {
  auto& list = MiniGame25Helper::BulletList;
  const auto it = std::find_if(list.begin(), list.end(), [bullet](const auto& b) { return b.get() == bullet; });
  if (it == list.end()) return;
  const std::shared_ptr<MiniGame25Bullet> keep = *it;
  list.erase(it);
  keep->Dispose();
}

void MiniGame25Bullet::ClearAllBullets() {
  // The list is emptied before the first Dispose, so nothing called from there finds a bullet that
  // is being cleared. A moved-from vector has no guaranteed content, hence the clear.
  const auto list = std::move(MiniGame25Helper::BulletList);
  MiniGame25Helper::BulletList.clear();
  for (const auto& b : list) b->Dispose();
}

void MiniGame25Bullet::Update() {
  // False means the bullet has just been destroyed and must neither move nor hit.
  if (!CheckDestroy()) return;
  CheckMoveToTarget();
  CheckAttackTarget();
}

bool MiniGame25Bullet::CheckDestroy() {
  // The lifetime is measured in real time, whereas the flight advances by frame time.
  if (platform::Time::RealtimeSinceStartup() <= _creatTime + _destroyTime) return true;
  DestroyBullet(this);
  return false;
}

// Computed from the start point and the whole flight time, not added up step by step, so uneven
// frames do not bend the curve. The throw angle enters through moveSpeed.y.
platform::Vector2 MiniGame25Bullet::GetProjectilePosition(float t) const {
  return {startPos.x + t * initialVelocityX, startPos.y + t * (initialVelocityY * moveSpeed.y) + t * t * (gravity * 0.5f)};
}

void MiniGame25Bullet::CheckMoveToTarget() {
  time += platform::Time::DeltaTime();
  const platform::Vector2 p = GetProjectilePosition(time);
  const float dx = p.x - lastPos.x, dy = p.y - lastPos.y;
  // Turns the bullet along its path. A step this close to zero has no direction, and atan2 of two
  // zeros would snap the rotation to 0.
  if (dx * dx + dy * dy >= 1e-10f) SetRotation(std::atan2(dy, dx) * detail_MiniGame25Dialog::kDegPerRad);
  SetXY(p.x, p.y);
  lastPos = p;
}

// The first overlap ends the bullet, so it sets off one blast at most. If it touches several
// targets, the order of WallLst decides, with the hole in front. The loop runs on a copy because
// the blast takes enemies out of WallLst.
void MiniGame25Bullet::CheckAttackTarget() {
  const std::vector<platform::GObject*> walls = MiniGame25Helper::WallLst;
  for (platform::GObject* wall : walls) {
    if (!MiniGame25Helper::CheckCollision(this, wall)) continue;
    // Position and an owning pointer are taken before DestroyBullet, since the list may hold the
    // last other reference and the code below still runs in this object.
    const platform::Vector2 at(X(), Y());
    const std::shared_ptr<platform::GObject> keep = shared_from_this();
    DestroyBullet(this);
    if (platform::GLoader3D* fx = MiniGame25Helper::Explosion) {
      fx->SetXY(at.x, at.y);
      fx->SetVisible(false);
      fx->SetVisible(true);
    }
    platform::Controller* state = MiniGame25Helper::State;
    if (wall == MiniGame25Helper::Hole && state && state->PageCount() > 1) state->SetSelectedIndex(1);
    // Any target sets off the blast, so a hit on a plain wall can still remove an enemy nearby.
    MiniGame25Helper::CheckDestroyEnemy(at);
    return;
  }
}

// ---- MiniGame25Helper ----

bool MiniGame25Helper::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  return contact::PivotBoxesOverlap(a, b);
}

bool MiniGame25Helper::CheckDistance(platform::Vector2 a, platform::Vector2 b, float range) {
  return std::hypot(a.x - b.x, a.y - b.y) <= range;
}

void MiniGame25Helper::CheckDestroyEnemy(platform::Vector2 pos) {
  // Runs backward so that erasing an entry does not shift those still to be visited. The distance
  // goes from the enemy's position to the impact, limit included: an offset of (90, 120) is
  // exactly 150 and counts, while (100, 120) is about 156 and does not.
  for (std::size_t i = EnemyLst.size(); i-- > 0;) {
    platform::GObject* enemy = EnemyLst[i];
    if (!CheckDistance(detail_MiniGame25Dialog::PosOf(enemy), pos, detail_MiniGame25Dialog::kBlastRange)) continue;
    EnemyLst.erase(EnemyLst.begin() + static_cast<std::ptrdiff_t>(i));
    // An enemy is also a collision target. Left in WallLst, it would go on stopping bullets while
    // invisible.
    WallLst.erase(std::remove(WallLst.begin(), WallLst.end(), enemy), WallLst.end());
    enemy->SetAlpha(0);
  }
  // A blast after the last enemy has gone gets past this line too and reports the win again, which
  // GameResult handles.
  if (!EnemyLst.empty()) return;
  SetGameResult(true);
  MiniGame25Bullet::ClearAllBullets();
}

void MiniGame25Helper::SetGameResult(bool isWin) {
  if (Game) Game->GameResult(isWin);
}

// ---- MiniGame25Dialog ----

void MiniGame25Dialog::RegisterItems() {
  // Lets SpawnBullet's cast succeed on the package object.
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame25Bullet::kUrl, [] { return std::make_shared<MiniGame25Bullet>(); });
}

MiniGame25Dialog::~MiniGame25Dialog() {
  Unsubscribe();
  // Another dialog may have put itself in Game since, and its pointer must stay.
  if (MiniGame25Helper::Game == this) MiniGame25Helper::Game = nullptr;
}

platform::Task<bool> MiniGame25Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame25Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Controller("_state", _state);
  f.Control("_enemy1", _enemy1, "GLoader");
  f.Control("_enemy2", _enemy2, "GLoader");
  f.Control("_hole", _hole, "GLoader");
  f.Control("_player", _player, "GComponent");
  f.Control("_explosion", _explosion, "GLoader3D");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame25Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (Content) {
    // The drag covers the whole screen: the dialog's root takes the touches.
    Content->SetTouchable(true);
    using detail_MiniGame25Dialog::TouchAt;
    touchBegin_ = Content->OnTouchBegin().Add([this](platform::EventContext& ctx) { OnTouchBegin(TouchAt(ctx)); });
    touchMove_ = Content->OnTouchMove().Add([this](platform::EventContext& ctx) { OnTouchMove(TouchAt(ctx)); });
    touchEnd_ = Content->OnTouchEnd().Add([this](platform::EventContext&) { OnTouchEnd(); });
  }
  // The controller belongs to the thrower, so _player has to be bound first.
  _parabola = _player ? _player->GetController("parabola") : nullptr;
}

void MiniGame25Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  _curLevel = level + 1;
  // Leftover bullets go before the lists are refilled, so none can strike the new targets.
  MiniGame25Bullet::ClearAllBullets();
  MiniGame25Helper::Game = this;
  MiniGame25Helper::CurLevel = _curLevel;
  MiniGame25Helper::IsGameOver = false;
  MiniGame25Helper::Angle = 0;
  MiniGame25Helper::MiniGameAward = miniGameAward();
  MiniGame25Helper::EnemyLst.clear();
  MiniGame25Helper::WallLst.clear();
  if (_hole) MiniGame25Helper::WallLst.push_back(_hole);
  // Enemies enter both lists: WallLst makes bullets collide with them, EnemyLst counts what is
  // left to win.
  for (platform::GObject* enemy : {_enemy1, _enemy2}) {
    if (!enemy) continue;
    MiniGame25Helper::WallLst.push_back(enemy);
    MiniGame25Helper::EnemyLst.push_back(enemy);
  }
  // Looks for wall1 to wall5 and skips names the playfield lacks.
  for (int i = 1; i <= 5; ++i) {
    if (platform::GObject* wall = _widget ? _widget->GetChild("wall" + std::to_string(i)) : nullptr) {
      MiniGame25Helper::WallLst.push_back(wall);
    }
  }
  MiniGame25Helper::State = _state;
  MiniGame25Helper::Hole = _hole;
  MiniGame25Helper::ResRoot = _resRoot;
  MiniGame25Helper::Explosion = _explosion;
  if (_explosion) _explosion->SetVisible(false);
  SetEnemyPos();
  SetParabola(1);
}

// Layouts alternate, odd levels taking the first, so _curLevel must be set beforehand.
void MiniGame25Dialog::SetEnemyPos() {
  const auto& layout = _curLevel % 2 == 1 ? enemyPos1 : enemyPos2;
  if (_enemy1) _enemy1->SetXY(layout[0].x, layout[0].y);
  if (_enemy2) _enemy2->SetXY(layout[1].x, layout[1].y);
}

void MiniGame25Dialog::SetParabola(int parabolaIndex) {
  if (_parabola && parabolaIndex >= 0 && parabolaIndex < _parabola->PageCount()) _parabola->SetSelectedIndex(parabolaIndex);
}

void MiniGame25Dialog::OnTouchBegin(platform::Vector2 pos) {
  _isDragging = true;
  // The first move is measured from here, so the thrower does not jump to the finger.
  lastPos = pos;
  SetParabola(0);
}

void MiniGame25Dialog::OnTouchMove(platform::Vector2 pos) {
  if (_isDragging) SetRotation(pos);
}

void MiniGame25Dialog::SetRotation(platform::Vector2 pos) {
  // The tilt is the thrower's own rotation.
  const float r = (_player ? _player->Rotation() : 0) + (pos.y - lastPos.y) * MiniGame25Helper::RotationSpeed;
  // Moves on even when the tilt is clamped, so dragging back from a limit responds at once.
  lastPos = pos;
  const float tilt = std::clamp(r, kMinTilt, kMaxTilt);
  if (_player) _player->SetRotation(tilt);
  // The throw points 20 degrees above the tilt: tilt 0 gives -20, and tilt 20 gives a level throw.
  MiniGame25Helper::Angle = tilt - 20;
}

void MiniGame25Dialog::OnTouchEnd() {
  // A release without a drag begun here throws nothing.
  if (!_isDragging) return;
  _isDragging = false;
  SetParabola(1);
  if (!_player) return;
  // The thrower's point (60, -50), turned with the thrower, in ResRoot (a sibling of the
  // thrower in the playfield).
  const float rad = _player->Rotation() / detail_MiniGame25Dialog::kDegPerRad;
  const float c = std::cos(rad), s = std::sin(rad);
  const platform::Vector2 root = detail_MiniGame25Dialog::PosOf(_resRoot);
  // Unturned, the offset is (60, -50); at 90 degrees, with c = 0 and s = 1, it becomes (50, 60).
  // Subtracting the root's position gives coordinates local to ResRoot.
  const platform::Vector2 at(_player->X() + 60 * c + 50 * s - root.x, _player->Y() + 60 * s - 50 * c - root.y);
  MiniGame25Bullet::SpawnBullet(at);
}

void MiniGame25Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (MiniGame25Helper::IsGameOver || LevelMissing()) return;
  // The copy allows bullets to leave the list during the loop and keeps each alive through its own
  // Update. InFlight then skips those that an earlier bullet's win has cleared.
  const std::vector<std::shared_ptr<MiniGame25Bullet>> bullets = MiniGame25Helper::BulletList;
  for (const auto& b : bullets) {
    if (MiniGame25Helper::IsGameOver) break;
    if (detail_MiniGame25Dialog::InFlight(b.get())) b->Update();
  }
}

void MiniGame25Dialog::GameResult(bool isWin) {
  if (Finish(isWin, ResultDelay::Tween(1))) return;
  // A second win inside the result's second: the panel stays, the report goes out again (the
  // framework sends it while the server's push has not yet raised the stored progress).
  if (isWin && IsWon()) Later(1, [this] { ShowResult(true); });
}

// The flag is raised here and not in GameResult, so bullets fly on in the second before the panel,
// and another win can still arrive then.
void MiniGame25Dialog::ShowResult(bool isWin) {
  if (IsClosed()) return;
  MiniGame25Helper::IsGameOver = true;
  ArcadeGameDialog::ShowResult(isWin);
}

// Runs from both OnClose and the destructor; zeroed ids make the second run do nothing.
void MiniGame25Dialog::Unsubscribe() {
  if (Content) {
    if (touchBegin_) Content->OnTouchBegin().Remove(touchBegin_);
    if (touchMove_) Content->OnTouchMove().Remove(touchMove_);
    if (touchEnd_) Content->OnTouchEnd().Remove(touchEnd_);
  }
  touchBegin_ = touchMove_ = touchEnd_ = 0;
}

// The helper's statics outlive the dialog, so pointers to its controls are dropped here.
void MiniGame25Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  MiniGame25Bullet::ClearAllBullets();
  MiniGame25Helper::WallLst.clear();
  MiniGame25Helper::EnemyLst.clear();
  MiniGame25Helper::State = nullptr;
  MiniGame25Helper::Hole = nullptr;
  MiniGame25Helper::ResRoot = nullptr;
  MiniGame25Helper::Explosion = nullptr;
  if (MiniGame25Helper::Game == this) MiniGame25Helper::Game = nullptr;
  Unsubscribe();
}

}  // namespace minigame::mg25
