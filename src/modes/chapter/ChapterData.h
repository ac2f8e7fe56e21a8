// The progress of the two chapter tracks (main line and hard) from the profile
// push: the highest passed section, the section and chapter to fight next, the
// last fully passed chapter and whether the season's last section is reached;
// ChapterData also holds the auto-challenge state that both tracks share.
//
//   const auto& chapters = agent.Get<modes::ChapterData>();
//   if (!chapters.isInMaxSection) modes::ChapterHelper::StartSection();
#pragma once

#include <cstdint>

#include "core/GameDataNode.h"

namespace pbproto {
class PlayerInfoNotify;
}

namespace modes {

// The fields and rules both tracks share; each track names its tables.
class ChapterTrackData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::int32_t lastSectionId = 0;
  std::int32_t lastChapterId = 0;
  std::int32_t currentChapterId = 0;
  std::int32_t currentSectionId = 0;
  std::int32_t totalSection = 0;
  std::int32_t seasonID = 0;
  bool isInMaxSection = false;

  // Resets the progress; the season, the cap flag and the auto-challenge state are kept.
  void OnReset() override;

 protected:
  // Applies one pushed section id of this track (the same rules for both tracks): the cap is
  // evaluated on every push and the progress recomputed when the id or the cap changed.
  void Apply(std::int32_t sectionId, std::int32_t season, const char* logText, bool mainLine);
  virtual std::int32_t SeasonCap(std::int32_t season) const = 0;
  virtual std::int32_t TotalCount(std::int32_t sectionId) const = 0;
  // The section's chapter, or 0 without a row.
  virtual std::int32_t ChapterOf(std::int32_t sectionId) const = 0;
  virtual bool IsEndSection(std::int32_t sectionId) const = 0;
  virtual std::int32_t NextSection(std::int32_t sectionId) const = 0;

 private:
  void UpdateData(bool mainLine);
  // The chapter already reported as finished, so that a recomputation reports it once.
  std::int32_t _reportedChapter = 0;
};

class ChapterData final : public ChapterTrackData {
 public:
  bool autoChallenge = false;
  std::int32_t failTime = 0;
  // Unix milliseconds (server-corrected clock) of the current countdown's start.
  std::int64_t autoChallengeStartTime = 0;

  void HandleEvent(const pbproto::PlayerInfoNotify& msg);

 protected:
  std::int32_t SeasonCap(std::int32_t season) const override;
  std::int32_t TotalCount(std::int32_t sectionId) const override;
  std::int32_t ChapterOf(std::int32_t sectionId) const override;
  bool IsEndSection(std::int32_t sectionId) const override;
  std::int32_t NextSection(std::int32_t sectionId) const override;
};

class HardChapterData final : public ChapterTrackData {
 public:
  void HandleEvent(const pbproto::PlayerInfoNotify& msg);

 protected:
  std::int32_t SeasonCap(std::int32_t season) const override;
  std::int32_t TotalCount(std::int32_t sectionId) const override;
  std::int32_t ChapterOf(std::int32_t sectionId) const override;
  bool IsEndSection(std::int32_t sectionId) const override;
  std::int32_t NextSection(std::int32_t sectionId) const override;
};

}  // namespace modes
