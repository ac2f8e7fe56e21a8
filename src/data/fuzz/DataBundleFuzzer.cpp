// Feeds arbitrary bytes to the data bundle reader, as a gzip stream or as a
// plain body (the first byte picks), and opens every file its index names
// through the file manager, inflating each as the graph files are read. A
// bundle that does not parse must hold no files; one that parses must give
// each file's bytes inside its body, and those files packed again must parse
// to the same index and the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "FuzzTables.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"
#include "data/LZ4Helper.h"
#include "data/RetiredRows.h"
#include "packing/BundleBuilder.h"

namespace {

// What a hostile bundle or entry may inflate to here; the client's cap is larger,
// the promise (a refusal past the cap) the same.
constexpr std::size_t kMaxInflated = std::size_t{1} << 20;

// Every readable file by name; traps on a stream that leaves the body.
std::map<std::string, std::vector<std::uint8_t>> ReadFiles(data::BinaryBundle& bundle) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  const auto body = bundle.BinData();
  for (const auto& [key, entry] : bundle.Files()) {
    auto stream = bundle.GetFileSteam(key);
    if (!stream) continue;
    if (stream->Data() < body.data() || stream->Data() + stream->Length() > body.data() + body.size()) {
      __builtin_trap();
    }
    files.emplace(entry->fileName, std::vector<std::uint8_t>(stream->Bytes().begin(), stream->Bytes().end()));
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  data::fuzzing::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Nothing holds the rows of the last input's tables: what their reloads kept goes now.
  data::RetiredRows::FreeAll();
  if (size == 0) return 0;
  const bool zip = (data[0] & 1) != 0;
  data::BinaryBundle bundle("fuzz", zip);
  bundle.SetMaxInflatedSize(kMaxInflated);
  bundle.LoadBin("data_data", std::vector<std::uint8_t>(data + 1, data + size), true);
  if (!bundle.IsBinLoaded()) __builtin_trap();
  if (zip && bundle.BinData().size() > std::max(kMaxInflated, size)) __builtin_trap();

  const auto files = ReadFiles(bundle);

  // The file manager's view of the same bundle: by name, and inflated.
  data::BundleFilesManager manager(bundle);
  manager.Init("", true);
  for (const auto& [name, bytes] : files) {
    auto f = manager.GetFile(data::BinaryBundle::FileKey(name));
    if (f == nullptr) __builtin_trap();
    auto stream = manager.GetFileSteam(*f);
    if (!stream || stream->Length() != bytes.size()) __builtin_trap();
    try {
      const auto inflated = data::LZ4Helper::Decompress(stream->Bytes(), kMaxInflated);
      if (inflated.size() > kMaxInflated) __builtin_trap();
    } catch (const std::exception&) {
    }
  }

  // Packed again, the readable files make a bundle with the same files.
  if (files.empty()) return 0;
  packing::BundleBuilder builder;
  for (const auto& [name, bytes] : files) builder.Add(name, bytes);
  data::BinaryBundle again("again", false);
  again.LoadBin("data_data", builder.Build(), true);
  if (again.Files().size() != files.size() || ReadFiles(again) != files) __builtin_trap();
  return 0;
}
