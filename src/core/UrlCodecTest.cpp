/*
 * Pins down the codec's edge cases: which bytes are escaped, what happens to broken escapes, and
 * how a query is split.
 */
#include "core/UrlCodec.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(UrlCodecTest, EscapeKeepsOnlyUnreservedCharacters) {
  // A space becomes "%20", not "+", and the three bytes of one UTF-8 character get three escapes.
  EXPECT_EQ(UrlCodec::Escape("A-z_0.9~&=%+/? \xE4\xB8\xAD"), "A-z_0.9~%26%3D%25%2B%2F%3F%20%E4%B8%AD");
  EXPECT_EQ(UrlCodec::Escape(""), "");
}

TEST(UrlCodecTest, DecodeTurnsHexPairsBackAndKeepsBrokenEscapes) {
  struct Case {
    std::string_view in, out;
  };
  // Covers both letter cases of hex digits and escapes cut short or holding a non-digit.
  const Case cases[] = {
      {"%41%62", "Ab"}, {"%e4%B8%ad", "\xE4\xB8\xAD"},
      {"a+b", "a+b"},   {"100%", "100%"},
      {"%4", "%4"},     {"%zz1", "%zz1"},
      {"%%41", "%A"},   {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlCodec::Decode(c.in), c.out) << c.in;
}

TEST(UrlCodecTest, EscapedTextDecodesToItself) {
  // The text holds "%" and "+" themselves; escaping "%" as "%25" keeps it from being read as the
  // start of an escape.
  const std::string text = "name=\xE5\x90\x8D & 100% +/?";
  EXPECT_EQ(UrlCodec::Decode(UrlCodec::Escape(text)), text);
}

TEST(UrlCodecTest, ParseQuerySplitsInOrder) {
  using Fields = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(UrlCodec::ParseQuery("b=2&a=%31&&flag&a=3&e="),
            (Fields{{"b", "2"}, {"a", "1"}, {"flag", ""}, {"a", "3"}, {"e", ""}}));
  // The escaped "=" and "&" stay inside the key and the value.
  EXPECT_EQ(UrlCodec::ParseQuery("k%3D=v%26w"), (Fields{{"k=", "v&w"}}));
  EXPECT_TRUE(UrlCodec::ParseQuery("").empty());
  EXPECT_TRUE(UrlCodec::ParseQuery("&&").empty());
}

}  // namespace
}  // namespace core
