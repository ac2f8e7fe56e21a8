/*
 * Turns one GET into a bounded series of tries over an HTTP client that lives as an engine
 * service. Get(url, fields) builds the query and hands on to Get(url), which awaits SendOnce for
 * each try. There the client's callback and the waiting coroutine meet in a shared PendingAnswer,
 * so neither depends on the other's lifetime. A guard in the coroutine's frame cancels a request
 * that is left without an answer.
 */
#include "core/WebLoaderHelper.h"

#include <chrono>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/NetPump.h"
#include "platform/net/NetService.h"
#include "platform/tasks/Delay.h"

namespace core {

namespace detail_WebLoaderHelper {

// The HTTP client of the running engine, made on first use and gone with it.
class WebRequestService final : public platform::EngineService {
 public:
  explicit WebRequestService(platform::Engine&)
      : client_(std::make_shared<platform::HttpClient>(platform::NetService::Default())) {}
  std::shared_ptr<platform::HttpClient> Client() const { return client_; }
  // From here on Client() gives null, which SendOnce turns into an error response.
  void OnShutdown() override { client_.reset(); }

 private:
  std::shared_ptr<platform::HttpClient> client_;
};

struct PendingAnswer {
  bool done = false;
  platform::HttpResponse response;
};

// Cancels the request when the waiting task goes first (time-out or teardown).
struct CancelUnanswered {
  // Weak, so that a suspended request does not keep the client alive past the engine's shutdown.
  std::weak_ptr<platform::HttpClient> client;
  platform::HttpClient::RequestId id = 0;
  std::shared_ptr<PendingAnswer> answer;
  ~CancelUnanswered() {
    if (answer->done) return;
    if (auto c = client.lock()) c->Cancel(id);
  }
};

struct KeepAnswer {
  std::shared_ptr<PendingAnswer> answer;
  void operator()(platform::HttpResponse response) const {
    answer->response = std::move(response);
    answer->done = true;
  }
};

// Has a constructor on purpose: GCC 12 destroys an aggregate temporary made
// inside a co_await expression twice.
struct AnsweredOrLate {
  AnsweredOrLate(std::shared_ptr<PendingAnswer> a, double d) : answer(std::move(a)), deadline(d) {}
  std::shared_ptr<PendingAnswer> answer;
  double deadline;
  bool operator()() const { return answer->done || platform::Time::RealtimeSinceStartupAsDouble() >= deadline; }
};

}  // namespace detail_WebLoaderHelper

std::string WebLoaderHelper::GetParams(const WebFields& formFields) {
  std::string out;
  for (const auto& [key, value] : formFields) {
    // Each field adds at least its "=", so `out` is empty only before the first one, even when
    // that field has an empty key.
    if (!out.empty()) out.push_back('&');
    out.append(key).append("=").append(value);
  }
  return out;
}

platform::Task<WebLoaderHelper::Result> WebLoaderHelper::Get(std::string url, WebFields formFields) {
  return Get(url + "?" + GetParams(formFields));
}

std::shared_ptr<platform::HttpClient> WebHttpClient() {
  platform::NetPump::Ensure();
  return platform::Engine::Current().GetService<detail_WebLoaderHelper::WebRequestService>().Client();
}

platform::Task<platform::HttpResponse> WebLoaderHelper::SendOnce(std::string url, double timeoutSeconds) {
  using namespace detail_WebLoaderHelper;
  std::shared_ptr<platform::HttpClient> client = WebHttpClient();
  auto answer = std::make_shared<PendingAnswer>();
  if (!client) {
    answer->response.error = "the engine is shutting down";
    co_return answer->response;
  }
  // The client's own limit is at least 1 ms: 10 s gives 10000 ms, and 0 s gives 1 ms.
  const auto limit = std::chrono::milliseconds(static_cast<std::int64_t>(std::max(0.001, timeoutSeconds) * 1000.0));
  const platform::HttpClient::RequestId id = client->Get(url, KeepAnswer{answer}, limit);
  CancelUnanswered guard{client, id, answer};
  // Dropped before the wait: the frame would otherwise own the client for as long as the coroutine
  // is suspended. The guard's weak pointer is enough to cancel.
  client.reset();
  const double deadline = platform::Time::RealtimeSinceStartupAsDouble() + timeoutSeconds;
  co_await platform::WaitUntil(AnsweredOrLate{answer, deadline});
  // On this path `done` is still false, so the guard cancels the request as the frame unwinds.
  if (!answer->done) {
    platform::HttpResponse timedOut;
    timedOut.error = "Request timeout";
    co_return timedOut;
  }
  co_return std::move(answer->response);
}

platform::Task<WebLoaderHelper::Result> WebLoaderHelper::Get(std::string url) {
  // Zero stays zero: the loop is skipped and the error ends after "netError : " with no cause.
  const int tries = TryCount < 0 ? 1 : TryCount;
  std::string lastError;
  for (int i = 0; i < tries; ++i) {
    platform::HttpResponse response = co_await SendOnce(url, TimeOut);
    if (response.error.empty()) {
      Result ok;
      ok.webReq = std::make_shared<WebRequest>(url, std::move(response));
      co_return ok;
    }
    lastError = std::move(response.error);
    // The last failed try pauses too, so five failures at 300 ms add 1.5 s of game time before the
    // error is returned.
    co_await platform::Delay(TryDelay / 1000.0);
  }
  Result failed;
  failed.error = url + " netError : " + lastError;
  co_return failed;
}

}  // namespace core
