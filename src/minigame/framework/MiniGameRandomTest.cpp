// The mini-games' generator against the standard library's: the same words as std::mt19937 for
// the same seeds (past several state renewals), the same fractions as its uniform real draw and
// the same whole numbers as its uniform integer draw, and MiniGameRandom on the one generator;
// four words at once against four in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameRandomEngine.h"

namespace minigame {
namespace test_MiniGameRandom {

TEST(MiniGameRandomTest, TheSameWordsFractionsAndWholeNumbersAsTheStandardGenerator) {
  for (const std::uint32_t seed : {0u, 1u, 26u, 5489u, 0xffffffffu}) {
    SCOPED_TRACE(seed);
    MiniGameRandomEngine mine(seed);
    std::mt19937 theirs(seed);
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(mine(), theirs()) << i;
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(mine.Fraction(), fraction(theirs)) << i;
    for (const int top : {1, 2, 3, 7, 100, 1000, 1 << 20, 2147483647}) {
      std::uniform_int_distribution<int> theirPick(-5, top), myPick(-5, top);
      for (int i = 0; i < 300; ++i) ASSERT_EQ(myPick(mine), theirPick(theirs)) << top;
    }
  }
  MiniGameRandomEngine fresh;
  std::mt19937 standard;
  EXPECT_EQ(fresh(), standard());  // the default seed
  // MiniGameRandom draws from its engine as the standard draws do from std::mt19937.
  MiniGameRandom::Seed(9);
  std::mt19937 same(9);
  std::uniform_real_distribution<double> value(0.0, 1.0);
  std::uniform_int_distribution<int> range(3, 9);
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(MiniGameRandom::Value(), value(same));
    ASSERT_EQ(MiniGameRandom::Range(3, 10), range(same));
  }
  EXPECT_EQ(MiniGameRandom::Range(4, 5), 4);  // an empty range draws nothing
  EXPECT_EQ(MiniGameRandom::Value(), value(same));
}

#if defined(__SSE2__)
// Four words at once are the four words drawn one by one, at every place in the state; where
// fewer than four are left before the renewal, nothing is drawn and the single draws go on.
TEST(MiniGameRandomTest, FourWordsAtOnceAreFourWordsInTurn) {
  for (const std::uint32_t seed : {3u, 26u}) {
    SCOPED_TRACE(seed);
    MiniGameRandomEngine four(seed), single(seed);
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
      // An odd word now and then shifts the fours against the state's 624 words.
      if (i % 97 == 0) {
        ASSERT_EQ(four(), single());
      }
      __m128i words = _mm_setzero_si128();
      if (!four.NextFour(words)) {
        ++refused;
        ASSERT_EQ(four(), single()) << i;
        continue;
      }
      alignas(16) std::uint32_t lanes[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes), words);
      for (const std::uint32_t lane : lanes) ASSERT_EQ(lane, single()) << i;
    }
    EXPECT_GT(refused, 0);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(four(), single()) << i;
  }
}
#endif

}  // namespace test_MiniGameRandom
}  // namespace minigame
