/*
 * Checks the name table in both directions and the fallback from an installed helper to the
 * neutral one. The installed helper is shared by the whole process, so the second test resets it
 * before and after use. Scene loads finish only as the test player steps frames.
 */
#include "core/ISceneHelper.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

TEST(ISceneHelperTest, SceneTypeNamesParseExactlyOrIgnoringCase) {
  EXPECT_EQ(SceneTypeName(SceneType::BattleExperience), "BattleExperience");
  // The nine names cover 0 to 8, so 9 is the first value past the end.
  EXPECT_EQ(SceneTypeName(static_cast<SceneType>(9)), "");
  EXPECT_EQ(SceneTypeName(static_cast<SceneType>(-1)), "");
  EXPECT_EQ(ParseSceneType("Home", false), SceneType::Home);
  EXPECT_EQ(ParseSceneType("home", false), std::nullopt);
  EXPECT_EQ(ParseSceneType("hOME", true), SceneType::Home);
  EXPECT_EQ(ParseSceneType("Lobby", true), std::nullopt);
  EXPECT_EQ(ParseSceneType("", true), std::nullopt);
}

TEST(ISceneHelperTest, TheNeutralHelperLoadsEngineScenesByNameUntilOneIsInstalled) {
  platform::TestPlayer player;
  ISceneHelper::Install(nullptr);
  platform::SceneManager::Register("Battle");
  auto task = ISceneHelper::Current().SwitchScene(SceneType::Battle);
  // Gives the load up to three frames, so a load that never finishes fails the assertion below
  // instead of hanging.
  for (int i = 0; i < 3 && !task.IsCompleted(); ++i) player.Step(0.02);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(ISceneHelper::Current().GetCurSceneType(), SceneType::Battle);
  EXPECT_TRUE(ISceneHelper::Current().InScene(SceneType::Battle));
  EXPECT_FALSE(ISceneHelper::Current().InScene(SceneType::Home));
  EXPECT_FALSE(ISceneHelper::Current().IsLoading());

  class Fixed final : public ISceneHelper {
   public:
    SceneType GetCurSceneType() override { return SceneType::Evil; }
  };
  ISceneHelper::Install(std::make_shared<Fixed>());
  EXPECT_EQ(ISceneHelper::Current().GetCurSceneType(), SceneType::Evil);
  ISceneHelper::Install(nullptr);
  // Battle is still the active scene, so the neutral helper reports it again.
  EXPECT_EQ(ISceneHelper::Current().GetCurSceneType(), SceneType::Battle);
}

}  // namespace
}  // namespace core
