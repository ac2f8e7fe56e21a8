/*
 * Holds one bundle body in memory and hands out streams over the files inside it. LoadBin takes
 * the raw bytes, ParseBundleBin inflates them if the bundle is zipped and builds the file index,
 * and GetFileSteam looks a name up and returns a view into the body. The body's bytes and their
 * owner are kept as a pair and must change together, since streams share that owner.
 */
#include "data/BinaryBundle.h"

#include <stdexcept>
#include <utility>

#include "core/Log.h"
#include "data/BundleFileHelper.h"

namespace data {

namespace detail_BinaryBundle {
const char* BoolText(bool b) { return b ? "True" : "False"; }
}  // namespace detail_BinaryBundle

BinaryBundle::BinaryBundle(std::string name, bool zip) : name_(std::move(name)), zip_(zip) {}

BinaryBundle& BinaryBundle::Default() {
  static BinaryBundle bundle("Default", true);
  return bundle;
}

std::span<const std::uint8_t> BinaryBundle::BinData() const { return binData_; }

// Lowers the extension only: "UI/Icon.PNG" becomes "UI/Icon.png". A dot in a folder name, as in
// "v1.2/readme", or at the very end is no extension.
std::string BinaryBundle::FileKey(std::string_view name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  std::string key(name);
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot + 1 == name.size()) {
    return key;  // no extension: the name is its own key
  }
  const std::string ext(name.substr(dot));
  std::string lower = ext;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (lower == ext) return key;
  // Replaces each occurrence of the extension's text, not just the last: "a.PNG.PNG" becomes
  // "a.png.png". Both forms have the same length, so stepping by that length continues right after
  // the replaced part.
  for (std::size_t at = key.find(ext); at != std::string::npos; at = key.find(ext, at + ext.size())) {
    key.replace(at, ext.size(), lower);
  }
  return key;
}

void BinaryBundle::LoadBin(std::string_view fileName, std::vector<std::uint8_t> raw, bool parseBin) {
  // The first body stays; a later call drops its bytes without a log line.
  if (binOwner_) return;
  auto held = std::make_shared<const std::vector<std::uint8_t>>(std::move(raw));
  // The span points into the vector owned by `held`, which stays put on the heap when the pointer
  // is moved in the next step.
  binData_ = std::span<const std::uint8_t>(*held);
  binOwner_ = std::move(held);
  if (parseBin) ParseBundleBin();
  core::Log::Info("[BundleFiles] LoadBundleBin " + std::string(fileName) + " count:" + std::to_string(binData_.size()));
}

void BinaryBundle::ParseBundleBin() {
  using detail_BinaryBundle::BoolText;
  if (!binOwner_) return;
  try {
    // Work goes on in locals, so a failure leaves the members as they were: the raw body is still
    // held and the old index stands.
    std::shared_ptr<const void> owner = binOwner_;
    std::span<const std::uint8_t> body = binData_;
    if (zip_) {
      LZ4Helper::Inflated inflated = LZ4Helper::DecompressShared(binData_, maxInflated_);
      owner = std::move(inflated.owner);
      body = inflated.bytes;
    }
    std::vector<IndependentFile> entries;
    BundleFileHelper::Deserialize(&entries, body);
    FileMap files;
    files.reserve(entries.size());
    for (IndependentFile& e : entries) {
      // The key has to be taken before `e` is moved into its entry.
      std::string key = FileKey(e.fileName);
      auto entry = std::make_shared<IndependentFile>(std::move(e));
      // Names that differ only in the case of their extension, such as "a.PNG" and "a.png", share
      // a key, and that refuses the whole body. `key` is passed as a copy, so it is still there
      // for the message.
      if (!files.emplace(key, std::move(entry)).second) {
        throw std::runtime_error("duplicate file key " + key);
      }
    }
    // Commit only a body whose index was read completely.
    binOwner_ = std::move(owner);
    binData_ = body;
    files_ = std::move(files);
    core::Log::Info(std::string("[BundleFiles] LoadBundleBin  count: ") + BoolText(zip_) + " " + std::to_string(binData_.size()));
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[BinaryBundle] ParseBundleBin error ") + BoolText(zip_) + " " + name_ + " " + e.what());
  }
}

// Asking before a body is loaded throws, while an unknown name or a bad range gives nullopt. The
// name is looked up as given, without going through FileKey.
std::optional<ReadStream> BinaryBundle::GetFileSteam(std::string_view fileName) {
  if (!binOwner_) throw std::logic_error("[" + name_ + "]Must Load Bundle Bin First!");
  auto it = files_.find(fileName);
  if (it == files_.end()) return std::nullopt;
  IndependentFile& f = *it->second;
  ++f.refCnt;
  const std::int64_t begin = f.offset;
  // Summed in 64 bits. With a body of 100 bytes, offset 90 and length 10 end at 100 and pass;
  // length 11 ends at 101 and is refused.
  const std::int64_t end = begin + std::int64_t{f.length};
  if (f.offset < 0 || f.length < 0 || end > static_cast<std::int64_t>(binData_.size())) {
    core::Log::Error("[BinaryBundle] " + name_ + " file " + f.fileName + " range " + std::to_string(f.offset) + "+" +
                     std::to_string(f.length) + " lies outside the body of " + std::to_string(binData_.size()) + " bytes");
    return std::nullopt;
  }
  // The stream shares the body's ownership, so that its bytes stay valid however long it is kept.
  return ReadStream(binOwner_, std::span<const std::uint8_t>(binData_.data() + begin, static_cast<std::size_t>(f.length)));
}

}  // namespace data
