// A subscription service for tests that writes down what the screens ask of it.
//
//   auto sub = std::make_shared<home::RecordingSubMsg>();
//   sdk::SubMsgSDKHelper::SetSDKIns(sub);   // later: sub->asked
#pragma once

#include <string>
#include <vector>

#include "sdk/SubMsgSDKHelper.h"

namespace home {

// The platform's subscription service as the home screens see it: it writes down what it is asked.
class RecordingSubMsg : public sdk::ISubMsgSDK {
 public:
  void Init() override {}
  bool IsAlways(const std::vector<std::string>&) override { return false; }
  void RequestSubscribeMessage(const std::vector<std::string>& tmplIds) override { asked.push_back(tmplIds); }
  std::vector<std::vector<std::string>> asked;
};

}  // namespace home
