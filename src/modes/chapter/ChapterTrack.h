// One view over the two chapter tracks (main line and hard) for the chapter
// screens: the shown section and chapter rows, the box checks and claims and
// the track's data node, so that a screen and its hard twin share one body.
//
//   modes::ChapterTrack hard{true};
//   if (auto s = hard.Section(hard.Data()->currentSectionId)) title = s->name;
//   if (hard.HasAward()) hard.ReqGetAward();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modes {

class ChapterTrackData;

struct ChapterTrack {
  struct SectionRow {
    std::int32_t id = 0;
    std::int32_t chapter = 0;
    std::string name;
    std::vector<std::int64_t> drawAward;
    std::vector<std::int32_t> monsterList;
  };
  struct ChapterRow {
    std::int32_t id = 0;
    std::string name;
    std::vector<std::int64_t> passAward;
  };

  bool hard = false;

  ChapterTrackData* Data() const;
  // None without a row or before the table is loaded.
  std::optional<SectionRow> Section(std::int32_t id) const;
  std::optional<ChapterRow> Chapter(std::int32_t id) const;
  // Every section id of the table, ascending.
  std::vector<std::int32_t> AllSections() const;
  // The chapter's section ids in order; empty when it has none.
  std::vector<std::int32_t> ChapterSections(std::int32_t chapterId) const;
  bool IsEndSection(std::int32_t id) const;
  bool IsGetAward(std::int32_t id) const;
  bool HasAward() const;
  void ReqGetAward() const;
  // The data node or the player values changed in this frame.
  bool Changed() const;
};

}  // namespace modes
