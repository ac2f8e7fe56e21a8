// The HTTP client and server on Boost.Beast, over plain TCP or TLS. All of
// Beast's HTTP side stays inside this file.
#include "platform/net/HttpClient.h"

#include "platform/net/HttpServer.h"
#include "platform/net/NetAsio.h"
#include "platform/net/NetTlsStream.h"
#include "platform/net/NetUrl.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

#include <cerrno>

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {
namespace detail_HttpClient {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using net_detail::Acceptor;
using net_detail::NetStream;
using net_detail::Resolver;
using net_detail::Socket;
using net_detail::Timer;
using net_detail::TlsContext;

// Words a failure for the response's error field. A peer that closes before an answer and one that
// closes halfway through share one text, as neither leaves a complete answer; other codes take the
// stream layer's wording.
std::string HttpErrorText(const ErrorCode& ec, std::size_t maxBody) {
  if (ec == http::error::body_limit) return "Answer larger than " + std::to_string(maxBody) + " bytes";
  if (ec == http::error::end_of_stream || ec == http::error::partial_message) return "Connection closed by the peer";
  return net_detail::StreamErrorText(ec);
}

// One connection to a peer ("http://host:port" or "https://host:port", its key),
// used by one request at a time and kept by the client between requests while
// both sides keep it alive.
struct HttpConn {
  explicit HttpConn(asio::io_context& io) : stream(io.get_executor()), idleTimer(io.get_executor()) {}

  // Clearing pooled marks an entry that is still in the client's idle list as dead, so it can be
  // dropped from the list later. Close errors are ignored because the connection is given up
  // either way.
  void Close() {
    pooled = false;
    idleTimer.cancel();
    ErrorCode ignored;
    stream.next_layer().close(ignored);
  }

  // Whether a kept connection can carry another request: the peer has neither
  // closed it nor sent anything unasked (a TLS close alert, stray bytes) since.
  bool StillUsable() {
    auto& socket = stream.next_layer();
    // Bytes left in the buffer came after the last answer and belong to no request; the next
    // answer would be parsed from them.
    if (!socket.is_open() || buffer.size() != 0) return false;
    // Decrypted bytes held inside OpenSSL no longer show on the socket, so the peek below would
    // miss them.
    if (stream.IsTls() && SSL_pending(stream.TlsLayer().native_handle()) > 0) return false;
    char byte = 0;
    // Looks at one byte without waiting or consuming it: 0 means the peer closed, 1 means unasked
    // data, and only -1 with EAGAIN or EWOULDBLOCK means an open, quiet connection.
    const ssize_t got = ::recv(socket.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }

  NetStream stream;
  beast::flat_buffer buffer;
  std::string key;
  Timer idleTimer;
  // True only while the connection lies in the client's idle list and has not been closed since.
  bool pooled = false;
  std::uint64_t idleRound = 0;  // tells a stale idle time-out from the current one
};

// What a call needs from its client. The protected destructor keeps a call from deleting its owner
// through this pointer.
class HttpCallOwner {
 public:
  virtual void CallDone(std::uint64_t id, HttpResponse response) = 0;
  // A kept connection to `key` that can carry a request now, or null.
  virtual std::shared_ptr<HttpConn> TakeConnection(const std::string& key) = 0;
  // Keeps a connection whose last answer left it open for the next request.
  virtual void KeepConnection(std::shared_ptr<HttpConn> conn) = 0;
  // A null result ends the request with the text left in `error`.
  virtual std::shared_ptr<TlsContext> ClientTls(std::string* error) = 0;

 protected:
  ~HttpCallOwner() = default;
};

// One request, on a kept connection to its peer when the client has one and on
// a new one otherwise. Every pending operation holds the call alive; a
// cancelled call reports nothing.
class HttpCall : public std::enable_shared_from_this<HttpCall> {
 public:
  HttpCall(asio::io_context& io, std::uint64_t id, HttpCallOwner* owner)
      : id_(id), io_(io), owner_(owner), resolver_(io.get_executor()), timer_(io.get_executor()) {}

  // The call must already be held by a shared_ptr, as shared_from_this() needs one. The body is
  // used for POST only.
  void Start(std::string_view address, http::verb method, std::string body, std::chrono::milliseconds timeout,
             std::size_t maxBody) {
    auto self = shared_from_this();
    maxBody_ = maxBody;
    std::string error;
    auto url = NetUrl::Parse(address, &error);
    if (url && url->scheme != "http" && url->scheme != "https") {
      error = "Not an HTTP address (http:// or https://)";
      url.reset();
    }
    if (url && url->scheme == "https") {
      tls_ = owner_->ClientTls(&error);
      if (!tls_) url.reset();
    }
    if (!url) {
      net_detail::LogWarning("[Net] HTTP request " + std::to_string(id_) + " not sent: " + error);
      // Posted instead of called directly, so that the callback does not run before the caller has
      // received the request id.
      asio::post(io_.get_executor(), [self, error] { self->Fail(error); });
      return;
    }
    host_ = url->host;
    port_ = url->port;
    // The scheme is part of the key, so a plain and a TLS connection to the same host are never
    // mixed up.
    key_ = url->scheme + "://" + url->HostHeader();

    request_.method(method);
    request_.target(url->target);
    request_.version(11);
    request_.set(http::field::host, url->HostHeader());
    request_.set(http::field::user_agent, "QebClient");
    request_.keep_alive(true);
    if (method == http::verb::post) {
      request_.set(http::field::content_type, "application/x-www-form-urlencoded");
      request_.body() = std::move(body);
    }
    // Must follow the body, as it derives the payload headers (Content-Length for a POST) from it.
    request_.prepare_payload();

    // One deadline covers the whole request: lookup, connect, handshake, answer and a repeat
    // through Broken(). A cancelled wait arrives with an error code and does nothing.
    timer_.expires_after(timeout);
    timer_.async_wait([self](const ErrorCode& ec) {
      if (!ec) self->Fail("Request timeout");
    });
    if (auto kept = owner_->TakeConnection(key_)) {
      conn_ = std::move(kept);
      // Lets Broken() repeat a GET, since the peer may close a kept connection just after
      // StillUsable() found it open.
      reused_ = true;
      SendRequest();
      return;
    }
    Open();
  }

  // The owner is dropped first, so no CallDone() can follow, whatever handlers are still queued.
  void Cancel() {
    owner_ = nullptr;
    Stop();
  }

 private:
  // Opens a new connection, either at the start or after a kept one broke. Clearing reused_ limits
  // the repeat to one: a failure on the new connection is reported.
  void Open() {
    auto self = shared_from_this();
    reused_ = false;
    conn_ = std::make_shared<HttpConn>(io_);
    conn_->key = key_;
    if (!endpoints_.empty()) return Connect();
    // A host that gives an endpoint directly skips the name lookup.
    if (auto endpoint = net_detail::LiteralEndpoint(host_, port_)) {
      endpoints_.push_back(*endpoint);
      return Connect();
    }
    resolver_.async_resolve(host_, std::to_string(port_), [self](const ErrorCode& ec, const Resolver::results_type& results) {
      if (self->ended_) return;
      if (ec) return self->Fail(net_detail::ErrorText(ec));
      for (const auto& entry : results) self->endpoints_.push_back(entry.endpoint());
      self->Connect();
    });
  }

  // Tries the endpoints in order until one accepts, then runs the TLS handshake if the call has a
  // context, and only then sends the request.
  void Connect() {
    auto self = shared_from_this();
    // Each handler holds the connection, whose stream and buffer its operation uses.
    asio::async_connect(conn_->stream.next_layer(), endpoints_, [self, conn = conn_](const ErrorCode& ec, const tcp::endpoint&) {
      if (self->ended_) return;
      if (ec) return self->Fail(net_detail::ErrorText(ec));
      ErrorCode ignored;
      // Turns off Nagle's algorithm so that small writes go out at once. The connection works
      // without this option too, hence the ignored error.
      self->conn_->stream.next_layer().set_option(tcp::no_delay(true), ignored);
      if (!self->tls_) return self->SendRequest();
      std::string error;
      if (!self->conn_->stream.UseTls(self->tls_, self->host_, &error)) return self->Fail(error);
      conn->stream.TlsLayer().async_handshake(asio::ssl::stream_base::client, [self, conn](const ErrorCode& ec) {
        if (self->ended_) return;
        if (ec) return self->Fail(self->conn_->stream.HandshakeErrorText(ec, self->host_));
        self->SendRequest();
      });
    });
  }

  void SendRequest() {
    auto self = shared_from_this();
    // A Beast parser takes in a single message, so each attempt needs a new one, with the body
    // limit set before reading starts.
    parser_.emplace();
    parser_->body_limit(maxBody_);
    http::async_write(conn_->stream, request_, [self, conn = conn_](const ErrorCode& ec, std::size_t) {
      if (self->ended_) return;
      if (ec) return self->Broken(ec);
      http::async_read(conn->stream, conn->buffer, *self->parser_, [self, conn](const ErrorCode& ec, std::size_t) {
        if (self->ended_) return;
        if (ec) return self->Broken(ec);
        self->Answered();
      });
    });
  }

  // The connection failed before the answer was complete. A GET on a kept
  // connection that broke before a byte of answer came is sent again on a new
  // one (the peer may have closed it while the request was on its way); other
  // methods are not repeated, as the peer may have acted on them.
  void Broken(const ErrorCode& ec) {
    // got_some() turns true with the first byte of the answer, so a GET whose answer broke off
    // halfway fails instead of being sent twice.
    if (reused_ && request_.method() == http::verb::get && !parser_->got_some()) {
      conn_->Close();
      return Open();
    }
    Fail(HttpErrorText(ec, maxBody_));
  }

  // Turns the parsed message into the callback's response. A status of 400 or more is still a full
  // answer: version 11 and status 404 give the error "HTTP/1.1 404 Not Found", while status,
  // headers and body are filled in as well.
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
      // A status line may carry no reason phrase; the standard one for the code then stands in.
      if (reason.empty()) reason = http::obsolete_reason(message.result());
      response.error = "HTTP/" + std::to_string(message.version() / 10) + "." + std::to_string(message.version() % 10) + " " +
                       std::to_string(response.status) + " " + std::string(reason);
    }
    // Kept before the callback runs, so that a request it starts can use it.
    if (message.keep_alive() && owner_) {
      // The connection has to leave conn_ here, because Finish() runs Stop(), which closes
      // whatever conn_ still holds.
      auto conn = std::exchange(conn_, nullptr);
      owner_->KeepConnection(std::move(conn));
    }
    Finish(std::move(response));
  }

  // Ends the call without an HTTP answer: only the error text is set, and no headers or body are
  // passed on.
  void Fail(std::string text) {
    HttpResponse response;
    response.error = std::move(text);
    Finish(std::move(response));
  }

  // The single way out for answers, failures and the time-out. The first to arrive wins, as Stop()
  // sets ended_ and later ones return at once. The owner pointer is cleared before CallDone(),
  // whose callback may destroy the client.
  void Finish(HttpResponse response) {
    if (ended_) return;
    Stop();
    if (auto* owner = std::exchange(owner_, nullptr)) owner->CallDone(id_, std::move(response));
  }

  // Cancelled operations still run their handlers, which hold the call alive and return when they
  // see ended_. The flag is therefore set before anything is cancelled.
  void Stop() {
    ended_ = true;
    timer_.cancel();
    resolver_.cancel();
    if (conn_) conn_->Close();
    conn_.reset();
  }

  const std::uint64_t id_;
  asio::io_context& io_;
  // Not owned. Null after Cancel() or once the result is handed over; the client's destructor
  // cancels its open calls, so the pointer is not used after the client is gone.
  HttpCallOwner* owner_;
  Resolver resolver_;
  Timer timer_;
  std::shared_ptr<TlsContext> tls_;
  std::string host_;
  std::uint16_t port_ = 0;
  std::string key_;
  std::vector<tcp::endpoint> endpoints_;
  std::shared_ptr<HttpConn> conn_;
  bool reused_ = false;
  // A member because the asynchronous write reads from it until it completes, and a repeated GET
  // sends it again.
  http::request<http::string_body> request_;
  std::optional<http::response_parser<http::string_body>> parser_;
  std::size_t maxBody_ = 0;
  bool ended_ = false;
};

}  // namespace detail_HttpClient

// ---------------------------------------------------------------------------
// HttpClient

struct HttpClient::Impl final : detail_HttpClient::HttpCallOwner {
  using HttpConn = detail_HttpClient::HttpConn;

  // A request in flight. The entry goes away before its callback runs, or on cancel without the
  // callback running.
  struct Pending {
    std::shared_ptr<detail_HttpClient::HttpCall> call;
    Callback done;
  };

  // Idle connections kept per peer beyond this are closed: enough for the
  // parallel downloads of a package, without holding sockets open on a whim.
  static constexpr std::size_t kIdlePerPeer = 8;

  Impl(NetService& service, HttpClientOptions options)
      : service(service), io(net_detail::ServiceAccess::Io(service)), options(options) {}

  // Calls can outlive the client through their pending handlers, so each is cancelled, which
  // clears its pointer to this object. Callbacks of unfinished requests do not run.
  ~Impl() {
    for (auto& [id, pending] : calls) pending.call->Cancel();
    for (auto& [key, conns] : idle) {
      for (auto& conn : conns) conn->Close();
    }
  }

  RequestId Start(std::string_view url, boost::beast::http::verb method, std::string body, Callback done,
                  std::optional<std::chrono::milliseconds> timeout) {
    const RequestId id = nextId++;
    auto call = std::make_shared<detail_HttpClient::HttpCall>(io, id, this);
    // Entered before the call starts, since CallDone() finds the callback only through this map.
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

  // Searches from the back, so the connection kept last is tried first, as the one the peer is
  // least likely to have closed for idleness. Closed or unusable entries met on the way are
  // discarded.
  std::shared_ptr<HttpConn> TakeConnection(const std::string& key) override {
    const auto it = idle.find(key);
    if (it == idle.end()) return nullptr;
    auto& conns = it->second;
    std::shared_ptr<HttpConn> found;
    while (!conns.empty() && !found) {
      auto conn = std::move(conns.back());
      conns.pop_back();
      const bool usable = conn->pooled && conn->StillUsable();
      conn->pooled = false;
      // A time-out that has already expired may sit in the queue where cancel() cannot recall it;
      // the new round makes its handler return.
      ++conn->idleRound;
      conn->idleTimer.cancel();
      if (usable) {
        found = std::move(conn);
      } else {
        conn->Close();
      }
    }
    // Without this, each peer ever contacted would leave an empty list in the map.
    if (conns.empty()) idle.erase(it);
    return found;
  }

  void KeepConnection(std::shared_ptr<HttpConn> conn) override {
    // An idle time of zero or less turns connection reuse off.
    if (options.keepAliveIdle.count() <= 0) return conn->Close();
    auto& conns = idle[conn->key];
    // Closed entries go before the count, or they would take up places: of 8 entries with 3 timed
    // out, 5 remain and the new connection fits. With 8 live ones the new connection is closed
    // instead.
    std::erase_if(conns, [](const std::shared_ptr<HttpConn>& c) { return !c->pooled; });
    if (conns.size() >= kIdlePerPeer) return conn->Close();
    conn->pooled = true;
    const std::uint64_t round = ++conn->idleRound;
    conn->idleTimer.expires_after(options.keepAliveIdle);
    // Closed when idle too long; the closed entry is skipped and pruned later.
    conn->idleTimer.async_wait([weak = std::weak_ptr<HttpConn>(conn), round](const boost::system::error_code& ec) {
      auto kept = weak.lock();
      if (ec || !kept || !kept->pooled || kept->idleRound != round) return;
      kept->Close();
    });
    conns.push_back(std::move(conn));
  }

  std::shared_ptr<net_detail::TlsContext> ClientTls(std::string* error) override {
    return net_detail::ClientTlsContext(service, error);
  }

  NetService& service;
  boost::asio::io_context& io;
  const HttpClientOptions options;
  RequestId nextId = 1;
  std::unordered_map<RequestId, Pending> calls;
  // Kept connections by peer key, the oldest first. A list may hold closed entries until the next
  // take or keep for that peer.
  std::map<std::string, std::vector<std::shared_ptr<HttpConn>>> idle;
};

HttpClient::HttpClient(NetService& service, HttpClientOptions options) : impl_(std::make_unique<Impl>(service, options)) {}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Get(std::string_view url, Callback done, std::optional<std::chrono::milliseconds> timeout) {
  return impl_->Start(url, boost::beast::http::verb::get, {}, std::move(done), timeout);
}

HttpClient::RequestId HttpClient::Post(std::string_view url, std::string formBody, Callback done,
                                       std::optional<std::chrono::milliseconds> timeout) {
  return impl_->Start(url, boost::beast::http::verb::post, std::move(formBody), std::move(done), timeout);
}

// An unknown or finished id is ignored. Cancelling a request from inside its own callback
// therefore does nothing, as its entry is already gone.
void HttpClient::Cancel(RequestId id) {
  const auto it = impl_->calls.find(id);
  if (it == impl_->calls.end()) return;
  it->second.call->Cancel();
  impl_->calls.erase(it);
}

std::size_t HttpClient::PendingCount() const { return impl_->calls.size(); }

std::size_t HttpClient::IdleConnectionCount() const {
  std::size_t count = 0;
  for (const auto& [key, conns] : impl_->idle) {
    // Timed-out connections stay in the list with pooled cleared until they are pruned, so the
    // list sizes would count too many.
    for (const auto& conn : conns) count += conn->pooled ? 1 : 0;
  }
  return count;
}

// ---------------------------------------------------------------------------
// HttpServer

namespace detail_HttpClient {

class HttpServerConn;

// The part of the server that its connections see, which lets the connection class be defined
// ahead of HttpServer::Impl.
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
      : id_(id), core_(core), stream_(std::move(socket)), maxBody_(maxBody) {}

  // Reads the first request, after the TLS handshake when `tls` is given.
  void Start(std::shared_ptr<TlsContext> tls) {
    ErrorCode ignored;
    stream_.next_layer().set_option(tcp::no_delay(true), ignored);
    if (!tls) return ReadRequest();
    std::string error;
    if (!stream_.UseTls(std::move(tls), {}, &error)) {
      net_detail::LogWarning("[Net] HTTP server: " + error);
      return End();
    }
    auto self = shared_from_this();
    stream_.TlsLayer().async_handshake(asio::ssl::stream_base::server, [self](const ErrorCode& ec) {
      if (self->ended_) return;
      if (ec) {
        net_detail::LogWarning("[Net] HTTP server: " + self->stream_.HandshakeErrorText(ec, "a client"));
        return self->End();
      }
      self->ReadRequest();
    });
  }

  // Closes the connection if it waits for its next request (the peer sees an
  // orderly close), as a server does with idle kept-alive connections.
  void CloseIfIdle() {
    // A connection whose handler or answer is in progress is left alone: waiting_ is false from
    // the end of one read to the start of the next.
    if (!waiting_ || ended_) return;
    ErrorCode ignored;
    stream_.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
    End();
  }

  // Cuts the connection without telling the server (it is stopping).
  void Cut() {
    // With core_ cleared no ConnEnded() call follows, and ended_ makes the handlers still pending
    // return without touching the server.
    core_ = nullptr;
    ended_ = true;
    net_detail::ResetSocket(stream_.next_layer());
  }

 private:
  // Only the parser is renewed for each request. buffer_ stays, as it may already hold the start
  // of the next request from a client that did not wait for its answer.
  void ReadRequest() {
    parser_.emplace();
    parser_->body_limit(maxBody_);
    auto self = shared_from_this();
    waiting_ = true;
    http::async_read(stream_, buffer_, *parser_, [self](const ErrorCode& ec, std::size_t) { self->OnRequest(ec); });
  }

  void OnRequest(const ErrorCode& ec) {
    if (ended_) return;
    waiting_ = false;
    if (ec == http::error::body_limit) return Reject(http::status::payload_too_large);
    // A client that leaves, even without a TLS close alert, is a normal end and is not logged as a
    // bad request.
    if (ec == http::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset ||
        ec == asio::ssl::error::stream_truncated) {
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

    // The handler runs right here and may stop the server, which cuts this connection and drops
    // the server's reference to it; `self` keeps the object valid for the check that follows.
    auto self = shared_from_this();
    HttpServerResponse answer = core_->Handle(request);
    if (ended_) return;  // the server stopped from inside the handler
    // A fault replaces the answer, whose status and body are then unused: Stall leaves the client
    // waiting, Drop resets the socket with nothing sent.
    switch (answer.fault) {
      case HttpServerFault::Stall:
        return Stall();
      case HttpServerFault::Drop:
        net_detail::ResetSocket(stream_.next_layer());
        return End();
      case HttpServerFault::None:
        break;
    }
    response_ = {};
    // Values outside 100 to 999 become 500, for example 0 or 1000; Beast throws on a status above
    // 999.
    const int status = answer.status >= 100 && answer.status <= 999 ? answer.status : 500;
    response_.result(static_cast<unsigned>(status));
    response_.version(message.version());
    response_.set(http::field::server, "QebLocalPeer");
    if (!answer.contentType.empty()) response_.set(http::field::content_type, answer.contentType);
    // Applied after the defaults, so a handler's own Server or Content-Type header replaces them.
    for (const auto& [name, value] : answer.headers) response_.set(name, value);
    // A handler may end the connection after its answer ("Connection: close").
    if (beast::iequals(FindNetHeader(answer.headers, "Connection"), "close")) keepAlive_ = false;
    response_.body() = std::move(answer.body);
    // Set after the handler's headers, so that the Connection header sent agrees with what Write()
    // does next.
    response_.keep_alive(keepAlive_);
    response_.prepare_payload();
    Write();
  }

  // Answers a request that could not be read in full. The connection ends afterwards, because the
  // place where a next request would begin in the stream is not known.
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
    http::async_write(stream_, response_, [self](const ErrorCode& ec, std::size_t) {
      if (self->ended_) return;
      // The next request is read only once this answer is out, so answers keep the order of the
      // requests and response_ is not overwritten during a write.
      if (!ec && self->keepAlive_) return self->ReadRequest();
      ErrorCode ignored;
      self->stream_.next_layer().shutdown(tcp::socket::shutdown_send, ignored);
      self->End();
    });
  }

  // Never answers; waits only to notice the client leaving.
  void Stall() {
    auto self = shared_from_this();
    // Bytes that arrive are read and thrown away; only a read error, such as the client closing,
    // ends the loop.
    stream_.async_read_some(asio::buffer(scratch_), [self](const ErrorCode& ec, std::size_t) {
      if (self->ended_) return;
      if (ec) return self->End();
      self->Stall();
    });
  }

  // ConnEnded() erases the server's reference, so whoever calls this must hold another: the
  // handlers do through `self`, Accept() through its local, CloseIdleConnections() through its
  // copy of the map.
  void End() {
    if (ended_) return;
    ended_ = true;
    ErrorCode ignored;
    stream_.next_layer().close(ignored);
    if (auto* core = std::exchange(core_, nullptr)) core->ConnEnded(id_);
  }

  const std::uint64_t id_;
  HttpServerCore* core_;
  NetStream stream_;
  const std::size_t maxBody_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  char scratch_[512] = {};
  bool keepAlive_ = false;
  bool waiting_ = false;  // waiting for a request that has not begun to arrive
  bool ended_ = false;
};

}  // namespace detail_HttpClient

// Shared, because a pending accept or a running handler can outlast the HttpServer object.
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
        auto conn =
            std::make_shared<detail_HttpClient::HttpServerConn>(std::move(socket), id, self.get(), self->options.maxBodySize);
        // Entered before Start(), which may fail at once on TLS set-up and erase the entry again
        // through ConnEnded().
        self->conns.emplace(id, conn);
        ++self->accepted;
        conn->Start(self->tls);
      }
      // Queues the next accept, also after a failed one, so a single error does not end listening.
      self->Accept();
    });
  }

  void Stop() {
    boost::system::error_code ignored;
    acceptor.close(ignored);
    auto all = std::move(conns);
    // A moved-from map is valid but not guaranteed to be empty.
    conns.clear();
    for (auto& [id, conn] : all) conn->Cut();
  }

  HttpServerResponse Handle(const HttpServerRequest& request) override {
    // The handler may destroy the HttpServer; this reference keeps the members valid until the
    // answer is returned.
    const auto keep = shared_from_this();
    // Counted before the handler is looked up, so 404 answers, faults and handler failures count
    // too. Requests turned away by Reject() do not get here.
    ++requests;
    // A copy, so that a handler which installs another one does not destroy itself while it runs.
    const auto current = handler;
    if (!current) return HttpServerResponse{404, "text/plain", "Not Found", {}, HttpServerFault::None};
    // An exception becomes a 500 answer here instead of unwinding through the io_context's loop
    // and the other connections' work.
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
  std::size_t accepted = 0;
  std::shared_ptr<net_detail::TlsContext> tls;
  std::map<std::uint64_t, std::shared_ptr<detail_HttpClient::HttpServerConn>> conns;
  Handler handler;
};

HttpServer::HttpServer(NetService& service, HttpServerOptions options)
    : impl_(std::make_shared<Impl>(net_detail::ServiceAccess::Io(service), options)) {}

// Needed although Impl is shared: the pending accept holds Impl until the acceptor closes, and the
// connections hold a raw pointer to it that Cut() clears.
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

// Connections accepted since construction, not those open now; several requests on one kept
// connection count once.
std::size_t HttpServer::ConnectionCount() const { return impl_->accepted; }

void HttpServer::CloseIdleConnections() {
  // Works on a copy, since CloseIfIdle() erases its entry from conns through ConnEnded(), which
  // would break a loop over the map itself.
  auto all = impl_->conns;
  for (auto& [id, conn] : all) conn->CloseIfIdle();
}

// Applies to connections accepted from now on; open ones stay as they are. If the files give no
// context, the earlier setting remains.
bool HttpServer::UseTls(const NetTlsServerFiles& files, std::string* error) {
  auto context = net_detail::ServerTlsContext(files, error);
  if (!context) return false;
  impl_->tls = std::move(context);
  return true;
}

bool HttpServer::IsTls() const { return impl_->tls != nullptr; }

}  // namespace platform
