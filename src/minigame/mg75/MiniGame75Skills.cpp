/*
 * Turns the values of ten weapons into bullets. The shared burst calls a weapon's
 * ExecuteSingleBurst, which creates bullets from UI package items, fills them from the skill's
 * current values and puts them in its BulletList and on the field; the skill's Update then steps
 * them. Orbs and mines replace that Update, and the waves replace the whole burst. Some bullets
 * call back into their skill to split, burst or strike, through weak pointers. The values are
 * copied at launch, so an upgrade card reaches only bullets made after it.
 */
#include "minigame/mg75/MiniGame75Skills.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Log.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/mg75/MiniGame75Bullet8.h"
#include "minigame/mg75/MiniGame75BulletKinds.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

namespace detail_MiniGame75Skills {

// Degrees in one radian, 180 / pi.
constexpr float kDeg = 57.29578f;

// Angles are measured from straight up and grow to the right: 0 gives (0, 1), 90 gives (1, 0).
// Sine and cosine therefore stand the other way round than in the usual formula.
platform::Vector2 Heading(float degrees) { return {std::sin(degrees / kDeg), std::cos(degrees / kDeg)}; }

float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(MiniGameRandom::Value()); }

// A new bullet of the item with the skill's common values; null (logged) when the item is missing.
template <class T>
std::shared_ptr<T> NewBullet(MiniGame75SkillBase& skill, const char* item, platform::Vector2 position, std::int32_t specialSkill,
                             MiniGame75BulletType type) {
  // The cast gives null both for a missing item and for one of another class, so either ends in
  // the logged error.
  auto b = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject(MiniGame75Helper::kPackage, item));
  if (!b) {
    core::Log::Error(std::string("[MiniGame75] no bullet item MiniGame75/") + item);
    return nullptr;
  }
  b->SetXY(position.x, position.y);
  b->CreateTime = platform::Time::RealtimeSinceStartup();
  b->Speed = skill.Speed;
  // Fixed at launch: a Damage of 10 with a DamagePct of 1.5 makes 15 for the bullet's whole life.
  b->Attack = skill.Damage * skill.DamagePct;
  b->SpecialSkill = specialSkill;
  b->BulletType = type;
  b->BaseSkillId = skill.SkillId;
  b->SetScale(skill.BulletScale, skill.BulletScale);
  b->CurrentThroughCount = 0;
  b->CriticalHitDamage = skill.CriticalHitDamage;
  b->BulletAliveTime = skill.BulletAliveTime;
  b->BulletTickTime = skill.BulletTickTime;
  b->ThroughCount = skill.ThroughCount;
  b->BounceCount = skill.BounceCount;
  b->SplitCount = skill.SplitCount;
  b->CriticalHitRate = skill.CriticalHitRate;
  return b;
}

// The bullet joins the skill's list and the play field.
void Launch(MiniGame75SkillBase& skill, const std::shared_ptr<MiniGame75BulletBase>& b) {
  // The list shares ownership and is what the skill steps; being on the field only makes the
  // bullet visible.
  skill.BulletList.push_back(b);
  if (platform::GComponent* field = MiniGame75Helper::Get().resRoot) field->AddChild(b);
}

platform::Vector2 Muzzle() { return MiniGame75Helper::Get().GetHeroPos(); }

}  // namespace detail_MiniGame75Skills

// Spreads n directions evenly over 45 degrees around the base angle: n = 3 around 0 gives -22.5, 0
// and 22.5. Zero or fewer gives an empty list.
std::vector<platform::Vector2> FanDirections(float baseDegrees, std::int32_t n) {
  std::vector<platform::Vector2> out;
  // One bullet flies along the base angle itself; the formula below would divide by n - 1 = 0.
  if (n == 1) return {detail_MiniGame75Skills::Heading(baseDegrees)};
  for (std::int32_t i = 0; i < n; ++i)
    out.push_back(
        detail_MiniGame75Skills::Heading(baseDegrees - 22.5f + 45.0f / static_cast<float>(n - 1) * static_cast<float>(i)));
  return out;
}

// ---- 1: gun ----

void MiniGame75Skill1::ExecuteSingleBurst() {
  const platform::Vector2 p = detail_MiniGame75Skills::Muzzle();
  // Integer half of the count, from which the row is laid out in steps of spacing: a count of 3
  // gives the offsets -2, -1 and 0, a count of 4 gives -2 to 1.
  const std::int32_t h = SkillCount / 2;
  for (std::int32_t i = 0; i < SkillCount; ++i)
    SpawnSkill({p.x + spacing * static_cast<float>(h + i - SkillCount), p.y}, {0, 1}, SpecialSkill, -1);
}

// Serves both the muzzle shots and the bullets of a split. A shot from the muzzle passes -1 as
// lastHitGroupId, a split passes on the group it was given.
void MiniGame75Skill1::SpawnSkill(platform::Vector2 position, platform::Vector2 dir, std::int32_t specialSkill,
                                  std::int32_t lastHitGroupId) {
  auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet1>(*this, "Unit_bullet", position, specialSkill,
                                                                 MiniGame75BulletType::None);
  if (!b) return;
  b->BuffTypes.insert(b->BuffTypes.end(), BuffTypes.begin(), BuffTypes.end());
  // Weak, because the skill owns the bullet through BulletList: a shared pointer inside the
  // callback would close a circle, and neither would ever be freed.
  std::weak_ptr<MiniGame75SkillBase> weak = shared_from_this();
  // Bit 2 goes before bit 1: with both set (3) only the nine-way burst is attached, not the split.
  if ((specialSkill & 2) != 0) {
    b->SetSpecialSkillAction2([weak](platform::Vector2 pos) {
      if (auto s = weak.lock()) static_cast<MiniGame75Skill1&>(*s).DoSpecialSkill2(pos);
    });
  } else if ((specialSkill & 1) != 0) {
    b->SetSpecialSkillAction1([weak](platform::Vector2 pos, std::int32_t group) {
      if (auto s = weak.lock()) static_cast<MiniGame75Skill1&>(*s).DoSpecialSkill(pos, group);
    });
  }
  b->SetDirection(dir);
  b->SetLastHitGroupId(lastHitGroupId);
  detail_MiniGame75Skills::Launch(*this, b);
}

void MiniGame75Skill1::DoSpecialSkill2(platform::Vector2 pos) {
  // Nine bullets 5.625 degrees apart fill the 45 degrees from -22.5 to 22.5. They get 0 as special
  // skill, so they carry no callback and cannot burst again.
  for (int i = 0; i < 9; ++i) SpawnSkill(pos, detail_MiniGame75Skills::Heading(-22.5f + 5.625f * static_cast<float>(i)), 0, -1);
}

void MiniGame75Skill1::DoSpecialSkill(platform::Vector2 pos, std::int32_t lastHitGroupId) {
  // SplitCount is read when the split happens, so a card taken during the bullet's flight already
  // counts. The parts get special skill 0 and do not split further.
  if (SplitCount < 1) return;
  for (const platform::Vector2 d : FanDirections(0, SplitCount)) SpawnSkill(pos, d, 0, lastHitGroupId);
}

// ---- 2: bouncer ----

void MiniGame75Skill2::ExecuteSingleBurst() {
  const platform::Vector2 p = detail_MiniGame75Skills::Muzzle();
  for (std::int32_t i = 0; i < SkillCount; ++i) SpawnSkill(p, SpecialSkill);
}

void MiniGame75Skill2::SpawnSkill(platform::Vector2 position, std::int32_t specialSkill) {
  auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet2>(*this, "Unit_bullet2", position, specialSkill,
                                                                 MiniGame75BulletType::Bounce);
  if (!b) return;
  // Only bullets from the muzzle can get here with a special skill; DoSpecialSkill builds its own
  // with 0, so the splitting ends after one round.
  if (specialSkill != 0) {
    std::weak_ptr<MiniGame75SkillBase> weak = shared_from_this();
    b->SetSpecialSkillAction([weak](platform::Vector2 pos, platform::Vector2 dir, std::int32_t group) {
      if (auto s = weak.lock()) static_cast<MiniGame75Skill2&>(*s).DoSpecialSkill(pos, dir, group);
    });
  }
  b->SetDirection({0, 1});
  detail_MiniGame75Skills::Launch(*this, b);
}

void MiniGame75Skill2::DoSpecialSkill(platform::Vector2 pos, platform::Vector2 incomeDir, std::int32_t lastHitGroupId) {
  const std::int32_t n = SpitBulletCount;
  if (n < 1) return;
  // The arguments are x then y, to match Heading, where 0 is up: an incoming (1, 0) gives 90
  // degrees, and the fan opens around the old course.
  const float alpha = std::atan2(incomeDir.x, incomeDir.y) * detail_MiniGame75Skills::kDeg;
  const auto dirs = FanDirections(alpha, n);
  for (std::int32_t i = 0; i < n; ++i) {
    // Places centred on the hit and 50 apart: three bullets get -50, 0 and 50, two get -25 and 25.
    // For a bullet that flew straight up they lie side by side.
    const float a = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * 50.0f;
    const auto type = static_cast<MiniGame75BulletType>(3);
    auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet2>(*this, "Unit_bullet2",
                                                                   {pos.x + incomeDir.y * a, pos.y - incomeDir.x * a}, 0, type);
    if (!b) return;
    // Replaces the attack NewBullet took from Damage: these bullets hit with the card's
    // SpitBulletDamage, still scaled by DamagePct.
    b->Attack = DamagePct * static_cast<float>(SpitBulletDamage);
    b->SetDirection(dirs[static_cast<std::size_t>(i)]);
    b->SetLastHitGroupId(lastHitGroupId);
    detail_MiniGame75Skills::Launch(*this, b);
  }
}

// ---- 3: dragons ----

void MiniGame75Skill3::ExecuteSingleBurst() {
  const platform::Vector2 p = detail_MiniGame75Skills::Muzzle();
  // With any special skill the number is fixed at 9 and SkillCount no longer matters.
  const std::int32_t count = SpecialSkill != 0 ? 9 : SkillCount;
  for (std::int32_t i = 0; i < count; ++i) {
    auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet3>(*this, "Unit_bullet3", p, SpecialSkill,
                                                                   MiniGame75BulletType::Through);
    if (!b) return;
    b->InitDragon({0, 1});
    detail_MiniGame75Skills::Launch(*this, b);
  }
}

// ---- 4: orbs ----

void MiniGame75Skill4::Update() {
  // In orbit mode the range test is left out: once the cool-down is over, OrbitStep runs in each
  // frame. While it still runs, the other branch fires nothing, since it makes the same time test.
  if (IsOrbitMode && platform::Time::RealtimeSinceStartup() > LastAttackTime + SkillCd) {
    OrbitStep();
  } else {
    TryExecuteBurstFire();
  }
  for (std::size_t i = 0; i < BulletList.size(); ++i) StepBullet(*this, i);
}

void MiniGame75Skill4::ExecuteSingleBurst() {
  const platform::Vector2 p = detail_MiniGame75Skills::Muzzle();
  for (std::int32_t i = 0; i < SkillCount; ++i) SpawnSkill(p, SpecialSkill, i);
}

void MiniGame75Skill4::SpawnSkill(platform::Vector2 position, std::int32_t specialSkill, std::int32_t index) {
  auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet4>(*this, "Unit_bullet4", position, specialSkill,
                                                                 MiniGame75BulletType::None);
  if (!b) return;
  b->BuffTypes.insert(b->BuffTypes.end(), BuffTypes.begin(), BuffTypes.end());
  // Nothing in this class's methods here switches the mode off again; from the first such orb on,
  // the skill keeps to orbiting.
  if ((specialSkill & 1) != 0) IsOrbitMode = true;
  if (IsOrbitMode) b->SetOrbitMode(position, 150, static_cast<float>(index) + 45.0f);
  // OrbitStep does not go through StartBurst, so the cool-down has to be restarted here, at the
  // launch of each orb.
  LastAttackTime = platform::Time::RealtimeSinceStartup();
  detail_MiniGame75Skills::Launch(*this, b);
}

void MiniGame75Skill4::OrbitStep() {
  const MiniGame75Hero* hero = GetHero();
  if (!hero) return;
  const platform::Vector2 c{hero->X(), hero->Y() - 0.5f * hero->Height()};
  // A new ring is made only when no orb is left, so rings never pile up; SkillCount is read then,
  // and a card's extra orb comes with the next ring.
  if (BulletList.empty())
    for (std::int32_t i = 0; i < SkillCount; ++i) SpawnSkill(c, SpecialSkill, i);
  for (const auto& b : BulletList)
    if (auto orb = std::dynamic_pointer_cast<MiniGame75Bullet4>(b); orb && orb->IsOrbitMode) orb->orbitCenter = c;
}

// ---- 5: thunder orbs ----

void MiniGame75Skill5::ExecuteSingleBurst() {
  const platform::Vector2 p = detail_MiniGame75Skills::Muzzle();
  for (std::int32_t i = 0; i < SkillCount; ++i) {
    auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet5>(*this, "Unit_bullet5", {p.x - 50, p.y}, SpecialSkill,
                                                                   MiniGame75BulletType::Through);
    if (!b) return;
    // NewBullet sets only the values common to the kinds, so the thunder values are added here.
    b->ThunderTimes = ThunderTimes;
    b->ThunderRange = ThunderRange;
    b->ThunderDamage = ThunderDamage;
    if (SpecialSkill != 0) {
      std::weak_ptr<MiniGame75SkillBase> weak = shared_from_this();
      b->SetSpecialSkillAction([weak](platform::Vector2) {
        auto s = weak.lock();
        if (!s) return;
        // Three strikes at random points inside the field, not aimed at segments; one far from any
        // segment only shows its effect.
        for (int k = 0; k < 3; ++k) {
          const float x = detail_MiniGame75Skills::Uniform(50, 836);
          const float y = detail_MiniGame75Skills::Uniform(200, 1700);
          static_cast<MiniGame75Skill5&>(*s).TriggerLightningAtPosition({x, y});
        }
      });
    }
    detail_MiniGame75Skills::Launch(*this, b);
  }
}

void MiniGame75Skill5::TriggerLightningAtPosition(platform::Vector2 t) {
  // Without a radius or any damage a strike could do nothing, so not even its effect is shown.
  if (ThunderRange <= 0 || ThunderDamage <= 0) return;
  MiniGame75Helper& h = MiniGame75Helper::Get();
  h.ShowHitVfx(t, 5, 0.667f);
  // A copy, so that a segment taken out of the list while being hurt neither upsets the loop nor
  // disappears before its damage text is placed.
  const std::vector<std::shared_ptr<SnakePart>> parts = h.monsterList;
  for (const auto& p : parts) {
    // Squares are compared to save the root. ThunderRange is a plain radius: 200 reaches 200,
    // whereas Range is squared for its reach.
    if (!p || (PosOf(*p) - t).SqrMagnitude() > ThunderRange * ThunderRange) continue;
    // Rolled for each segment on its own, so one strike can be critical for some and not for
    // others.
    const bool critical = MiniGameRandom::Value() < static_cast<double>(CriticalHitRate);
    // The fraction is cut off: 10.5 times 1.5 is 15.75 and hurts for 15. The same whole number is
    // shown on screen.
    const auto damage = static_cast<std::int32_t>(critical ? ThunderDamage * CriticalHitDamage : ThunderDamage);
    static_cast<Snake75Part&>(*p).Hurt(damage, 0);
    h.ShowDamageText(PosOf(*p), damage, critical);
  }
}

// ---- 6: mines ----

void MiniGame75Skill6::Update() {
  TryExecuteBurstFire();
  for (std::size_t i = 0; i < BulletList.size(); ++i)
    if (BulletList[i]) StepBullet(*this, i);
}

void MiniGame75Skill6::ExecuteSingleBurst() {
  for (std::int32_t i = 0; i < SkillCount; ++i) SpawnSkill(GetRandomMinePosition(), SpecialSkill);
}

// Tries up to ten random spots for one more than 150 away from every live mine. On a crowded field
// the tenth try is taken as it is, so the search always ends and a mine is always placed.
platform::Vector2 MiniGame75Skill6::GetRandomMinePosition() const {
  platform::Vector2 spot;
  for (int attempt = 0; attempt < 10; ++attempt) {
    // Keeps 50 from both sides of the 886 wide field and ends well above the hero's line at 1830.
    spot = {detail_MiniGame75Skills::Uniform(50, 836), detail_MiniGame75Skills::Uniform(150, 1520)};
    const bool free = std::none_of(BulletList.begin(), BulletList.end(), [&](const auto& b) {
      return b && !b->IsDisposed() && dynamic_cast<const MiniGame75Bullet6*>(b.get()) &&
             platform::Vector2::Distance(PosOf(*b), spot) <= 150;
    });
    if (free) return spot;
  }
  return spot;
}

void MiniGame75Skill6::SpawnSkill(platform::Vector2 position, std::int32_t specialSkill) {
  auto mine =
      std::dynamic_pointer_cast<MiniGame75Bullet6>(platform::UIPackage::CreateObject(MiniGame75Helper::kPackage, "Unit_bullet6"));
  if (!mine) {
    core::Log::Error("[MiniGame75] no bullet item MiniGame75/Unit_bullet6");
    return;
  }
  const platform::Vector2 from = detail_MiniGame75Skills::Muzzle();
  // The mine starts at the muzzle. Its target is handed over last, when place, speed and values
  // are all set.
  mine->SetXY(from.x, from.y);
  mine->Speed = Speed;
  mine->SpecialSkill = specialSkill;
  mine->Attack = Damage * DamagePct;
  mine->BaseSkillId = SkillId;
  mine->CriticalHitRate = CriticalHitRate;
  mine->CriticalHitDamage = CriticalHitDamage;
  mine->CurrentThroughCount = 0;
  mine->ThroughCount = ThroughCount;
  mine->BulletAliveTime = BulletAliveTime;
  mine->BulletTickTime = BulletTickTime;
  mine->SetScale(BulletScale, BulletScale);
  mine->BounceCount = BounceCount;
  mine->SplitCount = SplitCount;
  std::weak_ptr<MiniGame75SkillBase> weak = shared_from_this();
  // Each special action is attached only until it has happened once; the flags set by
  // DoSpecialSkill2 and DoSpecialSkill1 keep later mines from carrying it.
  if ((SpecialSkill & 2) != 0 && !isExplosiveSkillActivated)
    mine->SetSpecialSkillAction([weak] {
      if (auto s = weak.lock()) static_cast<MiniGame75Skill6&>(*s).DoSpecialSkill2();
    });
  if ((SpecialSkill & 1) != 0 && !isRed)
    mine->SetSpecialSkillAction([weak] {
      if (auto s = weak.lock()) static_cast<MiniGame75Skill6&>(*s).DoSpecialSkill1();
    });
  mine->cachedSkill6 = std::static_pointer_cast<MiniGame75Skill6>(shared_from_this());
  BulletList.push_back(mine);
  // Moves the start noted by StartBurst forward, so the cool-down counts from the last mine laid.
  LastAttackTime = platform::Time::RealtimeSinceStartup();
  if (platform::GComponent* field = MiniGame75Helper::Get().resRoot) field->AddChild(mine);
  mine->SetTargetPosition(position);
}

void MiniGame75Skill6::DoSpecialSkill2() {
  // The flag goes up first, then the mines already out are converted, whether they have landed or
  // not.
  isExplosiveSkillActivated = true;
  for (const auto& b : BulletList)
    if (auto mine = std::dynamic_pointer_cast<MiniGame75Bullet6>(b); mine && !mine->IsDisposed()) mine->SetExplosiveProperty();
}

void MiniGame75Skill6::DoSpecialSkill1() {
  isRed = true;
  for (const auto& b : BulletList)
    if (auto mine = std::dynamic_pointer_cast<MiniGame75Bullet6>(b); mine && !mine->IsDisposed() && mine->hasLanded)
      mine->ActivateRedLaser();
}

// ---- 7: stone fists ----

void MiniGame75Skill7::ExecuteSingleBurst() {
  const platform::Vector2 p = detail_MiniGame75Skills::Muzzle();
  for (std::int32_t i = 0; i < SkillCount; ++i) {
    auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet7>(*this, "Unit_bullet7", p, SpecialSkill,
                                                                   MiniGame75BulletType::Through);
    if (!b) return;
    b->SetDirection({0, 1});
    b->StoneFistSize = StoneFistSize;
    b->StoneFistDamage = StoneFistDamage;
    // Card values are summed and may come to zero or less; the floor keeps the time positive.
    b->StoneFistTransformTime = std::max(StoneFistTransformTime, 0.01f);
    b->SetConfig(BulletScale, Damage, DamagePct);
    detail_MiniGame75Skills::Launch(*this, b);
  }
}

// ---- 8: swords ----

void MiniGame75Skill8::ExecuteSingleBurst() {
  const platform::Vector2 p = detail_MiniGame75Skills::Muzzle();
  // The list has SkillCount entries even without a target, when all point straight up, so the
  // index below is in range. With fewer targets than swords some share a direction.
  const auto dirs = GetRandomEnemyDir(p, SkillCount);
  for (std::int32_t i = 0; i < SkillCount; ++i) {
    auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet8>(*this, "Unit_bullet8", p, SpecialSkill,
                                                                   MiniGame75BulletType::Through);
    if (!b) return;
    b->InitSword(dirs[static_cast<std::size_t>(i)]);
    detail_MiniGame75Skills::Launch(*this, b);
  }
}

// ---- 9: waves ----

platform::Task<> MiniGame75Skill9::ExecuteBurstFire() {
  const auto self = shared_from_this();
  const platform::CancellationToken level = MiniGame75Helper::Get().Scope();
  platform::Task<bool> start = StartBurst(level);
  const bool ready = co_await std::move(start);
  if (!ready) co_return;
  const platform::Vector2 p = detail_MiniGame75Skills::Muzzle();
  const auto dirs = GetSeparatedTwoDirections(p);
  // There are two directions, so at most two waves fly, however high SkillOnceCount has grown.
  for (std::int32_t shot = 0; shot < SkillOnceCount && shot < static_cast<std::int32_t>(dirs.size()); ++shot) {
    auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet9>(*this, "Unit_bullet9", p, 0, MiniGame75BulletType::Through);
    if (!b) co_return;
    b->SetDirection(dirs[static_cast<std::size_t>(shot)]);
    b->SetMoveDistance(500);
    detail_MiniGame75Skills::Launch(*this, b);
    if (shot < SkillOnceCount - 1) {
      co_await platform::Delay(0.1, level);
      if (level.IsCancellationRequested() || !GetHero()) co_return;
    }
  }
}

// Returns exactly two directions 30 to 45 degrees apart: two real targets if a pair fits, else one
// target and a made-up partner, else two made-up ones.
std::vector<platform::Vector2> MiniGame75Skill9::GetSeparatedTwoDirections(platform::Vector2 p) const {
  using detail_MiniGame75Skills::Heading;
  const std::vector<platform::Vector2> candidates = Candidates(p);
  if (candidates.empty()) {
    const float t1 = detail_MiniGame75Skills::Uniform(-30, -15);
    // The first points 15 to 30 degrees to the left, the second ends between straight up and 30 to
    // the right: -20 and 35 give 15.
    return {Heading(t1), Heading(t1 + detail_MiniGame75Skills::Uniform(30, 45))};
  }
  const auto dirTo = [&](platform::Vector2 c) {
    const platform::Vector2 d{c.x - p.x, -(c.y - p.y)};
    const float len = d.Magnitude();
    return len <= 0.00001f ? platform::Vector2::Zero() : platform::Vector2{d.x / len, d.y / len};
  };
  // Candidates come shuffled, so the first is a random target and not the nearest.
  const platform::Vector2 d1 = dirTo(candidates.front());
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    const platform::Vector2 d = dirTo(candidates[i]);
    const float lengths = d1.Magnitude() * d.Magnitude();
    // A target right at the muzzle gives a zero vector, which has no angle; going on would divide
    // zero by zero.
    if (lengths < 1e-15f) continue;
    const float angle =
        std::acos(std::clamp(platform::Vector2::Dot(d1, d) / lengths, -1.0f, 1.0f)) * detail_MiniGame75Skills::kDeg;
    if (angle >= 30 && angle <= 45) return {d1, d};
  }
  const float alpha = std::atan2(d1.x, d1.y) * detail_MiniGame75Skills::kDeg;
  const float r = detail_MiniGame75Skills::Uniform(30, 45);
  // Turns the partner back towards the middle: a target at 20 degrees with r = 35 gets one at -15,
  // a target at -20 gets one at 15.
  return {d1, Heading(d1.x > 0 ? alpha - r : alpha + r)};
}

// ---- 10: aura ----

void MiniGame75Skill10::ExecuteSingleBurst() {
  const platform::Vector2 p = detail_MiniGame75Skills::Muzzle();
  const auto dirs = GetRandomEnemyDir(p, SkillCount);
  for (std::int32_t i = 0; i < SkillCount; ++i) SpawnSkill(p, dirs[static_cast<std::size_t>(i)], SpecialSkill);
}

void MiniGame75Skill10::SpawnSkill(platform::Vector2 position, platform::Vector2 dir, std::int32_t specialSkill) {
  auto b = detail_MiniGame75Skills::NewBullet<MiniGame75Bullet10>(*this, "Unit_bullet10", position, specialSkill,
                                                                  MiniGame75BulletType::None);
  if (!b) return;
  // Added on top of the type None given at creation, so the bullet counts as piercing besides its
  // base type.
  b->AddEffect(MiniGame75BulletType::Through);
  b->BuffTypes.insert(b->BuffTypes.end(), BuffTypes.begin(), BuffTypes.end());
  std::weak_ptr<MiniGame75SkillBase> weak = shared_from_this();
  if ((specialSkill & 1) != 0)
    b->SetSpecialSkillAction([weak](platform::Vector2 pos, platform::Vector2 d) {
      // The follow-up gets special skill 4, in which bits 1 and 2 are both clear. It therefore
      // carries neither callback, and the chain stops after one.
      if (auto s = weak.lock()) static_cast<MiniGame75Skill10&>(*s).SpawnSkill(pos, d, 4);
    });
  if ((specialSkill & 2) != 0) b->SetSpecialSkillAction2([](platform::Vector2) {});
  b->SetDirection(dir);
  detail_MiniGame75Skills::Launch(*this, b);
}

// ---- The factory table ----

std::shared_ptr<MiniGame75SkillBase> MakeMiniGame75Skill(std::int32_t id) {
  using Make = std::shared_ptr<MiniGame75SkillBase> (*)();
  // Entry i makes skill i + 1, so the order must follow the ids. The lambdas capture nothing,
  // which lets them turn into plain function pointers.
  static const Make table[] = {
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill1>()); },
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill2>()); },
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill3>()); },
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill4>()); },
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill5>()); },
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill6>()); },
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill7>()); },
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill8>()); },
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill9>()); },
      [] { return std::shared_ptr<MiniGame75SkillBase>(std::make_shared<MiniGame75Skill10>()); },
  };
  // An unknown id gives null, which AddSkill ignores. The upper limit must grow with the table, or
  // new entries stay out of reach.
  if (id < 1 || id > 10) return nullptr;
  // The new skill still has id 0 and no values; Init has to fill it from a card before it is added
  // to the manager.
  return table[id - 1]();
}

}  // namespace minigame
