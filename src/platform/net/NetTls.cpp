// The TLS side of the network layer on Boost.Asio's SSL streams over OpenSSL:
// the clients' and servers' contexts, the host check and the handshake's error
// texts. The handshakes themselves run in the HTTP and WebSocket files.
#include "platform/net/NetTlsStream.h"

#include <boost/asio/ssl/error.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace platform {

void NetService::SetTls(NetTlsSettings settings) {
  impl_->tls = std::move(settings);
  // The cached context was built from the old settings, so it goes together with its remembered
  // error, and the next ClientTlsContext call builds a new one. Streams that hold the old context
  // keep it alive through their shared_ptr.
  impl_->clientTls.reset();
  impl_->clientTlsError.clear();
}

const NetTlsSettings& NetService::Tls() const { return impl_->tls; }

namespace net_detail {

namespace ssl = boost::asio::ssl;

namespace {

void RequireModernTls(TlsContext& context) {
  // The options rule out SSL 2 and 3; the minimum version set next also rules out TLS 1.0 and 1.1.
  context.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
}

}  // namespace

// Builds the context on first need and caches either it or the error text, never both. A failed
// load is not retried: later calls return null with the same text until SetTls clears it, even if
// the file has appeared meanwhile.
std::shared_ptr<TlsContext> ClientTlsContext(NetService& service, std::string* error) {
  auto& impl = ServiceAccess::Of(service);
  if (!impl.clientTls && impl.clientTlsError.empty()) {
    auto context = std::make_shared<TlsContext>(ssl::context::tls_client);
    RequireModernTls(*context);
    boost::system::error_code ec;
    context->set_default_verify_paths(ec);
    // Only a warning, since the extra CA file alone may be enough to verify a private server.
    if (ec) LogWarning("[Net] TLS: the system trust store could not be loaded: " + ec.message());
    if (!impl.tls.extraCaFile.empty()) {
      context->load_verify_file(impl.tls.extraCaFile, ec);
      if (ec) impl.clientTlsError = "TLS: cannot load the CA file " + impl.tls.extraCaFile + ": " + ec.message();
    }
    context->set_verify_mode(impl.tls.verifyPeer ? ssl::verify_peer : ssl::verify_none);
    if (impl.clientTlsError.empty()) impl.clientTls = std::move(context);
  }
  if (!impl.clientTls && error) *error = impl.clientTlsError;
  return impl.clientTls;
}

std::shared_ptr<TlsContext> ServerTlsContext(const NetTlsServerFiles& files, std::string* error) {
  auto context = std::make_shared<TlsContext>(ssl::context::tls_server);
  RequireModernTls(*context);
  boost::system::error_code ec;
  context->use_certificate_chain_file(files.certificateFile, ec);
  if (ec) {
    if (error) *error = "TLS: cannot load the certificate " + files.certificateFile + ": " + ec.message();
    return nullptr;
  }
  context->use_private_key_file(files.privateKeyFile, ssl::context::pem, ec);
  // If ec is clear here, the key file did load and only the comparison with the certificate
  // failed, hence the fallback text below.
  if (ec || SSL_CTX_check_private_key(context->native_handle()) != 1) {
    if (error) {
      *error = "TLS: cannot use the private key " + files.privateKeyFile + ": " +
               (ec ? ec.message() : std::string("it does not match the certificate"));
    }
    return nullptr;
  }
  return context;
}

// The context must not be null, as it is dereferenced at once. An empty clientHost, the server's
// case, asks for no peer name. For a client the name must be set before the handshake, because
// OpenSSL sends SNI and checks the certificate during it.
bool NetStream::UseTls(std::shared_ptr<TlsContext> context, std::string_view clientHost, std::string* error) {
  context_ = std::move(context);
  tls_ = std::make_unique<TlsStream>(socket_, *context_);
  if (clientHost.empty()) return true;
  SSL* ssl = tls_->native_handle();
  const std::string host(clientHost);
  boost::system::error_code ec;
  boost::asio::ip::make_address(host, ec);
  bool ok = true;
  if (!ec) {
    // An address is checked against the certificate's IP entries; SNI carries names only.
    ok = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
  } else {
    ok = SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && SSL_set1_host(ssl, host.c_str()) == 1;
  }
  if (!ok && error) *error = "TLS: cannot check the peer's name " + host;
  return ok;
}

std::string NetStream::HandshakeErrorText(const boost::system::error_code& ec, std::string_view host) const {
  std::string text = "TLS handshake with " + std::string(host) + " failed: ";
  if (tls_) {
    const long verify = SSL_get_verify_result(const_cast<TlsStream&>(*tls_).native_handle());
    // The certificate's reason is given only for errors from the SSL layer; a timeout or reset
    // keeps its own text.
    if (verify != X509_V_OK && ec.category() == boost::asio::error::get_ssl_category()) {
      return text + "certificate refused: " + X509_verify_cert_error_string(verify);
    }
  }
  return text + StreamErrorText(ec);
}

void teardown(boost::beast::role_type role, NetStream& stream, boost::system::error_code& ec) {
  boost::beast::websocket::teardown(role, stream.next_layer(), ec);
}

std::string StreamErrorText(const boost::system::error_code& ec) {
  if (ec == ssl::error::stream_truncated) return "Connection closed by the peer";
  return ErrorText(ec);
}

}  // namespace net_detail
}  // namespace platform
