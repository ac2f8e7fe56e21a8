/*
 * Registers the bullet process classes in the given registry, each under a string key equal to its
 * class name. Bullet rows name a process by such a key, so the strings are part of the data format
 * and not mere labels. The call works on types alone and touches no bullet or world.
 */
#include "battle/bullet/process/BuiltInBulletProcesses.h"

#include "battle/bullet/process/BulletNumberedProcesses.h"
#include "battle/bullet/process/BulletProcesses.h"
#include "battle/core/ProcessRegistry.h"

namespace battle {

// Key and type are tied together only by the line that sets them. Renaming a class leaves its key
// valid, while changing a string cuts off the rows that still use the old one.
void InstallBulletProcesses(ProcessRegistry& registry) {
  registry.Set<Bullet15102>("Bullet15102");
  registry.Set<Bullet15107>("Bullet15107");
  registry.Set<Bullet15108>("Bullet15108");
  // Derived from Bullet15102 but registered on its own, since the two keys must lead to different
  // bonuses.
  registry.Set<Bullet15135>("Bullet15135");
  registry.Set<Bullet2102>("Bullet2102");
  registry.Set<Bullet3006>("Bullet3006");
  registry.Set<BulletBoomerang>("BulletBoomerang");
  registry.Set<BulletBounceOnEdge>("BulletBounceOnEdge");
  registry.Set<BulletBounceOnEdgeWithCount>("BulletBounceOnEdgeWithCount");
  registry.Set<BulletBounceOnHit>("BulletBounceOnHit");
  registry.Set<BulletDamageOnDead>("BulletDamageOnDead");
  registry.Set<BulletDamageOnDead_HitVFXPosOnBullet>("BulletDamageOnDead_HitVFXPosOnBullet");
  registry.Set<BulletDamageOnHit>("BulletDamageOnHit");
  registry.Set<BulletDamageOnHitDontCastDeBuff>("BulletDamageOnHitDontCastDeBuff");
  registry.Set<BulletDamageOnHitSingle>("BulletDamageOnHitSingle");
  registry.Set<BulletFollowTarget>("BulletFollowTarget");
  registry.Set<BulletFollowTargetWithScaleX>("BulletFollowTargetWithScaleX");
  registry.Set<BulletHitOnlyTarget>("BulletHitOnlyTarget");
  registry.Set<BulletModOnFirstHit>("BulletModOnFirstHit");
  registry.Set<BulletModOnHit>("BulletModOnHit");
  registry.Set<BulletPullOnHit>("BulletPullOnHit");
  registry.Set<BulletSectorOnHit>("BulletSectorOnHit");
  registry.Set<BulletSectorOnHit2>("BulletSectorOnHit2");
  registry.Set<BulletSplitChildOnDead>("BulletSplitChildOnDead");
  registry.Set<BulletSplitChildOnDead360>("BulletSplitChildOnDead360");
  registry.Set<BulletSplitChildOnFirstHit>("BulletSplitChildOnFirstHit");
  registry.Set<BulletSplitChildOnFirstHit360>("BulletSplitChildOnFirstHit360");
  registry.Set<BulletSplitChildOnHit>("BulletSplitChildOnHit");
  registry.Set<BulletSplitChildOnHit360>("BulletSplitChildOnHit360");
  registry.Set<BulletSummonPet>("BulletSummonPet");
  // The summoning variants share one base for creating the pet, yet each needs its own key because
  // they override OnStart.
  registry.Set<BulletSummonPetRandom>("BulletSummonPetRandom");
  registry.Set<BulletSummonPetWithSkills>("BulletSummonPetWithSkills");
  registry.Set<BulletXBubble>("BulletXBubble");
  registry.Set<BulletXChannelTarget>("BulletXChannelTarget");
}

}  // namespace battle
