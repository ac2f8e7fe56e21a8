#include <gtest/gtest.h>

#include <typeindex>

#include "activity/draws/DrawWheelData.h"
#include "core/AgentModule.h"
#include "game/testing/BootTestBed.h"

namespace game {
namespace {

// After the real start-up the draw models are preloaded with the game's nodes, so that their push
// handlers are attached before the first login (a spin's push then reaches the wheel).
TEST(ActivityDrawModelsWiringTest, TheStartUpPreloadsTheDrawModels) {
  BootTestBed bed;  // GameStartup::Install
  for (const std::type_index type : {std::type_index(typeid(activity::DrawWheelData))}) {
    const core::AgentTypeInfo* info = core::AgentModule::Find(type);
    ASSERT_NE(info, nullptr) << type.name();
    EXPECT_TRUE(info->preload) << type.name();
    bool inGame = false;
    for (const core::AgentTypeInfo* t : core::AgentModule::Game().Types()) inGame = inGame || t == info;
    EXPECT_TRUE(inGame) << type.name();
  }
}

}  // namespace
}  // namespace game
