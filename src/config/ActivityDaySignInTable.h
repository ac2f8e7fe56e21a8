// The day sign-in rows of a season (ActivityDaySignIn by ID; nested in each ActivitySeason
// row), grouped by pay id on load: the day rows (Day 0 or more) and the free row (Day below 0).
//
//   const std::vector<std::int32_t>* days = table->GetIdsByPayId("P");   // null when none
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/gen/ActivityDaySignInTableGen.h"

namespace config {

class ActivityDaySignInTable : public ActivityDaySignInTableGen {
 public:
  // The distinct pay ids of the day rows, in order of first appearance.
  const std::vector<std::string>& PayIds() const { return payIds_; }
  // The IDs of a pay id's day rows in table order; null when it has none.
  const std::vector<std::int32_t>* GetIdsByPayId(std::string_view payId) const;
  // The ID of a pay id's free row (the last one when several); -1 when none.
  std::int32_t GetFreeIdByPayId(std::string_view payId) const;

 protected:
  void OnLoaded() override;

 private:
  std::vector<std::string> payIds_;
  std::unordered_map<std::string, std::vector<std::int32_t>> idsByPayId_;
  std::unordered_map<std::string, std::int32_t> freeIdByPayId_;
};

}  // namespace config
