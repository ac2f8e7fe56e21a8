/*
 * Pushes JSON messages into a logged-in test bed and checks what the payment side of the agent
 * makes of them. The tests follow two paths. Inbound, a push changes a data node, whose fields and
 * getters are then read back. Outbound, a push or a PayHelper call makes the agent send requests,
 * which the bed records by message name. Sent messages are awaited before they are read, because
 * the recorded list is indexed directly afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "commerce/testing/CommerceTestBed.h"
#include "core/GameAgent.h"
#include "net/messages/enums.pb.h"
#include "net/messages/pay.pb.h"
#include "platform/analytics/RecordingAttribution.h"

namespace commerce {
namespace {

using ::testing::ElementsAre;

// Flattens the counters to "id:count/adcount" in list order, so one ElementsAre checks values and
// positions together: goods "a" with Count 5 and ADCount 3 becomes "a:5/3".
std::vector<std::string> Records(const PayInfoData& pays) {
  std::vector<std::string> out;
  for (const pbproto::PayInfo& info : pays.PayInfos)
    out.push_back(info.GoodsID + ":" + std::to_string(info.Count) + "/" + std::to_string(info.ADCount));
  return out;
}

// GoogleTest builds a new fixture for each test, so counters and recorded requests do not carry
// over inside bed_.
class PayTotalsTest : public ::testing::Test {
 protected:
  // bed_ is a member and therefore already constructed when this body runs; the login precedes
  // every push in the tests.
  PayTotalsTest() { bed_.LogIn(); }
  CommerceTestBed bed_;
};

TEST_F(PayTotalsTest, CountersReplaceKnownGoodsInPlaceAppendNewOnesAndAnInitPushReplacesAll) {
  PayInfoData& pays = bed_.Agent().Get<PayInfoData>();
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "a", "Count": 1, "ADCount": 0},
                                                          {"GoodsID": "b", "Count": 2, "ADCount": 1}]})");
  EXPECT_THAT(Records(pays), ElementsAre("a:1/0", "b:2/1"));
  bool dirtyInFrame = false;
  // The flag is sampled in the frames and latched with OR, so a change mark that is set in one
  // frame and gone by a later one still counts.
  bed_.Items().Player().WatchFrames([&] { dirtyInFrame = dirtyInFrame || pays.IsDirty(); });
  // A push that is not initial merges: "a" goes from 1/0 to 5/3 by replacement, not to 6/3 by
  // adding, "b" is not named and keeps its values, and "c" joins at the end.
  bed_.Push("PayNotify", R"({"isInit": false, "infoList": [{"GoodsID": "a", "Count": 5, "ADCount": 3},
                                                           {"GoodsID": "c", "Count": 1, "ADCount": 0}]})");
  // The watcher holds a reference to the local dirtyInFrame, so it is taken off before the later
  // pushes and before that local goes out of scope.
  bed_.Items().Player().StopWatching();
  EXPECT_TRUE(dirtyInFrame);
  EXPECT_THAT(Records(pays), ElementsAre("a:5/3", "b:2/1", "c:1/0"));
  EXPECT_EQ(pays.GetCount("a"), 5);
  EXPECT_EQ(pays.GetADCount("a"), 3);
  // A goods never bought counts 0 of both.
  EXPECT_EQ(pays.GetCount("never"), 0);
  EXPECT_EQ(pays.GetADCount("never"), 0);
  // An initial push with no entries empties the counters.
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": []})");
  EXPECT_TRUE(pays.PayInfos.empty());
}

TEST_F(PayTotalsTest, RechargeTotalsMirrorTheirPushAndOutliveTheReset) {
  TotalPayData& totals = bed_.Agent().Get<TotalPayData>();
  bed_.Push("TotalPayNotify", R"({"PayCountToday": 9, "PayDay": 3, "DayAdd": true, "ExpireTime": 1767225600,
                                  "PayCount": 60, "PayCountTotal": 1280})");
  EXPECT_EQ(totals.PayDay, 3);
  EXPECT_EQ(totals.ExpireTime, 1767225600);
  EXPECT_EQ(totals.PayCount, 60);
  // The push's PayCountTotal is what this getter returns; PayCount is a separate figure, 60
  // against 1280.
  EXPECT_EQ(totals.GetTotalPayCount(), 1280);
  // The reset before a login only forgets the changed state.
  totals.OnReset();
  EXPECT_EQ(totals.state, core::GameDataNode::State::None);
  EXPECT_EQ(totals.PayCount, 60);
  EXPECT_EQ(totals.GetTotalPayCount(), 1280);
}

TEST_F(PayTotalsTest, SeasonTrackKeepsTheClaimedListAndAPushWithoutOneClaimsNothing) {
  TotalPaySeasonData& season = bed_.Agent().Get<TotalPaySeasonData>();
  EXPECT_FALSE(PayHelper::SeasonTotalAwardGet(bed_.Agent(), 1));  // before any push
  // The total lies above 4294967295, so a node that kept it in 32 bits would fail the next check.
  bed_.Push("SeasonTotalPayInfoNotify", R"({"Total": 5000000000, "ExpireTime": 1767225600, "ReceivedList": [2, 4]})");
  EXPECT_EQ(season.GetTotalPayCount(), 5000000000);
  EXPECT_EQ(season.ExpireTime, 1767225600);
  EXPECT_TRUE(PayHelper::SeasonTotalAwardGet(bed_.Agent(), 4));
  EXPECT_FALSE(PayHelper::SeasonTotalAwardGet(bed_.Agent(), 3));
  bed_.Push("SeasonTotalPayInfoNotify", R"({"Total": 10, "ExpireTime": 1767225600})");
  // 2 and 4 were claimed under the previous push, so they show that a missing list replaces the
  // old one; 0 shows that a default id does not pass as claimed.
  for (int id : {2, 4, 0}) EXPECT_FALSE(PayHelper::SeasonTotalAwardGet(bed_.Agent(), id)) << id;
}

TEST_F(PayTotalsTest, ThePayEventReachesTheAttributionServiceUnchanged) {
  auto attribution = std::make_shared<platform::RecordingAttribution>();
  const auto saved = platform::AttributionService::Current();
  platform::AttributionService::Install(attribution);
  TotalPayData::TrackPayEvent(600, "cash", "o-17", "monthcard", "alipay");
  const auto calls = attribution->CallsOf("TrackPay");
  ASSERT_EQ(calls.size(), 1u);
  // The dumped text is compared whole, so key names, key order and the number staying unquoted are
  // part of the check.
  EXPECT_EQ(calls[0].args.dump(),
            R"({"payAmount":600,"payType":"cash","orderId":"o-17","payReason":"monthcard","payMethod":"alipay"})");
  platform::AttributionService::Install(saved);
}

TEST_F(PayTotalsTest, DeliveredOrdersAreAcknowledgedInOneRequestInListOrder) {
  // The three orders include one with amount 0, which is acknowledged like the paid ones. The
  // "delist" entry must not turn up in the acknowledgement.
  bed_.Push("PayOrderListNotify", R"({"infoList": [
      {"TradeNo": "T1", "OutTradeNo": "O1", "GoodsID": "gem_648", "TotalAmount": 648},
      {"TradeNo": "T2", "OutTradeNo": "O2", "GoodsID": "gem_150", "TotalAmount": 150},
      {"TradeNo": "T3", "OutTradeNo": "O3", "GoodsID": "free_1", "TotalAmount": 0}], "delist": ["X"]})");
  ASSERT_TRUE(bed_.Items().WaitSent("DelPayOrderRequest", 1));
  // One more step after the first request gives a second one the chance to appear, so the size
  // check below would notice an acknowledgement per order.
  bed_.Step();
  auto acks = bed_.Items().Sent<pbproto::DelPayOrderRequest>("DelPayOrderRequest");
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_THAT(acks[0].TradeNoList, ElementsAre("T1", "T2", "T3"));
  // An empty list is acknowledged with an empty request.
  bed_.Push("PayOrderListNotify", R"({"infoList": []})");
  // The record is cumulative: the count to wait for is 2, and index 1 is the answer to the empty
  // list.
  ASSERT_TRUE(bed_.Items().WaitSent("DelPayOrderRequest", 2));
  EXPECT_TRUE(bed_.Items().Sent<pbproto::DelPayOrderRequest>("DelPayOrderRequest")[1].TradeNoList.empty());
}

// The day and total tracks share one request that carries the track type, while the season track
// has a request of its own that carries the ID. The calls are made in the order 3, 4, 7 and the
// shared requests must keep that order.
TEST_F(PayTotalsTest, RewardClaimsGoOutAsTheTrackAsks) {
  PayHelper::ReqTotalPay(bed_.Agent(), pbproto::PayTotalType::PayTotalDay, 3);
  PayHelper::ReqTotalPay(bed_.Agent(), pbproto::PayTotalType::PayTotalTotal, 4);
  PayHelper::ReqTotalPay(bed_.Agent(), pbproto::PayTotalType::PayTotalSeason, 7);
  // Both waits are assertions, so the test stops here rather than index into a list that is too
  // short.
  ASSERT_TRUE(bed_.Items().WaitSent("TotalPayAwardRequest", 2));
  ASSERT_TRUE(bed_.Items().WaitSent("ReceiveSeasonTotalPayRequest", 1));
  auto claims = bed_.Items().Sent<pbproto::TotalPayAwardRequest>("TotalPayAwardRequest");
  EXPECT_EQ(claims[0].payTotalType, pbproto::PayTotalType::PayTotalDay);
  EXPECT_EQ(claims[0].payID, 3);
  EXPECT_EQ(claims[1].payTotalType, pbproto::PayTotalType::PayTotalTotal);
  EXPECT_EQ(claims[1].payID, 4);
  EXPECT_EQ(bed_.Items().Sent<pbproto::ReceiveSeasonTotalPayRequest>("ReceiveSeasonTotalPayRequest")[0].ID, 7);
}

}  // namespace
}  // namespace commerce
