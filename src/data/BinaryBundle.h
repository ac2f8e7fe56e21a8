// One data bundle: a body of files with a file index at its end, held in memory
// for the life of the process, optionally delivered as one gzip stream. Files
// are opened as streams over the body without copying.
//
//   data::BinaryBundle& b = data::BinaryBundle::Default();      // "data_data", gzip
//   b.LoadBin("data_data", std::move(rawBytes), /*parseBin=*/true);
//   if (auto s = b.GetFileSteam("Item.csv")) { ... }
//
// Body layout (little-endian): int32 N (size of the index), the file data, then
// N bytes of index entries up to the end: name (7-bit length, UTF-8), int32
// offset (absolute in the body), int32 length. Entries are keyed by their name
// with the extension lower-cased. A broken body (corrupt or oversized gzip, bad
// index) is logged and leaves the bundle as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/IndependentFile.h"
#include "data/LZ4Helper.h"
#include "data/ReadStream.h"

namespace data {

struct TransparentStringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using FileMap = std::unordered_map<std::string, std::shared_ptr<IndependentFile>, TransparentStringHash, std::equal_to<>>;

class BinaryBundle {
 public:
  BinaryBundle(std::string name, bool zip);

  // The bundle named "Default" (gzip) that holds "data_data"; created on first use.
  static BinaryBundle& Default();

  // Takes the raw asset `fileName` as delivered by the asset system. A bundle
  // that already holds data ignores the call (no parse, no log line).
  void LoadBin(std::string_view fileName, std::vector<std::uint8_t> raw, bool parseBin);

  // Inflates (when zip) and registers the file index. On any error: logs
  // "[BinaryBundle] ParseBundleBin error ..." and changes nothing.
  void ParseBundleBin();

  // A stream over the file's bytes; nullopt for an unknown name or an entry
  // whose range lies outside the body (logged). Throws std::logic_error before
  // the bundle holds data.
  std::optional<ReadStream> GetFileSteam(std::string_view fileName);

  bool IsBinLoaded() const { return binOwner_ != nullptr; }
  const std::string& Name() const { return name_; }
  bool Zip() const { return zip_; }
  const FileMap& Files() const { return files_; }
  std::span<const std::uint8_t> BinData() const;

  // Largest inflated body accepted (a gzip stream that inflates further is refused).
  void SetMaxInflatedSize(std::size_t bytes) { maxInflated_ = bytes; }

  // The index key of a file name: every occurrence of its extension (as the
  // last '.' of the last path part begins it) replaced by its lower-case form.
  static std::string FileKey(std::string_view name);

 private:
  std::string name_;
  bool zip_;
  std::size_t maxInflated_ = LZ4Helper::DefaultMaxOutput;
  // The body (the raw bytes until a gzip bundle is inflated) and what keeps it
  // alive: a vector, or the inflater's buffer, which is not zeroed first.
  std::shared_ptr<const void> binOwner_;
  std::span<const std::uint8_t> binData_;
  FileMap files_;
};

}  // namespace data
