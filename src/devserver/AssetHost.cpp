/*
 * Answers GET requests with files below a root folder and can spoil the answers for chosen paths.
 * The handler set in the constructor records the path, applies stall or failure faults, then maps
 * the path to a file, reads it whole and applies the byte faults. The fault setters and request
 * counts work on the same members the handler uses, with no lock, so they belong on the thread
 * that polls the service. PublishPackage is separate: it writes a folder that a host can serve.
 */
#include "devserver/AssetHost.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "devserver/HttpRequestReader.h"
#include "platform/net/HttpServer.h"
#include "platform/net/NetService.h"

namespace devserver {

namespace fs = std::filesystem;

namespace detail_AssetHost {

// A request path that names a file below the root, as its parts.
bool SafeRelativePath(std::string_view path, fs::path& out) {
  if (path.empty() || path.front() != '/') return false;
  out.clear();
  std::size_t start = 1;
  // The bound is inclusive so that a trailing slash is seen as an empty last part: for "/a/" the
  // second round starts at 3, equal to the size, and refuses the path. "/" alone fails the same
  // way.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    // Percent escapes are refused rather than decoded, so a file whose name needs escaping cannot
    // be fetched.
    if (part.empty() || part == "." || part == ".." || part.find_first_of("\\%") != std::string_view::npos) {
      return false;
    }
    for (char c : part) {
      // Where char is signed, bytes from 0x80 up would be negative and fall below 0x20 without the
      // cast, refusing UTF-8 names.
      if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    out /= std::string(part);
    start = end + 1;
  }
  return !out.empty();
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  // The error code is not looked at: if the folder could not be made, opening the file fails and
  // the result is false.
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace detail_AssetHost

AssetHost::AssetHost(platform::NetService& service, std::string rootFolder)
    : root_(std::move(rootFolder)), server_(std::make_unique<platform::HttpServer>(service)) {
  server_->SetHandler([this](const platform::HttpServerRequest& request) {
    // Dropping the oldest before adding keeps the list at 2048 at most, so RequestCount sees no
    // further back than that. Requests with other methods are recorded too.
    if (requests_.size() >= kKeptRequests) requests_.pop_front();
    requests_.push_back(request.path);
    if (!HttpRequestReader(request).IsGet()) return TextAnswer(405, "only GET is served");
    platform::HttpServerResponse response;
    Faults faults;
    // Faults are looked up by the raw path before any file is, so a path without a file can also
    // stall or fail.
    if (auto it = faults_.find(request.path); it != faults_.end()) {
      Faults& f = it->second;
      // Stall comes first, so stalled requests do not use up the failure count.
      if (f.stall) {
        response.fault = platform::HttpServerFault::Stall;
        return response;
      }
      if (f.failTimes > 0) {
        // Counts down in the stored entry, through the reference: with 2 set, two requests fail
        // and the third is served.
        --f.failTimes;
        return TextAnswer(f.failStatus, "fault injected");
      }
      faults = f;
    }
    fs::path relative;
    if (!detail_AssetHost::SafeRelativePath(request.path, relative)) return TextAnswer(404, "not found");
    const fs::path file = fs::path(root_) / relative;
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    // The regular-file test is needed because some platforms let a stream open a directory.
    if (!fs::is_regular_file(file, ec) || !in) return TextAnswer(404, "not found");
    response.contentType = "application/octet-stream";
    response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (faults.corrupt) {
      for (char& c : response.body) c = static_cast<char>(~static_cast<unsigned char>(c));
    }
    // Halves round down: 5 bytes become 2, and a single byte becomes none. With corrupt also set,
    // the inverted first half is sent.
    if (faults.truncate) response.body.resize(response.body.size() / 2);
    return response;
  });
}

// Defined here because the unique_ptr needs the complete HttpServer type to delete it, and the
// header only declares that type.
AssetHost::~AssetHost() = default;

bool AssetHost::UseTls(const platform::NetTlsServerFiles& files, std::string* error) { return server_->UseTls(files, error); }

bool AssetHost::Listen(std::uint16_t port) { return server_->Listen(port); }

void AssetHost::Stop() { server_->Stop(); }

std::uint16_t AssetHost::Port() const { return server_->Port(); }

std::size_t AssetHost::ConnectionCount() const { return server_->ConnectionCount(); }

std::string AssetHost::Address() const {
  // Scheme and port are read at each call, so take the address after UseTls and Listen.
  return (server_->IsTls() ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port());
}

void AssetHost::FailTimes(std::string path, int times, int status) {
  // Creates the entry if the path has none and leaves its other faults as they are; a second call
  // replaces the remaining count.
  Faults& f = faults_[std::move(path)];
  f.failTimes = times;
  f.failStatus = status;
}

void AssetHost::SetStall(std::string path, bool stall) { faults_[std::move(path)].stall = stall; }

void AssetHost::SetCorrupt(std::string path, bool corrupt) { faults_[std::move(path)].corrupt = corrupt; }

void AssetHost::SetTruncate(std::string path, bool truncate) { faults_[std::move(path)].truncate = truncate; }

void AssetHost::ClearFaults() { faults_.clear(); }

int AssetHost::RequestCount(std::string_view path) const {
  int n = 0;
  for (const std::string& p : requests_) {
    if (p == path) ++n;
  }
  return n;
}

platform::PackageManifest AssetHost::PublishPackage(const std::string& rootFolder, std::string_view packageName,
                                                    std::string_view version, const std::vector<HostedFile>& files) {
  const fs::path folder = fs::path(rootFolder) / "StreamingAssets" / std::string(packageName);
  platform::PackageManifest manifest;
  manifest.packageName = std::string(packageName);
  manifest.packageVersion = std::string(version);
  for (const HostedFile& f : files) {
    // A fileName may contain subfolders, since WriteFile creates the parents. A name used by an
    // earlier version is overwritten.
    detail_AssetHost::WriteFile(folder / f.fileName, f.bytes);
    manifest.files.push_back(platform::PackageManifest::Describe(
        f.address, f.fileName, {reinterpret_cast<const std::uint8_t*>(f.bytes.data()), f.bytes.size()}));
  }
  detail_AssetHost::WriteFile(folder / platform::PackageManifest::ManifestFileName(packageName, version), manifest.ToJson());
  // The version file goes last, so that a client reading it finds the manifest and files it leads
  // to already written.
  detail_AssetHost::WriteFile(folder / platform::PackageManifest::VersionFileName(packageName), version);
  return manifest;
}

}  // namespace devserver
