/*
 * Picks between the main-line and the hard chapter track by the hard flag and gives callers one
 * set of answers for both. Config rows are copied into the shared SectionRow and ChapterRow, while
 * award checks and claims go to ChapterHelper or HardChapterHelper. The struct keeps no state
 * besides the flag, so a value can be made for a single call and then dropped. Table lookups test
 * IsLoaded first and give an empty result until then.
 */
#include "modes/chapter/ChapterTrack.h"

#include "config/ChapterTable.h"
#include "config/HardChapterTable.h"
#include "config/HardSectionTable.h"
#include "config/SectionTable.h"
#include "core/GameAgentBase.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "player/PlayerValueData.h"

namespace modes {

namespace detail_ChapterTrack {

// The two section tables have unrelated row types with the same member names, so a template
// converts both. The result holds its own strings and vectors and doesn't point back into the
// table.
template <class Row>
ChapterTrack::SectionRow ToSection(const Row& row) {
  return {row.ID, row.Chapter, row.Name, row.DrawAward, row.MonsterList};
}

template <class Row>
ChapterTrack::ChapterRow ToChapter(const Row& row) {
  return {row.ID, row.Name, row.PassAward};
}

// Keeps the order in which the table lists the rows. An unloaded table, an unknown chapter and a
// null row add nothing, so callers need only handle an empty vector.
template <class Table>
std::vector<std::int32_t> SectionIds(const Table& t, std::int32_t chapterId) {
  std::vector<std::int32_t> out;
  if (!t.IsLoaded()) return out;
  if (auto rows = t.GetChapterSections(chapterId)) {
    for (const auto* row : *rows) {
      if (row) out.push_back(row->ID);
    }
  }
  return out;
}

}  // namespace detail_ChapterTrack

ChapterTrackData* ChapterTrack::Data() const {
  if (hard) return ChapterHelper::HardData();
  return ChapterHelper::Data();
}

// The branches can't share a row pointer because the row types differ, so each converts its own
// row before returning.
std::optional<ChapterTrack::SectionRow> ChapterTrack::Section(std::int32_t id) const {
  if (hard) {
    const config::HardSectionTable& t = config::HardSectionTable::Instance();
    const config::HardSection* row = t.IsLoaded() ? t.Get(id) : nullptr;
    if (row) return detail_ChapterTrack::ToSection(*row);
    return std::nullopt;
  }
  const config::SectionTable& t = config::SectionTable::Instance();
  const config::Section* row = t.IsLoaded() ? t.Get(id) : nullptr;
  if (row) return detail_ChapterTrack::ToSection(*row);
  return std::nullopt;
}

std::optional<ChapterTrack::ChapterRow> ChapterTrack::Chapter(std::int32_t id) const {
  if (hard) {
    const config::HardChapterTable& t = config::HardChapterTable::Instance();
    const config::HardChapter* row = t.IsLoaded() ? t.Get(id) : nullptr;
    if (row) return detail_ChapterTrack::ToChapter(*row);
    return std::nullopt;
  }
  const config::ChapterTable& t = config::ChapterTable::Instance();
  const config::Chapter* row = t.IsLoaded() ? t.Get(id) : nullptr;
  if (row) return detail_ChapterTrack::ToChapter(*row);
  return std::nullopt;
}

std::vector<std::int32_t> ChapterTrack::AllSections() const {
  if (hard) {
    const config::HardSectionTable& t = config::HardSectionTable::Instance();
    return t.IsLoaded() ? t.GetAllSections() : std::vector<std::int32_t>{};
  }
  const config::SectionTable& t = config::SectionTable::Instance();
  return t.IsLoaded() ? t.GetAllSections() : std::vector<std::int32_t>{};
}

std::vector<std::int32_t> ChapterTrack::ChapterSections(std::int32_t chapterId) const {
  if (hard) return detail_ChapterTrack::SectionIds(config::HardSectionTable::Instance(), chapterId);
  return detail_ChapterTrack::SectionIds(config::SectionTable::Instance(), chapterId);
}

bool ChapterTrack::IsEndSection(std::int32_t id) const {
  return hard ? HardChapterHelper::IsEndSectionInChapter(id) : ChapterHelper::IsEndSectionInChapter(id);
}

bool ChapterTrack::IsGetAward(std::int32_t id) const {
  return hard ? HardChapterHelper::IsGetAward(id) : ChapterHelper::IsGetAward(id);
}

bool ChapterTrack::HasAward() const { return hard ? HardChapterHelper::HasAward() : ChapterHelper::HasAward(); }

void ChapterTrack::ReqGetAward() const {
  if (hard) {
    HardChapterHelper::ReqGetAward();
  } else {
    ChapterHelper::ReqGetAward();
  }
}

// Player values count as a change too, even when the track's own node is clean. A missing data
// node or agent counts as unchanged.
bool ChapterTrack::Changed() const {
  const ChapterTrackData* data = Data();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return (data && data->IsDirty()) || (agent && agent->Get<player::PlayerValueData>().IsDirty());
}

}  // namespace modes
