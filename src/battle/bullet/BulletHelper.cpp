/*
 * Creates and fires bullets from config rows, merges mod rows into cached copies of those rows,
 * and decides whether a bullet hits. The Shoot methods, ShootAt and ShootX work out a start point
 * and a direction and end in CreateBulletF, which fills a list entry, copies the caster's attack
 * numbers into it and starts it unless there is a delay. Because a start hook can grow a list and
 * move its storage, the firing loops keep uids, shared pointers and copies instead of relying on
 * references to the caster or target.
 */
#include "battle/bullet/BulletHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/bullet/BulletProcessUtils.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BodyHelper.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"
#include "battle/core/SkillStats.h"
#include "battle/core/StatsData.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/UnitRules.h"

namespace battle {

namespace detail_BulletHelper {
constexpr float kDeg2Rad = 0.017453292f;

// Gives the zero vector when the points are no further apart than minDist, which also keeps a
// length of 0 out of the division. An offset of (3, 4, 0) has length 5 and gives (0.6, 0.8, 0).
platform::Vector3 UnitTo(platform::Vector3 from, platform::Vector3 to, float minDist) {
  const platform::Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (len <= minDist) return platform::Vector3::Zero();
  return {d.x / len, d.y / len, d.z / len};
}

float ResScale(const Actor&) {
  // Model resource scales come with the model rules; until then every model is at scale 1.
  return 1.0f;
}

void CopyList(std::vector<std::int32_t>& dest, const std::vector<std::int32_t>& src) { dest.assign(src.begin(), src.end()); }
}  // namespace detail_BulletHelper

// ---- config cache and mods ------------------------------------------------------

config::Bullet* BulletHelper::GetCachedConfig(BattleWorld& world, std::int32_t id) {
  if (id <= 0) return nullptr;
  auto it = world.bulletConfigCache.find(id);
  if (it != world.bulletConfigCache.end()) return it->second.get();
  const config::Bullet* row = world.Tables().GetBullet(id);
  // A missing row is not remembered, so the next call asks the table again.
  if (!row) return nullptr;
  // A member-wise copy: the lists are the copy's own, so mods never reach the table.
  auto copy = std::make_shared<config::Bullet>(row->Clone());
  // Taken before the move, which leaves copy empty. The cache owns the row, and the pointer holds
  // as long as the entry does.
  config::Bullet* raw = copy.get();
  world.bulletConfigCache.emplace(id, std::move(copy));
  return raw;
}

void BulletHelper::ApplyMod(BattleWorld& world, std::int32_t id) { ApplyMod(world, GetCachedConfig(world, id)); }

void BulletHelper::ApplyMod(BattleWorld& world, const config::Bullet* modConfig) {
  // A BaseID below 1 marks a row that modifies nothing.
  if (!modConfig || modConfig->BaseID < 1) return;
  // Only the root of the chain is changed. If row 30 has BaseID 20, row 20 has BaseID 10 and row
  // 10 has none, then applying 30 changes 10 and leaves 20 alone.
  config::Bullet* base = GetCachedConfig(world, modConfig->BaseID);
  // Bounded walk: a chain that loops back is dropped like a broken one.
  for (int depth = 0; base && base->BaseID >= 1; ++depth) {
    // Depths 0 to 64 pass, so 65 links are followed before the mod is dropped.
    if (depth > 64) return;
    base = GetCachedConfig(world, base->BaseID);
  }
  if (!base || base == modConfig) return;
  ApplyMod(base, modConfig);
}

// Numbers in a mod row are differences: a negative one lowers the base, and applying the same mod
// twice counts twice. Fields not listed here, such as Mass, Rotation and HitSFX, keep the base's
// value.
void BulletHelper::ApplyMod(config::Bullet* b, const config::Bullet* m) {
  if (!b || !m) return;
  b->DamageRatio += m->DamageRatio;
  b->DamageFinal += m->DamageFinal;
  b->Duration += m->Duration;
  b->Speed += m->Speed;
  b->Radius += m->Radius;
  b->HalfHeight += m->HalfHeight;
  b->Interval += m->Interval;
  b->EffectRange += m->EffectRange;
  b->HitFinal += m->HitFinal;
  b->CriticalFinal += m->CriticalFinal;
  b->PushRate += m->PushRate;
  b->PushRange += m->PushRange;
  b->PushDamageRatio += m->PushDamageRatio;
  b->PushDebuffRate += m->PushDebuffRate;
  b->HitDebuffRate += m->HitDebuffRate;
  b->HitMax += m->HitMax;
  b->BounceMax += m->BounceMax;
  MergeIdList(b->PushDebuffList, m->PushDebuffList);
  MergeIdList(b->ExtraBullets, m->ExtraBullets);
  MergeIdList(b->HitDebuffList, m->HitDebuffList);
  b->MergeTagList(m->TagList);
  // Read from the mod's own tags; the same tag on the base row has no influence here.
  const bool duplicate = HasFlag(m->Tags(), config::BulletTag::DuplicateCanvas);
  for (const std::string& name : m->Canvas) {
    // A leading minus removes the first entry of that name. A base of A, B with a mod of -A, B, C
    // becomes B, C, or B, B, C when duplicates are allowed.
    if (!name.empty() && name[0] == '-') {
      auto it = std::find(b->Canvas.begin(), b->Canvas.end(), name.substr(1));
      if (it != b->Canvas.end()) b->Canvas.erase(it);
    } else if (duplicate || std::find(b->Canvas.begin(), b->Canvas.end(), name) == b->Canvas.end()) {
      b->Canvas.push_back(name);
    }
  }
  // Texts replace instead of adding up, and an empty one means keep, so a mod cannot blank them.
  if (!m->Model.empty()) b->Model = m->Model;
  if (!m->AttachModel.empty()) b->AttachModel = m->AttachModel;
  if (!m->HitVFX.empty()) b->HitVFX = m->HitVFX;
}

// A positive id is appended even if it is present already, a negative id removes its first match,
// and 0 is ignored. The list 5, 7, 5 with the mod -5, 9, 0 becomes 7, 5, 9.
void BulletHelper::MergeIdList(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& modList) {
  for (std::int32_t id : modList) {
    if (id < 0) {
      auto it = std::find(list.begin(), list.end(), -id);
      if (it != list.end()) list.erase(it);
    } else if (id > 0) {
      list.push_back(id);
    }
  }
}

// ---- creation -------------------------------------------------------------------

void BulletHelper::CopyAttackSide(Attribute& dest, const Attribute& src) {
  using T = AttributeType;
  // Fields outside the copied set keep what dest held, so CreateBulletF clears the block first.
  // Both ranges follow the order of AttributeType: moving a member there changes what a bullet
  // inherits.
  dest[T::Attack] = src[T::Attack];
  dest[T::AttackPct] = src[T::AttackPct];
  AttributeHelper::CopyFrom(&dest, &src, T::Hit, T::Negative);
  AttributeHelper::CopyFrom(&dest, &src, T::DamageRatio, T::DamageLimitValue);
  dest.SrcSkillID = src.SrcSkillID;
  dest.SrcCasterUID = src.SrcCasterUID;
  dest.MidCasterUID = src.MidCasterUID;
  dest.WaveID = src.WaveID;
}

std::int32_t BulletHelper::CreateBulletF(BulletList& list, BattleWorld& world, IDType idType, bool oldStyle,
                                         const config::Bullet* config, std::int32_t caster, const Attribute* casterAttribute,
                                         std::int32_t skillId, platform::Vector3 pos, platform::Vector3 dir, std::int32_t target,
                                         float delay) {
  using T = AttributeType;
  // Returns before anything is counted or added, so a failed creation leaves no trace in the
  // statistics or the list.
  if (!config) return -1;
  SkillStatsHelper::AddValue(world, caster, SkillStats::Bullets, config->ID, 1);
  // The shot counter is for the hero list only, recognised by its address.
  if (&list == &world.heroBulletList && world.stats) ++world.stats->shots;

  // The entry is treated as one that may have been used before: its lists, status and attributes
  // are reset below. A new field of BulletEntity needs a value here as well, or an old one could
  // remain.
  BulletEntity& b = list.AddRef();
  b.actor.tags = static_cast<std::int32_t>(config::UnitTag::Bullet);
  b.oldStyle = oldStyle;
  b.createFrame = world.frame;
  b.caster = caster;
  b.target = target;
  // The new entry is already counted, hence the minus one: the third bullet gets index 2.
  // CreateBulletOutIndex reads this index back out of the uid.
  b.uid = UID(idType, 0, world.GetIns(idType), list.Count() - 1);
  b.actor.uid = b.uid;
  b.skillId = skillId;
  b.id = config->ID;
  b.baseId = config->BaseID;
  b.atkType = static_cast<std::int32_t>(config->AtkType());
  b.tags = static_cast<std::int32_t>(config->Tags());
  b.hitCount = 0;
  b.hitMax = config->HitMax;
  b.bounceCount = 0;
  b.bounceMax = config->BounceMax;
  b.precast = delay;
  b.time = 0;
  b.interval = config->Interval;
  b.timeIntv = 0;
  b.processList.clear();
  if (world.processManager) world.processManager->GetAll(b.processList, &config->Canvas);
  // The bullet gets its own list, so changing it does not touch the config row.
  detail_BulletHelper::CopyList(b.extraBullets, config->ExtraBullets);
  b.actor.body.mass = config->Mass;
  b.actor.body.pos = pos;
  b.actor.body.rotation = 0;
  b.actor.body.scale = 1;
  b.actor.body.facing = 0;
  b.actor.body.scaleX = 1;
  b.actor.body.scaleY = 1;
  if (b.actor.status.hasValues) b.actor.status.Reset();
  b.actor.move.dir = dir;
  // The largest float stands for no limit on the distance.
  b.actor.move.distLimit = std::numeric_limits<float>::max();
  b.actor.push.Reset();

  if (b.actor.attribute) {
    b.actor.attribute->Clear();
  } else {
    b.actor.attribute = AttributeHelper::Alloc();
  }
  Attribute& a = *b.actor.attribute;
  if (casterAttribute) {
    CopyAttackSide(a, *casterAttribute);
    // The first source is kept through a chain of bullets. With no source set, skill 6101 writes
    // itself and its caster; a bullet later created from this block still reports 6101, whatever
    // skillId it is given.
    if (skillId == 0 || casterAttribute->SrcSkillID != 0) {
      a.SrcSkillID = casterAttribute->SrcSkillID;
      a.SrcCasterUID = casterAttribute->SrcCasterUID;
    } else {
      a.SrcSkillID = skillId;
      a.SrcCasterUID = b.caster;
    }
    a.WaveID = casterAttribute->WaveID;
    // Replaces the MidCasterUID that CopyAttackSide brought, so the block names this bullet as the
    // one in between.
    a.MidCasterUID = b.uid;
    a[T::DurationPct] += (*casterAttribute)[T::DurationPct];
    // EffectRangePct came with the attack side already; content is tuned on the doubled value.
    a[T::EffectRangePct] += (*casterAttribute)[T::EffectRangePct];
  }
  // Assigned after the caster's numbers, so the row's values win over anything copied into these
  // fields.
  a[T::DamageRatio] = config->DamageRatio;
  a[T::Duration] = config->Duration;
  a[T::Speed] = config->Speed;
  a[T::Radius] = config->Radius;
  a[T::HalfHeight] = config->HalfHeight;

  b.damageFinal = config->DamageFinal;
  b.hitFinal = config->HitFinal;
  b.criticalFinal = config->CriticalFinal;
  // A row Duration of 4 with DurationPct at 0.25 lasts 5.
  b.duration = static_cast<float>((1.0 + a[T::DurationPct]) * config->Duration);
  // With the doubling above, a caster's EffectRangePct of 0.1 counts as 0.2, so an EffectRange of
  // 2 becomes 2.4.
  b.effectRange = static_cast<float>(config->EffectRange * (1.0 + a[T::EffectRangePct]));
  b.pushRange = config->PushRange;
  b.pushRate = config->PushRate;
  b.pushDamageRatio = config->PushDamageRatio;
  b.pushDebuffRate = config->PushDebuffRate;
  detail_BulletHelper::CopyList(b.pushDebuffList, config->PushDebuffList);
  b.hitDebuffRate = config->HitDebuffRate;
  detail_BulletHelper::CopyList(b.hitDebuffList, config->HitDebuffList);

  // Comes after the last write to the attribute block, so that the caster's and the row's values
  // are both in place.
  ActorHelper::ApplyAttributes(world, b.actor);
  b.rotation = config->Rotation;
  b.damageDisplay = config->DamageDisplay;
  b.hitSfx = config->HitSFX;
  b.hitVfx = config->HitVFX;

  // Copied out now, because b may refer to moved storage once StartBullet has run its hooks.
  const std::int32_t uid = b.uid;
  // The start hooks, then the model with its attached model. A hook may add bullets to this list
  // and move its storage: the start looks the bullet up again after each call.
  if (delay <= 0) UnitRules::StartBullet(world, b, true, config);
  return uid;
}

std::int32_t BulletHelper::CreateBulletX(BulletList& list, BattleWorld& world, IDType idType, std::int32_t bulletId,
                                         std::int32_t caster, const Attribute* casterAttribute, platform::Vector3 pos,
                                         platform::Vector3 dir, std::int32_t target, float delay) {
  // Takes the row straight from the table and not from the cache, so mods applied to the cached
  // copy do not show in these bullets.
  const config::Bullet* row = world.Tables().GetBullet(bulletId);
  if (!row) return -1;
  const std::int32_t skillId = world.GetBelongSkillID(caster);
  return CreateBulletF(list, world, idType, false, row, caster, casterAttribute, skillId, pos, dir, target, delay);
}

std::int32_t BulletHelper::CreateBulletOutIndex(BulletList& list, BattleWorld& world, IDType idType, const config::Bullet* config,
                                                Actor& caster, std::int32_t skillId, platform::Vector3 pos, platform::Vector3 dir,
                                                std::int32_t target, float precast) {
  const std::int32_t uid =
      CreateBulletF(list, world, idType, true, config, caster.uid, caster.attribute.get(), skillId, pos, dir, target, precast);
  // The index is the position at creation; -1 is passed on unchanged, since it is no uid to take
  // apart.
  return uid == -1 ? -1 : UID(uid).Index();
}

std::int32_t BulletHelper::ShootX(BattleWorld& world, std::int32_t caster, std::int32_t target, const Attribute* casterAttribute,
                                  std::int32_t bulletId, platform::Vector3 shootPos, float angle, float delay) {
  BulletList& list = world.GetBullets(caster);
  // The type follows from the list chosen, so the uid and the list that holds the bullet agree.
  // Angle 0 points along +x and 90 along +y.
  const IDType type = &list == &world.heroBulletList ? IDType::HeroBullet : IDType::EnemyBullet;
  const float a = angle * detail_BulletHelper::kDeg2Rad;
  return CreateBulletX(list, world, type, bulletId, caster, casterAttribute, shootPos, {std::cos(a), std::sin(a), 0.0f}, target,
                       delay);
}

namespace detail_BulletHelper {
// Fires every bullet of the skill from `pos` along the skill's aim.
void FireSkillBullets(BulletList& list, BattleWorld& world, IDType idType, Actor& caster, SkillData& skill, platform::Vector3 pos,
                      std::int32_t target) {
  // By index over a copy of the pointers: a start hook may change the skill's list.
  const std::vector<std::shared_ptr<config::Bullet>> rows = skill.bulletList;
  // The shared pointer keeps the attributes alive, and the uid stays usable, even if a start hook
  // moves or changes the caster.
  const std::int32_t casterUid = caster.uid;
  const std::shared_ptr<Attribute> attribute = caster.attribute;
  for (const auto& row : rows) {
    // A positive precast creates the bullets without starting them.
    BulletHelper::CreateBulletF(list, world, idType, true, row.get(), casterUid, attribute.get(), skill.id, pos, skill.aimDir,
                                target, skill.precast);
  }
}
}  // namespace detail_BulletHelper

void BulletHelper::Shoot(BulletList& list, BattleWorld& world, IDType idType, Actor& caster, SkillData& skill, Actor& target) {
  const float s = detail_BulletHelper::ResScale(caster);
  platform::Vector3 pos = caster.body.pos;
  pos.y += s * skill.shootPoint.y;
  float flip = skill.flipX;
  // Zero means that no side is chosen yet, so the target's side decides, and the result is stored
  // on the skill for later shots. With the caster at x 2, the target at -1 and a shootPoint.x of
  // 0.5, flip is -3 and the shot leaves from 1.5.
  if (flip == 0) flip = target.body.pos.x - caster.body.pos.x;
  pos.x += flip >= 0 ? s * skill.shootPoint.x : -s * skill.shootPoint.x;
  skill.flipX = flip;
  // Aimed from the shifted start point, not from the caster's centre, so the line passes through
  // the target's position.
  const platform::Vector3 toTarget = detail_BulletHelper::UnitTo(pos, target.body.pos, 0.0f);
  if (toTarget.x != 0 || toTarget.y != 0 || toTarget.z != 0) {
    // If the target sits exactly on the start point there is no direction to compute, so the
    // skill's last aim stays; if that is almost zero too, the caster's facing decides.
    skill.aimDir = toTarget;
  } else if (skill.aimDir.x * skill.aimDir.x + skill.aimDir.y * skill.aimDir.y + skill.aimDir.z * skill.aimDir.z < 1e-10f) {
    skill.aimDir = caster.body.facing >= 0 ? platform::Vector3(1, 0, 0) : platform::Vector3(-1, 0, 0);
  }
  detail_BulletHelper::FireSkillBullets(list, world, idType, caster, skill, pos, target.uid);
}

// No target is involved: the bullets get target 0, and the side comes from the angle without
// touching flipX. At 120 degrees the cosine is -0.5, so the start point is mirrored to the left.
void BulletHelper::Shoot(BulletList& list, BattleWorld& world, IDType idType, Actor& caster, SkillData& skill, float shootAngle) {
  const float a = shootAngle * detail_BulletHelper::kDeg2Rad;
  skill.aimDir = {std::cos(a), std::sin(a), 0.0f};
  const float s = detail_BulletHelper::ResScale(caster);
  platform::Vector3 pos = caster.body.pos;
  pos.x += std::cos(a) < 0 ? -s * skill.shootPoint.x : s * skill.shootPoint.x;
  pos.y += s * skill.shootPoint.y;
  detail_BulletHelper::FireSkillBullets(list, world, idType, caster, skill, pos, 0);
}

void BulletHelper::ShootAt(BulletList& list, BattleWorld& world, IDType idType, Actor& caster, SkillData& skill,
                           const Actor& target, float radius) {
  const std::vector<std::shared_ptr<config::Bullet>> rows = skill.bulletList;
  const std::size_t n = rows.size();
  // Also keeps zero out of the division of the circle below.
  if (n == 0) return;
  const std::int32_t casterUid = caster.uid;
  const std::int32_t targetUid = target.uid;
  const std::shared_ptr<Attribute> attribute = caster.attribute;
  // Fixed before the first bullet, so the ring keeps its centre even if a start hook moves the
  // target.
  const platform::Vector3 centre = target.body.pos;
  platform::Vector3 pos = centre;
  for (std::size_t i = 0; i < n; ++i) {
    if (radius >= 0) {
      // Spreads the bullets evenly, starting above the centre and going counterclockwise. Four
      // bullets at radius 2 stand at (0, 2), (-2, 0), (0, -2) and (2, 0) from it. A negative
      // radius puts them all on the centre.
      const float theta = 360.0f / static_cast<float>(n) * static_cast<float>(i) * detail_BulletHelper::kDeg2Rad;
      pos = {centre.x - radius * std::sin(theta), centre.y + radius * std::cos(theta), centre.z};
    }
    CreateBulletF(list, world, idType, true, rows[i].get(), casterUid, attribute.get(), skill.id, pos, {0, 1, 0}, targetUid,
                  skill.precast);
  }
}

// Only the sign of flipX counts. At 0 the x offset is left out and the point stays on the caster's
// x, while the y offset still applies.
platform::Vector3 BulletHelper::CalShootPos(const Actor& caster, platform::Vector2 offset, float flipX) {
  const float s = detail_BulletHelper::ResScale(caster);
  platform::Vector3 pos = caster.body.pos;
  if (flipX > 0) pos.x += offset.x * s;
  if (flipX < 0) pos.x -= offset.x * s;
  pos.y += offset.y * s;
  return pos;
}

platform::Vector2 BulletHelper::SetShoot(BattleWorld& world, Actor& caster, SkillData& skill, const Actor& target,
                                         platform::Vector2 offset) {
  float flip = skill.flipX;
  if (flip == 0) flip = target.body.pos.x - offset.x;
  skill.flipX = flip;
  const platform::Vector3 pos = CalShootPos(caster, offset, flip);
  // A target within 1e-5 of the start point sets aimDir to zero; unlike Shoot, this method does
  // not fall back to the last aim.
  skill.aimDir = detail_BulletHelper::UnitTo(pos, target.body.pos, 1e-5f);
  // The caster turns only while the skill is not charging and wants it to face. The facing takes
  // flip as it is, which may be a distance such as -3, so read it by its sign.
  if (flip != 0 && caster.body.facing != flip && skill.charge == 0 && skill.ShouldFace()) {
    caster.body.facing = flip;
    ModelHelper::Sync(world, caster, false);
  }
  return {pos.x, pos.y};
}

// Angle 0 points up here, not along +x as in ShootX: distance 2 gives (0, 2) at 0 degrees and (-2,
// 0) at 90.
platform::Vector3 BulletHelper::GetVecByAngel(float distance, float angle) {
  const float a = angle * detail_BulletHelper::kDeg2Rad;
  return {-distance * std::sin(a), distance * std::cos(a), 0.0f};
}

void BulletHelper::CreateFrom(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& source) {
  list.assign(source.begin(), source.end());
}

void BulletHelper::CreateModel(BattleWorld& world, BulletEntity& bullet, const config::Bullet* config) {
  // A bullet that already has a model object keeps it, so a repeated call creates no second one.
  if (!config || bullet.id <= 0 || bullet.actor.model.obj) return;
  ModelHelper::Create(world, bullet.actor.model, config->Model, bullet.actor.body);
  ModelHelper::SetAttachModel(world, bullet.actor.model, config->AttachModel, true);
}

// ---- removal and small changes --------------------------------------------------

void BulletHelper::Kill(BulletEntity& bullet) { bullet.actor.status.Add(config::StatusTag::Dead, 1); }

// Matches the config id, not the uid. Bullets are only marked Dead and stay in the list, so the
// indexes hold during the loop.
void BulletHelper::DestroyBullet(BulletList& list, const std::vector<std::int32_t>& ids) {
  for (int i = 0; i < list.Count(); ++i) {
    BulletEntity& b = list.GetRawBuffer()[i];
    if (std::find(ids.begin(), ids.end(), b.id) != ids.end()) Kill(b);
  }
}

void BulletHelper::DestroyBullet(BulletList& list, std::int32_t id) {
  // Ids below 1 are refused, so entries whose id is 0 are not marked by accident.
  if (id < 1) return;
  for (int i = 0; i < list.Count(); ++i) {
    BulletEntity& b = list.GetRawBuffer()[i];
    if (b.id == id) Kill(b);
  }
}

void BulletHelper::DestroyAllBullets(BulletList& list) {
  for (int i = 0; i < list.Count(); ++i) Kill(list.GetRawBuffer()[i]);
}

void BulletHelper::SetBulletRotate(BulletEntity& bullet, float rotate) { bullet.actor.body.rotation = rotate; }

void BulletHelper::SetBulletRotate(BulletList* list, std::int32_t index, float rotate) {
  if (!list || index < 0 || index >= list->Count()) return;
  SetBulletRotate(list->GetRawBuffer()[index], rotate);
}

void BulletHelper::SetSkipInterval(const BattleWorld& world, BulletEntity& bullet, float skipTime) {
  const float minInterval = world.Params().SkillBulletMinInterval;
  // The longest of the three waits wins, and timeIntv is only ever raised. With a skipTime of 0.2,
  // an interval of 0.5 and a minimum of 0.1, a timeIntv of 0.3 becomes 0.5, while one of 0.8
  // stays.
  const float t = std::max({skipTime, bullet.interval, minInterval});
  if (t > bullet.timeIntv) bullet.timeIntv = t;
  // Done last, so the wait above is worked out from the bullet's original interval.
  if (bullet.interval <= 0) bullet.interval = minInterval;
}

void BulletHelper::SetSkipInterval(const BattleWorld& world, BulletList* list, std::int32_t index, float skipTime) {
  if (!list || index < 0 || index >= list->Count()) return;
  SetSkipInterval(world, list->GetRawBuffer()[index], skipTime);
}

// ---- hit tests ------------------------------------------------------------------

namespace detail_BulletHelper {
// Steps 1 to 4 of both tests; answers 0 false, 1 true, -1 undecided.
int TagTest(BulletEntity& bullet, Actor& target) {
  // The order of the tests is the rule: NoHit beats HitAll, and HitAll beats the air test and the
  // custom processes. A bullet with both NoHit and HitAll therefore hits nothing.
  if (HasFlag(bullet.tags, config::BulletTag::NoHit)) return 0;
  if (HasFlag(bullet.tags, config::BulletTag::HitAll)) return 1;
  // A bullet without the Air tag passes under flying targets, even if it has custom hit processes.
  if (!HasFlag(bullet.tags, config::BulletTag::Air) && HasFlag(target.tags, config::UnitTag::Air)) return 0;
  // A custom-hit bullet hits only through its processes: with none it hits nothing.
  if (HasFlag(bullet.tags, config::BulletTag::CustomHit)) {
    for (std::size_t i = 0; i < bullet.processList.size(); ++i) {
      if (auto* custom = dynamic_cast<IBulletCustomHit*>(bullet.processList[i])) {
        // One yes is enough, and later processes are then not asked; processes without
        // IBulletCustomHit have no say.
        if (custom->CheckHit(bullet, target)) return 1;
      }
    }
    return 0;
  }
  return -1;
}
}  // namespace detail_BulletHelper

bool BulletHelper::CheckHit(BulletEntity& bullet, Actor& target) {
  const int tagged = detail_BulletHelper::TagTest(bullet, target);
  if (tagged >= 0) return tagged == 1;
  // Reached only when the tags left the matter open, so the shapes of the bodies decide.
  return BodyHelper::CheckCollision(bullet.actor.body, target.body);
}

bool BulletHelper::CheckHitPlayer(const BattleWorld& world, BulletEntity& bullet, Actor& wall) {
  const int tagged = detail_BulletHelper::TagTest(bullet, wall);
  if (tagged >= 0) return tagged == 1;
  // The wall counts as a level line, so x plays no part. With the wall at y -5 and an offset of
  // 0.5, a bullet at -4.6 hits and one at exactly -4.5 does not yet.
  return bullet.actor.body.pos.y < wall.body.pos.y + world.Params().EnemyBulletHitPlayerOffset;
}

}  // namespace battle
