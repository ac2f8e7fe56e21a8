// What the world-map unit views ask of later parts of the client: the world
// model (the player's own uid and group, alignments, the previewed camp skin,
// the rally limits, castle names), the current world-map version's unit rows,
// the skin rows, the SystemTip texts, the server-corrected clock and the
// client parameters and game rules that the views read. The world map installs
// its rules at start-up; until then (and in code that runs without it) the
// neutral rules answer: no player, no rows, no tips (a tip reads as its key),
// the device clock, and the built-in parameter defaults.
//
//   class WorldUnitRules final : public pbproto::SlgUnitRules { ... };   // overrides what it knows
//   static WorldUnitRules rules;
//   pbproto::SetSlgUnitRules(&rules);                                     // at start-up
//   const pbproto::SlgUnitParameters& p = pbproto::GetSlgUnitRules().Parameters();
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/SlgUnitViews.h"

namespace pbproto {

// The client parameters (with their built-in defaults) and the game rules
// (no built-in values) that the world-map views read.
struct SlgUnitParameters {
  std::string SlgScoutAllyModelRes = "sp:soldier0113";
  std::string SlgScoutEnemyModelRes = "sp:soldier0114";
  std::string SlgStrongholdModelRes = "slgstronghold";
  std::string SlgTempCampModelRes = "slgtempcamp#pivot:(0,-0.1,0)";
  std::string SlgCoachSelfIconRes = "ui://SlgHud/icon_coach_self";
  std::string SlgCoachAllyIconRes = "ui://SlgHud/icon_coach_ally";
  std::string SlgCoachOtherIconRes = "ui://SlgHud/icon_coach_other";
  std::string SlgScoutSelfIconRes = "ui://SlgHud/icon_scout_self";
  std::string SlgScoutAllyIconRes = "ui://SlgHud/icon_scout_ally";
  std::string SlgScoutOtherIconRes = "ui://SlgHud/icon_scout_other";
  std::string SlgCampSelfIconRes = "ui://SlgHud/icon_camp_self";
  std::string SlgCampAllyIconRes = "ui://SlgHud/icon_camp_ally";
  std::string SlgCampOtherIconRes = "ui://SlgHud/icon_camp_other";
  std::string SlgTempCampSelfIconRes = "ui://SlgHud/icon_temp_camp_self";
  std::string SlgTempCampOtherIconRes = "ui://SlgHud/icon_temp_camp_other";
  std::string SlgStrongholdSelfIconRes = "ui://SlgHud/icon_temp_camp_self";
  std::string SlgStrongholdOtherIconRes = "ui://SlgHud/icon_temp_camp_other";
  std::int32_t MonsterTagRhino = 10001;
  std::int32_t MonsterTagSnowMonster = 10002;
  std::int32_t MonsterTagSnake = 10003;

  // Footprints in tiles (x, y) of a camp, a stronghold and a temporary camp.
  std::vector<std::int32_t> SlgCampUnitSize;
  std::vector<std::int32_t> SlgStrongholdUnitSize;
  std::vector<std::int32_t> SlgTempCampUnitSize;
  // How often one march team may challenge a world-map monster.
  std::int32_t SlgMonsterOneTeamChallengeTimes = 0;
  // The world position (x, y) of the world map's centre.
  std::vector<float> SlgWorldCenter;
};

// The fields of a world-map unit row (SlgUnitResource, SlgUnitMonster) that
// the views read; Power is the monster's.
struct SlgUnitRow {
  std::string Name;
  std::string Icon;
  std::string ModelRes;
  std::int64_t Power = 0;
};

// The field of a SlgSkin row that the views read.
struct SlgSkinRow {
  std::string Model;
};

class SlgUnitRules {
 public:
  virtual ~SlgUnitRules() = default;

  virtual const SlgUnitParameters& Parameters() const;

  // The player's own uid; empty when there is no profile.
  virtual std::string GetSelfPlayerUid() const { return {}; }
  // The player's own group: the alliance id while the season groups players
  // into alliances, else the clan uid of the profile; empty when none.
  virtual std::string GetOwnGroupUid() const { return {}; }
  // Neutral when both are empty; Self for the player's own uid; Ally when the
  // own group is not empty and equals clanUid; Enemy otherwise.
  virtual SlgAlignment GetAlignment(std::string_view playerUid, std::string_view clanUid) const;
  // The same rule for a given own uid and own group.
  static SlgAlignment AlignmentOf(std::string_view self, std::string_view group, std::string_view playerUid,
                                  std::string_view clanUid);
  // The camp skin being previewed; 0 or less for none.
  virtual std::int32_t PreviewCampSkinId() const { return 0; }
  // The player's remaining rally challenges of a monster tag today; -1 when
  // the tag has no daily limit.
  virtual std::int32_t GetAssembleMonsterDailyChallengeRemindTimesByTag(std::int32_t) const { return -1; }
  // The full name of the castle model for castleId: tip
  // "SlgCastleDetailPanelTitle" with {0} its level and {1} its name.
  virtual std::string GetCastleFullName(std::int32_t castleId) const;

  // Rows of the current world-map version's tables and of the skin table;
  // null without a version, a table or the row.
  virtual std::shared_ptr<const SlgUnitRow> FindResourceUnit(std::int32_t) const { return nullptr; }
  virtual std::shared_ptr<const SlgUnitRow> FindMonsterUnit(std::int32_t) const { return nullptr; }
  virtual std::shared_ptr<const SlgSkinRow> FindSkin(std::int32_t) const { return nullptr; }

  // The Content of the SystemTip row `key`; none without the row.
  virtual std::optional<std::string> FindTip(std::string_view) const { return std::nullopt; }
  // The tip's text, or the key itself without the row.
  std::string GetTip(std::string_view key) const;
  // The tip's text with {0}, {1}, ... filled from `args`, or the key itself
  // without the row.
  virtual std::string FormatTip(std::string_view key, std::initializer_list<std::string_view> args) const;
  // The label of a player's unit: playerName without a clan name; otherwise
  // tip "CampUnitLabel" with {0} the clan name cut to its first 2 characters
  // when it has 3 or more, and {1} playerName.
  virtual std::string FormatClanNameAndPlayerName(std::string_view clanName, std::string_view playerName) const;

  // The server-corrected Unix time in seconds (the device clock until the
  // world map installs the game clock).
  virtual std::int64_t UnixTimeSeconds() const;
};

// The rules in use: the installed ones, or the neutral ones.
const SlgUnitRules& GetSlgUnitRules();

// Installs `rules` (not owned: they must outlive their use); null restores the
// neutral rules.
void SetSlgUnitRules(const SlgUnitRules* rules);

// Fills {0}, {1}, ... of `text` from `args`; a placeholder without an argument
// is kept as it is.
std::string FillSlgPlaceholders(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace pbproto
