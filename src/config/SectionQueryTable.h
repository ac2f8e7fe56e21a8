// The chapter queries that the campaign's section table and the hard campaign's share: both
// generated tables keep the same stored indexes (`_chapterSectionList`, `_devCommondIDs`,
// `_sectionMaxSection`) over rows with ID, Chapter and Season, and this base answers from them.
//
//   class SectionTable : public SectionQueryTable<SectionTableGen, Section> {};
//   std::int32_t next = config::SectionTable::Instance().GetNextSectionID(105);   // the first of chapter 2
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/ServerNumber.h"

namespace config {

template <class Gen, class Row>
class SectionQueryTable : public Gen {
 public:
  // Every section id, ascending (made on the first call of a load).
  const std::vector<std::int32_t>& GetAllSections() const;
  // The chapter's rows in id order; nullopt when the chapter has none.
  std::optional<std::vector<const Row*>> GetChapterSections(std::int32_t chapterId) const {
    return this->_chapterSectionList.GetValues(*this, chapterId);
  }
  const std::vector<std::int32_t>& GetCommondIDs() const { return this->_devCommondIDs; }
  // Null for the first section of the first chapter; logs when a section inside a chapter has
  // no row before it.
  const Row* GetPrevSection(std::int32_t sectionId) const;
  // The section after `sectionID`; `sectionID` itself for the last one and for ids without rows.
  std::int32_t GetNextSectionID(std::int32_t sectionID) const;
  bool IsStartSectionInChapter(std::int32_t sectionID) const { return IsChapterEdge(sectionID, true); }
  bool IsEndSectionInChapter(std::int32_t sectionID) const { return IsChapterEdge(sectionID, false); }
  // The highest section of the latest season not above `seasionID`; 0 when none.
  std::int32_t GetSeasionMaxSection(std::int32_t seasionID) const;
  // The running number of the section over all chapters; 0 without a row.
  std::int32_t GetTotalCount(std::int32_t includeSeasionID) const;

  void Unload() override {
    _cacheSeactionIDs.reset();
    Gen::Unload();
  }

 protected:
  void OnLoaded() override;
  void OnBlockLoaded() override {
    Gen::OnBlockLoaded();
    _cacheSeactionIDs.reset();
    core::Log::Info("[SectionTable] OnBlockLoaded " + std::to_string(this->_chapterSectionList.size()));
  }

 private:
  const std::vector<std::int32_t>* ChapterList(std::int32_t chapter) const {
    const auto it = this->_chapterSectionList.find(chapter);
    return it == this->_chapterSectionList.end() ? nullptr : &it->second;
  }
  // Whether the section is the first (or the last) of its chapter.
  bool IsChapterEdge(std::int32_t id, bool first) const;

  mutable std::optional<std::vector<std::int32_t>> _cacheSeactionIDs;
};

template <class Gen, class Row>
void SectionQueryTable<Gen, Row>::OnLoaded() {
  Gen::OnLoaded();
  _cacheSeactionIDs.reset();
  this->_chapterSectionList.clear();
  this->_devCommondIDs.clear();
  this->_sectionMaxSection.clear();
  std::ranges::stable_sort(this->_data, {}, [](const Row& row) { return row.ID; });
  for (const Row& row : this->_data) {
    this->_chapterSectionList.Add(row.Chapter, row);
    if (this->_devCommondIDs.size() <= 99) this->_devCommondIDs.push_back(row.ID);
    auto [it, added] = this->_sectionMaxSection.try_emplace(row.Season, row.ID);
    if (!added && it->second < row.ID) it->second = row.ID;
  }
  // The key index points at the rows: rebuild it after the sort.
  Gen::OnLoaded();
}

template <class Gen, class Row>
const std::vector<std::int32_t>& SectionQueryTable<Gen, Row>::GetAllSections() const {
  if (!_cacheSeactionIDs) {
    std::vector<std::int32_t> all;
    for (const auto& [chapter, ids] : this->_chapterSectionList) all.insert(all.end(), ids.begin(), ids.end());
    std::ranges::sort(all);
    _cacheSeactionIDs = std::move(all);
  }
  return *_cacheSeactionIDs;
}

template <class Gen, class Row>
bool SectionQueryTable<Gen, Row>::IsChapterEdge(std::int32_t id, bool first) const {
  const Row* row = this->Get(id);
  if (row == nullptr) return false;
  const auto* list = ChapterList(row->Chapter);
  return list != nullptr && !list->empty() && (first ? list->front() : list->back()) == id;
}

template <class Gen, class Row>
std::int32_t SectionQueryTable<Gen, Row>::GetNextSectionID(std::int32_t id) const {
  const Row* row = this->Get(id);
  if (row == nullptr) return id;
  if (!IsEndSectionInChapter(id)) return id + 1;
  const auto* next = ChapterList(core::ServerNumber::HeldSum(row->Chapter, 1));
  return next != nullptr && !next->empty() ? next->front() : id;
}

template <class Gen, class Row>
const Row* SectionQueryTable<Gen, Row>::GetPrevSection(std::int32_t id) const {
  if (IsStartSectionInChapter(id)) {
    const auto* prev = ChapterList(this->Get(id)->Chapter - 1);
    return prev != nullptr && !prev->empty() ? this->Get(prev->back()) : nullptr;
  }
  const Row* row = this->Get(id - 1);
  if (row == nullptr) core::Log::Error("[SectionTable] 无法取得前一个关卡！" + std::to_string(id));
  return row;
}

template <class Gen, class Row>
std::int32_t SectionQueryTable<Gen, Row>::GetSeasionMaxSection(std::int32_t season) const {
  bool found = false;
  std::int32_t best = 0;
  for (const auto& [key, id] : this->_sectionMaxSection) {
    if (key <= season && (!found || key > best)) {
      best = key;
      found = true;
    }
  }
  if (!found) best = 0;
  const auto it = this->_sectionMaxSection.find(best);
  return it == this->_sectionMaxSection.end() ? 0 : it->second;
}

template <class Gen, class Row>
std::int32_t SectionQueryTable<Gen, Row>::GetTotalCount(std::int32_t sectionId) const {
  const Row* row = this->Get(sectionId);
  if (row == nullptr) return 0;
  std::int32_t count = 0;
  for (const auto& [chapter, ids] : this->_chapterSectionList) {
    if (chapter < row->Chapter) {
      count += static_cast<std::int32_t>(ids.size());
    } else if (chapter == row->Chapter) {
      count += static_cast<std::int32_t>(std::ranges::count_if(ids, [&](std::int32_t x) { return x <= sectionId; }));
    }
  }
  return count;
}

}  // namespace config
