/*
 * Carries login, account, payment and tracking calls to the native SDK and hands its JSON replies
 * to the game's callbacks. Most calls are fire-and-forget under SdkName, with results arriving
 * later as messages; the three getters instead return the native answer directly.
 * ReceiveNativeMessage looks up the handler by name, and the handler parses the reply, reads the
 * callback from the shared instance and chooses an action by status text. Instance() creates the
 * instance and its callback object on demand, and both stay in one static State until Reset().
 */
#include "platform/native/QZCombine.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/native/NativeModule.h"

namespace platform {

namespace detail_QZCombine {

struct State {
  // Owns the module together with the callbacks registered on it, so dropping the instance drops
  // them as well.
  std::unique_ptr<QZCombine> instance;
  Ref<GameObject> callbackObject;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace detail_QZCombine

// The switch has no default, which lets compilers that check enum switches warn when a new sign
// type is not handled.
const char* PaySignTypeName(PaySignType type) {
  switch (type) {
    case PaySignType::md5:
      return "md5";
    case PaySignType::rsa:
      return "rsa";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer; it is sent
  // as "md5".
  return "md5";
}

// ---- Calls ----

void QZCombine::DoInit(std::string_view gameVersion) {
  NativeArgs args = NativeArgs::object();
  args["gameVersion"] = gameVersion;
  // Init goes first and the version registration second; PlatformUtilTest checks exactly these two
  // calls in this order.
  PlatformUtil::CallFunc_Init(SdkName, "doInit", args);
  PlatformUtil::RegistModule("QZCombine_Bridge_Version", SdkName, "registVersion", "combine");
}

void QZCombine::DoLogin() { PlatformUtil::CallFunc(SdkName, "doLogin"); }

void QZCombine::DoSwitchAccount() { PlatformUtil::CallFunc(SdkName, "doSwitchAccount"); }

void QZCombine::DoLogout() { PlatformUtil::CallFunc(SdkName, "doLogout"); }

void QZCombine::DoUserCenter(std::string_view playerId, std::string_view playerName, std::string_view playerLevel,
                             std::string_view serverId, std::string_view serverName, std::string_view vipLevel) {
  NativeArgs args = NativeArgs::object();
  args["playerId"] = playerId;
  args["playerName"] = playerName;
  args["playerLevel"] = playerLevel;
  args["serverId"] = serverId;
  args["serverName"] = serverName;
  args["vipLevel"] = vipLevel;
  PlatformUtil::CallFunc(SdkName, "doUserCenter", args);
}

void QZCombine::DoPay(std::string_view playerId, std::string_view playerName, std::string_view playerLevel,
                      std::string_view serverId, std::string_view serverName, std::string_view goodsId,
                      std::string_view goodsName, std::string_view payAmount, std::string_view gameOrderId,
                      PaySignType paySignType, std::string_view vipLevel, std::string_view notifyExt,
                      std::string_view notifyURL) {
  // Keys are sent in the order they are assigned here, which differs from the parameter order near
  // the end: notifyExt and vipLevel go before paySignType. Adjacent parameters share one type, so
  // callers must take care with their positions too.
  NativeArgs args = NativeArgs::object();
  args["playerId"] = playerId;
  args["playerName"] = playerName;
  args["playerLevel"] = playerLevel;
  args["serverId"] = serverId;
  args["serverName"] = serverName;
  args["goodsId"] = goodsId;
  args["goodsName"] = goodsName;
  args["payAmount"] = payAmount;
  args["gameOrderId"] = gameOrderId;
  args["notifyExt"] = notifyExt;
  args["vipLevel"] = vipLevel;
  // The sign type crosses over as its name, "md5" or "rsa", not as the enum's number.
  args["paySignType"] = PaySignTypeName(paySignType);
  args["notifyURL"] = notifyURL;
  PlatformUtil::CallFunc(SdkName, "doPay", args);
}

void QZCombine::DoADTrackingReport(std::string_view eventName, std::string_view paramsJson) {
  NativeArgs args = NativeArgs::object();
  args["event"] = eventName;
  // The JSON text is stored as a string value, not as a nested object, so its quotes are escaped
  // on the way out: {"a":1} is sent as "params":"{\"a\":1}".
  args["params"] = paramsJson;
  PlatformUtil::CallFunc(SdkName, "doADTrackingReport", args);
}

// No answer and an empty answer both come back as "", so the caller cannot tell them apart.
std::string QZCombine::GetADTrackingData() { return PlatformUtil::CallFunc(SdkName, "getADTrackingData").value_or(""); }

std::string QZCombine::GetChannelId() { return PlatformUtil::CallFunc(SdkName, "getChannelId").value_or(""); }

std::string QZCombine::GetChannelTemplateId() { return PlatformUtil::CallFunc(SdkName, "getChannelTemplateId").value_or(""); }

void QZCombine::SetQZCombineLogoutCallback(std::function<void(bool)> action) {
  // Replaces the whole list, including listeners added through AddQZCombineLogoutCallback. Passing
  // an empty function therefore just clears it.
  logout_.clear();
  if (action) logout_.push_back(std::move(action));
}

void QZCombine::AddQZCombineLogoutCallback(std::function<void(bool)> action) {
  // Empty functions are skipped. There is no check for duplicates: a listener added twice is
  // called twice per logout.
  if (action) logout_.push_back(std::move(action));
}

// ---- Instance ----

IQZCombine& QZCombineBridge::Instance() {
  auto& s = detail_QZCombine::TheState();
  if (!s.instance) s.instance = std::make_unique<QZCombine>();
  // Repeated on every access, so the callback object does not depend on the instance having just
  // been created.
  EnsureNativeCallbackObject<QZCombineBridgeCallback>(s.callbackObject, CallbackObjectName);
  return *s.instance;
}

void QZCombineBridge::Reset() {
  auto& s = detail_QZCombine::TheState();
  s.instance.reset();
  // Destroys the object while the Ref can still reach it; the next Instance() call then starts
  // over with a new instance and an object to receive its messages.
  if (GameObject* go = s.callbackObject.Get()) Object::Destroy(go);
  s.callbackObject.Reset();
}

// ---- Messages ----

bool QZCombineBridgeCallback::ReceiveNativeMessage(std::string_view handler, const std::string& json) {
  using Handler = void (QZCombineBridgeCallback::*)(const std::string&);
  // Maps each message name to a member function. A name missing from this table is refused, even
  // if the class has a method for it.
  static const std::pair<const char*, Handler> handlers[] = {
      {"QZCombineInitCallback", &QZCombineBridgeCallback::QZCombineInitCallback},
      {"QZCombineLoginCallback", &QZCombineBridgeCallback::QZCombineLoginCallback},
      {"QZCombineLogoutCallback", &QZCombineBridgeCallback::QZCombineLogoutCallback},
      {"QZCombinePayCallback", &QZCombineBridgeCallback::QZCombinePayCallback},
      {"QZCombineExitGameCallback", &QZCombineBridgeCallback::QZCombineExitGameCallback},
      {"QZCombineRealNameCallback", &QZCombineBridgeCallback::QZCombineRealNameCallback},
      {"QZCombineQueryLocalProductsCallback", &QZCombineBridgeCallback::QZCombineQueryLocalProductsCallback},
      {"QZCombineBindCallback", &QZCombineBridgeCallback::QZCombineBindCallback},
  };
  for (const auto& [name, method] : handlers) {
    // Compares the text of the string_view with the C string, not their addresses.
    if (handler == name) {
      (this->*method)(json);
      return true;
    }
  }
  return false;
}

void QZCombineBridgeCallback::QZCombineInitCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZCombine QZCombineInitCallback", json);
  if (!reply) return;
  // Anything but "0" reports false, a missing status included. Text that is not a JSON object is
  // stopped above and reports nothing.
  InvokeNativeAction(QZCombineBridge::Instance().QZCombineInitCallback(), reply->Status() == "0");
}

void QZCombineBridgeCallback::QZCombineLoginCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZCombine QZCombineLoginCallback", json);
  if (!reply) return;
  // A copy keeps the running function alive if a login action sets a new record.
  std::optional<platform::QZCombineLoginCallback> record = QZCombineBridge::Instance().QZCombineLoginCallback();
  if (!record) return;
  const std::string& status = reply->Status();
  if (status == "0") {
    // Each Data() call gives the empty text for a key the reply lacks, so a successful login can
    // still arrive with blank fields.
    LoginSuccessInfo info;
    info.uuid = reply->Data("uuid");
    info.status = status;
    info.message = reply->Message();
    info.openId = reply->Data("open_id");
    info.token = reply->Data("token");
    info.userId = reply->Data("user_id");
    info.unionId = reply->Data("union_id");
    info.channelId = reply->Data("channel_id");
    info.identityBirthday = reply->Data("identity_birthday");
    info.identityAge = reply->Data("identity_age");
    info.paymentCode = reply->Data("payment_code");
    info.passportCode = reply->Data("passport_code");
    InvokeNativeAction(record->successCallback, info);
  } else if (status == "10002") {
    InvokeNativeAction(record->cancelCallback, reply->Common());
  } else {
    InvokeNativeAction(record->failedCallback, reply->Common());
  }
}

void QZCombineBridgeCallback::QZCombineLogoutCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZCombine QZCombineLogoutCallback", json);
  if (!reply) return;
  const bool ok = reply->Status() == "0";
  // A copy: a listener may add to the list while it runs.
  std::vector<std::function<void(bool)>> actions = QZCombineBridge::Instance().QZCombineLogoutCallback();
  // The listeners run in the order they were added and all get the same flag. One added during
  // this loop is first called at the next logout message.
  for (const auto& action : actions) InvokeNativeAction(action, ok);
}

void QZCombineBridgeCallback::QZCombinePayCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZCombine QZCombinePayCallback", json);
  if (!reply) return;
  std::optional<platform::QZCombinePayCallback> record = QZCombineBridge::Instance().QZCombinePayCallback();
  if (!record) return;
  // Built before the branch because all four outcomes receive it, so a failed or cancelled payment
  // can still be matched by its order ids. Either id is empty if the reply leaves it out.
  PayInfo info{reply->Status(), reply->Message(), reply->Data("order_id"), reply->Data("game_order_id")};
  const std::string& status = reply->Status();
  if (status == "0") {
    InvokeNativeAction(record->successCallback, info);
  } else if (status == "11003") {
    // "11005" is kept apart from failure: the outcome is unknown, so the game should not treat it
    // as unpaid.
    InvokeNativeAction(record->cancelCallback, info);
  } else if (status == "11005") {
    InvokeNativeAction(record->unknownCallback, info);
  } else {
    InvokeNativeAction(record->failedCallback, info);
  }
}

void QZCombineBridgeCallback::QZCombineRealNameCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZCombine QZCombineRealNameCallback", json);
  if (!reply) return;
  std::optional<platform::QZCombineRealNameCallback> record = QZCombineBridge::Instance().QZCombineRealNameCallback();
  if (!record) return;
  const std::string& status = reply->Status();
  // Each outcome has its own payload: "0" carries birthday and age, "13001" the total and
  // remaining time, and the others just the common fields. Any unlisted status, such as "13003",
  // ends in failedCallback.
  if (status == "0") {
    InvokeNativeAction(record->successCallback, RealNameSuccessInfo{status, reply->Message(), reply->Data("identity_birthday"),
                                                                    reply->Data("identity_age")});
  } else if (status == "13001") {
    InvokeNativeAction(record->unRealNameCallback,
                       UnRealNameInfo{status, reply->Message(), reply->Data("total_time"), reply->Data("remain_time")});
  } else if (status == "13002") {
    InvokeNativeAction(record->cancelRealNameCallback, reply->Common());
  } else {
    InvokeNativeAction(record->failedCallback, reply->Common());
  }
}

// No handler can be registered for these: accepted and ignored.
void QZCombineBridgeCallback::QZCombineExitGameCallback(const std::string&) {}
// Keeping the name in the handler table makes the message count as received, so the queue logs no
// "no such handler" warning for it.
void QZCombineBridgeCallback::QZCombineQueryLocalProductsCallback(const std::string&) {}
void QZCombineBridgeCallback::QZCombineBindCallback(const std::string&) {}

}  // namespace platform
