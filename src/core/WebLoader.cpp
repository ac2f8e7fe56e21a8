/*
 * Downloads a URL in a coroutine and delivers the outcome through a shared Request. LoadWeb starts
 * Run on the scheduler and returns the Request, which the caller can watch. Run sends the HTTP
 * call and yields until the client's callback has filled the Download they share, then ends in
 * SetResult or SetError, and both mark the request completed.
 */
#include "core/WebLoader.h"

#include "core/CoroutineScheduler.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UrlCodec.h"
#include "core/WebLoaderHelper.h"

namespace core {

namespace detail_WebLoader {

// Shared by the callback, the guard and the routine, so a callback that outlives the routine still
// writes to a live object.
struct Download {
  bool done = false;
  platform::HttpResponse response;
};

struct KeepAnswer {
  std::shared_ptr<Download> download;
  void operator()(platform::HttpResponse response) const {
    download->response = std::move(response);
    download->done = true;
  }
};

// Cancels the request when the routine ends before the answer (its scheduler goes).
struct CancelOnExit {
  // Weak, so that a waiting download does not keep the client alive.
  std::weak_ptr<platform::HttpClient> client;
  platform::HttpClient::RequestId id;
  std::shared_ptr<Download> download;
  ~CancelOnExit() {
    if (!download->done) {
      if (auto c = client.lock()) c->Cancel(id);
    }
  }
};

// The parameters are taken by value because the coroutine goes on using them after LoadWeb has
// returned.
Routine Run(std::shared_ptr<WebLoader::Request> request, std::string url, bool postMode, std::string postData) {
  std::shared_ptr<platform::HttpClient> client = WebHttpClient();
  if (!client) {
    request->SetError("the engine is shutting down");
    co_return;
  }
  auto download = std::make_shared<Download>();
  const platform::HttpClient::RequestId id =
      postMode ? client->Post(url, std::move(postData), KeepAnswer{download}) : client->Get(url, KeepAnswer{download});
  CancelOnExit guard{client, id, download};
  // Drops the routine's own strong reference before the wait; from here on only the guard's weak
  // one is left.
  client.reset();
  // Yields once even if the answer is already in, so a request that was sent never completes
  // during the routine's first run.
  co_yield nullptr;
  while (!download->done) {
    // The client reports no partial progress: 0 until the answer is in.
    request->SetProgress(0.0f);
    co_yield nullptr;
  }
  // Reaches 1 for a failed download as well, before the request is marked completed.
  request->SetProgress(1.0f);
  if (download->response.Ok()) {
    const std::string& body = download->response.body;
    request->SetResult(std::vector<std::uint8_t>(body.begin(), body.end()));
  } else {
    request->SetError(download->response.error);
  }
}

}  // namespace detail_WebLoader

void WebLoader::Request::SetResult(std::vector<std::uint8_t> bytes) {
  _result = std::move(bytes);
  _completed = true;
}

void WebLoader::Request::SetError(std::optional<std::string> error) {
  // An absent or empty message is replaced, so a failure always leaves a text to show.
  Error_ = (error && !error->empty()) ? std::move(error) : std::optional<std::string>("Unknown error");
  _completed = true;
}

WebLoader& WebLoader::Default() { return Singleton::Get<WebLoader>(); }

CoroutineScheduler& WebLoader::Scheduler() const { return _scheduler != nullptr ? *_scheduler : CoroutineScheduler::Default(); }

std::shared_ptr<WebLoader::Request> WebLoader::LoadWeb(std::string url, bool postMode, std::optional<std::string> postData) {
  auto request = std::make_shared<Request>();
  // A missing body is posted as an empty one; for a GET it is not used.
  Scheduler().Start(detail_WebLoader::Run(request, std::move(url), postMode, postData.value_or(std::string())));
  return request;
}

std::string WebLoader::EscapeDataString(std::string_view value) { return UrlCodec::Escape(value); }

std::string WebLoader::BuildQueryString(const WebFields& fields) {
  std::string out;
  for (const auto& [key, value] : fields) {
    // The "=" of the first field makes out non-empty even if its key and value are empty, so later
    // fields are always separated: a=1 and b="x y" give "a=1&b=x%20y".
    if (!out.empty()) out.push_back('&');
    out.append(key).append("=").append(EscapeDataString(value));
  }
  return out;
}

}  // namespace core
