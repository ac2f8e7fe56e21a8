// The sections (stages) of the campaign grouped into chapters (Section rows by ID, block form; registered
// as Tables::Section), with the stored chapter lists and season maxima.
//
//   std::int32_t next = config::SectionTable::Instance().GetNextSectionID(105);   // the first of chapter 2
//   std::int32_t number = table.GetTotalCount(202);                              // running number of 202
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/Section.h"
#include "config/gen/SectionTableGen.h"

namespace config {

class SectionTable : public SectionTableGen {
 public:
  // Every section id, ascending (made on the first call of a load).
  const std::vector<std::int32_t>& GetAllSections() const;
  // The chapter's rows in id order; nullopt when the chapter has none.
  std::optional<std::vector<const Section*>> GetChapterSections(std::int32_t chapterId) const {
    return _chapterSectionList.GetValues(*this, chapterId);
  }
  const std::vector<std::int32_t>& GetCommondIDs() const { return _devCommondIDs; }
  // Null for the first section of the first chapter; logs when a section inside a chapter has
  // no row before it.
  const Section* GetPrevSection(std::int32_t sectionId) const;
  // The section after `sectionID`; `sectionID` itself for the last one and for ids without rows.
  std::int32_t GetNextSectionID(std::int32_t sectionID) const;
  bool IsStartSectionInChapter(std::int32_t sectionID) const;
  bool IsEndSectionInChapter(std::int32_t sectionID) const;
  // The highest section of the latest season not above `seasionID`; 0 when none.
  std::int32_t GetSeasionMaxSection(std::int32_t seasionID) const;
  // The running number of the section over all chapters; 0 without a row.
  std::int32_t GetTotalCount(std::int32_t includeSeasionID) const;

  void Unload() override;

 protected:
  void OnLoaded() override;
  void OnBlockLoaded() override;

 private:
  mutable std::optional<std::vector<std::int32_t>> _cacheSeactionIDs;
};

}  // namespace config
