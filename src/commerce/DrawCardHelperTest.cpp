#include <gtest/gtest.h>

#include <memory>

#include "commerce/DrawCardData.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/testing/SummonTestBed.h"
#include "core/GameAgent.h"
#include "data/params/Commerce2.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/draw.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/RecordingAttribution.h"
#include "player/UserLocalStorageHelper.h"

namespace commerce {
namespace {

using pbproto::DrawUseType;

class DrawCardHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("DrawMaxDesc,No more draws today\n");
    bed_.LogIn();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  std::vector<pbproto::DrawRequest> Draws() { return bed_.Items().Sent<pbproto::DrawRequest>("DrawRequest"); }

  SummonTestBed bed_;
};

// The limit counts the draws already made: 95 of 100 takes 5 more and refuses 10, free and
// advert draws included, with the tip and no request.
TEST_F(DrawCardHelperTest, DrawsStayWithinThePoolLimit) {
  bed_.SetDraw(1, 95, 0);
  DrawCardHelper::DrawCard(Agent(), 1, 10, DrawUseType::DrawUseNormal);
  DrawCardHelper::DrawCard(Agent(), 1, 10, DrawUseType::DrawUseFree);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"No more draws today", "No more draws today"}));
  DrawCardHelper::DrawCard(Agent(), 1, 5, DrawUseType::DrawUseAd);
  ASSERT_TRUE(bed_.Items().WaitSent("DrawRequest", 1));
  bed_.Step();
  const auto sent = Draws();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].poolId, 1);
  EXPECT_EQ(sent[0].times, 5);
  EXPECT_EQ(sent[0].useType, DrawUseType::DrawUseAd);
  // A pool without a row has no room at all.
  DrawCardHelper::DrawCard(Agent(), 77, 1, DrawUseType::DrawUseNormal);
  EXPECT_EQ(bed_.Tips().size(), 3u);
}

TEST_F(DrawCardHelperTest, FreeDrawsFollowTheRowUntilARecordThenTheServerTime) {
  EXPECT_TRUE(DrawCardHelper::HadFreeNum(Agent(), 1));   // FreeTimes 1, never drawn
  EXPECT_FALSE(DrawCardHelper::HadFreeNum(Agent(), 2));  // FreeTimes 0
  EXPECT_FALSE(DrawCardHelper::HadFreeNum(Agent(), 77));
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  bed_.SetDraw(1, 1, now + 3600);
  EXPECT_FALSE(DrawCardHelper::HadFreeNum(Agent(), 1));
  bed_.SetDraw(1, 1, now - 1);
  EXPECT_TRUE(DrawCardHelper::HadFreeNum(Agent(), 1));
  bed_.SetDraw(2, 1, now - 1);
  EXPECT_TRUE(DrawCardHelper::HadFreeNum(Agent(), 2));  // the record decides, not FreeTimes
}

// Records are kept per pool: a new pool is appended, a known one replaced in place, and each
// update reports the draw counter of every pool held.
TEST_F(DrawCardHelperTest, UpdatesReplaceOrAppendAndReportEveryPool) {
  const auto previous = platform::AttributionService::Current();
  auto attribution = std::make_shared<platform::RecordingAttribution>();
  platform::AttributionService::Install(attribution);
  bed_.Push("DrawNotify", R"({"infoList": [
      {"drawId": 3, "up1Num": 0, "drawNum": 4, "adFree": 2, "nextFreeTime": 0, "TotalNum": 40, "turn": 0}]})");
  EXPECT_EQ(DrawCardHelper::GetAdNum(Agent(), 3), 2);
  bed_.SetDraw(1, 2, 0, 12);
  bed_.SetDraw(3, 5, 0, 41);
  const auto& infos = Agent().Get<DrawCardData>().DrawInfos;
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[0].drawId, 3);
  EXPECT_EQ(infos[1].drawId, 1);
  EXPECT_EQ(DrawCardHelper::GetHadDrawNum(Agent(), 3), 5);
  EXPECT_EQ(DrawCardHelper::GetTotalDrawNum(Agent(), 3), 41);
  EXPECT_EQ(DrawCardHelper::GetAdNum(Agent(), 3), 0);  // the whole record is replaced
  EXPECT_EQ(DrawCardHelper::GetHadDrawNum(Agent(), 2), 0);
  std::vector<std::pair<std::int64_t, std::int64_t>> reported;
  for (const auto& call : attribution->CallsOf("Track")) {
    if (call.args.value("event", "") != "DrawCard") continue;
    const auto& props = call.args["properties"];
    reported.emplace_back(props["gacha_pool_id"].get<std::int64_t>(), props["card_draw_count"].get<std::int64_t>());
  }
  EXPECT_EQ(reported, (std::vector<std::pair<std::int64_t, std::int64_t>>{{3, 40}, {1, 12}, {3, 41}, {1, 12}}));
  platform::AttributionService::Install(previous);
}

TEST_F(DrawCardHelperTest, RedDotPairsAreReducedOnlyFromTheThreshold) {
  auto& params = config::ClientParameterTable::DrawMoney;
  const auto saved = params;
  params = {24, 1200, 25, 900, 26};  // the odd last entry is ignored
  bed_.SetAddition(static_cast<std::int32_t>(pbproto::AdditionType::AdditionReduceDrawAccumulateTimes), 0, 200.7);
  bed_.SetBag(24, 999);
  bed_.SetMoney(25, 899);
  bed_.SetBag(26, 5000);
  EXPECT_FALSE(DrawCardHelper::HasRedDot(Agent(), false));
  bed_.SetBag(24, 1000);  // 1200 less the truncated 200
  EXPECT_TRUE(DrawCardHelper::HasRedDot(Agent(), false));
  bed_.SetBag(24, 0);
  bed_.SetMoney(25, 900);  // below the threshold: not reduced
  EXPECT_TRUE(DrawCardHelper::HasRedDot(Agent(), false));
  // A reduction no 64-bit count holds is refused (nothing is taken off); the largest one holds.
  bed_.SetMoney(25, 0);
  for (const double reduction : {1e300, -1e300, -9.2e18}) {
    bed_.SetAddition(static_cast<std::int32_t>(pbproto::AdditionType::AdditionReduceDrawAccumulateTimes), 0, reduction);
    EXPECT_FALSE(DrawCardHelper::HasRedDot(Agent(), false)) << reduction;
  }
  params = saved;
}

TEST_F(DrawCardHelperTest, RacePointsStopCountingOnceTheBoxIsTicked) {
  auto& params = config::ClientParameterTable::RaceDrawMoney;
  const auto saved = params;
  params = {21, 1000, 26, 10};
  bed_.SetMoney(21, 1000);
  player::UserLocalStorageHelper::SetInt(DrawCardHelper::RacePointEnoughKey, 0, core::DataValidityType::Permanent);
  EXPECT_TRUE(DrawCardHelper::HasRedDot(Agent(), true));
  player::UserLocalStorageHelper::SetInt(DrawCardHelper::RacePointEnoughKey, 1, core::DataValidityType::Permanent);
  EXPECT_FALSE(DrawCardHelper::HasRedDot(Agent(), true));
  bed_.SetBag(26, 10);
  EXPECT_TRUE(DrawCardHelper::HasRedDot(Agent(), true));
  player::UserLocalStorageHelper::DeleteKey(DrawCardHelper::RacePointEnoughKey);
  params = saved;
}

// Short of a cost sold by Consume row 1 the purchase dialog opens; any other cost opens its
// source. The need is 64-bit: a huge count never wraps round to an affordable price.
TEST_F(DrawCardHelperTest, AShortCostOpensThePurchaseOrTheSource) {
  bed_.SetBag(24, 9);
  EXPECT_TRUE(DrawCardHelper::IsEnoughBuy(Agent(), 1, 9, true));
  EXPECT_FALSE(DrawCardHelper::IsEnoughBuy(Agent(), 1, 10, false));
  bed_.Step();
  EXPECT_FALSE(bed_.IsOpen("BuyDialog"));
  EXPECT_FALSE(DrawCardHelper::IsEnoughBuy(Agent(), 1, 10, true));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.IsOpen("BuyDialog"); }));
  EXPECT_FALSE(bed_.IsOpen("ItemSourceDialog"));

  EXPECT_FALSE(DrawCardHelper::IsEnoughBuy(Agent(), 2, 1, true));  // currency 25, not sold by row 1
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.IsOpen("ItemSourceDialog"); }));

  bed_.SetMoney(1, 1000);
  EXPECT_FALSE(DrawCardHelper::IsEnoughBuy(Agent(), 3, 14316558, false));  // 300 × this wraps 32 bits to 104
  EXPECT_FALSE(DrawCardHelper::IsEnoughBuy(Agent(), 77, 1, false));
  EXPECT_EQ(DrawCardHelper::IsEnoughConsume(24, 0, 1), 1);
  EXPECT_EQ(DrawCardHelper::IsEnoughConsume(25, 0, 1), 0);
  EXPECT_EQ(DrawCardHelper::IsEnoughConsume(24, 0, 9), 0);
}

TEST_F(DrawCardHelperTest, ConsumePurchasesGoOutAsRequests) {
  DrawCardHelper::ConsumeReq(Agent(), 2001, 3);
  ASSERT_TRUE(bed_.Items().WaitSent("ConsumeRequest", 1));
  const auto sent = bed_.Items().Sent<pbproto::ConsumeRequest>("ConsumeRequest");
  EXPECT_EQ(sent[0].Id, 2001);
  EXPECT_EQ(sent[0].Num, 3);
}

}  // namespace
}  // namespace commerce
