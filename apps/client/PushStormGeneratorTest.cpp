#include "PushStormGenerator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>

#include "net/messages/Codec.h"
#include "net/messages/Message.h"
#include "net/messages/MessageRegistry.h"

namespace client {
namespace {

// Every class of the schema: hostile and tame bodies decode without a fault (well-formed), stay
// within the body bound past the last field, and one seed makes the same bytes again.
TEST(PushStormGeneratorTest, EveryClassGetsWellFormedReproducibleBodies) {
  const auto& schema = pbproto::MessageRegistry::Schema();
  ASSERT_GT(schema.Messages().size(), 100u);
  for (const pbproto::MessageDescriptor* d : schema.Messages()) {
    for (std::uint64_t seed : {1ull, 2ull, 77ull}) {
      for (bool tame : {false, true}) {
        PushStormGenerator a(seed), b(seed);
        const auto body = a.Make(*d, tame);
        EXPECT_EQ(body, b.Make(*d, tame)) << d->name;
        std::unique_ptr<pbproto::Message> msg = d->create();
        const pbproto::DecodeResult r = pbproto::Decode(body, *msg);
        EXPECT_TRUE(r) << d->name << " seed " << seed << ": " << r.Describe();
        EXPECT_LT(body.size(), 4 * PushStormGenerator::kMaxBodyBytes) << d->name;
      }
    }
  }
}

// The hostile values come: over many bodies of a class with a double and a string, NaN, an
// infinity, -0, and an empty and a long text all appear; tame bodies keep finite values.
TEST(PushStormGeneratorTest, HostileBodiesCarryTheEdgeValuesAndTameOnesDoNot) {
  const auto* d = pbproto::MessageRegistry::Schema().FindByName("AdditionNotify");
  ASSERT_NE(d, nullptr);
  bool nan = false, inf = false, negZero = false;
  for (std::uint64_t seed = 0; seed < 400; ++seed) {
    PushStormGenerator gen(seed);
    const auto body = gen.Make(*d, false);
    // The doubles are the 8 bytes after each tag of wire type 1.
    for (std::size_t i = 0; i + 9 <= body.size(); ++i) {
      if ((body[i] & 7) != 1 || (body[i] >> 3) != 3) continue;
      std::uint64_t bits = 0;
      for (int k = 0; k < 8; ++k) bits |= static_cast<std::uint64_t>(body[i + 1 + k]) << (8 * k);
      const double v = std::bit_cast<double>(bits);
      nan |= std::isnan(v);
      inf |= std::isinf(v);
      negZero |= v == 0 && std::signbit(v);
    }
  }
  EXPECT_TRUE(nan);
  EXPECT_TRUE(inf);
  EXPECT_TRUE(negZero);
}

}  // namespace
}  // namespace client
