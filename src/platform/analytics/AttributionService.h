// The attribution analytics service as the client calls it: a user-acquisition and
// advert-attribution service, launched with an access token after the platform login,
// initialised with the player's open ids (its answer comes through a callback), bound to
// the event-tracking account and device, and fed a few standard game events. The service
// is an outside library; without an installed back end a recording one
// (RecordingAttribution.h) keeps what the client sent.
//
//   auto& service = *platform::AttributionService::Current();
//   service.Create(7);
//   service.Launch(accessToken, clientId, false, "base_channel");
//   service.Initialize(clientId, nickname, 1, openId, false, callback);
//
// The access token is a deployment setting: back ends never log it.
#pragma once

#include <memory>
#include <string_view>

#include "platform/analytics/EventTrackingService.h"

namespace platform {

// The answer to Initialize.
class AttributionInitializeCallback {
 public:
  virtual ~AttributionInitializeCallback() = default;
  virtual void onSuccess(const AnalyticsProps& response) = 0;
  virtual void onFailed(std::string_view errorMsg) = 0;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  // Makes the service's engine object; `silentPeriod` is the service's own setting.
  virtual void Create(int silentPeriod) = 0;
  virtual void Launch(std::string_view accessToken, std::string_view clientId, bool debug, std::string_view channel) = 0;
  // Automatic tracking of application events (the service's mask; 227 for all) with
  // properties added to each.
  virtual void EnableAutoTrack(int eventTypeMask, const AnalyticsProps& properties) = 0;
  virtual void Initialize(std::string_view clientId, std::string_view nickname, int version, std::string_view openId,
                          bool enableSyncAttribution, std::shared_ptr<AttributionInitializeCallback> callback) = 0;
  virtual void Track(std::string_view eventName, const AnalyticsProps& properties) = 0;
  // The standard events of the service.
  virtual void TrackRegister(std::string_view roleId) = 0;
  virtual void TrackLogin() = 0;
  virtual void TrackTutorialFinish() = 0;
  virtual void TrackAdShow(std::string_view adUnionType, std::string_view adPlacementId, std::string_view adSourceId,
                           std::string_view adType, std::string_view adnType, double ecpm) = 0;
  // A payment: its amount, pay type, order id, reason and method.
  virtual void TrackPay(int payAmount, std::string_view payType, std::string_view orderId, std::string_view payReason,
                        std::string_view payMethod) = 0;
  // Ties the service to the event-tracking account and device id.
  virtual void BindTAThirdPlatform(std::string_view accountId, std::string_view distinctId) = 0;
  // A line for the service's debug log.
  virtual void LogDebug(std::string_view text) = 0;
  virtual void Flush() = 0;

  // The installed back end; a RecordingAttribution on first use when none was installed.
  static std::shared_ptr<AttributionService> Current();
  static void Install(std::shared_ptr<AttributionService> service);
};

}  // namespace platform
