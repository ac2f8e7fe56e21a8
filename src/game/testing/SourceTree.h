// The checkout's own files, as the source checks of the start-up tests read them.
//   const std::string text = game::testing::ReadFile(game::testing::SourceDir() + "/docs/wiring.md");
#pragma once

#include <filesystem>
#include <string>

namespace game::testing {

// The source tree named by CLIENT_SOURCE_DIR (CTest sets it), else the working directory.
std::string SourceDir();

// The whole file, or an empty text when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The C++ text with its comments taken out; string and character literals stay (the checks read
// names and addresses from them).
std::string StripComments(const std::string& in);

}  // namespace game::testing
