#include "game/PawnShopWiring.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "activity/ActivityServices.h"
#include "activity/events/PawnShopData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "core/AgentModule.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

// After the real start-up the pawn shop's node is preloaded with the game's nodes, so that its
// push handlers are attached before the first login, and the stamina dot is answered.
TEST(PawnShopWiringTest, TheStartUpPreloadsTheNodesAndFillsTheStaminaDot) {
  BootTestBed bed;  // GameStartup::Install
  for (const std::type_index type : {std::type_index(typeid(activity::PawnShopData))}) {
    const core::AgentTypeInfo* info = core::AgentModule::Find(type);
    ASSERT_NE(info, nullptr) << type.name();
    EXPECT_TRUE(info->preload) << type.name();
    bool inGame = false;
    for (const core::AgentTypeInfo* t : core::AgentModule::Game().Types()) inGame = inGame || t == info;
    EXPECT_TRUE(inGame) << type.name();
  }
  EXPECT_TRUE(activity::ActivityServices::Get().combined.pawnShopStaminaFull);
  for (const char* name : {"PawnShopMainDialog", "PawnShopDealDialog", "PawnShopSettlementDialog", "PawnShopShelfDialog", "PawnShopNewspaperDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {"ui://Activity1023_CarrotPawnshop/Unit_goodsIcon", "ui://Activity1023_CarrotPawnshop/Unit_goods",
                          "ui://Activity1023_CarrotPawnshop/Unit_itemshelf", "ui://Activity1023_CarrotPawnshop/Unit_label", "ui://Activity1023_CarrotPawnshop/Unit_option"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

// The filled slot over the local game server: a stamina push at the season's maximum turns the
// dot on; below it the dot is off.
TEST(PawnShopWiringTest, AStaminaPushAtTheMaximumTurnsTheDotOn) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/pawnshop.json"});
  PawnShopWiring::Install();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,1023,1\n");
  bed.Nested(31, &config::ActivitySeason::ActivityPawnShopParameterTable,
             "sName,sValue\nstring,string\na,b\n,\nStaminaRecover,\"300;1;12\"\n");
  ASSERT_TRUE(bed.LogIn());
  bed.Agent().Get<activity::PawnShopData>();
  const auto& full = activity::ActivityServices::Get().combined.pawnShopStaminaFull;
  ASSERT_TRUE(bed.Deliver("PawnShopStaminaNotify", R"({"TplId": 31, "Stamina": 11, "StaminaNextRecovery": 0})"));
  EXPECT_FALSE(full(31));
  ASSERT_TRUE(bed.Deliver("PawnShopStaminaNotify", R"({"TplId": 31, "Stamina": 12, "StaminaNextRecovery": 0})"));
  EXPECT_TRUE(full(31));
}

}  // namespace
}  // namespace game
