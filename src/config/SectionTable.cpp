#include "config/SectionTable.h"

#include "config/SectionTableQueries.h"

namespace config {

const std::vector<std::int32_t>& SectionTable::GetAllSections() const {
  return detail_SectionTable::AllSections(*this, _cacheSeactionIDs);
}

const Section* SectionTable::GetPrevSection(std::int32_t sectionId) const {
  return detail_SectionTable::PrevSection(*this, sectionId);
}

std::int32_t SectionTable::GetNextSectionID(std::int32_t sectionID) const {
  return detail_SectionTable::NextSectionID(*this, sectionID);
}

bool SectionTable::IsStartSectionInChapter(std::int32_t sectionID) const {
  return detail_SectionTable::IsStartInChapter(*this, sectionID);
}

bool SectionTable::IsEndSectionInChapter(std::int32_t sectionID) const {
  return detail_SectionTable::IsEndInChapter(*this, sectionID);
}

std::int32_t SectionTable::GetSeasionMaxSection(std::int32_t seasionID) const {
  return detail_SectionTable::SeasonMaxSection(*this, seasionID);
}

std::int32_t SectionTable::GetTotalCount(std::int32_t includeSeasionID) const {
  return detail_SectionTable::TotalCount(*this, includeSeasionID);
}

void SectionTable::Unload() {
  _cacheSeactionIDs.reset();
  SectionTableGen::Unload();
}

void SectionTable::OnLoaded() {
  SectionTableGen::OnLoaded();
  _cacheSeactionIDs.reset();
  detail_SectionTable::BuildIndexes(*this, _data);
  // The key index points at the rows: rebuild it after the sort.
  SectionTableGen::OnLoaded();
}

void SectionTable::OnBlockLoaded() {
  SectionTableGen::OnBlockLoaded();
  _cacheSeactionIDs.reset();
  detail_SectionTable::LogBlockLoaded(*this);
}

}  // namespace config
