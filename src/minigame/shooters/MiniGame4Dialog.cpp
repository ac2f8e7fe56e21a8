/*
 * Lets a dragged hero throw snowballs at a crawling chain. Assign copies one level row into the
 * shared MiniGame4Helper, lists the hero there and adds the chain panel; a missing row, hit point
 * list or panel leaves isGaming false, which idles OnUpdate. In a running game a frame lets the
 * heroes throw, then moves the snowballs and tests their hits, then steps the segments, all
 * through the helper's lists. OnClose disposes of the snowballs before it closes the helper.
 */
#include "minigame/shooters/MiniGame4Dialog.h"

#include <algorithm>
#include <cmath>

#include "config/MiniGame4LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

// ---- Hero ----

void MiniGame4Hero::ConstructFromResource() {
  _loader = dynamic_cast<platform::GLoader*>(GetChild("loader"));
  _starNum = dynamic_cast<platform::GTextField*>(GetChild("starNum"));
  SetDraggable(true);
  // The toolkit's drag has put the hero's corner at the touch point: only its x counts.
  OnDragMove().Add([this](platform::EventContext&) { FollowTouch(X()); });
}

// Centres the hero on the touch: with a width of 80 a touch at 300 gives x 260, and one at 30
// gives -10, raised to _minX. Writing originalY each time undoes the vertical part of the drag.
void MiniGame4Hero::FollowTouch(float touchX) { SetXY(std::clamp(touchX - Width() / 2, _minX, _maxX), originalY); }

void MiniGame4Hero::RefreshHeroLevelInfo() {
  if (_starNum) _starNum->SetText(std::to_string(MiniGame4Helper::Get().heroLevel));
}

void MiniGame4Hero::RefreshHeroRes() {
  if (_loader) _loader->SetUrl("ui://MiniGame4/td_role_03");
}

void MiniGame4Hero::ContinueAttake() {
  const float now = platform::Time::RealtimeSinceStartup();
  if (!(now > _lastAttackTime + MiniGame4Helper::Get().attackCD)) return;
  const std::int32_t n = MiniGame4Helper::Get().bulletCount;
  // i - n / 2 is a whole-number division: three snowballs leave at -20, 0 and +20 from the hero's
  // centre, two at -20 and 0.
  for (std::int32_t i = 0; i < n; ++i)
    MiniGame4Bullet::SpawnBullet(spacing * static_cast<float>(i - n / 2) + X() + Width() / 2, Y() + Height() / 2);
  _lastAttackTime = now;
}

// ---- Snowball ----

void MiniGame4Bullet::ConstructFromResource() { _bullet = dynamic_cast<platform::GLoader*>(GetChild("bullet")); }

std::shared_ptr<MiniGame4Bullet> MiniGame4Bullet::SpawnBullet(float x, float y) {
  MiniGame4Helper& h = MiniGame4Helper::Get();
  auto bullet = std::dynamic_pointer_cast<MiniGame4Bullet>(platform::UIPackage::CreateObject("MiniGame4", "AttackSnowball"));
  if (!bullet) {
    core::Log::Error("[MiniGame4] no snowball item AttackSnowball");
    return nullptr;
  }
  if (bullet->_bullet) bullet->_bullet->SetUrl("ui://MiniGame4/AttackSnowball_" + std::to_string(h.nResPath));
  bullet->_creatTime = platform::Time::RealtimeSinceStartup();
  if (h.snakeMovePanel) h.snakeMovePanel->AddChild(bullet);
  h.bulletList.push_back(bullet);
  // Each snowball keeps its own damage, so a later change of h.damage reaches one in flight only
  // through RefreshBulletDamage.
  bullet->_damage = h.damage;
  bullet->SetXY(x, y);
  return bullet;
}

void MiniGame4Bullet::DestroyBullet(const std::shared_ptr<MiniGame4Bullet>& bullet) {
  if (!bullet) return;
  // Taken off the list before it is disposed of, so the next frame's copy of the list no longer
  // holds it.
  std::erase(MiniGame4Helper::Get().bulletList, bullet);
  bullet->Dispose();
}

void MiniGame4Bullet::ClearAllBullets() {
  auto& list = MiniGame4Helper::Get().bulletList;
  // The shared list is emptied before the first Dispose, so nothing that runs during disposal
  // finds a half-cleared list. The clear is needed because a moved-from vector has no promised
  // content.
  const auto bullets = std::move(list);
  list.clear();
  for (const auto& b : bullets)
    if (b) b->Dispose();
}

void MiniGame4Bullet::RefreshBulletDamage() { _damage = MiniGame4Helper::Get().damage; }

bool MiniGame4Bullet::Step() {
  MiniGame4Helper& h = MiniGame4Helper::Get();
  // Keeps the snowball alive to the end of the function while DestroyBullet drops the list's
  // reference.
  const auto self = std::static_pointer_cast<MiniGame4Bullet>(shared_from_this());
  // Age is tested first, so an expired snowball neither moves nor hits.
  if (platform::Time::RealtimeSinceStartup() > _creatTime + _destoryTime) {
    DestroyBullet(self);
    return false;
  }
  // Up is towards smaller y: a speed of 1500 moves it 30 in a frame of 0.02 s.
  SetXY(X(), Y() - h.bulletSpeed * platform::Time::DeltaTime());
  // Walks a copy because Hurt may take segments off the list. The first segment touched ends the
  // snowball, so one throw never hurts two.
  for (const auto& part : std::vector(h.monsterList)) {
    if (!part || !MiniGame4Helper::CheckCollision(*this, *part)) continue;
    part->Hurt(_damage);
    DestroyBullet(self);
    return false;
  }
  return true;
}

// ---- Dialog ----

platform::Task<bool> MiniGame4Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame4LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame4LevelTable>();
  co_return true;
}

void MiniGame4Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("bgLoader", bgLoader, "GLoader");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_resRoot", _resRoot, "GComponent");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame4Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  MiniGame4Helper::Get().resRoot = _resRoot;
  MiniGame4Helper::Get().resultPanel = _resultPanel;
}

void MiniGame4Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  MiniGame4Helper& h = MiniGame4Helper::Get();
  // Levels count from 0 and table rows from 1.
  const auto rows = config::MiniGame4LevelTable::Instance().Get(level + 1);
  if (rows.empty() || !rows.front()) {
    h.isGaming = false;
    return LevelRowMissing("MiniGame4Level");
  }
  const config::MiniGame4Level& row = *rows.front();
  // Every segment's hit points come from this list by position: an empty one has none.
  if (row.MonsterHp.empty()) {
    // This refusal comes before Start, and the helper is shared between games, so the flag is
    // cleared by hand.
    h.isGaming = false;
    return LevelRowMissing("MiniGame4Level with a MonsterHp");
  }
  h.Start(*this, _resRoot);
  // Rewards raise these during play; they go back to 1 because the helper outlives the dialog.
  h.bulletCount = 1;
  h.heroLevel = 1;
  h.heroLevelLimit = row.HeroLevelLimit;
  h.nResPath = row.HeroResPath;
  h.targetKill = row.Gold;
  h.levelType = row.LevelType;
  h.attackCD = row.HeroAttackCD;
  h.attackCDMin = row.HeroAttackCDMin;
  h.bulletSpeed = row.BulletSpeed;
  h.damage = row.BulletDamageInfo;
  h.bulletLimittCount = row.BulletLimitCount;
  if (auto* hero = ChildAs<MiniGame4Hero>(_widget, "hero")) {
    hero->SetXY(hero->X(), hero->originalY);
    hero->RefreshHeroRes();
    hero->RefreshHeroLevelInfo();
    h.heroList.push_back(std::static_pointer_cast<MiniGame4Hero>(hero->shared_from_this()));
  }
  // LevelType sets the row count and the background together: 0 gives 6 and BltzBg, any other
  // value 10 and BltzBg_2. The level's values are in the helper before the panel is created below.
  h.RowCount = row.LevelType != 0 ? 10 : 6;
  if (bgLoader) bgLoader->SetUrl(row.LevelType != 0 ? "ui://MiniGame4/BltzBg_2" : "ui://MiniGame4/BltzBg");
  auto panel = std::dynamic_pointer_cast<SnakeMovePanel>(platform::UIPackage::CreateObject("MiniGame4", "SnakeMovePanel"));
  if (!panel || !_resRoot) {
    core::Log::Error("[MiniGame4] no chain panel: the level is not started");
    h.isGaming = false;
    return;
  }
  h.snakeMovePanel = panel;
  _resRoot->AddChild(panel);
  ChainFrameHook::Attach(*this, panel);
}

void MiniGame4Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  MiniGame4Helper& h = MiniGame4Helper::Get();
  if (!h.isGaming) return;
  for (const auto& hero : std::vector(h.heroList))
    if (auto* own = dynamic_cast<MiniGame4Hero*>(hero.get())) own->ContinueAttake();
  // Copies let a Step remove entries while the loop runs. isGaming is tested again for each
  // snowball and segment, so once one of them ends the game the rest are left alone.
  for (const auto& bullet : std::vector(h.bulletList))
    if (auto* own = dynamic_cast<MiniGame4Bullet*>(bullet.get()); own && h.isGaming) own->Step();
  for (const auto& part : std::vector(h.monsterList))
    if (h.isGaming && part) part->Step();
}

void MiniGame4Dialog::OnClose() {
  MiniGame4Bullet::ClearAllBullets();
  MiniGame4Helper::Get().Close();
  ArcadeGameDialog::OnClose();
}

// Must run before these items are created: without the registered classes the casts in SpawnBullet
// and Assign would find no snowball or hero of the right type.
void RegisterMiniGame4DialogItems() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension(MiniGame4Hero::kUrl, [] { return std::make_shared<MiniGame4Hero>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame4Bullet::kUrl, [] { return std::make_shared<MiniGame4Bullet>(); });
}

}  // namespace minigame
