/*
 * Forwards rewarded-advert requests to the native SDK and routes its JSON replies to the callbacks
 * the game has set. Outgoing calls go through PlatformUtil under SdkName; a reply reaches the
 * callback component by handler name, is parsed, and its status code selects one action from the
 * record held by the shared instance. That instance and the callback object live together in one
 * static State, which Instance() fills on demand and Reset() empties. Replies can only reach the
 * game after Instance() has set up the callback object.
 */
#include "platform/native/QZADMediation.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/native/NativeModule.h"

namespace platform {

namespace detail_QZADMediation {

struct State {
  std::unique_ptr<QZADMediation> instance;
  Ref<GameObject> callbackObject;
};

// A function-local static is built on first use, so the order in which other statics are
// initialised does not matter.
State& TheState() {
  static State state;
  return state;
}

NativeArgs Placement(std::string_view placementId) {
  NativeArgs args = NativeArgs::object();
  args["placementId"] = placementId;
  return args;
}

}  // namespace detail_QZADMediation

void QZADMediation::DoInit(std::string_view gameVersion) {
  NativeArgs args = NativeArgs::object();
  args["gameVersion"] = gameVersion;
  // The init call goes out before the version registration, the order PlatformUtilTest checks for
  // the QZCombine module.
  PlatformUtil::CallFunc_Init(SdkName, "doInit", args);
  PlatformUtil::RegistModule("QZADMediation_Bridge_Version", SdkName, "registVersion", "admediation");
}

void QZADMediation::LoadReward(std::string_view placementId) {
  PlatformUtil::CallFunc(SdkName, "loadReward", detail_QZADMediation::Placement(placementId));
}

void QZADMediation::ShowReward(std::string_view placementId) {
  PlatformUtil::CallFunc(SdkName, "showReward", detail_QZADMediation::Placement(placementId));
}

// A call without an answer yields an empty optional, which never equals one holding "1", so it
// reads as not loaded. An answer of "true" reads as false too.
bool QZADMediation::IsRewardLoad(std::string_view placementId) {
  return PlatformUtil::CallFunc(SdkName, "isRewardLoad", detail_QZADMediation::Placement(placementId)) ==
         std::optional<std::string>("1");
}

IQZADMediation& QZADMediationBridge::Instance() {
  auto& s = detail_QZADMediation::TheState();
  if (!s.instance) s.instance = std::make_unique<QZADMediation>();
  // Runs on every access, not just when the instance is created, so the callback object is looked
  // after separately from the instance.
  EnsureNativeCallbackObject<QZADMediationBridgeCallback>(s.callbackObject, CallbackObjectName);
  return *s.instance;
}

void QZADMediationBridge::Reset() {
  auto& s = detail_QZADMediation::TheState();
  s.instance.reset();
  // Get() has to come before the Ref is cleared, since it is the only way here to reach the
  // object. A null result means there is nothing to destroy.
  if (GameObject* go = s.callbackObject.Get()) Object::Destroy(go);
  s.callbackObject.Reset();
}

bool QZADMediationBridgeCallback::ReceiveNativeMessage(std::string_view handler, const std::string& json) {
  // The result only says whether the handler name is known: a reply that fails to parse or finds
  // no record set still counts as received.
  if (handler == "QZAMInitCallback") {
    QZAMInitCallback(json);
  } else if (handler == "QZAMRewardCallback") {
    QZAMRewardCallback(json);
  } else if (handler == "QZAMBannerCallback") {
    QZAMBannerCallback(json);
  } else if (handler == "QZAMInterstitialCallback") {
    QZAMInterstitialCallback(json);
  } else {
    return false;
  }
  return true;
}

void QZADMediationBridgeCallback::QZAMInitCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZADMediation QZAMInitCallback", json);
  if (!reply) return;
  // A copy, so an action that sets a new record while it runs does not destroy the function being
  // executed.
  std::optional<platform::QZAMInitCallback> record = QZADMediationBridge::Instance().QZAMInitCallback();
  if (!record) return;
  const std::string& status = reply->Status();
  if (status == "210101") {
    InvokeNativeAction(record->QZAMResponsInitSuccess, reply->Common());
  } else if (status == "210102") {
    InvokeNativeAction(record->QZAMResponsInitFailure, reply->Common());
  } else {
    Debug::LogWarning("QZADMediation QZAMInitCallback 暂无此回调类型 status:" + status);
  }
}

void QZADMediationBridgeCallback::QZAMRewardCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZADMediation QZAMRewardCallback", json);
  if (!reply) return;
  std::optional<platform::QZAMRewardCallback> record = QZADMediationBridge::Instance().QZAMRewardCallback();
  if (!record) return;
  const std::string& status = reply->Status();
  using Action = platform::QZAMRewardCallback::Action platform::QZAMRewardCallback::*;
  // Pairs each code with a pointer to a record member; "210207", for example, picks
  // loadSuccessCallback. A new status needs only a new row.
  static const std::pair<const char*, Action> routes[] = {
      {"210201", &platform::QZAMRewardCallback::successCallback},
      {"210202", &platform::QZAMRewardCallback::showFailureCallback},
      {"210203", &platform::QZAMRewardCallback::clickCallback},
      {"210204", &platform::QZAMRewardCallback::closeCallback},
      {"210205", &platform::QZAMRewardCallback::showCallback},
      {"210206", &platform::QZAMRewardCallback::loadFailureCallback},
      {"210207", &platform::QZAMRewardCallback::loadSuccessCallback},
  };
  for (const auto& [code, action] : routes) {
    if (status == code) {
      // The optional has no ->* operator, hence (*record).*action. The placement id is empty if
      // the reply's data lacks it.
      InvokeNativeAction((*record).*action, QZAMResponInfo{status, reply->Message(), reply->Data("placement_id")});
      return;
    }
  }
  Debug::LogWarning("QZADMediation QZAMRewardCallback 暂无此回调类型 status:" + status);
}

// No banner or interstitial record can be set: accepted and ignored.
void QZADMediationBridgeCallback::QZAMBannerCallback(const std::string&) {}
void QZADMediationBridgeCallback::QZAMInterstitialCallback(const std::string&) {}

}  // namespace platform
