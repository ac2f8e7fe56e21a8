// The recording back end of the attribution service: it keeps every call in order (an
// operation name and its arguments as JSON) and answers Initialize as the test says:
// at once with success (the default) or failure, or later, when the test calls
// AnswerSuccess or AnswerFailure. Calls are kept up to a limit; the oldest go first (a desktop
// client with no attribution service records into it for as long as it runs).
//
//   auto attribution = std::make_shared<platform::RecordingAttribution>();
//   platform::AttributionService::Install(attribution);
//   attribution->SetAnswer(platform::RecordingAttribution::Answer::Later);
//   ...
//   attribution->AnswerFailure("timeout");
//   EXPECT_EQ(attribution->CallsOf("Track").size(), 0u);
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AttributionService.h"

namespace platform {

class RecordingAttribution : public AttributionService {
 public:
  struct Call {
    std::string op;
    AnalyticsProps args;
  };
  enum class Answer { Success, Failure, Later };

  // The calls kept unless told: every test's calls, and a bounded record for a desktop client,
  // which reads none of them (each call's arguments are a JSON object of some hundreds of bytes).
  static constexpr std::size_t kDefaultMaxCalls = 1000;

  explicit RecordingAttribution(std::size_t maxCalls = kDefaultMaxCalls) : maxCalls_(maxCalls) {}

  void Create(int silentPeriod) override;
  void Launch(std::string_view accessToken, std::string_view clientId, bool debug, std::string_view channel) override;
  void EnableAutoTrack(int eventTypeMask, const AnalyticsProps& properties) override;
  void Initialize(std::string_view clientId, std::string_view nickname, int version, std::string_view openId,
                  bool enableSyncAttribution, std::shared_ptr<AttributionInitializeCallback> callback) override;
  void Track(std::string_view eventName, const AnalyticsProps& properties) override;
  void TrackRegister(std::string_view roleId) override;
  void TrackLogin() override;
  void TrackTutorialFinish() override;
  void TrackAdShow(std::string_view adUnionType, std::string_view adPlacementId, std::string_view adSourceId,
                   std::string_view adType, std::string_view adnType, double ecpm) override;
  void TrackPay(int payAmount, std::string_view payType, std::string_view orderId, std::string_view payReason,
                std::string_view payMethod) override;
  void BindTAThirdPlatform(std::string_view accountId, std::string_view distinctId) override;
  void LogDebug(std::string_view text) override;
  void Flush() override;

  // How Initialize is answered; `response` goes with a success, `error` with a failure.
  void SetAnswer(Answer answer, AnalyticsProps response = AnalyticsProps::object(), std::string error = {});
  // Answers the initialisations still waiting, oldest first.
  void AnswerSuccess(const AnalyticsProps& response);
  void AnswerFailure(std::string_view errorMsg);

  const std::deque<Call>& Calls() const { return calls_; }
  std::vector<Call> CallsOf(std::string_view op) const;
  void Clear() { calls_.clear(); }

 private:
  void Record(const char* op, AnalyticsProps args);

  std::size_t maxCalls_;
  std::deque<Call> calls_;
  Answer answer_ = Answer::Success;
  AnalyticsProps response_ = AnalyticsProps::object();
  std::string error_;
  std::vector<std::shared_ptr<AttributionInitializeCallback>> waiting_;
};

}  // namespace platform
