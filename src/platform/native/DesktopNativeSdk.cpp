#include "platform/native/DesktopNativeSdk.h"

#include <nlohmann/json.hpp>

#include "platform/native/NativeMessages.h"

namespace platform {

namespace detail_DesktopNativeSdk {

std::string ArgText(std::string_view json, const char* key) {
  nlohmann::json args = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (!args.is_object()) return {};
  auto it = args.find(key);
  return it != args.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace detail_DesktopNativeSdk

std::string DesktopNativeSdk::Reply(std::string_view status, std::string_view message,
                                    const std::vector<std::pair<std::string, std::string>>& data) {
  nlohmann::ordered_json reply = nlohmann::ordered_json::object();
  reply["status"] = status;
  reply["message"] = message;
  if (!data.empty()) {
    nlohmann::ordered_json d = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data) d[key] = value;
    reply["data"] = std::move(d);
  }
  return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// Keeps the call; past twice the kept number the oldest half goes (one move for every kept many
// calls, so each call costs constant time on average).
void KeepCall(std::vector<DesktopNativeSdk::Call>& calls, DesktopNativeSdk::Call call) {
  if (calls.size() >= 2 * DesktopNativeSdk::kKeptCalls) {
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(DesktopNativeSdk::kKeptCalls));
  }
  calls.push_back(std::move(call));
}

}  // namespace

bool DesktopNativeSdk::Post(std::string_view objectName, std::string_view handler, std::string_view json) {
  return NativeMessageQueue::Send(objectName, handler, json);
}

std::optional<std::string> DesktopNativeSdk::QZSDKBridgeCallFunc(std::string_view sdkName, std::string_view funcName,
                                                                 std::string_view json) {
  KeepCall(calls_, {false, std::string(sdkName), std::string(funcName), std::string(json)});
  return Answered(false, sdkName, funcName, json);
}

void DesktopNativeSdk::QZSDKBridgeDoInit(std::string_view sdkName, std::string_view json) {
  KeepCall(calls_, {true, std::string(sdkName), std::string(), std::string(json)});
  Answered(true, sdkName, "", json);
}

std::vector<DesktopNativeSdk::Call> DesktopNativeSdk::CallsTo(std::string_view sdkName, std::string_view funcName) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.sdkName == sdkName && c.funcName == funcName) out.push_back(c);
  }
  return out;
}

void DesktopNativeSdk::SetAnswer(std::string sdkName, std::string funcName, Answer answer) {
  answers_[{std::move(sdkName), std::move(funcName)}] = std::move(answer);
}

void DesktopNativeSdk::ClearAnswer(std::string_view sdkName, std::string_view funcName) {
  answers_.erase({std::string(sdkName), std::string(funcName)});
}

std::optional<std::string> DesktopNativeSdk::Answered(bool init, std::string_view sdkName, std::string_view funcName,
                                                      std::string_view json) {
  auto it = answers_.find({std::string(sdkName), std::string(funcName)});
  Answer answer = it != answers_.end() ? it->second : BuiltInAnswer(init, sdkName, funcName, json);
  for (const Message& m : answer.replies) Post(m.objectName, m.handler, m.json);
  return answer.result;
}

DesktopNativeSdk::Answer DesktopNativeSdk::BuiltInAnswer(bool init, std::string_view sdk, std::string_view func,
                                                         std::string_view json) {
  using detail_DesktopNativeSdk::ArgText;
  const Settings& s = settings;
  Answer a;
  auto reply = [&a](const char* object, const char* handler, std::string text) {
    a.replies.push_back({object, handler, std::move(text)});
  };

  if (sdk == "QZCombine") {
    const char* object = "QZCombineBridgeCallback";
    const auto loggedIn = [&](const Account& acc) {
      const bool named = !acc.realNameAfterLogin;
      reply(object, "QZCombineLoginCallback",
            Reply("0", "",
                  {{"uuid", acc.uuid},
                   {"open_id", acc.openId},
                   {"token", acc.token},
                   {"user_id", acc.userId},
                   {"union_id", acc.unionId},
                   {"channel_id", acc.channelId},
                   {"identity_birthday", named ? acc.identityBirthday : std::string()},
                   {"identity_age", named ? acc.identityAge : std::string()},
                   {"payment_code", acc.paymentCode},
                   {"passport_code", acc.passportCode}}));
      if (!named) {
        reply(object, "QZCombineRealNameCallback",
              Reply("0", "", {{"identity_birthday", acc.identityBirthday}, {"identity_age", acc.identityAge}}));
      }
    };
    if (init) {
      reply(object, "QZCombineInitCallback", Reply(s.initStatus));
    } else if (func == "doLogin") {
      if (s.loginStatus == "0") {
        loggedIn(onOtherAccount_ ? s.otherAccount : s.account);
      } else {
        reply(object, "QZCombineLoginCallback", Reply(s.loginStatus, "desktop login not completed"));
      }
    } else if (func == "doLogout") {
      reply(object, "QZCombineLogoutCallback", Reply(s.logoutStatus));
    } else if (func == "doSwitchAccount") {
      // The platform's account switcher: the account in use logs out and the other one logs in.
      reply(object, "QZCombineLogoutCallback", Reply(s.logoutStatus));
      if (s.logoutStatus == "0" && s.loginStatus == "0") {
        onOtherAccount_ = !onOtherAccount_;
        loggedIn(onOtherAccount_ ? s.otherAccount : s.account);
      } else if (s.logoutStatus == "0") {
        // The switcher's login page closed or failed: logged out, and the account in use stays.
        reply(object, "QZCombineLoginCallback", Reply(s.loginStatus, "desktop login not completed"));
      }
    } else if (func == "doPay") {
      const std::string orderId = "desktop-order-" + std::to_string(++orderCount_);
      reply(object, "QZCombinePayCallback",
            Reply(s.payStatus, "", {{"order_id", orderId}, {"game_order_id", ArgText(json, "gameOrderId")}}));
    } else if (func == "getADTrackingData") {
      a.result = s.adTrackingData;
    } else if (func == "getChannelId") {
      a.result = s.channelId;
    } else if (func == "getChannelTemplateId") {
      a.result = s.channelTemplateId;
    }
  } else if (sdk == "QZADMediation") {
    const char* object = "QZADMediationBridgeCallback";
    const std::string placement = ArgText(json, "placementId");
    if (init) {
      reply(object, "QZAMInitCallback", Reply(s.adInitStatus));
    } else if (func == "loadReward") {
      if (s.adLoadFails) {
        reply(object, "QZAMRewardCallback", Reply("210206", "desktop advert not loaded", {{"placement_id", placement}}));
      } else {
        loadedAds_.insert(placement);
        reply(object, "QZAMRewardCallback", Reply("210207", "", {{"placement_id", placement}}));
      }
    } else if (func == "isRewardLoad") {
      a.result = loadedAds_.count(placement) != 0 ? "1" : "0";
    } else if (func == "showReward") {
      loadedAds_.erase(placement);
      if (s.adShowFails) {
        reply(object, "QZAMRewardCallback", Reply("210202", "desktop advert not shown", {{"placement_id", placement}}));
      } else {
        reply(object, "QZAMRewardCallback", Reply("210205", "", {{"placement_id", placement}}));
        if (s.adRewarded) reply(object, "QZAMRewardCallback", Reply("210201", "", {{"placement_id", placement}}));
        reply(object, "QZAMRewardCallback", Reply("210204", "", {{"placement_id", placement}}));
      }
    }
  } else if (sdk == "QZAntiAddiction") {
    const char* object = "QZAntiAddictionBridgeCallback";
    if (func == "antiAddiction") {
      reply(object, "QZANAntiAddictionCallback", Reply(s.antiAddictionStatus));
    } else if (func == "isTimeOut") {
      reply(object, "QZANTimeOutCallback",
            Reply(s.timeOutStatus, "", {{"total_time", s.totalTime}, {"remain_time", s.remainTime}}));
    } else if (func == "limitPay") {
      reply(object, "QZANLimitPayCallback",
            Reply(s.limitPayStatus, "",
                  {{"player_id", ArgText(json, "playerId")},
                   {"server_id", ArgText(json, "serverId")},
                   {"open_id", ArgText(json, "openId")},
                   {"amount", ArgText(json, "amount")},
                   {"extra", ArgText(json, "extra")}}));
    }
  } else if (sdk == "QZPrivacy") {
    if (init) {
      reply("QZPrivacyBridgeCallback", "QZPRAuthCallback",
            Reply(s.privacyStatus, "", {{"use_channel_privacy", s.useChannelPrivacy}}));
    }
  }
  return a;
}

}  // namespace platform
