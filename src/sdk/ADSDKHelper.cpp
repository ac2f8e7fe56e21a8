/*
 * Plays rewarded videos through the native mediation module and holds the one replaceable advert
 * object. Init gives the module a set of callbacks, and Show starts the DoShow coroutine. The two
 * sides meet only in status_, loadStatus_ and result_: the callbacks write them, and DoShow reads
 * loadStatus_ after each yield to decide whether to show or fail. Init therefore has to run before
 * Show, or no reply would reach these fields and a load could only end by its time limit.
 */
#include "sdk/ADSDKHelper.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/native/QZADMediation.h"
#include "platform/tasks/Delay.h"
#include "sdk/SdkHooks.h"

namespace sdk {

namespace detail_ADSDKHelper {

// Built on the first call, so it is ready however early it is asked for. The reference lets
// SetSDKIns and Reset replace the pointer in place.
std::shared_ptr<VideoAd>& Installed() {
  static std::shared_ptr<VideoAd> sdk = std::make_shared<QZADSDK>();
  return sdk;
}

const char* AdStatusName(AdStatus status) {
  switch (status) {
    case AdStatus::None:
      return "None";
    case AdStatus::Loading:
      return "Loading";
    case AdStatus::Show:
      return "Show";
    case AdStatus::Close:
      return "Close";
    case AdStatus::Error:
      return "Error";
  }
  return "None";
}

// Removes each occurrence wherever it stands, not just a leading one: "adunit-12adunit-3" becomes
// "123". The prefix must not be empty, because an empty one is found at once and erasing nothing
// would loop forever.
std::string WithoutPrefix(std::string text, std::string_view prefix) {
  for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
    text.erase(at, prefix.size());
  }
  return text;
}

}  // namespace detail_ADSDKHelper

// The module may keep the callbacks longer than this object lives; clearing the shared flag turns
// the guarded ones into no-ops.
QZADSDK::~QZADSDK() { *alive_ = false; }

void QZADSDK::Init() {
  platform::IQZADMediation& ads = platform::QZADMediationBridge::Instance();
  ads.SetQZAMInitCallback(
      platform::QZAMInitCallback{[](const platform::CommonInfo&) { core::Log::Info("[SDK] ###QZAMInitCallback>>初始化成功"); },
                                 [](const platform::CommonInfo& info) {
                                   core::Log::Info("[SDK]###QZAMInitCallback>>初始化失败>>info.message:" + info.message);
                                 }});
  std::shared_ptr<bool> alive = alive_;
  // Each guarded callback holds its own copy of the flag's pointer, so the flag can still be read
  // after the object is gone. Only then is `this` touched.
  auto guarded = [this, alive](auto step) {
    return [this, alive, step](const platform::QZAMResponInfo& info) {
      if (*alive) step(*this, info);
    };
  };
  platform::QZAMRewardCallback rewards;
  rewards.successCallback = guarded([](QZADSDK& self, const platform::QZAMResponInfo& info) {
    core::Log::Info("###QZAMRewardCallback>>下发奖励>>info.placementId:" + info.placementId);
    self.OnReward(info.placementId);
  });
  rewards.showCallback = [](const platform::QZAMResponInfo&) { core::Log::Info("###QZAMRewardCallback>>展示成功"); };
  rewards.showFailureCallback = guarded([](QZADSDK& self, const platform::QZAMResponInfo& info) {
    core::Log::Info("###QZAMRewardCallback>>展示失败>>info.message:" + info.message);
    self.status_ = AdStatus::Error;
  });
  rewards.clickCallback = [](const platform::QZAMResponInfo&) { core::Log::Info("###QZAMRewardCallback>>广告点击"); };
  // Leaves result_ alone, so a caller that waited for IsShow to turn false can still read whether
  // the reward was earned.
  rewards.closeCallback = guarded([](QZADSDK& self, const platform::QZAMResponInfo&) {
    self.status_ = AdStatus::Close;
    core::Log::Info("###QZAMRewardCallback>>广告关闭");
  });
  // The load replies set only loadStatus_; DoShow turns it into a status when it resumes.
  rewards.loadFailureCallback = guarded([](QZADSDK& self, const platform::QZAMResponInfo& info) {
    self.loadStatus_ = LoadStatus::Fail;
    core::Log::Info("###QZAMRewardCallback>>加载失败>>info.message:" + info.message);
  });
  rewards.loadSuccessCallback = guarded([](QZADSDK& self, const platform::QZAMResponInfo&) {
    self.loadStatus_ = LoadStatus::Success;
    core::Log::Info("###QZAMRewardCallback>>加载成功");
  });
  // Set before DoInit, so that a reply given during the start already finds its callback.
  ads.SetQZAMRewardCallback(std::move(rewards));
  ads.DoInit(SdkHooks::AppVersion());
}

void QZADSDK::OnReward(std::string_view placementId) {
  // A reward belongs to the video on screen: one that arrives again after the close,
  // or while the next advert is still loading, pays nothing.
  if (status_ != AdStatus::Show) {
    core::Log::Warn("[QZADSDK] reward for " + std::string(placementId) + " ignored: no advert is on screen");
    return;
  }
  result_ = true;
}

bool QZADSDK::Show(std::string_view adUnitId) {
  if (IsShow()) {
    core::Log::Info("[QZADSDK] Show " + std::string(adUnitId) + " refused: advert " + adUnitId_ + " is on its way");
    return false;
  }
  // Keeps the id as given; DoShow strips its own copy.
  adUnitId_ = std::string(adUnitId);
  showTask_ = DoShow(adUnitId_);
  return true;
}

platform::Task<> QZADSDK::DoShow(std::string placementId) {
  placementId = detail_ADSDKHelper::WithoutPrefix(std::move(placementId), "adunit-");
  core::Log::Info("[QZADSDK] DoShow " + placementId);
  // Cleared before anything else, so a reward from the previous video can't be read as this one's.
  result_ = false;
  status_ = AdStatus::Loading;
  loadStatus_ = LoadStatus::None;
  platform::IQZADMediation& ads = platform::QZADMediationBridge::Instance();
  const double giveUpAt = platform::Time::UnscaledTime() + LoadTimeOutSeconds;
  // A unit the module already has skips the loop with loadStatus_ still None, which counts as
  // ready below.
  while (!ads.IsRewardLoad(placementId)) {
    if (loadStatus_ == LoadStatus::None) {
      ads.LoadReward(placementId);
      loadStatus_ = LoadStatus::Loading;
    }
    co_await platform::Yield();
    if (loadStatus_ == LoadStatus::Success || loadStatus_ == LoadStatus::Fail) break;
    if (platform::Time::UnscaledTime() >= giveUpAt) {
      core::Log::Warn("[QZADSDK] DoShow " + placementId + ": no load outcome in time; the advert failed");
      // Ends as Error, which makes IsShow false and lets the next Show through.
      loadStatus_ = LoadStatus::Fail;
      break;
    }
  }
  if (loadStatus_ == LoadStatus::Fail) {
    status_ = AdStatus::Error;
  } else {
    // Set before ShowReward: a failure reported during that call must not be overwritten by Show,
    // and a reward is accepted only in this state.
    status_ = AdStatus::Show;
    ads.ShowReward(placementId);
  }
  core::Log::Info("[QZADSDK] DoShow Finish " + placementId + "-" + detail_ADSDKHelper::AdStatusName(status_));
}

std::shared_ptr<VideoAd> ADSDKHelper::GetSDK() { return detail_ADSDKHelper::Installed(); }

// Affects later GetSDK calls only; an AdSDK already made keeps the object it copied.
void ADSDKHelper::SetSDKIns(std::shared_ptr<VideoAd> sdk) { detail_ADSDKHelper::Installed() = std::move(sdk); }

void ADSDKHelper::Reset() { detail_ADSDKHelper::Installed() = std::make_shared<QZADSDK>(); }

void ADSDKHelper::Init() {
  if (auto sdk = GetSDK()) sdk->Init();
}

AdSDK& AdSDK::Instance() { return core::Singleton::Get<AdSDK>(); }

}  // namespace sdk
