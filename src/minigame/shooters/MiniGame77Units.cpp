/*
 * Holds the moving pieces of the game and the static state they share. The panel releases enemies
 * one behind another and moves them along a path measured by length; tower cells fire bullets into
 * the same panel, and a bullet that hits takes health from one enemy. When a group's summed health
 * is gone, its removal is scheduled, and that removal is what counts the kills. The lists in
 * MiniGame77Helper link these steps, so Reset has to run before a game and Close after it.
 */
#include "minigame/shooters/MiniGame77Units.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

namespace detail_MiniGame77Units {

// The point of `obj`'s own coordinates in the root's: the positions up the parent chain.
platform::Vector2 ToRoot(const platform::GObject& obj, platform::Vector2 p) {
  for (const platform::GObject* o = &obj; o; o = o->Parent()) p = p + platform::Vector2{o->X(), o->Y()};
  return p;
}

}  // namespace detail_MiniGame77Units

// ---- Static state ----

void MiniGame77Helper::Reset() {
  // Callbacks still waiting from the previous game hold the old token and stop at it. A cancelled
  // source stays cancelled, so the new game needs a fresh one.
  scope_.Cancel();
  scope_ = platform::CancellationTokenSource();
  monsterList.clear();
  towerList.clear();
  bulletList.clear();
  totalEnemiesSpawned = 0;
  totalEnemiesKilled = 0;
}

void MiniGame77Helper::Close() {
  scope_.Cancel();
  monsterList.clear();
  towerList.clear();
  Tower77Bullet::ClearAllBullets();
  gameDialog = nullptr;
  isGaming = false;
}

// Sums the enemies currently listed, so a group with none gives 0. The same sum feeds the label
// and decides whether the group is finished.
std::int32_t MiniGame77Helper::GetGroupBlood(std::int32_t group) {
  std::int32_t sum = 0;
  for (const auto& unit : monsterList)
    if (unit && unit->nGroup == group) sum += unit->_curHp;
  return sum;
}

bool MiniGame77Helper::CheckCollision(const platform::GObject& a, const platform::GObject& b) {
  // Measures between the objects' own positions, not their outlines, so both must have the same
  // parent; bullets and enemies are both children of the panel. An offset of (36, 48) is exactly
  // 60 and still hits.
  const float dx = a.X() - b.X(), dy = a.Y() - b.Y();
  return std::sqrt(dx * dx + dy * dy) <= 60.0f;
}

// ---- Path ----

Enemy77BuildData::Enemy77BuildData(std::vector<platform::Vector2> points) : _points(std::move(points)) {
  if (!_points.empty()) CalculateDistances();
}

// Stores the running length at each point: legs of 100 and 300 give 0, 100, 400 and a total of
// 400.
void Enemy77BuildData::CalculateDistances() {
  _distances = {0.0f};
  for (std::size_t i = 1; i < _points.size(); ++i)
    _distances.push_back(_distances.back() + platform::Vector2::Distance(_points[i - 1], _points[i]));
  _totalDistance = _distances.back();
}

// Takes t as a share of the whole length, so an enemy keeps its speed whatever the spacing of the
// markers. With lengths 0, 100, 400 and t = 0.5 the target is 200: the first leg ends at 100 and
// is passed, and the point lies a third of the way along the second.
platform::Vector2 Enemy77BuildData::Evaluate(float t) const {
  if (_points.empty()) return {0, 0};
  // Enemies waiting their turn have a negative value and stand on the first point.
  if (_points.size() == 1 || t <= 0) return _points.front();
  if (t >= 1) return _points.back();
  if (_totalDistance <= 0) return _points.front();
  const float target = _totalDistance * t;
  for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
    if (_distances[i + 1] < target) continue;
    const float length = _distances[i + 1] - _distances[i];
    // Two markers on the same spot give a leg of length 0, which must not become the divisor
    // below.
    if (length <= 0) return _points[i];
    const float u = std::clamp((target - _distances[i]) / length, 0.0f, 1.0f);
    return _points[i] + (_points[i + 1] - _points[i]) * u;
  }
  return _points.back();
}

// ---- Label ----

void Enemy77Hp::ConstructFromResource() { _blood = dynamic_cast<platform::GTextField*>(GetChild("blood")); }

void Enemy77Hp::ShowBlood(std::int32_t bloodAmount) {
  if (_blood) _blood->SetText(std::to_string(bloodAmount));
  // 0 is red, 1 to 10 orange and 11 or more green.
  color_ = bloodAmount < 1 ? "#FF0000" : bloodAmount <= 10 ? "#FFAA00" : "#00FF00";
  if (_blood) _blood->SetVar("color", color_);
}

// ---- Enemy ----

void Enemy77Unit::ConstructFromResource() { _animation = GetChild("animation"); }

void Enemy77Unit::RefreshBloodShow(std::int32_t group) {
  if (!MiniGame77Helper::enemyMovePanel) return;
  // The group shares one label. The sum can be below zero here, because TakeDamage refreshes
  // before it sets an overdrawn enemy back to 0: 3 health hit for 5 counts as -2.
  if (Enemy77Hp* label = MiniGame77Helper::enemyMovePanel->Label(group))
    label->ShowBlood(std::max(MiniGame77Helper::GetGroupBlood(group), 0));
}

void Enemy77Unit::TakeDamage(std::int32_t damage) {
  _curHp -= damage;
  hurtDamage += damage;
  RefreshBloodShow(nGroup);
  if (_curHp > 0) return;
  // Set to 0 before the group is summed, so that excess damage on one enemy does not cancel the
  // health of its companions.
  _curHp = 0;
  // CheckLive returns at once for an enemy already marked dead, so it has to run before isDead is
  // set; the other order would never schedule the removal. An enemy that dies while companions
  // still have health is just marked and stays on the path until the whole group goes.
  if (MiniGame77Helper::GetGroupBlood(nGroup) < 1 && !isDead) CheckLive();
  isDead = true;
}

void Enemy77Unit::CheckLive() {
  RefreshBloodShow(nGroup);
  if (MiniGame77Helper::GetGroupBlood(nGroup) > 0 || isDead) return;
  isDead = true;
  const std::int32_t group = nGroup;
  const platform::CancellationToken token = MiniGame77Helper::Scope();
  std::weak_ptr<Enemy77MovePanel> panel = MiniGame77Helper::enemyMovePanel;
  // The callback carries the group number instead of the enemy, and holds the panel weakly so that
  // the timer does not keep it alive. It does nothing if the game was reset or closed meanwhile,
  // or if another panel has become the current one.
  platform::Timers::CallLater(0.2, [token, panel, group] {
    if (token.IsCancellationRequested()) return;
    if (const auto p = panel.lock(); p && p == MiniGame77Helper::enemyMovePanel) p->RemoveUnits(group);
  });
}

// ---- Panel ----

void Enemy77MovePanel::ConstructFromResource() {
  std::vector<platform::Vector2> points;
  for (int i = 1; i <= kMarkers; ++i) {
    platform::GObject* marker = GetChild("n" + std::to_string(i));
    if (!marker) continue;
    // Moves the start of the path sideways by 200 times the direction sign. The marker is moved
    // before its position is read, so the path gets the shifted point. Markers that do not exist
    // are left out, and the path joins their neighbours directly.
    if (i == 1) marker->SetXY(marker->X() + 200.0f * static_cast<float>(MiniGame77Helper::nSnakeMoveInitDir), marker->Y());
    points.push_back({marker->X(), marker->Y()});
  }
  _buildData = Enemy77BuildData(std::move(points));
  Reset();
  SetVisible(true);
}

// Clears what the panel itself holds. The shared enemy list and the counters are cleared by
// MiniGame77Helper::Reset, which Assign calls earlier.
void Enemy77MovePanel::Reset() {
  _group = 0;
  _groupCount = 0;
  _gameOver = false;
  for (auto& unit : _enemyUnits)
    if (unit) unit->Dispose();
  _enemyUnits.clear();
  for (auto& [group, label] : _hpDic)
    if (label) label->Dispose();
  _hpDic.clear();
}

void Enemy77MovePanel::UpdatePanel() {
  if (_gameOver) return;
  ReleaseStep();
  MoveStep();
}

void Enemy77MovePanel::NextGroup() {
  ++_group;
  _groupCount = 0;
}

Enemy77Hp* Enemy77MovePanel::Label(std::int32_t group) const {
  const auto it = _hpDic.find(group);
  return it == _hpDic.end() ? nullptr : it->second.get();
}

void Enemy77MovePanel::ReleaseStep() {
  if (_group >= MaxGroupCount) return;
  // A full group hands over to the next one, whose first enemy can be released in this same call.
  // One call releases at most one enemy.
  if (_groupCount >= GroupCountMax) {
    NextGroup();
    if (_group >= MaxGroupCount) return;
  }
  float value = 0;
  if (!_enemyUnits.empty()) {
    const float last = _enemyUnits.back()->value;
    // The last enemy is still waiting at the start, so no other joins the queue yet. Once it has
    // set off, the next one starts one interval behind: with the last at 0.01 and an interval of,
    // say, 0.05, it gets -0.04 and stands on the first point until its value passes 0.
    if (last < 0) return;
    value = last - Enemy77BuildData::Interval;
  }
  auto unit = std::dynamic_pointer_cast<Enemy77Unit>(platform::UIPackage::CreateObjectFromURL(Enemy77Unit::kUrl));
  // Returns before any counter changes, so the same release is tried again in the next frame.
  if (!unit) {
    core::Log::Error("[MiniGame77] no enemy item " + std::string(Enemy77Unit::kUrl));
    return;
  }
  unit->value = value;
  unit->nGroup = _group;
  unit->partCount = _groupCount;
  unit->InitMonsterHp();
  // One enemy of the group carries the label; MoveStep moves the label along with it.
  if (_groupCount == DisplayHpUnitIndex) {
    if (auto label = std::dynamic_pointer_cast<Enemy77Hp>(platform::UIPackage::CreateObjectFromURL(Enemy77Hp::kUrl))) {
      _hpDic[_group] = label;
      AddChild(label);
    }
  }
  ++_groupCount;
  MiniGame77Helper::monsterList.push_back(unit);
  ++MiniGame77Helper::totalEnemiesSpawned;
  AddChild(unit);
  SetChildIndex(unit.get(), 0);
  const platform::Vector2 p = _buildData.Evaluate(unit->value);
  unit->SetXY(p.x, p.y);
  _enemyUnits.push_back(unit);
}

void Enemy77MovePanel::MoveStep() {
  const float dt = platform::Time::DeltaTime();
  for (const auto& unit : _enemyUnits) {
    // The value is the share of the path covered, so the speed is in paths per second and a longer
    // path is walked faster in pixels.
    unit->value += dt * MiniGame77Helper::snakeMoveSpeed;
    const platform::Vector2 p = _buildData.Evaluate(unit->value);
    unit->SetXY(p.x, p.y);
    if (unit->partCount == DisplayHpUnitIndex)
      if (Enemy77Hp* label = Label(unit->nGroup)) label->UpdatePosition(p);
    // The first enemy at the end stops the panel for good; the rest are not moved in this frame.
    // CheckGameOver reads the flag later in the same update.
    if (unit->value >= 1) {
      _gameOver = true;
      return;
    }
  }
}

void Enemy77MovePanel::RemoveUnits(std::int32_t group) {
  auto& list = MiniGame77Helper::monsterList;
  // Runs backwards so that erasing an entry does not shift those still to be visited. The local
  // shared_ptr keeps the enemy alive until it is out of both lists.
  for (std::size_t i = _enemyUnits.size(); i-- > 0;) {
    const auto unit = _enemyUnits[i];
    if (unit->nGroup != group) continue;
    _enemyUnits.erase(_enemyUnits.begin() + static_cast<std::ptrdiff_t>(i));
    RemoveChild(unit.get());
    unit->Dispose();
    std::erase(list, unit);
    ++MiniGame77Helper::totalEnemiesKilled;
  }
  if (const auto it = _hpDic.find(group); it != _hpDic.end()) {
    // Copied before the erase, which destroys the map entry and would leave the iterator invalid.
    const auto label = it->second;
    _hpDic.erase(it);
    label->Dispose();
  }
}

// ---- Board cell ----

void Hero77Unit::ConstructFromResource() {
  _state = GetController("state");
  OnClick().Add([this](platform::EventContext&) {
    if (MiniGame77Helper::gameDialog) MiniGame77Helper::gameDialog->OnUnitClicked(*this);
  });
}

void Hero77Unit::SetState(std::int32_t state) {
  // Values outside the range are pulled to its ends, so 9 becomes a tower and -1 an empty cell.
  // The state is kept even if the controller is missing or has too few pages; then just the
  // picture stays as it was.
  _currentState = std::clamp(state, STATE_EMPTY, STATE_HERO);
  if (_state && _currentState < _state->PageCount()) _state->SetSelectedIndex(_currentState);
  // Listing the tower takes shared_from_this, so the cell must already be owned by a shared_ptr.
  // Entries are not taken out when the state changes, which is why users of the list test IsTower.
  if (_currentState == STATE_HERO)
    MiniGame77Helper::towerList.push_back(std::static_pointer_cast<Hero77Unit>(shared_from_this()));
}

void Hero77Unit::Step() {
  if (IsTower()) ContinueAttack();
}

void Hero77Unit::ContinueAttack() {
  const float now = platform::Time::RealtimeSinceStartup();
  if (!(now > _lastAttackTime + _attackTime)) return;
  CreateBullet();
  // Counts from this shot, not from the time it was due, so a long frame gives one bullet and no
  // burst to catch up.
  _lastAttackTime = now;
}

void Hero77Unit::CreateBullet() {
  platform::Vector2 p = detail_MiniGame77Units::ToRoot(*this, {Width() / 2, Height() / 2});
  // Subtracting the panel's origin turns the cell's centre into panel coordinates, the space the
  // bullet lives in: 243 in the root with the panel at 43 gives 200.
  if (const auto& panel = MiniGame77Helper::enemyMovePanel) p = p - detail_MiniGame77Units::ToRoot(*panel, {0, 0});
  Tower77Bullet::SpawnBullet(p, _damage);
}

void Hero77Unit::Dispose() {
  if (IsTower()) {
    auto& list = MiniGame77Helper::towerList;
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& t) { return t.get() == this; });
    if (it != list.end()) list.erase(it);
  }
  GComponent::Dispose();
}

// ---- Bullet ----

std::shared_ptr<Tower77Bullet> Tower77Bullet::CreateBullet() {
  return std::dynamic_pointer_cast<Tower77Bullet>(platform::UIPackage::CreateObjectFromURL(kUrl));
}

std::shared_ptr<Tower77Bullet> Tower77Bullet::SpawnBullet(platform::Vector2 initPos, std::int32_t damage) {
  if (!MiniGame77Helper::enemyMovePanel) return nullptr;
  auto bullet = CreateBullet();
  if (!bullet) {
    core::Log::Error("[MiniGame77] no bullet item " + std::string(kUrl));
    return nullptr;
  }
  bullet->_createTime = platform::Time::RealtimeSinceStartup();
  bullet->_damage = damage;
  bullet->SetXY(initPos.x, initPos.y);
  bullet->SetSortingOrder(1000);
  MiniGame77Helper::enemyMovePanel->AddChild(bullet);
  MiniGame77Helper::bulletList.push_back(bullet);
  return bullet;
}

void Tower77Bullet::Step() {
  const float dt = platform::Time::DeltaTime();
  // y grows downwards, so a positive vertical speed is subtracted to send the bullet up.
  SetXY(X() + dt * _velocity.x, Y() - dt * _velocity.y);
  // Age is tested before the hit, so an expired bullet does no damage. The return matters, as the
  // bullet is already disposed.
  if (platform::Time::RealtimeSinceStartup() - _createTime > BulletLifeTime) {
    DestroyBullet();
    return;
  }
  CheckEnemyCollision();
}

bool Tower77Bullet::CheckEnemyCollision() {
  for (std::size_t i = 0; i < MiniGame77Helper::monsterList.size(); ++i) {
    const auto unit = MiniGame77Helper::monsterList[i];
    // Dead enemies stay listed until their group is removed, and bullets pass through them. The
    // first live enemy in release order within reach takes the hit, and the bullet is used up.
    if (!unit || unit->isDead || !MiniGame77Helper::CheckCollision(*this, *unit)) continue;
    unit->TakeDamage(_damage);
    DestroyBullet();
    return true;
  }
  return false;
}

void Tower77Bullet::DestroyBullet(const std::shared_ptr<Tower77Bullet>& bullet) {
  if (!bullet) return;
  std::erase(MiniGame77Helper::bulletList, bullet);
  bullet->RemoveFromParent();
  bullet->Dispose();
}

// The temporary shared_ptr keeps the bullet alive while the other overload erases its list entry;
// that entry might otherwise be the last owner of the object whose method is running.
void Tower77Bullet::DestroyBullet() { DestroyBullet(std::static_pointer_cast<Tower77Bullet>(shared_from_this())); }

void Tower77Bullet::ClearAllBullets() {
  // The list is moved out first, so disposing works on a private copy. The clear makes the shared
  // list surely empty, since a moved-from vector has no guaranteed content.
  const auto bullets = std::move(MiniGame77Helper::bulletList);
  MiniGame77Helper::bulletList.clear();
  for (const auto& b : bullets)
    if (b) b->Dispose();
}

// Has to run before any of these items is created; otherwise the factory does not build these
// classes and the casts in Assign, ReleaseStep and CreateBullet give null.
void RegisterMiniGame77Items() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame77/EnemyMovePanel", [] { return std::make_shared<Enemy77MovePanel>(); });
  UIObjectFactory::SetPackageItemExtension(Enemy77Unit::kUrl, [] { return std::make_shared<Enemy77Unit>(); });
  UIObjectFactory::SetPackageItemExtension(Enemy77Hp::kUrl, [] { return std::make_shared<Enemy77Hp>(); });
  UIObjectFactory::SetPackageItemExtension(Hero77Unit::kUrl, [] { return std::make_shared<Hero77Unit>(); });
  UIObjectFactory::SetPackageItemExtension(Tower77Bullet::kUrl, [] { return std::make_shared<Tower77Bullet>(); });
}

}  // namespace minigame
