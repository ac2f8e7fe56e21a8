/*
 * Checks core::HashHelper against fixed results: the 32-bit and 16-bit text hashes, MD5 as
 * lower-case hex, and CRC-32. Known values pin the algorithms, while equality between overloads
 * shows that text, UTF-16 views, byte vectors and streams agree on the same input. The range
 * overloads are tried at their limits, where MD5 and CRC32 treat negative arguments differently.
 * The tests share no state.
 */
#include "core/HashHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct HashCase {
  const char* text;
  std::uint32_t hash32;
};

TEST(HashHelperTest, Hash32WorkedValues) {
  const HashCase cases[] = {
      {"", 0x2D2816FEu},     // no unit: h1 + h2 * mix of the seeds
      {"a", 0xCDCAB7BDu},    // odd length: ends with an h1 update
      {"abc", 0xECE432AAu},  // -320,589,142 as int32
      {"SignInRequest", 0x4B754D55u},
  };
  for (const HashCase& c : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(core::HashHelper::GetHash32(c.text)), c.hash32) << c.text;
    // The 16-bit hash is the low half of the 32-bit one: for abc, 0xECE432AA & 0xFFFF is 0x32AA,
    // which is 12970.
    EXPECT_EQ(core::HashHelper::GetHash16(c.text), c.hash32 & 0xFFFFu) << c.text;
  }
  EXPECT_EQ(core::HashHelper::GetHash32("abc"), -320589142);
  EXPECT_EQ(core::HashHelper::GetHash16("abc"), 12970);
  EXPECT_EQ(core::HashHelper::GetHash16("SignInRequest"), 19797);
}

TEST(HashHelperTest, Hash32CountsUtf16CodeUnitsAsTheyStand) {
  // Even length ends with an h2 update, so the last unit changes the result.
  EXPECT_NE(core::HashHelper::GetHash32("ab"), core::HashHelper::GetHash32("a"));
  EXPECT_NE(core::HashHelper::GetHash32("ab"), core::HashHelper::GetHash32("ac"));
  // No case folding; a NUL unit is hashed and ends nothing.
  EXPECT_NE(core::HashHelper::GetHash32("ABC"), core::HashHelper::GetHash32("abc"));
  // The explicit length keeps the NUL and the b in the view, since a plain literal would end at
  // the NUL. Were the unit skipped in hashing, the result would equal that of ab.
  EXPECT_NE(core::HashHelper::GetHash32(std::string_view("a\0b", 3)), core::HashHelper::GetHash32("ab"));
  // UTF-8 text hashes the UTF-16 units it stands for; outside the basic plane
  // a character is its two surrogates.
  EXPECT_EQ(core::HashHelper::GetHash32("\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80"),
            core::HashHelper::GetHash32(std::u16string_view(u"\u00E9\u6F22\U0001F600")));
  // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
  // 0x200, give 0xDE00.
  EXPECT_EQ(core::HashHelper::GetHash32(std::u16string_view(u"\U0001F600")),
            core::HashHelper::GetHash32(std::u16string_view(u"\xD83D\xDE00")));
  EXPECT_EQ(core::HashHelper::GetHash32(std::u16string_view(u"SignInRequest")), core::HashHelper::GetHash32("SignInRequest"));
  // A malformed byte counts as U+FFFD.
  EXPECT_EQ(core::HashHelper::GetHash32("a\xFF"), core::HashHelper::GetHash32(std::u16string_view(u"a\uFFFD")));
}

TEST(HashHelperTest, Md5) {
  const std::string empty = "d41d8cd98f00b204e9800998ecf8427e";
  const std::vector<std::uint8_t> none;
  EXPECT_EQ(core::HashHelper::MD5(std::string_view()), empty);
  EXPECT_EQ(core::HashHelper::MD5(""), empty);
  EXPECT_EQ(core::HashHelper::MD5(std::span<const std::uint8_t>(none)), empty);
  EXPECT_EQ(core::HashHelper::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(core::HashHelper::MD5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // Text is digested as its UTF-8 bytes.
  const std::vector<std::uint8_t> eAcute{0xC3, 0xA9};
  EXPECT_EQ(core::HashHelper::MD5("\xC3\xA9"), core::HashHelper::MD5(eAcute));

  const std::vector<std::uint8_t> abc{'x', 'a', 'b', 'c', 'y'};
  EXPECT_EQ(core::HashHelper::MD5(abc, 1, 3), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(core::HashHelper::MD5(abc, -5, -1), core::HashHelper::MD5("xabcy"));  // whole array
  // An offset equal to the size is still valid and leaves an empty range; offset 6 of 5 bytes
  // throws even with count 0, and so does 2 + 4, which ends at 6.
  EXPECT_EQ(core::HashHelper::MD5(abc, 5, 0), empty);
  EXPECT_EQ(core::HashHelper::MD5(none, 0, -1), empty);
  EXPECT_THROW(core::HashHelper::MD5(abc, 6, 0), std::out_of_range);
  EXPECT_THROW(core::HashHelper::MD5(abc, 2, 4), std::out_of_range);
}

TEST(HashHelperTest, Crc32) {
  EXPECT_EQ(core::HashHelper::CRC32("123456789"), 0xCBF43926u);
  EXPECT_EQ(core::HashHelper::CRC32(""), 0u);
  const std::vector<std::uint8_t> digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(core::HashHelper::CRC32(digits), 0xCBF43926u);
  EXPECT_EQ(core::HashHelper::CRC32(std::vector<std::uint8_t>{}), 0u);

  const std::vector<std::uint8_t> framed{'#', '1', '2', '3', '4', '5', '6', '7', '8', '9', '#'};
  EXPECT_EQ(core::HashHelper::CRC32(framed, 1, 9), 0xCBF43926u);
  EXPECT_EQ(core::HashHelper::CRC32(framed, 0, 0), 0u);
  // A negative offset or count gives 0 here, where MD5 took -5 and -1 as the whole array.
  EXPECT_EQ(core::HashHelper::CRC32(framed, -1, 3), 0u);
  EXPECT_EQ(core::HashHelper::CRC32(framed, 1, -3), 0u);
  EXPECT_EQ(core::HashHelper::CRC32(framed, 5, 0x7FFFFFFF), 0u);  // offset + count overflows
  EXPECT_THROW(core::HashHelper::CRC32(framed, 5, 7), std::out_of_range);

  std::string big(2000, '\0');
  // i * 7 is cut to its low eight bits; as 7 is odd, each run of 256 bytes holds every byte value
  // once, NUL included.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  std::istringstream stream(big);
  EXPECT_EQ(core::HashHelper::CRC32(stream), core::HashHelper::CRC32(big));
  std::istringstream nothing;
  EXPECT_EQ(core::HashHelper::CRC32(nothing), 0u);
}

}  // namespace
