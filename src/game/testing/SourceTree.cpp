/*
 * Finds, reads and filters the checkout's text files for tests that check the sources themselves.
 * SourceDir gives the root that both ForEachSource and ListedInWiringDoc start from, and ReadFile
 * loads what they find there. StripComments and IsTestBed are left to the caller: ForEachSource
 * hands over raw text and includes test files.
 */
#include "game/testing/SourceTree.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace game::testing {

std::string SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir ? dir : ".";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string StripComments(const std::string& in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '"' || in[i] == '\'') {
      const char quote = in[i];
      out += in[i];
      // A newline ends a literal too, so the lone quote in 1'000 cannot hide comments on later
      // lines. A backslash is copied together with the character after it, so an escaped quote
      // does not end the literal.
      for (++i; i < in.size() && in[i] != quote && in[i] != '\n'; ++i) {
        out += in[i];
        if (in[i] == '\\' && i + 1 < in.size()) out += in[++i];
      }
      if (i < in.size()) out += in[i];
    } else if (in.compare(i, 2, "//") == 0) {
      while (i < in.size() && in[i] != '\n') ++i;
      out += '\n';
    } else if (in.compare(i, 2, "/*") == 0) {
      const std::size_t end = in.find("*/", i + 2);
      // Stops on the closing slash, which the loop's own increment then passes; an unclosed
      // comment runs to the end of the text. Newlines inside the comment are dropped, so later
      // line numbers shift.
      i = end == std::string::npos ? in.size() : end + 1;
    } else {
      out += in[i];
    }
  }
  return out;
}

bool IsTestBed(std::string_view path) {
  const std::string_view file = path.substr(path.rfind('/') + 1);
  return path.ends_with("Test.cpp") || path.find("/testing/") != std::string_view::npos ||
         file.find("TestBed") != std::string_view::npos || file.find("TestKit") != std::string_view::npos;
}

void ForEachSource(const std::function<void(const std::string& path, const std::string& text)>& visit) {
  const std::filesystem::path root(SourceDir());
  for (const char* dir : {"src", "apps/client", "apps/harness"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      visit(std::filesystem::relative(entry.path(), root).generic_string(), ReadFile(entry.path()));
    }
  }
}

std::map<std::string, std::string> ListedInWiringDoc(const std::string& heading, std::vector<std::string>* errors) {
  std::map<std::string, std::string> listed;
  std::istringstream lines(ReadFile(std::filesystem::path(SourceDir()) / "docs" / "wiring.md"));
  bool inSection = false;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("## ")) {
      inSection = line == heading;
      continue;
    }
    if (!inSection || !line.starts_with("- `")) continue;
    const std::size_t close = line.find('`', 3);
    if (close == std::string::npos) continue;
    const std::string key = line.substr(3, close - 3);
    std::string reason = line.substr(close + 1);
    // With only colons and spaces left, find_first_not_of gives npos and erase empties the reason.
    reason.erase(0, reason.find_first_not_of(": "));
    if (reason.empty()) errors->push_back(key + " is listed with no reason");
    if (!listed.emplace(key, reason).second) errors->push_back(key + " is listed twice");
  }
  return listed;
}

}  // namespace game::testing
