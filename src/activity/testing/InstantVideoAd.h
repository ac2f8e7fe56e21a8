// A rewarded video for the activity tests that ends at once, watched; it counts its showings.
//
//   auto ad = std::make_shared<activity::InstantVideoAd>();
//   sdk::AdSDK::Instance().videoAd = ad;   // restore the saved one in TearDown
#pragma once

#include <string>
#include <string_view>

#include "sdk/ADSDKHelper.h"

namespace activity {

class InstantVideoAd : public sdk::VideoAd {
 public:
  void Init() override {}
  sdk::AdStatus status() const override { return sdk::AdStatus::Close; }
  const std::string& Error() const override { return error_; }
  bool result() const override { return true; }
  bool IsShow() const override { return false; }
  bool Show(std::string_view) override {
    ++shows;
    return true;
  }
  void Destroy() override {}
  int shows = 0;

 private:
  std::string error_;
};

}  // namespace activity
