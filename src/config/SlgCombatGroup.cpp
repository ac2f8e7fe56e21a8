/*
 * Resolves a team's monster ids to rows through whichever version is current at the first call,
 * and keeps that answer.
 */
#include "config/SlgCombatGroup.h"

#include "config/SlgMonsterTable.h"
#include "config/SlgVersion.h"
#include "config/TableServices.h"

namespace config {

const std::vector<const SlgMonster*>& SlgCombatGroup::GetMonsters() const {
  if (!_monsters) {
    // Starting with one null per Team entry keeps the positions aligned when a monster or the
    // whole table is missing.
    std::vector<const SlgMonster*> monsters(Team.size(), nullptr);
    const SlgVersion* version = TableServices::Get().SlgCurrentVersion();
    const SlgMonsterTable* table = version != nullptr ? version->SlgMonsterTable() : nullptr;
    if (table != nullptr) {
      for (std::size_t i = 0; i < Team.size(); ++i) monsters[i] = table->Get(Team[i]);
    }
    _monsters = std::move(monsters);
  }
  return *_monsters;
}

}  // namespace config
