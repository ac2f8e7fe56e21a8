// The chapter queries that the campaign's section table and the hard campaign's share: both
// tables keep the same stored indexes over rows with ID, Chapter and Season. Used by
// SectionTable and HardSectionTable only.
//
//   return detail_SectionTable::NextSectionID(*this, sectionID);
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"

namespace config::detail_SectionTable {

// Rebuilds the three stored indexes from nothing, so a second load leaves no stale entries. It
// also reorders `rows` itself.
template <class Table>
void BuildIndexes(Table& table, auto& rows) {
  table._chapterSectionList.clear();
  table._devCommondIDs.clear();
  table._sectionMaxSection.clear();
  // The sort must come before the loop: each chapter's list then ascends, and the start and end
  // checks read its front and back.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row.ID; });
  for (const auto& row : rows) {
    table._chapterSectionList.Add(row.Chapter, row);
    // The size is tested before the push, so the list stops at 100 entries, the lowest IDs.
    if (table._devCommondIDs.size() <= 99) table._devCommondIDs.push_back(row.ID);
    // The first row of a season creates its entry and a higher ID replaces it: 201 then 205 in one
    // season leaves 205.
    auto [it, added] = table._sectionMaxSection.try_emplace(row.Season, row.ID);
    if (!added && it->second < row.ID) it->second = row.ID;
  }
}

// The pointer leads into the table's index, so do not keep it across BuildIndexes.
template <class Table>
const std::vector<std::int32_t>* ChapterList(const Table& table, std::int32_t chapter) {
  const auto it = table._chapterSectionList.find(chapter);
  return it == table._chapterSectionList.end() ? nullptr : &it->second;
}

// Fills `cache` on the first call and then returns it as it is; whoever owns the cache must reset
// it when the indexes change.
template <class Table>
const std::vector<std::int32_t>& AllSections(const Table& table, std::optional<std::vector<std::int32_t>>& cache) {
  if (!cache) {
    std::vector<std::int32_t> all;
    for (const auto& [chapter, ids] : table._chapterSectionList) all.insert(all.end(), ids.begin(), ids.end());
    std::ranges::sort(all);
    cache = std::move(all);
  }
  return *cache;
}

template <class Table>
bool IsStartInChapter(const Table& table, std::int32_t id) {
  const auto* row = table.Get(id);
  if (row == nullptr) return false;
  const auto* list = ChapterList(table, row->Chapter);
  return list != nullptr && !list->empty() && list->front() == id;
}

template <class Table>
bool IsEndInChapter(const Table& table, std::int32_t id) {
  const auto* row = table.Get(id);
  if (row == nullptr) return false;
  const auto* list = ChapterList(table, row->Chapter);
  return list != nullptr && !list->empty() && list->back() == id;
}

// Inside a chapter this is plain id + 1 without a lookup, so a chapter's IDs must be consecutive.
// With 101 to 105 in chapter 1 and 201 first in chapter 2, 103 gives 104 and 105 gives 201. An
// unknown ID, or the end of the last chapter, gives the ID back.
template <class Table>
std::int32_t NextSectionID(const Table& table, std::int32_t id) {
  const auto* row = table.Get(id);
  if (row == nullptr) return id;
  if (!IsEndInChapter(table, id)) return id + 1;
  const auto* next = ChapterList(table, row->Chapter + 1);
  return next != nullptr && !next->empty() ? next->front() : id;
}

template <class Table>
auto PrevSection(const Table& table, std::int32_t id) -> decltype(table.Get(id)) {
  if (IsStartInChapter(table, id)) {
    // Get(id) is not null here, because IsStartInChapter is true only for an existing row.
    const auto* prev = ChapterList(table, table.Get(id)->Chapter - 1);
    return prev != nullptr && !prev->empty() ? table.Get(prev->back()) : nullptr;
  }
  const auto* row = table.Get(id - 1);
  if (row == nullptr) core::Log::Error("[SectionTable] 无法取得前一个关卡！" + std::to_string(id));
  return row;
}

// Uses the greatest stored season not above the one asked for: with seasons 1 and 4 stored, season
// 3 reads season 1. When none qualifies, season 0 is tried, then 0 is returned.
template <class Table>
std::int32_t SeasonMaxSection(const Table& table, std::int32_t season) {
  bool found = false;
  std::int32_t best = 0;
  for (const auto& [key, id] : table._sectionMaxSection) {
    if (key <= season && (!found || key > best)) {
      best = key;
      found = true;
    }
  }
  if (!found) best = 0;
  const auto it = table._sectionMaxSection.find(best);
  return it == table._sectionMaxSection.end() ? 0 : it->second;
}

// Counts from 1 and tolerates gaps in the IDs: with five sections in chapter 1, the second section
// of chapter 2 is 5 + 2 = 7. An unknown ID gives 0.
template <class Table>
std::int32_t TotalCount(const Table& table, std::int32_t sectionId) {
  const auto* row = table.Get(sectionId);
  if (row == nullptr) return 0;
  std::int32_t count = 0;
  for (const auto& [chapter, ids] : table._chapterSectionList) {
    if (chapter < row->Chapter) {
      count += static_cast<std::int32_t>(ids.size());
    } else if (chapter == row->Chapter) {
      count += static_cast<std::int32_t>(std::ranges::count_if(ids, [&](std::int32_t x) { return x <= sectionId; }));
    }
  }
  return count;
}

template <class Table>
void LogBlockLoaded(const Table& table) {
  core::Log::Info("[SectionTable] OnBlockLoaded " + std::to_string(table._chapterSectionList.size()));
}

}  // namespace config::detail_SectionTable
