// The team adventure's rules and requests: the phase and the daily exploration window from the
// season's settings and the server clock, strength and its regeneration, what can be explored,
// attacked, marked, helped or claimed, the red dots of the entry and the screens, and every
// request (each sends the season id as TplID; a refused request sends nothing and tips where the
// player caused it). Results come only from the pushes BambooSwordData keeps.
//
//   if (activity::BambooSwordHelper::GetState(seasonId) == activity::BambooSwordState::Explore)
//     activity::BambooSwordHelper::SendExplore(seasonId);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/adventure/team/BambooSwordData.h"

namespace platform {
class GObject;
}

namespace activity {

class BambooSwordHelper {
 public:
  // ---- phase and time ----
  static BambooSwordState GetState(std::int32_t seasonId);
  // The phase is Explore and the server time lies inside today's window.
  static bool IsOpen(std::int32_t seasonId);
  // The end of what the main page counts down to (Unix seconds).
  static std::int64_t GetCurTime(std::int32_t seasonId);
  static std::int32_t GetStrength(std::int32_t seasonId);
  // The next regeneration instant; 0 when nothing is to wait for.
  static std::uint32_t GetNextRestoreTime(std::int32_t seasonId);
  // The strength cost of one step in the player's layer; 0 without the layer row.
  static std::int32_t GetExploerStrengthCost(std::int32_t seasonId);
  // The player's own uid; empty without an agent.
  static const std::string& OwnUid();
  static bool HasTeam();
  static bool HasExploreEvent();
  static bool HasSelfMarkEvent(std::int32_t seasonId);
  static bool CanExplore(std::int32_t seasonId, bool showTip);
  static bool CanHelp(const BambooSwordMarkWrapInfo& markInfo, std::int32_t seasonId, bool showTip);
  static std::int32_t GetActivityId(std::int32_t seasonId) { return seasonId; }
  // (item id, count) pairs an event row promises; none without the row or for another type.
  static std::optional<std::vector<std::int32_t>> GetEventRewards(std::int32_t eventId, std::int32_t seasonId);
  static std::string GetScoreIconUrl() { return {}; }
  static std::optional<std::string> GetTributeIconUrl();
  // Keeps the team record's members in step with the member uids (asks the team again when
  // someone joined); only while the team or regional map screen is open.
  static void UpdateMyTempMember(std::int32_t seasonId);
  // Places the popup `o` beside `target` (root coordinates), kept inside the screen's central
  // band and `edgeDistance` from its edges; nothing when either is missing.
  static void FollowTarget(platform::GObject* o, platform::GObject* target, float distanceX, float distanceY, float edgeDistance);

  // ---- requests ----
  static void SendCreateTeam(const std::string& teamName, std::int32_t seasonId);
  static void SendExitTeam(std::int32_t seasonId);
  static void SendRequestTeamList(std::int32_t page, std::int32_t seasonId);
  static void SendSearchTeam(std::int32_t teamId, std::int32_t seasonId);
  static void SendApply(std::int32_t teamId, std::int32_t seasonId, bool cancel);
  static void SendRequestApplys(std::int32_t seasonId);
  static void SendOptApply(const std::string& playerUID, pbproto::TeamAdvApplyHandleType optType, std::int32_t seasonId);
  static void SendKick(const std::string& playerUID, std::int32_t seasonId);
  static void SendRequestTeamDelail(std::int32_t seasonId);
  static void SendRequestTeamMembers(std::int32_t teamId, std::int32_t seasonId);
  static void SendExplore(std::int32_t seasonId);
  static bool SendSkip(std::int32_t seasonId);
  static bool SendAttack(std::int32_t seasonId);
  static void SendHelp(const BambooSwordMarkWrapInfo& mark, std::int32_t seasonId);
  static bool SendMark(bool replace, std::int32_t seasonId);
  static void SendGetEevetReward(bool isMark, std::int32_t seasonId);
  static void SendOpenBox(std::int32_t boxId, std::int32_t seasonId);
  static void SendGotoArea(bool useItem, std::int32_t seasonId);
  static void SendHistory(std::int32_t seasonId);
  // The item use of the bag; the count goes as the selected item too (unread for a plain use item).
  static void SendUseStrengthItem(const std::string& itemUid, std::int32_t num, std::int32_t itemId);
  static void SendInvite() {}
  static void DebugLog(const std::string&, const std::string& = {}) {}

  // ---- red dots ----
  static bool CheckBambooSwordRedNum(std::int32_t seasonId);
  static bool CheckTeamRedNum(std::int32_t seasonId);
  static bool CheckApplyRedNum(std::int32_t seasonId);
  static bool CheckExploreEnterRedNum(std::int32_t seasonId);
  static bool CheckExploreRedNum(std::int32_t seasonId);
  static bool CheckMarkRedNum(std::int32_t seasonId);
  static bool CheckTreasureBoxRedNum(std::int32_t seasonId);
  static bool CheckGotoNextAreaRedNum(std::int32_t seasonId, std::int32_t areaId);

  // A creation request was sent: the next team brief push tells a creation from a join by it.
  static inline bool ClickCreateTeam = false;
  // The exploration screen has offered the move to the next layer; a layer change clears it.
  static inline bool PopGotoNextAreaTips = false;

  // The per-user local keys.
  static constexpr const char* kCreatedKey = "BambooSwordCreatedSuccessfully";
  static constexpr const char* kExploreTimeKey = "BambooSwordExploreTime";
  static constexpr const char* kAutoUseKey = "BambooSwordAutoUseStrengthItem";
  // The tribute item and the strength item the item use dialog offers.
  static constexpr std::int32_t kTributeItemId = 2520;
  static constexpr std::int32_t kStrengthItemId = 2519;
};

}  // namespace activity
