// Which package files ship inside the application: the names of the built-in
// text asset "BuildinFileManifest" (our JSON form {"BuildinFiles":["a.bytes",...]}),
// read once per process on first use. The package name is not looked at.
//
//   if (core::StreamingAssetsHelper::FileExists("main", "data_data_5d41.bytes")) { ... }
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace core {

// The built-in file manifest asset.
struct BuildinFileManifest {
  std::vector<std::string> BuildinFiles;
};

class StreamingAssetsHelper {
 public:
  static void Init();
  static bool FileExists(std::string_view packageName, std::string_view fileName);
  // Forgets what was read, so that the next use reads the asset again (a new engine, a test).
  static void Reset();

 private:
  static inline bool _isInit = false;
  static inline std::unordered_set<std::string> _cacheData;
};

}  // namespace core
