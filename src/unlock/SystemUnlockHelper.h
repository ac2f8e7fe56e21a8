// Whether a feature is open now, decided from its SystemUnlock row and the player's progress:
// the iOS and platform gates, then chapter, server open days, season, world-map day and
// server open week, in that order. Pure and cheap: nothing is cached but the row's masks.
//
//   if (!unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Mail, true)) return;  // shows Desc
//   bool weekOk = unlock::SystemUnlockHelper::CheckOpenWeeks(agent, row);
//
// A feature without a row is open; nothing is logged for it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "config/SystemUnlockTable.h"

namespace core {
class GameAgentBase;
}

namespace unlock {

class SystemUnlockHelper {
 public:
  static bool CheckUnlock(core::GameAgentBase* agent, config::SystemUnlockID id, bool showLockMsg);
  static bool CheckUnlock(core::GameAgentBase* agent, std::string_view name, bool showLockMsg);
  static bool CheckUnlock(core::GameAgentBase* agent, const config::SystemUnlock* config, bool showLockMsg);
  // Every id open; stops at the first locked one (only its message is shown).
  static bool CheckUnlock(core::GameAgentBase* agent, std::span<const config::SystemUnlockID> systems, bool showLockMsg);
  static bool CheckUnlock(core::GameAgentBase* agent, std::initializer_list<config::SystemUnlockID> systems, bool showLockMsg) {
    return CheckUnlock(agent, std::span<const config::SystemUnlockID>(systems.begin(), systems.size()), showLockMsg);
  }

  // The single conditions; each but CheckSeason answers false for a missing row.
  static bool CheckChapter(core::GameAgentBase* agent, const config::SystemUnlock* config);
  static bool CheckOpenDays(core::GameAgentBase* agent, const config::SystemUnlock* config);
  static bool CheckSeason(const config::SystemUnlock* config);
  static bool CheckSlgDays(core::GameAgentBase* agent, const config::SystemUnlock* config);
  static bool CheckOpenWeeks(core::GameAgentBase* agent, const config::SystemUnlock* config);

  // Calendar weeks (Monday to Sunday in the zone `zoneSeconds` east of UTC) from the week of
  // `openTime` to the week of `now`: 0 within the opening week, 1 from the next Monday on.
  static std::int64_t WeeksBetween(std::int64_t openTime, std::int64_t now, std::int64_t zoneSeconds);

  // Starts the tutorial group while the main screen is shown.
  static void ShowGuide(std::int32_t guideId);
  // A short tip, not awaited.
  static void ShowLockMessage(const std::string& msg);
  // The rows of a button group by LayoutSort; an empty list when none.
  static const config::SystemUnlockTable::RowList& GetLayoutGroupDatas(std::int32_t groupID);
};

}  // namespace unlock
