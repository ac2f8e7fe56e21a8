#include "battle/core/BattleRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "battle/core/StateDigest.h"
#include "battle/core/TSRandom.h"
#include "platform/engine/Random.h"

namespace battle {
namespace {

TEST(TSRandomTest, MatchesTheReferenceMersenneTwister) {
  // The reference code's outputs for init_genrand(5489) and for init_by_array({0x123, 0x234, 0x345, 0x456}).
  TSRandom seeded(5489);
  EXPECT_EQ(seeded.genrand_int32(), 3499211612u);
  EXPECT_EQ(seeded.genrand_int32(), 581869302u);
  EXPECT_EQ(seeded.genrand_int32(), 3890346734u);

  const std::int32_t key[] = {0x123, 0x234, 0x345, 0x456};
  TSRandom byArray{std::span<const std::int32_t>(key)};
  const std::uint32_t expected[] = {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u};
  for (std::uint32_t e : expected) EXPECT_EQ(byArray.genrand_int32(), e);
}

TEST(TSRandomTest, RangesSwapReversedBoundsAndConsumeOneDrawEach) {
  TSRandom r(77);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(r.Next(5, 6), 5);
    EXPECT_EQ(r.Next(6, 5), 5);
    EXPECT_EQ(r.Next(3, 3), 3);
    const int v = r.Next(-10, 10);
    EXPECT_GE(v, -10);
    EXPECT_LE(v, 9);
  }
  // The result is lo + (31-bit draw mod range), one 32-bit output per call.
  TSRandom a(99), b(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Next(0, 1000), static_cast<int>((b.genrand_int32() >> 1) % 1000));
  // A range wider than 32 bits is taken in 64 bits and stays inside it.
  const int wide = a.Next(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(TSRandomTest, OneSeedGivesOneSequenceAndInitializeRestartsIt) {
  TSRandom a(424242), b(424242);
  std::vector<int> first;
  for (int i = 0; i < 700; ++i) {  // past one regeneration of the state
    first.push_back(a.Next());
    EXPECT_EQ(first.back(), b.Next());
  }
  a.Initialize(424242);
  for (int v : first) EXPECT_EQ(a.Next(), v);
}

TEST(PlatformRandomTest, MatchesThePlatformsSeededGenerator) {
  // The platform class library's Random(0).Next() sequence.
  PlatformRandom r(0);
  const int expected[] = {1559595546, 1755192844, 1649316166, 1198642031, 442452829};
  for (int e : expected) EXPECT_EQ(r.Next(), e);
}

TEST(PlatformRandomTest, DrawsStayInTheirRanges) {
  PlatformRandom r(123);
  for (int i = 0; i < 1000; ++i) {
    const double u = r.NextDouble();
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
    const int k = r.Next(3, 9);
    EXPECT_GE(k, 3);
    EXPECT_LT(k, 9);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(7, 7), 7);
    const int wide = r.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
  }
}

TEST(EngineRandomTest, RangesFollowTheEnginesRules) {
  EngineRandom r(5);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int k = r.Next(0, 4);
    seen.insert(k);
    const float f = r.Range(-2.0f, 2.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 2.0f);
    const double u = r.NextDouble();
    EXPECT_LT(u, 1.0);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(r.Next(9, 9), 9);
}

// The battle's shared generator is the engine's shared state; a world's own seeded one runs apart
// from it, and a copy of an owned one draws on from a copy of its state.
TEST(EngineRandomTest, TheSharedOneIsTheEnginesStateAndAnOwnedOneRunsApart) {
  platform::Random::InitState(99);
  const float first = platform::Random::Value();
  EngineRandom::Shared()->InitState(99);
  EXPECT_EQ(EngineRandom::Shared()->Value(), first);
  // The shared one's draw moves the engine's state: the next engine draw is the seed's third.
  EngineRandom::Shared()->Next(0, 1000);
  platform::RandomState reference(99);
  reference.Value();
  reference.Range(0, 1000);
  EXPECT_EQ(platform::Random::Value(), reference.Value());

  EngineRandom own(99);
  platform::Random::InitState(5);
  const float sharedNext = platform::RandomState(5).Value();
  EXPECT_EQ(own.Value(), first);
  EXPECT_EQ(platform::Random::Value(), sharedNext);

  EngineRandom copy(own);
  EXPECT_EQ(copy.Next(0, 1 << 20), own.Next(0, 1 << 20));
  StateDigest a, b;
  copy.Digest(a);
  own.Digest(b);
  EXPECT_EQ(a.Value(), b.Value());
}

TEST(StateDigestTest, GeneratorStatesFeedTheDigest) {
  PlatformRandom a(1), b(1);
  StateDigest da, db;
  a.Digest(da);
  b.Digest(db);
  EXPECT_EQ(da.Value(), db.Value());
  a.Next();
  StateDigest da2;
  a.Digest(da2);
  EXPECT_NE(da2.Value(), db.Value());
  // Text is length-prefixed.
  EXPECT_NE(StateDigest().Add("ab").Add("c").Value(), StateDigest().Add("a").Add("bc").Value());
}

// The reference values are xxhsum -H1 of the same bytes.
TEST(StateDigestTest, ValuesAreXxh64OfTheBytesHoweverTheyAreFed) {
  EXPECT_EQ(StateDigest().Value(), 0xef46db3751d8e999ULL);
  EXPECT_EQ(StateDigest().AddBytes("a", 1).Value(), 0xd24ec4f1a98c6e5bULL);
  EXPECT_EQ(StateDigest().AddBytes("abc", 3).Value(), 0x44bc2cf5ad770999ULL);
  // Lengths around a stripe (32) and a block (256), and inputs of many blocks.
  const std::vector<std::pair<std::size_t, std::uint64_t>> cases = {
      {31, 0xa2aa5f33cc4a6119ULL},  {32, 0x23c3c17ef790fd97ULL},  {33, 0x50a7cfc7ba588784ULL},   {255, 0x39ae55a29989206fULL},
      {256, 0x00cfc5207dd8e201ULL}, {257, 0xb7b604f7e4f822faULL}, {1000, 0x5f235fa033f1a3fbULL}, {5000, 0x9a8d831c04aa8b1dULL}};
  for (const auto& [length, expected] : cases) {
    std::vector<unsigned char> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    EXPECT_EQ(StateDigest().AddBytes(bytes.data(), length).Value(), expected) << length << " bytes at once";
    // Fed in pieces of 1 to 13 bytes, with a look at the value between pieces.
    StateDigest pieces;
    for (std::size_t at = 0, step = 1; at < length; at += step, step = step % 13 + 1) {
      pieces.AddBytes(bytes.data() + at, std::min(step, length - at));
      (void)pieces.Value();
    }
    EXPECT_EQ(pieces.Value(), expected) << length << " bytes in pieces";
  }
  // Fields go in by their bytes: an int32 is its four bytes.
  const std::int32_t one = 1;
  EXPECT_EQ(StateDigest().Add(one).Value(), StateDigest().AddBytes("\x01\0\0\0", 4).Value());
  EXPECT_NE(StateDigest().Add(0.0f).Value(), StateDigest().Add(-0.0f).Value());
}

}  // namespace
}  // namespace battle
