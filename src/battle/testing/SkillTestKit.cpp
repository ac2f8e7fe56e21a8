/*
 * Builds a skill test world in which each hook the recorder overrides leaves one line of text when
 * called. The recorder turns the call into a string in a log shared by pointer. The registry
 * function hands that same log to the recorders its factories create, and the test bed passes the
 * registry to the world builder. Lines from several recorders thus stand in one list, in call
 * order.
 */
#include "battle/testing/SkillTestKit.h"

#include "battle/buff/BuiltInBuffProcesses.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/SkillData.h"
#include "battle/testing/BattleWorldBuilder.h"

namespace battle::testkit {

void SkillHookRecorder::Note(const char* hook, const SkillData& skill) {
  log_->push_back(name_ + "." + hook + " " + std::to_string(skill.id));
}
void SkillHookRecorder::GenConfigBlackboard(SkillData& skill, const config::Skill&) { Note("GenConfigBlackboard", skill); }
void SkillHookRecorder::OnStart(SkillData& skill, Actor&) { Note("OnStart", skill); }
void SkillHookRecorder::OnDestroy(SkillData& skill, Actor&) { Note("OnDestroy", skill); }
void SkillHookRecorder::OnCardChange(SkillData& skill, Actor&) { Note("OnCardChange", skill); }

config::Skill SkillRowOf(std::int32_t id, std::int32_t tags, std::string canvas) {
  config::Skill row;
  row.ID = id;
  // Zero leaves the tag list empty. Bits set together stay in one entry: tags 3 gives a single
  // entry of value 3, not two.
  if (tags != 0) row.TagList = {static_cast<config::SkillTag>(tags)};
  row.Canvas = std::move(canvas);
  return row;
}

namespace detail_SkillTestKit {
ProcessRegistry SkillTestRegistry(const std::shared_ptr<std::vector<std::string>>& log) {
  ProcessRegistry registry = ProcessRegistry::GameClasses();
  InstallBuffProcesses(registry);
  registry.Add("RecordingBuff", "Game.Battle.Test", ProcessFamily::Buff,
               [](BattleWorld& world) -> std::unique_ptr<ProcessBase> { return std::make_unique<RecordingBuffProcess>(world); });
  registry.Add("RecordingSkill", "Game.Battle.Test", ProcessFamily::Skill,
               [log](BattleWorld& world) -> std::unique_ptr<ProcessBase> {
                 return std::make_unique<SkillHookRecorder>(world, "RecordingSkill", log);
               });
  registry.SetFactory("SkillPassiveProcess", [log](BattleWorld& world) -> std::unique_ptr<ProcessBase> {
    return std::make_unique<SkillHookRecorder>(world, "SkillPassiveProcess", log);
  });
  return registry;
}
}  // namespace detail_SkillTestKit

// SkillLogHolder is the first base, so skillLog_ exists before BuffTestBed's constructor receives
// the lambda that reads it; a member would be made too late. `edit` runs after the registry is
// set, so its changes come last.
SkillTestBed::SkillTestBed(std::function<void(InMemoryBattleTables&)> rows, std::function<void(BattleWorldBuilder&)> edit)
    : BuffTestBed(std::move(rows), [this, edit](BattleWorldBuilder& b) {
        b.Processes(detail_SkillTestKit::SkillTestRegistry(skillLog_));
        if (edit) edit(b);
      }) {}

}  // namespace battle::testkit
