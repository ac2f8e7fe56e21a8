/*
 * Launches bullets for buffs and totals the damage a unit takes. The two layer-count buffs check
 * their count after the start and after each added layer, mark themselves dead once full and pass
 * their extend list to a shared drop routine that places bullets above the unit. Damage summing is
 * shared too, with each buff supplying its own pair of skill rows. Config lookup, bullet creation,
 * shooting and resuming go through the installed BuffServices, and those entries are tested before
 * use because they may be unset.
 */
#include "battle/buff/BuffBulletProcesses.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

#include "battle/buff/BuffServices.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/SkillData.h"
#include "core/Log.h"

namespace battle {

namespace detail_BuffBulletProcesses {
constexpr std::int32_t kMagic = 32;
}  // namespace detail_BuffBulletProcesses

void BuffDropBullets(BattleWorld& world, const BuffData& buff, const Actor& owner, std::int32_t targetUid, float delay) {
  if (!buff.extendId) return;
  const BuffServices& services = BuffServices::Installed();
  if (!services.GetBulletConfig || !services.CreateBulletF) return;
  // Taken before the first bullet: creating bullets must not depend on the
  // buff record staying where it is. The list is held here for as long.
  const std::shared_ptr<const std::vector<std::int32_t>> list = buff.extendId;
  const std::vector<std::int32_t>& ids = *list;
  BuffBulletLaunch launch;
  launch.casterUID = buff.casterUID;
  launch.casterAttribute = buff.attribute;
  launch.skillId = buff.skillId;
  launch.dir = {0, -1, 0};
  launch.targetUid = targetUid;
  launch.delay = delay;
  const platform::Vector3 at = owner.body.pos;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const std::int32_t id = ids[k];
    // Bad ids are skipped singly, so the rest of the list still launches: {0, 3001, 3002} with no
    // config row for 3001 gives just 3002.
    if (id < 1) continue;
    BuffBulletRowInfo info;
    if (!services.GetBulletConfig(world, id, info)) continue;
    // Duration times Speed is the distance covered in a lifetime, so a bullet heading straight
    // down ends at the owner: 2 * 5 above y = 3 starts at y = 13.
    const float fall = info.Duration * info.Speed;
    launch.bulletId = id;
    launch.pos = {at.x, at.y + fall, at.z};
    services.CreateBulletF(world, launch);
  }
}

// ---- BuffCastBulletOnMaxCount ---------------------------------------------------

void BuffCastBulletOnMaxCount::OnStart(BuffData& buff, Actor& owner) {
  BuffWithAttributeProcess::OnStart(buff, owner);
  CheckMaxCount(buff, owner);
}

void BuffCastBulletOnMaxCount::OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) {
  BuffWithAttributeProcess::OnAddCount(buff, owner, addCount);
  CheckMaxCount(buff, owner);
}

void BuffCastBulletOnMaxCount::CheckMaxCount(BuffData& buff, Actor& owner) {
  if (buff.count < buff.maxCount) return;
  // Marked dead before the list is checked, so a full buff ends even when it has nothing to
  // launch.
  buff.SetDead();
  if (!buff.extendId) return;
  BuffDropBullets(GetWorld(), buff, owner, 0, 0);
}

// ---- Buff22004 ------------------------------------------------------------------

void Buff22004::OnStart(BuffData& buff, Actor& owner) {
  BuffWithAttributeProcess::OnStart(buff, owner);
  if (buff.count >= buff.maxCount) DoShoot(buff, owner);
}

void Buff22004::OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) {
  BuffWithAttributeProcess::OnAddCount(buff, owner, addCount);
  if (buff.count >= buff.maxCount) DoShoot(buff, owner);
}

void Buff22004::DoShoot(BuffData& buff, Actor& owner) {
  buff.SetDead();
  if (!buff.attribute) {
    // Without the caster's snapshot there is no chance for a second volley.
    core::Log::Warn("[BuffProcess] Buff22004 buff " + std::to_string(buff.id) + " has no caster attributes; one volley only");
    DoShootImpl(buff, owner, 0);
    return;
  }
  // Copied before the first volley, so the later roll does not depend on the snapshot after
  // bullets were created.
  const double ratio = (*buff.attribute)[AttributeType::DamageRatio];
  std::ostringstream line;
  line << "Buff22004.DoShoot " << ratio;
  core::Log::Info(line.str());
  DoShootImpl(buff, owner, 0);
  BattleWorld& world = GetWorld();
  // The comparison is strict: ratio 0 never gives a second volley, and a draw of 0.5 against 0.5
  // fails. Without a random source there is just the first volley.
  if (world.random && world.random->NextDouble() < ratio) DoShootImpl(buff, owner, 0.25f);
}

void Buff22004::DoShootImpl(BuffData& buff, Actor& owner, float precast) {
  BuffDropBullets(GetWorld(), buff, owner, owner.uid, precast);
}

// ---- BuffXShootAgain ------------------------------------------------------------

void BuffXShootAgain::OnStart(BuffData& buff, Actor& owner) {
  StaticBuffProcess::OnStart(buff, owner);
  if (!buff.extendId || buff.extendId->empty() || !owner.skilList) return;
  const auto& shoot = BuffServices::Installed().ShootOnce;
  if (!shoot) return;
  // Held here: the shots must not depend on the buff record staying where it is.
  const std::shared_ptr<const std::vector<std::int32_t>> list = buff.extendId;
  const std::vector<std::int32_t>& ids = *list;
  BattleWorld& world = GetWorld();
  // Shots follow the order of the unit's skills, not of the extend list: skills 10, 11, 12 with
  // the list {12, 10} shoot 10, then 12.
  for (int i = 0; i < owner.skilList->Count(); ++i) {
    SkillData& skill = owner.skilList->Ref(i);
    if (std::find(ids.begin(), ids.end(), skill.id) != ids.end()) shoot(world, skill, owner);
  }
}

// ---- Buff13002 / BuffXBubble ----------------------------------------------------

void BuffSumDamageTaken(BattleWorld& world, BuffData& buff, std::int32_t atkType, double damage, std::int32_t full,
                        std::int32_t half) {
  const bool magic = (atkType & detail_BuffBulletProcesses::kMagic) != 0;
  // The full row is tested first, so a battle holding both rows sums the full amount and never
  // adds the half on top.
  if (BuffBattleHasSkill(world, full)) {
    // The full amount is summed as dealt; only the half share is taken in single precision.
    if (!magic) buff.bbValue2 += damage;
  } else if (BuffBattleHasSkill(world, half) && !magic) {
    // Narrowing happens before halving: 16777217 becomes 16777216 as a float, so 8388608 is added,
    // not 8388608.5.
    buff.bbValue2 += static_cast<float>(damage) * 0.5f;
  }
}

void Buff13002::OnHurt(BuffData& buff, Actor&, std::int32_t atkType, double damage) {
  BuffSumDamageTaken(GetWorld(), buff, atkType, damage, 14109, 14105);
}

void BuffXBubble::OnHurt(BuffData& buff, Actor&, std::int32_t atkType, double damage) {
  BuffSumDamageTaken(GetWorld(), buff, atkType, damage, 12107, 12101);
}

void BuffXBubble::OnUpdate(BuffData& buff, Actor& owner, float) {
  // A burst needs a loss in hp.change and some elapsed time, so a hit in the update where time is
  // still 0 leaves the bubble whole.
  if (!(buff.time > 0) || !(owner.hp.change < 0)) return;
  BattleWorld& world = GetWorld();
  if (BuffBattleHasSkill(world, 12100)) return;
  if (!BuffBattleHasSkill(world, 12105)) buff.SetDead();
}

void BuffXBubble::OnDestroy(BuffData& buff, Actor& owner) {
  StaticBuffProcess::OnDestroy(buff, owner);
  const std::int32_t id = buff.extendId && !buff.extendId->empty() ? buff.extendId->front() : 0;
  if (id < 1) return;
  BattleWorld& world = GetWorld();
  const BuffServices& services = BuffServices::Installed();
  BuffBulletRowInfo info;
  if (!services.GetBulletConfig || !services.GetBulletConfig(world, id, info)) return;
  if (buff.bbValue0 < 1) return;
  const float turn = world.Params().BulletXBubbleTurnAngle;
  // 90 degrees is straight up, and the turn tilts the bullet toward x = 0. With a turn of 45, a
  // unit at x = -2 sends it at 45 degrees and one at x = 2 at 135.
  const float degrees = owner.body.pos.x >= 0 ? 90.0f + turn : 90.0f - turn;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  BuffBulletLaunch launch;
  launch.bulletId = id;
  launch.casterUID = buff.casterUID;
  launch.casterAttribute = buff.attribute;
  launch.skillId = buff.skillId;
  launch.pos = owner.body.pos;
  launch.dir = {std::cos(radians), std::sin(radians), 0};
  const std::int32_t hitCount = buff.bbValue0;
  const float time = buff.bbValue1;
  // Cleared before the launch, so the stored hits are handed on once; another pass would stop at
  // the bbValue0 check above.
  buff.bbValue0 = 0;
  buff.bbValue1 = 0;
  // -1 stands for no bullet, which also keeps ResumeBullet from running.
  const std::int32_t uid = services.CreateBulletF ? services.CreateBulletF(world, launch) : -1;
  if (uid >= 0 && services.ResumeBullet) services.ResumeBullet(world, uid, hitCount, time);
}

}  // namespace battle
