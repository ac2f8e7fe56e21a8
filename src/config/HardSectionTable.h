// The sections (stages) of the hard campaign grouped into chapters (HardSection rows by ID, block form; registered
// as Tables::HardSection), with the stored chapter lists and season maxima; the queries are the shared
// SectionQueryTable's, and section 0 leads to the first hard section.
//
//   std::int32_t next = config::HardSectionTable::Instance().GetNextSectionID(105);   // the first of chapter 2
//   std::int32_t number = table.GetTotalCount(202);                              // running number of 202
#pragma once

#include <cstdint>

#include "config/HardSection.h"
#include "config/SectionQueryTable.h"
#include "config/gen/HardSectionTableGen.h"

namespace config {

extern template class SectionQueryTable<HardSectionTableGen, HardSection>;

class HardSectionTable : public SectionQueryTable<HardSectionTableGen, HardSection> {
 public:
  // The section after `sectionID`; `sectionID` itself for the last one and for ids without rows
  // (0 answers the first hard section).
  std::int32_t GetNextSectionID(std::int32_t sectionID) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
