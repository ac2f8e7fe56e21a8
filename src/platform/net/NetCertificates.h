// Certificates for the local TLS servers and for tests, made with OpenSSL at run
// time (nothing is committed): a certificate authority of our own and the server
// certificates it signs, for chosen names and validity windows. The client trusts
// such an authority only when its certificate is named as an extra CA (NetTls.h).
//
//   std::string error;
//   auto ca = platform::NetCertificateAuthority::Create("Local test CA", &error);
//   auto files = ca->IssueFiles(dir, "server", {"127.0.0.1", "localhost"}, {}, &error);
//   ca->WriteCertificate(dir + "/ca.pem", &error);
//   server.UseTls(*files);
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/NetTls.h"

namespace platform {

// When an issued certificate is valid, relative to the moment it is issued.
struct NetCertificateWindow {
  std::chrono::seconds notBefore{-3600};
  std::chrono::seconds notAfter{std::chrono::hours(24 * 30)};
};

struct NetIssuedCertificate {
  std::string certificatePem;
  std::string privateKeyPem;
};

class NetCertificateAuthority {
 public:
  // A new authority (a P-256 key and its self-signed certificate); none, with the
  // reason in *error, when OpenSSL fails.
  static std::optional<NetCertificateAuthority> Create(const std::string& commonName, std::string* error = nullptr);

  NetCertificateAuthority(NetCertificateAuthority&&) noexcept;
  NetCertificateAuthority& operator=(NetCertificateAuthority&&) noexcept;
  ~NetCertificateAuthority();

  const std::string& CertificatePem() const;
  bool WriteCertificate(const std::string& path, std::string* error = nullptr) const;

  // A server certificate signed by this authority for `names` (host names or IP
  // literals, the first also its common name), with a key of its own.
  std::optional<NetIssuedCertificate> Issue(const std::vector<std::string>& names, NetCertificateWindow window = {},
                                            std::string* error = nullptr) const;
  // Issue, written as "<dir>/<stem>.pem" and "<dir>/<stem>.key" (the key readable
  // by its owner only).
  std::optional<NetTlsServerFiles> IssueFiles(const std::string& dir, const std::string& stem,
                                              const std::vector<std::string>& names, NetCertificateWindow window = {},
                                              std::string* error = nullptr) const;

 private:
  struct Impl;
  explicit NetCertificateAuthority(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
