// The artifact levels (ArtifactLevel rows by Level, block form; registered as
// Tables::ArtifactLevel), with the number of levels stored in the file as MaxLevel.
//
//   std::int32_t top = config::ArtifactLevelTable::Instance().MaxLevel;
#pragma once

#include "config/gen/ArtifactLevelTableGen.h"

namespace config {

class ArtifactLevelTable : public ArtifactLevelTableGen {
 protected:
  void OnLoaded() override;
};

}  // namespace config
