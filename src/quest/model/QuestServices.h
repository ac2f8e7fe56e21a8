// What the quest model needs of later subsystems, filled at start-up. An empty slot gives the
// neutral answer written beside it.
//
//   quest::QuestServices::Get().activityTime = [](std::int32_t id) { return ActivityWindowOf(id); };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "item/ItemWrapInfo.h"

namespace platform {
class GComponent;
}

namespace quest {

// The running window of one activity record, unsigned unix seconds: StartTime <= now < EndTime.
struct ActivityTime {
  std::uint32_t StartTime = 0;
  std::uint32_t EndTime = 0;
};

struct QuestServices {
  // The player's record of an activity (ActivityData.Infos by Activity ID). Empty: none running.
  std::function<std::optional<ActivityTime>(std::int32_t activityId)> activityTime;
  // The friend-invite activity's id (FriendInviteData.ActivityID). Empty: 0, no invite running.
  std::function<std::int32_t()> friendInviteActivityId;
  // The mini-game event "join" of a level (MiniGameHelper.TrackMiniGameEvent). Empty: not sent.
  std::function<void(std::int32_t gameId, std::int32_t level)> trackMiniGameJoin;
  // A login in the tutorial mode enters the player's pending mini-game instead of the tutorial
  // battle; true when it did. Empty: false, the tutorial battle starts.
  std::function<bool()> enterGuideMiniGame;
  // GiftBtn.Init: the reward bubble `gift` shows the items. Empty: the bubble stays as built.
  std::function<void(platform::GComponent& gift, const std::vector<item::ItemWrapInfo>& items)> showGiftItems;

  static QuestServices& Get();
  static void Reset() { Get() = {}; }
};

}  // namespace quest
