// The local asset host: serves a folder over HTTP in the layout the client's
// asset packages read ("<root>/StreamingAssets/<package>/<package>.version", the
// manifest and the files), and misbehaves on request: fail a path a number of
// times, stall it (never answer), corrupt its bytes or cut them short. It runs
// on a NetService and answers inside that service's polls.
//
//   devserver::AssetHost host(platform::NetService::Default(), folder);
//   devserver::AssetHost::PublishPackage(folder, "main", "2024-06-01-2", {{"data_data", "data.bytes", bytes}});
//   host.Listen();
//   host.FailTimes("/StreamingAssets/main/data.bytes", 2);
//   ... client fetches from host.Address() + "/StreamingAssets" ...
//   host.RequestCount("/StreamingAssets/main/data.bytes");   // 3
//
// Only GET is served; a path with "..", "\", "%" or an empty part is refused (404). It keeps the
// paths of its last kKeptRequests requests (a client that runs for hours with it, the push storm,
// asks it for every screen's packages again and again).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/PackageManifest.h"
#include "platform/net/NetTls.h"

namespace platform {
class HttpServer;
class NetService;
}  // namespace platform

namespace devserver {

struct HostedFile {
  std::string address;
  std::string fileName;
  std::string bytes;
};

class AssetHost {
 public:
  AssetHost(platform::NetService& service, std::string rootFolder);
  ~AssetHost();
  AssetHost(const AssetHost&) = delete;
  AssetHost& operator=(const AssetHost&) = delete;

  // Serves TLS from now on (wss:// or https://, which the address then gives) with
  // this certificate pair. False, with the reason in *error, when the files cannot be used.
  bool UseTls(const platform::NetTlsServerFiles& files, std::string* error = nullptr);
  bool Listen(std::uint16_t port = 0);
  void Stop();
  std::uint16_t Port() const;
  // "http://127.0.0.1:<port>" ("https://" under TLS).
  std::string Address() const;
  const std::string& Root() const { return root_; }

  // Faults by request path (without the query), until cleared.
  // The next `times` requests of the path are answered with `status`.
  void FailTimes(std::string path, int times, int status = 500);
  // Requests of the path are read and never answered.
  void SetStall(std::string path, bool stall);
  // The path's bytes are sent with every byte inverted (same size, other hash).
  void SetCorrupt(std::string path, bool corrupt);
  // Only the first half of the path's bytes is sent.
  void SetTruncate(std::string path, bool truncate);
  void ClearFaults();

  // Connections accepted so far (a kept-alive one carries several requests).
  std::size_t ConnectionCount() const;
  static constexpr std::size_t kKeptRequests = 2048;

  // Paths of the requests received, in order (faulted ones included), the last kKeptRequests.
  std::vector<std::string> Requests() const { return {requests_.begin(), requests_.end()}; }
  int RequestCount(std::string_view path) const;
  void ClearRequests() { requests_.clear(); }

  // Writes one version of a package under `rootFolder`/StreamingAssets/<package>:
  // the files, their manifest and the version file (which then names this version).
  static platform::PackageManifest PublishPackage(const std::string& rootFolder, std::string_view packageName,
                                                  std::string_view version, const std::vector<HostedFile>& files);

 private:
  struct Faults {
    int failTimes = 0;
    int failStatus = 500;
    bool stall = false;
    bool corrupt = false;
    bool truncate = false;
  };

  std::string root_;
  std::unique_ptr<platform::HttpServer> server_;
  std::map<std::string, Faults, std::less<>> faults_;
  std::deque<std::string> requests_;
};

}  // namespace devserver
