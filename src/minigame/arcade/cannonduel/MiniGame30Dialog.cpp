/*
 * Runs a timed duel in which the turrets of two sides fire along the Y axis across a field of
 * blocks, and a bullet reaching a block of the other side turns it to its own. Assign copies the
 * level row into the static MiniGame30Helper, which also holds the lists of blocks, turrets and
 * bullets. Each frame OnUpdate lets the turrets fire, then moves the bullets and resolves their
 * hits. A hit on a turret, an enemy bullet at the undefended player position or the end of the
 * time goes through SetGameResult back to the dialog. Assign and OnClose both empty the shared
 * lists.
 */
#include "minigame/arcade/cannonduel/MiniGame30Dialog.h"

#include <algorithm>
#include <cmath>

#include "config/MiniGame30Level.h"
#include "config/MiniGame30LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/arcade/contact/PivotBox.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"
#include "widget/TimeFields.h"

namespace minigame::mg30 {

namespace detail_MiniGame30Dialog {

constexpr const char* kPackage = "MiniGame30_Pao";

// The enum value serves directly as the page index. A missing controller or one with too few pages
// is left as it is.
void SelectSide(platform::Controller* state, MiniGame30State side) {
  const int page = static_cast<int>(side);
  if (state && page >= 0 && page < state->PageCount()) state->SetSelectedIndex(page);
}

float Now() { return platform::Time::RealtimeSinceStartup(); }

// Compares addresses only and does not read through the pointer.
bool Live(const MiniGame30Bullet* bullet) {
  const auto& list = MiniGame30Helper::BulletList;
  return std::any_of(list.begin(), list.end(), [bullet](const auto& b) { return b.get() == bullet; });
}

}  // namespace detail_MiniGame30Dialog

// ---- MiniGame30Turret ----

void MiniGame30Turret::ConstructFromResource() { _state = GetController("state"); }

void MiniGame30Turret::RefreshTurretInfo(MiniGame30State state, float x, float y) {
  _turretState = state;
  detail_MiniGame30Dialog::SelectSide(_state, state);
  SetXY(x, y);
  const float s = state == MiniGame30State::Enemy ? 1.0f : -1.0f;
  // Bullets start half a height from the turret's position, towards the other side. With a height
  // of 60, an enemy turret at y 200 fires from y 230 and a player turret at y 1000 from y 970.
  _createBulletPos = {x, y + Height() * 0.5f * s};
  // Copied once, so the helper's cooldowns must be set before the turret is created.
  _attackCD = state == MiniGame30State::Enemy ? MiniGame30Helper::EnemyAttackCD : MiniGame30Helper::PlayerAttackCD;
}

void MiniGame30Turret::CreateBullet() {
  const float now = detail_MiniGame30Dialog::Now();
  // Measured on the real-time clock, not in summed frame time. With a cooldown of 2 s and a shot
  // at 10.0, the next one needs a time later than 12.0; a long frame still yields a single shot.
  if (now <= _lastAttackTime + _attackCD) return;
  _lastAttackTime = now;
  MiniGame30Bullet::SpawnBullet(_turretState, _createBulletPos.x, _createBulletPos.y);
}

// ---- MiniGame30Bullet ----

void MiniGame30Bullet::ConstructFromResource() { _state = GetController("state"); }

MiniGame30Bullet* MiniGame30Bullet::SpawnBullet(MiniGame30State state, float x, float y) {
  auto bullet = std::dynamic_pointer_cast<MiniGame30Bullet>(
      platform::UIPackage::CreateObject(detail_MiniGame30Dialog::kPackage, "Unit_bullet"));
  // If the package gives no usable item, a plain bullet takes its place, so the code below needs
  // no null check.
  if (!bullet) bullet = std::make_shared<MiniGame30Bullet>();
  bullet->_creatTime = detail_MiniGame30Dialog::Now();
  if (MiniGame30Helper::ResRoot) MiniGame30Helper::ResRoot->AddChild(bullet);
  MiniGame30Helper::BulletList.push_back(bullet);
  bullet->SetXY(x, y);
  bullet->_bulletState = state;
  const bool enemy = state == MiniGame30State::Enemy;
  bullet->_direction = enemy ? 1.0f : -1.0f;
  detail_MiniGame30Dialog::SelectSide(bullet->_state, state);
  bullet->_speed =
      (enemy ? MiniGame30Helper::EnemyBulletSpeed : MiniGame30Helper::PlayerBulletSpeed) * MiniGame30Helper::kSpeedUnit;
  // BulletList shares ownership, so the raw pointer is good while the bullet stays listed.
  return bullet.get();
}

void MiniGame30Bullet::DestroyBullet(MiniGame30Bullet* bullet) {
  auto& list = MiniGame30Helper::BulletList;
  const auto it = std::find_if(list.begin(), list.end(), [bullet](const auto& b) { return b.get() == bullet; });
  // A bullet no longer listed is ignored, so destroying it twice does no harm.
  if (it == list.end()) return;
  // Keeps the object alive past the erase, which may drop the last other reference, until Dispose
  // has run.
  const std::shared_ptr<MiniGame30Bullet> keep = *it;
  list.erase(it);
  keep->Dispose();
}

void MiniGame30Bullet::ClearAllBullets() {
  // The list is moved out first, so the shared one is already empty while the bullets are
  // disposed. The explicit clear is needed because a moved-from vector has no guaranteed content.
  const auto list = std::move(MiniGame30Helper::BulletList);
  MiniGame30Helper::BulletList.clear();
  for (const auto& b : list) b->Dispose();
}

// Returns false only when this bullet ended the game and all bullets were cleared, which tells the
// caller to stop its loop. True does not mean that the bullet survived. The checks run in a fixed
// order, blocks, turrets, other bullets, player position, and the first hit ends the call.
bool MiniGame30Bullet::Update(float dt) {
  if (detail_MiniGame30Dialog::Now() > _creatTime + _destroyTime) {
    DestroyBullet(this);
    return true;
  }
  SetXY(X(), Y() + dt * _speed * _direction);
  // DestroyBullet removes the list's reference to this object; this one keeps it valid until the
  // method returns.
  const std::shared_ptr<platform::GObject> keep = shared_from_this();
  const platform::GObject* list = MiniGame30Helper::BlockListObject;
  // Block positions are relative to the list, so the bullet is shifted into the same space: at y
  // 700 with the list at y 500 it is compared as y 200.
  const float bx = X() - (list ? list->X() : 0), by = Y() - (list ? list->Y() : 0);
  for (MiniGame30Block* block : MiniGame30Helper::BlockList) {
    // Blocks of the bullet's own side let it pass. The first other block in list order takes the
    // hit, so a bullet turns at most one block.
    if (block->BlockState() == _bulletState || !MiniGame30Helper::CheckDistance(bx, by, block)) continue;
    block->SetBlockState(_bulletState);
    block->RefreshRes();
    DestroyBullet(this);
    return true;
  }
  const auto turrets = MiniGame30Helper::TurretList;
  for (const auto& turret : turrets) {
    if (turret->TurretState() == _bulletState || !MiniGame30Helper::CheckCollision(turret.get(), this)) continue;
    turret->SetAlpha(0);
    // The side that fired the bullet wins, so a hit on the enemy turret is the player's victory.
    MiniGame30Helper::SetGameResult(_bulletState == MiniGame30State::Player);
    ClearAllBullets();
    return false;
  }
  // A copy, because DestroyBullet erases from BulletList inside the loop.
  const auto bullets = MiniGame30Helper::BulletList;
  for (const auto& other : bullets) {
    if (other.get() == this || other->_bulletState == _bulletState || !MiniGame30Helper::CheckCollision(other.get(), this))
      continue;
    DestroyBullet(other.get());
    DestroyBullet(this);
    return true;
  }
  // The enemy turret placed by Assign is one entry, so a size of 1 means that the player has not
  // set a turret yet. Once there are two, the player's turret is the target instead of the bare
  // position.
  if (_bulletState == MiniGame30State::Enemy && MiniGame30Helper::TurretList.size() <= 1 &&
      MiniGame30Helper::CheckCollision(this, MiniGame30Helper::PlayerPos)) {
    MiniGame30Helper::SetGameResult(false);
    ClearAllBullets();
    return false;
  }
  return true;
}

// ---- MiniGame30Block ----

void MiniGame30Block::ConstructFromResource() { _state = GetController("state"); }

void MiniGame30Block::RefreshRes() { detail_MiniGame30Dialog::SelectSide(_state, _blockBlockState); }

// ---- MiniGame30Helper ----

bool MiniGame30Helper::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  return contact::PivotBoxesOverlap(a, b);
}

bool MiniGame30Helper::CheckDistance(float x, float y, const platform::GObject* block) {
  // Distance between position points, not an overlap of boxes: an offset of 30 by 40 counts as 50.
  return block && std::hypot(x - block->X(), y - block->Y()) <= kBlockReach;
}

void MiniGame30Helper::SetGameResult(bool isWin) {
  // Stops the updates and the card's click handler, even when no dialog is registered to take the
  // result.
  IsGameOver = true;
  if (Game) Game->GameResult(isWin);
}

// Drops the references without disposing the bullets, which is why both callers run
// ClearAllBullets first.
void MiniGame30Helper::ClearList() {
  BlockList.clear();
  BulletList.clear();
  TurretList.clear();
}

// ---- MiniGame30Dialog ----

void MiniGame30Dialog::RegisterItems() {
  // Registration has to come before items of these URLs are created. Otherwise the casts to these
  // classes fail, and blocks, for one, would never reach BlockList.
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame30Turret::kUrl, [] { return std::make_shared<MiniGame30Turret>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame30Bullet::kUrl, [] { return std::make_shared<MiniGame30Bullet>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame30Block::kUrl, [] { return std::make_shared<MiniGame30Block>(); });
}

MiniGame30Dialog::~MiniGame30Dialog() {
  // Another dialog may have registered itself since; its pointer must stay.
  if (MiniGame30Helper::Game == this) MiniGame30Helper::Game = nullptr;
}

platform::Task<bool> MiniGame30Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame30LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame30LevelTable>();
  co_return true;
}

void MiniGame30Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_level", _level, "GTextField");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Control("_blockList", _blockList, "GList");
  f.Control("_cardList", _cardList, "GList");
  f.Control("_enemyPos", _enemyPos);
  f.Control("_playerPos", _playerPos);
  f.Control("_bar", _bar, "GProgressBar");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame30Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (!_widget) return;
  ui::UIControlBinding::BindFields(this, _widget);
  if (auto* field = dynamic_cast<platform::GTextField*>(_widget->GetChild("timer"))) {
    _timer = std::make_shared<widget::TimeFieldCountDown>(field);
    _timer->SetBaseFormat("");
  }
}

void MiniGame30Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  _curLevel = level + 1;
  _gameTime = 100;
  MiniGame30Bullet::ClearAllBullets();
  // Must precede the block list's SetNumItems, whose renderer appends to BlockList; a repeated
  // Assign would otherwise list blocks twice.
  MiniGame30Helper::ClearList();
  // This end time on the server clock feeds the display; the loss itself comes from _gameTime,
  // which OnUpdate counts down by frame time.
  if (_timer) _timer->SetEndTime(net::ServerTimeHelper::unixTime() + static_cast<std::int64_t>(_gameTime), nullptr);
  if (_blockList) {
    _blockList->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderBlockItem(index, item); });
    _blockList->SetNumItems(2 * kBlockCount);
  }
  RefreshProgressBar();
  if (_cardList) {
    _cardList->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderCardItem(index, item); });
    _cardList->SetNumItems(1);
  }
  MiniGame30Helper::Game = this;
  MiniGame30Helper::CurLevel = _curLevel;
  MiniGame30Helper::MiniGameAward = miniGameAward();
  MiniGame30Helper::IsGameOver = false;
  MiniGame30Helper::ResRoot = _resRoot;
  MiniGame30Helper::PlayerPos = _playerPos;
  MiniGame30Helper::BlockListObject = _blockList;
  // Rows are looked up by the level counted from 1.
  const config::MiniGame30Level* row = config::MiniGame30LevelTable::Instance().Get(_curLevel);
  if (!row) {
    MiniGame30Helper::IsGameOver = true;  // nothing fires, nothing moves
    return LevelRowMissing("MiniGame30Level");
  }
  MiniGame30Helper::PlayerBulletSpeed = static_cast<float>(row->BulletSpeed);
  MiniGame30Helper::PlayerAttackCD = row->BulletBuildTime;
  MiniGame30Helper::EnemyBulletSpeed = static_cast<float>(row->EnemyBulletSpeed);
  MiniGame30Helper::EnemyAttackCD = row->EnemyBulletBuildTime;
  // Comes after the row's values are stored, because the turret copies its cooldown when it is set
  // up.
  if (_enemyPos) CreateTurret(MiniGame30State::Enemy, {_enemyPos->X(), _enemyPos->Y()});
}

void MiniGame30Dialog::OnRenderBlockItem(int index, platform::GObject* item) {
  auto* block = dynamic_cast<MiniGame30Block*>(item);
  if (!block) return;
  block->SetName(std::to_string(index));
  // The first kBlockCount indices start as the enemy's and the rest as the player's, so the field
  // opens evenly split.
  block->SetBlockState(index >= kBlockCount ? MiniGame30State::Player : MiniGame30State::Enemy);
  block->RefreshRes();
  MiniGame30Helper::BlockList.push_back(block);
}

void MiniGame30Dialog::OnRenderCardItem(int, platform::GObject* item) {
  if (!item) return;
  // The renderer can run again for the same item; without this, one click would place several
  // turrets.
  item->OnClick().Clear();
  item->OnClick().Add([this, item](platform::EventContext&) {
    if (MiniGame30Helper::IsGameOver || LevelMissing() || !_playerPos) return;
    CreateTurret(MiniGame30State::Player, {_playerPos->X(), _playerPos->Y()});
    // Hiding the card keeps the player from placing a second turret with it.
    item->SetVisible(false);
  });
}

void MiniGame30Dialog::CreateTurret(MiniGame30State state, platform::Vector2 position) {
  auto turret = std::dynamic_pointer_cast<MiniGame30Turret>(
      platform::UIPackage::CreateObject(detail_MiniGame30Dialog::kPackage, "Unit_turret"));
  if (!turret) turret = std::make_shared<MiniGame30Turret>();
  if (MiniGame30Helper::ResRoot) MiniGame30Helper::ResRoot->AddChild(turret);
  MiniGame30Helper::TurretList.push_back(turret);
  turret->RefreshTurretInfo(state, position.x, position.y);
}

// Shows the player's share of the blocks in percent, or 50 while there are none. It counts the
// blocks on the same side as the first one and turns the figure round if that side is the enemy:
// with 60 blocks, 45 of them the enemy's like the first, the share is 75 and the bar shows 25.
void MiniGame30Dialog::RefreshProgressBar() {
  if (!_bar) return;
  const auto& blocks = MiniGame30Helper::BlockList;
  if (blocks.empty()) {
    _bar->SetValue(50);
    return;
  }
  const MiniGame30State first = blocks.front()->BlockState();
  const auto same =
      std::count_if(blocks.begin(), blocks.end(), [first](const MiniGame30Block* b) { return b->BlockState() == first; });
  const double share = 100.0 * static_cast<double>(same) / static_cast<double>(blocks.size());
  _bar->SetValue(first == MiniGame30State::Player ? share : 100.0 - share);
}

void MiniGame30Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (MiniGame30Helper::IsGameOver) return;
  const float dt = platform::Time::DeltaTime();
  _gameTime -= dt;
  if (_gameTime <= 0) {
    // Running out of time is a loss, whatever share of the blocks the player holds.
    MiniGame30Helper::SetGameResult(false);
    return;
  }
  const auto turrets = MiniGame30Helper::TurretList;
  for (const auto& turret : turrets) turret->CreateBullet();
  // Taken after the turrets fired, so new bullets move in this same frame. The copy also keeps the
  // loop valid while updates remove bullets.
  const auto bullets = MiniGame30Helper::BulletList;
  for (const auto& b : bullets) {
    // An earlier bullet in this loop may have destroyed this one; the copy still holds it, but it
    // must not move or hit any more.
    if (!detail_MiniGame30Dialog::Live(b.get())) continue;
    if (!b->Update(dt)) break;
  }
  RefreshProgressBar();
  if (_timer) _timer->Update();
}

void MiniGame30Dialog::GameResult(bool isWin) { Finish(isWin, ResultDelay::None()); }

void MiniGame30Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  // Dispose the bullets while the list still names them; ClearList would only forget them.
  MiniGame30Bullet::ClearAllBullets();
  MiniGame30Helper::ClearList();
  // These raw pointers lead into the closing screen and would outlive it in the static helper.
  MiniGame30Helper::ResRoot = nullptr;
  MiniGame30Helper::PlayerPos = nullptr;
  MiniGame30Helper::BlockListObject = nullptr;
  if (MiniGame30Helper::Game == this) MiniGame30Helper::Game = nullptr;
}

}  // namespace minigame::mg30
