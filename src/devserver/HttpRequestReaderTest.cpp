/*
 * Checks the request reader on hand-made requests, without a server. The cases cover single
 * decoding of the query, the different winners among repeated names, and the path match at its
 * edges.
 */
#include "devserver/HttpRequestReader.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace devserver {
namespace request_reader_test {

TEST(HttpRequestReaderTest, DecodesEachQueryValueOnce) {
  // "%2541" tells one decoding from two: the first turns "%25" into "%" and leaves "%41", which a
  // second would turn into "A". "c" has no "=" and still counts as a field with an empty value.
  const auto fields = HttpRequestReader::DecodeQuery("a=1&desc=100%25%20sure%2541&b=&c&d=%zz&e=x+y");
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"desc", "100% sure%41"}));
  EXPECT_EQ(fields[2].second, "");
  EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"c", ""}));
  EXPECT_EQ(fields[4].second, "%zz");
  EXPECT_EQ(fields[5].second, "x+y");
  EXPECT_TRUE(HttpRequestReader::DecodeQuery("").empty());
}

TEST(HttpRequestReaderTest, FieldsByNameFirstForOneAndLastForTheMap) {
  platform::HttpServerRequest request;
  request.method = "GET";
  request.path = "/q";
  // "%32" decodes to "2", so the two "k" fields differ and show which one each lookup picks.
  request.query = "k=1&k=%32&v=x";
  const HttpRequestReader reader(request);
  EXPECT_TRUE(reader.IsGet());
  EXPECT_EQ(reader.Field("k"), "1");
  EXPECT_EQ(reader.Field("none"), "");
  EXPECT_EQ(HttpRequestReader::CountOf(reader.Fields(), "k"), 2);
  EXPECT_EQ(HttpRequestReader::Params(request.query), (std::map<std::string, std::string>{{"k", "2"}, {"v", "x"}}));
  request.method = "POST";
  EXPECT_FALSE(HttpRequestReader(request).IsGet());
}

TEST(HttpRequestReaderTest, PathBetweenAStartAndAnEnd) {
  // The part may itself hold a slash, as "a/b" does; the match looks at the two ends of the path
  // and the length.
  const struct {
    const char* path;
    std::optional<std::string> part;
  } cases[] = {
      {"/logstores/client/track", "client"},     {"/logstores/a/b/track", "a/b"},
      {"/logstores//track", std::nullopt},  // empty part
      {"/logstores/track", std::nullopt},   // start and end overlap
      {"/elsewhere/client/track", std::nullopt}, {"/logstores/client/trace", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    platform::HttpServerRequest request;
    request.path = c.path;
    EXPECT_EQ(HttpRequestReader(request).PathBetween("/logstores/", "/track"), c.part);
  }
}

}  // namespace request_reader_test
}  // namespace devserver
