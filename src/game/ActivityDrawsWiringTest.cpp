#include "game/ActivityDrawsWiring.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/TreeProbabilityDialog.h"
#include "core/AgentModule.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

// After the real start-up the draw dialogs open by their row names, the odds rows are made as their
// class, and the dream-tree node is preloaded with the game's nodes, so that its handlers are
// attached before the first login.
TEST(ActivityDrawsWiringTest, TheStartUpRegistersTheDrawDialogsAndPreloadsTheDreamTreeNode) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name :
       {"GachaAwardDialog", "AliceGetRewardDialog", "TreeProbabilityDialog", "ActivityButterflyDreamTreeDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(activity::TreeUnitInfo::kUrl));
  EXPECT_TRUE(PreloadedGameNode(std::type_index(typeid(activity::ButterflyDreamData))));
}

}  // namespace
}  // namespace game
