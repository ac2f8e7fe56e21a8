/*
 * Creates, on first use, a temporary folder of certificates for TLS tests: a good one, one for
 * another host, an expired one and one from an unknown authority. The static in Get shares it with
 * later callers and removes it at exit. ScopedTlsTrust makes a service trust the test authority
 * for the length of a scope.
 */
#include "platform/net/testing/TlsTestFiles.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "platform/net/NetCertificates.h"
#include "platform/net/NetService.h"

namespace platform {
namespace {

struct TlsTestFolder {
  TlsTestFiles files;
  // The error_code overload reports failure without throwing, as a destructor must.
  ~TlsTestFolder() {
    std::error_code ignored;
    if (!files.dir.empty()) std::filesystem::remove_all(files.dir, ignored);
  }
};

std::unique_ptr<TlsTestFolder> MakeTlsTestFolder() {
  auto folder = std::make_unique<TlsTestFolder>();
  std::string pattern = (std::filesystem::temp_directory_path() / "tls_test_XXXXXX").string();
  // Replaces the X characters in place, so pattern then holds the real path.
  if (!::mkdtemp(pattern.data())) return nullptr;
  TlsTestFiles& f = folder->files;
  f.dir = pattern;
  std::string error;
  auto ca = NetCertificateAuthority::Create("Local test authority", &error);
  auto stranger = NetCertificateAuthority::Create("Unknown authority", &error);
  if (!ca || !stranger) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  f.caFile = f.dir + "/ca.pem";
  const std::vector<std::string> loopback = {"127.0.0.1", "localhost"};
  const NetCertificateWindow expired{std::chrono::hours(-48), std::chrono::hours(-24)};
  auto server = ca->IssueFiles(f.dir, "server", loopback, {}, &error);
  // Each step runs only if the one before succeeded, so checking the last covers all four.
  auto other = server ? ca->IssueFiles(f.dir, "other", {"other.example"}, {}, &error) : std::nullopt;
  auto old = other ? ca->IssueFiles(f.dir, "expired", loopback, expired, &error) : std::nullopt;
  auto unknown = old ? stranger->IssueFiles(f.dir, "unknown", loopback, {}, &error) : std::nullopt;
  if (!unknown || !ca->WriteCertificate(f.caFile, &error)) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  f.server = *server;
  f.otherHost = *other;
  f.expired = *old;
  f.unknownCa = *unknown;
  return folder;
}

}  // namespace

const TlsTestFiles& TlsTestFiles::Get() {
  // A failed setup is remembered too: later calls get the empty set without another try.
  static const std::unique_ptr<TlsTestFolder> folder = MakeTlsTestFolder();
  static const TlsTestFiles none;
  return folder ? folder->files : none;
}

ScopedTlsTrust::ScopedTlsTrust(NetService& service) : ScopedTlsTrust(service, NetTlsSettings{TlsTestFiles::Get().caFile, true}) {}

// The old settings are saved before the new ones go in, so nested scopes must end in reverse
// order.
ScopedTlsTrust::ScopedTlsTrust(NetService& service, NetTlsSettings settings) : service_(service), previous_(service.Tls()) {
  service_.SetTls(std::move(settings));
}

ScopedTlsTrust::~ScopedTlsTrust() { service_.SetTls(previous_); }

}  // namespace platform
