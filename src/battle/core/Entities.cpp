// Reset, re-index and digest of the unit records of the world's lists.
#include "battle/core/Attribute.h"
#include "battle/core/BuffData.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/NpcEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/SkillData.h"
#include "battle/core/SkillStats.h"
#include "battle/core/StateDigest.h"

namespace battle {

namespace detail_Entities {
// The removed record's emptied buffer moves to the fresh record.
template <class List>
void TakeEmptied(List& fresh, List& removed) {
  // The move hands over the allocated buffer, and clear() empties it without giving up its
  // capacity, so the next unit in the slot can fill its list without a new allocation. Whatever
  // buffer `fresh` had before is given up.
  fresh = std::move(removed);
  fresh.clear();
}

void DigestVector(StateDigest& d, platform::Vector3 v) { d.Add(v.x).Add(v.y).Add(v.z); }
}  // namespace detail_Entities

void SkillData::Digest(StateDigest& d) const {
  // Pointers enter the digest only as null or not null: addresses differ between runs and would
  // make equal states look different.
  d.Add(uid.value).Add(id).Add(tags).Add(process != nullptr).Add(processConfig != nullptr);
  d.Add(cdRemain).Add(castCount).Add(disable);
  d.Add(level).Add(charge).Add(rockState).Add(cdRunTime).Add(cdStop).Add(manualFlag);
  d.Add(aimed).Add(aimTarget).Add(bbValue1).Add(bbValue2).Add(bbValue3);
  // Only the lengths of these two lists count; swapping one entry for another leaves this part of
  // the digest as it was.
  d.Add(static_cast<std::int32_t>(bulletList.size())).Add(static_cast<std::int32_t>(buffList.size()));
  DigestValueStore(d, mapping.get());
}

void BuffData::Digest(StateDigest& d) const {
  d.Add(uid.value).Add(casterUID).Add(midCaster).Add(id).Add(skillId).Add(tags).Add(process != nullptr);
  d.Add(processConfig != nullptr);
  d.Add(delay).Add(duration).Add(interval).Add(keepOnDead).Add(count).Add(maxCount).Add(time).Add(timeInterval);
  d.Add(atkType).Add(damageDisplay).Add(bbValue0).Add(bbValue1).Add(bbValue2);
  // The flag goes in first, so a buff without a block differs from one whose block holds only
  // zeros.
  d.Add(attribute != nullptr);
  // The qualifier is needed: inside this method a plain Digest finds the member and hides the free
  // function for attributes.
  if (attribute) battle::Digest(d, *attribute);
  // The mapping is made on first use, so a buff whose graph has stored nothing passes null here.
  DigestValueStore(d, mapping.get());
}

void HeroEntity::Reset(HeroEntity& hero) {
  hero.uid = 0;
  hero.heroId = 0;
  hero.heroUId.clear();
  hero.name.clear();
  hero.index = 0;
  hero.seatID = 0;
  hero.race = 0;
  hero.career = 0;
  hero.level = 0;
  hero.star = 0;
  hero.subStar = 0;
  hero.grade = 0;
  hero.force = 0;
  hero.skin = 0;
  hero.awake = 0;
  hero.actor.Reset();
}

void HeroEntity::Reindex(HeroEntity& hero, int index) {
  // Only the slot part changes, so ids given out earlier still match this hero by instance. Unlike
  // the bullet version there is no check for an empty record.
  hero.uid = hero.uid.WithIndex(index);
  // The actor has its own copy of the id, and code holding just the Actor reads that one; the two
  // must stay equal.
  hero.actor.uid = hero.uid;
}

void HeroEntity::Digest(StateDigest& d) const {
  d.Add(uid.value).Add(heroId).Add(heroUId).Add(name).Add(index).Add(seatID).Add(race).Add(career);
  d.Add(level).Add(star).Add(subStar).Add(grade).Add(force).Add(skin).Add(awake);
  actor.Digest(d);
}

void NpcEntity::Reset(NpcEntity& npc) {
  npc.uid = 0;
  npc.name.clear();
  npc.npcId = 0;
  npc.waveCfgID = 0;
  npc.moveDir = platform::Vector3::Zero();
  npc.runTime = 0;
  npc.duration = 0;
  npc.deathActTime = 0;
  npc.actor.Reset();
  npc.hitSFX.clear();
  npc.deadSfx.clear();
  npc.paramSFX.clear();
  npc.lootList.clear();
  npc.param.clear();
  npc.dropStyle = 0;
  // The process is a plain pointer this record does not own, so it is dropped without a delete.
  // The shared pointers below give up only this record's share.
  npc.process = nullptr;
  npc.processConfig.reset();
  npc.processBlackboard.reset();
  npc.graphOwner.reset();
  npc.mapping.reset();
}

void NpcEntity::Reindex(NpcEntity& npc, int index) {
  npc.uid = npc.uid.WithIndex(index);
  // After a swap removal moves a unit from slot 9 to slot 2, both copies must say 2, as lookups by
  // actor and by entity can each return this record.
  npc.actor.uid = npc.uid;
}

void NpcEntity::Recycle(NpcEntity& fresh, NpcEntity& removed) {
  // These three are the record's vectors, whose buffers are worth keeping from one unit to the
  // next; the plain strings are not carried over.
  detail_Entities::TakeEmptied(fresh.deadSfx, removed.deadSfx);
  detail_Entities::TakeEmptied(fresh.lootList, removed.lootList);
  detail_Entities::TakeEmptied(fresh.param, removed.param);
}

void NpcEntity::Digest(StateDigest& d) const {
  using detail_Entities::DigestVector;
  d.Add(caster).Add(target).Add(uid.value).Add(npcId).Add(name);
  actor.Digest(d);
  d.Add(waveCfgID).Add(process != nullptr).Add(processConfig != nullptr);
  DigestVector(d, moveDir);
  d.Add(runTime).Add(duration).Add(deathActTime).Add(hitSFX);
  // The length goes in before the entries, so the end of this list cannot be confused with the
  // paramSFX string that follows.
  d.Add(static_cast<std::uint64_t>(deadSfx.size()));
  for (const std::string& s : deadSfx) d.Add(s);
  d.Add(paramSFX).Add(dropExp);
  d.Add(static_cast<std::uint64_t>(lootList.size()));
  for (std::int64_t l : lootList) d.Add(l);
  d.Add(static_cast<std::uint64_t>(param.size()));
  for (float p : param) d.Add(p);
  d.Add(dropStyle);
  DigestVector(d, dropFinPos);
  d.Add(bbValue1).Add(bbValue2).Add(bbValue3).Add(bbValue4);
  DigestValueStore(d, mapping.get());
}

void PlayerEntity::Reset(PlayerEntity& p) {
  // This clears the wall's id too. The working id is the Player kind with its other fields 0,
  // value 0x70000000, so it has to be assigned again after a reset.
  p.uid = 0;
  p.actor.Reset();
  p.level = 0;
  p.upgradeExp = 0;
  p.exp = 0;
  p.gold = 0;
  p.wallSkinID = 0;
  p.killCount = 0;
  p.skillBuildCount = 0;
  p.skillRefresh = false;
  p.skillBuildSum = 0;
  p.reviveAdNum = 0;
  p.reviveItemNum = 0;
  p.hitSfx.clear();
  p.deadSfx.clear();
  p.collectItems.clear();
  p.collectItems2.clear();
  // The one scalar here whose empty value is not zero or false.
  p.wallSkillIdx = -1;
  p.wallSkillCastCount = 0;
  p.hpPct = 0;
}

void PlayerEntity::Digest(StateDigest& d) const {
  d.Add(uid.value);
  actor.Digest(d);
  d.Add(level).Add(upgradeExp).Add(exp).Add(gold).Add(wallSkinID).Add(killCount).Add(skillBuildCount);
  d.Add(skillRefresh).Add(adRemainCnt).Add(adTotalCnt).Add(skillBuildSum).Add(reviveAdNum).Add(reviveItemNum);
  d.Add(wallSkillIdx).Add(wallSkillCastCount).Add(hpPct).Add(hurt).Add(collectTime).Add(hitSfx);
  d.Add(static_cast<std::uint64_t>(deadSfx.size()));
  for (const std::string& s : deadSfx) d.Add(s);
  // Both collections take the same path, each led by its size, so an item moved from the first to
  // the second changes the digest.
  for (const auto* items : {&collectItems, &collectItems2}) {
    d.Add(static_cast<std::uint64_t>(items->size()));
    for (const auto& [id, count] : *items) d.Add(id).Add(count);
  }
}

// Times, hit counts and tags are zeroed here, but atkType, the bounce counts, the final bonuses,
// the push values and the hit debuff rate keep their old values. A bullet made in a record reused
// in place starts with them unless its creation sets them.
void BulletEntity::Reset(BulletEntity& b) {
  b.uid = 0;
  b.caster = 0;
  b.target = 0;
  b.id = 0;
  b.baseId = 0;
  b.skillId = 0;
  b.createFrame = 0;
  b.oldStyle = false;
  b.actor.Reset();
  b.boomerang = Boomerang();
  b.arc.Reset();
  b.trace = Trace();
  b.extraBullets.clear();
  b.pushDebuffList.clear();
  b.hitDebuffList.clear();
  b.precast = 0;
  b.time = 0;
  b.duration = 0;
  b.interval = 0;
  b.timeIntv = 0;
  b.hitCount = 0;
  b.hitMax = 0;
  b.tags = 0;
  b.rotation = 0;
  b.hitSfx.clear();
  // Drops the plain pointers without deleting the processes, and keeps the buffer for Recycle to
  // pass on.
  b.processList.clear();
  b.processConfig.reset();
  b.processBlackboard.reset();
  b.graphOwner.reset();
  b.mapping.reset();
  SkillStats::Release(b.stats);
}

void BulletEntity::Reindex(BulletEntity& b, int index) {
  // An empty record is known by uid 0. Writing slot 5 into it would make the id nonzero, and the
  // record would pass for a live bullet.
  if (b.uid == 0) return;
  b.uid = b.uid.WithIndex(index);
  b.actor.uid = b.uid;
}

void BulletEntity::Recycle(BulletEntity& fresh, BulletEntity& removed) {
  // Expects `removed` to have been reset already; the clear inside TakeEmptied then has nothing
  // left to destroy.
  detail_Entities::TakeEmptied(fresh.processList, removed.processList);
  detail_Entities::TakeEmptied(fresh.extraBullets, removed.extraBullets);
  detail_Entities::TakeEmptied(fresh.pushDebuffList, removed.pushDebuffList);
  detail_Entities::TakeEmptied(fresh.hitDebuffList, removed.hitDebuffList);
}

void BulletEntity::Digest(StateDigest& d) const {
  using detail_Entities::DigestVector;
  d.Add(uid.value).Add(caster).Add(target).Add(id).Add(baseId).Add(skillId).Add(createFrame);
  actor.Digest(d);
  d.Add(boomerang.casterUID).Add(boomerang.lineDuration).Add(boomerang.stayTime).Add(boomerang.state);
  d.Add(boomerang.acceSpeed);
  d.Add(arc.target);
  DigestVector(d, arc.targetPos);
  DigestVector(d, arc.dir);
  d.Add(arc.coef).Add(arc.lineDist).Add(static_cast<std::int32_t>(arc.method)).Add(arc.arriveDead);
  d.Add(trace.target).Add(trace.followDeath).Add(trace.skipHit);
  d.Add(precast).Add(time).Add(duration).Add(interval).Add(timeIntv).Add(hitCount).Add(hitMax).Add(tags);
  d.Add(rotation).Add(hitSfx);
  d.Add(static_cast<std::uint64_t>(processList.size()));
  // Entries left empty by unknown names count too, so their number and their places both enter the
  // digest.
  for (const BulletProcess* p : processList) d.Add(p != nullptr);
  d.Add(processConfig != nullptr);
  // Some of these values were already added above; the repeats are part of the sequence, so
  // removing them changes what the digest is fed.
  d.Add(oldStyle).Add(atkType).Add(tags).Add(createFrame).Add(duration).Add(precast).Add(time);
  d.Add(interval).Add(timeIntv).Add(hitCount).Add(hitMax).Add(bounceCount).Add(bounceMax);
  d.Add(damageFinal).Add(hitFinal).Add(criticalFinal).Add(effectRange).Add(pushRange).Add(pushRate);
  d.Add(pushDamageRatio).Add(pushDebuffRate).Add(hitDebuffRate).Add(rotation).Add(damageDisplay);
  for (const auto* list : {&extraBullets, &pushDebuffList, &hitDebuffList}) {
    // Without the sizes, lists {1, 2} and {} would feed the same 1, 2 as {1} and {2}; with them
    // the sequences are 2, 1, 2, 0 and 1, 1, 1, 2.
    d.Add(static_cast<std::uint64_t>(list->size()));
    for (std::int32_t v : *list) d.Add(v);
  }
  DigestValueStore(d, mapping.get());
}

}  // namespace battle
