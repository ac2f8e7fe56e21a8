// The advert facade: rewarded videos on the native advert mediation module. VideoAd is
// what features hold; QZADSDK turns the module's replies into a polled status: Show
// loads the unit when needed, shows it, and the replies move the status on (a reward
// sets `result`, a close or a show failure ends it). Features play a video through
// VideoAdUtils::ShowAsync (VideoAdUtils.h), never through Show directly.
//
//   std::shared_ptr<sdk::VideoAd> ad = sdk::AdSDK::Instance().videoAd;
//   if (ad->Show("adunit-123")) { /* wait while ad->IsShow(), then read ad->result() */ }
//
// One advert at a time: Show refuses any unit while one is loading or showing, and a
// reward counts only while its video is on screen, so one view never pays twice.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/tasks/Task.h"

namespace sdk {

enum class AdStatus { None = 0, Loading = 1, Show = 2, Close = 3, Error = -1 };

class VideoAd {
 public:
  virtual ~VideoAd() = default;
  virtual void Init() = 0;
  virtual AdStatus status() const = 0;
  virtual const std::string& Error() const = 0;
  // The reward was earned.
  virtual bool result() const = 0;
  virtual bool IsShow() const = 0;
  virtual bool Show(std::string_view adUnitId) = 0;
  virtual void Destroy() = 0;
};

class QZADSDK : public VideoAd {
 public:
  enum class LoadStatus { None = 0, Loading = 1, Success = 2, Fail = 3 };

  // Seconds of unscaled time a load may take before it counts as failed: a module that
  // never answers must not keep every later advert waiting.
  static constexpr double LoadTimeOutSeconds = 30.0;

  QZADSDK() = default;
  ~QZADSDK() override;
  QZADSDK(const QZADSDK&) = delete;
  QZADSDK& operator=(const QZADSDK&) = delete;

  // Fills the module's init and reward slots and starts the module.
  void Init() override;
  AdStatus status() const override { return status_; }
  const std::string& Error() const override { return error_; }
  bool result() const override { return result_; }
  // Loading or showing.
  bool IsShow() const override { return status_ == AdStatus::Loading || status_ == AdStatus::Show; }
  // False while an advert is on its way; otherwise starts DoShow and returns true.
  bool Show(std::string_view adUnitId) override;
  void Destroy() override {}

  LoadStatus loadStatus() const { return loadStatus_; }
  const std::string& AdUnitId() const { return adUnitId_; }

 private:
  // Strips "adunit-", loads the unit unless the module has it, then shows it.
  platform::Task<> DoShow(std::string placementId);
  void OnReward(std::string_view placementId);

  AdStatus status_ = AdStatus::None;
  bool result_ = false;
  std::string error_;
  std::string adUnitId_;
  LoadStatus loadStatus_ = LoadStatus::None;
  platform::Task<> showTask_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class ADSDKHelper {
 public:
  static std::shared_ptr<VideoAd> GetSDK();
  static void SetSDKIns(std::shared_ptr<VideoAd> sdk);
  // A new QZADSDK, as at process start.
  static void Reset();
  static void Init();
};

// What features hold: the advert of ADSDKHelper at the time of first use.
class AdSDK {
 public:
  // The one instance, made on first use by the framework's singleton holder.
  static AdSDK& Instance();

  std::shared_ptr<VideoAd> videoAd = ADSDKHelper::GetSDK();
};

}  // namespace sdk
