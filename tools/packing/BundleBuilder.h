// Builds a bundle body (files, then the file index) as data::BinaryBundle reads it;
// the table packer uses it to pack the data bundle, tests to make fixtures.
//
//   packing::BundleBuilder b;
//   b.Add("Item.csv", itemBytes);
//   std::vector<std::uint8_t> gz = packing::Gzip(b.Build());
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace packing {

class BundleBuilder {
 public:
  // Appends a file; names keep their case (the reader lower-cases extensions).
  void Add(std::string_view name, std::span<const std::uint8_t> bytes);

  // The body: int32 index size, the files in the order added, the index.
  std::vector<std::uint8_t> Build() const;

  std::size_t FileCount() const { return names_.size(); }

 private:
  std::vector<std::string> names_;
  std::vector<std::vector<std::uint8_t>> contents_;
};

}  // namespace packing
