/*
 * Runs a shooter in which a dragged hero and a timed tower fire bullets at a chain of segments.
 * The units do not hold each other: they meet through the lists and settings of the shared
 * MiniGame37Helper. WaitReady loads the tables, InitComponent publishes the dialog's controls, and
 * Assign fills the helper from the level's row and creates the chain. OnUpdate then steps the
 * units frame by frame while isGaming is set. OnClose empties the bullet list and closes the
 * helper, which outlives the dialog.
 */
#include "minigame/shooters/MiniGame37Dialog.h"

#include <algorithm>
#include <cmath>

#include "config/MiniGame37LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/Login.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "view/audio/AudioHelper.h"

namespace minigame {

// ---- Hero ----

void MiniGame37Hero::ConstructFromResource() {
  _vfxBuff = dynamic_cast<platform::GLoader3D*>(GetChild("vfxBuff"));
  _state = GetController("state");
  SetDraggable(true);
  SetXY(X(), originalY);
  platform::uitk::SelectPage(_state, 0);
  OnDragStart().Add([this](platform::EventContext&) { platform::uitk::SelectPage(_state, 1); });
  OnDragEnd().Add([this](platform::EventContext&) { platform::uitk::SelectPage(_state, 0); });
  // The toolkit's drag has put the hero at the touch point: only its x counts.
  OnDragMove().Add([this](platform::EventContext&) { FollowTouch(X()); });
}

// Moves the hero along its own row: x is clamped to _minX and _maxX, y stays at originalY. The
// figure is mirrored by the direction of the move; an equal x, as when a drag pushes against the
// border, keeps the last facing.
void MiniGame37Hero::FollowTouch(float x) {
  const float to = std::clamp(x, _minX, _maxX);
  if (to > _previousX) SetScale(1, ScaleY());
  if (to < _previousX) SetScale(-1, ScaleY());
  SetXY(to, originalY);
  _previousX = to;
}

void MiniGame37Hero::PlayGetThingsVfx() {
  if (_vfxBuff) ui::PlayVFXOneShot(_vfxBuff, 1);
}

// Fires a volley when attackTime has passed on the real-time clock since the last one. Called each
// frame, it does nothing in between.
void MiniGame37Hero::ContinueAttake() {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  const float now = platform::Time::RealtimeSinceStartup();
  if (!(now > _lastAttackTime + h.attackTime)) return;
  const std::int32_t n = h.bulletCount;
  for (std::int32_t i = 0; i < n; ++i) {
    // The division n / 2 is whole: three bullets take the offsets -1, 0 and 1, two take -1 and 0,
    // so an even volley leans to the left. The last term shifts the volley by 30 to the left at
    // scale 1 and to the right when the hero is mirrored.
    const float x = spacing * static_cast<float>(i - n / 2) + X() - 30 * ScaleX();
    MiniGame37Bullet::SpawnBullet(x, Y() - Height() / 2);
  }
  _lastAttackTime = now;
  if (!h.knifeShootSound.empty()) {
    // Stopping the last shot's sound first keeps quick volleys from piling up copies of it.
    view::AudioHelper::StopSound(h.knifeShootSound);
    view::AudioHelper::PlaySound(h.knifeShootSound, 0.0f);
  }
}

// ---- Tower ----

void MiniGame37Tower::ConstructFromResource() {
  _state = GetController("state");
  platform::uitk::SelectPage(_state, 1);
  SetXY(X(), originalY);
  SetVisible(canShow);
}

// Starts or ends a showing from zero. The extra time is cleared too, so a new showing begins with
// the plain towerLastTime.
void MiniGame37Tower::SetCanShow(bool show) {
  curTime = 0;
  canShow = show;
  MiniGame37Helper::Get().towerExtraAddTime = 0;
  SetVisible(canShow);
}

void MiniGame37Tower::Step() {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  if (canShow) {
    curTime += platform::Time::DeltaTime();
    // The limit is read anew each frame, so extra time added during a showing lengthens it at
    // once.
    if (curTime <= h.towerLastTime + h.towerExtraAddTime) {
      ContinueAttake();
    } else {
      curTime = 0;
      canShow = false;
    }
  }
  SetVisible(canShow);
}

void MiniGame37Tower::ContinueAttake() {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  const float now = platform::Time::RealtimeSinceStartup();
  if (!(now > _lastAttackTime + h.towerAttackCD)) return;
  const std::int32_t n = h.towerBulletCount;
  const float c = static_cast<float>(n - 1);
  for (std::int32_t i = 0; i < n; ++i) {
    const float offset = static_cast<float>(i) - c / 2;
    // Spreads the shots over 90 degrees around straight up, which is -90 because y grows
    // downwards. Three bullets have c = 2 and offsets -1, 0, 1, giving -135, -90 and -45 degrees;
    // two give -135 and -45. A single bullet has c = 0, where the check avoids the division and
    // leaves -90.
    const float degrees = (c > 0 ? 90 / c : 0) * offset - 90;
    const float rad = degrees * 0.017453292f;
    platform::Vector2 dir{std::cos(rad), std::sin(rad)};
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    dir = length > 0.00001f ? platform::Vector2{dir.x / length, dir.y / length} : platform::Vector2{0, 0};
    MiniGame37Bullet::SpawnBullet(offset * spacing + X() + Width() / 3, Y(), dir);
  }
  _lastAttackTime = now;
}

// ---- Bullet ----

void MiniGame37Bullet::ConstructFromResource() {
  _bulletState = GetController("bulletState");
  _baoZi = GetController("baoZi");
}

// Creates a bullet that flies straight up, or returns null after logging when the item is missing
// or has another class. The damage is copied at this moment, so a later change of the helper's
// damage reaches a flying bullet only through RefreshBulletDamage.
std::shared_ptr<MiniGame37Bullet> MiniGame37Bullet::SpawnBullet(float x, float y) {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  auto bullet = std::dynamic_pointer_cast<MiniGame37Bullet>(platform::UIPackage::CreateObject("MiniGame37", "Unit_bullet"));
  if (!bullet) {
    core::Log::Error("[MiniGame37] no bullet item Unit_bullet");
    return nullptr;
  }
  bullet->_creatTime = platform::Time::RealtimeSinceStartup();
  if (h.resRoot) h.resRoot->AddChild(bullet);
  h.bulletList.push_back(bullet);
  bullet->_damage = h.damage;
  bullet->SetXY(x, y);
  return bullet;
}

// The tower's variant: isWithAngle makes Step move the bullet along dir, whose length scales the
// speed, so it is expected to be 1.
std::shared_ptr<MiniGame37Bullet> MiniGame37Bullet::SpawnBullet(float x, float y, platform::Vector2 dir) {
  auto bullet = SpawnBullet(x, y);
  if (!bullet) return nullptr;
  if (bullet->_baoZi && bullet->_baoZi->PageCount() > 1) bullet->_baoZi->SetSelectedIndex(1);
  bullet->direction = dir;
  bullet->isWithAngle = true;
  return bullet;
}

// Removes a bullet once; a repeated call stops at destroyed_. The argument must not refer to an
// element of bulletList itself, because the erase changes those elements before Dispose is
// reached. Step passes its own pointer for this reason.
void MiniGame37Bullet::DestroyBullet(const std::shared_ptr<MiniGame37Bullet>& bullet) {
  if (!bullet || bullet->destroyed_) return;
  bullet->destroyed_ = true;
  std::erase(MiniGame37Helper::Get().bulletList, bullet);
  bullet->Dispose();
}

void MiniGame37Bullet::ClearAllBullets() {
  auto& list = MiniGame37Helper::Get().bulletList;
  // The list is emptied before anything is disposed, so the loop runs over pointers that no other
  // code can change.
  const auto bullets = std::move(list);
  list.clear();
  for (const auto& b : bullets)
    if (b) b->Dispose();
}

// Works from the helper's damage and not from the bullet's current one, so repeated calls do not
// multiply up. With damage 5 and a factor of 1.5 the result is 7.5, floored to 7; a factor of 0
// leaves 5.
void MiniGame37Bullet::RefreshBulletDamage() {
  const std::int32_t damage = MiniGame37Helper::Get().damage;
  _damage = damage;
  if (extraDamage > 0) _damage = static_cast<std::int32_t>(std::floor(extraDamage * static_cast<float>(damage)));
}

// The enum value serves as the page index, so the pages of bulletState must follow the order of
// BulletType.
void MiniGame37Bullet::ChangeBulletType(BulletType type) {
  bulletType = type;
  platform::uitk::SelectPage(_bulletState, static_cast<int>(type));
}

// One frame of a bullet: cards, portals, the move, the chain and finally its age. Returns false
// once the bullet is destroyed, after which nothing more may be done with it.
bool MiniGame37Bullet::Step() {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  // Keeps the bullet alive to the end of the step even after DestroyBullet has taken it off the
  // list.
  const auto self = std::static_pointer_cast<MiniGame37Bullet>(shared_from_this());
  const float dt = platform::Time::DeltaTime();
  // The big skill holds the chain at its slow speed by itself. If this timer ran on meanwhile, its
  // end would set the normal speed in the middle of the skill.
  if (h.isInSlowSpeedMode && !h.isInBigSkillMode) {
    slowSpeedTime += dt;
    if (slowSpeedTime >= h.iceGateSlowTime) {
      h.snakeMoveSpeed = h.snakeMoveNormalSpeed;
      slowSpeedTime = 0;
      h.isInSlowSpeedMode = false;
    }
  }
  // Loops over a copy, so a card may leave the list while it is being counted. Cards that are not
  // dropping let bullets through.
  for (const auto& card : std::vector(h.addBuffList)) {
    if (!card || !MiniGame37Helper::CheckBffAttackCollision(*this, *card) || !card->isDropping) continue;
    card->AddBuffCount();
    DestroyBullet(self);
    MiniGame37Helper::PlaySound(h.knifeHitSound);
    return false;
  }
  // Ice lets the search go on and fire ends it, so a bullet touching an ice portal and then a fire
  // portal in the list leaves as fire.
  for (const auto& portal : h.changeBuffList) {
    if (!portal || !MiniGame37Helper::CheckBuffCollision(*this, *portal) || !portal->isShow) continue;
    if (portal->curType == BulletType::Ice) {
      ChangeBulletType(BulletType::Ice);
      continue;
    }
    if (portal->curType == BulletType::Fire) {
      ChangeBulletType(BulletType::Fire);
      extraDamage = h.extraDamage;
      RefreshBulletDamage();
      break;
    }
  }
  if (isWithAngle) {
    SetXY(X() + direction.x * h.bulletSpeed * dt, Y() + direction.y * h.bulletSpeed * dt);
  } else {
    SetXY(X(), Y() - h.bulletSpeed * dt);
  }
  for (const auto& segment : std::vector(h.monsterList)) {
    auto* part = dynamic_cast<Snake37Part*>(segment.get());
    if (!part || part->isDead || !MiniGame37Helper::CheckCollision(*this, *part)) continue;
    // The minimum speed decides whether a hit still slows the chain. With speed 50, a step of 20
    // and a minimum of 25, two hits give 30 and then 10, and a third changes nothing.
    if (bulletType == BulletType::Ice && !h.isInBigSkillMode && h.snakeMoveSpeed > h.snakeMoveSlowSpeed) {
      // A slowing that would stop the chain or run it backwards is not applied.
      if (h.snakeMoveSpeed - h.iceGateSlowSpeed > 0) {
        h.isInSlowSpeedMode = true;
        h.snakeMoveSpeed -= h.iceGateSlowSpeed;
      }
    }
    part->Hurt(_damage);
    DestroyBullet(self);
    return false;
  }
  // Ends bullets that hit nothing, which would otherwise stay in the list.
  if (platform::Time::RealtimeSinceStartup() > _creatTime + _destoryTime) {
    DestroyBullet(self);
    return false;
  }
  return true;
}

// ---- Dialog ----

platform::Task<bool> MiniGame37Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame37LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame37LevelTable>();
  co_return true;
}

void MiniGame37Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Control("_mySkill", _mySkill, "GButton");
  f.Control("_progress", _progress, "GProgressBar");
  f.Control("_bigSkill", _bigSkill, "GLoader3D");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame37Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  MiniGame37Helper& h = MiniGame37Helper::Get();
  h.resRoot = _resRoot;
  h.resultPanel = _resultPanel;
  if (_mySkill) _mySkill->OnClick().Add([this](platform::EventContext&) { OnMySkillClicked(); });
  // Kept before any skill effect moves the loader; ResetSkillPos returns it to this height.
  if (_bigSkill) originalY = _bigSkill->Y();
}

void MiniGame37Dialog::OnShow() {
  ArcadeGameDialog::OnShow();
  view::AudioHelper::SwitchBGM("bgm_MiniGame38_" + std::to_string(MiniGameRandom::Range(0, 3)), "");
}

// Sets up the level from row level + 1. Both row checks come before Start, and each way out
// without a playable level clears isGaming, which leaves OnUpdate idle.
void MiniGame37Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  const auto rows = config::MiniGame37LevelTable::Instance().Get(level + 1);
  if (rows.empty() || !rows.front()) {
    h.isGaming = false;
    return LevelRowMissing("MiniGame37Level");
  }
  const config::MiniGame37Level& row = *rows.front();
  if (row.BuffRefreshGrouop.empty()) {
    h.isGaming = false;
    return LevelRowMissing("MiniGame37Level with a BuffRefreshGrouop");
  }
  h.Start(*this, _resRoot);
  h.gameDialog = this;
  h.attackCD = row.HeroAttackCD;
  h.attackCDSpeed = row.HeroAttackSpeed;
  h.attackCDExtraSpeed = 0;
  h.RefreshHeroAttackTime();
  h.monsterHeadHp = row.MonsterHeadHp;
  h.monsterFixedHpList = row.MonsterBodyInitHp;
  h.monsterRandomHpList = row.MonsterBodyHpUp;
  // The current speed changes during play; the normal speed keeps the row's value for when a
  // slowing or the skill ends.
  h.snakeMoveSpeed = h.snakeMoveNormalSpeed = row.MonsterMoveSpeed;
  h.snakeMoveSlowSpeed = row.MonsterMoveSpeedMin;
  h.buffRefreshGroup = row.BuffRefreshGrouop;
  h.towerLastTime = row.TowerLastTime;
  h.towerAttackCD = row.TowerAttackCd;
  h.iceGateSlowSpeed = row.IceGateSlowSpeed;
  h.iceGateSlowTime = row.IceGateMoveSpeedDownTime;
  h.extraDamage = row.FireGate;
  h.mySkillNeedCount = row.SkillNeedCount;
  h.bigSkillLastTime = static_cast<float>(row.SkillLastTime);
  h.damage = row.BulletDamage;
  h.bulletSpeed = row.BulletSpeed;
  h.bulletLimittCount = row.BulletLimitCount;
  h.speedUpRate = row.SpeedUpRate;
  h.speedUpValue = row.SpeedUpValue;
  h.maxSpeedUpValue = row.MaxSpeed;
  h.bulletAddRate = row.BulletAddRate;
  h.levelUpAddAttackRate = row.LevelUpAddAttackRate;
  h.maxAttackUpValue = row.AttackMaxValue;
  h.attackUpValue = row.AttackUpValue;
  h.towerRate = row.TowerRate;
  h.numberGateBornTime = row.NumberGateBornTime;
  h.numberGateType = row.NumberGateType;
  h.numberGateInit = row.NumberGateInit;
  h.numberGateMax = row.NumberGateMax;
  h.numberGateExistTime = row.NumberGateLastTime;
  h.numberGateMoveTime = row.NumberGateMoveTime;
  h.effectGateBornTime = row.EffectGateBornTime;
  h.effectGateExistTime = row.EffectGateExistTime;
  h.nPathList = row.MonsterPath;
  h.nSnakeMoveInitDir = row.Direction;
  // The helper is shared between plays, so the counters and modes of the last one have to be reset
  // by hand.
  h.bulletCount = 1;
  h.mySkillHaveCount = 0;
  h.isInBigSkillMode = h.isInSlowSpeedMode = false;
  h.towerExtraAddTime = 0;
  h.knifeHitSound = "uisnd_minigame37_knifeHit";
  h.levelUpSound = "uisnd_minigame37_levelUp";
  h.getSunSound = "uisnd_minigame37_getSun";
  isInSlowBuff = false;
  curTime = 0;
  InitHeroList();
  auto panel = std::dynamic_pointer_cast<Snake37MovePanel>(platform::UIPackage::CreateObject("MiniGame37", "SnakeMovePanel"));
  if (!panel || !panel->IsPlayable() || !_resRoot) {
    if (!panel) core::Log::Error("[MiniGame37] no chain panel: the level is not started");
    h.isGaming = false;
    return;
  }
  h.snakeMovePanel = panel;
  _resRoot->AddChild(panel);
  ChainFrameHook::Attach(*this, panel);
  RefreshProgressBar();
}

void MiniGame37Dialog::InitHeroList() {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  // The units stand on their own rows, wherever the layout put them.
  if (auto* hero = ChildAs<MiniGame37Hero>(_widget, "hero")) {
    hero->SetXY(hero->X(), hero->originalY);
    // Without this the first touch would be compared with an old x and could turn the hero the
    // wrong way.
    hero->_previousX = hero->X();
    h.heroList.push_back(std::static_pointer_cast<MiniGame37Hero>(hero->shared_from_this()));
  }
  if (auto* tower = ChildAs<MiniGame37Tower>(_widget, "tower")) {
    tower->SetXY(tower->X(), tower->originalY);
    tower->SetVisible(tower->canShow);
    h.towerList.push_back(std::static_pointer_cast<MiniGame37Tower>(tower->shared_from_this()));
  }
}

// The order shapes the frame: the hero's new bullets are in the list before the bullets step and
// so move at once, while the tower comes last and its bullets first move in the next frame. Each
// loop runs over a copy, since units add and remove others as they step. isGaming is checked again
// because a step may end the level.
void MiniGame37Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  MiniGame37Helper& h = MiniGame37Helper::Get();
  if (!h.isGaming) return;
  // End of the big skill: the normal speed returns and ice hits can slow the chain again.
  if (isInSlowBuff) {
    curTime += platform::Time::DeltaTime();
    if (curTime >= slowBuffLastTime) {
      curTime = 0;
      isInSlowBuff = false;
      h.isInBigSkillMode = false;
      h.snakeMoveSpeed = h.snakeMoveNormalSpeed;
    }
  }
  for (const auto& hero : std::vector(h.heroList))
    if (auto* own = dynamic_cast<MiniGame37Hero*>(hero.get())) own->ContinueAttake();
  for (const auto& bullet : std::vector(h.bulletList))
    if (auto* own = dynamic_cast<MiniGame37Bullet*>(bullet.get()); own && h.isGaming) own->Step();
  for (const auto& part : std::vector(h.monsterList))
    if (h.isGaming && part) part->Step();
  if (!h.isGaming) return;
  for (const auto& sun : std::vector(h.sunList))
    if (sun) sun->Step();
  for (const auto& card : std::vector(h.addBuffList))
    if (card) card->Step();
  for (const auto& portal : std::vector(h.changeBuffList))
    if (portal) portal->Step();
  for (const auto& tower : std::vector(h.towerList))
    if (auto* own = dynamic_cast<MiniGame37Tower*>(tower.get())) own->Step();
}

void MiniGame37Dialog::RefreshProgressBar() {
  if (!_progress) return;
  _progress->SetMax(MiniGame37Helper::Get().mySkillNeedCount);
  _progress->SetValue(MiniGame37Helper::Get().mySkillHaveCount);
}

// Needs a full sun count and spends all of it, even what lies above the need. The chain stays at
// its slow speed until OnUpdate has counted the skill's time.
void MiniGame37Dialog::OnMySkillClicked() {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  if (h.mySkillHaveCount < h.mySkillNeedCount) {
    ui::UIHelper::ShowTipWithKey("MiniGame37SunNotEnoughTips");
    return;
  }
  isInSlowBuff = true;
  h.mySkillHaveCount = 0;
  h.snakeMoveSpeed = h.snakeMoveSlowSpeed;
  RefreshProgressBar();
  h.isInBigSkillMode = true;
  // The effect is decoration: without its loader the slowing set above still works.
  if (!_bigSkill) return;
  ui::PlayVFXOneShot(_bigSkill, 2);
  // A tween still running from an earlier use would write the same y as the new one.
  if (skillTween_) skillTween_->Kill();
  skillTween_ = Keep(platform::GTween::To(_bigSkill->Y(), 0.0f, 2.0));
  // A tween of a single number delivers it in the x of the vector, here the loader's new y.
  skillTween_->OnUpdate([this](platform::Vector2 v) {
    if (_bigSkill) _bigSkill->SetXY(_bigSkill->X(), v.x);
  });
  skillTween_->OnComplete([this] { ResetSkillPos(); });
}

void MiniGame37Dialog::ResetSkillPos() {
  if (_bigSkill) _bigSkill->SetXY(_bigSkill->X(), originalY);
}

// The bullets go while the helper is still set up, and the base class closes last.
void MiniGame37Dialog::OnClose() {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  MiniGame37Bullet::ClearAllBullets();
  h.Close();
  view::AudioHelper::SwitchBGM(config::ClientParameterTable::HomeBgm, "");
  ArcadeGameDialog::OnClose();
}

// Must run before the package's items are created. An item built without its class is a plain
// component, so the casts in SpawnBullet and InitHeroList would find no bullet, hero or tower.
void RegisterMiniGame37DialogItems() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension(MiniGame37Hero::kUrl, [] { return std::make_shared<MiniGame37Hero>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame37Tower::kUrl, [] { return std::make_shared<MiniGame37Tower>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame37Bullet::kUrl, [] { return std::make_shared<MiniGame37Bullet>(); });
}

}  // namespace minigame
