/*
 * Collects the distinct ids in first-seen order, so rows 5, 5, 3, 5 give 5, 3; unloading empties
 * the list.
 */
#include "config/ClanTechTable.h"

#include <algorithm>

namespace config {

void ClanTechTable::Unload() {
  AllTalentIds.clear();
  ClanTechTableGen::Unload();
}

void ClanTechTable::OnLoaded() {
  ClanTechTableGen::OnLoaded();
  AllTalentIds.clear();
  for (const ClanTech& row : _data) {
    if (std::ranges::find(AllTalentIds, row.ID) == AllTalentIds.end()) AllTalentIds.push_back(row.ID);
  }
}

}  // namespace config
