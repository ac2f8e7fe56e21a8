// The star steps of wall skins (WallSkinStar rows, several per wall ID; registered as
// Tables::WallSkinStar), with the item count still needed above a star, cached per wall and star.
//
//   std::int32_t left = config::WallSkinStarTable::Instance().GetWallMaxCount(wallId, star);
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/WallSkinStar.h"
#include "config/gen/WallSkinStarTableGen.h"

namespace config {

class WallSkinStarTable : public WallSkinStarTableGen {
 public:
  static std::int32_t GetMaxKey(std::int32_t wallId, std::int32_t starLevel) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wallId) * 1000u + static_cast<std::uint32_t>(starLevel));
  }
  // The sum of the item counts (second NeedItems entry) of the wall's rows above `starLevel`.
  std::int32_t GetWallMaxCount(std::int32_t wallId, std::int32_t starLevel) const;

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  mutable std::unordered_map<std::int32_t, std::int32_t> _wallMaxCount;
};

}  // namespace config
