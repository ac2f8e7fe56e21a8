#include "game/RankBuildingWiring.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/TableHelper.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/HomeServices.h"
#include "home/building/BuildingDetailDialog.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "modes/ModeServices.h"
#include "net/messages/quest.pb.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "quest/model/QuestServices.h"
#include "quest/model/RegionQuestData.h"
#include "social/rank/RankScreenServices.h"

namespace game {
namespace {

class RankBuildingWiringTest : public BootedGameTest {};

// Through the real start-up: the rank and building screens open by their row names, the rank
// screens read the region milestones of the quest node, and the quest bar's reward bubble draws
// one cell per reward.
TEST_F(RankBuildingWiringTest, TheScreensAndTheirSlotsAreWired) {
  for (const char* name :
       {"RankEntryDialog", "RankListDialog", "RankAwardDialog", "RankAwardMorePlayerDialog", "ClanBossRankDialog",
        "ClanRankRewardListDialog", "BuildConfirmDialog", "BuildingDetailDialog", "BuffDetailDialog", "BuffSelectDialog",
        "BuildingHeroExchangeDialog", "BuildingHelpDialog", "BuildingVIPBuyDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(modes::ModeServices::Get().openRankList);
  EXPECT_TRUE(home::HomeServices::Get().growth.todayTempleRank);

  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  auto& rank = social::RankScreenServices::Get();
  ASSERT_TRUE(rank.regionQuestInfo && rank.regionQuestsChanged && rank.claimRegionQuest);
  EXPECT_EQ(rank.regionQuestInfo(101), nullptr);
  pbproto::RegionQuestNotify notify;
  notify.isInit = true;
  pbproto::RegionQuestInfo info;
  info.QuestID = 101;
  info.IsFinished = true;
  notify.infoList.push_back(info);
  agent->Get<quest::RegionQuestData>().OnRegionQuestNotify(notify);
  const pbproto::RegionQuestInfo* seen = rank.regionQuestInfo(101);
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(seen->IsFinished);
  EXPECT_TRUE(rank.regionQuestsChanged());

  const auto& gift = quest::QuestServices::Get().showGiftItems;
  ASSERT_TRUE(gift);
  platform::GComponent bubble;
  auto list = std::make_shared<platform::GList>();
  list->SetName("list");
  bubble.AddChild(list);
  gift(bubble, {item::ItemWrapInfo(7, 1, 0, 0), item::ItemWrapInfo(8, 2, 0, 0)});
  EXPECT_EQ(list->NumItems(), 2);
  gift(bubble, {item::ItemWrapInfo(7, 1, 0, 0)});
  EXPECT_EQ(list->NumItems(), 1);

  // The wrapper made for the call is gone; the bubble's list still draws its cells from the items
  // it was given (a redraw reads no freed wrapper).
  ASSERT_NE(
      platform::UIPackage::AddPackageFromJson("{\"name\": \"RankGiftTest\", \"components\": {\"Cell\": {\"children\": []}}}"),
      nullptr);
  item::UnitItem::Register("ui://RankGiftTest/Cell");
  list->SetDefaultItem("ui://RankGiftTest/Cell");
  // Two sample items with rows (the gold and the supply box).
  auto items = data::TableHelper::LoadTable<config::ItemTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return items.IsCompleted(); }));
  gift(bubble, {item::ItemWrapInfo(1001, 1, 0, 0), item::ItemWrapInfo(2001, 2, 0, 0)});
  list->SetNumItems(2);
  ASSERT_EQ(list->NumChildren(), 2);
  auto* second = dynamic_cast<item::UnitItem*>(list->GetChildAt(1));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->itemId, 2001);
  platform::UIPackage::RemovePackage("RankGiftTest");
}

}  // namespace
}  // namespace game
