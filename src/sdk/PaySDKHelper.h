// The pay facade: a cash purchase reaches the platform here. The purchase flow builds a
// PayReqData from the server's order and calls PaySDKHelper::Pay; QZCombinPaySDK first
// asks the play-time module whether this payment is allowed for the player, and only
// then starts the platform payment. The outcome is only logged (and a success reported
// to ad tracking): delivery is the game server's business.
//
//   sdk::PayReqData req(6, orderId, "gem6", "Gems", uid, name, level, 0, notifyExt);
//   req.SetOther(std::to_string(serverId), openIdOrAccount);
//   sdk::PaySDKHelper::Pay(req);
//
// At most one order waits for the pay-limit answer; a second Pay meanwhile is dropped
// with "[SDK] paying!".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/native/QZCombine.h"

namespace sdk {

struct PayReqData {
  PayReqData() = default;
  PayReqData(std::int32_t amount, std::string orderId, std::string goodsId, std::string goodsName, std::string playerUid,
             std::string playerName, std::int32_t playerLevel, std::int32_t vipLevel, std::string notifyExt);

  void SetOther(std::string serverID, std::string openID);
  // "[SDK] Pay!!! ..." with the order's facts, then its server and open id.
  void DebugLog() const;

  std::int32_t amount = 0;
  std::string orderId;
  std::string goodsId;
  std::string goodsName;
  std::string playerUid;
  std::string playerName;
  std::int32_t playerLevel = 0;
  std::int32_t vipLevel = 0;
  std::string notifyExt;
  std::string serverID;
  std::string openID;
};

class IPaySDK {
 public:
  virtual ~IPaySDK() = default;
  virtual void Init() = 0;
  virtual void Pay(const PayReqData& reqData) = 0;
};

class QZCombinPaySDK : public IPaySDK {
 public:
  QZCombinPaySDK() = default;
  ~QZCombinPaySDK() override { *alive_ = false; }
  QZCombinPaySDK(const QZCombinPaySDK&) = delete;
  QZCombinPaySDK& operator=(const QZCombinPaySDK&) = delete;

  // Fills the module's pay slot and the play-time module's pay-limit slot.
  void Init() override;
  void Pay(const PayReqData& input) override;
  void FillPayInfo(const PayReqData& input) { payInfos_[input.orderId] = input; }

  // The order waiting for its pay-limit answer.
  const std::optional<PayReqData>& PendingOrder() const { return reqData_; }
  // Every order that passed the limit in this process, by order id.
  const std::map<std::string, PayReqData>& PayInfos() const { return payInfos_; }

 private:
  void OnPayAllowed();
  void OnPayLimited();
  void OnPaySuccess(const platform::PayInfo& info);

  std::optional<PayReqData> reqData_;
  std::map<std::string, PayReqData> payInfos_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class PaySDKHelper {
 public:
  static IPaySDK* SDKIns();
  static void SetSDKIns(std::shared_ptr<IPaySDK> sdk);
  // A new QZCombinPaySDK, as at process start.
  static void Reset();

  static void Init();
  static void Pay(const PayReqData& reqData);
};

}  // namespace sdk
