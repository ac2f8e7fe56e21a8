/*
 * Runs a path defence on two clocks: tweens walk the monsters and fly the bullets, while a
 * per-frame step spawns monsters, brings in towers and decides the result. Units and dialog meet
 * in the dialog's static lists and flags, so a monster at its path's end only raises IsMoveEnd and
 * the next frame turns that into the loss. A unit removed inside a tween callback is parked in
 * Gone until the next frame, because its own code may still be running. RegisterItems has to come
 * before objects are created from the package, and WaitReady before Assign, which reads the level
 * row.
 */
#include "minigame/arcade/pathdefence/MiniGame23Dialog.h"

#include <algorithm>
#include <cmath>

#include "config/MiniGame23Level.h"
#include "config/MiniGame23LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/arcade/contact/PivotBox.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame::mg23 {

namespace detail_MiniGame23Dialog {

// Moves `unit` from the list into the gone units, so that it outlives the tween it was
// removed in until the next frame.
template <class T>
void TakeOut(std::vector<std::shared_ptr<T>>& list, const T* unit) {
  // The reference is copied into Gone before the erase, so the unit keeps an owner throughout. A
  // unit that is no longer in the list is left alone, which makes a second call harmless.
  auto it = std::find_if(list.begin(), list.end(), [unit](const auto& u) { return u.get() == unit; });
  if (it == list.end()) return;
  MiniGame23Dialog::Gone.push_back(*it);
  list.erase(it);
}

platform::Vector2 PositionOf(const platform::GObject& o) { return {o.X(), o.Y()}; }

// A linear move of `unit` from where it stands to `to` in `seconds`.
std::shared_ptr<platform::GTweener> MoveLinear(platform::GObject* unit, platform::Vector2 to, double seconds) {
  auto tween = platform::GTween::To(PositionOf(*unit), to, seconds);
  tween->SetEase(platform::EaseType::Linear);
  return tween;
}

}  // namespace detail_MiniGame23Dialog

// ---- MiniGame23Monster ----

void MiniGame23Monster::ConstructFromResource() {
  _hpBar = dynamic_cast<platform::GProgressBar*>(GetChild("hpBar"));
  _loader = dynamic_cast<platform::GLoader*>(GetChild("loader"));
}

void MiniGame23Monster::Assgin(std::int32_t hp, std::int32_t posType) {
  _hp = hp;
  if (_hpBar) {
    _hpBar->SetMax(hp);
    _hpBar->SetValue(hp);
  }
  _posIdx = 0;
  _posType = posType;
  if (_loader) {
    _loader->SetUrl("");
    _loader->SetUrl(kAnimationUrl);
  }
  MoveTo();
}

// Each leg starts its own tween, and that tween's completion calls back here for the next one. The
// first leg leads from the spawn point to path[0], so the monster has to be placed before Assgin.
// While it walks to path[k], _posIdx already holds k + 1.
void MiniGame23Monster::MoveTo() {
  using namespace detail_MiniGame23Dialog;
  const auto& path = _posType == 1 ? MiniGame23Dialog::PosLst : MiniGame23Dialog::Pos2Lst;
  if (_posIdx >= static_cast<std::int32_t>(path.size())) {
    MiniGame23Dialog::IsMoveEnd = true;
    return;
  }
  Stop();
  const platform::GObject* point = path[static_cast<std::size_t>(_posIdx)];
  ++_posIdx;
  // The time per leg is fixed whatever its length, so a monster walks faster on long legs. Ten
  // points for kind 1 make 70 s from spawn to loss, four points for kind 2 make 40 s.
  _tweener = MoveLinear(this, PositionOf(*point), _posType == 1 ? 7.0 : 10.0);
  _tweener->OnUpdate([this](platform::Vector2 p) { SetXY(p.x, p.y); });
  _tweener->OnComplete([this] { MoveTo(); });
}

// Death comes below 1 point: with 3 points and damage 2, the first hit leaves 1 and the second
// leaves -1 and removes the monster. It leaves MonsterLst before it is disposed, so neither the
// aiming nor the win test meets a disposed monster.
void MiniGame23Monster::Hurt(std::int32_t damage) {
  _hp -= damage;
  if (_hpBar) _hpBar->SetValue(_hp);
  if (_hp >= 1) return;
  Stop();
  detail_MiniGame23Dialog::TakeOut(MiniGame23Dialog::MonsterLst, this);
  Dispose();
}

void MiniGame23Monster::Stop() {
  if (_tweener) _tweener->Kill(false);
}

void MiniGame23Monster::Dispose() {
  Stop();
  _tweener.reset();
  platform::GComponent::Dispose();
}

// ---- Minigame23Bullet ----

void Minigame23Bullet::Assgin(const std::shared_ptr<MiniGame23Monster>& target, std::int32_t atk) {
  using namespace detail_MiniGame23Dialog;
  _target = target;
  _atk = atk;
  if (!target) return;
  // The end point is the target's position at this moment and is not updated, so a walking monster
  // can leave the line of flight; the bullet is then removed at the end without doing damage.
  _tweener = MoveLinear(this, PositionOf(*target), 0.7);
  _tweener->OnUpdate([this](platform::Vector2 p) {
    if (IsDisposed()) return;
    SetXY(p.x, p.y);
    // Another bullet may have killed the target during the flight. The weak pointer covers a freed
    // monster, the other two tests one that is dead but still parked in Gone.
    const auto target = _target.lock();
    if (!target || target->IsDisposed() || target->HP() < 1 || !MiniGame23Dialog::CheckCollision(this, target.get())) return;
    target->Hurt(_atk);
    Remove();
  });
  _tweener->OnComplete([this] { Remove(); });
}

// Runs inside the bullet's own tween callback. TakeOut comes first, so that Gone holds a reference
// while the rest of this method and the callback finish.
void Minigame23Bullet::Remove() {
  Stop();
  detail_MiniGame23Dialog::TakeOut(MiniGame23Dialog::BullectLst, this);
  if (!IsDisposed()) Dispose();
}

void Minigame23Bullet::Stop() {
  if (_tweener) _tweener->Kill(false);
}

void Minigame23Bullet::Dispose() {
  Stop();
  platform::GComponent::Dispose();
}

// ---- the shooters ----

void Minigame23Shooter::Setup(platform::GComponent* widget, const config::MiniGame23Level* levelCfg) {
  _widget = widget;
  _levelCfg = levelCfg;
  _timer = 0;
}

void Minigame23Shooter::Update() {
  if (MiniGame23Dialog::IsGameOver || !_levelCfg || !_widget || IsDisposed()) return;
  const float dt = platform::Time::DeltaTime();
  _timer += dt;
  if (_timer >= _levelCfg->Map) {
    if (!MiniGame23Dialog::MonsterLst.empty()) {
      auto bullet =
          std::dynamic_pointer_cast<Minigame23Bullet>(platform::UIPackage::CreateObject("MiniGame23", Minigame23Bullet::kItem));
      if (bullet) {
        MiniGame23Dialog::BullectLst.push_back(bullet);
        _widget->AddChild(bullet);
        _widget->SetChildIndex(bullet.get(), 2);
        // The position is set before Assgin because the flight starts from where the bullet
        // stands.
        bullet->SetXY(X(), Y());
        bullet->Assgin(MiniGame23Dialog::FindNearestMonster({X(), Y()}), _levelCfg->Atk);
      }
    }
    // The timer restarts from zero even when there was no monster to shoot at, and the overshoot
    // is dropped: with a Map of 1 and frames of 0.3 s, a shot falls at 1.2 s and the next one 1.2
    // s later.
    _timer = 0;
  }
  AfterShot(dt);
}

void Minigame23Player::ConstructFromResource() { _bamboo = GetChild("bamboo"); }

void Minigame23Player::SetCanBambooUp(bool on) {
  _canBambooUp = on;
  if (!on) return;
  _bambooTimer = 0;
  _bambooUpTime = 1;
  if (_bamboo) _bamboo->SetVisible(true);
}

// _bambooTimer is not reset between steps, so _bambooUpTime is the second at which the next step
// is due. At 1, 2, 3 and 4 s the width grows by 10, 40 in all; at 5 s the bamboo is hidden and -1
// ends the steps. One call makes at most one step, so after a long frame the remaining steps
// follow in the next frames.
void Minigame23Player::AfterShot(float dt) {
  if (!_canBambooUp || _bambooUpTime < 0) return;
  _bambooTimer += dt;
  if (_bambooTimer < _bambooUpTime) return;
  if (_bambooUpTime >= 5) {
    if (_bamboo) _bamboo->SetVisible(false);
    _bambooUpTime = -1;
    return;
  }
  if (_bamboo) _bamboo->SetSize(_bamboo->Width() + 10, _bamboo->Height());
  _bambooUpTime += 1;
}

// ---- MiniGame23Dialog ----

void MiniGame23Dialog::RegisterItems() {
  // Without these registrations the casts to the monster and bullet classes in Spawn and in the
  // shooters' Update would give null.
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame23Monster::kUrl,
                                                     [] { return std::make_shared<MiniGame23Monster>(); });
  platform::UIObjectFactory::SetPackageItemExtension(Minigame23Bullet::kUrl, [] { return std::make_shared<Minigame23Bullet>(); });
  platform::UIObjectFactory::SetPackageItemExtension(Minigame23Tower::kUrl, [] { return std::make_shared<Minigame23Tower>(); });
  platform::UIObjectFactory::SetPackageItemExtension(Minigame23Player::kUrl, [] { return std::make_shared<Minigame23Player>(); });
}

bool MiniGame23Dialog::CheckCollision(const platform::GObject* gobj1, const platform::GObject* gobj2) {
  return contact::PivotBoxesOverlap(gobj1, gobj2);
}

// Returns null when no monster is alive; the shooters check the list before they ask.
std::shared_ptr<MiniGame23Monster> MiniGame23Dialog::FindNearestMonster(platform::Vector2 pos) {
  std::shared_ptr<MiniGame23Monster> best;
  float bestDistance = 0;
  for (const auto& monster : MonsterLst) {
    const float d = platform::Vector2::Distance(pos, {monster->X(), monster->Y()});
    if (!best || d <= bestDistance) {
      best = monster;
      bestDistance = d;
    }
  }
  return best;
}

// Whether the level's row is really there is not checked here but in Assign.
platform::Task<bool> MiniGame23Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame23LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame23LevelTable>();
  co_return true;
}

void MiniGame23Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_tower1", _tower1, "Minigame23Tower");
  f.Control("_tower2", _tower2, "Minigame23Tower");
  f.Control("_tower3", _tower3, "Minigame23Tower");
  f.Control("_bamboo", _bamboo);
  f.Control("_hero", _hero, "Minigame23Player");
  f.Control("_level", _level, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame23Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (!_widget) return;
  // This pass looks the fields up from the playfield, so _widget has to be bound by now.
  ui::UIControlBinding::BindFields(this, _widget);
  if (_hero) {
    _hero->SetDraggable(true);
    _hero->OnDragMove().Add([this](platform::EventContext&) { OnDragMove(); });
  }
}

void MiniGame23Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  SpawnLst.clear();
  SpawnLst2.clear();
  PosLst.clear();
  Pos2Lst.clear();
  MoveLst.clear();
  IsGameOver = false;
  IsMoveEnd = false;
  _curMoveIdx = 1;
  // The row stays null until every check below has passed. An early return therefore leaves a
  // dialog whose OnUpdate does nothing.
  _cfg = nullptr;
  _hasSpawnNum1 = _hasSpawnNum2 = 0;
  _spawnTimer = _towerSpawnTimer = 0;
  _towerSpawnCount = 0;
  _hasGetBamboo = false;
  _lastPos = {0, 0};
  _towers.clear();
  for (Minigame23Tower* tower : {_tower1, _tower2, _tower3})
    if (tower) _towers.push_back(tower);
  if (!_widget) return;
  // Both ends of the range are included and missing children are skipped, so an index follows from
  // the children found: with all twelve areas present, "move1" is index 0 and the starting
  // _curMoveIdx of 1 means "move2".
  auto collect = [this](std::vector<platform::GObject*>& list, const char* prefix, int from, int to) {
    for (int i = from; i <= to; ++i)
      if (platform::GObject* child = _widget->GetChild(prefix + std::to_string(i))) list.push_back(child);
  };
  collect(SpawnLst, "spawn", 1, 5);
  collect(SpawnLst2, "spawn", 20, 22);
  collect(PosLst, "n", 2, 11);
  collect(Pos2Lst, "n", 20, 23);
  collect(MoveLst, "move", 1, 12);
  // Levels count from 0 and table rows from 1, so level 0 reads row 1.
  const config::MiniGame23Level* row = config::MiniGame23LevelTable::Instance().Get(level + 1);
  if (!row) return LevelRowMissing("MiniGame23Level");
  // Spawn draws an index from each spawn list, so neither may be empty, and OnUpdate uses the hero
  // without a null test once _cfg is set.
  if (MoveLst.size() < 12 || SpawnLst.empty() || SpawnLst2.empty() || !_hero) {
    core::Log::Error("[MiniGame23] level " + std::to_string(level + 1) + " cannot be played: the playfield has " +
                     std::to_string(MoveLst.size()) + " of the twelve move areas, " + std::to_string(SpawnLst.size()) + " and " +
                     std::to_string(SpawnLst2.size()) + " spawn points of the two kinds" + (_hero ? "" : " and no hero"));
    return;
  }
  _cfg = row;
  _hero->Setup(_widget, _cfg);
  _hero->SetCanBambooUp(false);
}

// Searches from the current area up to the last one, then from the one below it down to the first.
// Where areas overlap, the current one wins, then a later one, then the nearest earlier one: from
// index 3, a point in areas 2 and 5 gives 5. An area contains its left and top edges but not its
// right and bottom ones. If nothing matches, the index stays.
bool MiniGame23Dialog::CheckIsCanMove(platform::Vector2 pos) {
  auto contains = [pos](const platform::GObject* area) {
    return pos.x >= area->X() && pos.x < area->X() + area->Width() && pos.y >= area->Y() && pos.y < area->Y() + area->Height();
  };
  const auto count = static_cast<std::int32_t>(MoveLst.size());
  for (std::int32_t i = std::max(_curMoveIdx, 0); i < count; ++i) {
    if (!contains(MoveLst[static_cast<std::size_t>(i)])) continue;
    _curMoveIdx = i;
    return true;
  }
  for (std::int32_t i = std::min(_curMoveIdx, count) - 1; i >= 0; --i) {
    if (!contains(MoveLst[static_cast<std::size_t>(i)])) continue;
    _curMoveIdx = i;
    return true;
  }
  return false;
}

void MiniGame23Dialog::OnDragMove() {
  if (!_hero || !_widget) return;
  const auto [tx, ty] = platform::Stage::Inst().TouchPosition(_hero->DragTouchId());
  const platform::Vector2 point{tx - _widget->X(), ty - _widget->Y()};
  // A _lastPos of zero means that no position has been accepted yet in this run.
  const bool recorded = _lastPos.SqrMagnitude() > 1e-10f;
  if (!CheckIsCanMove(point)) {
    if (recorded) _hero->SetXY(_lastPos.x, _lastPos.y);
    return;
  }
  // The first allowed move only records where the hero stands; the distance test needs that
  // starting point.
  if (!recorded) {
    _lastPos = {_hero->X(), _hero->Y()};
    return;
  }
  // Only short steps are followed, so the hero cannot jump across the field to another area. From
  // (100, 100), a point at (130, 130) is about 42 away and accepted; (130, 140) is exactly 50 away
  // and puts the hero back. A refused point leaves _lastPos as it was.
  if (platform::Vector2::Distance(point, _lastPos) < 50) {
    _lastPos = point;
    _hero->SetXY(point.x, point.y);
  } else {
    _hero->SetXY(_lastPos.x, _lastPos.y);
  }
}

void MiniGame23Dialog::OnUpdate() {
  // Frees the units taken out in the tweens of the last frame.
  Gone.clear();
  // Tested before the win, so a monster that reached its end decides the game first. The flag is
  // lowered so that the loss is handled once.
  if (IsMoveEnd) {
    Finsih(false);
    IsMoveEnd = false;
    return;
  }
  if (IsGameOver || !_cfg) return;
  // Kind 1's count speaks for both kinds, since the two are spawned in the same tick and up to the
  // same number: a MonsterNum of 5 means ten monsters.
  if (_hasSpawnNum1 == _cfg->MonsterNum && MonsterLst.empty()) {
    Finsih(true);
    return;
  }
  if (!_hasGetBamboo && _bamboo && CheckCollision(_hero, _bamboo)) {
    _hero->SetCanBambooUp(true);
    _hasGetBamboo = true;
    _bamboo->SetVisible(false);
  }
  const float dt = platform::Time::DeltaTime();
  _spawnTimer += dt;
  _towerSpawnTimer += dt;
  // With all three towers bound they join at about 6, 12 and 18 s. Setup is what wakes a tower, as
  // it does not shoot without a level row.
  if (_towerSpawnTimer >= _towerSpawnTime) {
    if (_towerSpawnCount < static_cast<std::int32_t>(_towers.size())) {
      Minigame23Tower* tower = _towers[static_cast<std::size_t>(_towerSpawnCount)];
      tower->Setup(_widget, _cfg);
      tower->SetVisible(true);
      ++_towerSpawnCount;
    }
    _towerSpawnTimer = 0;
  }
  // Spawn resets _spawnTimer, but both kinds still come in this tick because the timer is tested
  // once for the two.
  if (_spawnTimer >= _spawnTime) {
    if (_hasSpawnNum1 < _cfg->MonsterNum) Spawn(1);
    if (_hasSpawnNum2 < _cfg->MonsterNum) Spawn(2);
  }
  for (const auto& monster : MonsterLst) {
    if (!CheckCollision(_hero, monster.get())) continue;
    Finsih(false);
    break;
  }
}

void MiniGame23Dialog::Spawn(std::int32_t kind) {
  const auto& points = kind == 1 ? SpawnLst : SpawnLst2;
  _spawnTimer = 0;
  // Counted before the monster is created, so a failed creation uses up its turn and is not
  // retried.
  ++(kind == 1 ? _hasSpawnNum1 : _hasSpawnNum2);
  const platform::GObject* point = points[static_cast<std::size_t>(MiniGameRandom::Range(0, static_cast<int>(points.size())))];
  auto monster =
      std::dynamic_pointer_cast<MiniGame23Monster>(platform::UIPackage::CreateObject("MiniGame23", MiniGame23Monster::kItem));
  if (!monster) {
    core::Log::Error("[MiniGame23] the package has no monster item \"" + std::string(MiniGame23Monster::kItem) + "\"");
    return;
  }
  _widget->AddChild(monster);
  _widget->SetChildIndex(monster.get(), 3);
  // Placed before Assgin, which starts the walk from the current position.
  monster->SetXY(point->X(), point->Y());
  monster->Assgin(_cfg->MonsterHP, kind);
  MonsterLst.push_back(monster);
}

void MiniGame23Dialog::StopUnits() {
  for (const auto& monster : MonsterLst) monster->Stop();
  for (const auto& bullet : BullectLst) bullet->Stop();
}

// IsGameOver silences the shooters and the later frames of OnUpdate. Stopping the units keeps them
// on screen but ends their callbacks, so no bullet hits and no monster arrives while the result is
// waiting to show.
void MiniGame23Dialog::Finsih(bool isWin) {
  IsGameOver = true;
  Finish(isWin, ResultDelay::Tween(1.0));
  StopUnits();
  if (_hero) _hero->StopDrag();
}

void MiniGame23Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  // The tweens are stopped before the lists let go of the units, because their callbacks hold
  // plain pointers to them.
  StopUnits();
  MonsterLst.clear();
  PosLst.clear();
  Pos2Lst.clear();
  SpawnLst.clear();
  SpawnLst2.clear();
  MoveLst.clear();
  BullectLst.clear();
  Gone.clear();
  _cfg = nullptr;
  // Takes the playfield and row pointers away from the shooters, which leaves their Update idle
  // after the close.
  if (_hero) _hero->Setup(nullptr, nullptr);
  for (Minigame23Tower* tower : _towers) tower->Setup(nullptr, nullptr);
}

}  // namespace minigame::mg23
