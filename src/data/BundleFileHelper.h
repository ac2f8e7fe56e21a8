// Reads the file index at the end of a bundle body, and offers the stream
// shortcut of the file manager.
//
//   std::vector<data::IndependentFile> entries;
//   data::BundleFileHelper::Deserialize(&entries, body);
//
// Throws std::runtime_error on an index that does not fit the body (index size
// out of range, truncated entry). Entry ranges are checked when a file is opened.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/IndependentFile.h"
#include "data/ReadStream.h"

namespace data {

class BundleFileHelper {
 public:
  // Clears `fileResult` (nothing happens when it is null) and appends one entry
  // per index entry of `body`, in index order, each with isBin true.
  static void Deserialize(std::vector<IndependentFile>* fileResult, std::span<const std::uint8_t> body);

  // BundleFilesManager::Instance().GetFileSteam(f).
  static std::optional<ReadStream> GetFileSteam(std::string_view f);
};

}  // namespace data
