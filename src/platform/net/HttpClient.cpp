// The HTTP client and server on Boost.Beast. All of Beast's HTTP side stays
// inside this file.
#include "platform/net/HttpClient.h"

#include "platform/net/HttpServer.h"
#include "platform/net/NetAsio.h"
#include "platform/net/NetUrl.h"

#include <boost/asio/connect.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <map>
#include <optional>
#include <unordered_map>

namespace platform {
namespace detail_HttpClient {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using net_detail::Acceptor;
using net_detail::Resolver;
using net_detail::Socket;
using net_detail::Timer;

std::string HttpErrorText(const ErrorCode& ec, std::size_t maxBody) {
  if (ec == http::error::body_limit) return "Answer larger than " + std::to_string(maxBody) + " bytes";
  if (ec == http::error::end_of_stream || ec == http::error::partial_message) return "Connection closed by the peer";
  return net_detail::ErrorText(ec);
}

class HttpCallOwner {
 public:
  virtual void CallDone(std::uint64_t id, HttpResponse response) = 0;

 protected:
  ~HttpCallOwner() = default;
};

// One request on its own connection ("Connection: close"). Every pending
// operation holds the call alive; a cancelled call reports nothing.
class HttpCall : public std::enable_shared_from_this<HttpCall> {
 public:
  HttpCall(asio::io_context& io, std::uint64_t id, HttpCallOwner* owner)
      : id_(id), owner_(owner), socket_(io.get_executor()), resolver_(io.get_executor()), timer_(io.get_executor()) {}

  void Start(std::string_view address, http::verb method, std::string body, std::chrono::milliseconds timeout,
             std::size_t maxBody) {
    auto self = shared_from_this();
    maxBody_ = maxBody;
    std::string error;
    auto url = NetUrl::Parse(address, &error);
    if (url && url->scheme != "http") {
      error = url->scheme == "https" ? "TLS (https://) is not supported" : "Not an HTTP address (http://)";
      url.reset();
    }
    if (!url) {
      net_detail::LogWarning("[Net] HTTP request " + std::to_string(id_) + " not sent: " + error);
      asio::post(socket_.get_executor(), [self, error] { self->Fail(error); });
      return;
    }

    request_.method(method);
    request_.target(url->target);
    request_.version(11);
    request_.set(http::field::host, url->HostHeader());
    request_.set(http::field::user_agent, "QebClient");
    request_.keep_alive(false);
    if (method == http::verb::post) {
      request_.set(http::field::content_type, "application/x-www-form-urlencoded");
      request_.body() = std::move(body);
    }
    request_.prepare_payload();
    parser_.emplace();
    parser_->body_limit(maxBody);

    timer_.expires_after(timeout);
    timer_.async_wait([self](const ErrorCode& ec) {
      if (!ec) self->Fail("Request timeout");
    });
    if (auto endpoint = net_detail::LiteralEndpoint(url->host, url->port)) {
      endpoints_.push_back(*endpoint);
      Connect();
      return;
    }
    resolver_.async_resolve(url->host, std::to_string(url->port),
                            [self](const ErrorCode& ec, const Resolver::results_type& results) {
                              if (self->ended_) return;
                              if (ec) return self->Fail(net_detail::ErrorText(ec));
                              for (const auto& entry : results) self->endpoints_.push_back(entry.endpoint());
                              self->Connect();
                            });
  }

  void Cancel() {
    owner_ = nullptr;
    Stop();
  }

 private:
  void Connect() {
    auto self = shared_from_this();
    asio::async_connect(socket_, endpoints_, [self](const ErrorCode& ec, const tcp::endpoint&) {
      if (self->ended_) return;
      if (ec) return self->Fail(net_detail::ErrorText(ec));
      ErrorCode ignored;
      self->socket_.set_option(tcp::no_delay(true), ignored);
      http::async_write(self->socket_, self->request_, [self](const ErrorCode& ec, std::size_t) {
        if (self->ended_) return;
        if (ec) return self->Fail(HttpErrorText(ec, self->maxBody_));
        http::async_read(self->socket_, self->buffer_, *self->parser_, [self](const ErrorCode& ec, std::size_t) {
          if (self->ended_) return;
          if (ec) return self->Fail(HttpErrorText(ec, self->maxBody_));
          self->Answered();
        });
      });
    });
  }

  void Answered() {
    auto message = parser_->release();
    HttpResponse response;
    response.status = static_cast<int>(message.result_int());
    for (const auto& field : message) {
      response.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    response.body = std::move(message.body());
    if (response.status >= 400) {
      std::string_view reason = message.reason();
      if (reason.empty()) reason = http::obsolete_reason(message.result());
      response.error = "HTTP/" + std::to_string(message.version() / 10) + "." + std::to_string(message.version() % 10) +
                       " " + std::to_string(response.status) + " " + std::string(reason);
    }
    Finish(std::move(response));
  }

  void Fail(std::string text) {
    HttpResponse response;
    response.error = std::move(text);
    Finish(std::move(response));
  }

  void Finish(HttpResponse response) {
    if (ended_) return;
    Stop();
    if (auto* owner = std::exchange(owner_, nullptr)) owner->CallDone(id_, std::move(response));
  }

  void Stop() {
    ended_ = true;
    timer_.cancel();
    resolver_.cancel();
    ErrorCode ignored;
    socket_.close(ignored);
  }

  const std::uint64_t id_;
  HttpCallOwner* owner_;
  Socket socket_;
  Resolver resolver_;
  Timer timer_;
  std::vector<tcp::endpoint> endpoints_;
  http::request<http::string_body> request_;
  std::optional<http::response_parser<http::string_body>> parser_;
  beast::flat_buffer buffer_;
  std::size_t maxBody_ = 0;
  bool ended_ = false;
};

}  // namespace detail_HttpClient

// ---------------------------------------------------------------------------
// HttpClient

struct HttpClient::Impl final : detail_HttpClient::HttpCallOwner {
  struct Pending {
    std::shared_ptr<detail_HttpClient::HttpCall> call;
    Callback done;
  };

  Impl(NetService& service, HttpClientOptions options) : io(net_detail::ServiceAccess::Io(service)), options(options) {}

  ~Impl() {
    for (auto& [id, pending] : calls) pending.call->Cancel();
  }

  RequestId Start(std::string_view url, boost::beast::http::verb method, std::string body, Callback done,
                  std::optional<std::chrono::milliseconds> timeout) {
    const RequestId id = nextId++;
    auto call = std::make_shared<detail_HttpClient::HttpCall>(io, id, this);
    calls.emplace(id, Pending{call, std::move(done)});
    call->Start(url, method, std::move(body), timeout.value_or(options.timeout), options.maxBodySize);
    return id;
  }

  // The callback is taken out first, so that it may start, cancel or destroy
  // from inside itself.
  void CallDone(std::uint64_t id, HttpResponse response) override {
    const auto it = calls.find(id);
    if (it == calls.end()) return;
    const Callback done = std::move(it->second.done);
    calls.erase(it);
    if (done) done(std::move(response));
  }

  boost::asio::io_context& io;
  const HttpClientOptions options;
  RequestId nextId = 1;
  std::unordered_map<RequestId, Pending> calls;
};

HttpClient::HttpClient(NetService& service, HttpClientOptions options)
    : impl_(std::make_unique<Impl>(service, options)) {}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Get(std::string_view url, Callback done,
                                      std::optional<std::chrono::milliseconds> timeout) {
  return impl_->Start(url, boost::beast::http::verb::get, {}, std::move(done), timeout);
}

HttpClient::RequestId HttpClient::Post(std::string_view url, std::string formBody, Callback done,
                                       std::optional<std::chrono::milliseconds> timeout) {
  return impl_->Start(url, boost::beast::http::verb::post, std::move(formBody), std::move(done), timeout);
}

void HttpClient::Cancel(RequestId id) {
  const auto it = impl_->calls.find(id);
  if (it == impl_->calls.end()) return;
  it->second.call->Cancel();
  impl_->calls.erase(it);
}

std::size_t HttpClient::PendingCount() const { return impl_->calls.size(); }

// ---------------------------------------------------------------------------
// HttpServer

namespace detail_HttpClient {

class HttpServerConn;

class HttpServerCore {
 public:
  virtual HttpServerResponse Handle(const HttpServerRequest& request) = 0;
  virtual void ConnEnded(std::uint64_t id) = 0;

 protected:
  ~HttpServerCore() = default;
};

// One accepted connection: reads requests one after another (keep-alive),
// answers each through the server's handler, or plays the fault it asks for.
class HttpServerConn : public std::enable_shared_from_this<HttpServerConn> {
 public:
  HttpServerConn(Socket socket, std::uint64_t id, HttpServerCore* core, std::size_t maxBody)
      : id_(id), core_(core), socket_(std::move(socket)), maxBody_(maxBody) {}

  void Start() {
    ErrorCode ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    ReadRequest();
  }

  // Cuts the connection without telling the server (it is stopping).
  void Cut() {
    core_ = nullptr;
    ended_ = true;
    net_detail::ResetSocket(socket_);
  }

 private:
  void ReadRequest() {
    parser_.emplace();
    parser_->body_limit(maxBody_);
    auto self = shared_from_this();
    http::async_read(socket_, buffer_, *parser_, [self](const ErrorCode& ec, std::size_t) { self->OnRequest(ec); });
  }

  void OnRequest(const ErrorCode& ec) {
    if (ended_) return;
    if (ec == http::error::body_limit) return Reject(http::status::payload_too_large);
    if (ec == http::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset) {
      return End();
    }
    if (ec) {
      net_detail::LogWarning("[Net] HTTP server: bad request: " + net_detail::ErrorText(ec));
      return Reject(http::status::bad_request);
    }
    auto message = parser_->release();
    HttpServerRequest request;
    request.method.assign(message.method_string());
    request.target.assign(message.target());
    const auto [path, query] = SplitNetTarget(request.target);
    request.path.assign(path);
    request.query.assign(query);
    for (const auto& field : message) {
      request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    request.body = std::move(message.body());
    keepAlive_ = message.keep_alive();

    auto self = shared_from_this();
    HttpServerResponse answer = core_->Handle(request);
    if (ended_) return;  // the server stopped from inside the handler
    switch (answer.fault) {
      case HttpServerFault::Stall: return Stall();
      case HttpServerFault::Drop:
        net_detail::ResetSocket(socket_);
        return End();
      case HttpServerFault::None: break;
    }
    response_ = {};
    const int status = answer.status >= 100 && answer.status <= 999 ? answer.status : 500;
    response_.result(static_cast<unsigned>(status));
    response_.version(message.version());
    response_.set(http::field::server, "QebLocalPeer");
    if (!answer.contentType.empty()) response_.set(http::field::content_type, answer.contentType);
    for (const auto& [name, value] : answer.headers) response_.set(name, value);
    response_.body() = std::move(answer.body);
    response_.keep_alive(keepAlive_);
    response_.prepare_payload();
    Write();
  }

  void Reject(http::status status) {
    keepAlive_ = false;
    response_ = {};
    response_.result(status);
    response_.version(11);
    response_.set(http::field::content_type, "text/plain");
    response_.body() = std::string(http::obsolete_reason(status));
    response_.keep_alive(false);
    response_.prepare_payload();
    Write();
  }

  void Write() {
    auto self = shared_from_this();
    http::async_write(socket_, response_, [self](const ErrorCode& ec, std::size_t) {
      if (self->ended_) return;
      if (!ec && self->keepAlive_) return self->ReadRequest();
      ErrorCode ignored;
      self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
      self->End();
    });
  }

  // Never answers; waits only to notice the client leaving.
  void Stall() {
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(scratch_), [self](const ErrorCode& ec, std::size_t) {
      if (self->ended_) return;
      if (ec) return self->End();
      self->Stall();
    });
  }

  void End() {
    if (ended_) return;
    ended_ = true;
    ErrorCode ignored;
    socket_.close(ignored);
    if (auto* core = std::exchange(core_, nullptr)) core->ConnEnded(id_);
  }

  const std::uint64_t id_;
  HttpServerCore* core_;
  Socket socket_;
  const std::size_t maxBody_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  char scratch_[512] = {};
  bool keepAlive_ = false;
  bool ended_ = false;
};

}  // namespace detail_HttpClient

struct HttpServer::Impl final : detail_HttpClient::HttpServerCore, std::enable_shared_from_this<Impl> {
  Impl(boost::asio::io_context& io, HttpServerOptions options) : acceptor(io.get_executor()), options(options) {}

  void Accept() {
    auto self = shared_from_this();
    acceptor.async_accept([self](const boost::system::error_code& ec, net_detail::Socket socket) {
      // Stopped (perhaps listening again since): this accept is over.
      if (ec == boost::asio::error::operation_aborted || !self->acceptor.is_open()) return;
      if (ec) {
        net_detail::LogWarning("[Net] HTTP server accept failed: " + net_detail::ErrorText(ec));
      } else {
        const std::uint64_t id = self->nextConnId++;
        auto conn = std::make_shared<detail_HttpClient::HttpServerConn>(std::move(socket), id, self.get(),
                                                                        self->options.maxBodySize);
        self->conns.emplace(id, conn);
        conn->Start();
      }
      self->Accept();
    });
  }

  void Stop() {
    boost::system::error_code ignored;
    acceptor.close(ignored);
    auto all = std::move(conns);
    conns.clear();
    for (auto& [id, conn] : all) conn->Cut();
  }

  HttpServerResponse Handle(const HttpServerRequest& request) override {
    const auto keep = shared_from_this();
    ++requests;
    const auto current = handler;
    if (!current) return HttpServerResponse{404, "text/plain", "Not Found", {}, HttpServerFault::None};
    try {
      return current(request);
    } catch (const std::exception& e) {
      net_detail::LogError("[Net] HTTP handler failed on " + request.path + ": " + e.what());
    } catch (...) {
      net_detail::LogError("[Net] HTTP handler failed on " + request.path);
    }
    return HttpServerResponse{500, "text/plain", "Internal Server Error", {}, HttpServerFault::None};
  }

  void ConnEnded(std::uint64_t id) override { conns.erase(id); }

  net_detail::Acceptor acceptor;
  const HttpServerOptions options;
  std::uint16_t port = 0;
  std::uint64_t nextConnId = 1;
  std::size_t requests = 0;
  std::map<std::uint64_t, std::shared_ptr<detail_HttpClient::HttpServerConn>> conns;
  Handler handler;
};

HttpServer::HttpServer(NetService& service, HttpServerOptions options)
    : impl_(std::make_shared<Impl>(net_detail::ServiceAccess::Io(service), options)) {}

HttpServer::~HttpServer() { impl_->Stop(); }

void HttpServer::SetHandler(Handler handler) { impl_->handler = std::move(handler); }

bool HttpServer::Listen(std::uint16_t port) {
  if (!net_detail::ListenLoopback(impl_->acceptor, port, "HTTP", impl_->port)) return false;
  impl_->Accept();
  return true;
}

std::uint16_t HttpServer::Port() const { return impl_->port; }

void HttpServer::Stop() { impl_->Stop(); }

std::size_t HttpServer::RequestCount() const { return impl_->requests; }

}  // namespace platform
