// Feeds arbitrary text to the asset package manifest reader. A text that is
// not a well-formed manifest gives none and says why; one that reads names
// only safe file names, and writes back to a text that reads back the same
// and writes the same again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/assets/PackageManifest.h"

namespace {

bool Same(const platform::PackageManifest& a, const platform::PackageManifest& b) {
  if (a.packageName != b.packageName || a.packageVersion != b.packageVersion || a.files.size() != b.files.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.files.size(); ++i) {
    const platform::PackageFile& x = a.files[i];
    const platform::PackageFile& y = b.files[i];
    if (x.address != y.address || x.fileName != y.fileName || x.size != y.size || x.hash != y.hash) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto manifest = platform::PackageManifest::Parse(text, &error);
  if (!manifest) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  using platform::PackageManifest;
  if (!PackageManifest::IsSafeFileName(manifest->packageName) || !PackageManifest::IsSafeFileName(manifest->packageVersion)) {
    __builtin_trap();
  }
  for (const platform::PackageFile& f : manifest->files) {
    if (!PackageManifest::IsSafeFileName(f.fileName) || f.size < 0) __builtin_trap();
    if (manifest->FindByAddress(f.address) != &f || manifest->FindByFileName(f.fileName) != &f) __builtin_trap();
  }
  const std::string written = manifest->ToJson();
  const auto again = PackageManifest::Parse(written);
  if (!again || !Same(*manifest, *again) || again->ToJson() != written) __builtin_trap();
  return 0;
}
