// Opens a named profiler sample in the scripts category. There is no profiler
// behind the headless engine: the marker only remembers its name and whether its
// sample was begun. Nothing calls it today.
//
//   core::ProfilerMarker marker = core::ProfilerHelper::Begin("Battle.Tick");
#pragma once

#include <string>
#include <string_view>

namespace core {

struct ProfilerMarker {
  std::string name;
  std::string category;
  bool sampling = false;

  bool IsValid() const { return !name.empty(); }
};

class ProfilerHelper {
 public:
  static ProfilerMarker Begin(std::string_view name) {
    ProfilerMarker marker{std::string(name), "Scripts", false};
    if (marker.IsValid()) marker.sampling = true;
    return marker;
  }
};

}  // namespace core
