/*
 * Steps each bullet once per frame: most kinds first test whether they have ended, then move, then
 * call CheckCollision and act on its result. SpecialSkill selects the behaviour, often as bits,
 * and callbacks set from outside carry out the special effects before the bullet is destroyed.
 * Directions are kept with y up while field coordinates grow downward, so each conversion between
 * them negates y. Targets come from the segment list of MiniGame75Helper, read afresh whenever a
 * choice is made. An ended bullet must not be stepped further, which is why the update methods
 * return right after destroying it in mid-step.
 */
#include "minigame/mg75/MiniGame75BulletKinds.h"

#include <algorithm>
#include <cmath>

#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

namespace detail_MiniGame75BulletKinds {

// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr float kDeg = 180.0f / 3.14159265358979f;

// Angles run from straight up and grow to the right, hence sine for x and cosine for y: 0 gives
// (0, 1) and 90 gives (1, 0). HeadingOf is the inverse, with its atan2 arguments swapped to match,
// and yields -180 to 180.
platform::Vector2 Heading(float degrees) { return {std::sin(degrees / kDeg), std::cos(degrees / kDeg)}; }
float HeadingOf(platform::Vector2 d) { return std::atan2(d.x, d.y) * kDeg; }

// Ends by time or by leaving the field: true when the bullet was ended.
bool EndedByTimeOrField(MiniGame75BulletBase& b) {
  // True means the bullet has already been destroyed, so the caller has to return without moving
  // it or testing for hits.
  if (!b.ShouldDestroyByTime() && !b.IsOutside(PosOf(b))) return false;
  b.DestroyBullet();
  return true;
}

// The positions of the listed segments inside the field.
std::vector<platform::Vector2> FieldSegments(const MiniGame75BulletBase& b) {
  std::vector<platform::Vector2> out;
  for (const auto& p : MiniGame75Helper::Get().monsterList)
    if (p && !b.IsOutside(PosOf(*p))) out.push_back(PosOf(*p));
  return out;
}

}  // namespace detail_MiniGame75BulletKinds

// Subtracts y because field y grows downward: (0, 1) over 4 units takes y from 1000 to 996. The
// direction is not normalized here, so its length scales the distance.
void MoveAlong(platform::GObject& bullet, platform::Vector2 dir, float distance) {
  bullet.SetXY(bullet.X() + dir.x * distance, bullet.Y() - dir.y * distance);
}

// The zero result avoids a division by almost nothing. A bullet with that direction stands still,
// so callers that need motion must replace it, as Bounce does.
platform::Vector2 Normalize75(platform::Vector2 v) {
  const float len = v.Magnitude();
  return len < 0.00001f ? platform::Vector2::Zero() : platform::Vector2{v.x / len, v.y / len};
}

// Has to be called right after the move, with `o` as the position before it, since the crossing
// point is worked out from that one step. Lying exactly on an edge already counts as a contact.
bool Reflect75(platform::GObject& bullet, platform::Vector2 o, platform::Vector2& direction) {
  const platform::Vector2 p = PosOf(bullet);
  const platform::Vector2 d = p - o;
  float x = p.x, y = p.y;
  bool touched = false;
  if (p.x >= 886 || p.x <= 0) {
    const float w = p.x <= 0 ? 0.0f : 886.0f;
    if (std::fabs(d.x) > 0.001f) {
      // The fraction of the step at which the wall was met; the rest is folded back. From x 880 to
      // 892 against the wall at 886, t is 0.5 and x becomes 880 + 6 - 6 = 880.
      const float t = std::clamp((w - o.x) / d.x, 0.0f, 1.0f);
      x = o.x + d.x * t - d.x * (1 - t);
      y = o.y + d.y;
    } else {
      // With almost no movement on this axis the fraction cannot be computed, so the bullet is put
      // on the wall itself.
      x = w;
    }
    direction.x = -direction.x;
    touched = true;
  }
  if (p.y >= 1920 || p.y <= 0) {
    const float h = p.y <= 0 ? 0.0f : 1920.0f;
    if (std::fabs(d.y) > 0.001f) {
      const float t = std::clamp((h - o.y) / d.y, 0.0f, 1.0f);
      x = o.x + d.x;
      y = o.y + d.y * t - d.y * (1 - t);
    } else {
      y = h;
    }
    direction.y = -direction.y;
    touched = true;
  }
  if (touched) bullet.SetXY(x, y);
  return touched;
}

// ---- Kind 1 ----

void MiniGame75Bullet1::SetDirection(platform::Vector2 dir) {
  direction = Normalize75(dir);
  SetRotation(MiniGame75Rotation(direction));
}

void MiniGame75Bullet1::UpdateBullet() {
  if (detail_MiniGame75BulletKinds::EndedByTimeOrField(*this)) return;
  MoveAlong(*this, direction, Speed * platform::Time::DeltaTime());
  SetRotation(MiniGame75Rotation(direction));
  const bool hit = CheckCollision(*this, 0, lastHitGroupId);
  // The order of the branches matters. Without a special skill, penetration decides. Bit 2 is
  // tested before bit 1, so a value of 3 bursts after one step whether or not it hit, while 1
  // alone ends the bullet at its first hit whatever penetration is left.
  if (SpecialSkill == 0) {
    if (hit && ShouldDestroyByPenetration()) DestroyBullet();
  } else if ((SpecialSkill & 2) != 0) {
    if (specialSkillAction2) specialSkillAction2(PosOf(*this));
    DestroyBullet();
  } else if ((SpecialSkill & 1) != 0 && hit) {
    // Reads the last entry of groupDict, which is only valid when there is one, so it stays behind
    // the hit test.
    lastHitGroupId = groupDict.back().first;
    if (specialSkillAction1) specialSkillAction1(PosOf(*this), lastHitGroupId);
    DestroyBullet();
  }
}

// ---- Kind 2 ----

void MiniGame75Bullet2::ConstructFromResource() { _bulletState = GetController("bulletState"); }

void MiniGame75Bullet2::SetDirection(platform::Vector2 dir) {
  direction = Normalize75(dir);
  SetRotation(MiniGame75Rotation(direction));
}

void MiniGame75Bullet2::UpdateBullet() {
  if (detail_MiniGame75BulletKinds::EndedByTimeOrField(*this)) return;
  // Saved before the move because Reflect75 needs the start of this step to find where the path
  // met the wall.
  oldPos = PosOf(*this);
  MoveAlong(*this, direction, Speed * platform::Time::DeltaTime());
  SetRotation(MiniGame75Rotation(direction));
  const bool hit = CheckCollision(*this, 0, lastHitGroupId);
  // An id given through SetLastHitGroupId therefore counts for one collision check only; later
  // steps pass -1.
  lastHitGroupId = -1;
  if (SpecialSkill != 0 && hit) {
    lastHitGroupId = groupDict.back().first;
    if (specialSkillAction) specialSkillAction(PosOf(*this), direction, lastHitGroupId);
    DestroyBullet();
    return;
  }
  if (SpecialSkill == 0 && hit && ShouldDestroyByPenetration()) {
    DestroyBullet();
    return;
  }
  // Comes last, so a bullet that ended on a hit in this step is not turned toward a new segment.
  if (HasEffect(MiniGame75BulletType::Bounce)) Bounce();
}

void MiniGame75Bullet2::Bounce() {
  if (!Reflect75(*this, oldPos, direction)) return;
  // The count is compared before it is raised, and this contact still turns the bullet. With
  // BounceCount 2, the contacts at counts 0 and 1 keep the effect and the one at 2 removes it,
  // which makes three bounces; afterwards the bullet can leave the field and end there.
  if (bounceCount >= BounceCount) RemoveEffect(MiniGame75BulletType::Bounce);
  ++bounceCount;
  const auto targets = detail_MiniGame75BulletKinds::FieldSegments(*this);
  platform::Vector2 dir = platform::Vector2::Zero();
  if (!targets.empty()) {
    // Both bounds of the distribution are inclusive, hence size - 1, which would wrap around on an
    // empty list.
    const std::size_t k = std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(Random());
    dir = Normalize75({targets[k].x - X(), -(targets[k].y - Y())});
  }
  // Reached when the field holds no segment or the chosen one lies on the bullet. The direction,
  // already reflected by Reflect75, is then varied by up to 15 degrees either way.
  if (dir.SqrMagnitude() < 1e-10f) {
    const float jitter = static_cast<float>(NextDouble() * 30.0 - 15.0);
    dir = detail_MiniGame75BulletKinds::Heading(detail_MiniGame75BulletKinds::HeadingOf(direction) + jitter);
  }
  direction = Normalize75(dir);
  SetRotation(MiniGame75Rotation(direction));
}

// ---- Kind 3 ----

void MiniGame75Bullet3::InitDragon(platform::Vector2 initDir) {
  curDir = Normalize75(initDir);
  curState = MiniGame75DragonState::StraightFly;
  // Starts the clock for the straight flight; left at 0, the duration test would pass as soon as
  // the game clock reached 0.8 s.
  straightFlyStartTime = platform::Time::RealtimeSinceStartup();
  targetReachDistance = 10;
}

void MiniGame75Bullet3::UpdateBullet() {
  if (detail_MiniGame75BulletKinds::EndedByTimeOrField(*this)) return;
  const float now = platform::Time::RealtimeSinceStartup();
  const float dt = platform::Time::DeltaTime();
  if (curState == MiniGame75DragonState::StraightFly) {
    // Whichever comes first: 0.8 s of flight or climbing to y 1100. This step still moves along
    // the old direction; turning begins with the next one.
    if (now - straightFlyStartTime >= straightFlyDuration || Y() <= straightFlyDistance) {
      curState = MiniGame75DragonState::Turning;
      turningStartTime = now;
      ChooseTurn();
    }
  } else {
    Turn(dt);
  }
  MoveAlong(*this, curDir, Speed * dt);
  SetRotation(MiniGame75Rotation(curDir));
  const bool hit = CheckCollision(*this, 0, -1);
  if (SpecialSkill == 0 && hit && ShouldDestroyByPenetration()) DestroyBullet();
}

// Counts the segments inside the field on each side, leaving out those within 10 units of the
// bullet's own x. Negative angles point left: with 3 on the left and 1 on the right the target
// lies between -15 and -45 degrees. A tie, including no segments at all, picks the side at random.
void MiniGame75Bullet3::ChooseTurn() {
  const float x0 = X();
  int left = 0, right = 0;
  for (const auto& p : MiniGame75Helper::Get().monsterList) {
    if (!p || IsOutside(PosOf(*p))) continue;
    if (p->X() - x0 < -10)
      ++left;
    else if (p->X() - x0 > 10)
      ++right;
  }
  if (left + right > 0 && right < left) {
    targetTurnAngle = -(15.0f + 30.0f * static_cast<float>(NextDouble()));
  } else if (left + right > 0 && right > left) {
    targetTurnAngle = 15.0f + 30.0f * static_cast<float>(NextDouble());
  } else {
    const double r1 = NextDouble();
    const double r2 = NextDouble();
    targetTurnAngle = (r1 > 0.5 ? 1.0f : -1.0f) * (15.0f + 30.0f * static_cast<float>(r2));
  }
  hasInitializedTurn = true;
}

void MiniGame75Bullet3::Turn(float dt) {
  const float a = detail_MiniGame75BulletKinds::HeadingOf(curDir);
  const float diff = targetTurnAngle - a;
  // The turn rate is turnSpeed / turnRadius = 100 / 80 = 1.25 radians, or about 71.6 degrees, per
  // second. The actual path depends on Speed as well: its radius is 80 only at speed 100.
  const float maxStep = turnSpeed * detail_MiniGame75BulletKinds::kDeg / turnRadius * dt;
  const float step = std::clamp(diff, -maxStep, maxStep);
  curDir = detail_MiniGame75BulletKinds::Heading(a + step);
  // Snaps when less than 2 degrees remain or the time is up. From straight up toward 45 degrees,
  // 0.5 s covers about 36 and the last 9 are jumped. Afterwards the difference is near zero and
  // the heading holds.
  if (std::fabs(diff - step) < 2.0f || platform::Time::RealtimeSinceStartup() - turningStartTime > maxTurningTime)
    curDir = detail_MiniGame75BulletKinds::Heading(targetTurnAngle);
}

// ---- Kind 4 ----

void MiniGame75Bullet4::SetOrbitMode(platform::Vector2 center, float radius, float startAngle) {
  orbitCenter = center;
  orbitRadius = radius;
  orbitAngle = startAngle;
  IsOrbitMode = true;
}

void MiniGame75Bullet4::UpdateBullet() {
  // Only time is tested here, so an orbit may pass beyond the field's edge; a straight flight has
  // its own limit at the end of the step.
  if (ShouldDestroyByTime()) {
    DestroyBullet();
    return;
  }
  const float dt = platform::Time::DeltaTime();
  if (IsOrbitMode) {
    // In orbit mode Speed means degrees per second, not units per second. Angle 0 lies to the
    // right of the centre, and as field y grows downward, a rising angle runs clockwise on the
    // screen.
    orbitAngle += Speed * dt;
    const float rad = orbitAngle / detail_MiniGame75BulletKinds::kDeg;
    SetXY(orbitCenter.x + std::cos(rad) * orbitRadius, orbitCenter.y + std::sin(rad) * orbitRadius);
  } else {
    SetXY(X(), Y() - Speed * dt);
  }
  CheckCollision(*this, 0, -1);
  if (!IsOrbitMode && Y() <= -200) DestroyBullet();
}

void MiniGame75Bullet4::OnHitEnemy(const std::shared_ptr<Snake75Part>& monster, bool, float) {
  if (monster) monster->ApplyPoison(20, 3);
}

// ---- Kind 5 ----

void MiniGame75Bullet5::ConstructFromResource() { _icon = dynamic_cast<platform::GLoader*>(GetChild("icon")); }

void MiniGame75Bullet5::UpdateBullet() {
  if (detail_MiniGame75BulletKinds::EndedByTimeOrField(*this)) return;
  const float dt = platform::Time::DeltaTime();
  SetXY(X(), Y() - Speed * dt);
  currentRotation += rotationSpeed * dt;
  if (currentRotation >= 360) currentRotation -= 360;
  const bool hit = CheckCollision(*this, 0, -1);
  if (hit && ShouldDestroyByPenetration()) DestroyBullet();
}

void MiniGame75Bullet5::OnHitEnemy(const std::shared_ptr<Snake75Part>& monster, bool, float) {
  if (!monster) return;
  // The skill's own action replaces the lightning and does not add to it.
  if (SpecialSkill == 0) {
    TriggerLightningEffect(PosOf(*monster));
  } else if (specialSkillAction) {
    specialSkillAction(PosOf(*monster));
  }
}

void MiniGame75Bullet5::TriggerLightningEffect(platform::Vector2 targetPos) {
  // A bullet without thunder values, as the fields are by default, has no lightning.
  if (ThunderTimes < 1 || ThunderRange <= 0 || ThunderDamage <= 0) return;
  MiniGame75Helper& h = MiniGame75Helper::Get();
  const auto [page, duration] = GetHitVfxConfig();
  for (std::int32_t pass = 0; pass < ThunderTimes; ++pass) {
    // A copy for each pass: the loop stays valid if hurting a segment changes the list, and the
    // held pointers keep the segments alive until the pass ends. The next pass starts from the
    // list as it then is.
    const std::vector<std::shared_ptr<SnakePart>> parts = h.monsterList;
    for (const auto& p : parts) {
      // Compares squares to spare the root. The segment that was hit lies at distance 0, so it is
      // struck too if it is still listed.
      if (!p || (PosOf(*p) - targetPos).SqrMagnitude() > ThunderRange * ThunderRange) continue;
      const bool critical = NextDouble() < static_cast<double>(CriticalHitRate);
      // The critical roll is made anew for each segment and pass, and the fraction is dropped: 15
      // at a multiplier of 1.5 gives 22.
      const auto damage = static_cast<std::int32_t>(critical ? ThunderDamage * CriticalHitDamage : ThunderDamage);
      // The cast is unchecked and relies on this game's list holding nothing but Snake75Part
      // objects.
      static_cast<Snake75Part&>(*p).Hurt(damage, 0);
      if (MiniGame75SkillBase* skill = OwnerSkill()) skill->AddDamage(damage);
      h.ShowDamageText(PosOf(*p), damage, critical);
      if (duration > 0) h.ShowHitVfx(PosOf(*p), page, duration);
    }
  }
}

// ---- Kind 7 ----

void MiniGame75Bullet7::SetConfig(float curScale, float curDamage, float curDamagePct) {
  startScale = currentScale = curScale;
  startDamage = currentDamage = curDamage;
  currentDamagePct = curDamagePct;
  timer = 0;
}

void MiniGame75Bullet7::UpdateBullet() {
  if (ShouldDestroyByTime()) {
    DestroyBullet();
    return;
  }
  // The growth bit is read once, at the first step, so SpecialSkill has to be set before then;
  // later changes do not affect growth.
  if (!hasCheckedSpecialSkill) {
    shouldGrow = (SpecialSkill & 1) != 0;
    hasCheckedSpecialSkill = true;
  }
  const float dt = platform::Time::DeltaTime();
  oldPos = PosOf(*this);
  MoveAlong(*this, direction, Speed * dt);
  SetRotation(MiniGame75Rotation(direction));
  // The walls send this kind back, which is why its step has no test for leaving the field.
  Reflect75(*this, oldPos, direction);
  // Grows before the collision check, so a hit in this step already uses the new Attack.
  if (shouldGrow) Grow(dt);
  const bool hit = CheckCollision(*this, 0, -1);
  if (hit && ShouldDestroyByPenetration()) DestroyBullet();
}

void MiniGame75Bullet7::Grow(float dt) {
  // Once t has reached 1, both values equal their limits and later steps leave scale and Attack
  // alone.
  if (!(currentScale < startScale + StoneFistSize || currentDamage < startDamage + StoneFistDamage)) return;
  timer += dt;
  // Growth is linear in time: from scale 1 with StoneFistSize 0.5 over 2 s, the scale is 1.25
  // after 1 s. The transform time must be above zero; its default of 0.01 completes the growth
  // within a single 0.02 s step.
  const float t = std::clamp(timer / StoneFistTransformTime, 0.0f, 1.0f);
  currentScale = startScale + StoneFistSize * t;
  currentDamage = startDamage + StoneFistDamage * t;
  SetScale(currentScale, currentScale);
  Attack = currentDamage * currentDamagePct;
}

// ---- Kind 9 ----

void MiniGame75Bullet9::ConstructFromResource() { _loader = dynamic_cast<platform::GLoader3D*>(GetChild("loader")); }

void MiniGame75Bullet9::SetDirection(platform::Vector2 dir) {
  // Kept as given, without normalizing, so a longer vector lengthens both the step and the
  // distance counted for it.
  direction = dir;
  SetRotation(MiniGame75Rotation(direction));
}

void MiniGame75Bullet9::UpdateBullet() {
  if (detail_MiniGame75BulletKinds::EndedByTimeOrField(*this)) return;
  platform::GameObject* effect = _loader && !_loader->IsDisposed() ? _loader->WrapTarget() : nullptr;
  // A pair of zeros means the start has not been taken yet. It is read before the move, in the
  // first step that finds the effect present.
  if (effect && _initX == 0 && _initY == 0) {
    const platform::Vector3 world = effect->GetTransform().Position();
    _initX = world.x;
    _initY = world.y;
  }
  const float step = Speed * platform::Time::DeltaTime();
  MoveAlong(*this, direction, step);
  // The effect hangs on the bullet and would travel with it, so it is put back after each move.
  if (effect) effect->GetTransform().SetPosition({_initX, _initY, 0});
  movedDistance += direction.Magnitude() * step;
  // The step that completes the distance ends the bullet before its collision check, so nothing is
  // hit at the final position.
  if (movedDistance >= maxMoveDistance) {
    DestroyBullet();
    return;
  }
  const bool hit = CheckCollision(*this, 2, -1);
  if (SpecialSkill == 0 && hit && ShouldDestroyByPenetration()) DestroyBullet();
}

// ---- Kind 10 ----

void MiniGame75Bullet10::UpdateBullet() {
  if (detail_MiniGame75BulletKinds::EndedByTimeOrField(*this)) return;
  // Checked before any movement, so hits are judged at the position the previous step left.
  const bool hit = CheckCollision(*this, 1, -1);
  if ((SpecialSkill & 4) != 0) {
    MoveAlong(*this, direction, Speed * platform::Time::DeltaTime());
    if (hit && ShouldDestroyByPenetration()) {
      // The exchange empties the callback before running it, so it fires once even if the call
      // leads back to this bullet.
      if ((SpecialSkill & 2) != 0 && specialSkillAction2) std::exchange(specialSkillAction2, nullptr)(PosOf(*this));
      DestroyBullet();
    }
    return;
  }
  // The aura follows the hero, centred above its y by half its height cut to a whole number: a
  // height of 125 gives 62. Without a hero it stays where it is. Hits do not end it; only time or
  // leaving the field does.
  if (const MiniGame75Hero* hero = MiniGame75Helper::Get().Hero())
    SetXY(hero->X(), hero->Y() - static_cast<float>(static_cast<std::int32_t>(hero->Height() * 0.5f)));
  // Runs after the placement, so the action receives the position at the hero. It fires once for
  // each time it is set.
  if ((SpecialSkill & 1) != 0 && specialSkillAction) std::exchange(specialSkillAction, nullptr)(PosOf(*this), direction);
}

// Binds each package item to the class that steps it, and has to run before such items are
// created. Kind 8 is registered separately by RegisterMiniGame75Sword.
void RegisterMiniGame75Bullets() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet", [] { return std::make_shared<MiniGame75Bullet1>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet2", [] { return std::make_shared<MiniGame75Bullet2>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet3", [] { return std::make_shared<MiniGame75Bullet3>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet4", [] { return std::make_shared<MiniGame75Bullet4>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet5", [] { return std::make_shared<MiniGame75Bullet5>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet7", [] { return std::make_shared<MiniGame75Bullet7>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet9", [] { return std::make_shared<MiniGame75Bullet9>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet10",
                                           [] { return std::make_shared<MiniGame75Bullet10>(); });
}

}  // namespace minigame
