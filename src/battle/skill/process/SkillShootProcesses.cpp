/*
 * Implements the general ways a skill shoots: at enemies, at chosen points, in a circle, up from
 * the wall, or across the screen. A DoShoot typically settles the aim mode, finds a target or
 * point through SkillProcessUtils, creates the bullets, and then applies the cast buffs, the
 * facing and the cast effect. It answers true when the shot counts as done, which includes some
 * cases without a bullet, and false when the mode is not served or a needed target is lacking.
 * Bullets for enemies go to the hero list; shots at the wall go to the enemy list. The exception
 * is SkillShootBottomUp6008, which stores shots in DoShoot and releases them from OnUpdate.
 */
#include "battle/skill/process/SkillShootProcesses.h"

#include <algorithm>
#include <cmath>

#include "battle/bullet/BulletHelper.h"
#include "battle/core/Actor.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/skill/process/SkillProcessUtils.h"
#include "battle/units/CameraSystem.h"
#include "core/ServerNumber.h"

namespace battle {

namespace detail_SkillShootProcesses {
constexpr float kDeg2Rad = 0.017453292f;
using U = SkillProcessUtils;

// A unit vector in the xy plane, counted from +x: 0 gives right, 90 gives up.
platform::Vector3 Heading(float degrees) {
  const float a = degrees * kDeg2Rad;
  return {std::cos(a), std::sin(a), 0};
}

// A rate of 0 or less means no condition, not no chance. With a rate of 0.3 a draw of 0.25 passes
// and 0.4 fails.
bool RatePasses(BattleWorld& world, float rate) { return rate <= 0 || !world.random || world.random->NextDouble() <= rate; }

// The wall as the target of an enemy's shot: every row from the muzzle, enemy side.
void ShootWall(BattleWorld& world, SkillData& skill, Actor& owner) {
  BulletHelper::Shoot(world.enemyBulletList, world, IDType::EnemyBullet, owner, skill, world.player().actor);
}
}  // namespace detail_SkillShootProcesses

// ---- SkillShootProcess -------------------------------------------------------------

void SkillShootProcess::ShootAtEnemy(SkillData& skill, Actor& owner, std::int32_t index) {
  // Expects a valid index, as the Find helper returns it; nothing is checked here.
  BattleWorld& world = GetWorld();
  BulletHelper::Shoot(world.heroBulletList, world, IDType::HeroBullet, owner, skill, world.enemyList.Ref(index).actor);
  // The bullets went to the hero list: the enemy's slot is unchanged.
  SkillProcessUtils::MarkAimed(world.enemyList.Ref(index).actor);
  // UnmarkAimed works from this list at the end of the shot, so a mark without its entry would
  // stay on the enemy.
  _targetList.push_back(index);
}

bool SkillShootProcess::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  using namespace detail_SkillShootProcesses;
  BattleWorld& world = GetWorld();
  // An ended series reports true although nothing is fired.
  if (U::SeriesEnds(world, skill)) return true;
  const std::int32_t mode = U::ShotMode(skill);
  if (skill.charge == 0) skill.flipX = 0;
  if (mode == aim_mode::Player) {
    ShootWall(world, skill, owner);
    CastBuff(skill, owner);
    PlayCastFX(skill, owner, 0);
    return true;
  }
  _targetList.clear();
  const float range = U::Range(skill, owner);
  const bool air = U::Air(skill);
  const std::int32_t first = U::Find(world, mode, owner.body.pos, range, air);
  if (first < 0) {
    // Without an enemy a DryShoot skill still gives its buffs and plays its effect. Other skills
    // answer false and leave no trace of the attempt. Both returns come before any enemy is
    // marked, so there is nothing to undo.
    if (!HasFlag(skill.tags, config::SkillTag::DryShoot)) return false;
    CastBuff(skill, owner);
    PlayCastFX(skill, owner, 0);
    return true;
  }
  ShootAtEnemy(skill, owner, first);
  SetFacing(skill, owner);

  // One draw decides over all the extra bullets together, unlike ShootPoints, which draws for them
  // one by one.
  if (skill.parallel > 1 && RatePasses(world, skill.parallelRate)) {
    // Extra bullets may follow a mode of their own; when aimParallel is below 1 they keep that of
    // the first shot.
    const std::int32_t p = skill.aimParallel >= 1 ? skill.aimParallel : mode;
    const float s = U::ResScale(owner);
    const BattleClientParameters& params = world.Params();
    if (p == aim_mode::Degrees) {
      const float theta = U::SignedAngle(skill.aimDir);
      const auto& angles = params.SkillShootParalleAngles;
      // Starts at 1 because the first shot is already out. The table also limits the count: with
      // parallel 5 and three angles, two extra bullets are fired.
      for (std::int32_t i = 1; i < skill.parallel && i < static_cast<std::int32_t>(angles.size()); ++i) {
        BulletHelper::Shoot(world.heroBulletList, world, IDType::HeroBullet, owner, skill,
                            theta + angles[static_cast<std::size_t>(i)]);
      }
    } else if (p == aim_mode::SideBySide) {
      const float theta = U::SignedAngle(skill.aimDir);
      // At right angles to the flight: for a shot going up (90) the side is 180, so an offset of
      // 0.5 starts the bullet 0.5 to the left and -0.5 to the right.
      const platform::Vector3 side = Heading(theta + 90);
      platform::Vector3 base = owner.body.pos;
      base.y += s * skill.shootPoint.y;
      const auto& offsets = params.SkillShootParalleOffsets;
      // Copied before firing, so the extra bullets stay parallel even if the skill's aimDir
      // changes meanwhile.
      const platform::Vector3 dir = skill.aimDir;
      for (std::int32_t i = 1; i < skill.parallel && i < static_cast<std::int32_t>(offsets.size()); ++i) {
        const float o = offsets[static_cast<std::size_t>(i)];
        const platform::Vector3 start{base.x + side.x * o, base.y + side.y * o, base.z};
        U::FireRows(world, skill, owner, start, dir, 0, false);
      }
    } else {
      for (std::int32_t i = 1; i < skill.parallel; ++i) {
        // Enemies already shot at carry the NoAimed mark, which turns the search to others. A
        // search without a result just drops that bullet: with parallel 3 and two enemies in
        // range, two are shot at.
        const std::int32_t index = U::Find(world, p, owner.body.pos, range, air);
        if (index >= 0) ShootAtEnemy(skill, owner, index);
      }
    }
  }
  // Has to be reached once an enemy has been marked, or later searches by other skills would pass
  // it over too.
  U::UnmarkAimed(world, _targetList);
  CastBuff(skill, owner);
  PlayCastFX(skill, owner, 0);
  return true;
}

// ---- SkillShootAtProcess ---------------------------------------------------------

bool SkillShootAtProcess::DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) {
  using namespace detail_SkillShootProcesses;
  BattleWorld& world = GetWorld();
  if (skill.aim == aim_mode::Player) {
    for (std::int32_t n = 0; n < bulletCount; ++n) ShootWall(world, skill, owner);
    PlayCastFX(skill, owner, 0);
    return true;
  }
  // Modes other than these three are refused before any search.
  if (skill.aim != aim_mode::Nearest && skill.aim != aim_mode::Random && skill.aim != aim_mode::MinY) return false;
  const float range = U::Range(skill, owner);
  const bool air = U::Air(skill);
  const std::int32_t first = U::Find(world, skill.aim, owner.body.pos, range, air);
  if (first < 0) return false;
  // Every bullet row on a ring of radius extraParam around the target (none: on it).
  const auto ring = [&](const Actor& target) {
    BulletHelper::ShootAt(world.heroBulletList, world, IDType::HeroBullet, owner, skill, target, skill.extraParam);
  };
  const Actor& target = world.enemyList.Ref(first).actor;
  // bulletCount multiplies the shots at the first target only; the parallel targets below get one
  // ring each.
  for (std::int32_t n = 0; n < bulletCount; ++n) ring(target);
  skill.aimDir = target.body.pos - owner.body.pos;
  float previousY = target.body.pos.y;
  for (std::int32_t i = 1; i < skill.parallel; ++i) {
    // Further targets come from the nearest search whatever the skill's aim is, so a Random skill
    // picks just its first target at random.
    const auto& nearest = ProcessServices::Installed().FindNearestEnemy;
    // The lower bound moves up with the targets, and the extra 0.001 keeps the last one out: after
    // a target at y 3 the search starts at 3.001. This takes the place of the NoAimed marks used
    // by SkillShootProcess.
    std::int32_t index = nearest ? nearest(world, owner.body.pos, range, air, previousY + 0.001f) : -1;
    if (index < 0 || index >= world.enemyList.Count()) {
      // With nobody further up, the first target is hit again, so the number of rings does not
      // depend on the number of enemies. previousY stays as it is, and the next round repeats the
      // search from the same height.
      ring(world.enemyList.Ref(first).actor);
      continue;
    }
    const Actor& next = world.enemyList.Ref(index).actor;
    ring(next);
    previousY = next.body.pos.y;
  }
  CastBuff(skill, owner);
  SetFacing(skill, owner);
  PlayCastFX(skill, owner, 0);
  return true;
}

// ---- the point shooters ----------------------------------------------------------

bool SkillShootAt2::ShootPoints(SkillData& skill, Actor& owner, std::int32_t count, bool airDrop) {
  using namespace detail_SkillShootProcesses;
  // Shared by the point shooters, which check the series and refuse the Player mode before they
  // call it. The point is chosen anew for each bullet, so random modes scatter the shots.
  BattleWorld& world = GetWorld();
  std::int32_t mode = U::ShotMode(skill);
  for (std::int32_t i = 0; i < count; ++i) {
    if (i > 0) {
      // Drawn for each bullet after the first, and one failure ends the rest. With a parallelRate
      // of 0.5 the second bullet comes with a chance of 0.5 and the third with 0.25.
      if (skill.parallelRate > 0 && world.random && world.random->NextDouble() > skill.parallelRate) break;
      if (skill.aimParallel >= 1) mode = skill.aimParallel;
    }
    platform::Vector3 point;
    if (!U::PointByMode(world, skill, owner, mode, point)) {
      if (!HasFlag(skill.tags, config::SkillTag::DryShoot)) return false;
      CastBuff(skill, owner);
      PlayCastFX(skill, owner, 0);
      return true;
    }
    skill.aimDir = point - owner.body.pos;
    if (!airDrop) {
      // The bullets are created on the point itself, not at the owner.
      U::FireRows(world, skill, owner, point, platform::Vector3::Up(), 0, false);
      continue;
    }
    // cs points from the target point back to where the bullet comes from. An extraParam of 0
    // gives (0, 1), so the bullet starts above and flies down along -cs.
    const float a = (skill.extraParam + 90) * kDeg2Rad;
    const platform::Vector3 cs{std::cos(a), std::sin(a), 0};
    const auto rows = skill.bulletList;
    for (const auto& row : rows) {
      if (!row) continue;
      // The way a bullet covers in its lifetime, used as its starting distance: Duration 2 and
      // Speed 6 start it 12 away, so it arrives as its time runs out.
      const float length = row->Duration * row->Speed;
      BulletHelper::CreateBulletF(world.heroBulletList, world, IDType::HeroBullet, true, row.get(), owner.uid,
                                  owner.attribute.get(), skill.id, point + cs * length, -cs, 0, skill.precast);
    }
  }
  CastBuff(skill, owner);
  SetFacing(skill, owner);
  PlayCastFX(skill, owner, 0);
  return true;
}

bool SkillShootAt2::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  using namespace detail_SkillShootProcesses;
  BattleWorld& world = GetWorld();
  if (U::SeriesEnds(world, skill)) return true;
  if (U::ShotMode(skill) == aim_mode::Player) return false;
  std::int32_t n = skill.parallel;
  // The table's upper count may be the int's last: the bound past it is held there.
  if (skill.parallel < skill.parallelMax && world.random) {
    // The upper bound of Next is excluded, hence the 1: parallel 2 and parallelMax 4 give 2, 3 or
    // 4. When parallelMax is not larger, parallel is used as it stands.
    n = world.random->Next(skill.parallel, core::ServerNumber::HeldSum(skill.parallelMax, 1));
  }
  return ShootPoints(skill, owner, n, false);
}

// Answers how many bullets may still be made when the pets already present count against parallel.
// A pet counts when its npcId equals the ID of one of the skill's rows: with parallel 3 and two
// such pets, 1 is left.
std::int32_t SkillShootAtWithLimitCount::LimitShootCountWithPet(const SkillData& skill) {
  std::int32_t n = skill.parallel;
  BattleWorld& world = GetWorld();
  for (int i = 0; i < world.petList.Count() && n > 0; ++i) {
    const std::int32_t npcId = world.petList.Ref(i).npcId;
    if (npcId <= 0) continue;
    for (const auto& row : skill.bulletList) {
      if (row && row->ID == npcId) {
        --n;
        // Leaves the row loop so that one pet is counted once, even if several rows share its ID.
        break;
      }
    }
  }
  return n;
}

bool SkillShootAtWithLimitCount::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  using namespace detail_SkillShootProcesses;
  BattleWorld& world = GetWorld();
  if (U::SeriesEnds(world, skill)) return true;
  if (U::ShotMode(skill) == aim_mode::Player) return false;
  const std::int32_t n = LimitShootCountWithPet(skill);
  // With the limit reached the cast still counts as done, but no buff is given and no effect is
  // played.
  if (skill.bulletList.empty() || n <= 0) return true;
  return ShootPoints(skill, owner, n, false);
}

bool SkillShootAirDrop::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  using namespace detail_SkillShootProcesses;
  BattleWorld& world = GetWorld();
  if (U::SeriesEnds(world, skill)) return true;
  if (U::ShotMode(skill) == aim_mode::Player) return false;
  // Takes parallel as a fixed count; the random range up to parallelMax belongs to SkillShootAt2.
  return ShootPoints(skill, owner, skill.parallel, true);
}

// ---- SkillShootAround ------------------------------------------------------------

bool SkillShootAround::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  using namespace detail_SkillShootProcesses;
  BattleWorld& world = GetWorld();
  if (U::SeriesEnds(world, skill)) return true;
  const std::int32_t mode = U::ShotMode(skill);
  const std::int32_t index = U::Find(world, mode, owner.body.pos, U::Range(skill, owner), U::Air(skill));
  if (index >= 0) {
    BulletHelper::Shoot(world.heroBulletList, world, IDType::HeroBullet, owner, skill, world.enemyList.Ref(index).actor);
  } else {
    // Without an enemy the shot still goes out, using extraParam as its angle, so this process
    // needs no DryShoot tag.
    BulletHelper::Shoot(world.heroBulletList, world, IDType::HeroBullet, owner, skill, skill.extraParam);
  }
  const std::int32_t p = skill.aimParallel >= 1 ? skill.aimParallel : mode;
  if (skill.parallel > 1 && RatePasses(world, skill.parallelRate) && p == aim_mode::Degrees) {
    const float theta = U::SignedAngle(skill.aimDir);
    const std::int32_t step = 360 / skill.parallel;
    for (std::int32_t k = 1; k < skill.parallel; ++k) {
      BulletHelper::Shoot(world.heroBulletList, world, IDType::HeroBullet, owner, skill,
                          theta + static_cast<float>((k - 1) * step));
    }
  }
  CastBuff(skill, owner);
  SetFacing(skill, owner);
  PlayCastFX(skill, owner, 0);
  return true;
}

// ---- from the wall ---------------------------------------------------------------

bool SkillShootBottomUpProcess::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  using namespace detail_SkillShootProcesses;
  BattleWorld& world = GetWorld();
  if (skill.aim == aim_mode::Player) return false;
  // Search and range are measured from the wall, not from the owner, because the bullets start
  // there.
  const platform::Vector3 wallPos = world.player().actor.body.pos;
  platform::Vector3 base = wallPos;
  const float range = U::Range(skill, owner);
  if (skill.aim == aim_mode::Nearest || skill.aim == aim_mode::Random || skill.aim == aim_mode::MinY) {
    const std::int32_t index = U::Find(world, skill.aim, wallPos, range, U::Air(skill));
    // Only x is taken from the enemy, so the bullet rises in its column. Without an enemy the
    // wall's own x remains and the shot is fired all the same.
    if (index >= 0) base.x = world.enemyList.Ref(index).actor.body.pos.x;
  } else if (skill.aim == aim_mode::RandomPos) {
    const auto& random = ProcessServices::Installed().GetRandomPosYAxis;
    if (random) base.x = random(world, wallPos, range, U::kNoMinY).x;
  }
  // Shifts the starting height relative to the wall: extraParam -2 starts the bullets 2 below it.
  base.y += skill.extraParam;
  skill.aimDir = platform::Vector3::Up();
  U::FireRows(world, skill, owner, base, skill.aimDir, 0, false);
  CastBuff(skill, owner);
  U::FaceToward(world, owner, base.x);
  PlayCastFX(skill, owner, 0);
  return true;
}

bool SkillShootBottomUp6008::DoShoot(SkillData& skill, Actor&, std::int32_t) {
  // Fires nothing, but stores one shot in bbValue1, up to parallel. With parallel 3 a fourth cast
  // leaves the store at 3.
  skill.bbValue1 = std::min(skill.parallel, skill.bbValue1 + 1);
  return true;
}

void SkillShootBottomUp6008::OnUpdate(SkillData& skill, Actor& owner, float deltaTime) {
  SkillShootBase::OnUpdate(skill, owner, deltaTime);
  // Runs after the base update, so a shot stored during that update can be released in the same
  // frame.
  CheckAndShoot(skill, owner);
}

void SkillShootBottomUp6008::CheckAndShoot(SkillData& skill, Actor& owner) {
  BattleWorld& world = GetWorld();
  if (skill.bbValue1 < 1 || skill.bulletList.empty()) return;
  // With a parallel above 1 the stored shots wait until an enemy is low enough; otherwise a stored
  // shot leaves at once. Without the search service the waiting kind does not fire.
  if (skill.parallel > 1) {
    const auto& minY = ProcessServices::Installed().FindMinYEnemy;
    const float halfHeight = skill.bulletList.front() ? skill.bulletList.front()->HalfHeight : 0.0f;
    // The bullets start at the wall's y plus atkRange, and half their height is added because they
    // reach that much higher. With the wall at 0, atkRange 5 and HalfHeight 1.5, enemies up to 6.5
    // count.
    const float maxY = world.player().actor.body.pos.y + skill.atkRange + halfHeight;
    const std::int32_t index = minY ? minY(world, SkillProcessUtils::Air(skill), maxY, SkillProcessUtils::kNoMinY) : -1;
    if (index < 0 || index >= world.enemyList.Count()) return;
  }
  DoShootImpl(skill, owner, skill.bbValue1);
}

void SkillShootBottomUp6008::DoShootImpl(SkillData& skill, Actor& owner, std::int32_t count) {
  BattleWorld& world = GetWorld();
  const platform::Vector3 wallPos = world.player().actor.body.pos;
  const platform::Vector3 start = wallPos + platform::Vector3(0, skill.atkRange, 0);
  for (std::int32_t i = 0; i < count; ++i) {
    // The shots are created together and spaced by their delay: precast 0.2 and interval 0.5 give
    // 0.2, 0.7 and 1.2 for three.
    SkillProcessUtils::FireRows(world, skill, owner, start, platform::Vector3::Up(), 0, false,
                                skill.precast + skill.interval * static_cast<float>(i));
  }
  skill.aimDir = platform::Vector3::Up();
  // Empties the store; otherwise the next update would release the same shots again.
  skill.bbValue1 = 0;
  CastBuff(skill, owner);
  SkillProcessUtils::FaceToward(world, owner, wallPos.x);
  PlayCastFX(skill, owner, 0);
}

bool SkillShootDirectionProcess::DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) {
  using namespace detail_SkillShootProcesses;
  BattleWorld& world = GetWorld();
  if (skill.aim != aim_mode::MinY && skill.aim != aim_mode::Random && skill.aim != aim_mode::Nearest) return false;
  const platform::Vector3 wallPos = world.player().actor.body.pos;
  // The search only decides whether to shoot. The enemy found is not used: the bullets start at
  // the wall and fly along the aimDir the skill already holds.
  if (U::Find(world, skill.aim, wallPos, U::Range(skill, owner), U::Air(skill)) < 0) return false;
  for (std::int32_t n = 0; n < bulletCount; ++n) {
    const auto rows = skill.bulletList;
    for (const auto& row : rows) {
      if (!row) continue;
      const std::int32_t uid =
          BulletHelper::CreateBulletF(world.heroBulletList, world, IDType::HeroBullet, true, row.get(), owner.uid,
                                      owner.attribute.get(), skill.id, wallPos, skill.aimDir, 0, skill.precast);
      // The slot form checks the index against the list.
      if (uid != -1) BulletHelper::SetBulletRotate(&world.heroBulletList, UID(uid).Index(), skill.extraParam);
    }
  }
  CastBuff(skill, owner);
  PlayCastFX(skill, owner, 0);
  return true;
}

bool SkillShootHorizontal::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  BattleWorld& world = GetWorld();
  if (skill.aim == aim_mode::Player) return false;
  platform::Vector3 d = skill.aim == aim_mode::Left ? platform::Vector3(-1, 0, 0) : platform::Vector3(1, 0, 0);
  const float cameraDist = world.camera ? world.camera->cameraDist : 0.0f;
  // Half the visible width: a cameraDist of 10 and a ratio of 0.5 give 5, so a bullet flying right
  // starts at x -5. Without a camera it is 0 and the bullets start at x 0.
  const float halfView = cameraDist * world.Params().DefaultScreenAspectRatio;
  // atkRange serves as the height of the first bullet in world coordinates, and each further one
  // is set extraParam higher.
  float y = skill.atkRange;
  for (std::int32_t i = 0; i < skill.parallel; ++i) {
    // Turns the direction from one bullet to the next, so they enter from alternating sides;
    // otherwise they share one side.
    if (i > 0 && skill.aimParallel == aim_mode::Inverse) d = -d;
    SkillProcessUtils::FireRows(world, skill, owner, {-d.x * halfView, y, 0}, d, 0, false);
    // Points back to the side the bullet comes from. After the loop it holds the value of the last
    // bullet, which is what the skill carries when SetFacing runs.
    skill.aimDir = -d;
    y += skill.extraParam;
  }
  CastBuff(skill, owner);
  SetFacing(skill, owner);
  PlayCastFX(skill, owner, 0);
  return true;
}

}  // namespace battle
