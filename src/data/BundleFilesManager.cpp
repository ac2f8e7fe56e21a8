/*
 * Resolves data file names to entries and streams, from bundles or from a folder on disk depending
 * on the mode set by Init. GetFile looks in the map in force and, in loose mode, probes the disk
 * and remembers what it finds. GetFileSteam builds on it and in bundle mode falls back to a named
 * bundle, and GetFileContent copies or inflates the stream's bytes. The manager refers to the
 * default bundle without owning it, so that bundle must outlive it.
 */
#include "data/BundleFilesManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/Log.h"
#include "data/LZ4Helper.h"

namespace data {

namespace detail_BundleFilesManager {

// The error_code overload makes a missing or unreadable path false instead of an exception.
bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error(p.string() + " Not Found!");
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace detail_BundleFilesManager

BundleFilesManager& BundleFilesManager::Instance() {
  static BundleFilesManager manager(BinaryBundle::Default());
  return manager;
}

BundleFilesManager::BundleFilesManager(BinaryBundle& defaultBundle) : default_(defaultBundle) {}

// Entries and named bundles registered earlier stay until Clear().
void BundleFilesManager::Init(std::string editorRootPath, bool useBin) {
  editorRootPath_ = std::move(editorRootPath);
  editorFSMRootPath_ = (std::filesystem::path(editorRootPath_) / BlueprintsFolder).string();
  useBin_ = useBin;
}

bool BundleFilesManager::IsSafeRelativePath(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  if (name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
  std::size_t start = 0;
  // Compares whole parts, so "a/.." is refused while "..hidden" passes. With <=, an empty part
  // after a trailing separator is still visited, and start then moves past the end.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::shared_ptr<IndependentFile> BundleFilesManager::GetFile(std::string_view fileName) {
  using namespace detail_BundleFilesManager;
  const FileMap& dict = FileDict();
  if (auto it = dict.find(fileName); it != dict.end()) return it->second;
  // A bundle's file list is complete, so a miss is final here; only loose mode goes on to the
  // disk.
  if (useBin_) return nullptr;

  if (!IsSafeRelativePath(fileName)) {
    core::Log::Error("[BundleFiles] GetFile refused " + std::string(fileName) + ": not a relative path inside the data folder");
    return nullptr;
  }
  auto entry = std::make_shared<IndependentFile>();
  entry->fileName = std::string(fileName);
  // The data folder wins over its Blueprints subfolder when both hold the name.
  if (IsFile(std::filesystem::path(editorRootPath_) / fileName)) {
    entry->editorpath = std::string(fileName);
  } else if (IsFile(std::filesystem::path(editorFSMRootPath_) / fileName)) {
    entry->editorpath = std::string(BlueprintsFolder) + "/" + std::string(fileName);
  } else {
    return nullptr;
  }
  // Later lookups return this same entry without touching the disk.
  files_.emplace(std::string(fileName), entry);
  return entry;
}

std::optional<ReadStream> BundleFilesManager::GetFileSteam(IndependentFile& f) {
  // Counted before opening, so an attempt that throws counts too.
  ++f.refCnt;
  // By the index key: an entry stored as "Item.CSV" is registered as "Item.csv".
  if (useBin_) return default_.GetFileSteam(BinaryBundle::FileKey(f.fileName));
  const std::filesystem::path path = std::filesystem::path(editorRootPath_) / f.editorpath;
  if (!detail_BundleFilesManager::IsFile(path)) throw std::runtime_error(path.string() + " Not Found!");
  return ReadStream::FromBytes(detail_BundleFilesManager::ReadWholeFile(path)).Named(f.fileName);
}

std::optional<ReadStream> BundleFilesManager::GetFileSteam(std::string_view relPathFileName) {
  if (auto f = GetFile(relPathFileName)) return GetFileSteam(*f);
  if (!useBin_) return std::nullopt;
  // Splits at the last slash: "A/B/c.csv" means file "c.csv" in bundle "A/B".
  const std::size_t slash = relPathFileName.find_last_of('/');
  if (slash == std::string_view::npos || slash == 0) return std::nullopt;
  const std::string_view folder = relPathFileName.substr(0, slash);
  // An unknown folder gets a new bundle registered here, with nothing loaded into it yet.
  return GetBundles(folder, false)->GetFileSteam(relPathFileName.substr(slash + 1));
}

std::vector<std::uint8_t> BundleFilesManager::GetFileContent(std::string_view fileName, bool unzip) {
  std::optional<ReadStream> stream = GetFileSteam(fileName);
  if (!stream) throw std::runtime_error("[BundleFiles] GetFileContent " + std::string(fileName) + " not found");
  // Loose files are returned as they are, even when `unzip` is set.
  if (unzip && useBin_) return LZ4Helper::Decompress(stream->Bytes());
  return std::vector<std::uint8_t>(stream->Bytes().begin(), stream->Bytes().end());
}

std::shared_ptr<BinaryBundle> BundleFilesManager::GetBundles(std::string_view bundleName, bool zip) {
  // For a bundle that already exists, `zip` has no effect.
  if (auto it = bundles_.find(bundleName); it != bundles_.end()) return it->second;
  auto bundle = std::make_shared<BinaryBundle>(std::string(bundleName), zip);
  bundles_.emplace(std::string(bundleName), bundle);
  return bundle;
}

void BundleFilesManager::Clear() {
  files_.clear();
  bundles_.clear();
}

}  // namespace data
