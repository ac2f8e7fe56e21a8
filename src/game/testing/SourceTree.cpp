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
      i = end == std::string::npos ? in.size() : end + 1;
    } else {
      out += in[i];
    }
  }
  return out;
}

}  // namespace game::testing
