// UI animations that may stop the battle, bond tips, the battle HUD's
// visibility and preloads, through the battle screens' slots.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "battle/core/HeroEntity.h"
#include "battle/graph/tasks/BattleUIAniServices.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"
#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Runs graph tasks against recording battle screens: the callbacks from Services() append each
// request to the lists here, and a ScopedBattleUIAniServices puts them in place for a test. The
// tests build a small graph, set its variables, start it and compare the recorded requests with
// the world's pauseCount. The callbacks capture this, so a Screens must outlive the scope that
// uses them and is declared before it. Where an action works over time, a TestPlayer steps the
// frames, and calling a recorded onFinish plays the part of the closing dialog.
struct Screens {
  struct Open {
    std::string res;
    float dura;
    std::int32_t mask;
    bool clickClose;
    // Kept so that a test can close the dialog by hand; null when the animation does not stop the
    // battle.
    std::function<void()> onFinish;
  };
  std::vector<Open> opened;
  std::vector<std::vector<std::string>> bonds;
  std::vector<bool> visible;
  // Makes OpenDialog throw before it records anything, so a failed opening leaves `opened`
  // unchanged.
  bool failOpen = false;
  BattleUIAniServices Services() {
    BattleUIAniServices s;
    s.OpenDialog = [this](const std::string& res, float dura, std::int32_t mask, bool click, std::function<void()> done) {
      if (failOpen) throw std::runtime_error("no dialog");
      opened.push_back({res, dura, mask, click, std::move(done)});
    };
    s.OpenBondAniDialog = [this](const std::string& uid, bool sim, const std::string& name, const std::string& action) {
      // The flag becomes text so that a whole call compares as one list of strings.
      bonds.push_back({uid, sim ? "sim" : "live", name, action});
    };
    s.SetBattleDialogVisible = [this](bool v) { visible.push_back(v); };
    return s;
  }
};

// `stop` is fixed in the graph, while caster and resource are variables, so one graph can be
// started again with other values.
std::unique_ptr<GraphRunner> UIAniGraph(bool stop) {
  return ActionGraph(GameTask("PlayUIAni", {{"inCaster", Var("c")}, {"inRes", Var("res")}, {"inStopBattle", stop}}),
                     {{"c", VarDecl("int", 0)}, {"res", VarDecl("string", "ani_a")}});
}

TEST(UIPresentationTasksTest, AnimationWithoutStopOrCasterLeavesTheBattleRunning) {
  platform::TestPlayer player;
  Screens screens;
  ScopedBattleUIAniServices scoped(screens.Services());
  for (bool stop : {false, true}) {
    auto run = UIAniGraph(stop);
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    run->Set<int>("c", 4242);
    run->Start(1);
    EXPECT_TRUE(screens.opened.empty()) << "a missing caster shows nothing";
    EXPECT_EQ(w.pauseCount, 0);
    run->Set<int>("c", AddEnemyAt(w, {0, 0, 0}, 1).uid.value);
    run->Start(1);
    EXPECT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(w.pauseCount, stop ? 1 : 0);
    // Only a stopping animation has a pause to give back, so only it asks to hear of the dialog's
    // end.
    EXPECT_EQ(screens.opened[0].onFinish != nullptr, stop);
    EXPECT_FLOAT_EQ(screens.opened[0].dura, 1.0f);
    EXPECT_TRUE(screens.opened[0].clickClose);
    // The next round again expects exactly one entry, at index 0.
    screens.opened.clear();
  }
  // This inner scope holds services without callbacks; a pause taken here would have no dialog to
  // end it.
  ScopedBattleUIAniServices none{BattleUIAniServices{}};
  auto run = UIAniGraph(true);
  ASSERT_TRUE(run->Read());
  run->Set<int>("c", AddEnemyAt(run->world(), {0, 0, 0}, 1).uid.value);
  run->Start(1);
  EXPECT_EQ(run->world().pauseCount, 0) << "no screens: no pause";
}

TEST(UIPresentationTasksTest, StopsQueueAndEndWithTheDialogOrTheScaledLimit) {
  platform::TestPlayer player;
  Screens screens;
  ScopedBattleUIAniServices scoped(screens.Services());
  auto run = UIAniGraph(true);
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  run->Set<int>("c", AddEnemyAt(w, {0, 0, 0}, 1).uid.value);
  run->Start(1);
  // The new resource name tells the second dialog from the first.
  run->Set<std::string>("res", "ani_b");
  run->Start(1);
  ASSERT_EQ(screens.opened.size(), 1u) << "the second stop waits";
  EXPECT_EQ(w.pauseCount, 1);
  player.StepFrames(3, 0.1);
  // Closing does not resume by itself: the count is still 1 right after the callback and drops in
  // a later update.
  screens.opened[0].onFinish();
  EXPECT_EQ(w.pauseCount, 1);
  player.Step(0.1);  // the first update after the close resumes, and the second stop takes over
  player.Step(0.1);
  ASSERT_EQ(screens.opened.size(), 2u);
  EXPECT_EQ(screens.opened[1].res, "ani_b");
  // One, not two: the first stop gave its pause back before the second took its own.
  EXPECT_EQ(w.pauseCount, 1);

  // The second dialog never reports its end: 8000 ms of scaled time, 4 s at speed 2.
  platform::Time::SetTimeScale(2);
  // 38 frames of 0.1 s at speed 2 make 7.6 s of scaled time, short of the 8 s limit; three more
  // reach 8.2 s and end the stop.
  player.StepFrames(38, 0.1);
  EXPECT_EQ(w.pauseCount, 1);
  player.StepFrames(3, 0.1);
  EXPECT_EQ(w.pauseCount, 0);
  platform::Time::SetTimeScale(1);
}

TEST(UIPresentationTasksTest, PauseCountReturnsWhenOpeningFailsAndDestroyedWorldsAreLeftAlone) {
  platform::TestPlayer player;
  Screens screens;
  ScopedBattleUIAniServices scoped(screens.Services());
  auto run = UIAniGraph(true);
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  run->Set<int>("c", AddEnemyAt(w, {0, 0, 0}, 1).uid.value);
  screens.failOpen = true;
  {
    core::LogCapture log;
    run->Start(1);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "did not open"));
  }
  // A pause left behind by the failed opening would have no dialog to release it.
  EXPECT_EQ(w.pauseCount, 0);
  screens.failOpen = false;

  w.Pause();  // the player's own pause: the stop waits for it
  run->Start(1);
  EXPECT_TRUE(screens.opened.empty());
  run.reset();  // the world goes while the stop waits
  // These frames give the waiting stop its chance to run; with its world gone it must not open a
  // dialog.
  player.StepFrames(5, 0.1);
  EXPECT_TRUE(screens.opened.empty());

  auto shown = UIAniGraph(true);
  ASSERT_TRUE(shown->Read());
  shown->Set<int>("c", AddEnemyAt(shown->world(), {0, 0, 0}, 1).uid.value);
  shown->Start(1);
  ASSERT_EQ(screens.opened.size(), 1u);
  shown.reset();  // ... or while its dialog shows
  // The callback outlives its world, so it must stay callable, and the frames after it must cope
  // with the missing world too.
  screens.opened[0].onFinish();
  player.StepFrames(3, 0.1);
}

TEST(UIPresentationTasksTest, BondTipsNeedAHeroAndTheHudFollowsItsSlot) {
  Screens screens;
  ScopedBattleUIAniServices scoped(screens.Services());
  // The second action shows whether the first let the graph go on: a failed bond tip leaves
  // `visible` empty.
  auto run = ActionsGraph({GameTask("PlayUIBondAni", {{"inUID", Var("u")}, {"inSkillID", 77}, {"inAction", "attack,idle"}}),
                           GameTask("SetBattleDialogVisiable", {{"inVisiable", false}})},
                          {{"u", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  run->Set<int>("u", AddEnemyAt(w, {0, 0, 0}, 1).uid.value);
  {
    core::LogCapture log;
    run->Start(1);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "[PlayUISkillAni] UID 不是英雄！"));
  }
  EXPECT_TRUE(screens.bonds.empty());
  EXPECT_TRUE(screens.visible.empty()) << "the error stops the graph";
  const UID hero = AddHero(w, 0, 7);
  w.heroList.Ref(0).heroUId = "h-123";
  w.simulate = true;
  run->Set<int>("u", hero.value);
  run->Start(1);
  ASSERT_EQ(screens.bonds.size(), 1u);
  // The dialog gets the hero's heroUId text, not the numeric unit id; the name is empty for skill
  // 77 in this world.
  EXPECT_EQ(screens.bonds[0], (std::vector<std::string>{"h-123", "sim", "", "attack,idle"}));
  EXPECT_EQ(screens.visible, (std::vector<bool>{false}));
}

TEST(UIPresentationTasksTest, PreloadNeverEndsAndLetsGoOfItsLoad) {
  platform::TestPlayer player;
  auto& assets = platform::AssetManager::Current();
  assets.RegisterAsset("bgm/boss", std::make_shared<platform::AudioClip>("boss", 60.0f));
  // GetGameSpeed is a probe: `after` would lose its -1 as soon as the action behind the preload
  // ran.
  auto run =
      ActionsGraph({GameTask("PreloadRes", {{"inRes", Var("res")}}), GameTask("GetGameSpeed", {{"outSpeed", Var("after")}})},
                   {{"res", VarDecl("string", "bgm/boss")}, {"after", VarDecl("float", -1)}});
  ASSERT_TRUE(run->Read()) << run->error;
  run->Start(1);
  player.StepFrames(3, 0.1);
  EXPECT_EQ(assets.LoadCount("bgm/boss"), 0) << "loaded and let go";
  EXPECT_FLOAT_EQ(run->Get<float>("after"), -1.0f) << "the node stays running: the next action never starts";
  run->Set<std::string>("res", "bgm/missing");
  core::LogCapture log;
  run->Start(1);
  player.StepFrames(3, 0.1);  // a failed load ends quietly
}

}  // namespace
}  // namespace battle
