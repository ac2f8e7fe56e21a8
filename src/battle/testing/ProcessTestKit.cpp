/*
 * Sets up a battle world in which skill and bullet processes can be run by hand and their effects
 * read back. The bed hands its base a registry holding the real process factories plus a bullet
 * recorder, and shares one log with that recorder. A test then adds a skill with AddSkill, calls
 * its process, and looks at HeroBullets or the log. Aiming goes through service slots that forward
 * to AimHelper with the enemy list of the world they are called with.
 */
#include "battle/testing/ProcessTestKit.h"

#include <cmath>

#include "battle/buff/BuiltInBuffProcesses.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/process/BuiltInBulletProcesses.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/skill/AimHelper.h"
#include "battle/skill/process/BuiltInSkillProcesses.h"
#include "battle/testing/BulletTestKit.h"

namespace battle::testkit {

// The lambdas capture nothing and take the world as an argument, so one set of services serves
// whichever world calls it.
ProcessServices PlainAimServices() {
  // The aiming rules themselves, without the damage slot (tests that deal damage fill it).
  ProcessServices s;
  s.FindEnemy = [](BattleWorld& w, std::int32_t aim, platform::Vector3 pos, float range, bool air, float minY) {
    // The world's own random source is passed on, so a draw made while aiming advances the same
    // sequence the rest of the battle uses.
    return AimHelper::FindEnemy(aim, w.enemyList, pos, range, air, *w.random, minY);
  };
  s.FindNearestEnemy = [](BattleWorld& w, platform::Vector3 pos, float range, bool air, float minY) {
    return AimHelper::FindNearestEnemy(w.enemyList, pos, range, air, minY);
  };
  s.FindMinYEnemy = [](BattleWorld& w, bool air, float maxY, float minY) {
    return AimHelper::FindMinYEnemy(w.enemyList, air, maxY, minY);
  };
  s.FindAllEnemy = [](BattleWorld& w, std::vector<std::int32_t>& result, bool air, float maxY, float minY) {
    return AimHelper::FindAllEnemy(&result, w.enemyList, air, maxY, minY);
  };
  s.GetRandomPosYAxis = &AimHelper::GetRandomPosYAxis;
  s.GetRandomX = &AimHelper::GetRandomX;
  s.GetMaxDensityPos = [](BattleWorld& w, bool air, float effectRange, float maxY, float minY) {
    return AimHelper::GetMaxDensityPos(w, w.enemyList, air, effectRange, maxY, minY);
  };
  return s;
}

ProcessRegistry ProcessTestRegistry(std::shared_ptr<std::vector<std::string>> bulletLog) {
  ProcessRegistry registry = BuffTestRegistry();
  InstallSkillProcesses(registry);
  InstallBulletProcesses(registry);
  // The factory holds its own share of the log, so recorders made late in a test still have a live
  // log to write to.
  registry.Add("RecordingBulletA", "Game.Battle.Test", ProcessFamily::Bullet,
               [bulletLog](BattleWorld& world) -> std::unique_ptr<ProcessBase> {
                 return std::make_unique<BulletHookRecorder>(world, "A", bulletLog);
               });
  return registry;
}

namespace detail_ProcessTestKit {
// Made before the bed's base, which builds the world with the registry.
std::shared_ptr<std::vector<std::string>> NewProcessTestLog() { return std::make_shared<std::vector<std::string>>(); }
}  // namespace detail_ProcessTestKit

// Base classes are initialised before members, so bulletLog_ could not yet be handed to the
// registry. Delegating with a ready log as a parameter gets round that order.
ProcessTestBed::ProcessTestBed(std::function<void(InMemoryBattleTables&)> rows, std::function<void(BattleWorldBuilder&)> edit)
    : ProcessTestBed(std::move(rows), std::move(edit), detail_ProcessTestKit::NewProcessTestLog()) {}

ProcessTestBed::ProcessTestBed(std::function<void(InMemoryBattleTables&)> rows, std::function<void(BattleWorldBuilder&)> edit,
                               std::shared_ptr<std::vector<std::string>> log)
    : BuffTestBed(std::move(rows),
                  [edit, log](BattleWorldBuilder& builder) {
                    // The test's edit runs after the default registry is set, so it has the last
                    // word on the builder. It may be empty, and calling an empty std::function
                    // would throw.
                    builder.Processes(ProcessTestRegistry(log));
                    if (edit) edit(builder);
                  }),
      bulletLog_(std::move(log)) {}

int ProcessTestBed::BulletHooks(const std::string& hook) const {
  int n = 0;
  // A line counts once if it contains the text anywhere, so a hook name that is part of a longer
  // one also matches: "Update" would count a line holding "FixedUpdate".
  for (const std::string& line : *bulletLog_) n += line.find(hook) != std::string::npos ? 1 : 0;
  return n;
}

SkillData& ProcessTestBed::AddSkill(Actor& owner, const std::string& process, const std::vector<std::int32_t>& bulletIds,
                                    std::int32_t skillId) {
  // The list is made on the first skill only; later calls append to it.
  if (!owner.skilList) {
    owner.skilList = std::make_shared<core::RefStructList<SkillData>>(8, &SkillData::Reset, &SkillData::Reindex);
  }
  SkillData& skill = owner.skilList->AddRef();
  skill.id = skillId;
  // The sub number is the index of the new entry, so it must be taken after AddRef: the first
  // skill gets 0, the third gets 2.
  skill.uid = owner.uid.WithSub(owner.skilList->Count() - 1);
  skill.process = World().processManager->Get<SkillProcess>(process);
  for (std::int32_t id : bulletIds) {
    // The lookup comes first because the loop relies on it to leave the row in bulletConfigCache,
    // whose entry is what the skill stores. Ids without a row are skipped: {3001, 9999} with only
    // 3001 known gives one bullet.
    config::Bullet* row = BulletHelper::GetCachedConfig(World(), id);
    if (!row) continue;
    auto it = World().bulletConfigCache.find(id);
    skill.bulletList.push_back(it->second);
  }
  skill.chargeMax = 1;
  return skill;
}

std::vector<BulletEntity*> ProcessTestBed::HeroBullets() {
  std::vector<BulletEntity*> out;
  // The pointers refer into the world's list, so read them before further steps add or remove
  // bullets.
  for (int i = 0; i < World().heroBulletList.Count(); ++i) out.push_back(&World().heroBulletList.Ref(i));
  return out;
}

float ProcessTestBed::Heading(const BulletEntity& bullet) {
  const platform::Vector3 d = bullet.actor.move.dir;
  // The factor is degrees per radian. Direction (0, 1) gives 90 and (0, -1) gives -90; the length
  // and z do not matter.
  return std::atan2(d.y, d.x) * 57.29578f;
}

}  // namespace battle::testkit
