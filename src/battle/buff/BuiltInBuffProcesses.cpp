/*
 * Binds the names of buff processes to their classes in the registry and fills the AddBuffX hook
 * with a call into BuffHelper. Both functions only write into the object they are given and keep
 * no state of their own.
 */
#include "battle/buff/BuiltInBuffProcesses.h"

#include "battle/buff/BuffBulletProcesses.h"
#include "battle/buff/BuffChainProcesses.h"
#include "battle/buff/BuffDamageProcesses.h"
#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffShieldAndMoveProcesses.h"
#include "battle/buff/BuffWithAttributeProcess.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/ProcessRegistry.h"

namespace battle {

// The string is the key and the template argument is the class. The compiler does not compare the
// two, so renaming a class leaves its key as it was until the string is edited too.
void InstallBuffProcesses(ProcessRegistry& registry) {
  registry.Set<Buff6005>("Buff6005");
  registry.Set<Buff6006>("Buff6006");
  registry.Set<Buff13002>("Buff13002");
  registry.Set<Buff16102>("Buff16102");
  registry.Set<Buff16110>("Buff16110");
  registry.Set<Buff16135>("Buff16135");
  registry.Set<Buff2108>("Buff2108");
  registry.Set<Buff22004>("Buff22004");
  registry.Set<Buff24008>("Buff24008");
  registry.Set<Buff91000>("Buff91000");
  registry.Set<BuffAddShield>("BuffAddShield");
  registry.Set<BuffBurning>("BuffBurning");
  registry.Set<BuffCastBulletOnMaxCount>("BuffCastBulletOnMaxCount");
  registry.Set<BuffChangeOnDead>("BuffChangeOnDead");
  registry.Set<BuffChangeOnMaxCount>("BuffChangeOnMaxCount");
  registry.Set<BuffDamageHPMaxPctOnInterval>("BuffDamageHPMaxPctOnInterval");
  registry.Set<BuffDamageOnInterval>("BuffDamageOnInterval");
  registry.Set<BuffShieldMonitor>("BuffShieldMonitor");
  registry.Set<BuffTauntByBullet>("BuffTauntByBullet");
  registry.Set<BuffXBubble>("BuffXBubble");
  registry.Set<BuffXShootAgain>("BuffXShootAgain");
  registry.Set<BuffXSunflower>("BuffXSunflower");
  // Gives the plain attribute behaviour a name of its own; the base class BuffWithAttributeProcess
  // is not registered here.
  registry.Set<StaticBuffProcess>("StaticBuffProcess");
}

void InstallBuffHooks(BattleHooks& hooks) {
  // The lambda captures nothing and gets the world with each call, so the hook is not tied to one
  // battle.
  hooks.AddBuffX = [](BattleWorld& world, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute, Actor& owner,
                      const config::Buff& config, float duration, float delay, std::int32_t inMidCaster) {
    return BuffHelper::AddBuffX(world, casterUID, casterAttribute, owner, config, duration, delay, inMidCaster);
  };
}

}  // namespace battle
