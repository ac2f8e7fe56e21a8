// What the clan screens show of the clan tables: how many members a grade allows at the player's
// own clan level.
//
//   std::int32_t capacity = clan::ClanViewHelper::GetGradeTotalNum(agent, grade);
#pragma once

#include <cstdint>

namespace core {
class GameAgentBase;
}

namespace clan {

class ClanViewHelper {
 public:
  // The count that the ClanLevel row of the player's clan level pairs with the grade in its
  // GradeCount list (grade, count, grade, count ...); a level below 2 reads as 1. 0 when the grade
  // is not listed or the level has no row.
  static std::int32_t GetGradeTotalNum(core::GameAgentBase& agent, std::int32_t grade);
};

}  // namespace clan
