#include "config/HardSectionTable.h"

#include "config/SectionTableQueries.h"

namespace config {

const std::vector<std::int32_t>& HardSectionTable::GetAllSections() const {
  return detail_SectionTable::AllSections(*this, _cacheSeactionIDs);
}

const HardSection* HardSectionTable::GetPrevSection(std::int32_t sectionId) const {
  return detail_SectionTable::PrevSection(*this, sectionId);
}

std::int32_t HardSectionTable::GetNextSectionID(std::int32_t sectionID) const {
  if (sectionID == 0) return _firstSectionID;
  return detail_SectionTable::NextSectionID(*this, sectionID);
}

bool HardSectionTable::IsStartSectionInChapter(std::int32_t sectionID) const {
  return detail_SectionTable::IsStartInChapter(*this, sectionID);
}

bool HardSectionTable::IsEndSectionInChapter(std::int32_t sectionID) const {
  return detail_SectionTable::IsEndInChapter(*this, sectionID);
}

std::int32_t HardSectionTable::GetSeasionMaxSection(std::int32_t seasionID) const {
  return detail_SectionTable::SeasonMaxSection(*this, seasionID);
}

std::int32_t HardSectionTable::GetTotalCount(std::int32_t includeSeasionID) const {
  return detail_SectionTable::TotalCount(*this, includeSeasionID);
}

void HardSectionTable::Unload() {
  _cacheSeactionIDs.reset();
  HardSectionTableGen::Unload();
}

void HardSectionTable::OnLoaded() {
  HardSectionTableGen::OnLoaded();
  _cacheSeactionIDs.reset();
  detail_SectionTable::BuildIndexes(*this, _data);
  _firstSectionID = _data.empty() ? 0 : _data.front().ID;
  // The key index points at the rows: rebuild it after the sort.
  HardSectionTableGen::OnLoaded();
}

void HardSectionTable::OnBlockLoaded() {
  HardSectionTableGen::OnBlockLoaded();
  _cacheSeactionIDs.reset();
  detail_SectionTable::LogBlockLoaded(*this);
}

}  // namespace config
