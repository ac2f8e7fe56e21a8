// Certificates for TLS tests, made once per test program with OpenSSL into a
// private temporary folder (removed at exit), so none is ever committed.
//
//   const auto& tls = platform::TlsTestFiles::Get();
//   server.UseTls(tls.server);
//   platform::ScopedTlsTrust trust(net);   // the client trusts the test authority
#pragma once

#include <string>

#include "platform/net/NetTls.h"

namespace platform {

class NetService;

struct TlsTestFiles {
  std::string dir;
  std::string caFile;           // the test authority's certificate: the extra CA to name
  NetTlsServerFiles server;     // for 127.0.0.1 and localhost, signed by the test authority
  NetTlsServerFiles otherHost;  // for "other.example" only, signed by the test authority
  NetTlsServerFiles expired;    // for 127.0.0.1 and localhost, expired since yesterday
  NetTlsServerFiles unknownCa;  // for 127.0.0.1 and localhost, signed by an authority nobody trusts

  // Made on first use; a failure to make them fails the calling test's assertion.
  static const TlsTestFiles& Get();
};

// Sets `service`'s clients to trust the test authority (or the given settings)
// and puts the previous settings back when it goes.
class ScopedTlsTrust {
 public:
  explicit ScopedTlsTrust(NetService& service);
  ScopedTlsTrust(NetService& service, NetTlsSettings settings);
  ~ScopedTlsTrust();
  ScopedTlsTrust(const ScopedTlsTrust&) = delete;
  ScopedTlsTrust& operator=(const ScopedTlsTrust&) = delete;

 private:
  NetService& service_;
  NetTlsSettings previous_;
};

}  // namespace platform
