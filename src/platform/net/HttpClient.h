// An HTTP/1.1 client (http://, or https:// verified as NetTls.h says) on the
// network service: GET, and POST with a form body, each with its own time-out.
// The answer arrives through a callback from inside NetService::Poll, never from
// inside Get/Post itself. Requests to one peer reuse a kept-alive connection
// while both sides keep it open and it has not sat idle past keepAliveIdle.
//
//   platform::HttpClient http(net);
//   http.Get("http://127.0.0.1:8080/svrinfo?id=1", [](platform::HttpResponse r) {
//     if (r.Ok()) Use(r.body); else Log(r.error);
//   });
//
// Every request ends with exactly one callback unless it is cancelled first;
// destroying the client cancels its requests (safe from inside a callback).
// Redirects are not followed.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/NetUrl.h"

namespace platform {

class NetService;

struct HttpResponse {
  int status = 0;  // the answer's status code; 0 when none arrived
  std::string body;
  NetHeaders headers;
  // Empty on success. Otherwise why the request failed: the transport's reason
  // ("Connection refused", "Request timeout", a malformed address, ...) or, for
  // an answer of status 400 or more, its status line ("HTTP/1.1 404 Not Found"),
  // in which case status, headers and body are still filled in.
  std::string error;

  bool Ok() const { return error.empty(); }
  std::string Header(std::string_view name) const { return FindNetHeader(headers, name); }
};

struct HttpClientOptions {
  std::chrono::milliseconds timeout{10000};       // for a request that names none
  std::size_t maxBodySize = 64u * 1024u * 1024u;  // a longer answer fails the request
  // How long a kept-alive connection waits for the next request before it is
  // closed; zero: every request uses a connection of its own.
  std::chrono::milliseconds keepAliveIdle{30000};
};

class HttpClient {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(HttpResponse response)>;

  explicit HttpClient(NetService& service, HttpClientOptions options = {});
  ~HttpClient();  // cancels every request still running; their callbacks never fire
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET of `url` ("http[s]://host[:port][/path][?query]"). The time-out covers
  // the whole request: name lookup, connect, the TLS handshake, sending and the complete answer.
  RequestId Get(std::string_view url, Callback done, std::optional<std::chrono::milliseconds> timeout = {});
  // Starts a POST with `formBody` as "application/x-www-form-urlencoded".
  RequestId Post(std::string_view url, std::string formBody, Callback done,
                 std::optional<std::chrono::milliseconds> timeout = {});

  // Stops a running request; its callback never fires. Unknown ids are ignored.
  void Cancel(RequestId id);
  // Requests started and not yet answered or cancelled.
  std::size_t PendingCount() const;
  // Kept-alive connections waiting for the next request.
  std::size_t IdleConnectionCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
