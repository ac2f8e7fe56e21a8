/*
 * Derives a track's progress from the section id in each player push. Sections answers the table
 * questions for either table, ChapterTrackData holds the common rules, and the two final classes
 * join them through the virtual overrides. A push runs from HandleEvent, which asks for the table,
 * to Apply, which decides whether anything changed, and on to UpdateData, which computes the rest.
 * UpdateData reads lastSectionId and isInMaxSection, so Apply has to set both before calling it.
 */
#include "modes/chapter/ChapterData.h"

#include "config/HardSectionTable.h"
#include "config/SectionTable.h"
#include "core/Log.h"
#include "core/Refusal.h"
#include "data/BinaryBundle.h"
#include "data/TableManager.h"
#include "modes/ModeServices.h"
#include "net/ProtoEvent.h"
#include "net/messages/player.pb.h"

namespace modes {

namespace detail_ChapterData {

// The section tables come from the data bundle in memory: once it is in, the load completes at once,
// so a profile push that arrives before any screen asked for them still finds their rows.
template <class Table>
void EnsureLoaded() {
  // Does nothing without the bundle; the push is then still applied, with the fallback answers of
  // Sections.
  if (!Table::Instance().IsLoaded() && data::BinaryBundle::Default().IsBinLoaded()) {
    data::TableManager::Instance().LoadTable<Table>().Forget();
  }
}

// The track's section questions, the same over the main and the hard section table; with the
// table not loaded: no cap, no count, no chapter, not an end, and no next section.
template <class Table>
struct Sections {
  static std::int32_t SeasonCap(std::int32_t season) {
    const Table& t = Table::Instance();
    return t.IsLoaded() ? t.GetSeasionMaxSection(season) : 0;
  }
  static std::int32_t TotalCount(std::int32_t sectionId) {
    const Table& t = Table::Instance();
    return t.IsLoaded() ? t.GetTotalCount(sectionId) : 0;
  }
  static std::int32_t ChapterOf(std::int32_t sectionId) {
    const Table& t = Table::Instance();
    const auto* row = t.IsLoaded() ? t.Get(sectionId) : nullptr;
    return row ? row->Chapter : 0;
  }
  static bool IsEndSection(std::int32_t sectionId) {
    const Table& t = Table::Instance();
    return t.IsLoaded() && t.IsEndSectionInChapter(sectionId);
  }
  static std::int32_t NextSection(std::int32_t sectionId) {
    const Table& t = Table::Instance();
    // Without the table the section counts as its own successor, so the current section stays at
    // the last passed one instead of becoming 0.
    return t.IsLoaded() ? t.GetNextSectionID(sectionId) : sectionId;
  }
};
using MainSections = Sections<config::SectionTable>;
using HardSections = Sections<config::HardSectionTable>;

}  // namespace detail_ChapterData

void ChapterTrackData::OnReset() {
  GameDataNode::OnReset();
  lastSectionId = 0;
  lastChapterId = 0;
  currentChapterId = 0;
  // The zero here also makes Apply treat the next push as the first one, so it recomputes even if
  // the section id is the same as before.
  currentSectionId = 0;
  totalSection = 0;
}

void ChapterTrackData::Apply(std::int32_t sectionId, std::int32_t season, const char* logText, bool mainLine) {
  seasonID = season;
  // The old flag is kept for the comparison below, since the next line overwrites it. A new season
  // can move the cap while the section id stays the same.
  const bool wasInMax = isInMaxSection;
  isInMaxSection = SeasonCap(season) == sectionId;
  // Nothing changed: the same section, no first push since the reset, the same cap.
  if (sectionId == lastSectionId && currentSectionId != 0 && wasInMax == isInMaxSection) return;
  core::Log::Info(std::string(logText) + std::to_string(sectionId));
  lastSectionId = sectionId;
  UpdateData(mainLine);
  SetDirty();
}

// Recomputes the derived fields from lastSectionId. The order matters: the chapter fought before
// this push is saved first, because the last line replaces it.
void ChapterTrackData::UpdateData(bool mainLine) {
  totalSection = TotalCount(lastSectionId);
  const std::int32_t chapterBefore = currentChapterId;
  lastChapterId = 0;
  if (const std::int32_t chapter = ChapterOf(lastSectionId); chapter != 0) {
    // An end section finishes its chapter, any other section only the one before: in chapter 3 the
    // end section gives 3 and an earlier section gives 2. Inside chapter 1 the result is 0,
    // meaning none finished. This relies on chapters being numbered without gaps.
    lastChapterId = IsEndSection(lastSectionId) ? chapter : chapter - 1;
  }
  // Reports only a chapter finished by this push, which is the one that was current until now.
  // With current chapter 3, its end section gives last chapter 3 and a report. On the first push
  // after a reset the previous chapter is 0, so progress made earlier is not reported as new.
  if (lastChapterId != 0 && lastChapterId == chapterBefore && lastChapterId != _reportedChapter) {
    // Remembered on both tracks, though only the main line goes on to call the hook. OnReset
    // leaves it alone.
    _reportedChapter = lastChapterId;
    if (mainLine) {
      if (const auto& report = ModeServices::Get().reportChapterLevel) report(lastChapterId);
    }
  }
  // At the season's cap there is no further section to fight, so the current one stays on the last
  // passed section. The chapter is then taken from this new value, so these two lines cannot be
  // swapped.
  currentSectionId = isInMaxSection ? lastSectionId : NextSection(lastSectionId);
  currentChapterId = ChapterOf(currentSectionId);
}

// ---- main line ----

void ChapterData::HandleEvent(const pbproto::PlayerInfoNotify& msg) {
  if (CORE_REFUSED(!msg.playerInfo, "a player push without the player")) return;
  // Has to come before Apply, which reads the cap and the rows from this table.
  detail_ChapterData::EnsureLoaded<config::SectionTable>();
  Apply(msg.playerInfo->sectionID, msg.playerInfo->seasonID, "msg.playerInfo.sectionID:", true);
}

std::int32_t ChapterData::SeasonCap(std::int32_t season) const { return detail_ChapterData::MainSections::SeasonCap(season); }

std::int32_t ChapterData::TotalCount(std::int32_t sectionId) const {
  return detail_ChapterData::MainSections::TotalCount(sectionId);
}

std::int32_t ChapterData::ChapterOf(std::int32_t sectionId) const {
  return detail_ChapterData::MainSections::ChapterOf(sectionId);
}

bool ChapterData::IsEndSection(std::int32_t sectionId) const { return detail_ChapterData::MainSections::IsEndSection(sectionId); }

std::int32_t ChapterData::NextSection(std::int32_t sectionId) const {
  return detail_ChapterData::MainSections::NextSection(sectionId);
}

// ---- hard track ----

void HardChapterData::HandleEvent(const pbproto::PlayerInfoNotify& msg) {
  if (CORE_REFUSED(!msg.playerInfo, "a player push without the player")) return;
  detail_ChapterData::EnsureLoaded<config::HardSectionTable>();
  // The hard track reads its own section id from the same message and passes false, so its
  // finished chapters never reach reportChapterLevel.
  Apply(msg.playerInfo->hardSectionID(), msg.playerInfo->seasonID, "msg.playerInfo.HardSectionID:", false);
}

std::int32_t HardChapterData::SeasonCap(std::int32_t season) const { return detail_ChapterData::HardSections::SeasonCap(season); }

std::int32_t HardChapterData::TotalCount(std::int32_t sectionId) const {
  return detail_ChapterData::HardSections::TotalCount(sectionId);
}

std::int32_t HardChapterData::ChapterOf(std::int32_t sectionId) const {
  return detail_ChapterData::HardSections::ChapterOf(sectionId);
}

bool HardChapterData::IsEndSection(std::int32_t sectionId) const {
  return detail_ChapterData::HardSections::IsEndSection(sectionId);
}

std::int32_t HardChapterData::NextSection(std::int32_t sectionId) const {
  return detail_ChapterData::HardSections::NextSection(sectionId);
}

}  // namespace modes

NET_PROTO_EVENTS(modes::ChapterData, &modes::ChapterData::HandleEvent)
NET_PROTO_EVENTS(modes::HardChapterData, &modes::HardChapterData::HandleEvent)
