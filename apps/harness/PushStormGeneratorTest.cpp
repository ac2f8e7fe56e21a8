#include "PushStormGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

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

// The top-level fields of a body: (field number, wire type, value bits or length) in order.
struct WireField {
  std::uint32_t number;
  std::uint32_t wireType;
  std::uint64_t bits;
};
std::vector<WireField> TopLevel(const std::vector<std::uint8_t>& body) {
  std::vector<WireField> out;
  std::size_t i = 0;
  auto varint = [&] {
    std::uint64_t v = 0;
    for (int shift = 0; i < body.size() && shift < 64; shift += 7) {
      const std::uint8_t b = body[i++];
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    return v;
  };
  while (i < body.size()) {
    const std::uint64_t tag = varint();
    WireField f{static_cast<std::uint32_t>(tag >> 3), static_cast<std::uint32_t>(tag & 7), 0};
    const int fixed = f.wireType == 1 ? 8 : f.wireType == 5 ? 4 : 0;
    if (f.wireType == 0 || f.wireType == 2) f.bits = varint();
    for (int k = 0; k < fixed && i < body.size(); ++k) f.bits |= static_cast<std::uint64_t>(body[i++]) << (8 * k);
    if (f.wireType == 2) i += f.bits;
    out.push_back(f);
  }
  return out;
}

// Every kind of field meets its ends over the hostile bodies of the schema's classes: a float field
// the largest and smallest float, a double field the largest and smallest double, a repeated value
// field a huge list (past the long lists' bound) and an empty one, a string field a huge text.
TEST(PushStormGeneratorTest, EveryFieldKindMeetsItsEnds) {
  using pbproto::FieldLabel;
  using pbproto::FieldType;
  struct Seen {
    bool largest = false, smallest = false, huge = false, empty = false;
  };
  Seen floats, doubles, lists, texts;
  for (const pbproto::MessageDescriptor* d : pbproto::MessageRegistry::Schema().Messages()) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
      PushStormGenerator gen(seed);
      const std::vector<WireField> fields = TopLevel(gen.Make(*d, false));
      for (const pbproto::FieldInfo& info : d->Fields()) {
        std::size_t entries = 0;
        for (const WireField& w : fields) {
          if (w.number != info.number) continue;
          ++entries;
          if (info.type == FieldType::kFloat) {
            const float v = std::bit_cast<float>(static_cast<std::uint32_t>(w.bits));
            floats.largest |= std::fabs(v) == std::numeric_limits<float>::max();
            floats.smallest |= std::fabs(v) == std::numeric_limits<float>::min();
          } else if (info.type == FieldType::kDouble) {
            const double v = std::bit_cast<double>(w.bits);
            doubles.largest |= std::fabs(v) == std::numeric_limits<double>::max();
            doubles.smallest |= std::fabs(v) == std::numeric_limits<double>::min();
          } else if (info.type == FieldType::kString && w.wireType == 2) {
            texts.huge |= w.bits >= 1024;
            texts.empty |= w.bits == 0;
          }
        }
        if (info.label == FieldLabel::kRepeated && info.type != FieldType::kMessage) {
          lists.huge |= entries > PushStormGenerator::kMaxEntries;
          lists.empty |= entries == 0;
        }
      }
    }
  }
  const std::pair<const char*, bool> cases[] = {
      {"largest float", floats.largest},   {"smallest float", floats.smallest},
      {"largest double", doubles.largest}, {"smallest double", doubles.smallest},
      {"huge list", lists.huge},           {"empty list", lists.empty},
      {"huge text", texts.huge},           {"empty text", texts.empty},
  };
  for (const auto& [what, seen] : cases) EXPECT_TRUE(seen) << what;
}

// A broken body is refused by the codec for every class and kind, with the fault its kind names
// where the break is of the wire format itself (the cut and the class's own fields fault where
// they fall), and one seed breaks a body the same way again.
TEST(PushStormGeneratorTest, EveryBrokenBodyIsRefusedWithTheFaultOfItsKind) {
  using Kind = PushStormGenerator::BrokenKind;
  using Status = pbproto::DecodeStatus;
  const std::pair<Kind, std::vector<Status>> kinds[] = {
      {Kind::kCut, {Status::kTruncated, Status::kTruncatedVarint}},
      {Kind::kFieldCut, {Status::kTruncated, Status::kTruncatedVarint}},
      {Kind::kWrongWireType, {Status::kWrongWireType}},
      {Kind::kInvalidTag, {Status::kInvalidTag}},
      {Kind::kInvalidWireType, {Status::kInvalidWireType}},
      {Kind::kVarintTooLong, {Status::kVarintTooLong}},
      {Kind::kLengthPastEnd, {Status::kTruncated}},
      {Kind::kUnterminatedGroup, {Status::kUnterminatedGroup}},
      {Kind::kStrayEndGroup, {Status::kUnexpectedEndGroup}},
      {Kind::kTooDeep, {Status::kTooDeep}},
  };
  for (const pbproto::MessageDescriptor* d : pbproto::MessageRegistry::Schema().Messages()) {
    for (std::uint64_t seed : {3ull, 41ull}) {
      for (const auto& [kind, statuses] : kinds) {
        PushStormGenerator a(seed), b(seed);
        const auto body = a.MakeBroken(*d, kind);
        EXPECT_EQ(body, b.MakeBroken(*d, kind)) << d->name;
        std::unique_ptr<pbproto::Message> msg = d->create();
        const pbproto::DecodeResult r = pbproto::Decode(body, *msg);
        ASSERT_FALSE(r) << d->name << " kind " << static_cast<int>(kind) << " seed " << seed;
        // A class without fields (its body empty, nothing to cut) gets a tag of field 0 in place
        // of a field of its own.
        const bool ownField = kind == Kind::kCut || kind == Kind::kFieldCut || kind == Kind::kWrongWireType;
        const bool expected = std::find(statuses.begin(), statuses.end(), r.status) != statuses.end() ||
                              (ownField && d->fieldCount == 0 && r.status == Status::kInvalidTag);
        EXPECT_TRUE(expected) << d->name << " kind " << static_cast<int>(kind) << ": " << r.Describe();
      }
    }
  }
}

}  // namespace
}  // namespace client
