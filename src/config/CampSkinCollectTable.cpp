/*
 * Rebuilds the list of collection IDs from the loaded rows, in table order.
 */
#include "config/CampSkinCollectTable.h"

namespace config {

void CampSkinCollectTable::OnLoaded() {
  CampSkinCollectTableGen::OnLoaded();
  Sets.clear();
  for (const CampSkinCollect& row : _data) Sets.push_back(row.ID);
}

}  // namespace config
