// Random valid encodings of a message class, for cross-checks and property
// tests of the codec: every required field at least once, other fields at
// random, in random order, now and then a field twice (the last value wins,
// embedded messages merge), repeated numeric fields now and then packed,
// enumeration values from their lists, finite floating-point values, nesting
// down to a depth limit. Such bytes are also valid input for libprotobuf.
//
//   std::mt19937_64 rng(7);
//   auto bytes = pbproto::testing::RandomEncoding(pbproto::PlayerInfo::kDescriptor, rng);
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "net/messages/Descriptor.h"

namespace pbproto::testing {

std::vector<std::uint8_t> RandomEncoding(const MessageDescriptor& d, std::mt19937_64& rng, int maxDepth = 3);

// The path of the descriptor set (protoc's output) of the schema and the test schema.
const char* DescriptorSetPath();

}  // namespace pbproto::testing
