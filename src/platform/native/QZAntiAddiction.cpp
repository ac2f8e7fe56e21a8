/*
 * Passes real-name, play-time and payment checks to the native SDK and turns its JSON replies into
 * calls on the callbacks the game has set. Requests return nothing to the caller; an outcome comes
 * back later as a message, which ReceiveNativeMessage sends to the matching handler. Handlers
 * parse the reply, read the callback from the shared instance and treat status "0" as the one
 * special value. Instance() creates the instance and callback object kept in the static State, and
 * Reset() discards both along with the callbacks set so far.
 */
#include "platform/native/QZAntiAddiction.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/native/NativeModule.h"

namespace platform {

namespace detail_QZAntiAddiction {

struct State {
  // Owned here, so a reference obtained from Instance() dangles after Reset().
  std::unique_ptr<QZAntiAddiction> instance;
  Ref<GameObject> callbackObject;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace detail_QZAntiAddiction

void QZAntiAddiction::DoInit() {
  PlatformUtil::CallFunc_Init(SdkName, "doInit");
  PlatformUtil::RegistModule("QZAntiAddiction_Bridge_Version", SdkName, "registVersion", "antiaddiction");
}

void QZAntiAddiction::RealName(std::string_view unionId, std::string_view openId, std::string_view identityBirthday,
                               std::string_view identityAge, std::string_view scene) {
  // The values are forwarded as received, without checks; age and birthday travel as text.
  NativeArgs args = NativeArgs::object();
  args["unionId"] = unionId;
  args["openId"] = openId;
  args["identityBirthday"] = identityBirthday;
  args["identityAge"] = identityAge;
  args["scene"] = scene;
  PlatformUtil::CallFunc(SdkName, "realName", args);
}

void QZAntiAddiction::AntiAddiction(std::string_view scene) {
  NativeArgs args = NativeArgs::object();
  args["scene"] = scene;
  PlatformUtil::CallFunc(SdkName, "antiAddiction", args);
}

void QZAntiAddiction::LimitPay(std::string_view playerId, std::string_view serverId, std::string_view openId,
                               std::string_view amount, std::string_view extra) {
  NativeArgs args = NativeArgs::object();
  args["playerId"] = playerId;
  args["serverId"] = serverId;
  args["openId"] = openId;
  // The amount goes out as a JSON string, and the reply's "amount" is read back as text even if
  // the SDK sends a number.
  args["amount"] = amount;
  args["extra"] = extra;
  PlatformUtil::CallFunc(SdkName, "limitPay", args);
}

void QZAntiAddiction::IsTimeOut() { PlatformUtil::CallFunc(SdkName, "isTimeOut"); }

IQZAntiAddiction& QZAntiAddictionBridge::Instance() {
  auto& s = detail_QZAntiAddiction::TheState();
  // After a Reset() this builds a fresh instance, on which no callbacks are set.
  if (!s.instance) s.instance = std::make_unique<QZAntiAddiction>();
  EnsureNativeCallbackObject<QZAntiAddictionBridgeCallback>(s.callbackObject, CallbackObjectName);
  return *s.instance;
}

void QZAntiAddictionBridge::Reset() {
  auto& s = detail_QZAntiAddiction::TheState();
  s.instance.reset();
  // The object may already be gone, in which case Get() gives null and only the Ref is cleared.
  if (GameObject* go = s.callbackObject.Get()) Object::Destroy(go);
  s.callbackObject.Reset();
}

bool QZAntiAddictionBridgeCallback::ReceiveNativeMessage(std::string_view handler, const std::string& json) {
  // Names are matched exactly; returning false for an unknown one makes the message queue drop it
  // with a warning.
  if (handler == "QZANAntiAddictionCallback") {
    QZANAntiAddictionCallback(json);
  } else if (handler == "QZANTimeOutCallback") {
    QZANTimeOutCallback(json);
  } else if (handler == "QZANLimitPayCallback") {
    QZANLimitPayCallback(json);
  } else if (handler == "QZANRealNameCallback") {
    QZANRealNameCallback(json);
  } else {
    return false;
  }
  return true;
}

void QZAntiAddictionBridgeCallback::QZANAntiAddictionCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZAntiAddiction QZANAntiAddictionCallback", json);
  if (!reply) return;
  // Status 0 and "0" both read as "0" and give true; "1" or a missing status gives false. A reply
  // that does not parse reports neither.
  InvokeNativeAction(QZAntiAddictionBridge::Instance().QZANAntiAddictionCallback(), reply->Status() == "0");
}

void QZAntiAddictionBridgeCallback::QZANTimeOutCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZAntiAddiction QZANTimeOutCallback", json);
  if (!reply) return;
  // Copied out of the instance so that a callback may replace the record while it runs.
  std::optional<platform::QZANTimeOutCallback> record = QZAntiAddictionBridge::Instance().QZANTimeOutCallback();
  if (!record) return;
  // Filled by position, and all fields are strings, so a swapped pair would still compile. The
  // order must follow the members of TimeOutInfo.
  TimeOutInfo info{reply->Status(), reply->Message(), reply->Data("total_time"), reply->Data("remain_time")};
  // Both outcomes receive the same info: "0" goes to timeOutCallback, while "1" or an empty status
  // goes to timeNotUpCallback.
  InvokeNativeAction(info.status == "0" ? record->timeOutCallback : record->timeNotUpCallback, info);
}

void QZAntiAddictionBridgeCallback::QZANLimitPayCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZAntiAddiction QZANLimitPayCallback", json);
  if (!reply) return;
  std::optional<platform::QZANLimitPayCallback> record = QZAntiAddictionBridge::Instance().QZANLimitPayCallback();
  if (!record) return;
  // Seven strings filled by position: keep them in the member order of LimitPayInfo, because the
  // compiler cannot notice a mix-up.
  LimitPayInfo info{reply->Status(),        reply->Message(),      reply->Data("player_id"), reply->Data("server_id"),
                    reply->Data("open_id"), reply->Data("amount"), reply->Data("extra")};
  // Only an explicit "0" allows the payment; a reply without a status goes to limitedCallback.
  InvokeNativeAction(info.status == "0" ? record->successCallback : record->limitedCallback, info);
}

// No real-name record can be set: accepted and ignored.
void QZAntiAddictionBridgeCallback::QZANRealNameCallback(const std::string&) {}

}  // namespace platform
