// Effects, link lines, buff monitors, scale pulses, camera shakes and sounds started by graph tasks.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/core/BuffData.h"
#include "battle/graph/tasks/PresentationTestKit.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/CameraSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GTween.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// Runs the same three tasks twice: first against a source object that has not loaded, whose
// requests must be kept and replayed in task order, then against the loaded object with `rev`
// turned on, which swaps the ends of both links.
TEST(EffectTasksTest, LinesAndWidthsOnALateObjectApplyWhenItLoads) {
  auto run = ActionsGraph(
      {GameTask("SetLinkTo", {{"inFromUID", Var("a")}, {"inToUID", Var("b")}, {"inReverse", Var("rev")}}),
       GameTask("SetLinkToPos", {{"inFromUID", Var("a")}, {"inToPos", Json::array({5, 6, 0})}, {"inReverse", Var("rev")}}),
       GameTask("SetLineFXWidth", {{"inUID", Var("a")}, {"inWidth", 2.5}})},
      {{"a", VarDecl("int", 0)}, {"b", VarDecl("int", 0)}, {"rev", VarDecl("bool", false)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  Actor& a = AddEnemyAt(w, {0, 0, 0}, 10);
  Actor& b = AddEnemyAt(w, {0, 5, 0}, 10);
  RecordedModel& to = GiveModel(w, b, "npc_b");
  // Has to stand between the two GiveModel calls: `to` is loaded from the start, while `from`
  // holds its requests until FinishLoad.
  DisplayOf(w).lateLoads = true;
  RecordedModel& from = GiveModel(w, a, "lightning");
  run->Set<int>("a", a.uid.value);
  run->Set<int>("b", b.uid.value);
  run->Start(1);
  EXPECT_TRUE(from.links.empty() && from.lineWidths.empty()) << "waits for the load";
  from.FinishLoad();
  // Fatal on failure because the lines below index into the vector. Entry 0 comes from SetLinkTo
  // and entry 1 from SetLinkToPos, whose far end is the point (5, 6, 0) and therefore has no end
  // object.
  ASSERT_EQ(from.links.size(), 2u);
  EXPECT_EQ(from.links[0].startObject, &from);
  EXPECT_EQ(from.links[0].endObject, &to);
  EXPECT_EQ(from.links[1].startObject, &from);
  EXPECT_EQ(from.links[1].endObject, nullptr);
  EXPECT_FLOAT_EQ(from.links[1].endPosition.y, 6);
  EXPECT_EQ(from.lineWidths, (std::vector<float>{2.5f}));

  // Recorded links accumulate over runs, so the reversed pair lands at indices 2 and 3. The fixed
  // point is now the start and the object the end.
  run->Set<bool>("rev", true);
  run->Start(1);
  ASSERT_EQ(from.links.size(), 4u) << "a loaded object takes the ends at once";
  EXPECT_EQ(from.links[2].startObject, &to);
  EXPECT_EQ(from.links[2].endObject, &from);
  EXPECT_EQ(from.links[3].startObject, nullptr);
  EXPECT_FLOAT_EQ(from.links[3].startPosition.x, 5);
  EXPECT_EQ(from.links[3].endObject, &from);
}

TEST(EffectTasksTest, MonitorShowsTheStartedBuffsLeastAdvancedFirst) {
  auto run = ActionGraph(GameTask("SetMonitorBuffView", {{"inUID", Var("u")}, {"inMonitorBuffID", 50}, {"inBuffID", 60}}),
                         {{"u", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  Actor& e = AddEnemyAt(w, {0, 0, 0}, 10);
  e.buffList = std::make_shared<core::RefStructList<BuffData>>();
  auto add = [&](std::int32_t id, float time, float duration, float delay) {
    BuffData& b = e.buffList->AddRef();
    b.id = id, b.time = time, b.duration = duration, b.delay = delay;
    return &b;
  };
  BuffData* monitor = add(50, 0, 10, 0);
  add(60, 1, 5, 0);
  add(60, 3, 5, 0);
  add(60, 2, 5, 0);
  add(60, 2, 5, 0.5f);  // still waiting
  add(60, 2, 0, 0);     // no duration
  (void)monitor;        // the list has grown since: the record is read again
  e.buffList->Ref(0).vfx = w.Display()->Create("fx_monitor", 0);
  auto& fx = static_cast<RecordedModel&>(*e.buffList->Ref(0).vfx);
  fx.colorTweener = true;
  run->Set<int>("u", e.uid.value);
  run->Start(1);
  // Progress is time / (duration - 1): the buffs at 1, 3 and 2 of 5 give 0.25, 0.75 and 0.5, which
  // go to tweeners 1 to 3 in rising order. Tweener 0 gets the number of buffs shown, so the
  // waiting buff and the one without a duration are not counted.
  EXPECT_EQ(fx.tweenerCalls, (std::vector<std::pair<std::int32_t, float>>{{0, 3}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}}));

  // A buff at time 0 whose duration is the tail time: 0 / 0 counts as no progress.
  e.buffList->Clear();
  monitor = add(50, 0, 10, 0);
  monitor->vfx = fx.Factory()->Create("fx_monitor", 0);
  static_cast<RecordedModel&>(*monitor->vfx).colorTweener = true;
  // Duration 1 less the tail of 1 leaves a divisor of 0. The expected progress is 0 rather than
  // NaN, which could not be ordered against the other buffs. The next buff gives 0.5 / (3 - 1) =
  // 0.25.
  add(60, 0, 1, 0);
  add(60, 0.5f, 3, 0);
  run->Start(1);
  EXPECT_EQ(static_cast<RecordedModel&>(*monitor->vfx).tweenerCalls,
            (std::vector<std::pair<std::int32_t, float>>{{0, 2}, {1, 0.0f}, {2, 0.25f}}));
}

TEST(EffectTasksTest, ScalePulsePeaksNearAThirdAndEndsAtTheBodyScale) {
  platform::TestPlayer player;
  auto run = ActionGraph(GameTask("SetTweenScale", {{"inUID", Var("u")}, {"inDura", 1.0}, {"inValue", 0.5}}),
                         {{"u", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  Actor& e = AddEnemyAt(w, {0, 0, 0}, 10);
  // A body scale other than 1 shows that the pulse multiplies it: 2 * (1 + 0.5) = 3 at the peak,
  // where plainly adding 0.5 would give 2.5.
  e.body.scale = 2;
  RecordedModel& m = GiveModel(w, e, "npc");
  run->Set<int>("u", e.uid.value);
  run->Start(1);
  float peak = 0, peakAt = 0;
  // 110 steps of 0.01 make 1.1 seconds, so the one-second tween is over, its starting frame
  // included, before the final size is checked.
  for (int i = 1; i <= 110; ++i) {
    player.StepFrames(1, 0.01);
    // The strict comparison keeps the time of the first frame that reaches the maximum.
    if (m.scale.z > peak) peak = m.scale.z, peakAt = platform::Time::CurrentTime();
  }
  EXPECT_NEAR(peak, 3.0f, 0.01f) << "1.5 times the body scale";
  EXPECT_NEAR(peakAt - 0.01f, 0.29f, 0.03f) << "the first frame only starts the tween";
  EXPECT_FLOAT_EQ(m.scale.z, 2.0f);
  EXPECT_FLOAT_EQ(e.body.aniScale, 0.0f);

  // A second pulse completes the first: the size is back before the new one runs.
  run->Start(1);
  // Stops 0.2 seconds into the pulse, while the scale is still raised; after a finished pulse
  // aniScale would be 0 anyway and the reset below would prove nothing.
  player.StepFrames(20, 0.01);
  ASSERT_GT(e.body.aniScale, 0.0f);
  // No frame is stepped after this call, so the values checked next come from the start itself.
  run->Start(1);
  EXPECT_FLOAT_EQ(e.body.aniScale, 0.0f);
  EXPECT_FLOAT_EQ(m.scale.z, 2.0f);
  // The last pulse is still pending here, and without this it could outlive the model it scales.
  platform::GTween::KillAll();
}

TEST(EffectTasksTest, OneShotsShakesAndSounds) {
  platform::TestPlayer player;
  // Two cells share id 4 so that a single PlayCameraShake has to reach both, each with its own
  // strength, while the cell with id 5 must stay at rest.
  view::ShakeCell soft, hard, other;
  soft.id = hard.id = 4;
  other.id = 5;
  soft.strength = 0.5f;
  hard.strength = 0.9f;
  ShakeCellShake::SetCells({soft, hard, other});
  auto run = ActionsGraph(
      {GameTask("PlayVFXOneShot",
                {{"inUID", Var("u")}, {"inRes", "fx_boom"}, {"inOffset", Json::array({0, 1, 0})}, {"inDura", Var("d")}}),
       GameTask("PlayCameraShake", {{"inShakeID", 4}}), GameTask("PlaySound", {{"inSFX", Var("sfx")}, {"inDelay", 0.5}})},
      {{"u", VarDecl("int", 0)}, {"d", VarDecl("float", 0)}, {"sfx", VarDecl("string", "")}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  w.camera = std::make_shared<CameraEntity>();
  Actor& e = AddEnemyAt(w, {2, 3, 0}, 10);
  run->Set<int>("u", e.uid.value);
  run->Start(1);
  auto fx = DisplayOf(w).Made("fx_boom");
  ASSERT_EQ(fx.size(), 1u);
  EXPECT_FLOAT_EQ(fx[0]->position.y, 4);
  EXPECT_EQ(fx[0]->Flag(), FlagValue(ModelInitFlag::Tiny));
  EXPECT_FLOAT_EQ(fx[0]->endTime, -1) << "the resource's own lifetime";
  const auto& cells = ShakeCellShake::Cells();
  EXPECT_FLOAT_EQ(cells[0]->cell.trauma, 0.5f);
  EXPECT_FLOAT_EQ(cells[1]->cell.trauma, 0.9f);
  EXPECT_FLOAT_EQ(cells[2]->cell.trauma, 0.0f);
  EXPECT_EQ(w.camera->shake, cells[1]) << "the later cell stays";
  EXPECT_TRUE(dynamic_cast<RecordingAudio*>(w.Audio())->sounds.empty());

  run->Set<float>("d", 2);
  run->Set<std::string>("sfx", "sfx_boom");
  run->Start(1);
  // A duration above 0 sets the end to the start time plus that duration, here 2 seconds, in place
  // of the -1 seen in the first run. Index 1 is the effect made by this second run.
  EXPECT_FLOAT_EQ(DisplayOf(w).Made("fx_boom")[1]->endTime, platform::Time::CurrentTime() + 2);
  const auto& sounds = dynamic_cast<RecordingAudio*>(w.Audio())->sounds;
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].type, AudioType::Sound);
  EXPECT_FLOAT_EQ(sounds[0].delay, 0.5f);
  // The cells are static state shared by the whole test process, so they are emptied for the tests
  // that follow.
  ShakeCellShake::SetCells({});
}

}  // namespace
}  // namespace battle
