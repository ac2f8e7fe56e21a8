// The wealth god figure: its goals taken one by one, the animation it plays and the facing that
// survives a model loaded later.
#include <gtest/gtest.h>

#include <memory>

#include "activity/board/dice/MillionaireHero.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/uitk/GBasicControls.h"

namespace activity {
namespace detail_MillionaireHeroTest {

// Builds the hero without a package: the loader is made by hand and put in the bound field. That
// field is a raw pointer, so the fixture's own shared pointer keeps the loader alive.
class MillionaireHeroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hero_ = std::make_shared<MillionaireHero>();
    loader_ = std::make_shared<platform::GLoader3D>();
    hero_->_loader = loader_.get();
  }
  // Puts a skeleton with three animations straight into the loader, bypassing Assign. Nothing is
  // started, so track 0 stays empty until a test plays something.
  void LoadModel() {
    auto data = platform::SkeletonData::FromJson(
        R"({"bones": [{"name": "root"}], "skins": ["default"], "animations": {"run": {"duration": 0.5}, "idle": {"duration": 1.0}, "jump": {"duration": 0.3}}})",
        "god_SkeletonData");
    ASSERT_NE(data, nullptr);
    loader_->SetSkeleton(std::make_shared<platform::SkeletonAnimation>(data), nullptr, 1, false);
  }
  // Needs a loaded model: the animation is dereferenced without a check.
  const platform::TrackEntry* Current() { return loader_->Animation()->state().GetCurrent(0); }

  std::shared_ptr<MillionaireHero> hero_;
  std::shared_ptr<platform::GLoader3D> loader_;
};

TEST_F(MillionaireHeroTest, GoalsAreTakenOneByOne) {
  // A value that no later list contains, so an overwritten target would show.
  hero_->TargetID = 7;
  hero_->SetGoals({});
  EXPECT_EQ(hero_->TargetID, 7) << "an empty list keeps the target";
  EXPECT_TRUE(hero_->IsFinalGoal());

  // The first goal is taken at once, leaving 1 and 10001; two more calls to Resume empty the list.
  // Zero is an ordinary goal here, not a sign for "none".
  hero_->SetGoals({0, 1, 10001});
  EXPECT_EQ(hero_->TargetID, 0);
  EXPECT_FALSE(hero_->IsFinalGoal());
  hero_->Resume();
  EXPECT_EQ(hero_->TargetID, 1);
  hero_->Resume();
  EXPECT_EQ(hero_->TargetID, 10001);
  EXPECT_TRUE(hero_->IsFinalGoal());
  hero_->Resume();
  EXPECT_EQ(hero_->TargetID, 10001) << "none left: nothing";

  hero_->SetGoals({3, 4});
  EXPECT_EQ(hero_->TargetID, 3) << "a new list replaces what was left";
  hero_->Resume();
  EXPECT_TRUE(hero_->IsFinalGoal());
}

TEST_F(MillionaireHeroTest, PlaysLoopsOnAModelAndOneShotsOnlyWhileSomethingRuns) {
  hero_->PlayAction("run", true);  // no model yet: nothing, and no crash
  LoadModel();
  // The one-shot is refused because track 0 is empty; the same call further down succeeds because
  // the run is playing by then.
  hero_->PlayAction("jump", false);
  EXPECT_EQ(Current(), nullptr) << "a one-shot with nothing running";
  hero_->PlayAction("run", true);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->Name(), "run");
  EXPECT_TRUE(Current()->loop);
  // Moves 0.2 s into the 0.5 s run, so that a restart would show as a track time back at 0.
  loader_->Animation()->Update(0.2f);
  hero_->PlayAction("run", true);
  EXPECT_FLOAT_EQ(Current()->trackTime, 0.2f) << "asked every frame of a walk, the run keeps running";
  hero_->PlayAction("jump", false);
  EXPECT_EQ(Current()->Name(), "jump");
  EXPECT_FALSE(Current()->loop);
  hero_->PlayAction("idle", true);
  EXPECT_EQ(Current()->Name(), "idle");
}

TEST_F(MillionaireHeroTest, TheFacingIsKeptForAModelLoadedLater) {
  hero_->SetFlip(true);
  LoadModel();
  // The new skeleton starts unmirrored: the remembered facing reaches it only through another
  // SetFlip.
  EXPECT_FLOAT_EQ(loader_->Animation()->skeleton().scaleX, 1.0f);
  hero_->SetFlip(hero_->flipX);  // what Assign does once the model is in
  EXPECT_FLOAT_EQ(loader_->Animation()->skeleton().scaleX, -1.0f);
  hero_->SetFlip(false);
  EXPECT_FLOAT_EQ(loader_->Animation()->skeleton().scaleX, 1.0f);
}

TEST_F(MillionaireHeroTest, OneGoalIsTheFinalGoalAtOnce) {
  hero_->GridID = 5;
  hero_->TargetID = 0;
  // The only goal moves straight into TargetID, which leaves nothing ahead and makes the walk
  // final before it starts.
  hero_->SetGoals({7});
  EXPECT_EQ(hero_->TargetID, 7);
  EXPECT_TRUE(hero_->IsFinalGoal());
  EXPECT_TRUE(hero_->PassIDs.empty());
}

TEST_F(MillionaireHeroTest, ARunCycleIsStretchedToTheGivenTime) {
  hero_->SetDuration(1.0f);  // no model: nothing
  LoadModel();
  hero_->SetDuration(1.0f);
  EXPECT_FLOAT_EQ(loader_->Animation()->state().timeScale, 1.0f) << "nothing playing: unchanged";
  hero_->PlayAction("run", true);
  // Scale is animation length over wanted time: 0.5 / 0.25 = 2.
  hero_->SetDuration(0.25f);
  EXPECT_FLOAT_EQ(loader_->Animation()->state().timeScale, 2.0f) << "the 0.5 s run in 0.25 s";
  // Dividing by zero would give an infinite scale, so the call must leave the 2 in place.
  hero_->SetDuration(0.0f);
  EXPECT_FLOAT_EQ(loader_->Animation()->state().timeScale, 2.0f) << "a zero time (a cell on the cell) keeps the scale";
}

}  // namespace detail_MillionaireHeroTest
}  // namespace activity
