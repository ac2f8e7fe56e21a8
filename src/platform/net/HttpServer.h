// An HTTP/1.1 server on the loopback interface (http://, or https:// after UseTls), for the
// project's local peers and for tests. One handler turns each request into a
// response; a response may instead ask for a fault: never answer (stall) or cut
// the connection without answering (drop).
//
//   platform::HttpServer server(net);
//   server.SetHandler([](const platform::HttpServerRequest& r) {
//     return platform::HttpServerResponse{200, "application/json", "{}"};
//   });
//   server.Listen();   // port 0: an ephemeral port, see Port()
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/NetTls.h"
#include "platform/net/NetUrl.h"

namespace platform {

class NetService;

struct HttpServerRequest {
  std::string method;  // "GET", "POST", ...
  std::string target;  // as received: path and query
  std::string path;    // the target before '?'
  std::string query;   // the target after '?', still escaped
  NetHeaders headers;
  std::string body;
  std::string Header(std::string_view name) const { return FindNetHeader(headers, name); }
};

enum class HttpServerFault {
  None,
  Stall,  // read the request and never answer; the connection stays open until the client leaves
  Drop,   // cut the connection (reset) without answering
};

struct HttpServerResponse {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
  NetHeaders headers;  // extra header fields; "Connection: close" ends the connection after the answer
  HttpServerFault fault = HttpServerFault::None;
};

struct HttpServerOptions {
  std::size_t maxBodySize = 16u * 1024u * 1024u;  // a larger request gets "413 Payload Too Large"
};

class HttpServer {
 public:
  // Called on the main thread from inside NetService::Poll. An exception thrown
  // by the handler is logged and answered with status 500.
  using Handler = std::function<HttpServerResponse(const HttpServerRequest& request)>;

  explicit HttpServer(NetService& service, HttpServerOptions options = {});
  ~HttpServer();  // Stop()
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Serves https:// from now on: new connections run TLS with this certificate
  // pair. False, with the reason in *error, when the files cannot be used.
  bool UseTls(const NetTlsServerFiles& files, std::string* error = nullptr);
  bool IsTls() const;
  // Without a handler every request is answered "404 Not Found".
  void SetHandler(Handler handler);
  // Listens on 127.0.0.1:`port`; port 0 picks a free one. False (logged) when the
  // port cannot be bound.
  bool Listen(std::uint16_t port = 0);
  std::uint16_t Port() const;
  // Stops listening and cuts every connection, stalled ones included.
  void Stop();
  // Requests handled so far (faults included).
  std::size_t RequestCount() const;
  // Connections accepted so far (a kept-alive connection carries several requests).
  std::size_t ConnectionCount() const;
  // Closes every connection waiting for its next request, as a server ends idle
  // kept-alive connections.
  void CloseIdleConnections();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
