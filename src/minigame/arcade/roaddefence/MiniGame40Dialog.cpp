/*
 * Runs one round of a two-way road game from a per-frame update. Assign fills the static road
 * lists and the playfield pointer; OnUpdate then moves shots, spawns walkers, resolves contacts,
 * advances building and fires, in that order. Walkers move by their own tweens: a finished leg
 * calls MoveTo, which starts the next leg or raises the static game-over flags that OnUpdate turns
 * into a result. Roads, flags, walker lists and pools are static, shared by all instances, so they
 * are cleared both before a round starts and when it closes.
 */
#include "minigame/arcade/roaddefence/MiniGame40Dialog.h"

#include <algorithm>
#include <cmath>

#include "minigame/arcade/contact/PivotBox.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg40 {

namespace detail_MiniGame40Dialog {

constexpr int kInsertAt = 3;
constexpr float kHouseSpeedUp = 0.75f;

platform::Vector2 PosOf(const platform::GObject* o) { return o ? platform::Vector2(o->X(), o->Y()) : platform::Vector2(); }

// Into the running playfield at the unit's layer, shown.
void PutOnField(const std::shared_ptr<platform::GObject>& unit) {
  platform::GComponent* field = MiniGame40Dialog::Field;
  if (!field) return;
  field->AddChild(unit);
  // AddChild has to come first, as only a present child can be given an index. The cap covers
  // small playfields: with two children before the add, the new one makes three and goes to index
  // 2, not 3.
  field->SetChildIndex(unit.get(), std::min(kInsertAt, field->NumChildren() - 1));
  unit->SetVisible(true);
}

template <class T>
bool TakeOut(std::vector<std::shared_ptr<T>>& list, const T* item) {
  const auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace detail_MiniGame40Dialog

// ---- MiniGame40Unit ----

void MiniGame40Unit::ConstructFromResource() { _state = GetController("state"); }

void MiniGame40Unit::Assign(std::int32_t type) {
  // The type is set first because it picks the road. Waypoint 0 is only the starting place: the
  // unit is put there at once, and MoveTo raises the index to 1 for the first leg.
  _type = type;
  _posIdx = 0;
  const auto& road = type == kPerson ? MiniGame40Dialog::RoadLst1 : MiniGame40Dialog::RoadLst2;
  if (!road.empty() && road.front()) SetXY(road.front()->X(), road.front()->Y());
  MoveTo();
}

void MiniGame40Unit::MoveTo() {
  const auto& road = _type == kPerson ? MiniGame40Dialog::RoadLst1 : MiniGame40Dialog::RoadLst2;
  ++_posIdx;
  // With six waypoints, the arrival at index 5 raises the index to 6 and ends the game, won if the
  // walker is a person. An empty road ends it on the first call, since 1 >= 0.
  if (_posIdx >= static_cast<std::int32_t>(road.size())) {
    MiniGame40Dialog::IsGameOver = true;
    MiniGame40Dialog::IsWin = _type == kPerson;
    return;
  }
  const platform::GObject* next = road[static_cast<std::size_t>(_posIdx)];
  // A null waypoint stands for the unit's own position: the leg has no length, takes the minimum
  // time below and passes on to the following waypoint.
  const platform::Vector2 to = next ? detail_MiniGame40Dialog::PosOf(next) : detail_MiniGame40Dialog::PosOf(this);
  const float dx = to.x - X();
  // People are mirrored through a negative x scale, and a pooled unit may come back as an enemy,
  // so the mirror is undone before the side is chosen.
  SetScale(1, ScaleY());
  if (_type == kEnemy) {
    // Enemies show their direction by page instead of by mirroring: page 0 leftwards or straight,
    // page 2 rightwards, capped at the last page the controller has.
    if (_state) _state->SetSelectedIndex(dx <= 0 ? 0 : std::min(2, _state->PageCount() - 1));
  } else {
    if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
    SetScale(dx <= 0 ? 1.0f : -1.0f, ScaleY());
  }
  if (_tweener) _tweener->Kill();
  const float distance = std::hypot(to.x - X(), to.y - Y());
  // Duration follows distance so that the speed is the same on long and short legs: 180 units at
  // speed 200 take 0.9 s. The lower bound keeps a leg of no length from getting a zero duration.
  _tweener = platform::GTween::To(detail_MiniGame40Dialog::PosOf(this), to, std::max(distance / _speed, 1e-3f));
  _tweener->SetEase(platform::EaseType::Linear);
  // The unit holds its walk, so the walk holds the unit weakly.
  std::weak_ptr<platform::GObject> self = weak_from_this();
  _tweener->OnUpdate([self](platform::Vector2 p) {
    if (auto u = self.lock()) u->SetXY(p.x, p.y);
  });
  _tweener->OnComplete([self] {
    if (auto u = std::static_pointer_cast<MiniGame40Unit>(self.lock())) u->MoveTo();
  });
}

void MiniGame40Unit::Release() {
  _posIdx = 0;
  SetVisible(false);
  // Hiding alone is not enough: a walk left running would call MoveTo on arrival, and a unit out
  // of play could still end the game.
  if (_tweener) _tweener->Kill();
  _tweener.reset();
}

void MiniGame40Unit::Die() {
  // The pool takes an owning pointer, so one is made from this. Die does not touch MyTeamList or
  // EnemyList; taking the unit out of its list is up to the caller.
  std::shared_ptr<MiniGame40Unit> self = std::static_pointer_cast<MiniGame40Unit>(shared_from_this());
  MiniGame40Dialog::UnitPool().Release(std::move(self));
}

// ---- MiniGame40HouseUnit ----

void MiniGame40HouseUnit::ConstructFromResource() { _state = GetController("state"); }

void MiniGame40HouseUnit::SetBuild() {
  if (_state) _state->SetSelectedIndex(0);
}

// Page 0 means built, and any other page unbuilt. Without a state controller a house never counts
// as built.
bool MiniGame40HouseUnit::IsBuild() const { return _state && _state->SelectedIndex() == 0; }

void MiniGame40HouseUnit::UpdateBuild(float dt) {
  if (IsBuild()) return;
  // Called only while the hero touches the house, so the timer simply stands still otherwise: 1.0
  // s gathered gives a fill of 0.67, and another 0.5 s on a later visit completes the 1.5 s.
  _buildTimer += dt;
  _fillAmount = std::min(1.0f, _buildTimer / _buildTime);
  if (_buildTimer >= _buildTime) SetBuild();
}

// ---- Minigame40Bullet ----

void Minigame40Bullet::Assgin(MiniGame40Unit* target) {
  // The end point is fixed at the moment of aiming and does not follow the target. The direction
  // is taken from the shot's current position, so the shot must be placed before this call.
  _target = target;
  _endPos = detail_MiniGame40Dialog::PosOf(target);
  const float dx = _endPos.x - X(), dy = _endPos.y - Y();
  const float length = std::hypot(dx, dy);
  // A shot fired from on top of its target has no direction to normalise; a zero vector avoids the
  // division, and Step then finds it already at its end.
  _dir = length > 0.00001f ? platform::Vector2(dx / length, dy / length) : platform::Vector2();
}

void Minigame40Bullet::Release() {
  _target = nullptr;
  SetVisible(false);
}

bool Minigame40Bullet::Step(float dt) {
  // The target serves here only as a sign that the shot is in flight. It is not dereferenced, so
  // it may die or be reused while the shot flies on.
  if (!_target) return true;
  // The shot stops on its end point instead of stepping past it.
  const float left = std::hypot(_endPos.x - X(), _endPos.y - Y());
  // At 500 units a second a frame of 0.05 s moves 25 units, but with 10 left the step is 10.
  const float step = std::min(kSpeed * dt, left);
  SetXY(X() + _dir.x * step, Y() + _dir.y * step);
  const auto back = [this] {
    std::shared_ptr<Minigame40Bullet> self = std::static_pointer_cast<Minigame40Bullet>(shared_from_this());
    MiniGame40Dialog::BulletUnitPool().Release(std::move(self));
  };
  // Arrival is tested before the enemies, so a shot that reaches its end goes back to the pool
  // without a contact test in that frame.
  if (std::hypot(_endPos.x - X(), _endPos.y - Y()) <= 0.1f) {
    back();
    return false;
  }
  auto& enemies = MiniGame40Dialog::EnemyList;
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    if (!MiniGame40Dialog::CheckCollision(enemies[i].get(), this)) continue;
    // This copy keeps the enemy alive once the list gives up its share, and Die needs a live
    // owner.
    const std::shared_ptr<MiniGame40Unit> enemy = enemies[i];
    enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
    enemy->Die();
    back();
    return false;
  }
  return true;
}

// ---- MiniGame40Dialog ----

void MiniGame40Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame40Unit::kUrl, [] { return std::make_shared<MiniGame40Unit>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame40HouseUnit::kUrl,
                                                     [] { return std::make_shared<MiniGame40HouseUnit>(); });
  platform::UIObjectFactory::SetPackageItemExtension(Minigame40Bullet::kUrl, [] { return std::make_shared<Minigame40Bullet>(); });
}

core::ObjectPool<std::shared_ptr<MiniGame40Unit>>& MiniGame40Dialog::UnitPool() {
  // Made once for the process and never destroyed (the pool registry outlives no static).
  static auto* pool = new core::ObjectPool<std::shared_ptr<MiniGame40Unit>>(
      "createMini40UnitPool",
      [] {
        // The cast succeeds only if RegisterItems has tied the package item to this class.
        // Otherwise a bare unit is made, so the pool does not hand out null.
        auto made = std::dynamic_pointer_cast<MiniGame40Unit>(platform::UIPackage::CreateObject("MiniGame40", "Unit_People"));
        return made ? made : std::make_shared<MiniGame40Unit>();
      },
      [](std::shared_ptr<MiniGame40Unit>& u) { u->Release(); });
  return *pool;
}

core::ObjectPool<std::shared_ptr<Minigame40Bullet>>& MiniGame40Dialog::BulletUnitPool() {
  static auto* pool = new core::ObjectPool<std::shared_ptr<Minigame40Bullet>>(
      "createMini40UnitBulletPool",
      [] {
        auto made = std::dynamic_pointer_cast<Minigame40Bullet>(platform::UIPackage::CreateObject("MiniGame40", "Unit_attack"));
        return made ? made : std::make_shared<Minigame40Bullet>();
      },
      [](std::shared_ptr<Minigame40Bullet>& b) { b->Release(); });
  return *pool;
}

bool MiniGame40Dialog::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  return contact::PivotBoxesOverlap(a, b);
}

MiniGame40Dialog::~MiniGame40Dialog() {
  // Another instance may already have set its own playfield, so the pointer is cleared only while
  // it is still this dialog's. Close and OnClose keep the same rule.
  if (Field == _widget) Field = nullptr;
}

void MiniGame40Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_hero", _hero, "GLoader");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame40Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  // The hero and the level label are children of the playfield, so a second binding pass searches
  // inside it once the base class has done its own.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

void MiniGame40Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  ClearField();
  IsGameOver = IsWin = false;
  _resultDone = false;
  AssignLevel(gameId, level, _levelLabel);
  Field = _widget;
  // Assign can run again on the same dialog; without the flag each run would add one more drag
  // handler.
  if (_hero && !_dragWired) {
    _dragWired = true;
    _hero->SetDraggable(true);
    _hero->OnDragMove().Add([this](platform::EventContext&) { OnHeroDrag(); });
  }
  for (int i = 1; i <= 6; ++i) {
    platform::GObject* point = _widget ? _widget->GetChild("road" + std::to_string(i)) : nullptr;
    // A missing or wrongly typed waypoint is kept as null rather than skipped, so both roads stay
    // six entries long and mirror each other.
    RoadLst1.push_back(dynamic_cast<platform::GLoader*>(point) ? point : nullptr);
  }
  RoadLst2.assign(RoadLst1.rbegin(), RoadLst1.rend());
  _houseLst.clear();
  for (int i = 1; i <= 3; ++i) {
    if (auto* house = _widget ? dynamic_cast<MiniGame40HouseUnit*>(_widget->GetChild("house" + std::to_string(i))) : nullptr) {
      _houseLst.push_back(house);
    }
  }
}

void MiniGame40Dialog::OnHeroDrag() {
  if (!_hero || !_widget) return;
  const auto [x, y] = platform::Stage::Inst().TouchPosition(_hero->DragTouchId());
  // The touch is in stage coordinates and the hero's position is relative to the playfield: with
  // the playfield at y 100, a touch at y 300 puts the hero at 200.
  _hero->SetXY(x - _widget->X(), y - _widget->Y());
}

std::shared_ptr<MiniGame40Unit> MiniGame40Dialog::Spawn(std::int32_t type) {
  std::shared_ptr<MiniGame40Unit> unit = UnitPool().Get();
  detail_MiniGame40Dialog::PutOnField(unit);
  unit->Assign(type);
  return unit;
}

void MiniGame40Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  const float dt = platform::Time::DeltaTime();
  // Shots fly on to their end whatever happens to the game.
  const auto shots = _shots;
  // The loop walks a copy because finished shots are erased from _shots on the way; the copy also
  // keeps a shot alive until its Step has returned.
  for (const auto& s : shots) {
    if (!s->Step(dt)) std::erase(_shots, s);
  }
  if (IsGameOver) {
    // The flags stay raised after the end, so this guard lets the result be sent just once.
    if (!_resultDone) {
      _resultDone = true;
      SetGameResult(IsWin);
    }
    return;
  }
  if (!Field) return;
  _teamSpawnTimer += dt;
  _enemySpawnTimer += dt;
  _bulletSpawnTimer += dt;
  if (_teamSpawnTimer >= _teamSpawnTime) {
    MyTeamList.push_back(Spawn(MiniGame40Unit::kPerson));
    _teamSpawnTimer = 0;
  }
  if (_enemySpawnTimer >= _enemySpawnTime) {
    EnemyList.push_back(Spawn(MiniGame40Unit::kEnemy));
    // Restarting from zero drops the overshoot: with frames of 0.1 s, an enemy due at 1.25 s comes
    // after 13 frames, at 1.3 s.
    _enemySpawnTimer = 0;
  }
  CheckState();
  // Walking backwards lets a finished house be erased without skipping its neighbour. Once out of
  // the list it cannot shorten the spawn time a second time.
  for (std::size_t i = _houseLst.size(); i-- > 0;) {
    MiniGame40HouseUnit* house = _houseLst[i];
    if (!CheckCollision(_hero, house)) continue;
    house->UpdateBuild(dt);
    if (!house->IsBuild()) continue;
    // Three built houses bring the interval from 2.5 s to 1.75, 1.0 and then 0.25 s.
    _teamSpawnTime -= detail_MiniGame40Dialog::kHouseSpeedUp;
    _houseLst.erase(_houseLst.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The timer keeps growing while there is no enemy, so after a long lull the shot leaves in the
  // very frame an enemy appears. The front of the list is the one that spawned first.
  if (!EnemyList.empty() && _bulletSpawnTimer >= _bulletSpawnTime && _hero) {
    std::shared_ptr<Minigame40Bullet> shot = BulletUnitPool().Get();
    shot->SetXY(_hero->X(), _hero->Y());
    detail_MiniGame40Dialog::PutOnField(shot);
    shot->Assgin(EnemyList.front().get());
    _shots.push_back(std::move(shot));
    _bulletSpawnTimer = 0;
  }
}

void MiniGame40Dialog::CheckState() {
  for (std::size_t p = MyTeamList.size(); p-- > 0;) {
    for (std::size_t e = EnemyList.size(); e-- > 0;) {
      if (!CheckCollision(MyTeamList[p].get(), EnemyList[e].get())) continue;
      // Both are copied before the erases, which would otherwise drop the lists' shares. The
      // return is needed too: p and e no longer fit the shortened lists.
      const std::shared_ptr<MiniGame40Unit> person = MyTeamList[p], enemy = EnemyList[e];
      MyTeamList.erase(MyTeamList.begin() + static_cast<std::ptrdiff_t>(p));
      EnemyList.erase(EnemyList.begin() + static_cast<std::ptrdiff_t>(e));
      person->Die();
      enemy->Die();
      return;
    }
  }
}

void MiniGame40Dialog::SetGameResult(bool isWin) { Finish(isWin, ResultDelay::AwaitThenTween(0.5, 0.5)); }

// Walkers are released directly instead of through Die, which would put them back into the pool.
// Their walks must stop before the roads are cleared, because MoveTo reads those lists. A second
// call finds empty lists and changes nothing, so Close and OnClose can both make it.
void MiniGame40Dialog::ClearField() {
  // Units of a closed playfield never come out of the pools again.
  for (const auto& u : MyTeamList) u->Release();
  for (const auto& u : EnemyList) u->Release();
  for (const auto& s : _shots) s->Release();
  MyTeamList.clear();
  EnemyList.clear();
  _shots.clear();
  UnitPool().Clear();
  BulletUnitPool().Clear();
  RoadLst1.clear();
  RoadLst2.clear();
}

void MiniGame40Dialog::Close() {
  ArcadeGameDialog::Close();
  ClearField();
  _houseLst.clear();
  if (Field == _widget) Field = nullptr;
}

void MiniGame40Dialog::OnClose() {
  ClearField();
  _houseLst.clear();
  if (Field == _widget) Field = nullptr;
  ArcadeGameDialog::OnClose();
}

}  // namespace minigame::mg40
