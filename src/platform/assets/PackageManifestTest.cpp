/*
 * Checks the manifest code from both sides: a manifest built with Describe must survive ToJson and
 * Parse with its lookups intact, and bad input must be refused as a whole with a reason. The
 * refusal test leans on ManifestWithFile, whose other fields stay valid, so the file name alone
 * decides the outcome.
 */
#include "platform/assets/PackageManifest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Building the text through the JSON library escapes backslashes and line breaks in the name, so
// even odd names give valid JSON and reach the file name check.
std::string ManifestWithFile(const std::string& file) {
  nlohmann::json entry = {{"address", "a"}, {"file", file}, {"size", 3}, {"hash", "900150983cd24fb0d6963f7d28e17f72"}};
  return nlohmann::json{{"package", "main"}, {"version", "v1"}, {"files", {entry}}}.dump();
}

TEST(PackageManifestTest, RoundTripsThroughItsJsonForm) {
  PackageManifest m;
  m.packageName = "main";
  m.packageVersion = "2024-06-01-3";
  const std::string abc = "abc";
  m.files.push_back(
      PackageManifest::Describe("data_data", "data_data.bytes", {reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size()}));
  // The published MD5 test value for "abc", so the hash is checked against the standard and not
  // only against itself.
  EXPECT_EQ(m.files[0].hash, "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(m.files[0].size, 3);
  // Comparing the whole text also fixes the key order and the absence of spaces.
  EXPECT_EQ(m.ToJson(), R"({"package":"main","version":"2024-06-01-3","files":[{"address":"data_data","file":"data_data.bytes",)"
                        R"("size":3,"hash":"900150983cd24fb0d6963f7d28e17f72"}]})");

  std::string error;
  auto parsed = PackageManifest::Parse(m.ToJson(), &error);
  // Stops the test here on failure, since the lines below dereference the result.
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->packageVersion, "2024-06-01-3");
  ASSERT_NE(parsed->FindByAddress("data_data"), nullptr);
  EXPECT_EQ(parsed->FindByFileName("data_data.bytes")->hash, m.files[0].hash);
  EXPECT_EQ(parsed->FindByAddress("other"), nullptr);
  EXPECT_EQ(PackageManifest::VersionFileName("main"), "main.version");
  EXPECT_EQ(PackageManifest::ManifestFileName("main", "v1"), "main_v1.manifest");
}

// A manifest comes from the asset host: a name that could leave the package
// folder, or anything malformed, refuses the whole manifest.
TEST(PackageManifestTest, RefusesUnsafeNamesAndMalformedManifests) {
  // The control case: the same helper with a harmless name parses, so the refusals below come from
  // the name.
  ASSERT_TRUE(PackageManifest::Parse(ManifestWithFile("ok.bytes")));
  const char* unsafe[] = {"..", ".", "", "../etc/passwd", "/etc/passwd", "sub/file", "a\\b", "..\\x", "bad\nname"};
  for (const char* name : unsafe) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(PackageManifest::Parse(ManifestWithFile(name), &error));
    // The reason must mention "unsafe"; a refusal for some other cause would fail here.
    EXPECT_NE(error.find("unsafe"), std::string::npos) << error;
    EXPECT_FALSE(PackageManifest::IsSafeFileName(name));
  }
  // In order: not JSON, not an object, no version, a version that climbs out of the folder, no
  // file list, a negative size, a hash that is not 32 hex digits, a size given as text, and one
  // file name listed twice under different addresses.
  const std::string malformed[] = {
      "not json",
      "[]",
      R"({"package":"main","files":[]})",
      R"({"package":"main","version":"../v","files":[]})",
      R"({"package":"main","version":"v1"})",
      R"({"package":"main","version":"v1","files":[{"address":"a","file":"f","size":-1,"hash":"900150983cd24fb0d6963f7d28e17f72"}]})",
      R"({"package":"main","version":"v1","files":[{"address":"a","file":"f","size":3,"hash":"XYZ"}]})",
      R"({"package":"main","version":"v1","files":[{"address":"a","file":"f","size":"3","hash":"900150983cd24fb0d6963f7d28e17f72"}]})",
      R"({"package":"main","version":"v1","files":[{"address":"a","file":"f","size":3,"hash":"900150983cd24fb0d6963f7d28e17f72"},)"
      R"({"address":"b","file":"f","size":3,"hash":"900150983cd24fb0d6963f7d28e17f72"}]})",
  };
  for (const std::string& text : malformed) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(PackageManifest::Parse(text, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace platform
