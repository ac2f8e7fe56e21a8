/*
 * Takes the grade range from row positions, so the order of the rows matters.
 */
#include "config/SlgUnionGradeTable.h"

namespace config {

void SlgUnionGradeTable::OnLoaded() {
  SlgUnionGradeTableGen::OnLoaded();
  if (!_data.empty()) gradeMin_ = _data.front().ID;
  if (_data.size() >= 3) gradeMax_ = _data[_data.size() - 2].ID;
}

}  // namespace config
