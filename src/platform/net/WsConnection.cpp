// The half of the WebSocket connection that both roles share: reading,
// writing, the closing handshake and the end.
#include "platform/net/WsConnection.h"

#include <atomic>

namespace platform {
namespace detail_WebSocketClient {

// Beast allows one write at a time, so data always goes through the outbox and a new write starts
// only when none is running. Returns false, dropping the data, unless the connection is open with
// no close requested.
bool WsConnection::Send(bool text, std::vector<std::uint8_t> data) {
  if (ended_ || state_ != WebSocketState::Open || closeWanted_) return false;
  outbox_.push_back({text, std::move(data)});
  if (!writing_) WriteNext();
  return true;
}

// Before the opening is complete there is no handshake to perform, so the close becomes a cut. The
// first request wins; later codes and reasons are ignored.
void WsConnection::RequestClose(int code, std::string_view reason) {
  if (ended_ || cutting_) return;
  if (state_ == WebSocketState::Connecting) return Cut("Closed before it was open");
  if (closeWanted_) return;
  closeWanted_ = true;
  state_ = WebSocketState::Closing;
  // A close frame carries at most 123 bytes of reason.
  closeReason_ = websocket::close_reason(static_cast<websocket::close_code>(code), reason.substr(0, 123));
  // With a write in flight, WriteNext starts the close once the outbox is empty.
  if (!writing_) StartClose();
}

void WsConnection::Cut(std::string reason) {
  if (ended_ || cutting_) return;
  // Set before the socket is reset, because the reset makes pending operations fail. Whichever of
  // them reaches End first then still reports cutReason_, and the posted End finds ended_ set and
  // does nothing.
  cutting_ = true;
  cutReason_ = std::move(reason);
  state_ = WebSocketState::Closing;
  resolver_.cancel();
  net_detail::ResetSocket(Tcp());
  auto self = shared_from_this();
  asio::post(ws_.get_executor(), [self] { self->End(false, 0, self->cutReason_); });
}

// The reason is kept as a bare pointer until the timer fires, so pass a string literal.
void WsConnection::ArmTimer(std::chrono::milliseconds limit, const char* reason) {
  auto self = shared_from_this();
  timer_.expires_after(limit);
  timer_.async_wait([self, reason](const ErrorCode& ec) {
    // Cancelling can't recall a handler that is already queued, so the state check keeps a late
    // one from ending an opened connection.
    if (!ec && self->state_ == WebSocketState::Connecting) self->End(false, 0, reason);
  });
}

void WsConnection::ConfigureStream(beast::role_type role) {
  // Small frames go out at once instead of waiting for the previous one's
  // acknowledgement (Nagle), which would add tens of milliseconds per burst.
  ErrorCode ignored;
  Tcp().set_option(tcp::no_delay(true), ignored);
  websocket::stream_base::timeout timeouts{};
  timeouts.handshake_timeout = limits_.openTimeout;
  timeouts.idle_timeout = websocket::stream_base::none();
  timeouts.keep_alive_pings = false;
  ws_.set_option(timeouts);
  ws_.read_message_max(limits_.maxMessageSize);
  if (role == beast::role_type::client) {
    ws_.set_option(websocket::stream_base::decorator(
        [](websocket::request_type& request) { request.set(http::field::user_agent, "QebClient"); }));
  } else {
    ws_.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& response) { response.set(http::field::server, "QebLocalPeer"); }));
  }
}

void WsConnection::Opened() {
  timer_.cancel();
  state_ = WebSocketState::Open;
  // From now on Beast's handshake limit guards the closing handshake.
  websocket::stream_base::timeout timeouts{};
  timeouts.handshake_timeout = limits_.closeTimeout;
  timeouts.idle_timeout = websocket::stream_base::none();
  timeouts.keep_alive_pings = false;
  ws_.set_option(timeouts);
  // The read starts before the owner hears of the opening, as the owner may detach or close inside
  // that call.
  ReadNext();
  if (events_) events_->WsOpened(*this);
}

void WsConnection::ReadNext() {
  auto self = shared_from_this();
  ws_.async_read(buffer_, [self](const ErrorCode& ec, std::size_t) { self->OnRead(ec); });
}

void WsConnection::OnRead(const ErrorCode& ec) {
  if (ended_) return;
  if (ec == websocket::error::closed) {
    const auto& reason = ws_.reason();
    return End(true, reason.code, std::string(reason.reason.data(), reason.reason.size()));
  }
  if (ec == websocket::error::message_too_big) {
    return End(false, 0, "Message larger than " + std::to_string(limits_.maxMessageSize) + " bytes");
  }
  if (ec) return End(false, 0, net_detail::StreamErrorText(ec));
  WebSocketMessage message;
  message.text = ws_.got_text();
  const auto bytes = buffer_.data();
  const auto* first = static_cast<const std::uint8_t*>(bytes.data());
  message.data.assign(first, first + bytes.size());
  // Must come before the next read, which would otherwise append its message to this one.
  buffer_.consume(buffer_.size());
  ReadNext();
  // Messages still in flight after a local Close are dropped.
  if (state_ == WebSocketState::Open && events_) events_->WsMessage(*this, std::move(message));
}

void WsConnection::WriteNext() {
  if (outbox_.empty()) {
    writing_ = false;
    if (closeWanted_ && !closeStarted_) StartClose();
    return;
  }
  // The front entry stays queued until its write completes, because the write refers to its bytes.
  // Adding to the back of a deque doesn't move existing elements.
  writing_ = true;
  auto self = shared_from_this();
  ws_.text(outbox_.front().text);
  ws_.async_write(asio::buffer(outbox_.front().data), [self](const ErrorCode& ec, std::size_t) {
    if (self->ended_) return;
    if (ec) return self->End(false, 0, net_detail::StreamErrorText(ec));
    self->outbox_.pop_front();
    self->WriteNext();
  });
}

void WsConnection::StartClose() {
  closeStarted_ = true;
  auto self = shared_from_this();
  ws_.async_close(closeReason_, [self](const ErrorCode& ec) {
    if (self->ended_) return;
    if (ec) return self->End(false, 0, net_detail::StreamErrorText(ec));
    const auto& reason = self->closeReason_;
    self->End(true, reason.code, std::string(reason.reason.data(), reason.reason.size()));
  });
}

// Single exit for failures, timeouts, cuts and closes. The first caller sets ended_, so the owner
// gets at most one final event; handlers aborted by the cleanup below return early.
void WsConnection::End(bool closeFrame, int code, std::string text) {
  if (ended_) return;
  ended_ = true;
  state_ = WebSocketState::Closed;
  if (cutting_) {
    closeFrame = false;
    code = 0;
    text = cutReason_;
  }
  timer_.cancel();
  resolver_.cancel();
  ErrorCode ignored;
  Tcp().close(ignored);
  if (events_) events_->WsEnded(*this, closeFrame, code, text);
}

std::uint64_t NextClientId() {
  static std::atomic<std::uint64_t> next{0};
  // Increments first, so ids start at 1 and the first client doesn't get 0.
  return ++next;
}

}  // namespace detail_WebSocketClient
}  // namespace platform
