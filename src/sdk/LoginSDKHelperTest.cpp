/*
 * Drives the static login facade against the desktop implementation of the native module. The
 * fixture registers one login and one logout listener before each test body runs. A test changes
 * the desktop settings or posts a raw reply, calls the facade, then runs bed_.Frame(), because
 * replies reach the listeners only in a frame. Results are read from the listener records, from
 * the stored LoginSuccessInfo and from the JSON of the calls that the desktop module received.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/testing/LogCapture.h"
#include "platform/native/QZCombine.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/testing/SdkTestBed.h"

namespace sdk {
namespace {

using platform::DesktopNativeSdk;
using ::testing::ElementsAre;

class LoginFacadeTest : public ::testing::Test {
 protected:
  LoginFacadeTest() {
    LoginSDKHelper::AddCallback([this](const LoginMsg& m) {
      // Joining the five fields lets one string comparison check them all. Empty fields leave bars
      // side by side, so a cancelled login without account data reads "cancel|cancel|||".
      msgs_.push_back(m.status + "|" + m.error + "|" + m.sdkOpenID + "|" + m.nativeOpenID + "|" + m.token);
    });
    LoginSDKHelper::AddLogoutCallback([this] { ++logouts_; });
  }
  // The cast gives null for any other implementation, so this may be called only while a
  // QZCombinSDK is installed.
  QZCombinSDK& Sdk() { return *dynamic_cast<QZCombinSDK*>(LoginSDKHelper::SDKIns()); }

  SdkTestBed bed_;
  std::vector<std::string> msgs_;
  int logouts_ = 0;
};

TEST_F(LoginFacadeTest, InitIsDoneOnlyWhenTheModuleReportsSuccess) {
  // The version has to be set before Init, which puts it into the init JSON.
  bed_.Player().GetEngine().app.settings.version = "2.3.4";
  bed_.Desktop().settings.initStatus = "1";
  LoginSDKHelper::Init();
  EXPECT_THAT(bed_.JsonOf("QZCombine", ""), ElementsAre(R"({"gameVersion":"2.3.4"})"));
  EXPECT_FALSE(LoginSDKHelper::IsInited());
  bed_.Frame();
  EXPECT_FALSE(LoginSDKHelper::IsInited());  // the init reply reported a failure
  // The status is the number 0 here and the text "0" in other replies; both count as success.
  DesktopNativeSdk::Post("QZCombineBridgeCallback", "QZCombineInitCallback", R"({"status":0})");
  bed_.Frame();
  EXPECT_TRUE(LoginSDKHelper::IsInited());
}

TEST_F(LoginFacadeTest, LoginOutcomesReachEveryListenerAndSuccessPassesTheRealNameFacts) {
  LoginSDKHelper::Init();
  bed_.Frame();
  LoginSDKHelper::Login();
  bed_.Frame();
  // An assertion that stops the test, since the checks below it mean nothing without a successful
  // login.
  ASSERT_THAT(msgs_, ElementsAre("success||desktop-open-id|desktop-user|desktop-token"));
  EXPECT_TRUE(Sdk().IsLoginSuccess());
  EXPECT_EQ(QZCombinSDK::LoginSuccessInfo().unionId, "desktop-union");
  // The successful login itself triggers this call, with scene "1"; birthday and age come from the
  // desktop account.
  EXPECT_THAT(bed_.JsonOf("QZAntiAddiction", "realName"),
              ElementsAre(R"({"unionId":"desktop-union","openId":"desktop-open-id","identityBirthday":"2000-01-01",)"
                          R"("identityAge":"24","scene":"1"})"));

  // Status 10002 reaches the listeners as "cancel" and 10003 as "fail". The setting stays in force
  // until it is changed again.
  bed_.Desktop().settings.loginStatus = "10002";
  LoginSDKHelper::Login();
  bed_.Frame();
  bed_.Desktop().settings.loginStatus = "10003";
  LoginSDKHelper::Login();
  bed_.Frame();
  EXPECT_THAT(msgs_, ElementsAre("success||desktop-open-id|desktop-user|desktop-token", "cancel|cancel|||", "fail|fail|||"));
  // The flag follows the latest outcome, while the stored record follows the latest success, so
  // the two can disagree.
  EXPECT_FALSE(Sdk().IsLoginSuccess());
  // A failed login keeps the record of the last success.
  EXPECT_EQ(QZCombinSDK::LoginSuccessInfo().openId, "desktop-open-id");
}

TEST_F(LoginFacadeTest, RepeatedSuccessRepliesReachTheListenersTwiceAndTheLastRecordWins) {
  LoginSDKHelper::Init();
  const char* object = "QZCombineBridgeCallback";
  // Both replies are queued before a single frame, which delivers them in the order posted. The
  // second has no union_id, so "uA" must give way to an empty value and not survive by merging.
  DesktopNativeSdk::Post(object, "QZCombineLoginCallback",
                         DesktopNativeSdk::Reply("0", "", {{"open_id", "A"}, {"union_id", "uA"}}));
  DesktopNativeSdk::Post(object, "QZCombineLoginCallback", DesktopNativeSdk::Reply("0", "", {{"open_id", "B"}}));
  bed_.Frame();
  EXPECT_THAT(msgs_, ElementsAre("success||A||", "success||B||"));
  EXPECT_EQ(QZCombinSDK::LoginSuccessInfo().openId, "B");
  EXPECT_EQ(QZCombinSDK::LoginSuccessInfo().unionId, "");  // the whole record is replaced
  // A second Init clears the record and the success flag at once; no frame is needed.
  LoginSDKHelper::Init();
  EXPECT_EQ(QZCombinSDK::LoginSuccessInfo().openId, "");
  EXPECT_FALSE(Sdk().IsLoginSuccess());
}

TEST_F(LoginFacadeTest, LogoutReachesListenersOnlyWhenTheModuleAnswers) {
  LoginSDKHelper::Init();
  bed_.Frame();
  LoginSDKHelper::Login();
  bed_.Frame();
  LoginSDKHelper::Logout();
  // Logout only sends the request. The count goes from 0 to 1 in the next frame, when the answer
  // is delivered.
  EXPECT_EQ(logouts_, 0);
  bed_.Frame();
  EXPECT_EQ(logouts_, 1);
  EXPECT_FALSE(Sdk().IsLoginSuccess());
  // A logout the user made in the platform's own screens arrives the same way, whatever its status.
  DesktopNativeSdk::Post("QZCombineBridgeCallback", "QZCombineLogoutCallback", R"({"status":"1"})");
  bed_.Frame();
  EXPECT_EQ(logouts_, 2);
}

TEST_F(LoginFacadeTest, TheDesktopAccountSwitcherLogsOutAndInToTheOtherAccountAndBack) {
  LoginSDKHelper::Init();
  bed_.Frame();
  LoginSDKHelper::Login();
  bed_.Frame();
  LoginSDKHelper::DoSwitchAccount();
  bed_.Frame();
  // One frame carries the whole switch, the logout and the login that follows it. In the reverse
  // order the success flag would end up false.
  EXPECT_EQ(logouts_, 1);
  EXPECT_TRUE(Sdk().IsLoginSuccess());  // the logout came first, the other account's login after it
  EXPECT_EQ(QZCombinSDK::LoginSuccessInfo().openId, "desktop-other-open-id");
  // A later login reports the account the switcher turned to; the next switch turns back.
  LoginSDKHelper::Login();
  bed_.Frame();
  LoginSDKHelper::DoSwitchAccount();
  bed_.Frame();
  // The four entries are the first login, the switch to the other account, a plain login that
  // stays on it, and the switch back.
  EXPECT_THAT(msgs_, ElementsAre("success||desktop-open-id|desktop-user|desktop-token",
                                 "success||desktop-other-open-id|desktop-other-user|desktop-other-token",
                                 "success||desktop-other-open-id|desktop-other-user|desktop-other-token",
                                 "success||desktop-open-id|desktop-user|desktop-token"));
  EXPECT_EQ(logouts_, 2);
  // The switcher's login page closed: logged out, the login cancelled, the account in use kept.
  bed_.Desktop().settings.loginStatus = "10002";
  LoginSDKHelper::DoSwitchAccount();
  bed_.Frame();
  EXPECT_EQ(logouts_, 3);
  ASSERT_EQ(msgs_.size(), 5u);
  EXPECT_EQ(msgs_.back(), "cancel|cancel|||");
  EXPECT_FALSE(Sdk().IsLoginSuccess());
  // With success restored, a plain login shows which account was kept: the first one, because the
  // cancelled switch did not move on to the other.
  bed_.Desktop().settings.loginStatus = "0";
  LoginSDKHelper::Login();
  bed_.Frame();
  EXPECT_EQ(msgs_.back(), "success||desktop-open-id|desktop-user|desktop-token");
  // A switch whose logout fails keeps the account in use.
  bed_.Desktop().settings.logoutStatus = "1";
  LoginSDKHelper::DoSwitchAccount();
  bed_.Frame();
  // The listeners hear of the logout although it failed, taking the count from 3 to 4, but no
  // login follows and msgs_ stays at 6.
  EXPECT_EQ(logouts_, 4);
  EXPECT_EQ(msgs_.size(), 6u);
}

TEST_F(LoginFacadeTest, ListenersAreRemovedByTheirIdAndMayRemoveThemselves) {
  LoginSDKHelper::Init();
  int once = 0;
  // The listener needs its own id, which exists only once AddCallback has returned. The shared
  // holder is captured by value and filled afterwards, before any reply can arrive.
  auto self = std::make_shared<ListenerId>();
  *self = LoginSDKHelper::AddCallback([&, self](const LoginMsg&) {
    ++once;
    LoginSDKHelper::RemoveCallback(*self);
  });
  const ListenerId removed = LoginSDKHelper::AddCallback([&](const LoginMsg&) { msgs_.push_back("removed one"); });
  LoginSDKHelper::RemoveCallback(removed);
  for (int i = 0; i < 2; ++i) {
    DesktopNativeSdk::Post("QZCombineBridgeCallback", "QZCombineLoginCallback", R"({"status":"10003"})");
    bed_.Frame();
  }
  // Two failures were delivered. The listener removed itself during the first call, so it counts
  // 1, while the fixture's listener still received both.
  EXPECT_EQ(once, 1);
  EXPECT_THAT(msgs_, ElementsAre("fail|fail|||", "fail|fail|||"));
}

TEST_F(LoginFacadeTest, AdTrackingReportParameters) {
  LoginSDKHelper::DoADTrackingReport("ENTER", {"playerId", "u1"});
  // The list is read as key and value pairs. Three entries leave "goodsId" without a value, and
  // the report goes out with empty params; an empty list gives "{}" instead. The params are JSON
  // text inside JSON, hence the escaped quotes.
  LoginSDKHelper::DoADTrackingReport("PAY", {"payAmount", "6", "goodsId"});
  LoginSDKHelper::DoADTrackingReport("NONE", {});
  EXPECT_THAT(bed_.JsonOf("QZCombine", "doADTrackingReport"),
              ElementsAre(R"({"event":"ENTER","params":"{\"playerId\":\"u1\"}"})", R"({"event":"PAY","params":""})",
                          R"({"event":"NONE","params":"{}"})"));
  // A key given twice throws instead of letting the later value win.
  EXPECT_THROW(LoginSDKHelper::DoADTrackingReport("X", {"k", "1", "k", "2"}), core::ArgumentException);
}

TEST_F(LoginFacadeTest, InitCallbacksRunAtOnceAndOtherImplementationsAnswerNeutrally) {
  bool ran = false;
  LoginSDKHelper::AddInitSDK([&] { ran = true; });
  // The callback has run before AddInitSDK returns, although Init was never called.
  EXPECT_TRUE(ran);
  EXPECT_EQ(LoginSDKHelper::GetChannel(), "desktop");

  LoginSDKHelper::SetSDKIns(std::make_shared<DefLoginSDK>());
  EXPECT_TRUE(LoginSDKHelper::IsInited());
  EXPECT_EQ(LoginSDKHelper::GetChannel(), "");
  LoginSDKHelper::DoADTrackingReport("ENTER", {"playerId", "u1"});  // DefLoginSDK sends no reports

  LoginSDKHelper::SetSDKIns(nullptr);
  // Clears what the earlier steps sent, so the last check covers only calls made with no
  // implementation installed.
  bed_.Desktop().ClearCalls();
  EXPECT_FALSE(LoginSDKHelper::IsInited());
  // Without an implementation there is nothing to register with, and the returned id is 0.
  EXPECT_EQ(LoginSDKHelper::AddCallback([](const LoginMsg&) {}), 0u);
  LoginSDKHelper::Login();
  EXPECT_TRUE(bed_.Desktop().Calls().empty());
}

TEST_F(LoginFacadeTest, TheLoginTokenIsNeverLogged) {
  // The capture starts before Init so that the lines of the whole login are examined.
  core::LogCapture log;
  bed_.Desktop().settings.account.token = "tok-SECRET-42";
  LoginSDKHelper::Init();
  bed_.Frame();
  LoginSDKHelper::Login();
  bed_.Frame();
  // Proves that a login outcome arrived; without it the loop could pass on a run in which the
  // token was never delivered.
  ASSERT_EQ(msgs_.size(), 1u);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("tok-SECRET-42"), std::string::npos) << line.message;
}

}  // namespace
}  // namespace sdk
