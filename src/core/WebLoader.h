// The in-house framework's older web loader: each request is a completion object
// whose download runs as a routine of a coroutine scheduler (one step per pass),
// with no tries, pause or time-out of its own. Of it the game uses the query
// builder, which escapes the values.
//
//   auto request = core::WebLoader::Default().Get("http://127.0.0.1:9000/notice");
//   co_yield request;                                // inside a routine: waits until it ends
//   if (!request->Error()) Use(request->Result());
//   core::WebLoader::BuildQueryString({{"q", "x y"}});  // "q=x%20y"
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AsyncOp.h"
#include "core/WebLoaderHelper.h"

namespace core {

class CoroutineScheduler;

class WebLoader {
 public:
  class Request : public AsyncOp<> {
   public:
    // None while running and on success.
    const std::optional<std::string>& Error() const { return Error_; }
    float Progress() const { return Progress_; }
    // The answer's bytes on success.
    const std::vector<std::uint8_t>& Result() const { return _result; }
    bool IsCompleted() const override { return _completed; }

    void SetProgress(float value) { Progress_ = value; }
    void SetResult(std::vector<std::uint8_t> bytes);
    // A missing or empty error becomes "Unknown error".
    void SetError(std::optional<std::string> error);

   private:
    std::optional<std::string> Error_;
    float Progress_ = 0.0f;
    std::vector<std::uint8_t> _result;
    bool _completed = false;
  };

  // On `scheduler`; with none, on CoroutineScheduler::Default() (looked up at each load).
  WebLoader() = default;
  explicit WebLoader(CoroutineScheduler* scheduler) : _scheduler(scheduler) {}

  static WebLoader& Default();
  CoroutineScheduler& Scheduler() const;

  std::shared_ptr<Request> Get(std::string url) { return LoadWeb(std::move(url), false, std::nullopt); }
  // A missing body is sent as the empty text.
  std::shared_ptr<Request> Post(std::string url, std::optional<std::string> postData) {
    return LoadWeb(std::move(url), true, std::move(postData));
  }
  // A new request whose download is appended to the scheduler; returned at once.
  std::shared_ptr<Request> LoadWeb(std::string url, bool postMode, std::optional<std::string> postData);

  // "k=v&..." in the fields' order with every value escaped as URI data (all but
  // the unreserved characters of RFC 3986 percent-encoded, UTF-8); keys as they
  // are; the empty text for no fields.
  static std::string BuildQueryString(const WebFields& fields);
  // One value escaped as URI data.
  static std::string EscapeDataString(std::string_view value);

 private:
  CoroutineScheduler* _scheduler = nullptr;
};

}  // namespace core
