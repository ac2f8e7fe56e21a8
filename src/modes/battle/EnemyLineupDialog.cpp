/*
 * Turns a floor id into the heroes shown in five cells by following config rows from the floor to
 * a battle key, then to a robot and to its heroes. Assign does this whole walk, both for a caller
 * with a new floor and, through Refresh, when the page controller changes. InitComponent must have
 * found the cells first, because Assign only fills the ones it holds.
 */
#include "modes/battle/EnemyLineupDialog.h"

#include "config/BabelTower.h"
#include "config/BabelTowerRobot.h"
#include "config/BabelTowerRobotHero.h"
#include "config/BabelTowerRobotHeroTable.h"
#include "config/BabelTowerRobotTable.h"
#include "config/BabelTowerTable.h"
#include "data/TableHelper.h"
#include "modes/babel/BabelTowerHelper.h"
#include "modes/lineup/GroupTabs.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace modes {

void EnemyLineupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_backBtn", _backBtn);
  f.Controller("_page", _page);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> EnemyLineupDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::BabelTowerTable, config::BabelTowerRobotTable,
                                        config::BabelTowerRobotHeroTable>();
  co_return true;
}

void EnemyLineupDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // The children are named from 1 while the array counts from 0: role1 is cell 0 and role5 is cell
  // 4. A missing child, or one of another type, stays null and is skipped when filling.
  for (int i = 0; i < 5; ++i) {
    _cells[static_cast<std::size_t>(i)] =
        _widget ? dynamic_cast<RoleLevel*>(_widget->GetChild("role" + std::to_string(i + 1))) : nullptr;
  }
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void EnemyLineupDialog::Assign(std::int32_t id) {
  // Stored before the lookup, so a later page change asks for this floor again even if it had no
  // row now.
  _id = id;
  const config::BabelTowerTable& floors = config::BabelTowerTable::Instance();
  const config::BabelTower* level = floors.IsLoaded() ? floors.Get(id) : nullptr;
  if (!level) return;
  const std::string& key = !_page || _page->SelectedIndex() == 0 ? level->BattleID1 : level->BattleID2;
  const config::BabelTowerRobotTable& robots = config::BabelTowerRobotTable::Instance();
  const config::BabelTowerRobot* robot = robots.IsLoaded() ? robots.Get(key) : nullptr;
  // Cleared only once the floor row is known, so an unknown floor keeps the old heroes, while a
  // known floor without a robot shows empty cells.
  _showHeros.clear();
  if (robot) {
    const config::BabelTowerRobotHeroTable& heroes = config::BabelTowerRobotHeroTable::Instance();
    for (std::int32_t heroId : robot->HeroIds) {
      const config::BabelTowerRobotHero* row = heroes.IsLoaded() ? heroes.Get(heroId) : nullptr;
      // A hero without a row is dropped and the later ones move up: ids 3, 9, 2, 1 with no row 9
      // fill cells 0 to 2.
      if (row) _showHeros.push_back(std::make_shared<pbproto::HeroInfo>(BabelTowerHelper::GetRobotHeroInfo(*row, level)));
    }
  }
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    // Cells past the last hero get null, or heroes of the page shown before would stay in them.
    if (_cells[i]) _cells[i]->SetInfo(i < _showHeros.size() ? _showHeros[i] : nullptr, static_cast<std::int32_t>(i));
  }
}

}  // namespace modes
