/*
 * Checks the URL parser with tables of accepted and refused addresses, then the accessors and the
 * header search. Each table entry is run in a loop under a trace of its text, so a failure names
 * the input that caused it.
 */
#include "platform/net/NetUrl.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// One address and the parts it must split into; a row shows what is normalised (the scheme's case,
// a missing port or path) and what is kept (the host's case, escapes).
struct NetUrlGoodCase {
  const char* text;
  const char* scheme;
  const char* host;
  std::uint16_t port;
  const char* target;
};

TEST(NetUrlTest, ParsesAddressesIntoTheirParts) {
  const NetUrlGoodCase cases[] = {
      {"ws://127.0.0.1:9000/game", "ws", "127.0.0.1", 9000, "/game"},
      {"WS://Example.com/a/b?x=1&y=%20", "ws", "Example.com", 80, "/a/b?x=1&y=%20"},
      {"http://localhost:8080/svrinfo?id=1", "http", "localhost", 8080, "/svrinfo?id=1"},
      {"http://host", "http", "host", 80, "/"},
      {"http://host?q=1", "http", "host", 80, "/?q=1"},
      {"http://host/p#frag", "http", "host", 80, "/p"},
      {"https://host/", "https", "host", 443, "/"},
      {"ws://[::1]:65535/x", "ws", "::1", 65535, "/x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto url = NetUrl::Parse(c.text, &error);
    // Stops before the dereferences below, which need a value.
    ASSERT_TRUE(url.has_value()) << error;
    EXPECT_EQ(url->scheme, c.scheme);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->target, c.target);
  }
}

// The rows go through the parser's refusals in turn: scheme, host, port, user info, blanks and
// line breaks, then brackets.
TEST(NetUrlTest, RefusesWhatItDoesNotFullyUnderstand) {
  const char* cases[] = {
      "",
      "127.0.0.1:80/",
      "://host/",
      "ftp://host/",
      "ws://",
      "ws:///path",
      "ws://host:/",
      "ws://host:0/",
      "ws://host:65536/",
      "ws://host:12ab/",
      "ws://user:pw@host/",
      "ws://ho st/",
      "ws://host/a b",
      "ws://host/a\r\nHost: evil",
      "ws://ho%73t/",
      "ws://[::1/",
      "ws://[]/",
      "ws://[::1]x/",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(NetUrl::Parse(text, &error).has_value());
    // A refusal must also give its reason; error is new for each row, so an old text cannot
    // satisfy this.
    EXPECT_FALSE(error.empty());
  }
}

TEST(NetUrlTest, HostHeaderPathAndQuery) {
  const auto v4 = NetUrl::Parse("ws://127.0.0.1:9000/game?a=1?b");
  ASSERT_TRUE(v4);
  EXPECT_EQ(v4->HostHeader(), "127.0.0.1:9000");
  EXPECT_EQ(v4->Path(), "/game");
  // Only the first '?' separates, so the second one belongs to the query.
  EXPECT_EQ(v4->Query(), "a=1?b");
  const auto v6 = NetUrl::Parse("ws://[::1]:81/");
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->HostHeader(), "[::1]:81");
  EXPECT_EQ(v6->Query(), "");
}

TEST(NetUrlTest, HeadersAreFoundWithoutRegardToCase) {
  const NetHeaders headers = {{"Content-Type", "text/plain"}, {"X-A", "1"}, {"x-a", "2"}};
  EXPECT_EQ(FindNetHeader(headers, "content-type"), "text/plain");
  // Both "X-A" and "x-a" match; the earlier field wins.
  EXPECT_EQ(FindNetHeader(headers, "X-a"), "1");
  EXPECT_EQ(FindNetHeader(headers, "missing"), "");
}

}  // namespace
}  // namespace platform
