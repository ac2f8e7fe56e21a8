/*
 * Takes the grade range from row positions, so the table's row order matters.
 */
#include "config/ClanGradeTable.h"

namespace config {

void ClanGradeTable::OnLoaded() {
  ClanGradeTableGen::OnLoaded();
  if (!_data.empty()) ClanGradeMin = _data.front().ID;
  if (_data.size() >= 3) ClanGradeMax = _data[_data.size() - 2].ID;
}

}  // namespace config
