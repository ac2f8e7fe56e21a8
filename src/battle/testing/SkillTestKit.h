// Helpers for tests of the skill rules: a skill process that records every
// hook it gets in one shared log, a skill row in one line, and a world (the
// buff test bed's, with its units) whose registry has the recorder as
// "RecordingSkill" and as "SkillPassiveProcess".
//
//   battle::testkit::SkillTestBed bed([](auto& t) { t.Add(battle::testkit::SkillRowOf(1001, 1, "RecordingSkill")); });
//   battle::SkillHelper::AddOrUpgradeSkillOf(bed.World(), bed.AddHero(3), 1001, 1, false);
//   EXPECT_EQ(bed.SkillLog().front(), "RecordingSkill.GenConfigBlackboard 1001");
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleRows.h"
#include "battle/core/Processes.h"
#include "battle/testing/BuffTestKit.h"

namespace battle::testkit {

// Appends "<name>.<hook> <skill id>" to the shared log.
class SkillHookRecorder final : public SkillProcess {
 public:
  SkillHookRecorder(BattleWorld& world, std::string name, std::shared_ptr<std::vector<std::string>> log)
      : SkillProcess(world), name_(std::move(name)), log_(std::move(log)) {}
  void GenConfigBlackboard(SkillData& skill, const config::Skill& config) override;
  void OnStart(SkillData& skill, Actor& owner) override;
  void OnDestroy(SkillData& skill, Actor& owner) override;
  void OnCardChange(SkillData& skill, Actor& owner) override;

 private:
  void Note(const char* hook, const SkillData& skill);
  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

// A Skill row: id, config::SkillTag bits (as one tag list entry), process class name.
config::Skill SkillRowOf(std::int32_t id, std::int32_t tags = 1, std::string canvas = {});

struct SkillLogHolder {
  std::shared_ptr<std::vector<std::string>> skillLog_ = std::make_shared<std::vector<std::string>>();
};

class SkillTestBed : private SkillLogHolder, public BuffTestBed {
 public:
  explicit SkillTestBed(std::function<void(InMemoryBattleTables&)> rows = {}, std::function<void(BattleWorldBuilder&)> edit = {});
  std::vector<std::string>& SkillLog() { return *skillLog_; }
};

}  // namespace battle::testkit
