#include "game/PawnShopWiring.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "activity/ActivityServices.h"
#include "activity/events/GiftChainData.h"
#include "activity/events/PawnShopData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityLinkGiftTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "core/AgentModule.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "social/redpacket/RegionRedPacketData.h"

namespace game {
namespace {

// After the real start-up the pawn shop's node is preloaded with the game's nodes, so that its
// push handlers are attached before the first login, and the stamina dot is answered.
TEST(PawnShopWiringTest, TheStartUpPreloadsTheNodesAndFillsTheStaminaDot) {
  BootTestBed bed;  // GameStartup::Install
  for (const std::type_index type :
       {std::type_index(typeid(activity::PawnShopData)), std::type_index(typeid(activity::GiftChainData))}) {
    EXPECT_TRUE(PreloadedGameNode(type)) << type.name();
  }
  const activity::ActivityServices& s = activity::ActivityServices::Get();
  EXPECT_TRUE(s.combined.pawnShopStaminaFull);
  EXPECT_TRUE(s.variants.giftChainAllRewardGot);
  EXPECT_TRUE(s.variants.giftChainHadFreeItem);
  EXPECT_TRUE(s.variants.giftChainChanged);
  EXPECT_TRUE(social::RegionRedPacketHelper::newYearGetRedPacketLimit);
  for (const char* name :
       {"PawnShopMainDialog", "PawnShopDealDialog", "PawnShopSettlementDialog", "PawnShopShelfDialog", "PawnShopNewspaperDialog",
        "GiftChainTemplate", "NewYearSendRedPacketDialog", "NewYearRedPacketDownDialog", "NewYearGetRedPacketDialog",
        "NerwYearRedPacketRankDialog", "CelebrationDialog", "CelebrationOpenBoxDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {"ui://Activity1023_CarrotPawnshop/Unit_goodsIcon", "ui://Activity1023_CarrotPawnshop/Unit_goods",
                          "ui://Activity1023_CarrotPawnshop/Unit_itemshelf", "ui://Activity1023_CarrotPawnshop/Unit_label",
                          "ui://Activity1023_CarrotPawnshop/Unit_option", "ui://ActivityGiftChain/Unit_GiftChainItem"}) {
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

// The gift chain's slots over the local game server: a taken-ids push is seen in its frame, and
// the entry's free-gift dot and all-taken test follow it.
TEST(PawnShopWiringTest, ALinkGiftPushReachesTheGiftChainSlots) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/pawnshop.json"});
  PawnShopWiring::Install();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1034,1\n");
  bed.Nested(41, &config::ActivitySeason::ActivityLinkGiftTable,
             "ID,PayStoreID,Cost,Award,ShowIndex\nint32,string,List<int32>,List<int32>,int32\na,b,c,d,e\n,,,,\n1,,,\"1,5\",0\n2,"
             "g2,,\"1,5\",0\n");
  ASSERT_TRUE(bed.LogIn());
  bed.Agent().Get<activity::GiftChainData>();
  const activity::ActivityServices& s = activity::ActivityServices::Get();
  EXPECT_TRUE(s.variants.giftChainHadFreeItem(41));
  ASSERT_TRUE(bed.Deliver("LinkGiftNotify", R"({"isInit": true, "infoList": [{"TpltID": 1034, "Turn": 1, "ID": [1]}]})"));
  EXPECT_TRUE(s.variants.giftChainChanged());
  EXPECT_FALSE(s.variants.giftChainHadFreeItem(41)) << "gift 2 is paid";
  EXPECT_FALSE(s.variants.giftChainAllRewardGot(41));
  ASSERT_TRUE(bed.Deliver("LinkGiftNotify", R"({"isInit": false, "infoList": [{"TpltID": 1034, "Turn": 1, "ID": [1, 2]}]})"));
  EXPECT_TRUE(s.variants.giftChainAllRewardGot(41));
}

// The red packets' grab limit reads the season's NewYearGetRedPacketLimit; 0 without it.
TEST(PawnShopWiringTest, TheNewYearGrabLimitComesFromTheSeasonsParameters) {
  activity::ActivityTestBed bed({"testdata/server/activity.json"});
  PawnShopWiring::Install();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n51,1035,1\n52,1036,1\n");
  bed.Nested(51, &config::ActivitySeason::ActivityParameterTable,
             "sName,sValue\nstring,string\na,b\n,\nNewYearGetRedPacketLimit,5\n");
  EXPECT_EQ(social::RegionRedPacketHelper::newYearGetRedPacketLimit(51), 5);
  EXPECT_EQ(social::RegionRedPacketHelper::newYearGetRedPacketLimit(52), 0);
  EXPECT_EQ(social::RegionRedPacketHelper::newYearGetRedPacketLimit(99), 0);
}

}  // namespace
}  // namespace game
