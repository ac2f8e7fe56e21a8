// The race bonus of a line-up: its heroes counted by the Race of their Hero
// row, and the GroupAddition rows those counts switch on (a row is on for a
// race when the race's count equals the row's RaceNum and its Races list it).
//
//   auto counts = modes::GroupHelper::GetRaceNum(heroIds);      // race -> count
//   auto active = modes::GroupHelper::GetActiveGroup(counts);   // GroupAddition ids, or none
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "modes/lineup/GroupOperateData.h"

namespace hero {
class HeroWrapInfo;
}

namespace modes {

class GroupHelper {
 public:
  using RaceNum = std::map<std::int32_t, std::int32_t>;

  // The seated heroes of the battle type.
  static RaceNum GetRaceNum(core::GameAgentBase& agent, std::int32_t battleType);
  // Over hero kinds (Hero row ids); ids without a row are skipped.
  static RaceNum GetRaceNum(const std::vector<std::int32_t>& heroList);
  // Over heroes; none entries and heroes without a row are skipped.
  static RaceNum GetRaceNum(const std::vector<HeroRef>& heroList);
  // The GroupAddition ids switched on, once per matching race; none without rows.
  static std::optional<std::vector<std::int32_t>> GetActiveGroup(const RaceNum& raceValue);
  static std::optional<std::vector<std::int32_t>> GetActiveGroup(core::GameAgentBase& agent, std::int32_t battleType);
  // Whether some row needs exactly `count` heroes of `race` (a badge's active state).
  static bool IsRaceActive(std::int32_t race, std::int32_t count);

  // What the seated heroes (but the one of uid `*except`, when given) mark on the candidates: their contract
  // teammates, the heroes their rows exclude (Mutex) and their bond partners. Replaces the lists.
  static void SeatLinks(const std::vector<HeroRef>& seat, const std::string* except, std::vector<std::string>& contractUids,
                        std::vector<std::int32_t>& mutexHeroIds, std::vector<std::int32_t>& bondsHeroIds);
  // The owned heroes above HeroFakeStar with a row, of race `raceType` (0: every race), in the
  // hero node's order.
  static std::vector<hero::HeroWrapInfo> Candidates(std::int32_t raceType);
};

}  // namespace modes
