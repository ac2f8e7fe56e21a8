// The world map's commands and formats, for its screens and HUD. Every march
// order sends its request, closes the operation dialogs (tag "SlgOperation")
// and stops the team's automatic sweep; checks that fail show a system tip.
// FormatDuration picks the span format by size (seconds, minutes and seconds,
// hours and minutes, days and hours), measured with 600 ms added so that a
// span about to reach the next unit already shows in it.
//
//   worldmap::SlgViewHelper::Collect(tileIndex, *team);
//   if (!worldmap::SlgViewHelper::CheckMigrateWithoutNormal(slg)) return;
//   std::string left = worldmap::SlgViewHelper::FormatDuration(core::TimeSpan::FromMilliseconds(59500));  // minute-second
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/TimeSpan.h"
#include "modes/lineup/LineUpViews.h"
#include "worldmap/world/TilePosHelper.h"

#include "worldmap/world/hud/SlgDialogViews.h"

namespace config {
class SlgUnitMonster;
}

namespace pbproto {
class ISlgCoachOperationInfo;
class ISlgPlayerUnitInfo;
class ISlgUnitDetailInfo;
class SlgCastleUnitDetailNotify;
class SlgMobilizeInfo;
class SlgMonsterDetailNotify;
enum class SlgCoachState : std::int32_t;
}  // namespace pbproto

namespace widget {
class UnitConsumeAsset;
}

namespace worldmap {

class ISlgWorld;
class SlgCoachModel;
class SlgData;

// The march-team line-up screen as the world map opens it (by its UITemplate row "SlgGroupDialog"):
// the line-up screen's own view.
using modes::ISlgGroupDialogView;

class SlgViewHelper {
 public:
  static std::string FormatDuration(core::TimeSpan duration);
  static std::string FormatDuration(double seconds);

  // ---- Dialogs ----
  // Closes every open dialog tagged "SlgOperation"; true when one was marked for closing.
  static bool CloseAllOperation();
  // The line-up screen on plan clamp(coachIndex - 1) of SlgGroupAndGateMenu; an empty menu is logged.
  static void OpenCoachGroup(std::int32_t coachIndex);
  // The tip "SlgUnopenTips" (also for clan details, which the map does not offer).
  static void ShowUnOpenTips();
  static void ShowClanInfo(const std::string& clanUid);
  // The building customization screen (not awaited).
  static void ShowDecorate();
  // Another player's profile, on the arena's line-up plan and the season module.
  static void ShowPlayerInfo(const std::string& playerUid, std::int32_t regionID);
  // The camp (system jump 10, not awaited).
  static void GoToCamp();
  // The openers below do nothing without their info and call Assign only when the dialog opened.
  static void OpenAssembleDialog(ISlgWorld& world, std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info);
  static void OpenAssembleTeamDetail(const pbproto::SlgMobilizeInfo* info, bool isIgnore);
  static void OpenAssistanceDialog(ISlgWorld& world, std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info);
  // Also closes the tile detail dialog of the panel, when the panel and its dialog exist.
  static void OpenMigrateList(ISlgWorld& world, const ISlgTileDetailPanel* panel,
                              std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info);
  static void OpenCoachOperation(ISlgWorld& world, SlgCoachOperationType type,
                                 std::shared_ptr<const pbproto::ISlgCoachOperationInfo> info,
                                 const pbproto::CoachCostParam& param);
  // Opens the repair screen (also without info), then closes the operation dialogs.
  static void OpenCastleRepairDialog(std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify> castleInfo);
  // The sweep order sheet, unless the monster's tag and level may not be challenged yet.
  static void OpenSweep(ISlgWorld& world, std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info,
                        const config::SlgUnitMonster& config);

  // ---- March orders ----
  static void Collect(std::int32_t tileIndex, SlgCoachModel& coach);
  static void Attack(std::int32_t tileIndex, SlgCoachModel& coach);
  static void Stationed(std::int32_t tileIndex, SlgCoachModel& coach);
  static void Assemble(SlgCoachModel& coach, const class SlgAssembleInfo& info);
  static void JoinAssemble(const std::string& teamID, std::int32_t index, SlgCoachModel& coach, std::int32_t destIndex);
  static void Assistant(std::int32_t tileIndex, SlgCoachModel& coach);
  // The automatic sweep of the monster's row (tag and level), when the row exists.
  static void Sweep(const pbproto::SlgMonsterDetailNotify* monsterInfo, SlgCoachModel& coach, std::int32_t times);
  // Scouts the unit's centre tile when the cost is owned, else opens the cost item's sources.
  static void Scout(const pbproto::ISlgUnitDetailInfo* info);
  // Refills the soldiers of the camp's idle team; false (with a tip) otherwise.
  static bool Replenish(std::int32_t campId);
  // Asks to confirm the paid instant recall of the team; locked without its addition.
  static void ImmediatelyBack(std::int32_t coachIndex);

  // The cost widgets of a scout, a castle attack and a castle reinforcement (none: nothing).
  static void SetScoutCost(widget::UnitConsumeAsset* asset);
  static void SetAttackCastleCost(widget::UnitConsumeAsset* asset);
  static void SetAssitantCastleCost(widget::UnitConsumeAsset* asset);

  // ---- Questions ----
  static bool HaveClanOrUnion();
  static bool IsGround(std::int32_t tileIndex);
  static bool CheckMigrateCoach(const SlgData& slgData);
  static bool CheckAnyCoachOutCamp(SlgData& slgData);
  static bool CheckMigrateWithoutNormal(SlgData& slgData);

  // ---- Formats ----
  static std::string FormatPos(std::int32_t tileIndex);
  static std::string FormatPos(SlgTilePos pos);
  // Names of three characters or more keep their first two (characters, not bytes).
  static std::string GetAbbrClanName(std::string_view clanName);
  static std::optional<std::string> GetCoachStateIcon(pbproto::SlgCoachState state);
  // A load, shortened with unit suffixes when large.
  static std::string FormatBurden(double burden);
  // The tip row "SlgCollectSpeed" with the rounded-up speed (the key itself without the row).
  static std::string FormatCollectSpeed(double speed);
  // The player name alone without a clan; else the tip row "CampUnitLabel" with the abbreviated
  // clan name and the player name (the key itself without the row).
  static std::string FormatClanNameAndPlayerName(std::string_view clanName, std::string_view playerName);
  static std::string FormatPlayerUnitLabel(const pbproto::ISlgPlayerUnitInfo& info);
};

}  // namespace worldmap
