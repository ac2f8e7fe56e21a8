// The checkout's own files, as the source checks of the start-up tests read them.
//   const std::string text = game::testing::ReadFile(game::testing::SourceDir() + "/docs/wiring.md");
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

// The source tree named by CLIENT_SOURCE_DIR (CTest sets it), else the working directory.
std::string SourceDir();

// The whole file, or an empty text when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The C++ text with its comments taken out; string and character literals stay (the checks read
// names and addresses from them).
std::string StripComments(const std::string& in);

// A test or a test bed: a *Test.cpp file, a file of a testing/ folder, a *TestBed or *TestKit file.
bool IsTestBed(std::string_view path);

// Each C++ source of src/, apps/client and apps/harness (headers and `.cpp` files), by its path relative to the
// source folder with generic separators, and its text.
void ForEachSource(const std::function<void(const std::string& path, const std::string& text)>& visit);

// The "- `key`: reason" lines under the docs/wiring.md heading `heading` ("## ..."), by key; a line
// with no reason or a key listed twice is named in `errors`.
std::map<std::string, std::string> ListedInWiringDoc(const std::string& heading, std::vector<std::string>* errors);

}  // namespace game::testing
