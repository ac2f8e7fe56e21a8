#include "net/FrontLoader.h"

#include <chrono>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/RetryPace.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetService.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Delay.h"

namespace net {

namespace detail_FrontLoader {

// One client for every front query, so that the queries of a login (and their
// attempts) share a kept-alive connection to the front server.
platform::HttpClient& FrontHttp() {
  static platform::HttpClient client(platform::NetService::Default());
  return client;
}

// Cancels the query's running request when the query goes before its answer.
struct FrontRequest {
  platform::HttpClient::RequestId id = 0;
  FrontRequest() = default;
  FrontRequest(const FrontRequest&) = delete;
  FrontRequest& operator=(const FrontRequest&) = delete;
  ~FrontRequest() {
    if (id != 0) FrontHttp().Cancel(id);
  }
};

}  // namespace detail_FrontLoader

platform::Task<FrontAnswer> FrontLoader::GetJson(std::string url) {
  platform::HttpResponse response;
  detail_FrontLoader::FrontRequest running;
  // Logs each kind of failure once; the pause between attempts is the loader's own.
  core::RetryPace failures("[Front] query", 0);
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    if (attempt > 0) co_await platform::DelayUnscaled(PauseSeconds);
    platform::CompletionSource<platform::HttpResponse> done;
    running.id = detail_FrontLoader::FrontHttp().Get(
        url, [done](platform::HttpResponse r) mutable { done.TrySetResult(std::move(r)); },
        std::chrono::milliseconds(static_cast<long long>(AttemptSeconds * 1000)));
    response = co_await done.GetTask();
    running.id = 0;
    if (response.Ok()) break;
    if (attempt + 1 < Attempts) failures.Failed(response.error);
  }
  FrontAnswer answer;
  if (!response.Ok()) {
    answer.error = url + " netError : " + response.error;
    co_return answer;
  }
  if (!nlohmann::json::accept(response.body)) {
    answer.error = url + " jsonParseError " + "not a JSON text";
    co_return answer;
  }
  answer.body = std::move(response.body);
  co_return answer;
}

}  // namespace net
