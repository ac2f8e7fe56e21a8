/*
 * Drives PayHelper and PayNode from a button tap to the platform call, against a test game server
 * and a desktop platform. The tests read the start requests, the platform's limitPay and doPay
 * calls, and the recorded dialogs. Network results need WaitSent or StepUntil before a check,
 * while the pending mark is set inside the tap itself. The clock is held and moved by Advance, so
 * a second accepted tap on the same goods needs an advance or an OnReset first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "commerce/PayNode.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "item/ItemShowData.h"
#include "net/LoginNode.h"
#include "net/NetClientNode.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/GBasicControls.h"

namespace commerce {
namespace {

using pbproto::PayType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A shop button as a screen would make it: a tap buys its goods.
struct PayButton {
  // The listener captures this to append to results, so a PayButton must stay where it was built:
  // a copy would share the button, but its taps would still fill the first object's results.
  PayButton(core::GameAgent& agent, std::string goodsId, std::string ext = {}) {
    button->OnClick().Add([&agent, goodsId, ext, this](platform::EventContext&) {
      results.push_back(PayHelper::MakePay(agent, goodsId, PayType::PayDefault, ext));
    });
  }
  bool Tap() {
    button->FireClick();
    return !results.empty() && results.back();
  }
  std::shared_ptr<platform::GButton> button = std::make_shared<platform::GButton>("buy");
  std::vector<bool> results;
};

class PayHelperTest : public ::testing::Test {
 protected:
  // Logs in first, then fills the login data by hand: id 207 and ann-account come back as serverId
  // and openId in the platform calls. MoneyReplaceItem is set to 1 so that one voucher is worth
  // one unit of price.
  PayHelperTest() {
    bed_.LogIn();
    net::LoginNode& login = bed_.Agent().Get<net::LoginNode>();
    login.playerData.emplace();
    login.playerData->id = 207;
    login.account = "ann-account";
    Clock().SetFollowSteps(false);
    savedVoucherValue_ = config::ParameterTable::MoneyReplaceItem;
    config::ParameterTable::MoneyReplaceItem = 1;
  }
  // MoneyReplaceItem is static and outlives the fixture; without the restore the value 1 would
  // leak into tests run later in the same process.
  ~PayHelperTest() override { config::ParameterTable::MoneyReplaceItem = savedVoucherValue_; }

  platform::ManualDeviceClock& Clock() { return bed_.Loop().Player().Clock(); }
  // Starts gives the decoded requests for checks on their fields; Started counts what the game
  // server received, so it also shows that nothing extra went out.
  std::vector<pbproto::PayStartRequest> Starts() { return bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest"); }
  std::size_t Started() { return bed_.Game().ReceivedOf("PayStartRequest").size(); }
  // limitPay is asked before doPay, so an entry here with Payments still empty means that the
  // payment stopped at the limit.
  std::vector<std::string> Limits() { return bed_.JsonOf("QZAntiAddiction", "limitPay"); }
  std::vector<std::string> Payments() { return bed_.JsonOf("QZCombine", "doPay"); }
  PayNode& Node() { return bed_.Agent().Get<PayNode>(); }

  CommerceTestBed bed_;
  std::int32_t savedVoucherValue_ = 0;
};

TEST_F(PayHelperTest, ChecksRefuseInOrderAndSilently) {
  core::LogCapture log;
  EXPECT_FALSE(PayHelper::MakePay(bed_.Agent(), "", PayType::PayDefault, ""));
  EXPECT_FALSE(PayHelper::MakePay(bed_.Agent(), "no_such_goods", PayType::PayDefault, ""));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[MakePay]1 no_such_goods"));
  // A priced order in flight blocks every other purchase until its notify.
  bed_.Game().StallAnswers(true);
  // No answer comes back to clear the mark, so both refusals below rest on it; MakeDirectPay skips
  // the offer but not this check.
  EXPECT_TRUE(PayHelper::MakePay(bed_.Agent(), "gem_648", PayType::PayDefault, ""));
  EXPECT_EQ(Node().goodsId, "gem_648");
  EXPECT_FALSE(PayHelper::MakePay(bed_.Agent(), "free_1", PayType::PayDefault, ""));
  EXPECT_FALSE(PayHelper::MakeDirectPay(bed_.Agent(), "gem_150", PayType::PayDefault, ""));
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  bed_.Step();
  EXPECT_EQ(Started(), 1u);
  EXPECT_TRUE(item::RecordingTipDialog::Texts().empty());
  EXPECT_TRUE(RecordingPayMsgDialog::Boxes().empty());
  // A new login forgets the pending order.
  Node().OnReset();
  // Answers are still stalled, so only the reset can have cleared the mark.
  EXPECT_TRUE(PayHelper::MakePay(bed_.Agent(), "gem_150", PayType::PayDefault, ""));
}

// A pay start lost with its connection: the silent relogin's session never answers it, so its
// pending mark goes with the connection; a tap while the connection is down is refused with its
// line and marks nothing, and after the relogin the next priced purchase goes out.
TEST_F(PayHelperTest, APayStartLostWithTheConnectionDoesNotBlockTheNextPurchase) {
  net::NetConnection& main = bed_.Agent().Get<net::NetClientNode>().mainConn;
  bed_.Game().StallAnswers(true);
  EXPECT_TRUE(PayHelper::MakePay(bed_.Agent(), "gem_648", PayType::PayDefault, ""));
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  const std::size_t logins = bed_.Game().ReceivedOf("GameLoginRequest").size();
  bed_.Game().Drop(bed_.Loop().LastSession());
  bed_.Game().StallAnswers(false);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !main.IsConnected(); }));
  {
    core::LogCapture log;
    // Refused before IsCanPay, so this tap leaves no repeat-tap record; the same goods pass below
    // without any Advance.
    EXPECT_FALSE(PayHelper::MakePay(bed_.Agent(), "gem_150", PayType::PayDefault, ""));
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[MakePay] not connected: gem_150 is not started"));
  }
  // Logged in again on a new connection, as the silent relogin does: no data node is reset.
  bed_.LogIn();
  ASSERT_GT(bed_.Game().ReceivedOf("GameLoginRequest").size(), logins);
  ASSERT_TRUE(main.IsConnected());
  bed_.Step();
  // The mark was cleared by HandleDisconnect: the test calls no OnReset, and no answer to gem_648
  // arrived.
  EXPECT_TRUE(Node().goodsId.empty());
  EXPECT_TRUE(PayHelper::MakePay(bed_.Agent(), "gem_150", PayType::PayDefault, ""));
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 2));
  EXPECT_EQ(Starts().back().goodsID, "gem_150");
}

TEST_F(PayHelperTest, APricedOrderReachesTheFacadeAsBuilt) {
  PayButton buy(bed_.Agent(), "gem_648", "pop-7");
  EXPECT_TRUE(buy.Tap());
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  const pbproto::PayStartRequest sent = Starts()[0];
  EXPECT_EQ(sent.goodsID, "gem_648");
  EXPECT_EQ(sent.payType, PayType::PayDefault);
  EXPECT_EQ(sent.notifyExt, "pop-7");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Limits().empty(); }));
  EXPECT_TRUE(Node().goodsId.empty());  // the notify consumed the pending mark
  EXPECT_THAT(Limits(), ElementsAre(R"({"playerId":"1001","serverId":"207","openId":"ann-account","amount":"648","extra":""})"));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Payments().empty(); }));
  // gameOrderId comes from the server's answer, and notifyExt is the pop-7 given to the button,
  // carried out in the request and back in the notify.
  EXPECT_THAT(Payments(), ElementsAre(R"({"playerId":"1001","playerName":"Ann","playerLevel":"12","serverId":"207",)"
                                      R"("serverName":"207","goodsId":"gem_648","goodsName":"Gem chest",)"
                                      R"("payAmount":"648","gameOrderId":"ord-648","notifyExt":"pop-7",)"
                                      R"("vipLevel":"0","paySignType":"md5","notifyURL":""})"));
}

TEST_F(PayHelperTest, TapsWithinTheWaitWindowAreRefused) {
  // Seconds after the first tap, and whether the tap sends a start request.
  struct Case {
    const char* goods;
    std::vector<std::pair<double, bool>> taps;
  };
  const Case cases[] = {
      // Priced: the second tap finds the order still pending.
      {"gem_648", {{0.0, true}, {0.3, false}}},
      // Free: the repeat-tap window, measured from the first accepted tap, bound inclusive.
      {"free_1", {{0.0, true}, {0.3, false}, {0.5, false}, {0.6, true}}},
      {"free_1", {{0.0, true}, {0.6, true}}},
  };
  // In the first free_1 case the tap at 0.0 starts the window; those at 0.3 and 0.5 are refused
  // and do not restart it, so 0.6 passes. Had the tap at 0.5 restarted it, 0.6 would come only 0.1
  // later and fail.
  for (const Case& c : cases) {
    // Clears the mark left by gem_648 and the remembered goods, so that each case starts alone.
    Node().OnReset();
    const std::size_t before = Started();
    PayButton buy(bed_.Agent(), c.goods);
    double at = 0;
    std::size_t sends = 0;
    for (const auto& [seconds, sends_] : c.taps) {
      // The loop is not stepped between taps, so the answer to gem_648 cannot clear its mark
      // before the second one.
      Clock().Advance(seconds - at);
      at = seconds;
      EXPECT_EQ(buy.Tap(), sends_) << c.goods << " at " << seconds;
      sends += sends_ ? 1 : 0;
    }
    ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", before + sends));
    bed_.Step();
    EXPECT_EQ(Started(), before + sends) << c.goods;
    Clock().Advance(1.0);
  }
}

TEST_F(PayHelperTest, FreeGoodsAreSentButNeverReachThePlatform) {
  PayButton take(bed_.Agent(), "free_1");
  EXPECT_TRUE(take.Tap());
  // A price below 1 sets no mark, so HandlePayStartNotify returns at its first check if an answer
  // comes; the count arrives through PayNotify instead.
  EXPECT_TRUE(Node().goodsId.empty());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Agent().Get<PayInfoData>().GetCount("free_1") == 1; }));
  bed_.Step();
  EXPECT_TRUE(Limits().empty());
  EXPECT_TRUE(Payments().empty());
  ASSERT_EQ(RecordingRewardDialog::Shown().size(), 1u);  // the delivery's reward, type 4
  EXPECT_EQ(RecordingRewardDialog::Shown()[0][0].ItemID, 1);
}

TEST_F(PayHelperTest, NothingReadsAsBoughtUntilTheServerDelivers) {
  PayButton buy(bed_.Agent(), "gem_648");
  ASSERT_TRUE(buy.Tap());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Payments().empty(); }));
  bed_.Step();  // the desktop platform reports the payment done
  PayInfoData& pays = bed_.Agent().Get<PayInfoData>();
  // The platform's report writes no counter; the count stays 0 until a PayNotify is merged.
  EXPECT_EQ(pays.GetCount("gem_648"), 0);
  EXPECT_TRUE(RecordingRewardDialog::Shown().empty());
  EXPECT_TRUE(bed_.Agent().Get<item::ItemShowData>().LastShowInfos.empty());
  // The server's delivery: the reward, the counter, the orders to acknowledge.
  bed_.Push("ItemShowNotify", R"({"showType": 4, "infoList": [{"ItemID": 1, "Num": 6480}]})");
  bed_.Push("PayNotify", R"({"isInit": false, "infoList": [{"GoodsID": "gem_648", "Count": 1, "ADCount": 0}]})");
  bed_.Push("PayOrderListNotify", R"({"infoList": [
      {"TradeNo": "T1", "OutTradeNo": "ord-1", "GoodsID": "gem_648", "TotalAmount": 648},
      {"TradeNo": "T2", "OutTradeNo": "ord-2", "GoodsID": "gem_648", "TotalAmount": 648},
      {"TradeNo": "T3", "OutTradeNo": "ord-648", "GoodsID": "gem_648", "TotalAmount": 648}]})");
  ASSERT_TRUE(bed_.Items().WaitSent("DelPayOrderRequest", 1));
  bed_.Step();
  EXPECT_EQ(pays.GetCount("gem_648"), 1);
  ASSERT_EQ(RecordingRewardDialog::Shown().size(), 1u);
  EXPECT_EQ(RecordingRewardDialog::Shown()[0][0].Num, 6480);
  auto acks = bed_.Items().Sent<pbproto::DelPayOrderRequest>("DelPayOrderRequest");
  ASSERT_EQ(acks.size(), 1u);
  // T1 and T2 belong to orders that no tap here made, yet they are acknowledged too, in one
  // request and in the order of the push.
  EXPECT_THAT(acks[0].TradeNoList, ElementsAre("T1", "T2", "T3"));
}

TEST_F(PayHelperTest, AFailedPaymentGrantsNothingAndTheNextTapGoesOut) {
  // The platform's outcomes that are no payment: cancelled, failed, refused by the minors' limit.
  struct Case {
    const char* payStatus;
    const char* limitStatus;
    std::size_t payments;
  };
  for (const Case& c : {Case{"11003", "0", 1}, Case{"11004", "0", 1}, Case{"0", "1", 0}}) {
    bed_.Desktop().settings.payStatus = c.payStatus;
    bed_.Desktop().settings.limitPayStatus = c.limitStatus;
    // Empties Limits and Payments for each case, so that the size 2 below means this case's two
    // taps.
    bed_.Desktop().ClearCalls();
    const std::size_t before = Started();
    PayButton buy(bed_.Agent(), "gem_648");
    ASSERT_TRUE(buy.Tap());
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Limits().empty(); }));
    bed_.Step();
    bed_.Step();
    EXPECT_EQ(Payments().size(), c.payments) << c.payStatus << c.limitStatus;
    EXPECT_EQ(bed_.Agent().Get<PayInfoData>().GetCount("gem_648"), 0);
    EXPECT_TRUE(RecordingRewardDialog::Shown().empty());
    EXPECT_TRUE(Node().goodsId.empty());
    // Moves past the repeat-tap window; an empty mark alone would not let the same goods through
    // again.
    Clock().Advance(1.0);
    EXPECT_TRUE(buy.Tap()) << "a later tap goes out";
    ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", before + 2));
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Limits().size() == 2; }));
    bed_.Step();
    bed_.Step();
    Clock().Advance(1.0);
  }
}

TEST_F(PayHelperTest, ANotifyWithoutOrderDropsThePaymentAfterClearingThePendingMark) {
  PayButton broken(bed_.Agent(), "no_order");
  ASSERT_TRUE(broken.Tap());
  // The handler clears the mark before it looks at the order id, so an empty mark shows that the
  // answer was processed. Without this wait, the check for no limitPay could pass merely because
  // nothing had arrived yet.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Node().goodsId.empty(); }));
  bed_.Step();
  EXPECT_TRUE(Limits().empty());
  EXPECT_EQ(bed_.Agent().Get<PayInfoData>().GetCount("no_order"), 0);
  PayButton buy(bed_.Agent(), "gem_648");
  EXPECT_TRUE(buy.Tap());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Limits().size() == 1; }));
}

TEST_F(PayHelperTest, VoucherOfferPaysWithVouchersOrGoesOnToThePlatform) {
  // Without a voucher: no offer, the normal road.
  PayButton buy(bed_.Agent(), "gem_150");
  EXPECT_TRUE(buy.Tap());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Limits().size() == 1; }));
  EXPECT_TRUE(RecordingPayMsgDialog::Boxes().empty());
  // One voucher covers a price of 150 (1 unit): the offer, and no request yet.
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 35, "Amount": 1}]})");
  Clock().Advance(1.0);
  const std::size_t before = Started();
  // MakePay returns false although nothing failed: the offer took the tap over, with no mark set
  // and no request sent.
  EXPECT_FALSE(buy.Tap());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !RecordingPayMsgDialog::Boxes().empty(); }));
  bed_.Step();
  EXPECT_EQ(Started(), before);
  EXPECT_TRUE(Node().goodsId.empty());
  const RecordingPayMsgDialog::Shown box = RecordingPayMsgDialog::Boxes()[0];
  EXPECT_EQ(box.title, "Buy");
  EXPECT_THAT(box.content, HasSubstr("Gem pouch"));
  EXPECT_THAT(box.content, HasSubstr("1"));
  // OK pays with vouchers: the server delivers, the platform is not asked.
  box.ok();
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", before + 1));
  // Gives a platform call time to appear; Limits stays at 1, from the first purchase, because the
  // voucher payment set no mark.
  bed_.Step();
  EXPECT_EQ(Starts().back().payType, PayType::PayVoucher);
  EXPECT_EQ(Limits().size(), 1u);
  // Declining the vouchers goes on to the platform payment.
  Clock().Advance(1.0);
  // The same recorded box is answered twice to cover both buttons. MakeDirectPay sets the mark
  // inside cancel itself, so it can be checked before any step.
  box.cancel();
  EXPECT_EQ(Node().goodsId, "gem_150");
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", before + 2));
  EXPECT_EQ(Starts().back().payType, PayType::PayDefault);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Limits().size() == 2; }));
}

}  // namespace
}  // namespace commerce
