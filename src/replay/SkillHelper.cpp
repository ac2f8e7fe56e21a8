/*
 * Keeps each caster's skill records and moves their casts and progress along. A record is made
 * from the skill's table row when it is first needed. For a cast, BeginCast makes the record
 * current and stamps its start, the Cast template then attaches a process if there is none yet,
 * and EndCast runs that process. CastFinish later reaches the same process through the record,
 * while UpdateProgress counts up or down by the cast mode.
 */
#include "replay/SkillHelper.h"

#include <algorithm>
#include <cmath>

#include "config/CombatSkill.h"
#include "config/CombatSkillTable.h"
#include "replay/ClassPoolHelper.h"
#include "replay/core/EntityCast.h"

namespace replay {

ICaster* SkillHelper::GetCaster(ICombatWorld& world, std::int32_t uid) {
  return EntityCast<ICaster>(world.UidEntityIndex().GetEntity(uid));
}

SkillData* SkillHelper::GetOrCreateSkill(ICombatWorld& world, Skills& skills, std::int32_t skillId) {
  // Looking here first keeps one record per skill id, so its process and progress last from one
  // event to the next.
  if (SkillData* known = skills.GetBySkillId(skillId)) return known;
  const config::CombatSkillTable& table = config::CombatSkillTable::Instance();
  const config::CombatSkill* row = table.IsLoaded() ? table.Get(skillId) : nullptr;
  if (!row) return nullptr;
  std::unique_ptr<SkillData> skill = ClassPoolHelper::Get<SkillData>();
  skill->Config = world.Records().Of(row);
  // Taken before the move, which leaves the unique_ptr empty. From then on the Skills component
  // owns the record and callers only borrow it.
  SkillData* out = skill.get();
  skills.Add(std::move(skill));
  skills.SetDirty();
  return out;
}

void SkillHelper::SetProgress(ICombatWorld& world, SkillData* skillData, SkillCastMode mode, SkillProgress progress) {
  if (!skillData) return;
  skillData->CastMode = mode;
  skillData->Progress = progress;
  skillData->UpdateTime = world.Time().Time();
  skillData->SetDirty();
}

SkillData* SkillHelper::BeginCast(ICombatWorld& world, ICaster* caster, std::int32_t skillId, float duration) {
  if (!caster) return nullptr;
  SkillData* skill = GetOrCreateSkill(world, caster->Skills(), skillId);
  if (!skill) return nullptr;
  // Nothing is marked dirty here; EndCast does that once the process has run.
  caster->Skills().CastIndex = skill->Index;
  skill->StartTime = world.Time().Time();
  skill->Duration = duration;
  return skill;
}

void SkillHelper::EndCast(ICaster& caster, SkillData& skill, int facing) {
  if (skill.Process) skill.Process->Cast(caster, skill, facing);
  skill.SetDirty();
}

void SkillHelper::CastFinish(ICombatWorld& world, std::int32_t uid, std::int32_t skillId) {
  ICaster* caster = GetCaster(world, uid);
  if (!caster) return;
  CastFinish(world, caster, caster->Skills().GetBySkillId(skillId));
}

void SkillHelper::CastFinish(ICombatWorld& /*world*/, ICaster* caster, SkillData* skillData) {
  if (!caster || !skillData) return;
  // Only a process that also implements IFinishSkillProcess is told of the end. The cast gives
  // null for a record without a process too.
  if (auto* finish = dynamic_cast<IFinishSkillProcess*>(skillData->Process)) finish->OnFinish(*caster, *skillData);
}

void SkillHelper::UpdateProgress(SkillData& skillData, float deltaTime) {
  // Every mode other than Duration is treated as a cooldown.
  if (skillData.CastMode == SkillCastMode::Duration) {
    IncreaseCastingDuration(skillData, deltaTime);
  } else {
    ReduceCooldown(skillData, deltaTime);
  }
}

void SkillHelper::ReduceCooldown(SkillData& skillData, float deltaTime) {
  // A finished cooldown returns before SetDirty, so it causes no further updates. Otherwise the
  // fraction is cut off: 1000 less 16.5 is stored as 983.
  if (skillData.Progress.Value <= 0) return;
  // In double precision, which holds every int32: the result lies in [0, Value] (a float rounds an
  // int32 near its top up to 2^31, which no int32 holds).
  skillData.Progress.Value = static_cast<std::int32_t>(std::max(static_cast<double>(skillData.Progress.Value) - deltaTime, 0.0));
  skillData.SetDirty();
}

void SkillHelper::IncreaseCastingDuration(SkillData& skillData, float deltaTime) {
  if (skillData.Progress.Value >= skillData.Progress.Max) return;
  // In double precision: the result lies in [Value, Max], both the server's int32s.
  skillData.Progress.Value = static_cast<std::int32_t>(
      std::min(static_cast<double>(skillData.Progress.Value) + deltaTime, static_cast<double>(skillData.Progress.Max)));
  skillData.SetDirty();
}

SkillData* SkillHelper::GetLatestSkill(const Skills& skills) {
  SkillData* latest = nullptr;
  for (int i = 0; i < skills.Count(); ++i) {
    SkillData* s = skills.Get(i);
    // UpdateTime is stamped by SetProgress, not by a cast, so a skill that was only cast does not
    // move ahead here.
    if (!latest || s->UpdateTime > latest->UpdateTime) latest = s;
  }
  return latest;
}

}  // namespace replay
