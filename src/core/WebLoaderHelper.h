// The client's plain HTTP GETs outside the game connection (remote error log
// records, front-server queries): a request with a fixed number of tries, a
// pause after each failed try and a time-out per try, and a variant that reads
// the answer as JSON into a type. Requests go through the engine's HTTP client,
// polled on the main thread once per frame; the awaits resume in the per-frame phase.
//
//   core::WebLoaderHelper::Result r = co_await core::WebLoaderHelper::Get(url, {{"id", "1"}});
//   if (!r.error) Use(r.handler()->text());
//   r.Dispose();
//   auto info = co_await core::WebLoaderHelper::GetJson<ServerInfo>(url);   // ServerInfo has from_json
//
// A try fails on any transport error and on an answer of status 400 or more; a
// try that has no answer after TimeOut seconds of real time is given up. After
// the last try the error is url + " netError : " + the last try's error.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/HttpClient.h"
#include "platform/tasks/Task.h"

namespace core {

// The running engine's HTTP client that the web loaders share, with the network pump that polls it
// ensured: made on the first request, null once the engine shuts down.
std::shared_ptr<platform::HttpClient> WebHttpClient();

// Query fields in their order; values are given as they go into the query.
using WebFields = std::vector<std::pair<std::string, std::string>>;

// The answered request of a successful try.
class WebRequest {
 public:
  WebRequest(std::string url, platform::HttpResponse response) : url_(std::move(url)), response_(std::move(response)) {}
  const std::string& url() const { return url_; }
  int status() const { return response_.status; }
  // The download handler's view: the answer's body as text (bytes as they came).
  const std::string& text() const { return response_.body; }
  const platform::HttpResponse& response() const { return response_; }

 private:
  std::string url_;
  platform::HttpResponse response_;
};

class WebLoaderHelper {
 public:
  static inline int TryCount = 5;    // tries per request; negative counts as 1
  static inline int TryDelay = 300;  // pause after a failed try, ms of game time (follows the time scale)
  static inline int TimeOut = 10;    // seconds per try

  struct Result {
    std::optional<std::string> error;  // none on success
    std::shared_ptr<WebRequest> webReq;
    // The answer of the successful request (null without one).
    const WebRequest* handler() const { return webReq.get(); }
    void Dispose() { webReq.reset(); }
  };

  template <class T>
  struct ResultJson {
    T value{};
    std::optional<std::string> error;  // none on success

    ResultJson() = default;
    explicit ResultJson(T v) : value(std::move(v)) {}
    static ResultJson Error(std::string text) {
      ResultJson r;
      r.error = std::move(text);
      return r;
    }
  };

  // "k1=v1&k2=v2" in the fields' order; nothing is escaped.
  static std::string GetParams(const WebFields& formFields);
  // Get(url + "?" + GetParams(formFields)).
  static platform::Task<Result> Get(std::string url, WebFields formFields);
  static platform::Task<Result> Get(std::string url);

  template <class T>
  static platform::Task<ResultJson<T>> GetJson(std::string url);

  // One try: the answer, or an error response ("Request timeout") after `timeoutSeconds`.
  static platform::Task<platform::HttpResponse> SendOnce(std::string url, double timeoutSeconds);
};

namespace detail_WebLoaderHelper {

// An answer's text read as JSON into `out` (through T's from_json): true, or false with the
// reader's message in `why` when the text is no JSON or does not map to T.
template <class T>
bool ReadJson(std::string_view text, T& out, std::string& why) {
  try {
    // get_to, not get<T>: Clang takes a record nested in a class that holds it in an optional
    // for not default-constructible and refuses get<T>() for it.
    nlohmann::json::parse(text).get_to(out);
    return true;
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
}

}  // namespace detail_WebLoaderHelper

template <class T>
platform::Task<WebLoaderHelper::ResultJson<T>> WebLoaderHelper::GetJson(std::string url) {
  Result result = co_await Get(url);
  if (result.error) co_return ResultJson<T>::Error(*result.error);
  std::string why;
  ResultJson<T> out;
  const bool read = detail_WebLoaderHelper::ReadJson(result.handler()->text(), out.value, why);
  result.Dispose();
  if (!read) co_return ResultJson<T>::Error(url + " jsonParseError " + why);
  co_return out;
}

}  // namespace core
