// The asynchronous operations of asset packages: initialisation, the version
// query and the manifest update against the asset host, the downloader of the
// files a manifest needs, and raw-file loads. Each is an engine AsyncOperation
// stepped once per frame by the AssetPackageSystem (within its time slice), so a
// task awaits it with platform::WaitFor and reads Status() and Error() after.
//
//   auto op = package->RequestPackageVersionAsync(true, 60);
//   co_await platform::WaitFor(op);
//   if (op->Status() == platform::EOperationStatus::Succeed) Use(op->PackageVersion());
//
// Every operation ends exactly once, with Succeed or Failed; an operation of a
// package that is destroyed meanwhile fails ("package destroyed").
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/PackageManifest.h"
#include "platform/engine/AsyncOperation.h"

namespace platform {

class AssetPackage;
class AssetPackageSystem;

enum class EOperationStatus { None, Processing, Succeed, Failed };

class AssetOperation : public AsyncOperation {
 public:
  virtual ~AssetOperation() = default;

  EOperationStatus Status() const { return status_; }
  // Why the operation failed; empty otherwise.
  const std::string& Error() const { return error_; }
  // When it failed on a request to the asset host: the address asked last and the answer's
  // status code (0 when no answer came: refused, timed out, unreachable). Empty and 0 otherwise.
  const std::string& FailedAddress() const { return failedAddress_; }
  int FailedStatus() const { return failedStatus_; }
  // 0 to 1.
  float GetProgress() const { return progress_; }
  bool IsFinished() const { return status_ == EOperationStatus::Succeed || status_ == EOperationStatus::Failed; }

 protected:
  friend class AssetPackageSystem;

  // One step; called every frame until the operation finishes.
  virtual void Update() = 0;
  // Called when the system drops the operation unfinished (shutdown).
  virtual void Abort() {}

  void Succeed();
  void Fail(std::string error);
  // Notes the request that failed, before Fail.
  void NoteFailedRequest(std::string address, int status) {
    failedAddress_ = std::move(address);
    failedStatus_ = status;
  }
  void SetProgress(float p) { progress_ = p; }

  EOperationStatus status_ = EOperationStatus::None;

 private:
  std::string error_;
  std::string failedAddress_;
  int failedStatus_ = 0;
  float progress_ = 0.0f;
};

class InitializationOperation : public AssetOperation {
 public:
  // The version of the manifest the package started with ("" until it succeeded).
  const std::string& PackageVersion() const { return version_; }

 protected:
  std::string version_;
};

class RequestPackageVersionOperation : public AssetOperation {
 public:
  // The version text the asset host offers ("" unless it succeeded).
  const std::string& PackageVersion() const { return version_; }

 protected:
  std::string version_;
};

class UpdatePackageManifestOperation : public AssetOperation {};

// Downloads every file of the package's manifest that the device lacks (neither
// built in nor in the download cache with the manifest's size and hash), up to
// `downloadingMaxNumber` at a time, each failed file tried again up to
// `failedTryAgain` times. A file is checked against the manifest (size, then
// MD5) before it enters the cache; one that differs counts as a failed try. The
// first file that runs out of tries fails the whole download (the others stop).
class ResourceDownloaderOperation : public AssetOperation {
 public:
  // (total files, files done, total bytes, bytes done), called as files finish.
  using ProgressCallback =
      std::function<void(int totalCount, int currentCount, std::int64_t totalBytes, std::int64_t currentBytes)>;

  int TotalDownloadCount() const { return static_cast<int>(files_.size()); }
  std::int64_t TotalDownloadBytes() const { return totalBytes_; }
  int CurrentDownloadCount() const { return doneCount_; }
  std::int64_t CurrentDownloadBytes() const { return doneBytes_; }
  // The files to fetch, in manifest order.
  const std::vector<PackageFile>& Files() const { return files_; }

  ProgressCallback OnDownloadProgressCallback;

  // Starts the downloads (nothing happens before). An empty list succeeds at the next step.
  virtual void BeginDownload() = 0;

 protected:
  std::vector<PackageFile> files_;
  std::int64_t totalBytes_ = 0;
  int doneCount_ = 0;
  std::int64_t doneBytes_ = 0;
};

// A raw file of the package by its address: read from the built-in folder or the
// download cache, or fetched from the asset host, and checked against the
// manifest before it is handed out.
class RawFileOperation : public AssetOperation {
 public:
  // The counted handle of the loaded file (null unless it succeeded).
  const std::shared_ptr<AssetHandle>& Handle() const { return handle_; }

 protected:
  std::shared_ptr<AssetHandle> handle_;
};

}  // namespace platform
