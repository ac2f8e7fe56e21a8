/*
 * Pins how Format scans braces and turns arguments into text. The first two tests compare input
 * with output only. The last one also listens to the shared log stream while it formats, because
 * an oversized number must be reported as well as kept.
 */
#include "core/StringHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/LogStream.h"

namespace core {
namespace {

TEST(StringHelperTest, FillsNumberedPlaceholders) {
  const std::vector<std::string> ab = {"a", "b"};
  struct Case {
    const char* input;
    const char* expected;
  };
  // In "{{0}}" the first brace has no digit after it and is copied, then "{0}" gives "a" and the
  // last brace is copied. "{01}" parses to 1, so it gives "b".
  const Case cases[] = {
      {"{0}-{1}-{2}", "a-b-{2}"},
      {"{x} {0}", "{x} a"},
      {"", ""},
      {"{{0}}", "{a}"},
      {"{01}{1}{0}", "bba"},
      {"{0", "{0"},
      {"{}", "{}"},
      {"{-1}", "{-1}"},
      {"{ 0}", "{ 0}"},
      {"no placeholders", "no placeholders"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringHelper::Format(c.input, ab), c.expected) << c.input;
}

TEST(StringHelperTest, ArgumentsInTheirOwnTextForm) {
  EXPECT_EQ(StringHelper::Format("{0}+{1}", std::vector<int>{1, -2}), "1+-2");
  EXPECT_EQ(StringHelper::Format("{0}", std::vector<bool>{true}), "True");
  EXPECT_EQ(StringHelper::Format("{0}%", std::vector<double>{12.5}), "12.5%");
  const char* missing = nullptr;
  EXPECT_EQ(StringHelper::ConvertAnyToString(missing), "");
  EXPECT_EQ(StringHelper::Format("{0}", std::vector<std::string>{}), "{0}");
}

TEST(StringHelperTest, PlaceholderTooLargeForAnIntStaysAndIsLogged) {
  auto& stream = platform::LogStream::Instance();
  stream.SetConsoleOutput(false);
  std::vector<std::string> lines;
  const int id = stream.Subscribe([&](const std::string& m, const std::string&, platform::LogType) { lines.push_back(m); });
  // 99999999999 exceeds 2147483647, so parsing fails; the scan resumes after its closing brace and
  // still fills "{0}".
  const auto text = StringHelper::Format("{99999999999} {0}", std::vector<std::string>{"a"});
  stream.Unsubscribe(id);
  EXPECT_EQ(text, "{99999999999} a");
  EXPECT_EQ(lines, std::vector<std::string>{"[StringHelper] placeholder number too large: {99999999999}"});
}

}  // namespace
}  // namespace core
