/*
 * Runs mini-game 8 frame by frame: the hero fires volleys at the front of the chain, each bullet
 * is checked for age and then for a hit, and the segments step last. The hero, the bullets and the
 * dialog share their state through the single MiniGame8Helper, which Assign fills from the level's
 * row. WaitReady has to finish before Assign, which reads the loaded table. When a level can't
 * start, Assign turns isGaming off and OnUpdate then does nothing.
 */
#include "minigame/shooters/MiniGame8Dialog.h"

#include <algorithm>

#include "config/MiniGame8LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/chain/ChainGameState.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

// Clearing heroList only lets go of the references, while the bullets are disposed.
void MiniGame8Helper::Close() {
  heroList.clear();
  MiniGame8Bullet::ClearAllBullets();
  ChainGameState::Close();
}

// ---- Hero ----

void MiniGame8Hero::ConstructFromResource() {
  SetDraggable(true);
  // The drag area limits the hero: each move is clamped to it.
  OnDragMove().Add([this](platform::EventContext&) {
    // The clamp applies to the hero's position, not its far edge: x stays in 450..750 and y in
    // 720..1020, so a drag to x = 800 ends at 750.
    SetXY(std::clamp(X(), kDragX, kDragX + kDragWidth), std::clamp(Y(), kDragY, kDragY + kDragHeight));
  });
}

void MiniGame8Hero::ContinueAttake() {
  const MiniGame8Helper& h = MiniGame8Helper::Get();
  const float now = platform::Time::RealtimeSinceStartup();
  if (!(now > _lastAttackTime + h.attackCD)) return;
  const std::int32_t count = h.bulletCount;
  // count / 2 is an integer division: three bullets start at offsets -20, 0 and 20, two at -20 and
  // 0, and a single one at the centre.
  for (std::int32_t i = 0; i < count; ++i)
    MiniGame8Bullet::SpawnBullet({X() + Width() / 2 + spacing * static_cast<float>(i - count / 2), Y() + Height() / 2});
  // The cool-down restarts even when SpawnBullet returned nothing, for instance with an empty
  // chain.
  _lastAttackTime = now;
}

// ---- Bullet ----

float MiniGame8Bullet::GetRotation(platform::Vector2 dir) { return SnakeMovePanel::GetRotation(dir); }

std::shared_ptr<MiniGame8Bullet> MiniGame8Bullet::CreatBullet() {
  return std::dynamic_pointer_cast<MiniGame8Bullet>(platform::UIPackage::CreateObjectFromURL(kUrl));
}

std::shared_ptr<MiniGame8Bullet> MiniGame8Bullet::SpawnBullet(platform::Vector2 initPos) {
  MiniGame8Helper& h = MiniGame8Helper::Get();
  if (h.monsterList.empty() || !h.snakeMovePanel) return nullptr;
  const auto target = std::dynamic_pointer_cast<SnakePart8>(h.monsterList.front());
  if (!target) return nullptr;
  auto bullet = CreatBullet();
  if (!bullet) {
    core::Log::Error("[MiniGame8] no bullet item " + std::string(kUrl));
    return nullptr;
  }
  bullet->_creatTime = platform::Time::RealtimeSinceStartup();
  h.snakeMovePanel->AddChild(bullet);
  h.bulletList.push_back(bullet);
  bullet->SetXY(initPos.x, initPos.y);
  // The target's position is read once, so the bullet flies to where the segment was and does not
  // follow it. It may hit another segment on the way.
  const platform::Vector2 to{target->X(), target->Y()};
  // The direction passed runs from the target back to the start, against the flight.
  bullet->SetRotation(GetRotation(initPos - to));
  bullet->_target = target;
  // The bullet owns its tween, so a strong pointer in the tween's callback would form a cycle and
  // keep both alive.
  std::weak_ptr<MiniGame8Bullet> weak = bullet;
  // A move with no easing of its own eases out, as the toolkit's moves do.
  bullet->flight_ = platform::GTween::To(initPos, to, kFlightSeconds);
  // QuadOut is fast at first: after half of the 0.9 s the bullet has covered three quarters of the
  // way. A bullet that hit nothing rests at the end point until a segment touches it or its time
  // is up.
  bullet->flight_->SetEase(platform::EaseType::QuadOut).OnUpdate([weak](platform::Vector2 p) {
    if (auto b = weak.lock()) b->SetXY(p.x, p.y);
  });
  core::Log::Trace([&] { return core::CompositeFormat::Format("item --- pos: {0}", bullet->Rotation()); });
  bullet->_damage = h.damage;
  return bullet;
}

// The callers pass a shared pointer of their own, not the list's element, so the bullet outlives
// its removal from the list and can still be disposed. The tween is killed first so that it no
// longer moves the bullet.
void MiniGame8Bullet::DestroyBullet(const std::shared_ptr<MiniGame8Bullet>& bullet) {
  if (!bullet) return;
  if (bullet->flight_) bullet->flight_->Kill();
  std::erase(MiniGame8Helper::Get().bulletList, bullet);
  bullet->Dispose();
}

void MiniGame8Bullet::ClearAllBullets() {
  auto& list = MiniGame8Helper::Get().bulletList;
  // The list is moved to a local first, so nothing that happens during Dispose can disturb the
  // loop.
  const auto bullets = std::move(list);
  list.clear();
  for (const auto& b : bullets) {
    if (!b) continue;
    if (b->flight_) b->flight_->Kill();
    b->Dispose();
  }
}

// True tells the caller that bulletList has become shorter.
bool MiniGame8Bullet::CheckDestory() {
  if (!(platform::Time::RealtimeSinceStartup() > _creatTime + _destoryTime)) return false;
  DestroyBullet(std::static_pointer_cast<MiniGame8Bullet>(shared_from_this()));
  return true;
}

bool MiniGame8Bullet::CheckAttakeMonstar() {
  MiniGame8Helper& h = MiniGame8Helper::Get();
  for (std::size_t i = 0; i < h.monsterList.size(); ++i) {
    // A copy of the pointer keeps the segment alive through Hurt, even if that takes it off the
    // list.
    const auto part = h.monsterList[i];
    if (!part || !MiniGame8Helper::CheckCollision(*this, *part)) continue;
    part->Hurt(_damage);
    DestroyBullet(std::static_pointer_cast<MiniGame8Bullet>(shared_from_this()));
    // Returning at once limits a bullet to one segment and avoids using the index after Hurt may
    // have changed the list.
    return true;
  }
  return false;
}

// ---- Dialog ----

platform::Task<bool> MiniGame8Dialog::WaitReady() {
  // Tables that are already loaded are not loaded again.
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame8LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame8LevelTable>();
  co_return true;
}

void MiniGame8Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_resRoot", _resRoot, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame8Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  MiniGame8Helper& h = MiniGame8Helper::Get();
  h.resRoot = _resRoot;
  h.resultPanel = _resultPanel;
}

void MiniGame8Dialog::Assign(std::int32_t gameID, std::int32_t level) {
  AssignBase(gameID, level, _level);
  MiniGame8Helper& h = MiniGame8Helper::Get();
  h.Start(*this, _resRoot);
  // The rows are numbered one higher than the level passed in: level 0 reads row 1.
  const auto rows = config::MiniGame8LevelTable::Instance().Get(level + 1);
  if (rows.empty() || !rows.front()) {
    core::Log::Error("[MiniGame8] no MiniGame8Level row " + std::to_string(level + 1) + ": the level is not started");
    h.isGaming = false;
    return;
  }
  const config::MiniGame8Level& row = *rows.front();
  h.bulletCount = 1;
  h.targetKill = row.Gold;
  h.monsterHP = row.MonsterHP;
  h.attackCD = row.HeroAttackCD;
  h.damage = row.BulletDamageInfo;
  h.bulletLimittCount = row.BulletLimitCount;
  // Without a "hero" child of the right class the list stays empty and no volleys are fired.
  if (auto* hero = _widget ? dynamic_cast<MiniGame8Hero*>(_widget->GetChild("hero")) : nullptr)
    h.heroList.push_back(std::static_pointer_cast<MiniGame8Hero>(hero->shared_from_this()));
  auto panel = std::dynamic_pointer_cast<SnakeMovePanel8>(platform::UIPackage::CreateObject("MiniGame8", "SnakeMovePanel"));
  // Checked before the panel is stored or added, so a panel without a path is simply released on
  // return.
  if (!panel || !panel->BuildData() || !panel->BuildData()->snakePath() || !_resRoot) {
    core::Log::Error("[MiniGame8] the chain panel has no path: the level is not started");
    h.isGaming = false;
    return;
  }
  // SpawnBullet gives nothing until this is set.
  h.snakeMovePanel = panel;
  _resRoot->AddChild(panel);
  ChainFrameHook::Attach(*this, panel);
}

void MiniGame8Dialog::OnUpdate() {
  MiniGame8Helper& h = MiniGame8Helper::Get();
  if (!h.isGaming) return;
  // Iterates over a copy, so a change to heroList during a volley can't break the loop.
  for (const auto& hero : std::vector(h.heroList)) hero->ContinueAttake();
  for (std::size_t i = 0; i < h.bulletList.size(); ++i) {
    const auto bullet = h.bulletList[i];
    // An expired bullet is already disposed, and the short circuit skips its hit test. Either way
    // the next bullet has moved into this index, so it is visited again; at 0 the unsigned wrap is
    // undone by ++i.
    if (bullet->CheckDestory() || bullet->CheckAttakeMonstar()) --i;
  }
  for (std::size_t i = 0; i < h.monsterList.size(); ++i) {
    const auto part = h.monsterList[i];
    part->Step();
  }
}

void MiniGame8Dialog::OnClose() {
  MiniGame8Helper::Get().Close();
  MiniGameTemplateDialog::OnClose();
}

// CreatBullet and the hero lookup in Assign cast to these classes, so the items must be registered
// before any of them is created.
void RegisterMiniGame8Items() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension(MiniGame8Hero::kUrl, [] { return std::make_shared<MiniGame8Hero>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame8Bullet::kUrl, [] { return std::make_shared<MiniGame8Bullet>(); });
}

}  // namespace minigame
