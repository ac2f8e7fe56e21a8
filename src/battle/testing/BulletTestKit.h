// Helpers for tests of the bullet rules: recording bullet processes (every
// hook call appended to one shared log, in the order the hooks ran), a custom
// hit process, bullet rows in one line, and a world with the buff test bed's
// units.
//
//   battle::testkit::BulletTestBed bed([](auto& t) { t.Add(battle::testkit::BulletRowOf(7, {"RecordingBulletA"})); });
//   battle::BulletHelper::CreateBulletF(..., battle::BulletHelper::GetCachedConfig(bed.World(), 7), ...);
//   EXPECT_EQ(bed.Log().front(), "A.GenConfigBlackboard 7");
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/bullet/BulletProcessUtils.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/Processes.h"
#include "battle/testing/BuffTestKit.h"

namespace battle::testkit {

// Appends "<name>.<hook> <bullet id>" to the shared log.
class BulletHookRecorder : public BulletProcess {
 public:
  BulletHookRecorder(BattleWorld& world, std::string name, std::shared_ptr<std::vector<std::string>> log)
      : BulletProcess(world), name_(std::move(name)), log_(std::move(log)) {}
  void GenConfigBlackboard(BulletEntity& bullet, const config::Bullet& config) override;
  void OnStart(BulletEntity& bullet) override;
  void OnUpdate(BulletEntity& bullet, float deltaTime) override;
  void OnDead(BulletEntity& bullet) override;
  void OnHit(BulletEntity& bullet, Actor& target) override;
  void OnInterval(BulletEntity& bullet) override;

 protected:
  void Note(const char* hook, const BulletEntity& bullet);

 private:
  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

// A custom hit test that answers `answer` (and records the question).
class BulletCustomHitRecorder final : public BulletHookRecorder, public IBulletCustomHit {
 public:
  using BulletHookRecorder::BulletHookRecorder;
  bool CheckHit(BulletEntity& bullet, Actor& target) override;
  bool answer = false;
};

// A bullet row: id, process names, config::BulletTag bits, and the common figures.
config::Bullet BulletRowOf(std::int32_t id, std::vector<std::string> canvas = {}, std::int32_t tags = 0);

// Made before the bed's world, whose process factories share the log.
struct BulletLogHolder {
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
};

class BulletTestBed : private BulletLogHolder, public BuffTestBed {
 public:
  // Processes "RecordingBulletA", "RecordingBulletB", "CustomHitYes", "CustomHitNo" besides the game's classes.
  explicit BulletTestBed(std::function<void(InMemoryBattleTables&)> rows = {},
                         std::function<void(BattleWorldBuilder&)> edit = {});
  std::vector<std::string>& Log() { return *log_; }
};

}  // namespace battle::testkit
