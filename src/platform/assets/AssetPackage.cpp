/*
 * Loads, updates and verifies the files of an asset package through small state machines, each
 * advanced one step by Update and ended by Succeed or Fail. AssetPackage's methods create an
 * operation and hand it to the system, except the synchronous load, which steps its own. The usual
 * order is initialise, query the version, update the manifest, then download or load. The
 * operations share the package's manifest: initialisation and manifest update replace it, the
 * others look files up in it or copy entries from it. File bytes pass CheckAgainst before they are
 * cached or delivered.
 */
#include "platform/assets/AssetPackage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"

namespace platform {

namespace fs = std::filesystem;

namespace detail_AssetPackage {

// Gives the operations below access to the members of AssetPackage they read or replace. Manifest
// returns a reference, so an assignment through it changes the package itself.
struct Access {
  static std::optional<PackageManifest>& Manifest(AssetPackage& p) { return p.manifest_; }
  static const InitializeParameters& Parameters(const AssetPackage& p) { return p.parameters_; }
  static void SetInitialized(AssetPackage& p, bool ok) { p.initialized_ = ok; }
  static AssetPackageSystem& System(AssetPackage& p) { return p.system_; }
};

// The test is case-sensitive, and whatever does not match is treated as a folder path on the
// device.
bool IsRemoteRoot(std::string_view root) { return root.starts_with("http://") || root.starts_with("https://"); }

// Adds a slash only when one is lacking, so "a" and "a/" joined with "b" both give "a/b". An empty
// first part returns the second unchanged rather than making it an absolute path.
std::string JoinPath(std::string_view a, std::string_view b) {
  std::string out(a);
  if (!out.empty() && out.back() != '/') out.push_back('/');
  out.append(b);
  return out;
}

// Returns nullopt for a missing, unreadable or non-regular file. An existing empty file gives an
// empty string instead, so callers must test the optional and not the length.
std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Writes beside the target and renames over it, so that a cut-off write never
// leaves a partial file under the real name. Plain data: no execute permission.
bool WriteWholeFile(const fs::path& path, std::string_view bytes, std::string* error) {
  std::error_code ec;
  // The result is not tested here: if the folder could not be made, opening the temporary file
  // fails and is reported below.
  fs::create_directories(path.parent_path(), ec);
  const fs::path temp = path.string() + ".download";
  {
    // The inner scope closes the stream before the file is renamed, which some platforms refuse
    // for an open file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so that a full disk shows in the stream state before the
    // rename and not in the destructor, where it would go unnoticed.
    out.flush();
    if (!out) {
      if (error) *error = "cannot write " + temp.string();
      fs::remove(temp, ec);
      return false;
    }
  }
  // A failure here does not fail the write, because the rename below overwrites ec with its own
  // result.
  fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace, ec);
  fs::rename(temp, path, ec);
  if (ec) {
    // The message has to be built before the remove, which reuses ec and would wipe the reason.
    if (error) *error = "cannot move " + temp.string() + " into place: " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// Used on version texts, which may end in a line break: for two spaces, "1.2.0" and CR LF, first
// is 2 and last is 6, so five characters are kept. Text of white space alone gives an empty
// string.
std::string TrimText(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// Empty when the bytes are those the entry describes; otherwise why not.
std::string CheckAgainst(const PackageFile& file, std::string_view bytes) {
  // The size is compared first because it costs nothing, while the hash has to run over all the
  // bytes.
  if (static_cast<std::int64_t>(bytes.size()) != file.size) {
    return "size " + std::to_string(bytes.size()) + " of " + file.fileName + " differs from the manifest's " +
           std::to_string(file.size);
  }
  const std::string hash = AssetFileHash(bytes);
  if (hash != file.hash) return "hash " + hash + " of " + file.fileName + " differs from the manifest's " + file.hash;
  return {};
}

// One GET with a time-out in the engine's real time (the device clock), on
// top of the HTTP client's own.
class Fetch {
 public:
  Fetch(HttpClient& http, const std::string& url, int timeoutSeconds)
      : http_(&http), url_(url), state_(std::make_shared<State>()) {
    // A zero or negative time-out becomes one second, for both the deadline here and the limit
    // given to the client.
    const int seconds = std::max(1, timeoutSeconds);
    deadline_ = Time::RealtimeSinceStartupAsDouble() + seconds;
    // The callback holds only a weak pointer to the state, so an answer that arrives after this
    // object is gone finds nothing to lock and is dropped.
    std::weak_ptr<State> weak = state_;
    id_ = http.Get(
        url,
        [weak](HttpResponse response) {
          if (auto s = weak.lock()) {
            s->response = std::move(response);
            s->done = true;
          }
        },
        std::chrono::milliseconds(static_cast<std::int64_t>(seconds) * 1000));
  }
  ~Fetch() { Cancel(); }
  Fetch(const Fetch&) = delete;
  Fetch& operator=(const Fetch&) = delete;

  // True once answered or timed out; the answer (or "Request timeout") is in `out`.
  bool Poll(HttpResponse& out) {
    // The answer is tested before the deadline, so one that has arrived counts even if the frame
    // that polls it comes late.
    if (state_->done) {
      // The response is moved out, so a fetch yields it once. Callers drop or replace the fetch as
      // soon as Poll returns true.
      out = std::move(state_->response);
      http_ = nullptr;
      return true;
    }
    if (Time::RealtimeSinceStartupAsDouble() >= deadline_) {
      // Ends the request at the client as well, since the caller is told of the time-out and will
      // not ask again.
      Cancel();
      out = HttpResponse{};
      out.error = "Request timeout";
      return true;
    }
    return false;
  }

  void Cancel() {
    // Can be called repeatedly: the pointer is cleared afterwards, and a request already answered
    // is not cancelled. The destructor relies on this.
    if (http_ != nullptr && !state_->done) http_->Cancel(id_);
    http_ = nullptr;
  }

  // The address asked.
  const std::string& Url() const { return url_; }

 private:
  // Lives on the heap apart from the fetch, so the callback can check whether it still exists.
  struct State {
    bool done = false;
    HttpResponse response;
  };
  // Not owned. Null once the request was answered, timed out or cancelled; until then the client
  // must outlive this object.
  HttpClient* http_;
  std::string url_;
  std::shared_ptr<State> state_;
  HttpClient::RequestId id_ = 0;
  double deadline_ = 0;
};

// Shared by the operations: the package they work for, which fails them once gone.
class PackageOperationBase {
 protected:
  // Only a weak pointer is kept, so a pending operation does not keep its package alive. A working
  // step locks it afresh and holds it until the step returns.
  explicit PackageOperationBase(std::shared_ptr<AssetPackage> package) : package_(package) {}
  std::shared_ptr<AssetPackage> Lock() const { return package_.lock(); }
  std::weak_ptr<AssetPackage> package_;
};

// Null in the offline and simulate modes, and also when a host or web package was given no
// services; callers must test it before asking for an address.
std::shared_ptr<IRemoteServices> RemoteOf(const InitializeParameters& p) {
  if (const auto* host = std::get_if<HostPlayModeParameters>(&p)) return host->remoteServices;
  if (const auto* web = std::get_if<WebPlayModeParameters>(&p)) return web->remoteServices;
  return nullptr;
}

// Null means that nobody can tell which files are built in, which IsBuildinFile takes as none.
std::shared_ptr<IBuildinQueryServices> BuildinQueryOf(const InitializeParameters& p) {
  if (const auto* host = std::get_if<HostPlayModeParameters>(&p)) return host->buildinQueryServices;
  if (const auto* web = std::get_if<WebPlayModeParameters>(&p)) return web->buildinQueryServices;
  return nullptr;
}

// For the simulate mode this is the simulated folder itself. Parameters of another kind give an
// empty root.
std::string BuildinRootOf(const InitializeParameters& p) {
  if (const auto* offline = std::get_if<OfflinePlayModeParameters>(&p)) return offline->buildinRootDirectory;
  if (const auto* host = std::get_if<HostPlayModeParameters>(&p)) return host->buildinRootDirectory;
  if (const auto* web = std::get_if<WebPlayModeParameters>(&p)) return web->buildinRootDirectory;
  if (const auto* sim = std::get_if<EditorSimulateModeParameters>(&p)) return sim->simulateManifestFolder;
  return {};
}

// Whether a file of the manifest ships inside the application.
bool IsBuildinFile(const AssetPackage& package, const InitializeParameters& p, const PackageFile& file) {
  // These modes have no asset host, so every file counts as present. A downloader made for them
  // therefore gets an empty list.
  if (std::holds_alternative<OfflinePlayModeParameters>(p) || std::holds_alternative<EditorSimulateModeParameters>(p)) {
    return true;
  }
  auto query = BuildinQueryOf(p);
  return query && query->QueryStreamingAssets(package.PackageName(), file.fileName);
}

// The built-in location of a package file (a folder path or an address).
std::string BuildinLocation(const AssetPackage& package, const InitializeParameters& p, std::string_view fileName) {
  // The simulated folder holds the files directly, while the other modes keep a subfolder for each
  // package: root "Root", package "Base" and file "a.bin" give "Root/Base/a.bin", but "Root/a.bin"
  // when simulated.
  if (std::holds_alternative<EditorSimulateModeParameters>(p)) return JoinPath(BuildinRootOf(p), fileName);
  return JoinPath(JoinPath(BuildinRootOf(p), package.PackageName()), fileName);
}

// A cache file whose bytes are those the entry describes; a stale one is removed.
bool HasValidCacheFile(const AssetPackage& package, const PackageFile& file) {
  const fs::path path = fs::path(package.CacheFolder()) / file.fileName;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  // Rejects a file of the wrong length without reading it. A failed file_size returns the largest
  // unsigned value, which casts to -1, and ec is tested as well.
  if (static_cast<std::int64_t>(fs::file_size(path, ec)) != file.size || ec) return false;
  auto bytes = ReadWholeFile(path);
  return bytes && CheckAgainst(file, *bytes).empty();
}

// ---- Initialisation ----

class InitOp final : public InitializationOperation, PackageOperationBase {
 public:
  explicit InitOp(std::shared_ptr<AssetPackage> package) : PackageOperationBase(std::move(package)) {}

  // Ends the operation like Fail but also marks the package as not initialised. Update calls Fail
  // directly only when there is no package left to mark.
  void Fails(std::string error) {
    if (auto p = Lock()) Access::SetInitialized(*p, false);
    Fail(std::move(error));
  }

 protected:
  void Update() override {
    auto package = Lock();
    if (!package) return Fail("package destroyed");
    const InitializeParameters& params = Access::Parameters(*package);
    status_ = EOperationStatus::Processing;
    // The simulate mode and the local folders below are finished within a single step; only the
    // web mode needs several, as it waits for requests.
    if (const auto* sim = std::get_if<EditorSimulateModeParameters>(&params)) return Simulate(*package, *sim);
    if (std::holds_alternative<WebPlayModeParameters>(params)) return UpdateWeb(*package, params);
    // Offline and host: the download cache first (host), then the built-in folder.
    std::string error;
    if (std::holds_alternative<HostPlayModeParameters>(params)) {
      // The cache comes first because ManifestOp stores updated manifests there, and those should
      // win over the one shipped with the application. A missing or refused cached manifest is no
      // failure yet, since the built-in folder is tried next.
      if (auto cached = FromFolder(*package, package->CacheFolder(), &error)) return Finish(*package, std::move(*cached));
    }
    const std::string root = JoinPath(BuildinRootOf(params), package->PackageName());
    if (auto buildin = FromFolder(*package, root, &error)) return Finish(*package, std::move(*buildin));
    Fails("[" + package->PackageName() + "] initialisation failed: " + error);
  }

  void Abort() override {
    // Dropping the fetches cancels their requests, so that no later destruction has to reach for
    // the HTTP client.
    versionFetch_.reset();
    manifestFetch_.reset();
  }

 private:
  // Parses a manifest and accepts it only if it names this package and the version asked for. A
  // version file saying 1.2.0 beside a manifest that says 1.1.0 is refused.
  static std::optional<PackageManifest> Check(const AssetPackage& package, std::string_view version,
                                              std::string_view manifestText, std::string* error) {
    auto manifest = PackageManifest::Parse(manifestText, error);
    if (!manifest) return std::nullopt;
    if (manifest->packageName != package.PackageName() || manifest->packageVersion != version) {
      *error = "manifest of " + manifest->packageName + " " + manifest->packageVersion + " where " + package.PackageName() + " " +
               std::string(version) + " was expected";
      return std::nullopt;
    }
    return manifest;
  }

  // Works in two steps, as the version file tells which manifest file to read. Any failure returns
  // nullopt with the reason in error, which must not be null.
  static std::optional<PackageManifest> FromFolder(const AssetPackage& package, const std::string& folder, std::string* error) {
    auto versionText = ReadWholeFile(fs::path(folder) / PackageManifest::VersionFileName(package.PackageName()));
    if (!versionText) {
      *error = "no version file in " + folder;
      return std::nullopt;
    }
    const std::string version = TrimText(*versionText);
    // The version becomes part of a file name below, so it has to pass this test before a path is
    // built from it.
    if (!PackageManifest::IsSafeFileName(version)) {
      *error = "unreadable version in " + folder;
      return std::nullopt;
    }
    auto manifestText = ReadWholeFile(fs::path(folder) / PackageManifest::ManifestFileName(package.PackageName(), version));
    if (!manifestText) {
      *error = "no manifest of " + version + " in " + folder;
      return std::nullopt;
    }
    return Check(package, version, *manifestText, error);
  }

  // Builds a manifest from the files found directly in the folder; subfolders are not entered.
  // Every file is read whole in this one step, so a large folder holds up the frame.
  void Simulate(AssetPackage& package, const EditorSimulateModeParameters& sim) {
    PackageManifest manifest;
    manifest.packageName = package.PackageName();
    manifest.packageVersion = "Simulate";
    std::error_code ec;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(sim.simulateManifestFolder, ec)) {
      if (entry.is_regular_file(ec)) paths.push_back(entry.path());
    }
    if (ec) return Fails("[" + package.PackageName() + "] cannot read " + sim.simulateManifestFolder);
    // The order of directory iteration is unspecified; sorting gives the same manifest order on
    // each run.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
      const std::string name = path.filename().string();
      // A file with an unsuitable name, or one that cannot be read, is left out without failing
      // the initialisation.
      if (!PackageManifest::IsSafeFileName(name)) continue;
      auto bytes = ReadWholeFile(path);
      if (!bytes) continue;
      manifest.files.push_back(
          PackageManifest::Describe(name, name, {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}));
    }
    Finish(package, std::move(manifest));
  }

  // Runs over several steps, with the three members at the end of the class as its state: nothing
  // set means not started, versionFetch_ means waiting for the version, and manifestFetch_ means
  // waiting for the manifest.
  void UpdateWeb(AssetPackage& package, const InitializeParameters& params) {
    const std::string root = JoinPath(BuildinRootOf(params), package.PackageName());
    HttpClient& http = Access::System(package).Http();
    // Holds on the first step only, because from then on one of the fetches or the pending version
    // is set.
    if (!versionFetch_ && !manifestFetch_ && pendingVersion_.empty()) {
      versionFetch_ = std::make_unique<Fetch>(http, JoinPath(root, PackageManifest::VersionFileName(package.PackageName())), 60);
    }
    HttpResponse response;
    if (versionFetch_) {
      if (!versionFetch_->Poll(response)) return;
      // The address is copied before the reset destroys the fetch that owns it; the failure note
      // needs it.
      const std::string asked = versionFetch_->Url();
      versionFetch_.reset();
      if (!response.Ok()) {
        NoteFailedRequest(asked, response.status);
        return Fails("[" + package.PackageName() + "] version request failed: " + response.error);
      }
      const std::string version = TrimText(response.body);
      if (!PackageManifest::IsSafeFileName(version)) {
        return Fails("[" + package.PackageName() + "] the asset host sent an unreadable version");
      }
      pendingVersion_ = version;
      manifestFetch_ =
          std::make_unique<Fetch>(http, JoinPath(root, PackageManifest::ManifestFileName(package.PackageName(), version)), 60);
    }
    // Also reached in the step that started the manifest request, which then normally returns here
    // to wait.
    if (!manifestFetch_ || !manifestFetch_->Poll(response)) return;
    const std::string asked = manifestFetch_->Url();
    manifestFetch_.reset();
    if (!response.Ok()) {
      NoteFailedRequest(asked, response.status);
      return Fails("[" + package.PackageName() + "] manifest request failed: " + response.error);
    }
    std::string error;
    // Compares with the version the first request returned, so a host that changes versions
    // between the two requests causes a failure and not a mismatched package.
    auto manifest = Check(package, pendingVersion_, response.body, &error);
    if (!manifest) return Fails("[" + package.PackageName() + "] " + error);
    Finish(package, std::move(*manifest));
  }

  // Fills in the version, the manifest and the initialised flag before Succeed, so that a task
  // waiting on the operation finds the package ready when it goes on.
  void Finish(AssetPackage& package, PackageManifest manifest) {
    version_ = manifest.packageVersion;
    Access::Manifest(package) = std::move(manifest);
    Access::SetInitialized(package, true);
    Succeed();
  }

  std::unique_ptr<Fetch> versionFetch_;
  std::unique_ptr<Fetch> manifestFetch_;
  std::string pendingVersion_;
};

// ---- Version query ----

class VersionOp final : public RequestPackageVersionOperation, PackageOperationBase {
 public:
  VersionOp(std::shared_ptr<AssetPackage> package, bool appendTimeTicks, int timeoutSeconds)
      : PackageOperationBase(std::move(package)), appendTimeTicks_(appendTimeTicks), timeout_(timeoutSeconds) {}

 protected:
  void Update() override {
    auto package = Lock();
    if (!package) return Fail("package destroyed");
    // The request is made in the first step and not in the constructor; later steps find fetch_
    // set and only poll it.
    if (!fetch_) {
      auto remote = RemoteOf(Access::Parameters(*package));
      if (!remote)
        return Fail("[" + package->PackageName() + "] has no asset host in play mode " + PlayModeName(package->PlayMode()));
      std::string url = remote->GetRemoteMainURL(PackageManifest::VersionFileName(package->PackageName()));
      // Turns nanoseconds into units of 100 ns, so one second adds 10000000. The changing query
      // keeps an HTTP cache that goes by address from answering with an old version.
      if (appendTimeTicks_) url += "?t=" + std::to_string(Time::Clock().UnixTimeNs() / 100);
      status_ = EOperationStatus::Processing;
      fetch_ = std::make_unique<Fetch>(Access::System(*package).Http(), url, timeout_);
    }
    HttpResponse response;
    if (!fetch_->Poll(response)) return;
    fetch_.reset();
    if (!response.Ok()) return Fail("version request failed: " + response.error);
    const std::string version = TrimText(response.body);
    if (!PackageManifest::IsSafeFileName(version)) return Fail("the asset host sent an unreadable version");
    // The version is only reported. The package keeps its current manifest until
    // UpdatePackageManifestAsync is called with a version.
    version_ = version;
    Succeed();
  }
  void Abort() override { fetch_.reset(); }

 private:
  bool appendTimeTicks_;
  int timeout_;
  std::unique_ptr<Fetch> fetch_;
};

// ---- Manifest update ----

class ManifestOp final : public UpdatePackageManifestOperation, PackageOperationBase {
 public:
  ManifestOp(std::shared_ptr<AssetPackage> package, std::string version, bool autoSave, int timeoutSeconds)
      : PackageOperationBase(std::move(package)), version_(std::move(version)), autoSave_(autoSave), timeout_(timeoutSeconds) {}

 protected:
  void Update() override {
    auto package = Lock();
    if (!package) return Fail("package destroyed");
    if (!fetch_) {
      // The version comes from the caller and goes into both the requested address and a cache
      // file name, so it is tested before either is built.
      if (!PackageManifest::IsSafeFileName(version_)) return Fail("unreadable package version \"" + version_ + "\"");
      auto remote = RemoteOf(Access::Parameters(*package));
      if (!remote || !package->IsInitialized()) {
        return Fail("[" + package->PackageName() + "] is not initialised with an asset host");
      }
      status_ = EOperationStatus::Processing;
      fetch_ = std::make_unique<Fetch>(
          Access::System(*package).Http(),
          remote->GetRemoteMainURL(PackageManifest::ManifestFileName(package->PackageName(), version_)), timeout_);
    }
    HttpResponse response;
    if (!fetch_->Poll(response)) return;
    fetch_.reset();
    if (!response.Ok()) return Fail("manifest request failed: " + response.error);
    std::string error;
    auto manifest = PackageManifest::Parse(response.body, &error);
    if (!manifest) return Fail("manifest refused: " + error);
    // The right file name is no proof of the content: the manifest itself must name this package
    // and the requested version, or the active one stays.
    if (manifest->packageName != package->PackageName() || manifest->packageVersion != version_) {
      return Fail("manifest refused: it is of " + manifest->packageName + " " + manifest->packageVersion);
    }
    if (autoSave_) {
      const fs::path cache = package->CacheFolder();
      // The manifest is stored before the version file that points to it. If the second write
      // fails or is cut off, the old version file still names the old manifest, and the next start
      // can use that.
      if (!WriteWholeFile(cache / PackageManifest::ManifestFileName(package->PackageName(), version_), response.body, &error) ||
          !WriteWholeFile(cache / PackageManifest::VersionFileName(package->PackageName()), version_, &error)) {
        return Fail("cannot store the manifest: " + error);
      }
    }
    // Replaced only after the checks and any saving succeeded, so a failed update leaves the old
    // manifest active. The assignment invalidates pointers to entries of the old one.
    Access::Manifest(*package) = std::move(*manifest);
    Succeed();
  }
  void Abort() override { fetch_.reset(); }

 private:
  std::string version_;
  bool autoSave_;
  int timeout_;
  std::unique_ptr<Fetch> fetch_;
};

// ---- Downloads ----

class DownloaderOp final : public ResourceDownloaderOperation, PackageOperationBase {
 public:
  // Takes the list of files as it is given and sums their sizes once. At least one download must
  // be allowed at a time: with zero, no file would ever start and the operation could not end.
  DownloaderOp(std::shared_ptr<AssetPackage> package, std::vector<PackageFile> files, int maxNumber, int tryAgain,
               int timeoutSeconds)
      : PackageOperationBase(std::move(package)),
        maxNumber_(std::max(1, maxNumber)),
        tryAgain_(std::max(0, tryAgain)),
        timeout_(timeoutSeconds) {
    files_ = std::move(files);
    for (const PackageFile& f : files_) totalBytes_ += f.size;
  }

  void BeginDownload() override {
    // Acts only on an operation that has not begun, so a second call, or one after the end,
    // changes nothing.
    if (status_ == EOperationStatus::None) status_ = EOperationStatus::Processing;
  }

 protected:
  void Update() override {
    // The operation is handed to the system when it is created, so it may be stepped before
    // BeginDownload; such steps do nothing.
    if (status_ != EOperationStatus::Processing) return;
    auto package = Lock();
    if (!package) return Stop("package destroyed");
    auto remote = RemoteOf(Access::Parameters(*package));
    // A missing host matters only when there is something to fetch; with an empty list the step
    // goes on and succeeds. Past this line, remote is valid wherever a file is started or retried.
    if (!remote && !files_.empty()) return Stop("[" + package->PackageName() + "] has no asset host");

    for (auto it = active_.begin(); it != active_.end();) {
      HttpResponse response;
      if (!it->fetch->Poll(response)) {
        ++it;
        continue;
      }
      const PackageFile& file = files_[it->index];
      // A refused file and a failed request both end as a text in why, so the retry below treats
      // them alike.
      std::string why = response.Ok() ? CheckAgainst(file, response.body) : response.error;
      if (why.empty() && !WriteWholeFile(fs::path(package->CacheFolder()) / file.fileName, response.body, &why)) {
        // Writing failed: counts as a failed try, as a bad answer does.
      }
      if (why.empty()) {
        // The counters and the progress are updated before the callback, which therefore sees the
        // finished file included.
        ++doneCount_;
        doneBytes_ += file.size;
        // Progress goes by bytes: 250 of 1000 gives 0.25. If the files are all empty it goes by
        // count, and the divisor cannot be zero because a file has just finished.
        SetProgress(totalBytes_ > 0 ? static_cast<float>(doneBytes_) / static_cast<float>(totalBytes_)
                                    : static_cast<float>(doneCount_) / static_cast<float>(files_.size()));
        if (OnDownloadProgressCallback) OnDownloadProgressCallback(TotalDownloadCount(), doneCount_, totalBytes_, doneBytes_);
        it = active_.erase(it);
        continue;
      }
      // Attempts count from 0, so with tryAgain_ at 2 a file gets three tries, 0, 1 and 2, and the
      // failure of attempt 2 stops the download.
      if (it->attempt >= tryAgain_) return Stop("Failed to download " + file.fileName + " : " + why);
      ++it->attempt;
      // The retry starts at once and keeps its slot, so other files do not move up. The fetch it
      // replaces was already answered or timed out.
      it->fetch = Start(*package, *remote, file, it->attempt);
      ++it;
    }
    // Runs after the finished files were removed, so freed slots are filled in the same step. With
    // two slots and five files, 0 and 1 start first, and 2 starts when either is done.
    while (static_cast<int>(active_.size()) < maxNumber_ && next_ < files_.size()) {
      active_.push_back(Active{next_, 0, Start(*package, *remote, files_[next_], 0)});
      ++next_;
    }
    // Also the way an empty list succeeds: nothing is active and next_ already equals the size.
    if (active_.empty() && next_ >= files_.size()) {
      SetProgress(1.0f);
      Succeed();
    }
  }
  void Abort() override { active_.clear(); }

 private:
  // One file under way: its position in files_, the number of the current try counted from 0, and
  // the request.
  struct Active {
    std::size_t index;
    int attempt;
    std::unique_ptr<Fetch> fetch;
  };

  // Tries alternate between the main and the fallback address.
  std::unique_ptr<Fetch> Start(AssetPackage& package, IRemoteServices& remote, const PackageFile& file, int attempt) {
    const std::string url =
        attempt % 2 == 0 ? remote.GetRemoteMainURL(file.fileName) : remote.GetRemoteFallbackURL(file.fileName);
    return std::make_unique<Fetch>(Access::System(package).Http(), url, timeout_);
  }

  // Clearing the list first cancels the other requests. Files already stored remain in the cache,
  // so a later downloader skips them if they still match.
  void Stop(std::string error) {
    active_.clear();
    Fail(std::move(error));
  }

  int maxNumber_;
  int tryAgain_;
  int timeout_;
  // The first file not yet started; those before it are either active or done.
  std::size_t next_ = 0;
  std::vector<Active> active_;
};

// ---- Raw files ----

class RawFileOp final : public RawFileOperation, PackageOperationBase {
 public:
  RawFileOp(std::shared_ptr<AssetPackage> package, std::string address)
      : PackageOperationBase(std::move(package)), address_(std::move(address)) {}

 protected:
  void Update() override {
    auto package = Lock();
    if (!package) return Fail("package destroyed");
    // Once a request is under way, the search below is not repeated; the entry and addresses
    // chosen then stay in use.
    if (fetch_) return Await(*package);
    status_ = EOperationStatus::Processing;
    const PackageManifest* manifest = package->ActiveManifest();
    if (manifest == nullptr) return Fail("[" + package->PackageName() + "] is not initialised");
    const PackageFile* found = manifest->FindByAddress(address_);
    if (found == nullptr) return Fail("[" + package->PackageName() + "] has no file at " + address_);
    // Copied, because a manifest update may replace the manifest while this load waits for the
    // network.
    file_ = *found;
    const InitializeParameters& params = Access::Parameters(*package);
    const bool buildin = IsBuildinFile(*package, params, file_);
    const std::string buildinLocation = BuildinLocation(*package, params, file_.fileName);

    std::string why;
    // A built-in file in a local folder is final: if it is missing or differs from the manifest,
    // the load fails without trying the cache or the host.
    if (buildin && !IsRemoteRoot(buildinLocation)) {
      auto bytes = ReadWholeFile(buildinLocation);
      if (!bytes) return Fail("cannot read " + buildinLocation);
      why = CheckAgainst(file_, *bytes);
      if (!why.empty()) return Fail("refused " + buildinLocation + ": " + why);
      return Deliver(std::move(*bytes));
    }
    // Only the host mode looks in the download cache, and Await stores fetched files for that mode
    // alone.
    if (std::holds_alternative<HostPlayModeParameters>(params)) {
      const fs::path cached = fs::path(package->CacheFolder()) / file_.fileName;
      if (auto bytes = ReadWholeFile(cached)) {
        if (CheckAgainst(file_, *bytes).empty()) return Deliver(std::move(*bytes));
        std::error_code ec;
        fs::remove(cached, ec);  // stale or damaged: fetched again below
      }
    }
    auto remote = RemoteOf(params);
    urls_.clear();
    // Reached only when the built-in root is an address, since a local one has returned above. It
    // is tried before the main and fallback addresses of the host.
    if (buildin) urls_.push_back(buildinLocation);
    if (remote) {
      urls_.push_back(remote->GetRemoteMainURL(file_.fileName));
      urls_.push_back(remote->GetRemoteFallbackURL(file_.fileName));
    }
    if (urls_.empty()) return Fail("[" + package->PackageName() + "] cannot reach " + file_.fileName);
    fetch_ = std::make_unique<Fetch>(Access::System(*package).Http(), urls_[0], 60);
  }
  void Abort() override { fetch_.reset(); }

 public:
  // One step in the caller's frame; a load that needs the network ends failed.
  void RunOnDevice() {
    Update();
    // No fetch means that the step has already delivered the file or failed. Otherwise the request
    // it started is cancelled by the reset, and the load fails.
    if (!fetch_) return;
    fetch_.reset();
    Fail(address_ + " is not on the device");
  }

 private:
  void Await(AssetPackage& package) {
    HttpResponse response;
    if (!fetch_->Poll(response)) return;
    fetch_.reset();
    std::string why = response.Ok() ? CheckAgainst(file_, response.body) : response.error;
    if (why.empty()) {
      // The result of the write is ignored on purpose of delivery: the checked bytes are in
      // memory, and a file that could not be stored is merely fetched again next time.
      if (std::holds_alternative<HostPlayModeParameters>(Access::Parameters(package))) {
        std::string error;
        WriteWholeFile(fs::path(package.CacheFolder()) / file_.fileName, response.body, &error);
      }
      return Deliver(std::move(response.body));
    }
    // Each address gets one try. With three of them the index goes from 0 to 1 to 2, and a third
    // failure makes it 3 and ends the load.
    if (++urlIndex_ < urls_.size()) {
      fetch_ = std::make_unique<Fetch>(Access::System(package).Http(), urls_[urlIndex_], 60);
      return;
    }
    NoteFailedRequest(urls_.back(), response.status);
    Fail("Failed to load " + file_.fileName + " : " + why);
  }

  // Registers the bytes with the asset manager under the address and then loads them back by it,
  // which yields the counted handle. The handle is set before Succeed, so a waiting task can use
  // it.
  void Deliver(std::string bytes) {
    AssetManager& assets = AssetManager::Current();
    assets.RegisterRawFile(address_, std::move(bytes));
    handle_ = assets.LoadRawFile(address_);
    if (!handle_) return Fail("cannot register " + address_);
    Succeed();
  }

  std::string address_;
  PackageFile file_;
  std::vector<std::string> urls_;
  std::size_t urlIndex_ = 0;
  std::unique_ptr<Fetch> fetch_;
};

// An operation that has already failed, stepped once so that it ends in a frame.
class FailedInitOp final : public InitializationOperation {
 public:
  explicit FailedInitOp(std::string error) : error_(std::move(error)) {}

 protected:
  void Update() override { Fail(error_); }

 private:
  // Separate from the private error_ of the base class, which is filled only when Fail runs.
  std::string error_;
};

}  // namespace detail_AssetPackage

const char* PlayModeName(EPlayMode mode) {
  switch (mode) {
    case EPlayMode::EditorSimulateMode:
      return "EditorSimulateMode";
    case EPlayMode::OfflinePlayMode:
      return "OfflinePlayMode";
    case EPlayMode::HostPlayMode:
      return "HostPlayMode";
    case EPlayMode::WebPlayMode:
      return "WebPlayMode";
  }
  // Reached only by a value outside the enumerators, for example one made by a cast.
  return "Unknown";
}

void AssetOperation::Succeed() {
  // The guard makes the first ending final: a later Succeed or Fail changes neither the status nor
  // the error and does not call Complete again.
  if (IsFinished()) return;
  status_ = EOperationStatus::Succeed;
  progress_ = 1.0f;
  Complete();
}

void AssetOperation::Fail(std::string error) {
  if (IsFinished()) return;
  status_ = EOperationStatus::Failed;
  // An empty reason is replaced, so a failed operation always has a text in Error().
  error_ = error.empty() ? "Unknown error" : std::move(error);
  Complete();
}

// Keeps a reference to the system, which must therefore outlive the package.
AssetPackage::AssetPackage(AssetPackageSystem& system, std::string name) : system_(system), name_(std::move(name)) {}

AssetPackage::~AssetPackage() = default;

std::shared_ptr<InitializationOperation> AssetPackage::InitializeAsync(InitializeParameters parameters) {
  std::shared_ptr<InitializationOperation> op;
  // Only the first call starts an initialisation. The flag is set before the outcome is known and
  // is not reset here, so every later call gets an operation that fails.
  if (initStarted_) {
    op = std::make_shared<detail_AssetPackage::FailedInitOp>("[" + name_ + "] is already initialised");
  } else {
    initStarted_ = true;
    parameters_ = std::move(parameters);
    // Takes the position of the held variant alternative as the mode, so the alternatives of
    // InitializeParameters must stay in the same order as the enumerators of EPlayMode.
    playMode_ = static_cast<EPlayMode>(parameters_.index());
    // shared_from_this needs the package to be owned by a shared_ptr already; the same holds for
    // the other methods that create operations.
    op = std::make_shared<detail_AssetPackage::InitOp>(shared_from_this());
  }
  system_.StartOperation(op);
  return op;
}

std::string AssetPackage::GetPackageVersion() const { return manifest_ ? manifest_->packageVersion : std::string(); }

bool AssetPackage::CheckLocationValid(std::string_view address) const {
  return manifest_ && manifest_->FindByAddress(address) != nullptr;
}

std::shared_ptr<RequestPackageVersionOperation> AssetPackage::RequestPackageVersionAsync(bool appendTimeTicks,
                                                                                         int timeoutSeconds) {
  auto op = std::make_shared<detail_AssetPackage::VersionOp>(shared_from_this(), appendTimeTicks, timeoutSeconds);
  system_.StartOperation(op);
  return op;
}

std::shared_ptr<UpdatePackageManifestOperation> AssetPackage::UpdatePackageManifestAsync(std::string packageVersion,
                                                                                         bool autoSaveVersion,
                                                                                         int timeoutSeconds) {
  auto op = std::make_shared<detail_AssetPackage::ManifestOp>(shared_from_this(), std::move(packageVersion), autoSaveVersion,
                                                              timeoutSeconds);
  system_.StartOperation(op);
  return op;
}

std::shared_ptr<ResourceDownloaderOperation> AssetPackage::CreateResourceDownloader(int downloadingMaxNumber, int failedTryAgain,
                                                                                    int timeoutSeconds) {
  // The list is settled in this call. After a manifest update a new downloader is needed, and
  // without a manifest the list stays empty.
  std::vector<PackageFile> needed;
  if (manifest_) {
    for (const PackageFile& f : manifest_->files) {
      if (detail_AssetPackage::IsBuildinFile(*this, parameters_, f)) continue;
      // Reads and hashes each cached file of matching size within this call, so its cost grows
      // with the cache. The cheaper built-in test comes first for that reason.
      if (detail_AssetPackage::HasValidCacheFile(*this, f)) continue;
      needed.push_back(f);
    }
  }
  auto op = std::make_shared<detail_AssetPackage::DownloaderOp>(shared_from_this(), std::move(needed), downloadingMaxNumber,
                                                                failedTryAgain, timeoutSeconds);
  system_.StartOperation(op);
  return op;
}

std::shared_ptr<RawFileOperation> AssetPackage::LoadRawFileAsync(std::string address) {
  auto op = std::make_shared<detail_AssetPackage::RawFileOp>(shared_from_this(), std::move(address));
  system_.StartOperation(op);
  return op;
}

std::shared_ptr<RawFileOperation> AssetPackage::LoadRawFileSync(std::string address) {
  auto op = std::make_shared<detail_AssetPackage::RawFileOp>(shared_from_this(), std::move(address));
  // The operation is not given to the system. This one step always finishes it, so the caller can
  // read the status and the handle at once.
  op->RunOnDevice();
  return op;
}

int AssetPackage::UnloadUnusedAssets() { return AssetManager::Current().UnloadUnusedAssets(); }

// For a package "Base" this is "AssetCache/Base" under the persistent data path. The name keeps
// the files of different packages apart.
std::string AssetPackage::CacheFolder() const {
  return (fs::path(Application::PersistentDataPath()) / "AssetCache" / name_).string();
}

}  // namespace platform
