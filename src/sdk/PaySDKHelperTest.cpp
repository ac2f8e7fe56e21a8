/*
 * Runs purchases through the pay facade against the desktop modules. Pay sends the limit request
 * at once, a frame delivers the answer, and an allowed order then goes to the platform payment.
 * Tests steer this with limitPayStatus or with posted replies, and check the JSON sent to each
 * module, the log, and the pending and passed orders held by the implementation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/testing/LogCapture.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/PaySDKHelper.h"
#include "sdk/testing/SdkTestBed.h"

namespace sdk {
namespace {

using platform::DesktopNativeSdk;
using platform::LogType;
using ::testing::ElementsAre;

class PayFacadeTest : public ::testing::Test {
 protected:
  // bed_ is already built when this body runs, so Init fills the callback slots of the environment
  // the test uses.
  PayFacadeTest() { PaySDKHelper::Init(); }
  // Only the order id and the amount vary; the other values are fixed so that the expected JSON
  // can be written out in full.
  static PayReqData Order(const char* orderId, int amount = 6) {
    PayReqData req(amount, orderId, "gem6", "Gems", "u1", "Ann", 12, 0, "ext-1");
    req.SetOther("3", "open-1");
    return req;
  }
  // Valid only while a QZCombinPaySDK is installed, since the cast gives null for anything else.
  QZCombinPaySDK& Sdk() { return *dynamic_cast<QZCombinPaySDK*>(PaySDKHelper::SDKIns()); }

  SdkTestBed bed_;
};

TEST_F(PayFacadeTest, LimitCheckComesBeforeThePaymentAndOnlyOneOrderWaits) {
  core::LogCapture log;
  PaySDKHelper::Pay(Order("ord-1"));
  // No frame has run, so ord-1 is still waiting and this order is dropped.
  PaySDKHelper::Pay(Order("ord-2"));
  // The request carries no order id. It is the single entry that shows ord-2 sent nothing.
  EXPECT_THAT(bed_.JsonOf("QZAntiAddiction", "limitPay"),
              ElementsAre(R"({"playerId":"u1","serverId":"3","openId":"open-1","amount":"6","extra":""})"));
  EXPECT_TRUE(log.Contains(LogType::Log, "[SDK] paying!"));
  EXPECT_TRUE(bed_.JsonOf("QZCombine", "doPay").empty());
  bed_.Frame();  // the limit answer: allowed
  // gameOrderId names ord-1, the order that waited, and the server id "3" also serves as the
  // server name.
  EXPECT_THAT(bed_.JsonOf("QZCombine", "doPay"),
              ElementsAre(R"({"playerId":"u1","playerName":"Ann","playerLevel":"12","serverId":"3","serverName":"3",)"
                          R"("goodsId":"gem6","goodsName":"Gems","payAmount":"6","gameOrderId":"ord-1",)"
                          R"("notifyExt":"ext-1","vipLevel":"0","paySignType":"md5","notifyURL":""})"));
  EXPECT_FALSE(Sdk().PendingOrder().has_value());
  EXPECT_EQ(Sdk().PayInfos().count("ord-1"), 1u);
  // A payment gone on to the platform no longer blocks the next one.
  PaySDKHelper::Pay(Order("ord-3"));
  // The two requests belong to ord-1 and ord-3.
  EXPECT_EQ(bed_.JsonOf("QZAntiAddiction", "limitPay").size(), 2u);
}

TEST_F(PayFacadeTest, RefusedLimitReleasesTheOrderWithoutPaying) {
  // Status "1" makes the desktop module refuse the payment.
  bed_.Desktop().settings.limitPayStatus = "1";
  PaySDKHelper::Pay(Order("ord-1"));
  bed_.Frame();
  EXPECT_TRUE(bed_.JsonOf("QZCombine", "doPay").empty());
  EXPECT_FALSE(Sdk().PendingOrder().has_value());
  PaySDKHelper::Pay(Order("ord-2"));
  // The second request proves that the refusal freed the waiting place.
  EXPECT_EQ(bed_.JsonOf("QZAntiAddiction", "limitPay").size(), 2u);
}

TEST_F(PayFacadeTest, SuccessOfAKnownOrderIsReportedToAdTrackingEveryTime) {
  // 648 differs from the default 6, so the report must have taken its amount from this order.
  PaySDKHelper::Pay(Order("ord-1", 648));
  bed_.Frame();  // allowed: doPay
  bed_.Frame();  // the desktop platform reports the payment
  // The order is found by game_order_id; order_id is only logged. Delivered in the third frame,
  // this second success adds the second identical report.
  const std::string paid = DesktopNativeSdk::Reply("0", "", {{"order_id", "P9"}, {"game_order_id", "ord-1"}});
  DesktopNativeSdk::Post("QZCombineBridgeCallback", "QZCombinePayCallback", paid);
  bed_.Frame();
  EXPECT_THAT(bed_.JsonOf("QZCombine", "doADTrackingReport"),
              ElementsAre(R"({"event":"PAY","params":"{\"payAmount\":\"648\",\"goodsId\":\"gem6\",\"goodsName\":\"Gems\"}"})",
                          R"({"event":"PAY","params":"{\"payAmount\":\"648\",\"goodsId\":\"gem6\",\"goodsName\":\"Gems\"}"})"));
}

TEST_F(PayFacadeTest, UnknownOrdersAndOtherOutcomesAreOnlyLogged) {
  core::LogCapture log;
  const char* object = "QZCombineBridgeCallback";
  DesktopNativeSdk::Post(object, "QZCombinePayCallback",
                         DesktopNativeSdk::Reply("0", "", {{"order_id", "P1"}, {"game_order_id", "old-order"}}));
  // The three statuses lead to separate handlers: 11003 is logged as cancelled, 11004 as failed
  // with its message, and 11005 as unknown.
  DesktopNativeSdk::Post(object, "QZCombinePayCallback", DesktopNativeSdk::Reply("11003"));
  DesktopNativeSdk::Post(object, "QZCombinePayCallback", DesktopNativeSdk::Reply("11004", "card declined"));
  DesktopNativeSdk::Post(object, "QZCombinePayCallback", DesktopNativeSdk::Reply("11005"));
  bed_.Frame();
  EXPECT_TRUE(bed_.JsonOf("QZCombine", "doADTrackingReport").empty());
  EXPECT_TRUE(log.Contains(LogType::Log, "###支付成功>>gameOrderId:old-order>>orderId:P1"));
  EXPECT_TRUE(log.Contains(LogType::Log, "###取消支付"));
  EXPECT_TRUE(log.Contains(LogType::Log, "###支付失败>>card declined"));
  EXPECT_TRUE(log.Contains(LogType::Log, "###支付状态未知"));
}

TEST_F(PayFacadeTest, ALimitAnswerWithoutAWaitingOrderIsIgnored) {
  core::LogCapture log;
  // An allowed answer although Pay was never called, so reqData_ is empty and only a warning
  // results.
  DesktopNativeSdk::Post("QZAntiAddictionBridgeCallback", "QZANLimitPayCallback", R"({"status":"0"})");
  bed_.Frame();
  EXPECT_TRUE(bed_.JsonOf("QZCombine", "doPay").empty());
  EXPECT_TRUE(log.Contains(LogType::Warning, "pay limit answer without a waiting order"));
  // A repeated answer after the real one pays nothing twice.
  PaySDKHelper::Pay(Order("ord-1"));
  // The frame now delivers two allowed answers, this one and the module's own. Whichever comes
  // first takes the order, and the other finds none, so one payment starts.
  DesktopNativeSdk::Post("QZAntiAddictionBridgeCallback", "QZANLimitPayCallback", R"({"status":"0"})");
  bed_.Frame();
  EXPECT_EQ(bed_.JsonOf("QZCombine", "doPay").size(), 1u);
}

}  // namespace
}  // namespace sdk
