// Compresses bytes into one gzip member (RFC 1952), the form data::LZ4Helper inflates: the table
// and graph packers compress the bundles they write with it, tests their bundle fixtures.
//
//   std::vector<std::uint8_t> gz = packing::Gzip(body);
//
// Throws std::runtime_error when the deflater fails or the input passes 4 GiB.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace packing {

std::vector<std::uint8_t> Gzip(std::span<const std::uint8_t> bytes, int level = 6);

}  // namespace packing
