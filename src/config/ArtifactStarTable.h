// The artifact stars (ArtifactStar rows by Star; registered as Tables::ArtifactStar) and the
// highest star open in the player's season: the Star of the last row whose NeedSeason the season
// reaches, else the last row's. It follows the player's season (TableServices.h) after a load
// and whenever the player state calls SetMaxStar.
//
//   config::ArtifactStarTable::Instance().SetMaxStar(season);
//   std::int32_t top = config::ArtifactStarTable::Instance().MaxStar;
#pragma once

#include <cstdint>

#include "config/gen/ArtifactStarTableGen.h"

namespace config {

class ArtifactStarTable : public ArtifactStarTableGen {
 public:
  std::int32_t MaxStar = 0;

  // Recomputes MaxStar for the season; a table without rows leaves it as it is.
  void SetMaxStar(std::int32_t curSeasonId);

 protected:
  void OnLoaded() override;
};

}  // namespace config
