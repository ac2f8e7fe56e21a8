// The sections (stages) of the campaign grouped into chapters (Section rows by ID, block form; registered
// as Tables::Section), with the stored chapter lists and season maxima; the queries are the shared
// SectionQueryTable's.
//
//   std::int32_t next = config::SectionTable::Instance().GetNextSectionID(105);   // the first of chapter 2
//   std::int32_t number = table.GetTotalCount(202);                              // running number of 202
#pragma once

#include "config/Section.h"
#include "config/SectionQueryTable.h"
#include "config/gen/SectionTableGen.h"

namespace config {

extern template class SectionQueryTable<SectionTableGen, Section>;

class SectionTable : public SectionQueryTable<SectionTableGen, Section> {};

}  // namespace config
