/*
 * Extends the buff test bed with bullet processes that write their hook calls to one log shared by
 * the whole bed. The shared log is what makes the order between different processes visible. The
 * processes are registered through the builder edit passed to the base class, because the world is
 * already built when that base constructor ends.
 */
#include "battle/testing/BulletTestKit.h"

#include "battle/core/BulletEntity.h"

namespace battle::testkit {

void BulletHookRecorder::Note(const char* hook, const BulletEntity& bullet) {
  log_->push_back(name_ + "." + hook + " " + std::to_string(bullet.id));
}

void BulletHookRecorder::GenConfigBlackboard(BulletEntity& b, const config::Bullet&) { Note("GenConfigBlackboard", b); }
void BulletHookRecorder::OnStart(BulletEntity& b) { Note("OnStart", b); }
void BulletHookRecorder::OnUpdate(BulletEntity& b, float) { Note("OnUpdate", b); }
void BulletHookRecorder::OnDead(BulletEntity& b) { Note("OnDead", b); }
void BulletHookRecorder::OnHit(BulletEntity& b, Actor&) { Note("OnHit", b); }
void BulletHookRecorder::OnInterval(BulletEntity& b) { Note("OnInterval", b); }

bool BulletCustomHitRecorder::CheckHit(BulletEntity& b, Actor&) {
  // The question is logged whatever the answer, so a refused hit still leaves a CheckHit line.
  Note("CheckHit", b);
  return answer;
}

config::Bullet BulletRowOf(std::int32_t id, std::vector<std::string> canvas, std::int32_t tags) {
  config::Bullet row;
  row.ID = id;
  row.Canvas = std::move(canvas);
  // The unsigned bit visits all 32 positions and becomes 0 after the last shift, which ends the
  // loop; the top bit is covered too. A mask of 6 gives the tags 2 and 4.
  for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
    if ((static_cast<std::uint32_t>(tags) & bit) != 0) row.TagList.push_back(static_cast<config::BulletTag>(bit));
  }
  row.DamageRatio = 1;
  row.Duration = 2;
  row.Speed = 10;
  row.Radius = 0.5f;
  return row;
}

BulletTestBed::BulletTestBed(std::function<void(InMemoryBattleTables&)> rows, std::function<void(BattleWorldBuilder&)> edit)
    : BuffTestBed(std::move(rows), [edit, log = log_](BattleWorldBuilder& builder) {
        // Processes replaces the whole registry, so this starts again from the buff test classes
        // to keep "RecordingBuff" available.
        ProcessRegistry registry = BuffTestRegistry();
        for (const char* name : {"A", "B"}) {
          registry.Add(std::string("RecordingBullet") + name, "Game.Battle.Test", ProcessFamily::Bullet,
                       [log, name](BattleWorld& world) -> std::unique_ptr<ProcessBase> {
                         return std::make_unique<BulletHookRecorder>(world, name, log);
                       });
        }
        for (bool yes : {true, false}) {
          registry.Add(yes ? "CustomHitYes" : "CustomHitNo", "Game.Battle.Test", ProcessFamily::Bullet,
                       [log, yes](BattleWorld& world) -> std::unique_ptr<ProcessBase> {
                         auto p = std::make_unique<BulletCustomHitRecorder>(world, yes ? "Yes" : "No", log);
                         p->answer = yes;
                         return p;
                       });
        }
        builder.Processes(std::move(registry));
        // The caller's edit comes last; if it calls Processes, the recorders registered above are
        // gone.
        if (edit) edit(builder);
      }) {}

}  // namespace battle::testkit
