#include "minigame/turrets/MiniGame9Dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/MiniGame9Buff.h"
#include "config/MiniGame9BuffTable.h"
#include "config/MiniGame9Level.h"
#include "config/MiniGame9LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "core/StringConvert.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"

namespace minigame {

namespace detail_MiniGame9Dialog {

float Now() { return platform::Time::RealtimeSinceStartup(); }

using ui::SetText;

void SetPage(platform::GComponent* com, const char* controller, int page) {
  platform::Controller* c = com->GetController(controller);
  if (c && page < c->PageCount()) c->SetSelectedIndex(page);
}

// A linear position tween of the object from where it stands to (x, y).
std::shared_ptr<platform::GTweener> MoveTo(platform::GObject* obj, float x, float y, double duration) {
  auto tween = platform::GTween::To(platform::Vector2(obj->X(), obj->Y()), platform::Vector2(x, y), duration);
  tween->OnUpdate([obj](platform::Vector2 p) { obj->SetXY(p.x, p.y); });
  return tween;
}

void Stop(std::shared_ptr<platform::GTweener>& tween) {
  if (tween) tween->Kill(false);
  tween.reset();
}

const config::MiniGame9Buff* BuffRow(std::int32_t id) {
  const auto& rows = config::MiniGame9BuffTable::Instance().GetRecords(id);
  return rows.empty() ? nullptr : rows.front();
}

}  // namespace detail_MiniGame9Dialog

// ---- MiniGame9Helper ----

bool MiniGame9Helper::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  if (!a || !b) return false;
  return a->X() < b->X() + b->Width() && b->X() < a->X() + a->Width() && a->Y() < b->Y() + b->Height() &&
         b->Y() < a->Y() + a->Height();
}

void MiniGame9Helper::ClearAllBullets() {
  while (!bullets.empty()) DestroyBullet(bullets.back().get());
}

void MiniGame9Helper::SpawnBullet(float x, float y, std::int32_t damage) {
  if (!miniGame9Dialog || !levelConfig) return;
  auto bullet = std::dynamic_pointer_cast<MiniGame9Bullet>(platform::UIPackage::CreateObjectFromURL(MiniGame9Bullet::kUrl));
  if (!bullet) return;
  bullet->SetXY(x, y);
  bullet->_damage = damage;
  MiniGame9Bullet* raw = bullet.get();
  // The flight eases out as the toolkit's position tweens do by default; monsters and pick-ups slide evenly.
  bullet->gt = detail_MiniGame9Dialog::MoveTo(raw, x, bulletMoveEndY, levelConfig->BulletSpeed);
  bullet->gt->SetEase(platform::EaseType::QuadOut);
  bullet->gt->OnComplete([raw] { DestroyBullet(raw); });
  miniGame9Dialog->AddChildToWidget(bullet);
  bullets.push_back(std::move(bullet));
}

void MiniGame9Helper::DestroyBullet(MiniGame9Bullet* bullet) {
  if (!bullet) return;
  const auto it = std::find_if(bullets.begin(), bullets.end(), [&](const auto& b) { return b.get() == bullet; });
  std::shared_ptr<MiniGame9Bullet> keep;
  if (it != bullets.end()) {
    keep = *it;
    bullets.erase(it);
  }
  detail_MiniGame9Dialog::Stop(bullet->gt);
  bullet->Dispose();
}

// ---- MiniGame9Hero ----

void MiniGame9Hero::ConstructFromResource() {
  SetDraggable(true);
  OnDragMove().Add([this](platform::EventContext&) { FollowDrag(); });
}

void MiniGame9Hero::FollowDrag() {
  if (!Draggable()) return;
  SetXY(std::clamp(X(), _minX, std::max(_minX, _maxX)), originalY);
}

void MiniGame9Hero::Init(const config::MiniGame9Level* cfg, float minX, float maxX) {
  _minX = minX;
  _maxX = maxX;
  _levelCfg = cfg;
  _damage = cfg ? cfg->BulletDamageInfo : 1;
  originalY = Y();
  _cdAddPercent = 100;
  _bulletCount = 1;
  _lastAttackTime = 0;
}

std::int32_t MiniGame9Hero::Damage() const { return std::max(_damage, _levelCfg ? _levelCfg->BulletDamageMin : 1); }

std::int32_t MiniGame9Hero::BulletCount() const {
  const std::int32_t limit = _levelCfg ? std::max(1, _levelCfg->BulletLimitCount) : 1;
  return std::clamp(_bulletCount, 1, limit);
}

float MiniGame9Hero::CoolDown() const {
  if (!_levelCfg) return 1;
  const float cd = _levelCfg->HeroAttackCD * _cdAddPercent / 100.0f;
  if (cd < _levelCfg->HeroAtkCDMin) return _levelCfg->HeroAtkCDMin;
  return cd > _levelCfg->HeroAtkCDTop ? _levelCfg->HeroAtkCDTop : cd;
}

void MiniGame9Hero::ContinueAttake() {
  const float now = detail_MiniGame9Dialog::Now();
  if (!(_lastAttackTime + CoolDown() < now)) return;
  const std::int32_t n = BulletCount();
  for (std::int32_t i = 0; i < n; ++i) {
    const float x = MiniGame9Helper::bulletSpawnLimitLen / static_cast<float>(n) * static_cast<float>(i - n / 2) + X();
    MiniGame9Helper::SpawnBullet(x, Y(), Damage());
  }
  _lastAttackTime = now;
}

// ---- MiniGame9Monster ----

void MiniGame9Monster::Init(std::shared_ptr<platform::GTweener> tween, const config::MiniGame9Level& cfg, std::int32_t wave) {
  gt = std::move(tween);
  const bool boss = wave == cfg.MonsterWaves;
  if (boss) {
    hp = cfg.BossHp;
  } else {
    const std::int32_t step =
        cfg.MonsterHPUp.empty()
            ? 0
            : cfg.MonsterHPUp[static_cast<std::size_t>(MiniGameRandom::Range(0, static_cast<int>(cfg.MonsterHPUp.size())))];
    hp = core::ServerNumber::HeldSum(cfg.MonsterHP,
                                     core::ServerNumber::HeldProduct(step, core::ServerNumber::HeldDifference(wave, 1)));
  }
  hp = std::max(hp, 1);
  detail_MiniGame9Dialog::SetText(this, "hp", std::to_string(hp));
  _createTime = detail_MiniGame9Dialog::Now();
  detail_MiniGame9Dialog::SetPage(this, "monsterType", boss ? 1 : 0);
}

bool MiniGame9Monster::IsCanDamage() const { return _createTime + kInvincibleTime < detail_MiniGame9Dialog::Now(); }

void MiniGame9Monster::Damage(std::int32_t damage) {
  hp -= damage;
  if (hp <= 0) {
    hp = 0;
    if (MiniGame9Helper::miniGame9Dialog) MiniGame9Helper::miniGame9Dialog->DestoryMonster(this);
    return;
  }
  detail_MiniGame9Dialog::SetText(this, "hp", std::to_string(hp));
}

// ---- MiniGame9Bullet ----

void MiniGame9Bullet::CheckAttakeMonstar() {
  MiniGame9Dialog* dialog = MiniGame9Helper::miniGame9Dialog;
  if (!dialog) return;
  for (const auto& monster : dialog->GetMonsterLst()) {
    if (!monster->IsCanDamage() || !MiniGame9Helper::CheckCollision(this, monster.get())) continue;
    const std::shared_ptr<MiniGame9Monster> hit = monster;  // the list changes when it dies
    hit->Damage(_damage);
    MiniGame9Helper::DestroyBullet(this);
    return;
  }
}

// ---- MiniGame9BuffComp ----

bool MiniGame9BuffComp::Init(const config::MiniGame9Buff* cfg, std::shared_ptr<platform::GTweener> tween) {
  buffcfg = cfg;
  gt = std::move(tween);
  isTrigger = false;
  if (!cfg || cfg->BuffEffect < 1 || cfg->BuffEffect > 3) {
    core::Log::Error("[MiniGame9] a pick-up of unknown effect " + std::to_string(cfg ? cfg->BuffEffect : 0) + " is left out");
    return false;
  }
  std::string label = player::UITextHelper::GetStr("MiniGame9BuffName" + std::to_string(cfg->BuffEffect));
  label += cfg->BuffType == 1 ? "+" : "-";
  if (cfg->Num != 0) {
    label += std::to_string(std::abs(cfg->Num));
  } else {
    label += core::StringConvert::ToString(std::fabs(cfg->Per)) + "%";
  }
  detail_MiniGame9Dialog::SetText(this, "txt", label);
  detail_MiniGame9Dialog::SetPage(this, "Buff", cfg->BuffType == 1 ? MiniGameRandom::Range(0, 2) : 2);
  return true;
}

void MiniGame9BuffComp::CheckTriggerHero() {
  MiniGame9Hero* hero = MiniGame9Helper::_hero;
  if (isTrigger || !buffcfg || !MiniGame9Helper::CheckCollision(this, hero)) return;
  isTrigger = true;
  switch (buffcfg->BuffEffect) {
    case 3:
      hero->SetBullet(hero->BulletCount() + buffcfg->Num);
      break;
    case 2:
      hero->SetCdAddPercent(buffcfg->Per);
      break;
    case 1:
      hero->SetDamage(std::max(1, hero->Damage() + buffcfg->Num));
      break;
    default:
      break;
  }
}

void MiniGame9BuffComp::Clear() {
  detail_MiniGame9Dialog::Stop(gt);
  isTrigger = false;
}

// ---- MiniGame9Dialog ----

void MiniGame9Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame9Hero::kUrl, [] { return std::make_shared<MiniGame9Hero>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame9Monster::kUrl, [] { return std::make_shared<MiniGame9Monster>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame9Bullet::kUrl, [] { return std::make_shared<MiniGame9Bullet>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame9BuffComp::kUrl,
                                                     [] { return std::make_shared<MiniGame9BuffComp>(); });
}

platform::Task<bool> MiniGame9Dialog::WaitReady() {
  // Each table only when it is not there yet: a loaded one keeps its records (the game holds them).
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame9LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame9LevelTable>();
  if (!config::MiniGame9BuffTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame9BuffTable>();
  co_return true;
}

void MiniGame9Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame9Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (!_widget) return;
  const auto child = [this](const char* name) { return _widget->GetChild(name); };
  _buffLleftUp = child("buffLleftUp");
  _buffLleftDown = child("buffLleftDown");
  _buffRightUp = child("buffRightUp");
  _buffRightDown = child("buffRightDown");
  _leftLimit = child("leftLimit");
  _rightLimit = child("rightLimit");
  _monster1 = child("monster1");
  _monster2 = child("monster2");
  _monster3 = child("monster3");
  _level = dynamic_cast<platform::GTextField*>(child("level"));
  _bulletLimitLeft = child("bulletLimitLeft");
  _bulletLimitRight = child("bulletLimitRight");
  _bullectPosYEnd = child("bullectPosYEnd");
  _monsterEndPosY = child("monsterEndPosY");
  _hero = dynamic_cast<MiniGame9Hero*>(child("hero"));
  if (_hero && !bound_) {
    bound_ = true;
    _hero->OnDragMove().Add([this](platform::EventContext&) { OnHeroDragMove(); });
  }
}

void MiniGame9Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  const auto& rows = config::MiniGame9LevelTable::Instance().GetRecords(curLevel());
  _levelTable = rows.empty() ? nullptr : rows.front();
  if (!_levelTable || !_hero || !_leftLimit || !_rightLimit || !_bullectPosYEnd || !_monsterEndPosY) {
    core::Log::Error("[MiniGame9] no level row " + std::to_string(curLevel()) + " or an incomplete layout: the game closes");
    Close();
    return;
  }
  if (_levelTable->BulletLimitCount < 1) {
    core::Log::Error("[MiniGame9] level " + std::to_string(curLevel()) + " has BulletLimitCount " +
                     std::to_string(_levelTable->BulletLimitCount) + " (below 1): the game closes");
    Close();
    return;
  }
  MiniGame9Helper::level = curLevel();
  MiniGame9Helper::levelConfig = _levelTable;
  MiniGame9Helper::moveLimitLeft = _leftLimit->X();
  MiniGame9Helper::moveLimitRight = _rightLimit->X();
  MiniGame9Helper::bulletMoveEndY = _bullectPosYEnd->Y();
  MiniGame9Helper::miniGame9Dialog = this;
  MiniGame9Helper::bulletSpawnLimitLen =
      _bulletLimitLeft && _bulletLimitRight ? _bulletLimitRight->X() - _bulletLimitLeft->X() : 200.0f;
  MiniGame9Helper::_hero = _hero;
  _hero->Init(_levelTable, MiniGame9Helper::moveLimitLeft, MiniGame9Helper::moveLimitRight);
  _monsterPosLst.clear();
  for (platform::GObject* p : {_monster1, _monster2, _monster3}) {
    if (p) _monsterPosLst.push_back(p);
  }
  _goodBuffLst.clear();
  _deBuffLst.clear();
  const std::int32_t count = config::MiniGame9BuffTable::Instance().Count();
  for (std::int32_t id = 1; id <= count; ++id) {
    const config::MiniGame9Buff* row = detail_MiniGame9Dialog::BuffRow(id);
    if (!row) continue;
    if (row->BuffType == 1) _goodBuffLst.push_back(row);
    if (row->BuffType == 2) _deBuffLst.push_back(row);
  }
  _waveNum = 0;
  _timer = 0;
  MiniGame9Helper::gameStarted = true;
}

void MiniGame9Dialog::OnHeroDragMove() {
  if (!_hero || !_leftLimit || !_rightLimit) return;
  _hero->SetXY(std::clamp(_hero->X(), _leftLimit->X(), std::max(_leftLimit->X(), _rightLimit->X())), _hero->originalY);
}

void MiniGame9Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!MiniGame9Helper::gameStarted || !_levelTable) return;
  if (!config::MiniGame9LevelTable::Instance().IsLoaded()) {
    // The level's records went with their table: the game stops rather than read them.
    core::Log::Error("[MiniGame9] the level table was unloaded during the game: it stops");
    MiniGame9Helper::gameStarted = false;
    _levelTable = nullptr;
    return;
  }
  _timer += platform::Time::DeltaTime();
  CheckHeroDie();
  if (_timer >= kTimeOffset && _waveNum < _levelTable->MonsterWaves) {
    const int r = MiniGameRandom::Range(0, 100);
    if (_levelTable->BuffPro >= static_cast<float>(r)) {
      SpwanBuff();
    } else {
      SpwanMonster(_waveNum + 1 == _levelTable->MonsterWaves);
    }
    _timer = 0;
  }
  for (std::size_t i = MiniGame9Helper::bullets.size(); i-- > 0;) {
    if (i < MiniGame9Helper::bullets.size()) {
      const std::shared_ptr<MiniGame9Bullet> bullet = MiniGame9Helper::bullets[i];
      bullet->CheckAttakeMonstar();
    }
  }
  for (std::size_t i = 0; i < _buffsfs.size(); ++i) {
    const std::shared_ptr<MiniGame9BuffComp> buff = _buffsfs[i];
    buff->CheckTriggerHero();
  }
  if (_hero) _hero->ContinueAttake();
  if (MiniGame9Helper::gameStarted && _monsters.empty() && _waveNum >= _levelTable->MonsterWaves) {
    Finish(true, ResultDelay::None());
    MiniGame9Helper::gameStarted = false;
  }
}

void MiniGame9Dialog::CheckHeroDie() {
  for (const auto& monster : _monsters) {
    if (!MiniGame9Helper::CheckCollision(monster.get(), _hero)) continue;
    Finish(false, ResultDelay::None());
    MiniGame9Helper::gameStarted = false;
    return;
  }
}

void MiniGame9Dialog::SpwanMonster(bool isboss) {
  if (_monsterPosLst.empty() || !_monsterEndPosY) return;
  ++_waveNum;
  auto monster = std::dynamic_pointer_cast<MiniGame9Monster>(platform::UIPackage::CreateObjectFromURL(MiniGame9Monster::kUrl));
  if (!monster) return;
  AddChildToWidget(monster);
  const platform::GObject* spawn =
      _monsterPosLst[static_cast<std::size_t>(MiniGameRandom::Range(0, static_cast<int>(_monsterPosLst.size())))];
  monster->SetXY(spawn->X(), spawn->Y());
  MiniGame9Monster* raw = monster.get();
  auto tween = detail_MiniGame9Dialog::MoveTo(raw, raw->X(), _monsterEndPosY->Y(),
                                              isboss ? _levelTable->BossSpd : _levelTable->MonsterSpd);
  tween->OnComplete([this, raw] { DestoryMonster(raw); });
  monster->Init(std::move(tween), *_levelTable, _waveNum);
  _monsters.push_back(std::move(monster));
}

void MiniGame9Dialog::SpwanBuff() {
  const std::int32_t count = config::MiniGame9BuffTable::Instance().Count();
  if (count < 1) return;
  const auto draw = [count] { return detail_MiniGame9Dialog::BuffRow(MiniGameRandom::Range(1, count + 1)); };
  const config::MiniGame9Buff* first = draw();
  const config::MiniGame9Buff* second = draw();
  if (first && second && first->BuffType == 2 && second->BuffType == 2) {
    if (_goodBuffLst.empty()) {
      core::Log::Error("[MiniGame9] two bad pick-ups drawn and no good one to replace the second: it is left out");
      second = nullptr;
    } else {
      second = _goodBuffLst[static_cast<std::size_t>(MiniGameRandom::Range(0, static_cast<int>(_goodBuffLst.size())))];
    }
  }
  SetBuffState(_buffLleftUp, _buffLleftDown, first);
  SetBuffState(_buffRightUp, _buffRightDown, second);
}

void MiniGame9Dialog::SetBuffState(platform::GObject* startPos, platform::GObject* endPos, const config::MiniGame9Buff* buffcfg) {
  if (!startPos || !endPos || !buffcfg) return;
  auto buff = std::dynamic_pointer_cast<MiniGame9BuffComp>(platform::UIPackage::CreateObjectFromURL(MiniGame9BuffComp::kUrl));
  if (!buff) return;
  buff->SetXY(startPos->X(), startPos->Y());
  MiniGame9BuffComp* raw = buff.get();
  auto tween = detail_MiniGame9Dialog::MoveTo(raw, endPos->X(), endPos->Y(), kBuffMoveTime);
  tween->OnComplete([this, raw] { DestoryBuff(raw); });
  if (!buff->Init(buffcfg, tween)) {
    tween->Kill(false);
    return;
  }
  AddChildToWidget(buff);
  _buffsfs.push_back(std::move(buff));
}

void MiniGame9Dialog::AddChildToWidget(const std::shared_ptr<platform::GObject>& child) {
  if (!_widget || !child) return;
  core::Log::Info("addChild" + child->Name());
  _widget->AddChild(child);
  _widget->SetChildIndex(child.get(), 1);
}

void MiniGame9Dialog::DestoryMonster(MiniGame9Monster* monster) {
  const auto it = std::find_if(_monsters.begin(), _monsters.end(), [&](const auto& m) { return m.get() == monster; });
  if (it == _monsters.end()) return;
  const std::shared_ptr<MiniGame9Monster> keep = *it;
  _monsters.erase(it);
  detail_MiniGame9Dialog::Stop(keep->gt);
  keep->_createTime = 0;
  keep->Dispose();
}

void MiniGame9Dialog::DestoryBuff(MiniGame9BuffComp* buff) {
  const auto it = std::find_if(_buffsfs.begin(), _buffsfs.end(), [&](const auto& b) { return b.get() == buff; });
  if (it == _buffsfs.end()) return;
  const std::shared_ptr<MiniGame9BuffComp> keep = *it;
  _buffsfs.erase(it);
  keep->Clear();
  keep->Dispose();
}

void MiniGame9Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  MiniGame9Helper::gameStarted = false;
  MiniGame9Helper::ClearAllBullets();
  while (!_buffsfs.empty()) DestoryBuff(_buffsfs.back().get());
  while (!_monsters.empty()) DestoryMonster(_monsters.back().get());
  _monsterPosLst.clear();
  _goodBuffLst.clear();
  _deBuffLst.clear();
  if (MiniGame9Helper::miniGame9Dialog == this) {
    MiniGame9Helper::miniGame9Dialog = nullptr;
    MiniGame9Helper::_hero = nullptr;
    MiniGame9Helper::levelConfig = nullptr;
  }
}

}  // namespace minigame
