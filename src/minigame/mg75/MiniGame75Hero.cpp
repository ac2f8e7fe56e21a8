/*
 * Drives the player's figure and the shared part of its weapons. A frame enters at the hero's
 * Update, which brings the animation in line with the game state and then steps the skill manager;
 * each skill there starts a burst when one is due and steps its bullets. A burst is a coroutine
 * that asks the hero for its wind-up and then calls the skill's own ExecuteSingleBurst. Game
 * state, segments and the hero itself are reached through the one MiniGame75Helper. Init must come
 * before skills are added, because it replaces both managers.
 */
#include "minigame/mg75/MiniGame75Hero.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/MiniGame75CardProp.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/mg75/MiniGame75Skills.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {

// ---- Skill manager ----

void MiniGame75SkillManager::AddSkill(std::shared_ptr<MiniGame75SkillBase> skill) {
  if (!skill) return;
  // The id is read before the move below empties the pointer. Both lists grow together, so index i
  // means the same skill in each.
  skillIds.push_back(skill->SkillId);
  skills.push_back(std::move(skill));
}

// Linear search in order of adding; with a repeated id the first one wins. The raw pointer does
// not own the skill and is good only while the manager holds it.
MiniGame75SkillBase* MiniGame75SkillManager::GetSkill(std::int32_t skillId) const {
  for (const auto& s : skills)
    if (s && s->SkillId == skillId) return s.get();
  return nullptr;
}

void MiniGame75SkillManager::Update() {
  // Stepped by index with the size read anew and a shared copy in hand: a skill added during a
  // step would break iterators, and one dropped during its own step must live until that step
  // returns.
  for (std::size_t i = 0; i < skills.size(); ++i) {
    const auto skill = skills[i];
    if (skill) skill->Update();
  }
}

// ---- Hero ----

void MiniGame75Hero::ConstructFromResource() {
  _state = GetController("state");
  // Stays null when the child is missing or of another kind, and Skeleton() then reports no
  // animation.
  _role = dynamic_cast<platform::GLoader3D*>(GetChild("role"));
  SetDraggable(true);
  OnDragStart().Add([this](platform::EventContext&) { OnRoleOnDragStart(); });
  OnDragMove().Add([this](platform::EventContext&) { OnRoleOnDragMove(); });
  OnDragEnd().Add([this](platform::EventContext&) { OnRoleoOnDragEnd(); });
  SetXY(X(), originalY);
  if (_state && _state->PageCount() > 0) _state->SetSelectedIndex(0);
  _isMoving = false;
}

void MiniGame75Hero::Init() {
  Reset();
  SkillMgr = std::make_shared<MiniGame75SkillManager>();
  BuffMgr = std::make_shared<MiniGame75BuffManager>();
  // Set after Reset has cleared it. This only notes the wish: Update plays it in the first frame
  // in which a skeleton is there.
  _curAnimationName = ATTACK;
  SetXY(X(), originalY);
}

// Clearing _spineReady makes the next Update start the animation afresh. The managers, the
// position and _standX are left as they are; Init deals with the first two.
void MiniGame75Hero::Reset() {
  _isAnimPaused = _isDead = _isMoving = _spineReady = false;
  _curAnimationName.clear();
  _lastAttackCheck = 0;
  _lastGameState = MiniGame75State::Gaming;
  _previousX = 0;
}

// Asked for afresh on each use rather than stored, since the loader may have no animation yet or
// be disposed. Callers must handle null.
platform::SkeletonAnimation* MiniGame75Hero::Skeleton() const {
  return _role && !_role->IsDisposed() ? _role->Animation() : nullptr;
}

void MiniGame75Hero::Update() {
  if (!_spineReady) {
    // Without a skeleton the whole step is skipped, so the weapons do not fire either until it has
    // arrived.
    if (!Skeleton()) return;
    _spineReady = true;
    SetAnimation(_curAnimationName, 1);
  }
  // Must run before the return for a game that is not in play, or a pause would never be noticed
  // and the animation would run on.
  CheckAnimation();
  MiniGame75Helper& h = MiniGame75Helper::Get();
  h.UpdateHitVfx();
  if (h.GameState != MiniGame75State::Gaming) return;
  // A skill's step may end the level and let go of the hero: it lives to the end of the step.
  const auto self = shared_from_this();
  if (SkillMgr) SkillMgr->Update();
  if (BuffMgr) BuffMgr->Update();
  h.UpdateDamageTexts();
  const float now = platform::Time::RealtimeSinceStartup();
  // Cards change the gun's cool-down without telling the hero, so the animation speed is brought
  // up to date about ten times a second instead.
  if (now - _lastAttackCheck > CHECK_INTERVAL) {
    _lastAttackCheck = now;
    UpdateAttackAnimation();
  }
}

void MiniGame75Hero::SetAnimation(const std::string& name, float speed) {
  platform::SkeletonAnimation* anim = Skeleton();
  if (!anim) return;
  anim->state().ClearTracks();
  // Every animation loops except the death, which plays once and stays at its end. The comparison
  // is by text, as name is a std::string.
  anim->state().SetAnimation(0, name, name != DEAD);
  anim->state().timeScale = speed;
}

void MiniGame75Hero::SetAnimationSpeed(float speed) {
  if (platform::SkeletonAnimation* anim = Skeleton()) anim->state().timeScale = speed;
}

// Acts only on a change of state. Going from play to a pause sets the time scale to 0; a move
// between two paused states does nothing more; the return to play sets the speed again. A dead
// hero is left out, so its death plays on through a pause.
void MiniGame75Hero::CheckAnimation() {
  const MiniGame75State state = MiniGame75Helper::Get().GameState;
  if (_isDead || state == _lastGameState) return;
  if (state != MiniGame75State::Gaming) {
    if (!_isAnimPaused) {
      SetAnimationSpeed(0);
      _isAnimPaused = true;
    }
  } else if (_isAnimPaused) {
    // The speed is worked out from the cool-down again, so none has to be saved at the pause, and
    // a card taken meanwhile counts at once.
    UpdateAttackAnimation();
    _isAnimPaused = false;
  }
  _lastGameState = state;
}

// A cool-down of 0.3 gives 2; 2 gives 0.3, raised to 0.5; 0.1 gives 6, lowered to 4. Past the
// limits the animation no longer keeps time with the shots.
float MiniGame75Hero::AttackSpeedFor(float skillCd) {
  return std::clamp(ATTACK_DURATION / skillCd, MIN_ANIM_SPEED, MAX_ANIM_SPEED);
}

// Only the skill with id 1 sets the pace; the other weapons fire without changing the animation.
void MiniGame75Hero::UpdateAttackAnimation() {
  if (_isDead) return;
  std::shared_ptr<MiniGame75SkillBase> gun;
  if (SkillMgr)
    for (const auto& s : SkillMgr->GetAllWeapons())
      if (s && s->SkillId == 1) {
        gun = s;
        break;
      }
  // A cool-down at the float maximum never runs out, so the hero idles just as it does without a
  // gun.
  if (!gun || gun->SkillCd == std::numeric_limits<float>::max()) {
    _curAnimationName = IDLE;
    SetAnimation(IDLE, 1);
    return;
  }
  const std::string name = _isMoving ? MOVE_ATTACK : ATTACK;
  const float speed = AttackSpeedFor(gun->SkillCd);
  // Only a new name restarts the track. With the same name just the speed is set, or the loop
  // would jump back to its start at each check.
  if (name != _curAnimationName) {
    _curAnimationName = name;
    SetAnimation(name, speed);
  } else {
    SetAnimationSpeed(speed);
  }
}

float MiniGame75Hero::GetAttackAnimationDelay() const {
  // On the move, idle or dead there is no wind-up, and a burst starts at once.
  if (_curAnimationName != ATTACK) return 0;
  const platform::SkeletonAnimation* anim = Skeleton();
  const float ts = anim ? const_cast<platform::SkeletonAnimation*>(anim)->state().timeScale : 1.0f;
  // At speed 4 the wait is 0.025 s, at 0.5 it is 0.2 s. The floor keeps a frozen animation (time
  // scale 0) from dividing by zero and caps the wait at 1 s.
  return ATTACK_WINDUP / std::max(ts, 0.1f);
}

void MiniGame75Hero::PlayDeathAnimation() {
  if (_isDead) return;
  _curAnimationName = DEAD;
  // From here on UpdateAttackAnimation, CheckAnimation and the drag handlers leave early, so
  // nothing replaces the death animation until Reset.
  _isDead = true;
  SetAnimation(DEAD, 1);
}

void MiniGame75Hero::OnRoleOnDragStart() {
  _standX = X();  // where a dead hero is held while the toolkit drags it
  if (_isDead || !Draggable()) return;
  _isMoving = true;
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  UpdateAttackAnimation();
  // UpdateAttackAnimation has just set a running speed. During a pause it must be frozen again
  // here, because CheckAnimation acts only when the state changes.
  if (_isAnimPaused) SetAnimationSpeed(0);
}

void MiniGame75Hero::OnRoleOnDragMove() {
  if (_isDead || !Draggable()) {
    // A dead hero stays where it fell: the toolkit has already moved it to the pointer. Not
    // _previousX, which is 0 for a hero that was never dragged.
    SetXY(_standX, originalY);
    return;
  }
  // The toolkit has moved the hero to the pointer's point in the parent's space.
  const float x = std::clamp(X(), _minX, _maxX);
  // The hero faces the way it moves: from 800 to 400 it turns to -1, and an equal x keeps the last
  // side. _previousX starts at 0, below _minX, so the first move of a level faces right.
  if (x > _previousX)
    SetScale(1, ScaleY());
  else if (x < _previousX)
    SetScale(-1, ScaleY());
  SetXY(x, originalY);
  _previousX = x;
  _standX = x;
}

void MiniGame75Hero::OnRoleoOnDragEnd() {
  if (_isDead || !Draggable()) return;
  _isMoving = false;
  if (_state && _state->PageCount() > 0) _state->SetSelectedIndex(0);
  UpdateAttackAnimation();
  if (_isAnimPaused) SetAnimationSpeed(0);
}

// ---- Skill base ----

std::mt19937& MiniGame75SkillBase::Random() {
  // Seeded from the engine's generator (a headless run's fixed seed, the clock's on a device).
  static std::mt19937 rd(platform::Random::Shared().NextUInt());
  // Seeded once, at the first call; after that the sequence runs on across skills and levels.
  return rd;
}

void MiniGame75SkillBase::Init(const config::MiniGame75CardProp& card) {
  BulletList.clear();
  // A copy of the first card is kept, since the gun's reset later needs its SkillCount after
  // upgrades have changed the live value.
  initCard = std::make_shared<const config::MiniGame75CardProp>(card);
  SetSkill(card);
}

void MiniGame75SkillBase::SetSkill(const config::MiniGame75CardProp& card) {
  SkillId = card.SkillId;
  SkillCount = card.SkillCount;
  SkillOnceCount = card.SkillOnceCount;
  SkillCd = card.SkillCd;
  Speed = card.Speed;
  Damage = card.Damage;
  // Not a card value. UpdateSkill leaves it alone, so a changed factor outlasts upgrades.
  DamagePct = 1;
  ThroughCount = card.ThroughCount;
  BounceCount = card.BounceCount;
  SplitCount = card.SplitCount;
  CriticalHitRate = card.CriticalHitRate;
  CriticalHitDamage = card.CriticalHitDamage;
  BulletScale = card.BulletScale;
  Range = static_cast<float>(card.SkillRange);
  BulletAliveTime = card.BulletAliveTime;
  BulletTickTime = card.BulletTickTime;
  ThunderTimes = card.ThunderTimes;
  ThunderRange = card.ThunderRange;
  ThunderDamage = card.ThunderDamage;
  SpitBulletDamage = card.SpitBulletDamage;
  SpitBulletCount = card.SpitBulletCount;
  StoneFistSize = card.StoneFistSize;
  StoneFistDamage = card.StoneFistDamage;
  StoneFistTransformTime = card.StoneFistTransformTime;
  SpecialSkill = card.SpecialSkill;
}

void MiniGame75SkillBase::UpdateSkill(const config::MiniGame75CardProp& card) {
  // Taken once, guarded by refresh. It puts the count back to the first card's and overwrites
  // SpecialSkill; the card's other values are not added, while damage and cool-down gained earlier
  // stay.
  if (SkillId == 1 && (card.SpecialSkill & 2) != 0 && !refresh) {
    refresh = true;
    SpecialSkill = card.SpecialSkill;
    CardCount = 1;
    if (initCard) SkillCount = initCard->SkillCount;
    RemoveBulletCountCards();
    return;
  }
  // Card values are differences: a SkillCd of -0.1 shortens the cool-down. SpecialSkill is summed
  // too, not joined bit by bit.
  SkillCount += card.SkillCount;
  SkillOnceCount += card.SkillOnceCount;
  SkillCd += card.SkillCd;
  Speed += card.Speed;
  Damage += card.Damage;
  ThroughCount += card.ThroughCount;
  BounceCount += card.BounceCount;
  SplitCount += card.SplitCount;
  CriticalHitRate += card.CriticalHitRate;
  CriticalHitDamage += card.CriticalHitDamage;
  BulletScale += card.BulletScale;
  Range += static_cast<float>(card.SkillRange);
  BulletAliveTime += card.BulletAliveTime;
  BulletTickTime += card.BulletTickTime;
  ThunderTimes += card.ThunderTimes;
  ThunderRange += card.ThunderRange;
  ThunderDamage += card.ThunderDamage;
  SpitBulletDamage += card.SpitBulletDamage;
  SpitBulletCount += card.SpitBulletCount;
  SpecialSkill += card.SpecialSkill;
  StoneFistSize += card.StoneFistSize;
  StoneFistDamage += card.StoneFistDamage;
  StoneFistTransformTime += card.StoneFistTransformTime;
  ++CardCount;
}

void MiniGame75SkillBase::RemoveBulletCountCards() {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  for (const std::int32_t id : {102, 103, 104}) {
    // An id has to leave all three collections so that they agree; erasing one that is absent does
    // nothing.
    h.CardRougeRate.erase(id);
    h.CardRougeTimes.erase(id);
    std::erase(h.RougeOrder, id);
  }
}

void MiniGame75SkillBase::Update() {
  TryExecuteBurstFire();
  // By index, because a bullet's callback may launch more bullets into this same list, as the
  // gun's split does, and that would break iterators.
  for (std::size_t i = 0; i < BulletList.size(); ++i) StepBullet(*this, i);
}

// The edges count as inside: x = 886 is still on the field.
bool MiniGame75SkillBase::IsOutSide(platform::Vector2 pos) const { return pos.x < 0 || pos.x > 886 || pos.y < 0 || pos.y > 1920; }

void MiniGame75SkillBase::TryExecuteBurstFire() {
  // The cheap time test comes first, so the segments are searched only once the cool-down is over.
  if (LastAttackTime + SkillCd < platform::Time::RealtimeSinceStartup() && CheckRange()) ExecuteBurstFire().Forget();
}

// Measures from the middle of the hero's height to the nearest segment. Without segments the
// distance stays at the float maximum and the test fails. Segments off the field count here but
// not in Candidates, so a burst may start and find no target.
bool MiniGame75SkillBase::CheckRange() const {
  const MiniGame75Hero* hero = GetHero();
  const MiniGame75Helper& h = MiniGame75Helper::Get();
  if (!hero) return false;
  const platform::Vector2 from{hero->X(), hero->Y() - 0.5f * hero->Height()};
  float d = std::numeric_limits<float>::max();
  for (const auto& part : h.monsterList)
    if (part) d = std::min(d, platform::Vector2::Distance(from, {part->X(), part->Y()}));
  // The distance is held against the square of Range, as the game has always played.
  return d <= Range * Range;
}

platform::Task<bool> MiniGame75SkillBase::StartBurst(platform::CancellationToken level) {
  // Noted before the wind-up, so the cool-down runs from the start of a burst and not from its
  // last shot.
  LastAttackTime = platform::Time::RealtimeSinceStartup();
  if (!GetHero()) co_return false;
  const float w = GetHero()->GetAttackAnimationDelay();
  if (w > 0) {
    // Rounded to whole milliseconds: at speed 3 the wind-up of 0.0333 s becomes 33 ms.
    const double ms = std::nearbyint(static_cast<double>(w) * 1000.0);
    co_await platform::Delay(ms / 1000.0, level);
    if (level.IsCancellationRequested() || !GetHero()) co_return false;
  }
  co_return true;
}

platform::Task<> MiniGame75SkillBase::ExecuteBurstFire() {
  // Nobody awaits this task, so it must keep its own skill alive across the waits. The level's
  // token is likewise taken before the first wait, to tie the burst to the level it began in.
  const auto self = shared_from_this();
  const platform::CancellationToken level = MiniGame75Helper::Get().Scope();
  platform::Task<bool> start = StartBurst(level);
  const bool ready = co_await std::move(start);
  if (!ready) co_return;
  for (std::int32_t shot = 0; shot < SkillOnceCount; ++shot) {
    ExecuteSingleBurst();
    MiniGame75Helper::PlaySound(MiniGame75Helper::Get().GetShootSound(SkillId));
    // No wait follows the last shot. After each wait the level and the hero are checked again,
    // since either may have gone.
    if (shot < SkillOnceCount - 1) {
      co_await platform::Delay(0.1, level);
      if (level.IsCancellationRequested() || !GetHero()) co_return;
    }
  }
}

std::vector<platform::Vector2> MiniGame75SkillBase::Candidates(platform::Vector2 sourcePos) const {
  std::vector<platform::Vector2> out;
  for (const auto& part : MiniGame75Helper::Get().monsterList) {
    if (!part) continue;
    const platform::Vector2 p{part->X(), part->Y()};
    if (IsOutSide(p) || platform::Vector2::Distance(p, sourcePos) > Range * Range) continue;
    out.push_back(p);
  }
  auto& rd = Random();
  // A Fisher-Yates shuffle from the back. Callers can then take the first few entries as a random
  // choice without repeats.
  for (std::size_t n = out.size(); n >= 2; --n) {
    const std::size_t j = std::uniform_int_distribution<std::size_t>(0, n - 1)(rd);
    std::swap(out[n - 1], out[j]);
  }
  return out;
}

namespace detail_MiniGame75Hero {

template <class T>
void FillUp(std::vector<T>& out, std::size_t count) {
  // An empty list stays empty, as there is nothing to copy. Copies are drawn from the growing
  // list, through MiniGameRandom and not Random(), so seeding the latter does not fix them.
  while (!out.empty() && out.size() < count)
    out.push_back(out[static_cast<std::size_t>(MiniGameRandom::Range(0, static_cast<int>(out.size())))]);
}

}  // namespace detail_MiniGame75Hero

std::vector<platform::Vector2> MiniGame75SkillBase::GetRandomEnemyDir(platform::Vector2 sourcePos, std::int32_t count) const {
  const auto want = static_cast<std::size_t>(std::max(count, 0));
  const std::vector<platform::Vector2> candidates = Candidates(sourcePos);
  if (candidates.empty()) return std::vector<platform::Vector2>(want, platform::Vector2{0, 1});
  std::vector<platform::Vector2> out;
  for (std::size_t i = 0; i < std::min(want, candidates.size()); ++i) {
    // Screen y grows downwards but directions point up, hence the sign. From (400, 1200) to (500,
    // 1100) this gives (100, 100), then (0.707, 0.707).
    const platform::Vector2 d{candidates[i].x - sourcePos.x, -(candidates[i].y - sourcePos.y)};
    const float len = d.Magnitude();
    // A segment right on the source has no direction; zero is returned instead of dividing by
    // zero.
    out.push_back(len <= 0.00001f ? platform::Vector2::Zero() : platform::Vector2{d.x / len, d.y / len});
  }
  detail_MiniGame75Hero::FillUp(out, want);
  return out;
}

// Unlike GetRandomEnemyDir, this returns an empty list when nothing is in range, so callers must
// not index up to count unchecked.
std::vector<platform::Vector2> MiniGame75SkillBase::GetRandomEnemyPos(platform::Vector2 sourcePos, std::int32_t count) const {
  const auto want = static_cast<std::size_t>(std::max(count, 0));
  std::vector<platform::Vector2> candidates = Candidates(sourcePos);
  if (candidates.size() > want) candidates.resize(want);
  detail_MiniGame75Hero::FillUp(candidates, want);
  return candidates;
}

}  // namespace minigame
