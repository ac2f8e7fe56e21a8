// The alliance grades of a world-map version (SlgUnionGrade rows by ID, nested in SlgVersion)
// and the range of grades an alliance can hold: from the first row to the next-to-last.
//
//   std::int32_t top = version.SlgUnionGradeTable()->GradeMax();
#pragma once

#include <cstdint>

#include "config/gen/SlgUnionGradeTableGen.h"

namespace config {

class SlgUnionGradeTable : public SlgUnionGradeTableGen {
 public:
  // The ID of the first row; unchanged by an empty table.
  std::int32_t GradeMin() const { return gradeMin_; }
  // The ID of the next-to-last row; unchanged by a table of fewer than three rows.
  std::int32_t GradeMax() const { return gradeMax_; }

 protected:
  void OnLoaded() override;

 private:
  std::int32_t gradeMin_ = 0;
  std::int32_t gradeMax_ = 0;
};

}  // namespace config
