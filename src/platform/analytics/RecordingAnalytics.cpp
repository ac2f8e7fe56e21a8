/*
 * Keeps one installed back end for each of the two analytics services and supplies the recording
 * back ends used when none was installed. Calls are stored in lists of limited length that drop
 * their oldest entry, and tests read them back by name. The attribution recorder passes its
 * service calls through Record; Initialize also answers its callback, either at once or when the
 * test calls AnswerSuccess or AnswerFailure.
 */
#include "platform/analytics/RecordingAttribution.h"
#include "platform/analytics/RecordingEventTracking.h"

namespace platform {

namespace detail_RecordingAnalytics {

// Returned by reference, so that Current and Install work on the same pointer. A local static is
// made on first use, which keeps it usable from other files' static initialisers.
std::shared_ptr<EventTrackingService>& InstalledTracking() {
  static std::shared_ptr<EventTrackingService> service;
  return service;
}

std::shared_ptr<AttributionService>& InstalledAttribution() {
  static std::shared_ptr<AttributionService> service;
  return service;
}

}  // namespace detail_RecordingAnalytics

std::shared_ptr<EventTrackingService> EventTrackingService::Current() {
  auto& service = detail_RecordingAnalytics::InstalledTracking();
  // The new recorder is stored, so later calls return the same one with its record, until Install
  // replaces it.
  if (!service) service = std::make_shared<RecordingEventTracking>();
  return service;
}

void EventTrackingService::Install(std::shared_ptr<EventTrackingService> service) {
  detail_RecordingAnalytics::InstalledTracking() = std::move(service);
}

std::shared_ptr<AttributionService> AttributionService::Current() {
  auto& service = detail_RecordingAnalytics::InstalledAttribution();
  if (!service) service = std::make_shared<RecordingAttribution>();
  return service;
}

// Null empties the slot, and the next Current() makes a new recorder. Code that still holds the
// earlier pointer goes on using the earlier back end.
void AttributionService::Install(std::shared_ptr<AttributionService> service) {
  detail_RecordingAnalytics::InstalledAttribution() = std::move(service);
}

// ---- RecordingEventTracking ----

void RecordingEventTracking::Init(std::string_view projectKey, std::string_view serverUrl, bool enableLog) {
  starts_.push_back({std::string(projectKey), std::string(serverUrl), enableLog});
}

void RecordingEventTracking::Track(std::string_view eventName, const AnalyticsProps& properties) {
  // A limit of 0 turns recording off. The check has to come first: with an empty list, 0 >= 0
  // would hold below and pop_front would run on nothing.
  if (maxEvents_ == 0) return;
  // The newest events stay: with a limit of 3, a, b, c, d leaves b, c, d.
  if (events_.size() >= maxEvents_) events_.pop_front();
  events_.push_back({std::string(eventName), properties});
}

void RecordingEventTracking::UserSetOnce(const AnalyticsProps& properties) {
  // Only objects have keys; calling key() on an iterator of another JSON type throws.
  if (!properties.is_object()) return;
  for (auto it = properties.begin(); it != properties.end(); ++it) {
    // The first value wins, across calls too: {"a": 1} followed by {"a": 2, "b": 3} leaves a = 1
    // and b = 3.
    if (!userOnce_.contains(it.key())) userOnce_[it.key()] = it.value();
  }
}

// Returns copies, oldest first, which stay valid after later Track or Clear calls. Events already
// dropped by the limit are not found.
std::vector<RecordingEventTracking::Event> RecordingEventTracking::EventsNamed(std::string_view name) const {
  std::vector<Event> out;
  for (const Event& e : events_) {
    if (e.name == name) out.push_back(e);
  }
  return out;
}

// Forgets what was recorded but leaves the limit `maxEvents_` as set. User properties start
// afresh, so the next value given for a key counts as its first.
void RecordingEventTracking::Clear() {
  starts_.clear();
  autoTrackMask_ = 0;
  events_.clear();
  account_.reset();
  userOnce_ = AnalyticsProps::object();
  flushes_ = 0;
}

// ---- RecordingAttribution ----

void RecordingAttribution::Record(const char* op, AnalyticsProps args) {
  // Same limit rule as for events: 0 records nothing, and a full list loses its oldest call.
  if (maxCalls_ == 0) return;
  if (calls_.size() >= maxCalls_) calls_.pop_front();
  calls_.push_back({op, std::move(args)});
}

// Inner braces that pair a string with a value make a JSON object, so Create(7) is recorded with
// the arguments {"silentPeriod": 7}.
void RecordingAttribution::Create(int silentPeriod) { Record("Create", {{"silentPeriod", silentPeriod}}); }

void RecordingAttribution::Launch(std::string_view accessToken, std::string_view clientId, bool debug, std::string_view channel) {
  Record("Launch", {{"accessToken", accessToken}, {"clientId", clientId}, {"debug", debug}, {"channel", channel}});
}

void RecordingAttribution::EnableAutoTrack(int eventTypeMask, const AnalyticsProps& properties) {
  Record("EnableAutoTrack", {{"mask", eventTypeMask}, {"properties", properties}});
}

void RecordingAttribution::Initialize(std::string_view clientId, std::string_view nickname, int version, std::string_view openId,
                                      bool enableSyncAttribution, std::shared_ptr<AttributionInitializeCallback> callback) {
  // Recorded before the callback is answered, so a callback that looks at the calls finds this
  // one. The callback itself is not among the arguments.
  Record("Initialize", {{"clientId", clientId},
                        {"nickname", nickname},
                        {"version", version},
                        {"openId", openId},
                        {"enableSyncAttribution", enableSyncAttribution}});
  if (!callback) return;
  // Success and Failure call back before Initialize returns; Later keeps the callback until the
  // test answers it.
  switch (answer_) {
    case Answer::Success:
      callback->onSuccess(response_);
      break;
    case Answer::Failure:
      callback->onFailed(error_);
      break;
    case Answer::Later:
      waiting_.push_back(std::move(callback));
      break;
  }
}

void RecordingAttribution::Track(std::string_view eventName, const AnalyticsProps& properties) {
  Record("Track", {{"event", eventName}, {"properties", properties}});
}

void RecordingAttribution::TrackRegister(std::string_view roleId) { Record("TrackRegister", {{"roleId", roleId}}); }

// An empty object rather than null, so the arguments are an object here as in the other calls.
void RecordingAttribution::TrackLogin() { Record("TrackLogin", AnalyticsProps::object()); }

void RecordingAttribution::TrackTutorialFinish() { Record("TrackTutorialFinish", AnalyticsProps::object()); }

void RecordingAttribution::TrackPay(int payAmount, std::string_view payType, std::string_view orderId, std::string_view payReason,
                                    std::string_view payMethod) {
  Record(
      "TrackPay",
      {{"payAmount", payAmount}, {"payType", payType}, {"orderId", orderId}, {"payReason", payReason}, {"payMethod", payMethod}});
}

void RecordingAttribution::TrackAdShow(std::string_view adUnionType, std::string_view adPlacementId, std::string_view adSourceId,
                                       std::string_view adType, std::string_view adnType, double ecpm) {
  Record("TrackAdShow", {{"adUnionType", adUnionType},
                         {"adPlacementId", adPlacementId},
                         {"adSourceId", adSourceId},
                         {"adType", adType},
                         {"adnType", adnType},
                         {"ecpm", ecpm}});
}

void RecordingAttribution::BindTAThirdPlatform(std::string_view accountId, std::string_view distinctId) {
  Record("BindTAThirdPlatform", {{"accountId", accountId}, {"distinctId", distinctId}});
}

void RecordingAttribution::LogDebug(std::string_view text) { Record("LogDebug", {{"text", text}}); }

void RecordingAttribution::Flush() { Record("Flush", AnalyticsProps::object()); }

void RecordingAttribution::SetAnswer(Answer answer, AnalyticsProps response, std::string error) {
  // Applies to later Initialize calls. Callbacks already waiting are not answered by this, and
  // will get the values passed to AnswerSuccess or AnswerFailure instead.
  answer_ = answer;
  response_ = std::move(response);
  error_ = std::move(error);
}

void RecordingAttribution::AnswerSuccess(const AnalyticsProps& response) {
  // The list is taken out before the callbacks run. One that calls Initialize again may add to
  // `waiting_` without disturbing this loop, and its new callback waits for the next answer.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& callback : waiting) callback->onSuccess(response);
}

void RecordingAttribution::AnswerFailure(std::string_view errorMsg) {
  // Taken out first for the same reason as in AnswerSuccess; each waiting callback gets one
  // answer, whichever of the two comes first.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& callback : waiting) callback->onFailed(errorMsg);
}

// The name must match in full: CallsOf("Track") does not return "TrackPay" calls. The result is a
// copy, oldest first.
std::vector<RecordingAttribution::Call> RecordingAttribution::CallsOf(std::string_view op) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.op == op) out.push_back(c);
  }
  return out;
}

}  // namespace platform
