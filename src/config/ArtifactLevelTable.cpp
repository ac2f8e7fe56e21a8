/*
 * Takes MaxLevel from the row count after loading, not from the highest Level.
 */
#include "config/ArtifactLevelTable.h"

namespace config {

void ArtifactLevelTable::OnLoaded() {
  ArtifactLevelTableGen::OnLoaded();
  MaxLevel = static_cast<std::int32_t>(_data.size());
}

}  // namespace config
