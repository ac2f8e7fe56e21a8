/*
 * Turns the index at the tail of a bundle body into file entries: the first int32 gives the
 * index's size, and the entries fill exactly that many bytes at the end.
 */
#include "data/BundleFileHelper.h"

#include <stdexcept>
#include <string>

#include "core/BinaryReader.h"
#include "data/BinarySerialization.h"
#include "data/BundleFilesManager.h"

namespace data {

void BundleFileHelper::Deserialize(std::vector<IndependentFile>* fileResult, std::span<const std::uint8_t> body) {
  if (fileResult == nullptr) return;
  fileResult->clear();
  core::BinaryReader reader(body);
  const std::int32_t indexSize = reader.ReadInt32();
  // ReadInt32 has already taken four bytes, so the subtraction cannot wrap.
  if (indexSize < 0 || static_cast<std::uint64_t>(indexSize) > body.size() - 4) {
    throw std::runtime_error("index size " + std::to_string(indexSize) + " does not fit a body of " +
                             std::to_string(body.size()) + " bytes");
  }
  // A body of 100 bytes with an index of 30 starts its entries at 70.
  reader.SetPosition(body.size() - static_cast<std::size_t>(indexSize));
  // No entry count is stored; the end of the body stops the loop.
  while (reader.Position() < body.size()) {
    IndependentFile f;
    f.fileName = BinarySerialization::ReadString(reader);
    f.offset = reader.ReadInt32();
    f.length = reader.ReadInt32();
    f.isBin = true;
    fileResult->push_back(std::move(f));
  }
}

std::optional<ReadStream> BundleFileHelper::GetFileSteam(std::string_view f) {
  return BundleFilesManager::Instance().GetFileSteam(f);
}

}  // namespace data
