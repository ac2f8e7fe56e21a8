// The season entries that bundle linked activities behind one button (board game, team
// adventure, pawn shop, rescue, treasure pot, card flip): the season entry's lock and tap, with a
// dot that also looks into the linked activities. Each rule stops at the first branch that
// decides; a missing table, row or parameter only drops its branch.
//
//   unlock::SysFuncImplAttribute::Register<activity::ActivityABO1SysFunc>({config::SystemUnlockID::ActivityABO1});
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "activity/SeasonEntryVariants.h"

namespace activity {

class ActivityABO1SysFunc : public ActivityTemplate7SysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class ActivityABO2SysFunc : public ActivityTemplate7SysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class ActivityABO3SysFunc : public ActivityTemplate7SysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class ActivityDouble11SysFunc : public ActivityTemplate7SysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class ActivityActive : public ActEnterSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class ActivityPawnShopPlay : public ActEnterSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class ActivityBambooSwordPlay : public ActEnterSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The season of the activity named by the row `name` of the main season's entry rows
// (LinkActivityId); nullopt when the season, its table or the row is missing.
std::optional<std::int32_t> LinkedSeason(std::int32_t mainSeason, std::string_view name);
// The pawn-shop parameter `key` of a season read as an int32; nullopt when missing or no number.
std::optional<std::int32_t> PawnShopParameter(std::int32_t season, std::string_view key);
// The board game's window of a season: from the start plus Game2048Day[0] days to the start plus
// Game2048Day[1] days (the season's end when that is 0); nullopt without both values.
struct BoardWindow {
  BoardWindow(std::int64_t open, std::int64_t close) : opening(open), closing(close) {}
  std::int64_t opening;
  std::int64_t closing;
};
std::optional<BoardWindow> BoardWindowOf(std::int32_t season);
// The rescue's box or monster award waits.
bool RescueRedDot(std::int32_t season);
// From today's 22:00 (server zone) while no new board game waits: no new board game starts.
bool InBoardEveningBlock();

// Registers the combined entries for their ids. Run at start-up, with the other entry handlers.
void RegisterCombinedSeasonEntries();

}  // namespace activity
