/*
 * Connects the unit code to the battle core in two independent steps: one registers the system
 * classes under their names, the other fills the hook table used to set up a world. The hooks
 * mostly adapt signatures, unpacking an actor or start record into the arguments the helpers take.
 * They capture nothing, so whatever they work on arrives as an argument and one table can serve
 * several worlds.
 */
#include "battle/units/InstallUnits.h"

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/BattleWorld.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/EnemyMoveSystem2.h"
#include "battle/units/EnemySystems.h"
#include "battle/units/HUDHelper.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/PetSystems.h"
#include "battle/units/PlayerBulletSystem.h"
#include "battle/units/PlayerHelper.h"
#include "battle/units/PlayerSystems.h"

namespace battle {

// Each name is a plain string that repeats the class name, so renaming a class does not change the
// name it is registered under.
void InstallUnitSystems(BattleSystemRegistry& r) {
  r.Register<PetProcessSystem>("PetProcessSystem");
  r.Register<PlayerBuffSystem>("PlayerBuffSystem");
  r.Register<RoleSkillSystem>("RoleSkillSystem");
  r.Register<PlayerBulletSystem>("PlayerBulletSystem");
  r.Register<PlayerCollectSystem>("PlayerCollectSystem");
  r.Register<PlayerLevelUpSystem>("PlayerLevelUpSystem");
  r.Register<EnemySpawnSystem>("EnemySpawnSystem");
  r.Register<EnemyProcessSystem>("EnemyProcessSystem");
  r.Register<EnemyBuffSystem>("EnemyBuffSystem");
  r.Register<EnemySkillSystem>("EnemySkillSystem");
  r.Register<EnemyCheckObstacleSystem>("EnemyCheckObstacleSystem");
  r.Register<EnemyBulletSystem>("EnemyBulletSystem");
  r.Register<EnemyHPChangeSystem>("EnemyHPChangeSystem");
  r.Register<EnemyDeathSystem>("EnemyDeathSystem");
  r.Register<PetHPChangeSystem>("PetHPChangeSystem");
  r.Register<PetDeathSystem>("PetDeathSystem");
  r.Register<PlayerHPChangeSystem>("PlayerHPChangeSystem");
  r.Register<PlayerSkillBuildSystem>("PlayerSkillBuildSystem");
  r.Register<EnemyMoveSystem2>("EnemyMoveSystem2");
  r.Register<CameraSystem>("CameraSystem");
  r.Register<MapSystem>("MapSystem");
  r.Register<HUDSystem>("HUDSystem");
}

void InstallUnitHooks(BattleHooks& h) {
  h.CreatePlayer = [](BattleWorld& world, PlayerEntity& player, platform::Vector3 pos, double hpMax, double hp,
                      const std::string& modelRes) { PlayerHelper::CreatePlayer(world, player, pos, hpMax, hp, modelRes); };
  h.InitWallSkill = [](BattleWorld&, PlayerEntity& player) { PlayerHelper::InitWallSkill(player); };
  // Uses the overload that takes the place from the map's battlePos, and the attributes that come
  // with the start record.
  h.CreateHero = [](BattleWorld& world, std::int32_t index, const BattleHeroInfo& info) {
    HeroHelper::CreateHero(world, index, info, info.attribute);
  };
  h.InitHeroSkills = [](BattleWorld& world, std::int32_t heroId, const std::vector<std::int32_t>& extra) {
    // The hook's list is a reference, so the pointer is never null here; an empty list simply
    // grants nothing extra.
    HeroHelper::InitHeroSkills(world, heroId, &extra);
  };
  h.UpdatePlayerAttack = &PlayerHelper::UpdatePlayerAttack;
  h.InitPlayerEnergy = &PlayerHelper::InitPlayerEnergy;
  h.CreateModel = [](BattleWorld& world, Actor& actor, const std::string& res) {
    ModelHelper::Create(world, actor.model, res, actor.body);
  };
  h.GenerateSpawnPlan = [](BattleWorld& world) {
    // The plan is stored in the world first, because the next call works on that stored plan.
    world.npcSpawnBuildData = NpcSpawnHelper::GenerateBuildData(world, world.map.mapId);
    NpcSpawnHelper::CollectMapNpcs(world, *world.npcSpawnBuildData);
  };
  h.PresetEnemyNpcs = &NpcHelper::PresetEnemyNpcs;
  h.CreateMapNpc = [](BattleWorld& world, std::int32_t npcId) {
    // Map NPCs join the pet list with the id type Pet, not the enemies.
    return NpcHelper::CreateNpc(world.petList, world, IDType::Pet, npcId, 0, platform::Vector3::Zero(), platform::Vector3::Zero(),
                                0, false, 0);
  };
}

}  // namespace battle
