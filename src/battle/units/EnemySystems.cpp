#include "battle/units/EnemySystems.h"

#include <algorithm>

#include "battle/buff/BuffHelper.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/Processes.h"
#include "battle/core/ShieldHelper.h"
#include "battle/core/StatsData.h"
#include "battle/skill/SkillHelper.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/MoveHelper.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/UnitRules.h"
#include "net/messages/battle.pb.h"

namespace battle {

namespace detail_EnemySystems {
// The enemy list's records and count as a pass last read them. Only a call
// out of the pass (a process, a buff or skill graph, a service, a sound or an
// effect) can add or remove enemies, so the passes read them again after
// each such call instead of at every record: the common record costs no
// reload of the list, and the passes step a pointer along the records (set
// again from the index after a call) rather than multiply the index by the
// record's size.
struct EnemyCursor {
  explicit EnemyCursor(core::RefStructList<NpcEntity>& enemies) : list(enemies) { Refresh(); }
  void Refresh() {
    raw = list.GetRawBuffer();
    count = list.Count();
  }
  core::RefStructList<NpcEntity>& list;
  NpcEntity* raw = nullptr;
  int count = 0;
};
}  // namespace detail_EnemySystems

// ---- spawning ----------------------------------------------------------------

void EnemySpawnSystem::OnStart() {
  world_->currentMaxWave = 0;
  world_->nextWaveStartTime = 0;
  InitMaxWave();
}

void EnemySpawnSystem::InitMaxWave() {
  std::int32_t maxWave = 0;
  const NpcSpawnBuildData* data = world_->npcSpawnBuildData.get();
  if (data && data->cacheWaveTable) {
    for (const config::MapWave& row : data->cacheWaveTable->RawData()) maxWave = std::max(maxWave, row.Wave);
  }
  world_->maxWave = maxWave;
}

void EnemySpawnSystem::OnUpdate(float) {
  BattleWorld& world = *world_;
  const platform::Vector3 wall = world.player().actor.body.pos;
  NpcSpawnHelper::EnemySpawnByTime(world, platform::Vector2(wall.x, wall.y));
  NpcSpawnHelper::SetNextWaveTime(world);
  const UnitServices& services = UnitServices::Installed();
  const bool verifier = static_cast<bool>(services.ReportWave);
  waveReports_.clear();
  NpcSpawnBuildData* data = world.npcSpawnBuildData.get();
  if (!data) return;
  const std::size_t count = std::min(data->spawnId.size(), data->spawnPos.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::int32_t npcId = NpcSpawnHelper::ResolveNpcId(world, data->spawnId[i]);
    const std::int32_t wave = i < data->waveId.size() ? data->waveId[i] : 0;
    const platform::Vector3 pos(data->spawnPos[i].x, data->spawnPos[i].y, 0);
    const platform::Vector3 dir = NpcSpawnHelper::GetDir(*data, wave);
    const UID slot = NpcHelper::CreateNpc(world, npcId, pos, dir, wave);
    if (slot.value >= 0 && world.stats) ++world.stats->enemiesSpawned;
    if (slot.value >= 0 && verifier && slot.value < world.enemyList.Count()) {
      WaveNpcReport report;
      report.npcID = npcId;
      report.waveID = wave;
      report.x = pos.x;
      report.y = pos.y;
      report.npcUid = world.enemyList.Ref(slot.value).uid.RealUid();
      waveReports_.push_back(report);
    }
  }
  if (verifier) services.ReportWave(world, waveReports_);
}

// ---- process and life time -------------------------------------------------

void EnemyProcessSystem::OnUpdate(float deltaTime) {
  BattleWorld& world = *world_;
  if (!TimeLordHelper::IsNull(world.timeLord)) return;
  const UnitServices& services = UnitServices::Installed();
  detail_EnemySystems::EnemyCursor enemies(world.enemyList);
  NpcEntity* e = enemies.raw;
  for (int i = 0; i < enemies.count; ++i, ++e) {
    e->runTime += deltaTime;
    if (e->process) {
      e->process->OnUpdate(*e, deltaTime);
      enemies.Refresh();
      if (i >= enemies.count) break;
      e = enemies.raw + i;
    }
    if (e->duration <= 0) continue;
    e->duration -= deltaTime;
    if (e->duration > 0) continue;
    // Old age: no kill is counted and nothing drops. A dead enemy waiting for
    // its removal dies of old age a second time, as graph content expects.
    UnitRules::MarkDead(e->actor);
    if (e->process) e->process->OnDead(*e);
    if (i < world.enemyList.Count() && services.RemoveBuffOnDead) {
      services.RemoveBuffOnDead(world, world.enemyList.Ref(i).actor);
    }
    enemies.Refresh();
    e = enemies.raw + i;
  }
}

// ---- buffs -------------------------------------------------------------------

void EnemyBuffSystem::OnUpdate(float deltaTime) {
  BattleWorld& world = *world_;
  const bool runAll = TimeLordHelper::IsNull(world.timeLord);
  const bool showVfx = VfxLordHelper::IsNull(world.vfxLord);
  detail_EnemySystems::EnemyCursor enemies(world.enemyList);
  NpcEntity* e = enemies.raw;
  for (int i = 0; i < enemies.count; ++i, ++e) {
    Actor& actor = e->actor;
    // Most enemies hold no buff: TickBuffs' own first test, without the call.
    if (!actor.buffList || actor.buffList->Count() == 0) continue;
    UnitRules::TickBuffs(world, actor, deltaTime, runAll, showVfx);
    enemies.Refresh();
    e = enemies.raw + i;
  }
}

// ---- skills --------------------------------------------------------------------

void EnemySkillSystem::OnUpdate(float deltaTime) {
  BattleWorld& world = *world_;
  if (!TimeLordHelper::IsNull(world.timeLord)) return;
  const UnitServices& services = UnitServices::Installed();
  detail_EnemySystems::EnemyCursor enemies(world.enemyList);
  NpcEntity* e = enemies.raw;
  for (int i = 0; i < enemies.count; ++i, ++e) {
    Actor& actor = e->actor;
    // An enemy with no skill and no push result has nothing to do here, dead or
    // alive: this is read first, as it lies on fewer cache lines than the status and HP.
    if (actor.pushResult.id == 0 && (!actor.skilList || actor.skilList->Count() == 0)) continue;
    if (actor.status.IsDead() || actor.hp.val <= 0) continue;
    if (actor.skilList) {
      // The skill list stays where it is; the owner's record moves when a skill makes enemies (a
      // summon), so it is read again before each call.
      auto& skills = *actor.skilList;
      for (int k = skills.Count() - 1; k >= 0; --k) {
        if (k >= skills.Count()) continue;
        SkillData& skill = skills.Ref(k);
        if (!skill.process) continue;
        enemies.Refresh();
        if (i >= enemies.count) break;
        skill.process->OnUpdate(skill, enemies.raw[i].actor, deltaTime);
      }
    }
    enemies.Refresh();
    if (i >= enemies.count) break;
    e = enemies.raw + i;
    if (e->actor.pushResult.id != 0) {
      if (e->actor.skilList && services.StartSkillGraph) {
        auto& skills = *e->actor.skilList;
        for (int k = 0; k < skills.Count(); ++k) {
          services.StartSkillGraph(world, skills.Ref(k), enemies.raw[i].actor, GameSkillEvent::PushResult);
          enemies.Refresh();
          if (i >= enemies.count) return;
        }
      }
      e = enemies.raw + i;
      e->actor.pushResult.Reset();
    }
  }
}

void EnemyCheckObstacleSystem::OnUpdate(float) {
  BattleWorld& world = *world_;
  if (!TimeLordHelper::IsNull(world.timeLord)) return;
  const UnitServices& services = UnitServices::Installed();
  detail_EnemySystems::EnemyCursor enemies(world.enemyList);
  NpcEntity* e = enemies.raw;
  for (int i = 0; i < enemies.count; ++i, ++e) {
    Actor& actor = e->actor;
    // The result first: most enemies have none, and it saves reading their status and HP.
    if (actor.checkObstacleResult.id == 0 || actor.status.IsDead() || actor.hp.val <= 0) continue;
    if (actor.buffList && services.StartBuffGraph) {
      // A buff's graph may make enemies and move the owner's record: it is read again after each.
      auto& buffs = *actor.buffList;
      for (int k = buffs.Count() - 1; k >= 0; --k) {
        if (k >= buffs.Count()) continue;
        services.StartBuffGraph(world, buffs.Ref(k), enemies.raw[i].actor, GameBuffEvent::CheckObstacle);
        enemies.Refresh();
        if (i >= enemies.count) return;
      }
    }
    e = enemies.raw + i;
    e->actor.checkObstacleResult = CheckObstacleResult();
  }
}

// ---- enemy bullets ------------------------------------------------------------

void EnemyBulletSystem::OnUpdate(float deltaTime) {
  BattleWorld& world = *world_;
  if (!TimeLordHelper::IsNull(world.timeLord)) return;
  const UnitServices& services = UnitServices::Installed();
  auto& bullets = world.enemyBulletList;
  for (int i = 0; i < bullets.Count();) {
    // The bullet's record, read again after every call out of the pass: a process may add
    // bullets and so move the list's storage.
    const auto at = [&bullets, i]() -> BulletEntity& { return bullets.Ref(i); };
    BulletEntity* bullet = &at();
    const auto eachProcess = [&](auto&& call) {
      for (std::size_t k = 0; k < bullet->processList.size(); ++k) {
        if (BulletProcess* p = bullet->processList[k]) {
          call(*p, *bullet);
          bullet = &at();
        }
      }
    };
    float s = deltaTime;
    if (bullet->precast > 0) {
      bullet->time += s;
      if (bullet->time < bullet->precast) {
        ++i;
        continue;
      }
      s = bullet->time - bullet->precast;
      bullet->precast = 0;
      bullet->time = 0;
      UnitRules::StartBullet(world, *bullet, false);
      bullet = &at();
    }
    if (bullet->duration > 0) {
      bullet->time += s;
      if (bullet->time >= bullet->duration) UnitRules::MarkDead(bullet->actor);
    }
    if (services.UpdateBulletPath) {
      services.UpdateBulletPath(world, *bullet, bullet->time, deltaTime);
      bullet = &at();
    }
    eachProcess([s](BulletProcess& p, BulletEntity& b) { p.OnUpdate(b, s); });
    bool ready = true;
    if (bullet->interval > 0) {
      bullet->timeIntv -= s;
      if (bullet->timeIntv > 0) {
        ready = false;
      } else {
        bullet->timeIntv = bullet->interval;
      }
    }
    Actor& target = world.player().actor;
    if (ready && !bullet->actor.status.IsDead()) {
      const bool hit = BulletHelper::CheckHitPlayer(world, *bullet, target);
      // A custom hit test may have moved the bullet list: the record as it stands now.
      bullet = &at();
      if (hit) {
        if (target.status.Get(config::StatusTag::NoBulletHit) <= 0) bullet->hitCount += 1;
        eachProcess([&target](BulletProcess& p, BulletEntity& b) { p.OnHit(b, target); });
        if (bullet->hitMax >= 1 && bullet->hitCount >= bullet->hitMax) UnitRules::MarkDead(bullet->actor);
      }
    }
    if (!bullet->actor.status.IsDead()) {
      MoveHelper::Forward(s, bullet->actor.body, bullet->actor.move, bullet->rotation);
      MoveHelper::Accelerate(s, bullet->actor.move);
      ModelHelper::Sync(world, bullet->actor, true);
      ++i;
      continue;
    }
    eachProcess([](BulletProcess& p, BulletEntity& b) { p.OnDead(b); });
    if (bullets.Ref(i).actor.status.IsDead()) {
      bullets.RemoveAt(i);
    } else {
      ++i;
    }
  }
}

// ---- HP and kills ----------------------------------------------------------------

void EnemyHPChangeSystem::OnUpdate(float) {
  BattleWorld& world = *world_;
  world.bossName.clear();
  world.bossHpPct = 0;
  const UnitServices& services = UnitServices::Installed();
  const std::int32_t hitStyle = world.battleType == pbproto::BattleType::BattleSnake ? 2 : 1;
  detail_EnemySystems::EnemyCursor enemies(world.enemyList);
  // Set after a call out of the pass: the list is read again before the next record.
  bool stale = false;
  NpcEntity* e = enemies.raw;
  for (int i = 0;; ++i, ++e) {
    if (stale) {
      enemies.Refresh();
      e = enemies.raw + i;
      stale = false;
    }
    if (i >= enemies.count) break;
    NpcEntity& npc = *e;
    Actor& actor = npc.actor;
    if (actor.status.IsDead()) continue;
    if (actor.hp.change < 0) {
      UnitRules::PlaySound(world, npc.hitSFX);
      ModelHelper::PlayHitVFX(world, actor, hitStyle);
      stale = true;
    }
    actor.hp.ApplyChange();
    // Without shields there are no shield tags to settle.
    if (!actor.hp.shields.empty()) {
      ShieldHelper::ApplyShiledTags(actor, false);
      stale = true;
    }
    if (actor.IsBoss()) {
      world.bossHpPct = actor.hp.max > 0 ? static_cast<float>(actor.hp.val / actor.hp.max) : 0.0f;
      world.bossName = npc.name;
    }
    if (actor.hpLockList && actor.hpLockList->Count() > 0) {
      if (ActorHelper::SetHPLockPost(world, actor)) return;
      stale = true;
    }
    if (actor.hp.val > 0) continue;

    // The kill and everything it brings.
    stale = true;
    if (services.AddOverflowDamage) services.AddOverflowDamage(world, -actor.hp.val);
    UnitRules::MarkDead(actor);
    if (world.stats) ++world.stats->enemiesKilled;
    if (!TimeLordHelper::IsNull(world.timeLord) && world.timeLord.collectEnemy) {
      actor.stopAnim = true;
      actor.moveTo.method = MoveToMethod::Target;
      actor.moveTo.target = world.timeLord.collectTarget;
      actor.moveTo.speed = world.timeLord.collectSpeed;
    }
    PlayerEntity& wall = world.player();
    wall.killCount += 1;
    const UID enemyUid = npc.uid;
    auto enemyActor = [&world, enemyUid]() -> Actor& { return world.GetActor(enemyUid); };
    BuffHelper::ProcessBuffKill(world, wall.actor, enemyUid);
    if (wall.actor.skilList) {
      for (int k = 0; k < wall.actor.skilList->Count(); ++k) {
        SkillData& skill = wall.actor.skilList->Ref(k);
        if (skill.process) skill.process->OnKill(skill, wall.actor, enemyActor());
      }
    }
    NpcEntity& dead = world.GetEntity<NpcEntity>(enemyUid);
    if (dead.uid.value == 0) continue;
    // Held: a process may replace the unit's skill list while the walk runs.
    const std::shared_ptr<SkillHelper::SkillList> skills = dead.actor.skilList;
    SkillHelper::ProcessOnDead(skills.get(), dead.actor);
    UnitRules::PlayRandomSound(world, dead.deadSfx);
    if (dead.process) dead.process->OnDead(dead);
    if (services.RemoveBuffOnDead) services.RemoveBuffOnDead(world, world.GetActor(enemyUid));
    NpcEntity& looted = world.GetEntity<NpcEntity>(enemyUid);
    if (looted.uid.value == 0) continue;
    if (services.MakeLoot) services.MakeLoot(world, looted);
    if (services.ReportEnemyKill) services.ReportEnemyKill(world, world.GetEntity<NpcEntity>(enemyUid));
  }
}

// ---- removal -----------------------------------------------------------------------

void EnemyDeathSystem::OnUpdate(float deltaTime) { NpcHelper::ProcessNpcDeath(world_->enemyList, deltaTime, *world_); }

}  // namespace battle
