// The one lookup object for data files: in bundle mode the files of the default
// bundle (and of named bundles such as the per-hero graph bundles), in loose
// mode the files of a development folder on disk (CSV text).
//
//   auto& files = data::BundleFilesManager::Instance();
//   files.Init("/path/to/tables", /*useBin=*/true);
//   if (auto f = files.GetFile("Item.csv")) { auto s = files.GetFileSteam(*f); ... }
//
// Loose mode refuses names that could leave the data folder (an absolute path,
// a ".." part): they are logged and not found.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/BinaryBundle.h"
#include "data/IndependentFile.h"
#include "data/ReadStream.h"

namespace data {

class BundleFilesManager {
 public:
  static constexpr std::string_view BlueprintsFolder = "Blueprints";
  static constexpr std::string_view Grid = "Grid";

  // The process's manager, over BinaryBundle::Default().
  static BundleFilesManager& Instance();

  // A manager over `defaultBundle` (tests make their own).
  explicit BundleFilesManager(BinaryBundle& defaultBundle);

  // Sets the loose folder (and its "Blueprints" folder) and the mode.
  void Init(std::string editorRootPath, bool useBin);

  // The entry of `fileName`, or null. Loose mode creates entries on first lookup.
  std::shared_ptr<IndependentFile> GetFile(std::string_view fileName);

  // A stream over a known entry. Loose mode reads the file; a file gone from
  // disk throws std::runtime_error(path + " Not Found!").
  std::optional<ReadStream> GetFileSteam(IndependentFile& f);

  // A stream by relative name: the default bundle (or loose folder) first; in
  // bundle mode then the bundle named like the folder part, by the file part.
  std::optional<ReadStream> GetFileSteam(std::string_view relPathFileName);

  bool Contains(std::string_view fileName) { return GetFileSteam(fileName).has_value(); }

  // The file's bytes, gzip-inflated when `unzip` in bundle mode. Throws
  // std::runtime_error for a name that cannot be found.
  std::vector<std::uint8_t> GetFileContent(std::string_view fileName, bool unzip);

  // The named bundle, created with `zip` and registered on first request.
  std::shared_ptr<BinaryBundle> GetBundles(std::string_view bundleName, bool zip);

  // Forgets loose entries and named bundles (the default bundle is untouched).
  void Clear();

  bool UseBin() const { return useBin_; }
  const std::string& EditorRootPath() const { return editorRootPath_; }
  const std::string& EditorFSMRootPath() const { return editorFSMRootPath_; }
  // The map in force: the default bundle's files in bundle mode, the loose entries otherwise.
  const FileMap& FileDict() const { return useBin_ ? default_.Files() : files_; }

  // True for a relative name that stays inside the folder it is joined to.
  static bool IsSafeRelativePath(std::string_view name);

 private:
  BinaryBundle& default_;
  bool useBin_ = true;  // the shipped client always reads bundles
  std::string editorRootPath_;
  std::string editorFSMRootPath_;
  FileMap files_;
  std::unordered_map<std::string, std::shared_ptr<BinaryBundle>, TransparentStringHash, std::equal_to<>> bundles_;
};

}  // namespace data
