// The native SDK module that loads and shows rewarded video adverts by placement id.
// Calls go out with the module name "QZADMediation"; replies arrive at the callback
// object "QZADMediationBridgeCallback".
//
//   platform::IQZADMediation& ads = platform::QZADMediationBridge::Instance();
//   platform::QZAMRewardCallback rewards;
//   rewards.successCallback = [](const platform::QZAMResponInfo& info) { Grant(info.placementId); };
//   ads.SetQZAMRewardCallback(rewards);
//   if (!ads.IsRewardLoad("123")) ads.LoadReward("123");
//
// Status codes: init "210101" success, "210102" failure; reward "210201" earned,
// "210202" show failure, "210203" click, "210204" close, "210205" shown, "210206" load
// failure, "210207" loaded. With a record set, any other status is logged as a warning
// and dropped. Banner ("2103xx") and interstitial ("2104xx") replies are ignored.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/native/NativeMessages.h"
#include "platform/native/PlatformUtil.h"

namespace platform {

struct QZAMResponInfo {
  std::string status;
  std::string message;
  std::string placementId;
};

struct QZAMInitCallback {
  std::function<void(const CommonInfo&)> QZAMResponsInitSuccess;
  std::function<void(const CommonInfo&)> QZAMResponsInitFailure;
};

struct QZAMRewardCallback {
  using Action = std::function<void(const QZAMResponInfo&)>;

  QZAMRewardCallback() = default;
  // The record's constructor order: success, show, show failure, click, close, load failure, load success.
  QZAMRewardCallback(Action success, Action show, Action showFailure, Action click, Action close, Action loadFailure,
                     Action loadSuccess)
      : successCallback(std::move(success)),
        showFailureCallback(std::move(showFailure)),
        clickCallback(std::move(click)),
        closeCallback(std::move(close)),
        showCallback(std::move(show)),
        loadFailureCallback(std::move(loadFailure)),
        loadSuccessCallback(std::move(loadSuccess)) {}

  Action successCallback;  // the reward is earned
  Action showFailureCallback;
  Action clickCallback;
  Action closeCallback;
  Action showCallback;
  Action loadFailureCallback;
  Action loadSuccessCallback;
};

// Banner and interstitial records: the module offers no way to set them.
struct QZAMBannerCallback {
  using Action = std::function<void(const QZAMResponInfo&)>;
  Action showFailureCallback, clickCallback, closeCallback, showCallback, loadFailureCallback, loadSuccessCallback;
};
struct QZAMInterstitialCallback {
  using Action = std::function<void(const QZAMResponInfo&)>;
  Action showFailureCallback, clickCallback, closeCallback, showCallback, loadFailureCallback, loadSuccessCallback;
};

class IQZADMediation {
 public:
  virtual ~IQZADMediation() = default;

  // "doInit" through the init entry with "gameVersion", then the version registration.
  virtual void DoInit(std::string_view gameVersion) = 0;
  // The outcome arrives as reward message 210206 or 210207.
  virtual void LoadReward(std::string_view placementId) = 0;
  virtual void ShowReward(std::string_view placementId) = 0;
  // True exactly when the native answer is the text "1".
  virtual bool IsRewardLoad(std::string_view placementId) = 0;

  virtual const std::optional<platform::QZAMInitCallback>& QZAMInitCallback() const = 0;
  virtual void SetQZAMInitCallback(platform::QZAMInitCallback record) = 0;
  virtual const std::optional<platform::QZAMRewardCallback>& QZAMRewardCallback() const = 0;
  virtual void SetQZAMRewardCallback(platform::QZAMRewardCallback record) = 0;
  // Read only, always empty.
  virtual const std::optional<platform::QZAMBannerCallback>& QZAMBannerCallback() const = 0;
  virtual const std::optional<platform::QZAMInterstitialCallback>& QZAMInterstitialCallback() const = 0;
};

class QZADMediation final : public IQZADMediation {
 public:
  static constexpr const char* SdkName = "QZADMediation";

  void DoInit(std::string_view gameVersion) override;
  void LoadReward(std::string_view placementId) override;
  void ShowReward(std::string_view placementId) override;
  bool IsRewardLoad(std::string_view placementId) override;

  const std::optional<platform::QZAMInitCallback>& QZAMInitCallback() const override { return init_; }
  void SetQZAMInitCallback(platform::QZAMInitCallback record) override { init_ = std::move(record); }
  const std::optional<platform::QZAMRewardCallback>& QZAMRewardCallback() const override { return reward_; }
  void SetQZAMRewardCallback(platform::QZAMRewardCallback record) override { reward_ = std::move(record); }
  const std::optional<platform::QZAMBannerCallback>& QZAMBannerCallback() const override { return banner_; }
  const std::optional<platform::QZAMInterstitialCallback>& QZAMInterstitialCallback() const override { return interstitial_; }

 private:
  std::optional<platform::QZAMInitCallback> init_;
  std::optional<platform::QZAMRewardCallback> reward_;
  std::optional<platform::QZAMBannerCallback> banner_;
  std::optional<platform::QZAMInterstitialCallback> interstitial_;
};

class QZADMediationBridge {
 public:
  static constexpr const char* CallbackObjectName = "QZADMediationBridgeCallback";

  static IQZADMediation& Instance();
  static void Reset();
};

class QZADMediationBridgeCallback : public NativeMessageReceiver {
 public:
  bool ReceiveNativeMessage(std::string_view handler, const std::string& json) override;

  void QZAMInitCallback(const std::string& json);
  void QZAMRewardCallback(const std::string& json);
  void QZAMBannerCallback(const std::string& json);
  void QZAMInterstitialCallback(const std::string& json);
};

}  // namespace platform
