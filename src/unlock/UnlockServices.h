// What the unlock decisions and the feature entry handlers need of subsystems built after
// them, filled at start-up by those that own it: chapter progress and its change flag, the
// world map's opening time and change flag, the activity season and its additions, and the
// tutorial hook. An empty slot answers the neutral value: section 0, no change, map closed,
// season 0, no tutorial.
//
//   unlock::UnlockServices::Get().lastSection = [] { return modes::ChapterHelper::LastSection(); };
//   unlock::UnlockServices::Get().chapterChanged = [] { return agent.Get<modes::ChapterData>().IsDirty(); };
#pragma once

#include <cstdint>
#include <functional>

namespace unlock {

struct UnlockServices {
  // The player's last passed section (ChapterHelper.LastSection).
  std::function<std::int32_t()> lastSection;
  // The chapter node changed this frame.
  std::function<bool()> chapterChanged;
  // Unix seconds of the world map's opening for the player; 0 while it is not open.
  std::function<std::int64_t()> slgOpenTime;
  // The world-map summary changed with its OpenInfo flag this frame.
  std::function<bool()> slgOpenInfoChanged;
  // The activity template data changed with its Add flag this frame.
  std::function<bool()> activityAdded;
  // The current activity season id (ActivityTemplateData.ActivitySeasonId); 0 when none.
  std::function<std::int32_t()> activitySeasonId;
  // The season id of an activity group (ActivityTemplateHelper.FindSeasonId); 0 when none.
  std::function<std::int32_t(std::int32_t group)> findSeasonId;
  // Starts a tutorial group (GuideUIHelper.SetGuideGroup).
  std::function<void(std::int32_t guideId)> setGuideGroup;

  static UnlockServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = UnlockServices{}; }

  std::int32_t LastSection() const { return lastSection ? lastSection() : 0; }
  bool ChapterChanged() const { return chapterChanged && chapterChanged(); }
  std::int64_t SlgOpenTime() const { return slgOpenTime ? slgOpenTime() : 0; }
  bool SlgOpenInfoChanged() const { return slgOpenInfoChanged && slgOpenInfoChanged(); }
  bool ActivityAdded() const { return activityAdded && activityAdded(); }
  std::int32_t ActivitySeasonId() const { return activitySeasonId ? activitySeasonId() : 0; }
  std::int32_t FindSeasonId(std::int32_t group) const { return findSeasonId ? findSeasonId(group) : 0; }
  void SetGuideGroup(std::int32_t guideId) const {
    if (setGuideGroup) setGuideGroup(guideId);
  }
};

}  // namespace unlock
