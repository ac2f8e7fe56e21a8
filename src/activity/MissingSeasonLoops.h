// The seasons a warning query found with no loop record since the last reset of the season node
// (ActivityTemplateData::OnReset, before every game login). The pages and entries ask the current
// season's time every frame, so "no server data for this season" is warned of once per id, not
// once a frame. At most kMost ids are kept; past them the query stays quiet.
//
//   if (MissingSeasonLoops::First(id)) core::Log::Warn("...");
#pragma once

#include <cstddef>
#include <cstdint>

namespace activity {

class MissingSeasonLoops {
 public:
  static constexpr std::size_t kMost = 64;
  // True the first time `id` is met since the last Forget.
  static bool First(std::int32_t id);
  static void Forget();
};

}  // namespace activity
