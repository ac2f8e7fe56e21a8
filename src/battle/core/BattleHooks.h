// The operations of the unit and rule parts of the battle (the wall, heroes,
// skills, buffs, drops, waves, graphs, models, auto battle, the verifier) that
// the core calls: the steps of world set-up, in the order BattleWorld::Init
// names them, and the graph events the actor rules post. An empty slot is
// skipped. Each part fills its own slots in `Installed()` at start-up; a test
// can give a world its own.
//
//   battle::BattleHooks& hooks = battle::BattleHooks::Installed();
//   hooks.CreateHero = &HeroHelper::CreateHeroAtSeat;
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/BattleEnums.h"
#include "battle/core/UID.h"
#include "platform/engine/Vector.h"

namespace pbproto {
class BattleDropRule;
}

namespace config {
class Buff;
}  // namespace config

namespace battle {

class BattleWorld;
class AutoBattleData;
class SkillBuildDataBase;
struct Actor;
struct PlayerEntity;
struct BattleHeroInfo;
struct BuffData;

struct BattleHooks {
  // The battle's skin overrides (channel 1) are dropped.
  std::function<void(BattleWorld&)> ClearSkinChannel;
  // The auto-battle state; none given: a plain AutoBattleData.
  std::function<std::shared_ptr<AutoBattleData>(BattleWorld&)> CreateAutoBattleData;
  // The verifier of every battle but the idle one.
  std::function<void(BattleWorld&)> CreateVerifier;
  // The server's drop rules of the stage as loot keys (type 1 enemies, 2 bosses).
  std::function<std::vector<std::int64_t>(BattleWorld&, const std::vector<pbproto::BattleDropRule>&, std::int32_t mapId,
                                          std::int32_t type)>
      ParseMapDropStr;
  // The wave plan of the map and its map NPCs.
  std::function<void(BattleWorld&)> GenerateSpawnPlan;
  // The graph manager of the world.
  std::function<void(BattleWorld&)> CreateFSMManager;
  // Builds the wall at pos with its HP and model.
  std::function<void(BattleWorld&, PlayerEntity&, platform::Vector3 pos, double hpMax, double hp, const std::string& modelRes)>
      CreatePlayer;
  // Adds (or levels) a skill in the owner's skill list.
  std::function<void(BattleWorld&, Actor& owner, std::int32_t skillId, std::int32_t level, bool init)> AddOrUpgradeSkill;
  std::function<void(BattleWorld&, PlayerEntity&)> InitWallSkill;
  std::function<bool(BattleWorld&, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute, Actor& owner,
                     const config::Buff& config, float duration, float delay, std::int32_t inMidCaster)>
      AddBuffX;
  // Creates the hero of start-data position `index`.
  std::function<void(BattleWorld&, std::int32_t index, const BattleHeroInfo& info)> CreateHero;
  std::function<void(BattleWorld&, std::int32_t heroId, const std::vector<std::int32_t>& skillList)> InitHeroSkills;
  std::function<void(BattleWorld&)> UpdatePlayerAttack;
  std::function<void(BattleWorld&)> InitPlayerEnergy;
  // Makes the unit's model from a resource at its body.
  std::function<void(BattleWorld&, Actor& actor, const std::string& modelRes)> CreateModel;
  // The card-offer build state from the skills that may be offered.
  std::function<std::shared_ptr<SkillBuildDataBase>(BattleWorld&, const std::vector<std::int32_t>& skillIds)>
      GenerateSkillBuildData;
  // The game speed of the speed button the player last chose; none given: 1.
  std::function<float(BattleWorld&)> GetSpeedValue;
  // Whether the battle runs in the battle scene (its music plays only there);
  // none given: every battle but the idle one.
  std::function<bool(BattleWorld&)> InBattleScene;
  // Starts the skills of every hero (their processes' OnStart) and announces the cards.
  std::function<void(BattleWorld&)> StartHeroSkills;
  // Preloads the model pools and graphs of the wave plan's NPCs.
  std::function<void(BattleWorld&)> PresetEnemyNpcs;
  // Creates one map decoration unit (kind Pet) at the origin.
  std::function<UID(BattleWorld&, std::int32_t npcId)> CreateMapNpc;

  // Starts the buff's behaviour graph at an event (the HPLock event of a fired HP lock).
  std::function<void(BattleWorld&, BuffData& buff, GameBuffEvent event)> PostBuffGraphEvent;

  // The slots that the parts installed at start-up.
  static BattleHooks& Installed();
};

}  // namespace battle
