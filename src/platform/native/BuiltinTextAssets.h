// Text assets built into the application, by name: the version assets of the native
// SDK wrappers ("QZCombine_Bridge_Version" and so on, JSON with "module", "version" and
// "language"). Tests replace or remove entries to see how a module registers then.
//
//   std::optional<std::string> text = platform::BuiltinTextAssets::Load("QZCombine_Bridge_Version");
//   platform::BuiltinTextAssets::Set("QZCombine_Bridge_Version", R"({"version":""})");
//   platform::BuiltinTextAssets::Restore();   // back to the built-in set
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class BuiltinTextAssets {
 public:
  static std::optional<std::string> Load(std::string_view name);
  static void Set(std::string name, std::string text);
  static void Remove(std::string_view name);
  static void Restore();
};

}  // namespace platform
