// The parts every written sample open argument is made of: the ids of the demo account's login
// state and the sample tables, and the two shapes of an entry. Each feature area adds its entries
// in a file of its own (SampleOpenArguments<Area>.cpp) through one Add<Area>SampleArguments call
// from Entries().
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "game/sweep/SampleOpenArguments.h"

namespace game {

namespace detail_SampleOpenArguments {

// The ids of the demo account's login state (testdata/server/session.json) and the sample tables.
inline constexpr const char* kHero = "h1";        // seated hero 7 with equipment, gem, jewel, pet, artifact
inline constexpr const char* kCappedHero = "h3";  // hero 7 again, unseated, at its grade's level cap (10)
inline constexpr const char* kEquip = "e1";       // equipment 1, worn by h1
inline constexpr const char* kAwakenedEquip =
    "e2";                                      // equipment 6, worn by h1: armour at awakening step 1 with its rolled attributes
inline constexpr const char* kPet = "p1";      // pet 1, with h1
inline constexpr const char* kFreePet = "p2";  // pet 2, with nobody
inline constexpr const char* kStudent = "s1";  // student 1
inline constexpr std::int32_t kCamp = 10101;   // the camp city's main building
inline constexpr std::int32_t kHouse = 10201;  // the camp city's house
inline constexpr std::int32_t kBeauty = 1;     // companion 1, unlocked
inline constexpr std::int32_t kHalidom = 1;    // halidom 1 at level 2
inline constexpr std::int32_t kRelic = 1;      // relic 1 at level 2
inline constexpr std::int32_t kSkin = 701;     // the skin of hero 7
inline constexpr std::int32_t kJewelItem = 6001;     // the jewel j1's item
inline constexpr std::int32_t kSkill = 1001;         // hero 7's first skill
inline constexpr std::int32_t kBuilding = 1;         // the home building at level 3
inline constexpr std::int32_t kWall = 1;             // the wall skin in use
inline constexpr std::int32_t kDrawPool = 1;         // the hero pool of the summoning screen
inline constexpr std::int32_t kRelicDrawPool = 3;    // the relic pool of the relic draw screen
inline constexpr const char* kJewel = "j1";          // the jewel h1 wears
inline constexpr std::int32_t kGem = 1;              // gem g1's row (h1 wears it)
inline constexpr std::int32_t kOtherGem = 3;         // gem g2's row (in the bag)
inline constexpr std::int32_t kTeamSeason = 9;       // the team adventure's season, running from the login on
inline constexpr std::int32_t kHarvestSeason = 4;    // the harvest's season (activity 1204), running from the login on
inline constexpr std::int32_t kDreamTreeSeason = 8;  // the dream tree's season (activity 1015), running from the login on
inline constexpr std::int32_t kHeroCardItem = 7101;  // the card item of hero 7 at 4 stars
inline constexpr std::int32_t kRelicItem = 7102;     // the item of relic 1
inline constexpr std::int32_t kSkinItem = 7103;      // the shard of skin 701 (3 in the bag)
inline constexpr std::int32_t kRescueSeason = 23;    // the node-path rescue's season (activity 1023), running from the login on
inline constexpr std::int32_t kCookingSeason = 28;   // the cooking contest's season (activity 1021), running from the login on
inline constexpr std::int32_t kBuildingBoardSeason =
    41;                                                  // the building board's season (activity 1017), running from the login on
inline constexpr std::int32_t kGoldenCarrotSeason = 81;  // the golden-carrot hunt's season (activity 1123), one floor of rewards
inline constexpr const char* kClan = "c-9";              // clan Nine, whose members hold the mining contest's pits

// An entry whose call reaches the screen through the view `View` its feature opens it as.
template <class View, class F>
SampleOpenArgument Through(F call) {
  return {{},
          [call](ui::UIDialog& d) {
            if (auto* view = dynamic_cast<View*>(&d)) call(*view);
          },
          [](const ui::UIDialog& d) { return dynamic_cast<const View*>(&d) != nullptr; }};
}

template <class T>
SampleOpenArgument Given(T value) {
  SampleOpenArgument entry;
  entry.args = ui::UIDialog::Args{value};
  return entry;
}

// An entry given `args` at the open whose call then reaches the screen through `View`.
template <class View, class F>
SampleOpenArgument GivenThen(ui::UIDialog::Args args, F call) {
  SampleOpenArgument entry = Through<View>(call);
  entry.args = std::move(args);
  return entry;
}

using SampleArgumentMap = std::map<std::string, SampleOpenArgument>;

// The account joins the clan `clanUid` as its leader (two other members) after the entry's own
// cues and before its open, as the server's profile and member pushes say (the local server's
// cues), and leaves it again first of the entry's leave cues: for a screen a clan member sees.
void InClanAsLeader(SampleOpenArgument& entry, const std::string& clanUid);

// The entries of each feature area (SampleOpenArguments<Area>.cpp).
void AddActivitySampleArguments(SampleArgumentMap& e);  // activities and the shops
void AddWorldSampleArguments(SampleArgumentMap& e);     // world map, camp, fights, modes, home
void AddGearSampleArguments(SampleArgumentMap& e);      // heroes, gear, companions, social, items
void AddSceneSampleArguments(SampleArgumentMap& e);     // screens opened inside a live scene (the world map)
void AddSeasonsSampleArguments(SampleArgumentMap& e);   // season draws, the spring monster, red packets' sending
void AddTeamsSampleArguments(SampleArgumentMap& e);     // the team adventure's team screens, the castle lord's screens
void AddTradeSampleArguments(SampleArgumentMap& e);     // the pawn shop, the trade voyage, the hero reset, the betting round
void AddHostedSampleArguments(SampleArgumentMap& e);    // screens that read their host's season or live state
void AddLiveSampleArguments(SampleArgumentMap& e);      // screens of a scene the sweep starts and leaves (a replay)

}  // namespace detail_SampleOpenArguments

}  // namespace game
