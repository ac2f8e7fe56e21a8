/*
 * Runs the combine, ad, anti-addiction, privacy and service modules against the desktop SDK of the
 * test bed. Outgoing calls are checked by the JSON text the bed recorded for a module and function
 * name, so key order counts as much as the values. Incoming replies are posted to a module's
 * callback object by name, delivered on a frame, and leave a short text in the shared list from
 * whichever handler ran. A reply test therefore takes the module's instance first, since that
 * makes the callback object, then sets its handlers, then posts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/native/QZADMediation.h"
#include "platform/native/QZAntiAddiction.h"
#include "platform/native/QZCombine.h"
#include "platform/native/QZPrivacy.h"
#include "platform/native/testing/NativeTestBed.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using Data = std::vector<std::pair<std::string, std::string>>;

// Fixture for all modules. gtest builds a new one for each test, so the list of seen texts starts
// empty. Several tests also count on empty handler slots at their start; a handler left over from
// an earlier test would add entries or log lines they don't expect.
class QZModulesTest : public ::testing::Test {
 protected:
  // Sends one message as the native side does and delivers it.
  void Deliver(const char* object, const char* handler, const std::string& json) {
    // Posting and delivery are two steps: the handlers run in the frame that follows. Tests that
    // want several replies in one frame call Post themselves and run Frame once.
    DesktopNativeSdk::Post(object, handler, json);
    bed_.Frame();
  }
  std::string LastJson(const char* sdk, const char* func) {
    auto calls = bed_.Desktop().CallsTo(sdk, func);
    return calls.empty() ? std::string("<none>") : calls.back().json;
  }

  NativeTestBed bed_;
  // What the handlers saw, in the order they ran. One list for all handlers of a test lets a
  // single ElementsAre check routing, order and the absence of extra calls.
  std::vector<std::string> seen_;
};

// ---- QZCombine ----

TEST_F(QZModulesTest, LoginRepliesRouteByStatus) {
  // Whole records are copied here because the handler only gets a reference, and the fields are
  // checked after delivery.
  std::vector<LoginSuccessInfo> successes;
  QZCombineBridge::Instance().SetQZCombineLoginCallback(
      {[&](const LoginSuccessInfo& r) { successes.push_back(r); },
       [&](const CommonInfo& c) { seen_.push_back("cancel " + c.status + " " + c.message); },
       [&](const CommonInfo& c) { seen_.push_back("failed " + c.status); }});
  const char* object = QZCombineBridge::CallbackObjectName;
  // The status is the number 0 here, not the text "0". It must still route to success and read
  // back as "0" in the record.
  Deliver(object, "QZCombineLoginCallback", R"({"status":0,"message":"m","data":{"open_id":"o","token":"t",
      "user_id":"u","union_id":"n","uuid":"id","channel_id":"c","identity_birthday":"b","identity_age":"18",
      "payment_code":"p","passport_code":"q"}})");
  Deliver(object, "QZCombineLoginCallback", DesktopNativeSdk::Reply("10002", "user cancelled"));
  Deliver(object, "QZCombineLoginCallback", DesktopNativeSdk::Reply("10003"));
  // A reply without a status reads as the empty text, which is neither "0" nor "10002", so it must
  // end in the failure handler. That gives the last entry, "failed " with nothing after the blank.
  Deliver(object, "QZCombineLoginCallback", R"({"message":"no status"})");
  ASSERT_EQ(successes.size(), 1u);
  const LoginSuccessInfo& r = successes[0];
  EXPECT_EQ(r.status, "0");
  EXPECT_EQ(r.message, "m");
  // Joining the fields checks them all at once. Their values differ, so two swapped fields would
  // change the text: o, t, u, n, id, c gives "otunidc".
  EXPECT_EQ(r.openId + r.token + r.userId + r.unionId + r.uuid + r.channelId, "otunidc");
  EXPECT_EQ(r.identityBirthday + r.identityAge + r.paymentCode + r.passportCode, "b18pq");
  EXPECT_THAT(seen_, ElementsAre("cancel 10002 user cancelled", "failed 10003", "failed "));
}

TEST_F(QZModulesTest, RepeatedRepliesAreDeliveredAgain) {
  int successes = 0;
  QZCombineBridge::Instance().SetQZCombineLoginCallback({[&](const LoginSuccessInfo&) { ++successes; }, {}, {}});
  const std::string reply = DesktopNativeSdk::Reply("0", "", {{"open_id", "o"}});
  // Both replies are queued before the single frame, and their text is identical. Two successes
  // show that the second neither replaces the first nor is dropped as a duplicate.
  DesktopNativeSdk::Post(QZCombineBridge::CallbackObjectName, "QZCombineLoginCallback", reply);
  DesktopNativeSdk::Post(QZCombineBridge::CallbackObjectName, "QZCombineLoginCallback", reply);
  bed_.Frame();
  EXPECT_EQ(successes, 2);
}

TEST_F(QZModulesTest, PayRepliesRouteByStatusWithTheirOrderIds) {
  // Makes a handler that writes its own name and both order ids. The name is captured as a
  // pointer, which is fine for string literals because they live as long as the program.
  auto record = [this](const char* name) {
    return [this, name](const PayInfo& p) { seen_.push_back(std::string(name) + " " + p.orderId + "/" + p.gameOrderId); };
  };
  // The record is filled by position: success, cancel, failed, unknown. This isn't the order of
  // the status codes below, where the unknown case comes before the plain failure.
  QZCombineBridge::Instance().SetQZCombinePayCallback({record("success"), record("cancel"), record("failed"), record("unknown")});
  // Each status is also sent as the game order id, so an entry shows which reply reached which
  // handler: 11005 must give "unknown P/11005". 11004 has no handler of its own and falls to
  // failure.
  for (const char* status : {"0", "11003", "11005", "11004"}) {
    Deliver(QZCombineBridge::CallbackObjectName, "QZCombinePayCallback",
            DesktopNativeSdk::Reply(status, "", {{"order_id", "P"}, {"game_order_id", status}}));
  }
  EXPECT_THAT(seen_, ElementsAre("success P/0", "cancel P/11003", "unknown P/11005", "failed P/11004"));
}

TEST_F(QZModulesTest, RealNameRepliesAndInitAndLogoutSlots) {
  IQZCombine& combine = QZCombineBridge::Instance();
  combine.SetQZCombineRealNameCallback(
      {[&](const RealNameSuccessInfo& r) { seen_.push_back("ok " + r.identityAge); },
       [&](const UnRealNameInfo& r) { seen_.push_back("guest [" + r.totalTime + "][" + r.remainTime + "]"); },
       [&](const CommonInfo&) { seen_.push_back("cancel"); }, [&](const CommonInfo&) { seen_.push_back("failed"); }});
  combine.SetQZCombineInitCallback([&](bool ok) { seen_.push_back(ok ? "init true" : "init false"); });
  // Two handlers are added to the one logout slot. A single reply must run both, A before B, so
  // Add may not replace what is there.
  combine.AddQZCombineLogoutCallback([&](bool ok) { seen_.push_back(ok ? "logout A true" : "logout A false"); });
  combine.AddQZCombineLogoutCallback([&](bool ok) { seen_.push_back(ok ? "logout B true" : "logout B false"); });
  const char* object = QZCombineBridge::CallbackObjectName;
  Deliver(object, "QZCombineRealNameCallback", DesktopNativeSdk::Reply("0", "", {{"identity_age", "20"}}));
  // This guest reply has no data part. The handler still runs, with both times empty, hence "guest
  // [][]".
  Deliver(object, "QZCombineRealNameCallback", R"({"status":"13001"})");
  Deliver(object, "QZCombineRealNameCallback", R"({"status":"13002"})");
  Deliver(object, "QZCombineRealNameCallback", R"({"status":"1"})");
  Deliver(object, "QZCombineInitCallback", R"({"status":"0"})");
  // Init and logout know just two outcomes: "0" is true and other values, here "-1" and "1", are
  // false.
  Deliver(object, "QZCombineInitCallback", R"({"status":"-1"})");
  Deliver(object, "QZCombineLogoutCallback", R"({"status":"1"})");
  EXPECT_THAT(seen_, ElementsAre("ok 20", "guest [][]", "cancel", "failed", "init true", "init false", "logout A false",
                                 "logout B false"));
}

TEST_F(QZModulesTest, EmptySlotsIgnoredRepliesAndBrokenTextChangeNothing) {
  core::LogCapture log;
  const char* object = QZCombineBridge::CallbackObjectName;
  QZCombineBridge::Instance();  // the callback object exists, no record is set
  // The last three names have no slot that can be filled. Their replies must be accepted as
  // quietly as those for slots that are merely empty.
  for (const char* handler :
       {"QZCombineInitCallback", "QZCombineLoginCallback", "QZCombinePayCallback", "QZCombineRealNameCallback",
        "QZCombineLogoutCallback", "QZCombineExitGameCallback", "QZCombineQueryLocalProductsCallback", "QZCombineBindCallback"}) {
    DesktopNativeSdk::Post(object, handler, R"({"status":"0"})");
  }
  bed_.Frame();
  // Dropping a reply for an empty slot is normal, so it may not log even a warning.
  EXPECT_TRUE(log.Lines().empty());

  int runs = 0;
  QZCombineBridge::Instance().SetQZCombineLoginCallback(
      {[&](const LoginSuccessInfo&) { ++runs; }, [&](const CommonInfo&) { ++runs; }, [&](const CommonInfo&) { ++runs; }});
  // The text breaks off before its closing braces. Although the status "0" could be read from it,
  // no handler may run, not even the failure one.
  Deliver(object, "QZCombineLoginCallback", R"({"status":"0","data":{"token":"tok-123")");
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(log.Contains(LogType::Error, "QZCombine QZCombineLoginCallback: the reply is not a JSON object"));
  // The error names the module and handler but not the reply text, because a login reply can carry
  // the player's token.
  EXPECT_FALSE(log.Contains(LogType::Error, "tok-123"));
}

TEST_F(QZModulesTest, CombineCallsSendTheirKeysInOrder) {
  IQZCombine& combine = QZCombineBridge::Instance();
  combine.DoLogin();
  combine.DoPay("u1", "Ann", "12", "3", "3", "g6", "Gems", "6", "ord-1", PaySignType::md5, "0", "ext", "");
  combine.DoADTrackingReport("PAY", R"({"payAmount":"6"})");
  combine.DoUserCenter("u1", "Ann", "12", "3", "3", "0");
  // A call without arguments records the empty text, not "{}".
  EXPECT_EQ(LastJson("QZCombine", "doLogin"), "");
  // The keys don't follow the parameter order: notifyExt is sent before vipLevel and paySignType,
  // though DoPay takes it after them. The empty notifyURL is still sent, and the sign type goes
  // out as its name.
  EXPECT_EQ(LastJson("QZCombine", "doPay"),
            R"({"playerId":"u1","playerName":"Ann","playerLevel":"12","serverId":"3","serverName":"3",)"
            R"("goodsId":"g6","goodsName":"Gems","payAmount":"6","gameOrderId":"ord-1","notifyExt":"ext",)"
            R"("vipLevel":"0","paySignType":"md5","notifyURL":""})");
  // The parameters travel as one text value, so their quotes are escaped and the native side has
  // to parse that text a second time.
  EXPECT_EQ(LastJson("QZCombine", "doADTrackingReport"), R"({"event":"PAY","params":"{\"payAmount\":\"6\"}"})");
  EXPECT_EQ(LastJson("QZCombine", "doUserCenter"),
            R"({"playerId":"u1","playerName":"Ann","playerLevel":"12","serverId":"3","serverName":"3","vipLevel":"0"})");
  // An answer of nullopt plays the native null. The template id has no answer set, so "desktop" is
  // what the desktop SDK gives by itself.
  bed_.Desktop().SetAnswer("QZCombine", "getChannelId", {std::nullopt, {}});
  EXPECT_EQ(combine.GetChannelId(), "");  // a null answer reads as the empty text
  EXPECT_EQ(combine.GetChannelTemplateId(), "desktop");
}

// ---- QZADMediation ----

TEST_F(QZModulesTest, RewardLoadedOnlyForTheTextOne) {
  // Only the exact text "1" counts as loaded. "true" and "01" are there to catch a looser test,
  // such as one that converts to a number or a bool.
  for (const char* answer : {"1", "true", "01", "", "0"}) {
    bed_.Desktop().SetAnswer("QZADMediation", "isRewardLoad", {std::string(answer), {}});
    EXPECT_EQ(QZADMediationBridge::Instance().IsRewardLoad("p1"), std::string(answer) == "1") << answer;
  }
  EXPECT_EQ(LastJson("QZADMediation", "isRewardLoad"), R"({"placementId":"p1"})");
}

TEST_F(QZModulesTest, RewardRepliesRouteByStatusAndUnknownOnesWarn) {
  core::LogCapture log;
  auto record = [this](const char* name) {
    return [this, name](const QZAMResponInfo& i) { seen_.push_back(std::string(name) + "[" + i.placementId + "]"); };
  };
  // The constructor takes its handlers in a different order from the status numbers. 210202 is
  // showFailure and 210205 is show, while show is the second argument here.
  QZADMediationBridge::Instance().SetQZAMRewardCallback(
      QZAMRewardCallback(record("success"), record("show"), record("showFailure"), record("click"), record("close"),
                         record("loadFailure"), record("loadSuccess")));
  for (const char* status : {"210201", "210202", "210203", "210204", "210205", "210206", "210207"}) {
    DesktopNativeSdk::Post(QZADMediationBridge::CallbackObjectName, "QZAMRewardCallback",
                           DesktopNativeSdk::Reply(status, "", {{"placement_id", "p"}}));
  }
  // A success without data must still reach its handler, with an empty placement id, and so gives
  // "success[]".
  DesktopNativeSdk::Post(QZADMediationBridge::CallbackObjectName, "QZAMRewardCallback", R"({"status":"210201"})");
  // The next two replies, one with an unknown status and one with none, run no handler and cause
  // one warning each. The banner reply after them adds neither an entry nor a warning, which keeps
  // the count at 2.
  DesktopNativeSdk::Post(QZADMediationBridge::CallbackObjectName, "QZAMRewardCallback", R"({"status":"210208"})");
  DesktopNativeSdk::Post(QZADMediationBridge::CallbackObjectName, "QZAMRewardCallback", R"({"message":"x"})");
  DesktopNativeSdk::Post(QZADMediationBridge::CallbackObjectName, "QZAMBannerCallback", R"({"status":"210301"})");
  bed_.Frame();
  EXPECT_THAT(seen_, ElementsAre("success[p]", "showFailure[p]", "click[p]", "close[p]", "show[p]", "loadFailure[p]",
                                 "loadSuccess[p]", "success[]"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "QZADMediation QZAMRewardCallback 暂无此回调类型 status:210208"));
  EXPECT_EQ(log.Count(LogType::Warning), 2u);  // the status-less reply too; the banner reply is ignored
}

TEST_F(QZModulesTest, AdvertInitRoutesAndWarnsOnlyWithARecord) {
  // Makes the callback object without setting a record, so the first reply has a receiver but no
  // handlers.
  QZADMediationBridge::Instance();
  core::LogCapture log;
  Deliver(QZADMediationBridge::CallbackObjectName, "QZAMInitCallback", R"({"status":"1"})");
  EXPECT_EQ(log.Count(LogType::Warning), 0u);  // the record was never set
  QZADMediationBridge::Instance().SetQZAMInitCallback(
      {[&](const CommonInfo&) { seen_.push_back("ok"); }, [&](const CommonInfo& c) { seen_.push_back("fail " + c.message); }});
  Deliver(QZADMediationBridge::CallbackObjectName, "QZAMInitCallback", R"({"status":"210101"})");
  Deliver(QZADMediationBridge::CallbackObjectName, "QZAMInitCallback", R"({"status":210102,"message":"no net"})");
  // The same status "1" as in the first reply, but now a record is set, and so it is reported as
  // unknown.
  Deliver(QZADMediationBridge::CallbackObjectName, "QZAMInitCallback", R"({"status":"1"})");
  EXPECT_THAT(seen_, ElementsAre("ok", "fail no net"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "QZADMediation QZAMInitCallback 暂无此回调类型 status:1"));
}

TEST_F(QZModulesTest, AdvertInitSendsTheGameVersionThroughTheInitEntryAndRegistersItsVersion) {
  QZADMediationBridge::Instance().DoInit("2.4.1");
  // Calls through the init entry are recorded under an empty function name, so they are looked up
  // with "" and told apart by their init flag.
  auto init = bed_.Desktop().CallsTo("QZADMediation", "");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_TRUE(init[0].init);
  EXPECT_EQ(init[0].json, R"({"gameVersion":"2.4.1"})");
  EXPECT_EQ(LastJson("QZADMediation", "registVersion"),
            R"({"module":"admediation","version":"1.0.0","language":"QebHeadlessEngine-C++"})");
}

// ---- QZAntiAddiction ----

TEST_F(QZModulesTest, TimeOutAndPayLimitReplies) {
  IQZAntiAddiction& limits = QZAntiAddictionBridge::Instance();
  // The first handler is for status "0", time used up; the second takes everything else. The empty
  // status and "1" below therefore both arrive as "notyet".
  limits.SetQZANTimeOutCallback({[&](const TimeOutInfo& i) { seen_.push_back("out " + i.remainTime + "/" + i.totalTime); },
                                 [&](const TimeOutInfo& i) { seen_.push_back("notyet [" + i.status + "]"); }});
  limits.SetQZANLimitPayCallback({[&](const LimitPayInfo& i) { seen_.push_back("allowed [" + i.playerId + i.amount + "]"); },
                                  [&](const LimitPayInfo& i) { seen_.push_back("limited " + i.amount); }});
  limits.SetQZANAntiAddictionCallback([&](bool pass) { seen_.push_back(pass ? "pass" : "stop"); });
  const char* object = QZAntiAddictionBridge::CallbackObjectName;
  // The text puts the remaining time first, so a total of 60 with 0 left reads "out 0/60". Swapped
  // fields would show as "60/0".
  Deliver(object, "QZANTimeOutCallback", DesktopNativeSdk::Reply("0", "", {{"total_time", "60"}, {"remain_time", "0"}}));
  Deliver(object, "QZANTimeOutCallback", R"({"status":""})");
  Deliver(object, "QZANTimeOutCallback", R"({"status":"1"})");
  Deliver(object, "QZANLimitPayCallback", R"({"status":"0"})");
  Deliver(object, "QZANLimitPayCallback", DesktopNativeSdk::Reply("1", "", {{"amount", "648"}}));
  // The number 0 has to pass just like the text "0"; "2" stands for the other values, which stop
  // the player.
  Deliver(object, "QZANAntiAddictionCallback", R"({"status":0})");
  Deliver(object, "QZANAntiAddictionCallback", R"({"status":"2"})");
  // The real-name reply adds no entry: the expected list ends with the two results before it.
  Deliver(object, "QZANRealNameCallback", R"({"status":"0"})");
  EXPECT_THAT(seen_, ElementsAre("out 0/60", "notyet []", "notyet [1]", "allowed []", "limited 648", "pass", "stop"));
}

TEST_F(QZModulesTest, AntiAddictionCallsSendTheirKeysInOrder) {
  IQZAntiAddiction& limits = QZAntiAddictionBridge::Instance();
  limits.DoInit();
  limits.RealName("un", "op", "2001-02-03", "23", "1");
  // The last argument is empty on purpose: "extra" must be sent as an empty text, not left out.
  limits.LimitPay("u1", "3", "op", "6", "");
  limits.AntiAddiction("2");
  auto init = bed_.Desktop().CallsTo("QZAntiAddiction", "");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].json, "");
  EXPECT_EQ(LastJson("QZAntiAddiction", "registVersion"),
            R"({"module":"antiaddiction","version":"1.0.0","language":"QebHeadlessEngine-C++"})");
  EXPECT_EQ(LastJson("QZAntiAddiction", "realName"),
            R"({"unionId":"un","openId":"op","identityBirthday":"2001-02-03","identityAge":"23","scene":"1"})");
  EXPECT_EQ(LastJson("QZAntiAddiction", "limitPay"), R"({"playerId":"u1","serverId":"3","openId":"op","amount":"6","extra":""})");
  EXPECT_EQ(LastJson("QZAntiAddiction", "antiAddiction"), R"({"scene":"2"})");
}

// ---- QZPrivacy and QZService ----

TEST_F(QZModulesTest, PrivacyAgreementOnlyForStatusOne) {
  IQZPrivacy& privacy = QZPrivacyBridge::Instance();
  privacy.AddQZPRAuthCallback([&](bool agreed, bool channel) {
    seen_.push_back(std::string(agreed ? "agreed" : "refused") + (channel ? "+channel" : ""));
  });
  // Each reply has to run both handlers in the order they were added, so "second" follows every
  // first entry.
  privacy.AddQZPRAuthCallback([&](bool, bool) { seen_.push_back("second"); });
  const char* object = QZPrivacyBridge::CallbackObjectName;
  // No data part means the channel flag is false. The next reply shows that the two flags are
  // independent: refused, yet with the channel privacy used.
  Deliver(object, "QZPRAuthCallback", R"({"status":"1"})");
  Deliver(object, "QZPRAuthCallback", DesktopNativeSdk::Reply("0", "", {{"use_channel_privacy", "1"}}));
  Deliver(object, "QZPRAuthCallback", R"({"status":1,"data":{"use_channel_privacy":1}})");
  EXPECT_THAT(seen_, ElementsAre("agreed", "second", "refused+channel", "second", "agreed+channel", "second"));
}

TEST_F(QZModulesTest, PrivacyStartAndServiceCalls) {
  QZPrivacyBridge::Instance().Start({"A用户协议", "B"}, {{"phone", "p"}, {"storage", "s"}, {"location", "l"}}, "", "");
  auto start = bed_.Desktop().CallsTo("QZPrivacy", "");
  ASSERT_EQ(start.size(), 1u);
  EXPECT_TRUE(start[0].init);
  EXPECT_EQ(start[0].json, R"({"protocolTitles":["A用户协议","B"],"permissionInfos":[{"type":"phone","desc":"p"},)"
                           R"({"type":"storage","desc":"s"},{"type":"location","desc":"l"}],"appid":"","appKey":""})");
  // Empty lists must be sent as [] rather than null or a missing key. Start has now run twice, so
  // the newest call is the one checked.
  QZPrivacyBridge::Instance().Start({}, {}, "id", "key");
  EXPECT_EQ(bed_.Desktop().CallsTo("QZPrivacy", "").back().json,
            R"({"protocolTitles":[],"permissionInfos":[],"appid":"id","appKey":"key"})");

  IQZService& service = QZServiceBridge::Instance();
  service.DoInit("", "", "");
  service.AfterEnterGame("1.0", "op", "3", "3", "u1", "Ann", "12", "0");
  auto init = bed_.Desktop().CallsTo("QZService", "doInit");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_FALSE(init[0].init);  // the general call entry
  EXPECT_EQ(init[0].json, R"({"channelId":"","appId":"","appKey":""})");
  EXPECT_EQ(LastJson("QZService", "registVersion"),
            R"({"module":"service","version":"1.0.0","language":"QebHeadlessEngine-C++"})");
  EXPECT_EQ(LastJson("QZService", "afterEnterGame"),
            R"({"gameVersion":"1.0","openId":"op","serverId":"3","serverName":"3","playerId":"u1",)"
            R"("playerName":"Ann","playerLevel":"12","playerLevelVip":"0"})");
  // The service module only sends and makes no callback object, unlike the privacy module, whose
  // object exists since its first Instance call.
  EXPECT_EQ(GameObject::Find("QZServiceBridgeCallback"), nullptr);
  EXPECT_NE(GameObject::Find(QZPrivacyBridge::CallbackObjectName), nullptr);
}

}  // namespace
}  // namespace platform
