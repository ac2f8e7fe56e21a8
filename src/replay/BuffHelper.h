// The replay's buff rules: making a buff entity, its effect on the owner (buff
// list, control status, shield), its count and value changes, and its effects
// (attached or free, shared by group, the end and work effects).
//
//   replay::BuffEntity* b = replay::BuffHelper::CreateBuff(world, uid, row, ownerUid, camp, nullptr, nullptr);
//   replay::BuffHelper::UpdateBuffValue(world, *b, 300);   // a shield of 300: "+300" in the shield style
#pragma once

#include <cstdint>
#include <memory>

namespace config {
class CombatBuff;
}
namespace battle {
class IModelObject;
}

namespace replay {

class BuffEntity;
class BuffProcess;
class IBuffParams;
class ICombatWorld;
class IRole;

class BuffHelper {
 public:
  // Without a process given, the one the row's Canvas names (may be none).
  static BuffEntity* CreateBuff(ICombatWorld& world, std::int32_t uid, const config::CombatBuff* config, std::int32_t targetId,
                                std::int32_t camp, BuffProcess* process, std::unique_ptr<IBuffParams> params);
  static void ApplyBuffEffect(ICombatWorld& world, BuffEntity& entity);
  static void RemoveBuffEffect(ICombatWorld& world, BuffEntity& entity);
  static void ApplyBuffValue(ICombatWorld& world, IRole& owner, BuffEntity& entity);
  static void ApplyBuffCount(ICombatWorld& world, BuffEntity& entity, std::int32_t count);
  static void UpdateBuffValue(ICombatWorld& world, BuffEntity& entity, double value);
  static std::shared_ptr<battle::IModelObject> AddVfx(ICombatWorld& world, BuffEntity& entity, bool attach);
  static void PlayEndVfx(ICombatWorld& world, BuffEntity& entity);
  static void PlayWorkVfx(ICombatWorld& world, BuffEntity& entity);
  // The role carrying the buff; none when missing or not a role.
  static IRole* Owner(ICombatWorld& world, const BuffEntity& entity);
};

}  // namespace replay
