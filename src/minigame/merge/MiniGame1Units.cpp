/*
 * Moves the board's pieces: monsters walk the route, heroes shoot the closest one in range,
 * bullets chase their target, and dragged heroes merge. Each kind keeps its active members in a
 * static `list` that its UpdateAll advances by one frame. Attack takes a bullet from the pool and
 * gives it a target and damage; on arrival Hurt lowers the health bar, and Monster::UpdateAll
 * later removes whoever is at zero. A monster counts as alive as long as it is in the list, which
 * heroes and bullets check through weak pointers. Heroes are never created here: the slots in
 * `inventory` are shown and hidden.
 */
#include "minigame/merge/MiniGame1Units.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/Log.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {
namespace detail_MiniGame1Units {

// A generator seeded with the whole seconds of the real-time clock: draws within one second repeat.
std::mt19937 SecondSeeded() {
  return std::mt19937(static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(GameHandler::Now()))));
}

float FrameStep() { return platform::Time::DeltaTime() * platform::Time::TimeScale(); }

// Null when the child is missing or of another type, so users of the result check it first.
template <class T>
T* Child(platform::GComponent& parent, const char* name) {
  return dynamic_cast<T*>(parent.GetChild(name));
}

}  // namespace detail_MiniGame1Units

namespace dmu = detail_MiniGame1Units;
using platform::Vector2;

// ---- Monster ----

Monster::Monster() {
  // Monsters made within the same second get the same speed. Both bounds are inclusive: a spread
  // of 10 would give -10 to 9. The spread must be at least 1, or the upper bound would fall below
  // the lower.
  std::mt19937 rng = dmu::SecondSeeded();
  const int spread = static_cast<int>(SpeedRandom);
  speed = Speed + static_cast<float>(std::uniform_int_distribution<int>(-spread, spread - 1)(rng));
}

void Monster::ConstructFromResource() { hpBar = dmu::Child<platform::GProgressBar>(*this, "hpBar"); }

// Current health has no field of its own; it is the bar's value, so filling the bar is what gives
// the monster its life.
void Monster::SetMaxHP(float value) {
  maxHp = value;
  if (!hpBar) return;
  hpBar->SetMin(0);
  hpBar->SetMax(value);
  hpBar->SetValue(value);
}

void MonsCommon::InitMaxHP() {
  const GameSetting* s = GameManager::GetSetting();
  SetMaxHP(s ? s->commonMonster.HP : 0);
}

void MonsBoss::InitMaxHP() {
  const GameSetting* s = GameManager::GetSetting();
  SetMaxHP(s ? s->bossMonster.HP : 0);
}

void Monster::UpdateHP(float newHP) {
  if (hpBar) hpBar->SetValue(newHP);
}

// Without a bar the health reads 0, and the next UpdateAll removes the monster.
float Monster::hp() const { return hpBar ? static_cast<float>(hpBar->Value()) : 0.0F; }

// Death means having left the list, not having no health: a monster hurt down to 0 still counts as
// alive until UpdateAll takes it out.
bool Monster::isDead() const {
  return std::none_of(list.begin(), list.end(), [this](const auto& m) { return m.get() == this; });
}

bool Monster::IsAlive(const std::weak_ptr<Monster>& monster) {
  const std::shared_ptr<Monster> m = monster.lock();
  return m && !m->isDead();
}

// Returns true if the monster is left with no health or was dead already. Health stops at zero, so
// 25 damage on 10 HP leaves exactly 0 and the comparison at the end is exact. Removal is left to
// UpdateAll.
bool Monster::Hurt(std::int32_t damage) {
  if (isDead()) return true;
  const float left = std::max(0.0F, hp() - static_cast<float>(damage));
  UpdateHP(left);
  GameHandler::GetFloatItem("[color=#ee0000]" + std::to_string(damage) + "[/color]",
                            GameHandler::GetCenter(this) - Vector2(0, 30), false);
  return left == 0.0F;
}

void Monster::Move() {
  if (UnitWidget::routes.empty()) return;
  // Keeps the index valid even if the route now has fewer points than when it was set.
  movingTowards %= UnitWidget::routes.size();
  const platform::GObject* p = UnitWidget::routes[movingTowards];
  // On reaching a point the monster aims at the next one, and after the last at the first. `p` is
  // still the old point, so the turn shows from the next frame.
  if (GameHandler::TestCollide(this, p, GameHandler::COLLIDE_SQRT_RANGE)) {
    movingTowards = (movingTowards + 1) % UnitWidget::routes.size();
  }
  const Vector2 step = GameHandler::GetDir(p, this) * (speed * dmu::FrameStep());
  SetXY(X() + step.x, Y() + step.y);
}

void Monster::Die() { Dispose(); }

// Null on an empty board; of two equally near monsters the one earlier in the list wins.
std::shared_ptr<Monster> Monster::GetClosestOne(const platform::GObject* com) {
  std::shared_ptr<Monster> best;
  float bestDist = 0;
  for (const auto& m : list) {
    const float d = GameHandler::GetSqrtDist(m.get(), com);
    if (!best || d < bestDist) {
      best = m;
      bestDist = d;
    }
  }
  return best;
}

void Monster::ClearAll() {
  // The list is emptied before the monsters are disposed, so each of them already reads as dead by
  // then. The explicit clear is needed because a moved-from vector has no guaranteed content.
  std::vector<std::shared_ptr<Monster>> all = std::move(list);
  list.clear();
  for (const auto& m : all) m->Die();
}

void Monster::UpdateAll() {
  // The dead are only collected during the walk, as erasing there would shift the indexes and skip
  // a monster.
  std::vector<std::shared_ptr<Monster>> dead;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::shared_ptr<Monster> m = list[i];
    if (m->hp() <= 0) {
      dead.push_back(m);
    } else {
      m->Move();
    }
  }
  for (const auto& m : dead) {
    std::erase(list, m);
    m->Die();
  }
}

// ---- Bullet ----

bool Bullet::HasTarget() const { return Monster::IsAlive(target); }

bool Bullet::IsHitTarget() const {
  if (!HasTarget()) return false;
  return GameHandler::TestCollide(this, target.lock().get(), GameHandler::COLLIDE_SQRT_RANGE);
}

void Bullet::Move() {
  const std::shared_ptr<Monster> t = target.lock();
  if (!t || t->isDead()) return;
  const Vector2 step = GameHandler::GetDir(t.get(), this) * (speed * dmu::FrameStep());
  SetXY(X() + step.x, Y() + step.y);
  SetRotation(Rotation() + platform::Time::DeltaTime() * 500.0F);
}

// Reuses the bullet that has waited longest, or makes one. Only a new bullet is added to the
// layer, since pooled ones stay there hidden. The list owns the result; the caller must set a
// target before the next UpdateAll, which retires bullets without one. Null if the component can't
// be made.
Bullet* Bullet::GetBullet() {
  std::shared_ptr<Bullet> b;
  if (!unuse.empty()) {
    b = std::move(unuse.front());
    unuse.pop_front();
  } else {
    b = std::dynamic_pointer_cast<Bullet>(platform::UIPackage::CreateObject(MiniGame1Dialog::kPackage, "Unit_Bullet"));
    if (!b) {
      core::Log::Error("[MiniGame1] no bullet component");
      return nullptr;
    }
    if (GameHandler::bulletRoot) GameHandler::bulletRoot->AddChild(b);
  }
  list.push_back(b);
  b->speed = DEFAULT_SPEED;
  b->SetVisible(true);
  b->damage = DEFAULT_DAMAGE;
  return b.get();
}

void Bullet::Recycle(const std::shared_ptr<Bullet>& item) {
  if (!item) return;
  // A pool that already holds CACHED_LIMIT_NUM bullets takes no more. The caller has to take the
  // bullet out of `list` itself.
  if (unuse.size() > CACHED_LIMIT_NUM - 1) {
    item->Dispose();
    return;
  }
  item->SetVisible(false);
  item->target.reset();
  unuse.push_back(item);
}

void Bullet::ClearAll() {
  std::vector<std::shared_ptr<Bullet>> all = std::move(list);
  list.clear();
  for (const auto& b : all) Recycle(b);
}

void Bullet::UpdateAll() {
  std::vector<std::shared_ptr<Bullet>> done;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::shared_ptr<Bullet> b = list[i];
    b->Move();
    // A bullet ends on a hit or when its target is gone. In the second case the pointer may still
    // lock if something else holds the monster, but Hurt does nothing to a dead one.
    if (!b->HasTarget() || b->IsHitTarget()) {
      if (const std::shared_ptr<Monster> t = b->target.lock()) t->Hurt(b->damage);
      done.push_back(b);
    }
  }
  for (const auto& b : done) {
    std::erase(list, b);
    Recycle(b);
  }
}

// ---- MiniGameHero ----

void MiniGameHero::ConstructFromResource() {
  loader = dmu::Child<platform::GLoader>(*this, "loader");
  starNum = dmu::Child<platform::GTextField>(*this, "starNum");
  highLight = GetChild("highLight");
}

void MiniGameHero::Init() {
  // Starting the clock now makes a newly placed hero wait a full cooldown before its first shot.
  lastAtkTime = GameHandler::Now();
  target.reset();
  if (highLight) highLight->SetVisible(false);
  SetLevel(1);
}

void MiniGameHero::SetLevel(std::int32_t value) {
  level = value;
  if (starNum) starNum->SetText(std::to_string(value));
  const GameSetting* s = GameManager::GetSetting();
  if (!s || s->heroAtkList.empty()) {
    power = DEFAULT_POWER;
    return;
  }
  // Level 1 reads entry 0, and levels past the end use the last entry: with {1, 2, 3}, level 2 has
  // power 2 and level 5 would have 3.
  const std::size_t i = std::min(static_cast<std::size_t>(std::max(value - 1, 0)), s->heroAtkList.size() - 1);
  power = s->heroAtkList[i];
}

// The number of attack values sets the top level, so adding a value also allows one more merge.
bool MiniGameHero::isTopLevel() const {
  const GameSetting* s = GameManager::GetSetting();
  return s && level == static_cast<std::int32_t>(s->heroAtkList.size());
}

void MiniGameHero::SetHovering(bool isHover) {
  if (highLight) highLight->SetVisible(isHover);
}

void MiniGameHero::RefreshAlpha() { SetAlpha(isDragging() ? 0.5F : 1.0F); }

std::string MiniGameHero::PictureOf(HeroType value) {
  switch (value) {
    case HeroType::WildKid:
      return "ui://MiniGame1/td_role_03";
    case HeroType::YukiOnna:
      return "ui://MiniGame1/td_role_14";
    case HeroType::Practiser:
    default:
      return "ui://MiniGame1/td_role_08";
  }
}

void MiniGameHero::SetHeroModel(HeroType value) {
  type = value;
  if (loader) loader->SetUrl(PictureOf(value));
}

void MiniGameHero::SetRandomHeroModel() {
  std::mt19937 rng = dmu::SecondSeeded();
  // The draw covers the values 0 to 2, so a further kind needs a wider range.
  SetHeroModel(static_cast<HeroType>(std::uniform_int_distribution<int>(0, 2)(rng)));
}

// Keeps shooting the same monster while it lives and stays in range, even if another comes closer.
// A target that walks out of range is dropped, and a new one is sought in the next frame.
void MiniGameHero::Attack() {
  const GameSetting* s = GameManager::GetSetting();
  if (!s) return;
  if (!Monster::IsAlive(target)) {
    const std::shared_ptr<Monster> closest = Monster::GetClosestOne(this);
    if (!closest) return;
    if (GameHandler::GetSqrtDist(closest.get(), this) > maxAtkSqrtRange) return;
    target = closest;
  }
  const std::shared_ptr<Monster> t = target.lock();
  if (GameHandler::GetSqrtDist(t.get(), this) > maxAtkSqrtRange) {
    target.reset();
    return;
  }
  const double now = GameHandler::Now();
  if (lastAtkTime + s->heroAtkCDTime > now) return;
  // Set before the bullet is fetched, so a failure costs the hero this shot and is logged once per
  // cooldown instead of every frame.
  lastAtkTime = now;
  Bullet* bullet = Bullet::GetBullet();
  if (!bullet) return;
  bullet->target = t;
  bullet->damage = power;
  // The bullet's position is relative to its layer, so the hero's centre is converted from
  // game-area coordinates first.
  const Vector2 at = GameHandler::FromContext(GameHandler::bulletRoot, GameHandler::GetCenter(this));
  bullet->SetXY(at.x, at.y);
}

MiniGameHero* MiniGameHero::GetHoverHero() {
  if (!GameHandler::IsMouseDown()) return nullptr;
  const Vector2 pointer = GameHandler::GetMousePosition();
  MiniGameHero* best = nullptr;
  float bestDist = 0;
  for (MiniGameHero* hero : list) {
    const float d = (GameHandler::GetCenter(hero) - pointer).SqrMagnitude();
    // The limit is a squared distance: 1000 is about 32 units from the centre. A pointer 40 units
    // off (1600) misses, even though it may be over the hero's picture.
    if (d > GameHandler::COLLIDE_SQRT_RANGE) continue;
    if (!best || d < bestDist) {
      best = hero;
      bestDist = d;
    }
  }
  return best;
}

// Reports only the first rule broken, and shows its tip as a side effect, so it is meant for the
// moment of the drop and not for testing every frame.
bool MiniGameHero::CanCombine(MiniGameHero* a, MiniGameHero* b) {
  const char* refusal = nullptr;
  if (a->isTopLevel() || b->isTopLevel()) {
    refusal = "MiniGameTip1";
  } else if (a->type != b->type) {
    refusal = "MiniGameTip2";
  } else if (a->level != b->level) {
    refusal = "MiniGameTip3";
  }
  if (!refusal) return true;
  GameHandler::ShowTip(refusal);
  return false;
}

void MiniGameHero::CombineBToA(MiniGameHero* a, MiniGameHero* b) {
  a->SetLevel(a->level + 1);
  Recycle(b);
}

bool MiniGameHero::IsPosInUse(std::int32_t pos) { return std::find(isUsing.begin(), isUsing.end(), pos) != isUsing.end(); }

// Puts a hero into a random free slot, or returns null when there is none. `isUsing` and `list`
// must change together, here as in Recycle. The kind stays what the slot last had until a
// SetHeroModel call.
MiniGameHero* MiniGameHero::GetNewHero() {
  std::vector<std::int32_t> free;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(inventory.size()); ++i) {
    if (!IsPosInUse(i)) free.push_back(i);
  }
  if (free.empty()) return nullptr;
  std::mt19937 rng = dmu::SecondSeeded();
  const std::int32_t slot = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
  MiniGameHero* hero = inventory[static_cast<std::size_t>(slot)];
  hero->Init();
  hero->SetVisible(true);
  isUsing.push_back(slot);
  list.push_back(hero);
  return hero;
}

void MiniGameHero::Recycle(MiniGameHero* hero) {
  if (!hero) return;
  hero->Init();
  hero->SetVisible(false);
  std::erase(isUsing, hero->index);
  std::erase(list, hero);
  if (hoveringHero == hero) hoveringHero = nullptr;
}

// Prices go by the number of heroes on the board: with {5, 10} the first costs 5 and the rest 10,
// and a merge lowers the count again. -1 stands for a full board or missing prices, so callers
// must check for it before paying.
std::int32_t MiniGameHero::GetCost() {
  const std::size_t n = list.size();
  if (n > 14) return -1;
  const GameSetting* s = GameManager::GetSetting();
  if (!s || s->heroCost.empty()) {
    core::Log::Error("英雄消耗未配置");
    return -1;
  }
  return s->heroCost[std::min(n, s->heroCost.size() - 1)];
}

void MiniGameHero::ClearAll() {
  // Doesn't call Recycle, which would erase from the list this loop is walking.
  for (MiniGameHero* hero : list) {
    hero->Init();
    hero->SetVisible(false);
  }
  list.clear();
  isUsing.clear();
  hoveringHero = nullptr;
  draggingHero = nullptr;
  if (followMouseGuy) followMouseGuy->SetVisible(false);
}

void MiniGameHero::UpdateAll() {
  MiniGameHero* hover = GetHoverHero();
  // Set only at the press, so a press on empty ground that then slides over a hero doesn't pick it
  // up.
  if (GameHandler::IsMouseClicked()) hoveringHero = hover;
  MiniGameHero* ghost = followMouseGuy;
  if (GameHandler::IsMouseDown()) {
    if (draggingHero) {
      if (ghost) {
        const Vector2 pointer = GameHandler::GetMousePosition();
        // Half the size is taken off to put the follower's centre, not its corner, under the
        // pointer.
        ghost->SetXY(pointer.x - GameHandler::ModifyX - ghost->Width() / 2, pointer.y - ghost->Height() / 2);
      }
      hoveringHero = hover;
    } else if (hoveringHero && hoveringHero == hover) {
      draggingHero = hoveringHero;
      draggingHero->RefreshAlpha();
      if (ghost) {
        ghost->SetHeroModel(draggingHero->type);
        ghost->SetLevel(draggingHero->level);
        ghost->SetHovering(false);
        ghost->SetVisible(true);
      }
    }
  } else if (draggingHero) {
    // GetHoverHero returns null once the pointer is up, so the drop uses the hero remembered from
    // the last held frame. CanCombine comes last because it shows a tip: a drop on nothing or on
    // the hero itself stays silent.
    if (hoveringHero && hoveringHero != draggingHero && CanCombine(hoveringHero, draggingHero)) {
      CombineBToA(hoveringHero, draggingHero);
    }
    // Cleared after a merge too, as Recycle resets only `hoveringHero`.
    draggingHero = nullptr;
    if (ghost) ghost->SetVisible(false);
  } else {
    hoveringHero = nullptr;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    MiniGameHero* hero = list[i];
    hero->Attack();
    hero->RefreshAlpha();
    // Only the hero a drop would land on is highlighted, never the dragged one. Heroes go on
    // shooting during a drag.
    hero->SetHovering(draggingHero && hero != draggingHero && hero == hoveringHero);
  }
}

}  // namespace minigame
