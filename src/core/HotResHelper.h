// The hot update of the default asset package: ask the asset host for its
// current package version, decide whether it differs from the local one, then
// fetch that version's manifest and download the files the device lacks (10 at
// a time, each failed file tried again up to 3 times).
//
//   std::optional<std::string> version = co_await core::HotResHelper::ReqWebVersion();
//   if (core::HotResHelper::CheckVersionToUpdate(version)) {
//     std::optional<std::string> error = co_await core::HotResHelper::StartUpdate(*version, nullptr);
//     if (!error) ReloadBootScene();
//   }
#pragma once

#include <optional>
#include <string>

#include "platform/assets/AssetOperation.h"
#include "platform/tasks/Task.h"

namespace core {

class HotResHelper {
 public:
  static constexpr int DownloadingMaxNumber = 10;
  static constexpr int FailedTryAgain = 3;
  static constexpr int TimeoutSeconds = 60;

  // The version the asset host offers; none when the query fails or times out.
  static platform::Task<std::optional<std::string>> ReqWebVersion();
  // True for a non-empty version that differs from the default package's (false without one).
  static bool CheckVersionToUpdate(const std::optional<std::string>& version);
  // None on success, otherwise the error text.
  static platform::Task<std::optional<std::string>> StartUpdate(
      std::string newVersion, platform::ResourceDownloaderOperation::ProgressCallback OnProgress);
};

}  // namespace core
