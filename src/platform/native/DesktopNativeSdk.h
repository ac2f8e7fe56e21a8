// The native SDK of a desktop build: it stands where the Android side of
// com.pelmo.bridge.QZSDKBridge would, answers every module's calls as the native SDK
// does (returned texts and later replies to the callback objects, delivered at the
// start of the next frame) and records each call. Tests set the codes it answers with,
// replace the answer of single functions, or post any message themselves.
//
//   auto desktop = std::make_shared<platform::DesktopNativeSdk>();
//   platform::QZSDKBridge::Install(desktop);
//   desktop->settings.loginStatus = "10002";              // the next login is cancelled
//   desktop->SetAnswer("QZCombine", "getChannelId", {.result = "1001"});
//   desktop->Post("QZCombineBridgeCallback", "QZCombineLogoutCallback", R"({"status":"0"})");
//   EXPECT_EQ(desktop->CallsTo("QZCombine", "doLogin").size(), 1u);
//
// Answers by default: QZCombine init "0"; login "0" with the desktop account; logout
// "0"; an account switch the logout, then the login of the switcher's other account
// (`otherAccount`, and back at the next switch), which later logins report; the other account's
// login the real-name check's pass after it (with a login status other than "0" the switcher's
// login answers that status after the logout, and the account in use stays); pay the pay status with a desktop order id; channel
// ids "desktop"; the ad-tracking data the empty text. QZADMediation init "210101"; a load "210207" (or "210206"), after which
// "isRewardLoad" answers "1"; a show "210205", "210201" when rewarded, "210204" (or "210202" when the show fails).
// QZAntiAddiction "antiAddiction" the pop-up status ("0", the player may go on, which the login screen's health check waits for);
// "isTimeOut" the time-out status ("1", not yet); "limitPay" the pay-limit status ("0") with the call's facts. QZPrivacy start
// "1" (agreed). Everything else answers nothing.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/native/QZSDKBridge.h"

namespace platform {

class DesktopNativeSdk : public QZSDKBridge {
 public:
  struct Call {
    bool init = false;  // through QZSDKBridgeDoInit (its funcName is empty)
    std::string sdkName;
    std::string funcName;
    std::string json;
  };
  struct Message {
    std::string objectName;
    std::string handler;
    std::string json;
  };
  // What one function answers: its returned text and the messages it sends back.
  struct Answer {
    std::optional<std::string> result;
    std::vector<Message> replies;
  };
  // The platform account a desktop login reports.
  struct Account {
    std::string uuid = "desktop-uuid";
    std::string openId = "desktop-open-id";
    std::string token = "desktop-token";
    std::string userId = "desktop-user";
    std::string unionId = "desktop-union";
    std::string channelId = "desktop";
    std::string identityBirthday = "2000-01-01";
    std::string identityAge = "24";
    std::string paymentCode;
    std::string passportCode;
    // The account has not given its real name yet: its login reports no identity, and the
    // platform's real-name check that follows it passes with the identity's birthday and age.
    bool realNameAfterLogin = false;
  };
  static Account OtherAccount() {
    Account other;
    other.uuid = "desktop-other-uuid";
    other.openId = "desktop-other-open-id";
    other.token = "desktop-other-token";
    other.userId = "desktop-other-user";
    other.unionId = "desktop-other-union";
    other.realNameAfterLogin = true;
    return other;
  }
  struct Settings {
    Account account;
    // The second account of the platform's account switcher (doSwitchAccount turns between the two).
    Account otherAccount = OtherAccount();
    std::string initStatus = "0";
    std::string loginStatus = "0";
    std::string logoutStatus = "0";
    std::string payStatus = "0";
    std::string channelId = "desktop";
    std::string channelTemplateId = "desktop";
    std::string adTrackingData;
    std::string adInitStatus = "210101";
    bool adLoadFails = false;
    bool adShowFails = false;
    bool adRewarded = true;
    std::string antiAddictionStatus = "0";
    std::string timeOutStatus = "1";
    std::string totalTime = "5400";
    std::string remainTime = "5400";
    std::string limitPayStatus = "0";
    std::string privacyStatus = "1";
    std::string useChannelPrivacy = "0";
  };

  Settings settings;

  std::optional<std::string> QZSDKBridgeCallFunc(std::string_view sdkName, std::string_view funcName,
                                                 std::string_view json) override;
  void QZSDKBridgeDoInit(std::string_view sdkName, std::string_view json) override;

  // The calls so far, in order: the newest kKeptCalls at least (past twice that many, the oldest
  // kKeptCalls go, so that a long run keeps no list that grows with every call).
  static constexpr std::size_t kKeptCalls = 4096;
  const std::vector<Call>& Calls() const { return calls_; }
  // The calls of one function ("" for a module's init entry).
  std::vector<Call> CallsTo(std::string_view sdkName, std::string_view funcName) const;
  void ClearCalls() { calls_.clear(); }

  // Replaces the built-in answer of one function ("" for a module's init entry) until cleared.
  void SetAnswer(std::string sdkName, std::string funcName, Answer answer);
  void ClearAnswer(std::string_view sdkName, std::string_view funcName);

  // Sends a message to the game, delivered at the start of the next frame. False without a running engine.
  static bool Post(std::string_view objectName, std::string_view handler, std::string_view json);
  // A reply text: {"status":..., "message":..., "data":{...}} (no "data" when `data` is empty).
  static std::string Reply(std::string_view status, std::string_view message = {},
                           const std::vector<std::pair<std::string, std::string>>& data = {});

 private:
  Answer BuiltInAnswer(bool init, std::string_view sdkName, std::string_view funcName, std::string_view json);
  std::optional<std::string> Answered(bool init, std::string_view sdkName, std::string_view funcName, std::string_view json);

  std::vector<Call> calls_;
  std::map<std::pair<std::string, std::string>, Answer> answers_;
  std::set<std::string> loadedAds_;
  int orderCount_ = 0;
  bool onOtherAccount_ = false;  // the account switcher's last pick was `otherAccount`
};

}  // namespace platform
