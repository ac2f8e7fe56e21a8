#include <gtest/gtest.h>

#include "activity/ActivityServices.h"
#include "commerce/BuyCommonDialogs.h"
#include "commerce/BuyDialogs.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/TenGoodsDialog.h"
#include "core/testing/LogCapture.h"
#include "game/SummonShopWiring.h"
#include "game/testing/BootTestBed.h"
#include "hero/testing/HeroTestBed.h"
#include "item/ItemShowData.h"
#include "item/ItemUIHelper.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerServices.h"
#include "ui/UIDialogManager.h"
#include "widget/IntSlider.h"

#include "battleui/BattleScreenServices.h"
#include "config/PopGiftTable.h"
#include "net/messages/pay.pb.h"
#include "player/testing/PlayerTestBed.h"
namespace game {
namespace {

// Through the real start-up: the reward road reads the latest draw, the tower's ticket button
// opens the common purchase, and the item library's redeem box opens by its row.
TEST(SummonShopWiringTest, TheDrawContextAndThePurchaseDialogsAreReachedFromTheLowerLibraries) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));

  commerce::DrawCardHelper::CurrentPool = 3;
  commerce::DrawCardHelper::PoolCount = 10;
  item::ItemShowServices& shown = item::ItemShowServices::Get();
  ASSERT_TRUE(shown.currentPool && shown.poolCount);
  EXPECT_EQ(shown.currentPool(), 3);
  EXPECT_EQ(shown.poolCount(), 10);
  commerce::DrawCardHelper::CurrentPool = 0;
  commerce::DrawCardHelper::PoolCount = 0;

  ASSERT_TRUE(modes::BabelTowerServices::Get().openBuyDialog);
  modes::BabelTicketOffer offer;
  offer.costId = 1;
  offer.costNum = 80;
  offer.awardId = 1;
  offer.awardNum = 1;
  offer.maxNum = 5;
  // The purchases left as the counters say when the dialog is assigned, not when it was asked for.
  std::int32_t left = 3;
  offer.readRemain = [&left] { return left; };
  auto ticket = modes::BabelTowerServices::Get().openBuyDialog(offer, nullptr);
  EXPECT_FALSE(ticket.IsCompleted());
  left = 2;
  ASSERT_TRUE(bed.StepUntil([&] { return ticket.IsCompleted(); }));
  auto* buy = dynamic_cast<commerce::BuyCommonDialog*>(ticket.Result().get());
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->_costNum, 80);
  EXPECT_EQ(buy->_remainNum, 2);
  buy->Close();

  auto redeem = item::ItemUIHelper::ShowRedeemDialog(1, 1, "Trade", nullptr, 3);
  ASSERT_TRUE(bed.StepUntil([&] { return redeem.IsCompleted(); }));
  auto* box = dynamic_cast<commerce::CommonRedeemDialog*>(redeem.Result().get());
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->_slider, nullptr);
  EXPECT_EQ(box->_slider->_barText->Text(), "1/3");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Through the real start-up: a draw reward push of a summoning screen's pool opens the draw
// results with the reward count and the draw count.
TEST(SummonShopWiringTest, ADrawRewardOfAPoolOpensTheDrawResults) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  ASSERT_TRUE(item::ItemShowServices::Get().openTenGoodsDialog);
  item::ItemShowServices::Get().openTenGoodsDialog(10, 10);
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("TenGoodsDialog") != nullptr; }));
  auto* results = dynamic_cast<commerce::TenGoodsDialog*>(ui::UIDialogManager::Instance().GetDialog("TenGoodsDialog").get());
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(bed.StepUntil([&] { return results->_showNum2 == 10; }));
  EXPECT_EQ(results->_showNum, 10);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Through the real start-up: a season activity's draw pool reads the summoning model of the
// logged-in player (the record and its draw count pushed by the server), and the item sold by
// the first Consume row answers that row.
TEST(SummonShopWiringTest, SeasonDrawPoolsReadTheSummoningModel) {
  BootTestBed boot;
  hero::HeroTestBed bed;
  InstallSummonShop();
  bed.LogIn();
  const activity::ActivityServices::Draw& draw = activity::ActivityServices::Get().draw;
  ASSERT_TRUE(draw.getInfo && draw.hadDrawNum && draw.consumeRowOf && draw.openBuyDialog);
  EXPECT_EQ(draw.getInfo(3), nullptr);
  EXPECT_EQ(draw.hadDrawNum(3), 0);
  bed.Push("DrawNotify", R"({"infoList": [
      {"drawId": 3, "up1Num": 0, "drawNum": 4, "adFree": 0, "nextFreeTime": 0, "TotalNum": 40, "turn": 0}]})");
  const pbproto::DrawInfo* pool = draw.getInfo(3);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->drawNum, 4);
  EXPECT_EQ(draw.hadDrawNum(3), 4);
  EXPECT_EQ(draw.getInfo(2), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Through the real start-up: a lost battle offers the hero-level gift, which the server opens.
TEST(SummonShopWiringTest, ALostBattleAsksForTheHeroLevelGift) {
  BootTestBed boot;
  hero::HeroTestBed bed;
  InstallSummonShop();
  bed.LogIn();
  player::LoadCsvText(config::PopGiftTable::Instance(),
                      "ID,Type,SectionCount,GoodsID\nint32,PopGiftType,int32,string\nid,type,sectioncount,goodsid\n"
                      ",,,\n7,5,0,gift_hero_level\n");
  const auto& trigger = battle::BattleScreenServices::Get().triggerHeroLevelGift;
  ASSERT_TRUE(trigger);
  trigger();
  bed.WaitRequests("PopGiftOpenRequest", 1);
  const auto sent = bed.Requests<pbproto::PopGiftOpenRequest>("PopGiftOpenRequest");
  config::PopGiftTable::Instance().Unload();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].giftType, pbproto::PopGiftType::PopGiftHeroLevel);
}

}  // namespace
}  // namespace game
