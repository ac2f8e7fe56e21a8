// The clan grades (ClanGrade rows by ID; registered as Tables::ClanGrade) and the range of
// grades a clan can hold: from the first row to the second-to-last (the last row is a cap that
// no clan reaches).
//
//   std::int32_t top = config::ClanGradeTable::Instance().ClanGradeMax;
#pragma once

#include <cstdint>

#include "config/gen/ClanGradeTableGen.h"

namespace config {

class ClanGradeTable : public ClanGradeTableGen {
 public:
  // The ID of the first row; unchanged by an empty table.
  std::int32_t ClanGradeMin = 0;
  // The ID of the second-to-last row; unchanged by a table of fewer than three rows.
  std::int32_t ClanGradeMax = 0;

 protected:
  void OnLoaded() override;
};

}  // namespace config
