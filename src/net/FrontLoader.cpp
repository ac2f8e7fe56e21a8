#include "net/FrontLoader.h"

#include <chrono>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetService.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Delay.h"

namespace net {

platform::Task<FrontAnswer> FrontLoader::GetJson(std::string url) {
  // One client for the whole query: destroying it cancels what is still running.
  auto http = std::make_shared<platform::HttpClient>(platform::NetService::Default());
  platform::HttpResponse response;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    if (attempt > 0) co_await platform::DelayUnscaled(PauseSeconds);
    platform::CompletionSource<platform::HttpResponse> done;
    http->Get(url, [done](platform::HttpResponse r) mutable { done.TrySetResult(std::move(r)); },
              std::chrono::milliseconds(static_cast<long long>(AttemptSeconds * 1000)));
    response = co_await done.GetTask();
    if (response.Ok()) break;
    core::Log::Warn([&] { return "[Front] attempt " + std::to_string(attempt + 1) + " failed: " + response.error; });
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
