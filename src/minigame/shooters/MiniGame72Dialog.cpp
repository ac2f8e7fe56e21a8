/*
 * Runs a defence game: enemies walk two marked paths while a draggable hero and towers added over
 * time shoot at them. The panel's Frame releases and moves the enemies; the dialog's OnUpdate
 * fires, tests hits, removes the dead, adds towers and last looks for the end. Both work on static
 * lists in MiniGame72Helper, which Assign resets and OnClose empties. A bullet claims its target
 * in enemyTargetCount from launch until it is destroyed, and the aiming reads these claims to
 * spread the fire. An enemy at the end of its path loses the game; it is won once all are released
 * and none is left.
 */
#include "minigame/shooters/MiniGame72Dialog.h"

#include <algorithm>
#include <cmath>

#include "config/MiniGame8LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameResult.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

namespace detail_MiniGame72Dialog {

// Spawn intervals, cooldowns and bullet lifetimes are measured on this clock, while enemy movement
// and the hit point bar add up DeltaTime.
float Now() { return platform::Time::RealtimeSinceStartup(); }

// A uniform value from -range to +range, both ends included.
float Offset(float range) {
  // The draw runs from 0 to 1000000, so u covers 0 to 1: a range of 50 with u at 0.25 gives -25.
  constexpr int kSteps = 1000000;
  const float u = static_cast<float>(MiniGameRandom::Range(0, kSteps + 1)) / static_cast<float>(kSteps);
  return -range + 2 * range * u;
}

}  // namespace detail_MiniGame72Dialog

using detail_MiniGame72Dialog::Now;
using H = MiniGame72Helper;

// ---- Static state ----

void MiniGame72Helper::ResetGameState() {
  isGaming = true;
  // Counting from now makes the first tower wait a full interval.
  lastTowerSpawnTime = Now();
  heroList.clear();
  bulletList.clear();
  enemyList.clear();
  towerList.clear();
  enemyTargetCount.clear();
}

void MiniGame72Helper::CheckAutoTowerSpawn() {
  if (static_cast<std::int32_t>(towerList.size()) >= maxTowerCount) return;
  if (Now() - lastTowerSpawnTime < towerSpawnInterval) return;
  SpawnNextTower();
  // The timer restarts even if no tower could be made, so a failed attempt is repeated after an
  // interval and not on the next frame.
  lastTowerSpawnTime = Now();
}

void MiniGame72Helper::SpawnNextTower() {
  // The number of towers is also the index of the next free position, so positions fill in order
  // and their count caps the towers as maxTowerCount does.
  const std::size_t index = towerList.size();
  if (index >= TowerPositions.size() || !resRoot) return;
  auto tower = MiniGame72Tower::CreateTower(TowerPositions[index]);
  if (!tower) return;
  resRoot->AddChild(tower);
  towerList.push_back(tower);
}

void MiniGame72Helper::CheckGameOver(std::int32_t miniGameLevel, std::int32_t miniGameAward) {
  if (!isGaming || !enemyMovePanel) return;
  // Both halves are needed: the list is also empty before the first release and whenever the
  // shooters outpace the spawners.
  if (enemyMovePanel->AllReleased() && enemyList.empty()) {
    // Cleared first in both endings, so the result is shown and the pass reported only once.
    isGaming = false;
    GameOverHandle();
    if (resultPanel) resultPanel->Show(true);
    // Levels count from 0 here and from 1 in the request.
    if (miniGameLevel + 1 >= 1)
      MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward, miniGameLevel + 1);
  } else if (enemyMovePanel->_gameOver) {
    isGaming = false;
    GameOverHandle();
    if (resultPanel) resultPanel->Show(false);
  }
}

void MiniGame72Helper::GameOverHandle() {
  // Takes the panel and the towers off the play area. The static lists keep their entries until
  // OnClose.
  if (resRoot) resRoot->RemoveChildren();
}

void MiniGame72Helper::RemoveEnemy(const std::shared_ptr<MiniGame72Enemy>& enemy) {
  if (!enemy) return;
  // The argument may refer to the very list entry that is erased next; this copy keeps the enemy
  // alive until it is disposed of.
  const auto keep = enemy;
  std::erase(enemyList, keep);
  // The map is keyed by address, so a stale count could pass to a later enemy created at the same
  // address.
  enemyTargetCount.erase(keep.get());
  if (enemyMovePanel) {
    // The panel's RemoveEnemy disposes of the enemy itself, so Dispose is called here only when
    // there is no panel.
    enemyMovePanel->RemoveEnemy(keep);
  } else {
    keep->Dispose();
  }
}

bool MiniGame72Helper::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  if (!a || !b) return false;
  const float dx = a->X() - b->X(), dy = a->Y() - b->Y();
  // Measured between the two objects' positions, not their centres: offsets of 24 and 32 give
  // exactly 40, which still counts as a hit.
  return std::sqrt(dx * dx + dy * dy) <= 40.0f;
}

std::int32_t MiniGame72Helper::Claims(const MiniGame72Enemy* enemy) {
  // A lookup with find adds no entry for an enemy that nobody has claimed.
  const auto it = enemyTargetCount.find(enemy);
  return it == enemyTargetCount.end() ? 0 : it->second;
}

// ---- Path ----

MiniGame72EnemyBuildData::MiniGame72EnemyBuildData(const std::vector<platform::Vector2>& points) {
  // Fewer than two points make no line: enemyPath stays null, and the evaluating methods answer
  // (0, 0).
  if (points.size() < 2) return;
  enemyPath = std::make_shared<view::MixedPath>(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) enemyPath->AddLine(points[i]);
}

platform::Vector2 MiniGame72EnemyBuildData::Evaluate(float value) const {
  return enemyPath ? enemyPath->GetPointAt(value) : platform::Vector2{0, 0};
}

platform::Vector2 MiniGame72EnemyBuildData::EvaluateWithOffset(float value, platform::Vector2 spawnOffset) const {
  if (!enemyPath) return {0, 0};
  platform::Vector2 p = enemyPath->GetPointAt(value);
  // The sideways shift fades out over the first tenth of the path: full at 0, half at 0.05, none
  // from 0.1 on. Enemies start apart and then share one line.
  if (value < 0.1f) p = p + spawnOffset * (1 - value / 0.1f);
  return p;
}

// ---- Enemy ----

std::shared_ptr<MiniGame72Enemy> MiniGame72Enemy::CreateEnemy() {
  return std::dynamic_pointer_cast<MiniGame72Enemy>(platform::UIPackage::CreateObjectFromURL(kUrl));
}

void MiniGame72Enemy::ClearAllEnemies() {
  // The shared list is emptied before any enemy is disposed of; the local one is then walked from
  // last to first.
  const auto enemies = std::move(H::enemyList);
  H::enemyList.clear();
  for (std::size_t i = enemies.size(); i-- > 0;)
    if (enemies[i]) enemies[i]->Dispose();
}

void MiniGame72Enemy::ConstructFromResource() {
  hp = dynamic_cast<platform::GProgressBar*>(GetChild("hp"));
  if (hp) hp->SetVisible(false);
}

void MiniGame72Enemy::SetHP(std::int32_t hitPoints) {
  // _curHp keeps the full amount. Blows add to hurtDamage instead of lowering it, so Ratio can
  // divide by it.
  _curHp = hitPoints;
  hurtDamage = 0;
  if (hp) hp->SetVisible(false);
  _hpHideTimer = 0;
}

double MiniGame72Enemy::Ratio() const {
  // Keeps the division away from zero. The clamp below covers a blow larger than what was left: 3
  // of 12 gives 0.25 and a bar at 25, an overkill gives 0.
  if (_curHp < 1) return 0;
  return std::clamp(static_cast<double>(CurrentHP()) / static_cast<double>(_curHp), 0.0, 1.0);
}

void MiniGame72Enemy::ShowHPBar() {
  if (!hp) return;
  hp->SetVisible(true);
  // Each blow starts the display time afresh.
  _hpHideTimer = H::enemyHpShowDuration;
  hp->SetValue(100 * Ratio());
}

void MiniGame72Enemy::UpdateHPBar() {
  if (!hp) return;
  hp->SetValue(100 * Ratio());
  if (!hp->Visible()) return;
  _hpHideTimer -= platform::Time::DeltaTime();
  // The bar goes when its time is up, or at once if the enemy is unhurt.
  if (Ratio() >= 1 || _hpHideTimer <= 0) hp->SetVisible(false);
}

void MiniGame72Enemy::TakeDamage(std::int32_t damage) {
  hurtDamage += damage;
  // Comes before Die, which disposes of the enemy and its bar.
  ShowHPBar();
  if (CurrentHP() < 1) Die();
}

void MiniGame72Enemy::Die() { H::RemoveEnemy(std::static_pointer_cast<MiniGame72Enemy>(shared_from_this())); }

void MiniGame72Enemy::Step() {
  if (!H::isGaming) return;
  // Catches an enemy that was released with less than 1 hit point and so would never need a blow.
  if (CurrentHP() < 1) {
    Die();
  } else {
    UpdateHPBar();
  }
}

// ---- Panel ----

void MiniGame72EnemyMovePanel::ConstructFromResource() {
  // Collects the markers n1, n2 and so on in number order. A missing marker is skipped and its
  // neighbours are joined by a straight line.
  const auto points = [this](int from, int to) {
    std::vector<platform::Vector2> out;
    for (int i = from; i <= to; ++i)
      if (platform::GObject* marker = GetChild("n" + std::to_string(i))) out.push_back({marker->X(), marker->Y()});
    return out;
  };
  _buildData1 = std::make_unique<MiniGame72EnemyBuildData>(points(1, 25));
  _buildData2 = std::make_unique<MiniGame72EnemyBuildData>(points(26, 50));
  // Both spawners take their settings from the helper's data when the panel is built; later
  // changes to the minimum, the acceleration or the size do not reach them, while Reset reads the
  // maximum interval again.
  for (auto [s, d] : {std::pair{&spawn1_, &H::enemyData1}, std::pair{&spawn2_, &H::enemyData2}}) {
    s->currentSpawnInterval = d->maxSpawnInterval;
    s->minSpawnInterval = d->minSpawnInterval;
    s->spawnAcceleration = d->spawnAcc;
    s->totalEnemies = d->size;
  }
  Reset();
}

void MiniGame72EnemyMovePanel::Reset() {
  _gameOver = false;
  for (auto [s, d] : {std::pair{&spawn1_, &H::enemyData1}, std::pair{&spawn2_, &H::enemyData2}}) {
    s->spawnedEnemyCount = 0;
    // The first enemy of each path comes a full interval after the reset.
    s->lastSpawnTime = Now();
    s->currentSpawnInterval = d->maxSpawnInterval;
  }
  for (auto& e : _enemies)
    if (e) e->Dispose();
  _enemies.clear();
  _enemyOffsets.clear();
}

bool MiniGame72EnemyMovePanel::AllReleased() const {
  // Counts releases, not survivors, which is why CheckGameOver also looks at enemyList.
  return spawn1_.spawnedEnemyCount >= spawn1_.totalEnemies && spawn2_.spawnedEnemyCount >= spawn2_.totalEnemies;
}

void MiniGame72EnemyMovePanel::Frame() {
  if (_gameOver || !H::isGaming) return;
  // Releases come before the move, so a new enemy takes its first step in the frame it appears.
  Release(1);
  Release(2);
  Move();
}

void MiniGame72EnemyMovePanel::Release(int pathId) {
  Spawner& s = pathId == 1 ? spawn1_ : spawn2_;
  const H::EnemyData& d = pathId == 1 ? H::enemyData1 : H::enemyData2;
  if (s.spawnedEnemyCount >= s.totalEnemies || Now() - s.lastSpawnTime < s.currentSpawnInterval) return;
  auto enemy = MiniGame72Enemy::CreateEnemy();
  if (!enemy) {
    core::Log::Error("[MiniGame72] no enemy item " + std::string(MiniGame72Enemy::kUrl));
    return;
  }
  enemy->value = 0;
  enemy->pathId = pathId;
  enemy->SetHP(d.hp);
  // Stored before the position is asked for below, which looks the offset up by the enemy's
  // address.
  _enemyOffsets[enemy.get()] = {detail_MiniGame72Dialog::Offset(d.spawnOffsetX), 0};
  s.lastSpawnTime = Now();
  ++s.spawnedEnemyCount;
  // Each release shortens the wait down to the minimum. With an interval of 2, a factor of 0.9 and
  // a minimum of 1.7, the waits are 2, 1.8 and then 1.7 instead of 1.62.
  if (s.currentSpawnInterval > s.minSpawnInterval)
    s.currentSpawnInterval = std::max(s.currentSpawnInterval * s.spawnAcceleration, s.minSpawnInterval);
  AddChild(enemy);
  SetChildIndex(enemy.get(), 0);
  const platform::Vector2 p = GetPositionForEnemy(*enemy);
  enemy->SetXY(p.x, p.y);
  // The panel's own list drives the movement and the static one the aiming and the hits, so a
  // removal must clear both.
  _enemies.push_back(enemy);
  H::enemyList.push_back(enemy);
}

void MiniGame72EnemyMovePanel::Move() {
  const float dt = platform::Time::DeltaTime();
  for (const auto& enemy : _enemies) {
    // value is the share of the path covered, so a speed of 0.05 takes 20 seconds from start to
    // end.
    enemy->value += dt * (enemy->pathId == 1 ? H::enemyData1.speed : H::enemyData2.speed);
    const platform::Vector2 p = GetPositionForEnemy(*enemy);
    enemy->SetXY(p.x, p.y);
    if (enemy->value >= 1) {
      // Only marks the loss; the dialog's CheckGameOver ends the game. Later enemies stay where
      // they are for this frame.
      _gameOver = true;
      return;
    }
  }
}

platform::Vector2 MiniGame72EnemyMovePanel::GetPositionForEnemy(const MiniGame72Enemy& enemy) const {
  const auto it = _enemyOffsets.find(&enemy);
  const platform::Vector2 offset = it == _enemyOffsets.end() ? platform::Vector2{0, 0} : it->second;
  const MiniGame72EnemyBuildData* path = nullptr;
  if (enemy.pathId == 1 && _buildData1 && _buildData1->enemyPath) {
    path = _buildData1.get();
  } else if (_buildData2 && _buildData2->enemyPath) {
    path = _buildData2.get();
  }
  return path ? path->EvaluateWithOffset(enemy.value, offset) : platform::Vector2{0, 0};
}

void MiniGame72EnemyMovePanel::RemoveEnemy(const std::shared_ptr<MiniGame72Enemy>& enemy) {
  if (!enemy) return;
  // Holds the enemy through the erasures, as the argument may be an entry of one of the lists.
  const auto keep = enemy;
  std::erase(_enemies, keep);
  _enemyOffsets.erase(keep.get());
  RemoveChild(keep.get());
  // Finds nothing when the call came through the helper, which has already erased the entry; it
  // matters for a direct call.
  std::erase(H::enemyList, keep);
  keep->Dispose();
}

// ---- Bullets ----

std::shared_ptr<MiniGame72Bullet> MiniGame72Bullet::CreateBullet(H::BulletType type) {
  const char* url = type == H::BulletType::HeroBullet    ? "ui://MiniGame72/Bullet"
                    : type == H::BulletType::TowerBullet ? "ui://MiniGame72/Bullet2"
                                                         : nullptr;
  if (!url) return nullptr;
  return std::dynamic_pointer_cast<MiniGame72Bullet>(platform::UIPackage::CreateObjectFromURL(url));
}

std::shared_ptr<MiniGame72Enemy> MiniGame72Bullet::GetTargetEnemy() {
  // An enemy must score above -1 to be chosen, and a tie keeps the one listed earlier.
  float bestScore = -1;
  std::shared_ptr<MiniGame72Enemy> best;
  for (const auto& enemy : H::enemyList) {
    if (!enemy || enemy->CurrentHP() < 1) continue;
    const std::int32_t pending = H::Claims(enemy.get());
    // The blows still needed, rounded up: 12 hit points at a damage of 5 need 3, so an enemy with
    // three claims is passed over. The lower bound of 1 avoids a division by zero.
    const auto needed = static_cast<std::int32_t>(
        std::ceil(static_cast<double>(enemy->CurrentHP()) / static_cast<double>(std::max(H::bulletDamage, 1))));
    if (pending >= needed) continue;
    // Prefers the enemy furthest along, less 0.3 for each bullet already on its way: one at 0.6
    // with a claim scores 0.3 and loses to an unclaimed one at 0.4.
    const float score = enemy->value - 0.3f * static_cast<float>(pending);
    if (score > bestScore) {
      bestScore = score;
      best = enemy;
    }
  }
  return best;
}

float MiniGame72Bullet::GetRotation(platform::Vector2 dir) { return SnakeMovePanel::GetRotation(dir); }

std::shared_ptr<MiniGame72Bullet> MiniGame72Bullet::SpawnBullet(platform::Vector2 initPos, H::BulletType type) {
  const auto target = GetTargetEnemy();
  // Without an enemy that needs another bullet nothing is fired.
  if (!target || target->CurrentHP() < 1 || !H::enemyMovePanel) return nullptr;
  auto bullet = CreateBullet(type);
  if (!bullet) {
    core::Log::Error("[MiniGame72] no bullet item for type " + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
  bullet->_createTime = Now();
  bullet->_targetEnemy = target;
  // The raw address serves only as the key for giving the claim back, which must work even when
  // the weak pointer has expired.
  bullet->claim_ = target.get();
  ++H::enemyTargetCount[target.get()];
  H::enemyMovePanel->AddChild(bullet);
  H::bulletList.push_back(bullet);
  bullet->SetXY(initPos.x, initPos.y);
  bullet->SetRotation(GetRotation(initPos - platform::Vector2{target->X(), target->Y()}));
  bullet->_damage = H::bulletDamage;
  // The bullet owns the tween and the tween owns this callback, so a strong pointer here would
  // keep the bullet alive in a circle.
  std::weak_ptr<MiniGame72Bullet> weak = bullet;
  // The end point is fixed at launch, so the bullet does not follow an enemy that walks on.
  bullet->flight_ = platform::GTween::To(initPos, {target->X() + 30, target->Y()}, kFlightSeconds);
  bullet->flight_->SetEase(platform::EaseType::QuadOut).OnUpdate([weak](platform::Vector2 p) {
    const auto b = weak.lock();
    if (!b) return;
    const auto aim = b->_targetEnemy.lock();
    // A bullet whose target died is dropped in mid-flight instead of flying to an empty spot.
    if (!aim || aim->CurrentHP() < 1) {
      DestroyBullet(b);
      return;
    }
    b->SetXY(p.x, p.y);
  });
  return bullet;
}

void MiniGame72Bullet::DestroyBullet(const std::shared_ptr<MiniGame72Bullet>& bullet) {
  if (!bullet) return;
  // Stopped first, so no further update moves a bullet that has been disposed of.
  if (bullet->flight_) bullet->flight_->Kill();
  if (bullet->claim_) {
    // RemoveEnemy may have erased the entry already, so it is looked up and not assumed. An entry
    // that falls to 0 is removed.
    if (const auto it = H::enemyTargetCount.find(bullet->claim_); it != H::enemyTargetCount.end())
      if (--it->second < 1) H::enemyTargetCount.erase(it);
    // Cleared so that a second call cannot give the same claim back twice.
    bullet->claim_ = nullptr;
  }
  std::erase(H::bulletList, bullet);
  bullet->Dispose();
}

void MiniGame72Bullet::ClearAllBullets() {
  // A copy, because DestroyBullet erases from the shared list.
  const auto bullets = H::bulletList;
  for (const auto& b : bullets) DestroyBullet(b);
  H::bulletList.clear();
}

bool MiniGame72Bullet::CheckDestroy() {
  if (!(Now() > _createTime + H::bulletLifetime)) return false;
  DestroyBullet(std::static_pointer_cast<MiniGame72Bullet>(shared_from_this()));
  return true;
}

bool MiniGame72Bullet::CheckAttackEnemy() {
  for (std::size_t i = 0; i < H::enemyList.size(); ++i) {
    const auto enemy = H::enemyList[i];
    // Any living enemy in reach takes the blow, not only the one the bullet claimed.
    if (!enemy || enemy->CurrentHP() <= 0 || !H::CheckCollision(this, enemy.get())) continue;
    // Owns the bullet until the return, since DestroyBullet drops the list's reference.
    const auto self = std::static_pointer_cast<MiniGame72Bullet>(shared_from_this());
    enemy->TakeDamage(_damage);
    DestroyBullet(self);
    return true;
  }
  return false;
}

// ---- Shooters ----

void MiniGame72Shooter::ContinueAttack() {
  const float now = Now();
  if (!(now > _lastAttackTime + CoolDown())) return;
  const std::int32_t count = Count();
  for (std::int32_t i = 0; i < count; ++i) {
    // Set whether or not SpawnBullet finds a target, so a volley without one also costs the
    // cooldown.
    _lastAttackTime = now;
    // Each bullet registers its claim before the next one picks a target, so a volley can spread
    // over several enemies.
    MiniGame72Bullet::SpawnBullet({Spacing() * static_cast<float>(i - count / 2) + X() + Width() / 2, Y() + Height() / 2},
                                  Type());
  }
}

void MiniGame72Hero::ConstructFromResource() {
  SetDraggable(true);
  // The bounds are a rectangle of the root: the whole hero stays inside it (its left or top edge
  // when it is wider or taller than the rectangle).
  OnDragMove().Add([this](platform::EventContext&) {
    // Adds up the parents' positions to turn the hero's place into root coordinates, where the
    // bounds are given; the sum is taken off again before SetXY.
    platform::Vector2 origin{0, 0};
    for (const platform::GObject* o = Parent(); o; o = o->Parent()) origin = origin + platform::Vector2{o->X(), o->Y()};
    const float x = std::max(kDragX, std::min(origin.x + X(), kDragX + kDragWidth - Width()));
    const float y = std::max(kDragY, std::min(origin.y + Y(), kDragY + kDragHeight - Height()));
    SetXY(x - origin.x, y - origin.y);
  });
}

// Only creates and places the tower; SpawnNextTower adds it to the play area and the list.
std::shared_ptr<MiniGame72Tower> MiniGame72Tower::CreateTower(platform::Vector2 pos) {
  auto tower = std::dynamic_pointer_cast<MiniGame72Tower>(platform::UIPackage::CreateObjectFromURL(kUrl));
  if (!tower) {
    core::Log::Error("[MiniGame72] no tower item " + std::string(kUrl));
    return nullptr;
  }
  tower->SetXY(pos.x, pos.y);
  return tower;
}

// ---- Dialog ----

platform::Task<bool> MiniGame72Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame8LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame8LevelTable>();
  co_return true;
}

void MiniGame72Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_resRoot", _resRoot, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame72Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  H::resRoot = _resRoot;
  H::resultPanel = _resultPanel;
}

void MiniGame72Dialog::Assign(std::int32_t gameID, std::int32_t level) {
  miniGameLevel = level;
  miniGameId = gameID;
  H::resRoot = _resRoot;
  H::resultPanel = _resultPanel;
  // Sets isGaming, so it has to come before the panel is made: a failure below clears the flag for
  // good.
  H::ResetGameState();
  auto panel =
      std::dynamic_pointer_cast<MiniGame72EnemyMovePanel>(platform::UIPackage::CreateObject("MiniGame72", "EnemyMovePanel"));
  H::enemyMovePanel = panel;
  if (panel && _resRoot) {
    _resRoot->AddChild(panel);
    ChainFrameHook::Attach(*this, panel);
  } else {
    core::Log::Error("[MiniGame72] no enemy panel: the level is not started");
    H::isGaming = false;
  }
  AssignBase(gameID, level, _level);
  // Must follow ResetGameState, which empties heroList.
  InitHero();
}

void MiniGame72Dialog::InitHero() {
  if (auto* hero = _widget ? dynamic_cast<MiniGame72Hero*>(_widget->GetChild("hero")) : nullptr)
    H::heroList.push_back(std::static_pointer_cast<MiniGame72Hero>(hero->shared_from_this()));
}

void MiniGame72Dialog::OnUpdate() {
  if (!H::isGaming) return;
  for (const auto& hero : std::vector(H::heroList)) hero->ContinueAttack();
  for (std::size_t i = 0; i < H::bulletList.size(); ++i) {
    const auto bullet = H::bulletList[i];
    // Either call returns true once the bullet has left the list, and the next one has moved into
    // its place. At index 0 the unsigned value wraps and the loop's ++i brings it back to 0. An
    // expired bullet is not tested for a hit.
    if (bullet->CheckDestroy() || bullet->CheckAttackEnemy()) --i;
  }
  for (std::size_t i = 0; i < H::enemyList.size(); ++i) {
    const auto enemy = H::enemyList[i];
    // Step returns nothing, so a shorter list is the sign that the enemy died and the index must
    // be held back.
    const std::size_t before = H::enemyList.size();
    enemy->Step();
    if (H::enemyList.size() < before) --i;
  }
  for (const auto& tower : std::vector(H::towerList)) tower->ContinueAttack();
  H::CheckAutoTowerSpawn();
  // Comes last, so the deaths of this frame already count.
  H::CheckGameOver(miniGameLevel, miniGameAward());
}

void MiniGame72Dialog::OnClose() {
  // Bullets go first, while the claims they give back still exist.
  MiniGame72Bullet::ClearAllBullets();
  MiniGame72Enemy::ClearAllEnemies();
  H::heroList.clear();
  H::towerList.clear();
  H::enemyTargetCount.clear();
  H::enemyMovePanel.reset();
  MiniGameTemplateDialog::OnClose();
}

void RegisterMiniGame72Items() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame72/EnemyMovePanel",
                                           [] { return std::make_shared<MiniGame72EnemyMovePanel>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame72Enemy::kUrl, [] { return std::make_shared<MiniGame72Enemy>(); });
  // Both bullet items share one class; CreateBullet picks the item by the shooter's type.
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame72/Bullet", [] { return std::make_shared<MiniGame72Bullet>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame72/Bullet2", [] { return std::make_shared<MiniGame72Bullet>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame72Tower::kUrl, [] { return std::make_shared<MiniGame72Tower>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame72Hero::kUrl, [] { return std::make_shared<MiniGame72Hero>(); });
}

}  // namespace minigame
