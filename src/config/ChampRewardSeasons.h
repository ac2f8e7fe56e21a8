// The season rule of the championship reward rows: a row is valid in season s when its Season
// list holds at least two entries and Season[0] <= s <= Season[1]; the rows of a season are
// collected once and kept until the table loads again.
//
//   ChampRewardSeasons<ChampRoundReward> bySeason_;
//   const auto& rows = bySeason_.Get(_data, seasonId);
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace config {

template <class Row>
class ChampRewardSeasons {
 public:
  static bool ValidIn(const Row& row, std::int32_t season) {
    return row.Season.size() >= 2 && row.Season[0] <= season && season <= row.Season[1];
  }

  const std::vector<const Row*>& Get(const std::vector<Row>& rows, std::int32_t season) const {
    if (auto it = cache_.find(season); it != cache_.end()) return it->second;
    std::vector<const Row*> valid;
    for (const Row& row : rows) {
      if (ValidIn(row, season)) valid.push_back(&row);
    }
    return cache_.emplace(season, std::move(valid)).first->second;
  }

  void Clear() { cache_.clear(); }

 private:
  mutable std::unordered_map<std::int32_t, std::vector<const Row*>> cache_;
};

}  // namespace config
