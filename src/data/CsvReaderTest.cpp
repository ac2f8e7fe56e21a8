/*
 * Runs small CSV texts through the reader and compares the complete list of rows with the expected
 * one, so a missing or extra row fails as well as a wrong cell.
 */
#include "data/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CsvRows = std::vector<std::vector<std::string>>;

// One cells vector serves all the rows, so cells left over from an earlier row would show up in
// the result.
CsvRows CsvAll(std::string_view text) {
  data::CsvReader csv(text);
  CsvRows rows;
  std::vector<std::string> cells;
  while (csv.ReadRow(cells)) rows.push_back(cells);
  return rows;
}

TEST(CsvReaderTest, ReadsRowsWithQuotingAndEveryLineEnd) {
  struct Case {
    const char* what;
    std::string text;
    CsvRows rows;
  };
  const std::vector<Case> cases = {
      {"plain cells", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
      {"no final line end", "a,b", {{"a", "b"}}},
      {"CRLF and CR", "a\r\nb\rc", {{"a"}, {"b"}, {"c"}}},
      {"empty cells", ",x,\n", {{"", "x", ""}}},
      {"empty line is a row without cells", "a\n\nb\n", {{"a"}, {}, {"b"}}},
      {"quoted separators and line ends", "\"a,b\",\"c\nd\"\n", {{"a,b", "c\nd"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
      {"unterminated quote keeps what it has", "\"open,end", {{"open,end"}}},
      {"empty text has no rows", "", {}},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message; EXPECT_EQ does not stop the loop, so later cases still
    // run.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CsvAll(c.text), c.rows);
  }
}

}  // namespace
