/*
 * Checks that the settings asset is loaded once, held across calls and loaded again after Reset,
 * and that a missing or wrongly typed resource gives null. The tests register their own assets in
 * the engine's asset manager and then go through GetInstance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/testing/TestPlayer.h"
#include "view/model/ClientUnityParameter.h"

namespace view {
namespace {

class ClientUnityParameterTest : public ::testing::Test {
 protected:
  // The holder is static and outlives a single test, so it is emptied at both ends.
  void SetUp() override { ClientUnityParameter::Reset(); }
  void TearDown() override { ClientUnityParameter::Reset(); }
  // Makes two presets with consecutive ids: 7 gives id 7 with strength 0.5 and id 8 with strength
  // 2.
  static std::shared_ptr<ClientUnityParameter> Authored(int firstId) {
    auto params = std::make_shared<ClientUnityParameter>();
    ShakeCell soft;
    soft.id = firstId;
    soft.strength = 0.5f;
    ShakeCell hard;
    hard.id = firstId + 1;
    hard.strength = 2.0f;
    params->shakes = {soft, hard};
    params->luckyChests = {AnimationCurve{{{0, 0, 0, 1}, {1, 1, 1, 0}}}};
    return params;
  }
  // As a member it exists before SetUp and until after TearDown, so both resets run while it is
  // alive.
  platform::TestPlayer player_;
};

TEST_F(ClientUnityParameterTest, LoadedOnceAndHeldUntilLetGo) {
  auto& assets = platform::AssetManager::Current();
  assets.RegisterAsset(ClientUnityParameter::kResourceName, Authored(7));
  const ClientUnityParameter* params = ClientUnityParameter::GetInstance();
  ASSERT_NE(params, nullptr);
  ASSERT_EQ(params->shakes.size(), 2u);
  EXPECT_EQ(params->shakes[1].id, 8);
  EXPECT_FLOAT_EQ(params->shakes[1].strength, 2.0f);
  ASSERT_EQ(params->luckyChests.size(), 1u);
  EXPECT_EQ(params->luckyChests[0].keys.size(), 2u);

  EXPECT_EQ(ClientUnityParameter::GetInstance(), params);
  EXPECT_EQ(assets.LoadCount(ClientUnityParameter::kResourceName), 1);  // one load, held
  // Zero unloaded assets shows that the held handle counts as a use.
  EXPECT_EQ(assets.UnloadUnusedAssets(), 0);
  EXPECT_EQ(ClientUnityParameter::GetInstance(), params);

  // Once the held asset is gone the next use loads what the resources hold then.
  assets.RegisterAsset(ClientUnityParameter::kResourceName, Authored(20));
  ClientUnityParameter::Reset();
  ASSERT_NE(ClientUnityParameter::GetInstance(), nullptr);
  // Id 20 instead of 7 proves that the new registration was read.
  EXPECT_EQ(ClientUnityParameter::GetInstance()->shakes[0].id, 20);
}

TEST_F(ClientUnityParameterTest, MissingOrForeignResourceGivesNoneWithAnError) {
  core::LogCapture log;
  EXPECT_EQ(ClientUnityParameter::GetInstance(), nullptr);
  platform::AssetManager::Current().RegisterAsset(ClientUnityParameter::kResourceName,
                                                  std::make_shared<platform::Texture>("ClientUnityParameter", 4, 4));
  // The failed first call held nothing, so this one loads again and now finds a texture under the
  // right name, which the cast rejects.
  EXPECT_EQ(ClientUnityParameter::GetInstance(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "is not the client settings asset"));
}

}  // namespace
}  // namespace view
