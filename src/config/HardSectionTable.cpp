/*
 * Remembers the first row's ID at load as the answer for section 0.
 */
#include "config/HardSectionTable.h"

namespace config {

// The header declares this instantiation extern, so its definition has to stay here.
template class SectionQueryTable<HardSectionTableGen, HardSection>;

std::int32_t HardSectionTable::GetNextSectionID(std::int32_t sectionID) const {
  if (sectionID == 0) return _firstSectionID;
  return SectionQueryTable::GetNextSectionID(sectionID);
}

void HardSectionTable::OnLoaded() {
  SectionQueryTable::OnLoaded();
  _firstSectionID = _data.empty() ? 0 : _data.front().ID;
}

}  // namespace config
