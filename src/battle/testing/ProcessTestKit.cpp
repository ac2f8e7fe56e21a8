#include "battle/testing/ProcessTestKit.h"

#include <cmath>

#include "battle/buff/BuiltInBuffProcesses.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/process/BuiltInBulletProcesses.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/skill/process/BuiltInSkillProcesses.h"
#include "battle/testing/BulletTestKit.h"

namespace battle::testkit {

namespace detail_ProcessTestKit {
bool Aimable(const Actor& a, bool air) {
  return a.status.Get(StatusTag::Dead) < 1 && a.hp.val > 0 && a.status.Get(StatusTag::NoAimed) < 1 &&
         a.status.Get(StatusTag::NoAimed2) < 1 && a.status.Get(StatusTag::NpcOnly) < 1 &&
         (air || !HasFlag(a.tags, UnitTag::Air));
}

float Sq(platform::Vector3 a, platform::Vector3 b) { return (a - b).SqrMagnitude(); }

std::int32_t Nearest(BattleWorld& w, platform::Vector3 pos, float range, bool air, float minY) {
  std::int32_t best = -1;
  float bestD = range * range + 0.001f;
  for (int i = 0; i < w.enemyList.Count(); ++i) {
    const Actor& a = w.enemyList.Ref(i).actor;
    if (!Aimable(a, air) || a.body.pos.y < minY) continue;
    const float d = Sq(a.body.pos, pos);
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

std::int32_t Lowest(BattleWorld& w, bool air, float maxY, float minY) {
  std::int32_t best = -1;
  float bestY = maxY;
  for (int i = 0; i < w.enemyList.Count(); ++i) {
    const Actor& a = w.enemyList.Ref(i).actor;
    if (!Aimable(a, air) || a.body.pos.y < minY) continue;
    if (a.body.pos.y < bestY) {
      bestY = a.body.pos.y;
      best = i;
    }
  }
  return best;
}

std::int32_t RandomOne(BattleWorld& w, platform::Vector3 pos, float range, bool air, float minY) {
  std::int32_t best = -1;
  float bestK = -1;
  for (int i = 0; i < w.enemyList.Count(); ++i) {
    const Actor& a = w.enemyList.Ref(i).actor;
    if (!Aimable(a, air) || a.body.pos.y < minY || Sq(a.body.pos, pos) > range * range) continue;
    const float k = static_cast<float>(w.random->Next(2147483647));
    if (k > bestK) {
      bestK = k;
      best = i;
    }
  }
  return best;
}
}  // namespace detail_ProcessTestKit

ProcessServices PlainAimServices() {
  using namespace detail_ProcessTestKit;
  ProcessServices s;
  s.FindEnemy = [](BattleWorld& w, std::int32_t aim, platform::Vector3 pos, float range, bool air, float minY) {
    switch (aim) {
      case aim_mode::Nearest: return Nearest(w, pos, range, air, minY);
      case aim_mode::Random: return RandomOne(w, pos, range, air, minY);
      case aim_mode::MinY: return Lowest(w, air, pos.y + range, minY);
      default: return -1;
    }
  };
  s.FindNearestEnemy = &Nearest;
  s.FindMinYEnemy = &Lowest;
  s.FindAllEnemy = [](BattleWorld& w, std::vector<std::int32_t>& result, bool air, float maxY, float minY) {
    result.clear();
    for (int i = 0; i < w.enemyList.Count(); ++i) {
      const Actor& a = w.enemyList.Ref(i).actor;
      if (Aimable(a, air) && a.body.pos.y >= minY && a.body.pos.y < maxY) result.push_back(i);
    }
    return !result.empty();
  };
  return s;
}

ProcessRegistry ProcessTestRegistry(std::shared_ptr<std::vector<std::string>> bulletLog) {
  ProcessRegistry registry = BuffTestRegistry();
  InstallSkillProcesses(registry);
  InstallBulletProcesses(registry);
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

ProcessTestBed::ProcessTestBed(std::function<void(InMemoryBattleTables&)> rows,
                               std::function<void(BattleWorldBuilder&)> edit)
    : ProcessTestBed(std::move(rows), std::move(edit), detail_ProcessTestKit::NewProcessTestLog()) {}

ProcessTestBed::ProcessTestBed(std::function<void(InMemoryBattleTables&)> rows,
                               std::function<void(BattleWorldBuilder&)> edit,
                               std::shared_ptr<std::vector<std::string>> log)
    : BuffTestBed(std::move(rows),
                  [edit, log](BattleWorldBuilder& builder) {
                    builder.Processes(ProcessTestRegistry(log));
                    if (edit) edit(builder);
                  }),
      bulletLog_(std::move(log)) {}

int ProcessTestBed::BulletHooks(const std::string& hook) const {
  int n = 0;
  for (const std::string& line : *bulletLog_) n += line.find(hook) != std::string::npos ? 1 : 0;
  return n;
}

SkillData& ProcessTestBed::AddSkill(Actor& owner, const std::string& process,
                                    const std::vector<std::int32_t>& bulletIds, std::int32_t skillId) {
  if (!owner.skilList) {
    owner.skilList = std::make_shared<core::RefStructList<SkillData>>(8, &SkillData::Reset, &SkillData::Reindex);
  }
  SkillData& skill = owner.skilList->AddRef();
  skill.id = skillId;
  skill.uid = owner.uid.WithSub(owner.skilList->Count() - 1);
  skill.process = World().processManager->Get<SkillProcess>(process);
  for (std::int32_t id : bulletIds) {
    BulletRow* row = BulletHelper::GetCachedConfig(World(), id);
    if (!row) continue;
    auto it = World().bulletConfigCache.find(id);
    skill.bulletList.push_back(it->second);
  }
  skill.chargeMax = 1;
  return skill;
}

std::vector<BulletEntity*> ProcessTestBed::HeroBullets() {
  std::vector<BulletEntity*> out;
  for (int i = 0; i < World().heroBulletList.Count(); ++i) out.push_back(&World().heroBulletList.Ref(i));
  return out;
}

float ProcessTestBed::Heading(const BulletEntity& bullet) {
  const platform::Vector3 d = bullet.actor.move.dir;
  return std::atan2(d.y, d.x) * 57.29578f;
}

}  // namespace battle::testkit
