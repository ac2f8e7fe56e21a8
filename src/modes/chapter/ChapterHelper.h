// The chapter tracks' questions and actions for every other feature: the
// progress (last passed and current section, season cap), section boxes and
// chapter award claims, the start of the current section (or the offer to skip
// it) and the auto-challenge loop both tracks share (on only with both the
// month card and the forever card; two losses in a row end it).
//
//   modes::ChapterHelper::StartSection();                 // the main line's current section
//   if (modes::ChapterHelper::TrySetAutoChallenge(true)) ... // the countdown starts
//   auto left = modes::ChapterHelper::GetAutoChallengeTime();
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace modes {

class ChapterData;
class HardChapterData;

class ChapterHelper {
 public:
  static std::int32_t TotalSection();
  static std::int32_t CurSection();
  static std::int32_t LastSection();
  static std::int32_t GetMaxSectionIDBySeason(std::int32_t seasonID);
  static bool IsEndSectionInChapter(std::int32_t sectionId);
  static bool IsGetAward(std::int32_t sectionId);
  static bool HasAward();
  static void ReqGetAward();
  static void ReqGetSlgChapterAward();
  static std::int32_t GetSlgChapterId();
  static bool CheckIsPassAllChapter();
  // None once every strategy-layer chapter is awarded.
  static std::optional<std::vector<std::int32_t>> GetChapterCanGetAwardList();
  static std::int32_t GetChapterTaskCompleteCount(const std::vector<std::int32_t>& questList);
  static bool CheckChapterTaskCanGet(const std::vector<std::int32_t>& questList);
  static void StartSection();
  static void StartHardSection();
  static std::int32_t GetBattleType();
  static bool IsInMaxSection(std::int32_t battleType);
  static bool IsAutoBattleFunctionOpen();
  static bool IsAutoBattleFunctionActive();
  static bool TrySetAutoChallenge(bool turnOn);
  static bool CheckAutoChallenge();
  // May be negative once the countdown has run out.
  static std::chrono::milliseconds GetAutoChallengeTime();
  static void ResetClickBattle() { isClickBattle = false; }
  static void ShowUnableToTurnOnTip();
  static std::int32_t GetChapterAwardCount() { return 0; }

  // A section battle start is pending.
  static inline bool isClickBattle = false;

  static ChapterData* Data();
  static HardChapterData* HardData();
};

class HardChapterHelper {
 public:
  static std::int32_t TotalSection();
  static std::int32_t CurSection();
  static std::int32_t LastSection();
  static std::int32_t GetMaxSectionIDBySeason(std::int32_t seasonID);
  static bool IsEndSectionInChapter(std::int32_t sectionId);
  static bool IsGetAward(std::int32_t sectionId);
  static bool HasAward();
  static void ReqGetAward();
};

}  // namespace modes
