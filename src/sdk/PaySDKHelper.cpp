/*
 * Takes a cash purchase through two native bridges in turn. Pay keeps the order in reqData_ and
 * asks the play-time bridge; an allowed answer moves the order to payInfos_ and starts the
 * platform payment, a refusal drops it. A later success is matched to payInfos_ by order id to
 * build the ad tracking report. Init must come before Pay, because it fills the bridge slots
 * through which the answers return. The static facade forwards to one installed implementation and
 * does nothing when that is null.
 */
#include "sdk/PaySDKHelper.h"

#include "core/Log.h"
#include "platform/native/QZAntiAddiction.h"
#include "sdk/LoginSDKHelper.h"

namespace sdk {

namespace detail_PaySDKHelper {
// Built on first use and returned by reference, so that SetSDKIns and Reset can replace the
// pointer itself.
std::shared_ptr<IPaySDK>& Installed() {
  static std::shared_ptr<IPaySDK> sdk = std::make_shared<QZCombinPaySDK>();
  return sdk;
}
}  // namespace detail_PaySDKHelper

// serverID and openID stay empty here; SetOther supplies them.
PayReqData::PayReqData(std::int32_t amount, std::string orderId, std::string goodsId, std::string goodsName,
                       std::string playerUid, std::string playerName, std::int32_t playerLevel, std::int32_t vipLevel,
                       std::string notifyExt)
    : amount(amount),
      orderId(std::move(orderId)),
      goodsId(std::move(goodsId)),
      goodsName(std::move(goodsName)),
      playerUid(std::move(playerUid)),
      playerName(std::move(playerName)),
      playerLevel(playerLevel),
      vipLevel(vipLevel),
      notifyExt(std::move(notifyExt)) {}

// Has to run before Pay, which copies the order and sends both values with the limit request.
void PayReqData::SetOther(std::string server, std::string open) {
  serverID = std::move(server);
  openID = std::move(open);
}

// notifyExt appears in neither line.
void PayReqData::DebugLog() const {
  core::Log::Info([&] {
    return "[SDK] Pay!!! " + std::to_string(amount) + " " + orderId + " " + goodsId + " " + goodsName + " " + playerUid + " " +
           playerName + " " + std::to_string(playerLevel) + " " + std::to_string(vipLevel);
  });
  core::Log::Info([&] { return "[SDK] Pay!!! serverID " + serverID + " openID " + openID; });
}

// ---- QZCombinPaySDK ----

void QZCombinPaySDK::Init() {
  // The bridges hold these callbacks independently of this object's lifetime. Each guarded
  // callback shares the flag, which the destructor sets to false, and tests it before touching
  // this.
  std::shared_ptr<bool> alive = alive_;
  auto guard = [this, alive](auto step) {
    return [this, alive, step](const auto& info) {
      if (*alive) (this->*step)(info);
    };
  };
  platform::QZCombinePayCallback pay;
  pay.successCallback = guard(&QZCombinPaySDK::OnPaySuccess);
  // The cancel, failure and unknown handlers use no member, so they need no guard. The order left
  // reqData_ before the payment started, so there is nothing to release.
  pay.cancelCallback = [](const platform::PayInfo&) { core::Log::Info("###取消支付"); };
  pay.failedCallback = [](const platform::PayInfo& info) { core::Log::Info("###支付失败>>" + info.message); };
  pay.unknownCallback = [](const platform::PayInfo&) { core::Log::Info("###支付状态未知"); };
  platform::QZCombineBridge::Instance().SetQZCombinePayCallback(std::move(pay));

  platform::QZANLimitPayCallback limit;
  // No field of the answer is read: it applies to whichever order is waiting.
  limit.successCallback = [this, alive](const platform::LimitPayInfo&) {
    if (*alive) OnPayAllowed();
  };
  limit.limitedCallback = [this, alive](const platform::LimitPayInfo&) {
    if (*alive) OnPayLimited();
  };
  platform::QZAntiAddictionBridge::Instance().SetQZANLimitPayCallback(std::move(limit));
}

void QZCombinPaySDK::Pay(const PayReqData& input) {
  // The caller gets no return value or callback for a dropped order, only the log line.
  if (reqData_) {
    core::Log::Info("[SDK] paying!");
    return;
  }
  input.DebugLog();
  // Stored before the request goes out, so that an answer finds the order however soon it comes.
  reqData_ = input;
  platform::QZAntiAddictionBridge::Instance().LimitPay(input.playerUid, input.serverID, input.openID,
                                                       std::to_string(input.amount), "");
}

void QZCombinPaySDK::OnPayAllowed() {
  core::Log::Info("###可以继续支付");
  if (!reqData_) {
    // A repeated or late answer: the order it belonged to has been answered already.
    core::Log::Warn("[SDK] pay limit answer without a waiting order: ignored");
    return;
  }
  const PayReqData req = std::move(*reqData_);
  // A moved-from optional still holds a value. Without the reset, every later Pay would be turned
  // away as "paying!".
  reqData_.reset();
  // Recorded before the payment starts, so that a success can find the order.
  FillPayInfo(req);
  const std::string level = std::to_string(req.playerLevel);
  // serverID fills both the server id and the server name. Numbers travel as text, so an amount of
  // 6 is sent as "6".
  platform::QZCombineBridge::Instance().DoPay(req.playerUid, req.playerName, level, req.serverID, req.serverID, req.goodsId,
                                              req.goodsName, std::to_string(req.amount), req.orderId, platform::PaySignType::md5,
                                              std::to_string(req.vipLevel), req.notifyExt, "");
}

void QZCombinPaySDK::OnPayLimited() {
  core::Log::Info("###支付受限");
  // A refused order never enters payInfos_, and the next Pay is accepted.
  reqData_.reset();
}

void QZCombinPaySDK::OnPaySuccess(const platform::PayInfo& info) {
  core::Log::Info("###支付成功>>gameOrderId:" + info.gameOrderId + ">>orderId:" + info.orderId);
  auto it = payInfos_.find(info.gameOrderId);
  // payInfos_ lives only in memory, so a success for an order from an earlier run ends here.
  if (it == payInfos_.end()) {
    core::Log::Info("[SDK] paid order " + info.gameOrderId + " is not one of this run's orders: not reported");
    return;
  }
  // The entry is kept after the report, so a repeated success for the same order is reported
  // again.
  const PayReqData& req = it->second;
  LoginSDKHelper::DoADTrackingReport(
      "PAY", {"payAmount", std::to_string(req.amount), "goodsId", req.goodsId, "goodsName", req.goodsName});
}

// ---- PaySDKHelper ----

IPaySDK* PaySDKHelper::SDKIns() { return detail_PaySDKHelper::Installed().get(); }

// Null is accepted and switches Init and Pay off. A newly installed implementation still needs its
// own Init.
void PaySDKHelper::SetSDKIns(std::shared_ptr<IPaySDK> sdk) { detail_PaySDKHelper::Installed() = std::move(sdk); }

// The new object has no waiting order and no paid orders, and its bridge slots are not filled
// until Init is called.
void PaySDKHelper::Reset() { detail_PaySDKHelper::Installed() = std::make_shared<QZCombinPaySDK>(); }

void PaySDKHelper::Init() {
  core::Log::Info("[SDK] PaySDKHelper Init!!");
  if (IPaySDK* sdk = SDKIns()) sdk->Init();
}

void PaySDKHelper::Pay(const PayReqData& reqData) {
  if (IPaySDK* sdk = SDKIns()) sdk->Pay(reqData);
}

}  // namespace sdk
