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

}  // namespace game::testing
