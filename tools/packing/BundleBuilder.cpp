/*
 * Names and contents sit in two parallel lists, entry i of each being the same file, and Build
 * lays them out without changing them.
 */
#include "packing/BundleBuilder.h"

#include <stdexcept>

#include "core/BinaryWriter.h"
#include "data/BinarySerialization.h"

namespace packing {

void BundleBuilder::Add(std::string_view name, std::span<const std::uint8_t> bytes) {
  names_.emplace_back(name);
  contents_.emplace_back(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> BundleBuilder::Build() const {
  // Four bytes are held for the index size, so the first file starts at offset 4 and, if 10 bytes
  // long, the next at 14.
  std::vector<std::uint8_t> body(4, 0);
  std::vector<std::int32_t> offsets;
  for (const auto& c : contents_) {
    // Keeps every offset and size within int32.
    if (body.size() + c.size() > 0x7FFFFFFF) throw std::length_error("bundle body exceeds 2 GiB");
    offsets.push_back(static_cast<std::int32_t>(body.size()));
    body.insert(body.end(), c.begin(), c.end());
  }
  core::BinaryWriter index;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    data::BinarySerialization::WriteString(index, names_[i]);
    index.WriteInt32(offsets[i]);
    index.WriteInt32(static_cast<std::int32_t>(contents_[i].size()));
  }
  const std::vector<std::uint8_t>& indexBytes = index.Data();
  const std::uint32_t n = static_cast<std::uint32_t>(indexBytes.size());
  // Low byte first: 300 becomes 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i) body[i] = static_cast<std::uint8_t>(n >> (8 * i));
  body.insert(body.end(), indexBytes.begin(), indexBytes.end());
  return body;
}

}  // namespace packing
