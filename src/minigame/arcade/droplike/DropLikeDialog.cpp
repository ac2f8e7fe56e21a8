/*
 * Runs a game of falling balls and marching monsters on state shared through DropLikeHelper's
 * static members. Each frame OnUpdate spawns balls and monsters, updates the balls, then the
 * monsters, and lets the hero shoot last. A falling ball multiplies at gates and is used up at the
 * hero for one more shot and a shorter cooldown; shots fly sideways and take hit points from
 * monsters. Enough kills win, and a monster touching the hero loses. InitComponent must fill the
 * shared pointers before Assign starts play, and OnClose disposes the units and releases the
 * pointers.
 */
#include "minigame/arcade/droplike/DropLikeDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "config/DropLikeLevel.h"
#include "config/DropLikeLevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace minigame::droplike {

namespace detail_DropLikeDialog {

// Cooldowns and lifetimes are measured on this clock, while movement and the first wave's delay
// use the frame's DeltaTime.
float Now() { return platform::Time::RealtimeSinceStartup(); }

// A point within `radius` of `centre`, at a uniform angle and distance.
platform::Vector2 Around(platform::Vector2 centre, float radius) {
  // A full turn in radians. Because the distance is uniform and not the area, points gather
  // towards the centre: half of them fall within half the radius.
  const float a = static_cast<float>(MiniGameRandom::Value()) * 6.2831855f;
  const float r = static_cast<float>(MiniGameRandom::Value()) * radius;
  return {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
}

template <class T>
std::shared_ptr<T> Make(const char* url) {
  // When the package yields no object, or one of another type, a plain T is made instead, so
  // callers never get null.
  auto made = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObjectFromURL(url));
  return made ? made : std::make_shared<T>();
}

// The most balls the field holds: a gate's magnitude (a table number) spawns copies only into the
// room left, so that a huge magnitude, or gates multiplying the copies of copies, cannot spawn
// without bound.
constexpr std::size_t kMaxBalls = 300;
}  // namespace detail_DropLikeDialog

// ---- BulletBuilder ----

void BulletBuilder::ConstructFromResource() { _text = dynamic_cast<platform::GTextField*>(GetChild("text")); }

void BulletBuilder::Assign(std::int32_t mag) {
  if (_text) _text->SetText(core::CompositeFormat::Format("x {0}", mag));
  _mag = mag;
}

// ---- DropLikeHelper ----

bool DropLikeHelper::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  if (!a || !b) return false;
  // Only a real gap on one axis separates the boxes, so touching edges collide: a box ending at x
  // 10 hits one starting at x 10. Positions are taken as top-left corners.
  return !(a->X() + a->Width() < b->X() || a->X() > b->X() + b->Width() || a->Y() + a->Height() < b->Y() ||
           a->Y() > b->Y() + b->Height());
}

platform::GObject* DropLikeHelper::CheckAllColl(const platform::GObject* comp, const std::vector<platform::GObject*>& list) {
  for (platform::GObject* item : list) {
    // The first hit in list order wins, even if a later item overlaps more.
    if (CheckCollision(comp, item)) return item;
  }
  return nullptr;
}

// Takes the slope as a line going w to the right and 2h up, whose normal is (2h, w) scaled to
// length 1. A platform 80 wide and 30 high gives (60, 80) / 100 = (0.6, 0.8). The argument must
// not be null; a zero size skips the division.
platform::Vector2 DropLikeHelper::GetSlopeNormal(const platform::GObject* comp) {
  const float w = comp->Width(), h = comp->Height();
  const float dx = w, dy = 2 * h;
  const float length = std::sqrt(dx * dx + dy * dy);
  return length > 0.00001f ? platform::Vector2(dy / length, dx / length) : platform::Vector2();
}

bool DropLikeHelper::CheckTiltCollision(const platform::GObject* ball, const platform::GObject* plat) {
  if (!ball || !plat) return false;
  const platform::Vector2 n = GetSlopeNormal(plat);
  // The tested box reaches from half the ball's size left of and above its position to the
  // position itself.
  const float x = ball->X(), y = ball->Y();
  const float x0 = x - ball->Width() / 2, y0 = y - ball->Height() / 2;
  const float corners[4][2] = {{x0, y0}, {x, y0}, {x0, y}, {x, y}};
  float lo = 0, hi = 0;
  for (int i = 0; i < 4; ++i) {
    // Projecting the corners onto the normal turns the box into a range lo to hi, to be compared
    // with the slope line's single offset.
    const float p = n.x * corners[i][0] + n.y * corners[i][1];
    lo = i == 0 ? p : std::min(lo, p);
    hi = i == 0 ? p : std::max(hi, p);
  }
  // The line touches the box when its offset lies in the range. With normal (0.6, 0.8) and the
  // platform at (100, 200) the offset is 220; a 20 by 20 ball at (150, 165) covers 208 to 222 and
  // touches. The last condition drops balls that are not to the right of the platform's x.
  const float d = n.x * plat->X() + n.y * plat->Y();
  return lo <= d && d <= hi && plat->X() < x;
}

platform::GObject* DropLikeHelper::CheckAllTiltColl(const platform::GObject* comp, const std::vector<platform::GObject*>& list) {
  for (platform::GObject* plat : list) {
    if (CheckTiltCollision(comp, plat)) return plat;
  }
  return nullptr;
}

platform::Vector2 DropLikeHelper::RootPosition(const platform::GObject* obj) {
  platform::Vector2 p;
  // Adds the offsets of the object and all its parents. Scale and rotation are not included, and a
  // null object gives the starting value.
  for (const platform::GObject* o = obj; o; o = o->Parent()) {
    p.x += o->X();
    p.y += o->Y();
  }
  return p;
}

void DropLikeHelper::DestroyBullet(Bullet* bullet) {
  auto it = std::find_if(bulletList.begin(), bulletList.end(), [bullet](const auto& b) { return b.get() == bullet; });
  if (it == bulletList.end()) return;
  // The list may hold the last reference, so this copy keeps the ball alive through erase and
  // Dispose. A ball no longer listed has already returned above, which makes a second call
  // harmless.
  const std::shared_ptr<Bullet> keep = *it;
  bulletList.erase(it);
  keep->Dispose();
}

void DropLikeHelper::DestroyMonstar(Monstar* monstar) {
  auto it = std::find_if(monstarList.begin(), monstarList.end(), [monstar](const auto& m) { return m.get() == monstar; });
  if (it == monstarList.end()) return;
  // Monstar::Update can ask twice for the same monster, after a kill and again on touching the
  // hero; the second call stops at the lookup.
  const std::shared_ptr<Monstar> keep = *it;
  monstarList.erase(it);
  keep->Dispose();
}

void DropLikeHelper::ClearAllBullets() {
  for (const auto& b : bulletList) b->Dispose();
  bulletList.clear();
}

void DropLikeHelper::ClearAllMonstar() {
  for (const auto& m : monstarList) m->Dispose();
  monstarList.clear();
}

void DropLikeHelper::SetResult(bool isWin) {
  // Set before the dialog is told, so that OnUpdate does no more spawning or moving from the next
  // frame on.
  gameState = isWin ? GameState::Win : GameState::Lose;
  if (dialog) dialog->Decide(isWin);
}

// ---- Bullet ----

Bullet* Bullet::SpawnBullet(platform::Vector2 initPos) {
  auto bullet = detail_DropLikeDialog::Make<Bullet>(kUrl);
  bullet->_creatTime = detail_DropLikeDialog::Now();
  if (DropLikeHelper::resRoot) DropLikeHelper::resRoot->AddChild(bullet);
  // The list shares ownership, so the raw pointer returned below stays valid at least as long as
  // the ball is listed.
  DropLikeHelper::bulletList.push_back(bullet);
  bullet->SetXY(initPos.x, initPos.y);
  return bullet.get();
}

void Bullet::Update() {
  if (_state == BulletState::Common) {
    CheckMove();
    // False means that the ball has been destroyed, so the remaining checks must be skipped. The
    // copied list in OnUpdate keeps the object itself alive until its Update returns.
    if (!CheckHero()) return;
    CheckAdd();
  } else {
    CheckAttakeMove();
    if (!CheckAttakeMonstar()) return;
  }
  CheckDestory();
}

void Bullet::CheckMove() {
  const float dt = platform::Time::DeltaTime();
  const float s = DropLikeHelper::bulletSpeed;
  // Three cases follow: with no platform the ball falls, on a rotated one it slides, and on an
  // unrotated one it rests until its lifetime ends.
  _curCollision = DropLikeHelper::CheckAllTiltColl(this, DropLikeHelper::platList);
  if (!_curCollision) {
    // Velocity counts upwards as positive while screen y grows downwards, hence the minus in the y
    // step below.
    _velocity = _velocity + _gravity * (dt * 6);
    SetXY(X() + _velocity.x * dt * s, Y() - _velocity.y * dt * s);
  } else if (_curCollision->Rotation() != 0) {
    // Slides along the slope, at right angles to its normal. With normal (0.6, 0.8) the step is
    // (-40, 30) times dt and s, which is left and down and keeps the ball on the line. _velocity
    // is untouched, so a ball leaving the slope falls on with its earlier speed.
    const platform::Vector2 n = DropLikeHelper::GetSlopeNormal(_curCollision);
    SetXY(X() + n.y * dt * -50 * s, Y() - n.x * dt * -50 * s);
  }
}

bool Bullet::CheckHero() {
  Hero* hero = DropLikeHelper::hero;
  if (!hero || !DropLikeHelper::CheckCollision(this, hero)) return true;
  hero->_attakeTimes += 1;
  // May go below the minimum; ContinueAttake applies the lower limit when it shoots.
  hero->_attackCD -= DropLikeHelper::attakeSpeedUpNum;
  DropLikeHelper::DestroyBullet(this);
  return false;
}

void Bullet::CheckAdd() {
  platform::GObject* gate = DropLikeHelper::CheckAllColl(this, DropLikeHelper::builderList);
  auto* builder = dynamic_cast<BulletBuilder*>(gate);
  // A gate works once per ball, although the ball overlaps it for several frames. The cast also
  // turns "no gate hit" into null.
  if (!builder || std::find(_addation.begin(), _addation.end(), gate) != _addation.end()) return;
  // Recorded before copying, so the copies inherit this gate and do not multiply at it again.
  _addation.push_back(gate);
  const std::int32_t mag = builder->GetMagNum();
  if (mag <= 1) return;
  using detail_DropLikeDialog::kMaxBalls;
  const std::size_t live = DropLikeHelper::bulletList.size();
  // Spawned balls and shots are not held to the limit, so live may exceed it; the test prevents
  // the unsigned subtraction from wrapping round.
  const std::size_t room = live < kMaxBalls ? kMaxBalls - live : 0;
  // The ball itself is one of the mag, so mag - 1 are added. With 295 balls live the room is 5,
  // and a gate of 10 adds 5 copies instead of 9.
  const std::size_t copies = core::ServerNumber::Or<std::size_t>(std::int64_t{mag} - 1, room, "drop-like gate copies", 0, room);
  for (std::size_t i = 0; i < copies; ++i) {
    Bullet* copy = SpawnBullet(detail_DropLikeDialog::Around(platform::Vector2(X(), Y()), 60));
    // Without the copied list and velocity a copy would trigger passed gates again and start its
    // fall afresh.
    copy->_addation = _addation;
    copy->_velocity = _velocity;
  }
}

void Bullet::CheckAttakeMove() {
  // Speed builds up with every update, and y stays fixed, so a shot keeps the height at which it
  // left the hero.
  _velocity = _velocity + platform::Vector2(DropLikeHelper::bulletAttackSpeed, 0);
  SetXY(X() + _velocity.x * platform::Time::DeltaTime() * DropLikeHelper::bulletSpeed, Y());
}

bool Bullet::CheckAttakeMonstar() {
  for (const auto& monstar : DropLikeHelper::monstarList) {
    if (!DropLikeHelper::CheckCollision(this, monstar.get())) continue;
    // Only the hit points change here. The monster's own Update, which runs after the balls in the
    // same frame, removes it and counts the kill. One shot damages one monster, the first in list
    // order.
    monstar->_curHp -= _damage;
    DropLikeHelper::DestroyBullet(this);
    return false;
  }
  return true;
}

bool Bullet::CheckDestory() {
  if (detail_DropLikeDialog::Now() <= _creatTime + _destoryTime) return true;
  DropLikeHelper::DestroyBullet(this);
  return false;
}

// ---- Monstar ----

Monstar* Monstar::SpawnMonstar(platform::Vector2 initPos) {
  auto monstar = detail_DropLikeDialog::Make<Monstar>(kUrl);
  monstar->_creatTime = detail_DropLikeDialog::Now();
  if (DropLikeHelper::resRoot) DropLikeHelper::resRoot->AddChild(monstar);
  DropLikeHelper::monstarList.push_back(monstar);
  monstar->SetXY(initPos.x, initPos.y);
  return monstar.get();
}

void Monstar::ConstructFromResource() {
  _hpBar = dynamic_cast<platform::GProgressBar*>(GetChild("hpBar"));
  // Filled before the bar is set, so that a new monster shows full health.
  _curHp = _maxHp;
  if (_hpBar) {
    _hpBar->SetMax(_maxHp);
    _hpBar->SetValue(_curHp);
  }
}

void Monstar::Update() {
  // Walks left ever faster.
  _velocity.x -= 3;
  SetXY(X() + _velocity.x * platform::Time::DeltaTime() * DropLikeHelper::monstarSpeed, Y());
  // Alive?
  if (_hpBar) _hpBar->SetValue(_curHp);
  // DestroyMonstar may drop the list's reference while this method still uses its members, so one
  // is held until the end.
  const std::shared_ptr<platform::GObject> keep = shared_from_this();
  bool removed = false;
  if (_curHp <= 0) {
    DropLikeHelper::DestroyMonstar(this);
    removed = true;
    // Only kills by damage count; monsters removed by age or by touching the hero do not.
    DropLikeHelper::curKill += 1;
    if (DropLikeHelper::curKill >= DropLikeHelper::targetKill) DropLikeHelper::SetResult(true);
  }
  if (DropLikeHelper::CheckCollision(this, DropLikeHelper::hero)) {
    DropLikeHelper::DestroyMonstar(this);
    DropLikeHelper::SetResult(false);
    return;
  }
  // A killed monster has already left the list, so its age no longer matters.
  if (removed) return;
  if (detail_DropLikeDialog::Now() > _creatTime + _destoryTime) DropLikeHelper::DestroyMonstar(this);
}

// ---- Hero ----

Hero::Hero() : _attackCD(DropLikeHelper::attackCD), _minAttakeCD(DropLikeHelper::minAttakeCD) {}

void Hero::ConstructFromResource() { _spawner = GetChild("spawner"); }

void Hero::ContinueAttake() {
  const float now = detail_DropLikeDialog::Now();
  // The larger of the two waits applies, so collected balls cannot push the pause below the
  // minimum. Without shots left the time is not reset, so after a long wait the next collected
  // ball can be fired at once.
  if (now <= _lastAttackTime + std::max(_attackCD, _minAttakeCD) || _attakeTimes <= 0) return;
  _lastAttackTime = now;
  // The hero's own position serves when the view has no "spawner" child.
  const platform::Vector2 muzzle = DropLikeHelper::RootPosition(_spawner ? _spawner : this);
  Bullet* shot = Bullet::SpawnBullet(detail_DropLikeDialog::Around(muzzle, 40));
  // The state selects the branch in Bullet::Update, here sideways flight and damage instead of
  // falling.
  shot->SetState(Bullet::BulletState::Attack);
  _attakeTimes -= 1;
}

// ---- DropLikeDialog ----

void DropLikeDialog::RegisterItems() {
  // Needed before the view is created: InitComponent and FindBuilders cast its children to these
  // classes and would otherwise get null.
  platform::UIObjectFactory::SetPackageItemExtension(Bullet::kUrl, [] { return std::make_shared<Bullet>(); });
  platform::UIObjectFactory::SetPackageItemExtension(BulletBuilder::kUrl, [] { return std::make_shared<BulletBuilder>(); });
  platform::UIObjectFactory::SetPackageItemExtension(Monstar::kUrl, [] { return std::make_shared<Monstar>(); });
  platform::UIObjectFactory::SetPackageItemExtension(Hero::kUrl, [] { return std::make_shared<Hero>(); });
}

DropLikeDialog::~DropLikeDialog() {
  // A newer dialog may have put itself into the shared pointers, so only the dialog that still
  // owns them clears them.
  if (DropLikeHelper::dialog == this) {
    DropLikeHelper::resRoot = nullptr;
    DropLikeHelper::hero = nullptr;
    DropLikeHelper::dialog = nullptr;
  }
}

platform::Task<bool> DropLikeDialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::DropLikeLevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::DropLikeLevelTable>();
  co_return true;
}

void DropLikeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Control("_bulletSpawner", _bulletSpawner);
  f.Control("_tMonsterPig", _tMonsterPig);
  f.Control("_level", _level, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void DropLikeDialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  // Binds against _widget as a second root, for controls that lie inside it.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  _hero = _widget ? dynamic_cast<Hero*>(_widget->GetChild("hero")) : nullptr;
  auto* slider = dynamic_cast<platform::GComponent*>(_bulletSpawner);
  // May stay null; RootPosition then gives its starting value as the spawn point.
  _bulletSpawnPoint = slider ? dynamic_cast<platform::GComponent*>(slider->GetChild("spawner")) : nullptr;
  DropLikeHelper::resRoot = _resRoot;
  DropLikeHelper::hero = _hero;
  DropLikeHelper::gameState = GameState::Gaming;
  DropLikeHelper::dialog = this;
  FindBuilders();
  DropLikeHelper::platList.clear();
  if (auto* plat = _widget ? dynamic_cast<platform::GComponent*>(_widget->GetChild("plat1")) : nullptr)
    DropLikeHelper::platList.push_back(plat);
  // Gives the shared counters defined values even before Assign has read a level.
  InitGame();
}

void DropLikeDialog::FindBuilders() {
  DropLikeHelper::builderList.clear();
  // Missing gates are skipped, and Assign hands out magnitudes by place in this list: without
  // "n2", "n3" would take the second magnitude.
  for (int i = 1; i <= 8 && _widget; ++i) {
    if (auto* gate = dynamic_cast<BulletBuilder*>(_widget->GetChild("n" + std::to_string(i))))
      DropLikeHelper::builderList.push_back(gate);
  }
}

void DropLikeDialog::InitGame() {
  DropLikeHelper::gameID = miniGameId;
  DropLikeHelper::gameAwardID = miniGameAward();
  DropLikeHelper::curKill = 0;
  DropLikeHelper::monstarDelaySpawn = 4;
  // A new game's first wave comes after the delay alone, whatever the last game spawned.
  DropLikeHelper::monstarLastSpawnTime = 0;
  DropLikeHelper::monstaCurSpawnSpeed = 1;
  DropLikeHelper::attackCD = 0.5f;
  DropLikeHelper::gameState = GameState::Gaming;
  // No level is chosen yet; Assign sets the number once its row has passed the checks.
  DropLikeHelper::curLevel = -1;
}

void DropLikeDialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  // Cleared first, so that every early return below leaves OnUpdate idle.
  playing_ = false;
  refused_ = false;
  // Levels count from 0 and rows from 1.
  const auto& rows = config::DropLikeLevelTable::Instance().GetRecords(level + 1);
  if (rows.empty()) return LevelRowMissing("DropLikeLevel");
  const config::DropLikeLevel& row = *rows.front();
  FindBuilders();
  // Monsters made in one frame: table data, bounded before it becomes the spawn loop.
  if (!core::ServerNumber::To<std::int32_t>(row.SpawnNum, "SpawnNum", std::numeric_limits<std::int32_t>::lowest(),
                                            kMaxMonstersPerWave)) {
    refused_ = true;
    return LevelRowMissing("DropLikeLevel with a SpawnNum of at most 100");
  }
  if (row.BuilderMag.size() < DropLikeHelper::builderList.size()) {
    // Checked before any state is set, so that nothing is left half set.
    refused_ = true;
    core::Log::Error("[DropLike] level " + std::to_string(level + 1) + " cannot be played: BuilderMag has " +
                     std::to_string(row.BuilderMag.size()) + " magnitudes for " +
                     std::to_string(DropLikeHelper::builderList.size()) + " gates");
    return;
  }
  // Must come before the row's values are stored, since it resets the wave size to 1 and the level
  // to -1.
  InitGame();
  DropLikeHelper::monstaCurSpawnSpeed = static_cast<float>(row.SpawnNum);
  DropLikeHelper::targetKill = row.Gold;
  DropLikeHelper::curLevel = level + 1;
  // The cast holds because FindBuilders lists nothing but BulletBuilder objects, and the size
  // check above guarantees a magnitude for each.
  for (std::size_t i = 0; i < DropLikeHelper::builderList.size(); ++i)
    static_cast<BulletBuilder*>(DropLikeHelper::builderList[i])->Assign(row.BuilderMag[i]);
  playing_ = true;
}

void DropLikeDialog::ContinueSpawnBullet() {
  const float now = detail_DropLikeDialog::Now();
  if (now <= DropLikeHelper::bulletLastSpawnTime + DropLikeHelper::bulletSpawnCD) return;
  // Set to the current time, not advanced by the cooldown, so a long frame is followed by one ball
  // and not by a burst.
  DropLikeHelper::bulletLastSpawnTime = now;
  Bullet::SpawnBullet(DropLikeHelper::RootPosition(_bulletSpawnPoint));
}

void DropLikeDialog::ContinueSpawnMonstar() {
  // While the delay runs no wave is tested; the frame that uses it up still returns, so the first
  // wave comes a frame later at the earliest.
  if (DropLikeHelper::monstarDelaySpawn > 0) {
    DropLikeHelper::monstarDelaySpawn -= platform::Time::DeltaTime();
    return;
  }
  const float now = detail_DropLikeDialog::Now();
  if (now <= DropLikeHelper::monstarLastSpawnTime + DropLikeHelper::monstarSpawnCD) return;
  DropLikeHelper::monstarLastSpawnTime = now;
  const platform::Vector2 at = _tMonsterPig ? platform::Vector2(_tMonsterPig->X(), _tMonsterPig->Y()) : platform::Vector2();
  // Despite its name this is a count per wave: 3 makes three monsters around the same point, and 0
  // or less makes none.
  for (int i = 0; i < static_cast<int>(DropLikeHelper::monstaCurSpawnSpeed); ++i)
    Monstar::SpawnMonstar(detail_DropLikeDialog::Around(at, 40));
}

void DropLikeDialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!playing_ || DropLikeHelper::gameState != GameState::Gaming) return;
  ContinueSpawnBullet();
  ContinueSpawnMonstar();
  // Each unit once, also when others leave their list during the pass.
  const std::vector<std::shared_ptr<Bullet>> bullets = DropLikeHelper::bulletList;
  // The copy was taken after spawning, so a new ball moves in its first frame, while copies made
  // at gates during this pass wait for the next.
  for (const auto& b : bullets) {
    if (!b->IsDisposed()) b->Update();
  }
  const std::vector<std::shared_ptr<Monstar>> monstars = DropLikeHelper::monstarList;
  // Runs after the balls, so hits scored in this frame are already in the hit points.
  for (const auto& m : monstars) {
    if (!m->IsDisposed()) m->Update();
  }
  // Comes last, so a new shot first moves in the next frame, and balls collected in this frame
  // already count.
  if (_hero) _hero->ContinueAttake();
}

void DropLikeDialog::OnClose() {
  ArcadeGameDialog::OnClose();
  playing_ = false;
  DropLikeHelper::ClearAllBullets();
  DropLikeHelper::ClearAllMonstar();
  DropLikeHelper::builderList.clear();
  DropLikeHelper::platList.clear();
  // The destructor makes the same check for a dialog that goes away without closing.
  if (DropLikeHelper::dialog == this) {
    DropLikeHelper::resRoot = nullptr;
    DropLikeHelper::hero = nullptr;
    DropLikeHelper::dialog = nullptr;
  }
}

}  // namespace minigame::droplike
