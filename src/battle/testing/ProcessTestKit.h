// A battle test bed for the skill, world-wide and bullet processes: the
// game's process classes with their factories, the aiming slots filled from
// the aiming rules, skills made on a unit by process name, and the bullets
// fired read back in order.
//
//   battle::testkit::ProcessTestBed t({}, {}, {BulletRowOf(3001)});
//   battle::SkillData& s = t.AddSkill(t.Wall(), "SkillShootProcess", {3001});
//   s.process->OnUpdate(s, t.Wall(), 0.1f);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleRows.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/SkillData.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/testing/BuffTestKit.h"

namespace battle::testkit {

// The aiming rules' searches and points over the world's enemy list; no damage slot.
ProcessServices PlainAimServices();

// The game's classes with every built factory, the buff recorder, and the bullet recorder
// "RecordingBulletA" writing to `bulletLog`.
ProcessRegistry ProcessTestRegistry(std::shared_ptr<std::vector<std::string>> bulletLog);

class ProcessTestBed : public BuffTestBed {
 public:
  explicit ProcessTestBed(std::function<void(InMemoryBattleTables&)> rows = {},
                          std::function<void(BattleWorldBuilder&)> edit = {});

  // A skill on `owner` run by the named process, firing the cached rows of `bulletIds`.
  SkillData& AddSkill(Actor& owner, const std::string& process, const std::vector<std::int32_t>& bulletIds,
                      std::int32_t skillId = 1001);
  // The hero-side bullets in list order.
  std::vector<BulletEntity*> HeroBullets();
  // Degrees of a bullet's direction from +x.
  static float Heading(const BulletEntity& bullet);

  // The hooks the "RecordingBulletA" processes saw, in order.
  std::vector<std::string>& BulletLog() { return *bulletLog_; }
  int BulletHooks(const std::string& hook) const;

  ScopedProcessServices aim{PlainAimServices()};

 private:
  ProcessTestBed(std::function<void(InMemoryBattleTables&)> rows, std::function<void(BattleWorldBuilder&)> edit,
                 std::shared_ptr<std::vector<std::string>> log);
  std::shared_ptr<std::vector<std::string>> bulletLog_;
};

}  // namespace battle::testkit
