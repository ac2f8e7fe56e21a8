// The manifest of one version of an asset package: which files make it up, by
// address (what game code loads) and by file name (what the folder or asset host
// holds), each with its size and MD5. A package folder (built in, or on the asset
// host under "StreamingAssets") holds "<package>.version" (the version text),
// "<package>_<version>.manifest" (this, as JSON) and the files.
//
//   std::string error;
//   auto manifest = platform::PackageManifest::Parse(jsonText, &error);
//   if (!manifest) Log(error);                       // malformed, or an unsafe file name
//   const platform::PackageFile* f = manifest->FindByAddress("data_data");
//
// Manifests come from outside: Parse refuses a manifest that is not the JSON form
// below, and any file name or version that could leave the package folder (empty,
// "." or "..", a "/" or "\", a control character).
//
//   {"package":"main","version":"2024-06-01-3",
//    "files":[{"address":"data_data","file":"data_data_5d41.bytes","size":1234,"hash":"5d41..."}]}
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PackageFile {
  std::string address;   // the load address ("data_data", "ui/Common")
  std::string fileName;  // the file in the package folder
  std::int64_t size = 0;
  std::string hash;  // MD5 of the bytes, 32 lower-case hex digits
};

class PackageManifest {
 public:
  std::string packageName;
  std::string packageVersion;
  std::vector<PackageFile> files;

  // Null, with the reason in *error, for anything but a well-formed manifest.
  static std::optional<PackageManifest> Parse(std::string_view json, std::string* error = nullptr);
  std::string ToJson() const;

  const PackageFile* FindByAddress(std::string_view address) const;
  const PackageFile* FindByFileName(std::string_view fileName) const;

  // A single path part that stays inside its folder: not empty, not "." or "..",
  // no "/" or "\", no control character.
  static bool IsSafeFileName(std::string_view name);

  static std::string VersionFileName(std::string_view packageName);
  static std::string ManifestFileName(std::string_view packageName, std::string_view packageVersion);

  // The entry of a file with these bytes.
  static PackageFile Describe(std::string address, std::string fileName, std::span<const std::uint8_t> bytes);
};

// MD5 of the bytes as 32 lower-case hex digits.
std::string AssetFileHash(std::span<const std::uint8_t> bytes);
std::string AssetFileHash(std::string_view bytes);

}  // namespace platform
