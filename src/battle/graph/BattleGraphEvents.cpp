/*
 * Converts five event enumerations to one pair of number and type tag, and turns such a pair back
 * into a readable name. The tag written by GraphEventOf selects the table that GraphEventName
 * searches first, so the two must agree on the numbering. The tables hold separate number ranges,
 * which lets a number be named even without a usable tag.
 */
#include "battle/graph/BattleGraphEvents.h"

#include <array>
#include <string_view>
#include <utility>

namespace battle {

namespace detail_BattleGraphEvents {

struct Named {
  std::int32_t value;
  std::string_view name;
};

// The size in each array type must match its entries. Too small a size doesn't compile, while too
// large a one adds entries with value 0 and an empty name, which a lookup of 0 could then return.
constexpr std::array<Named, 3> kGraph{{{0, "GameGraphEvent.None"}, {1, "GameGraphEvent.Death"}, {2, "GameGraphEvent.Hit"}}};
constexpr std::array<Named, 11> kSkill{{{100, "GameSkillEvent.Search"},
                                        {101, "GameSkillEvent.Shoot"},
                                        {102, "GameSkillEvent.PostShoot"},
                                        {103, "GameSkillEvent.Death"},
                                        {104, "GameSkillEvent.Update"},
                                        {105, "GameSkillEvent.CardChange"},
                                        {106, "GameSkillEvent.Begin"},
                                        {107, "GameSkillEvent.Hurt"},
                                        {108, "GameSkillEvent.Revive"},
                                        {109, "GameSkillEvent.PushResult"},
                                        {110, "GameSkillEvent.PostShield"}}};
constexpr std::array<Named, 5> kBullet{{{300, "GameBulletEvent.Hit"},
                                        {301, "GameBulletEvent.Death"},
                                        {302, "GameBulletEvent.Tick"},
                                        {303, "GameBulletEvent.Begin"},
                                        {304, "GameBulletEvent.Update"}}};
constexpr std::array<Named, 11> kBuff{{{200, "GameBuffEvent.Tick"},
                                       {201, "GameBuffEvent.Begin"},
                                       {202, "GameBuffEvent.End"},
                                       {203, "GameBuffEvent.AddLayer"},
                                       {204, "GameBuffEvent.PostCasterAtk"},
                                       {205, "GameBuffEvent.PostHurt"},
                                       {206, "GameBuffEvent.PostRevive"},
                                       {207, "GameBuffEvent.PostPush"},
                                       {208, "GameBuffEvent.CheckObstacle"},
                                       {209, "GameBuffEvent.HPLock"},
                                       {210, "GameBuffEvent.PostShield"}}};
constexpr std::array<Named, 3> kNpc{{{400, "GameNpcEvent.Begin"}, {401, "GameNpcEvent.Update"}, {402, "GameNpcEvent.Death"}}};

// Linear search giving null for an unknown number. The result points into a constant table, so it
// stays valid for the whole run.
template <std::size_t N>
const Named* Find(const std::array<Named, N>& list, std::int32_t v) {
  for (const Named& n : list)
    if (n.value == v) return &n;
  return nullptr;
}

}  // namespace detail_BattleGraphEvents

// Tag 0 has no case in GraphEventName, so these events are named by the search through all tables,
// which starts with kGraph.
graph::GraphEvent GraphEventOf(GameGraphEvent e) { return {static_cast<std::int32_t>(e), 0}; }
graph::GraphEvent GraphEventOf(GameSkillEvent e) { return {static_cast<std::int32_t>(e), 1}; }
graph::GraphEvent GraphEventOf(GameBulletEvent e) { return {static_cast<std::int32_t>(e), 2}; }
graph::GraphEvent GraphEventOf(GameBuffEvent e) { return {static_cast<std::int32_t>(e), 3}; }
graph::GraphEvent GraphEventOf(GameNpcEvent e) { return {static_cast<std::int32_t>(e), 4}; }

std::string GraphEventName(graph::GraphEvent e) {
  using namespace detail_BattleGraphEvents;
  const Named* n = nullptr;
  switch (e.mType) {
    case 1:
      n = Find(kSkill, e.mValue);
      break;
    case 2:
      n = Find(kBullet, e.mValue);
      break;
    case 3:
      n = Find(kBuff, e.mValue);
      break;
    case 4:
      n = Find(kNpc, e.mValue);
      break;
    default:
      break;
  }
  // Reached for tag 0, an unknown tag, or a number its own table lacks. For example, number 101
  // with tag 0 misses kGraph and is found in kSkill as "GameSkillEvent.Shoot". Since no number
  // occurs in two tables, the order of the search doesn't change the name.
  if (!n) {
    // A bare number: named by whichever enumeration holds it.
    if (!(n = Find(kGraph, e.mValue)) && !(n = Find(kSkill, e.mValue)) && !(n = Find(kBullet, e.mValue)) &&
        !(n = Find(kBuff, e.mValue)))
      n = Find(kNpc, e.mValue);
  }
  // A number in none of the tables is returned as text, so 999 gives "999".
  return n ? std::string(n->name) : std::to_string(e.mValue);
}

}  // namespace battle
