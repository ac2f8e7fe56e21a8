/*
 * Binds one shared engine to three games, giving each its own run state, level table and package
 * items. The Get functions hand out one helper per game for the life of the program, and that
 * game's dialog and units work on this same object. A dialog loads its tables in WaitReady, and
 * ReadLevel then looks a row up in them. RegisterAutoShooterItems has to run before the package
 * items are built, so that each comes out as its own game's class.
 */
#include "minigame/shooters/autoshooter/AutoShooterGames.h"

#include "config/MiniGame12LevelTable.h"
#include "config/MiniGame20LevelTable.h"
#include "config/MiniGame3LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

AutoShooterHelper& Mini3Helper::Get() {
  static AutoShooterHelper helper({"MiniGame3", "MiniGame3Level", 200, true, false});
  return helper;
}

AutoShooterHelper& MiniGame12Helper::Get() {
  static AutoShooterHelper helper({"MiniGame12", "MiniGame12Level", 800, false, true});
  return helper;
}

AutoShooterHelper& MiniGame20Helper::Get() {
  static AutoShooterHelper helper({"MiniGame20", "MiniGame20Level", 800, false, false});
  return helper;
}

template <class Helper, class Table>
platform::Task<bool> AutoShooterGameDialog<Helper, Table>::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!Table::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<Table>();
  co_return true;
}

template <class Helper, class Table>
bool AutoShooterGameDialog<Helper, Table>::ReadLevel(std::int32_t id, AutoShooterLevel& out) const {
  const auto rows = Table::Instance().Get(id);
  // An id without a row, or with a null first entry, leaves out untouched, and the caller learns
  // of it only from the false.
  if (rows.empty() || !rows.front()) return false;
  out = AutoShooterLevel::From(*rows.front());
  return true;
}

// The member templates are defined in this source and not in the header, so a dialog for another
// helper and table links only once it is instantiated here too.
template class AutoShooterGameDialog<Mini3Helper, config::MiniGame3LevelTable>;
template class AutoShooterGameDialog<MiniGame12Helper, config::MiniGame12LevelTable>;
template class AutoShooterGameDialog<MiniGame20Helper, config::MiniGame20LevelTable>;

namespace detail_AutoShooterGames {

template <class Hero, class Monster, class Bullet>
void RegisterGame(const std::string& package) {
  using platform::UIObjectFactory;
  const std::string root = "ui://" + package + "/";
  UIObjectFactory::SetPackageItemExtension(root + "td_role", [] { return std::make_shared<Hero>(); });
  UIObjectFactory::SetPackageItemExtension(root + "Monster_piggy", [] { return std::make_shared<Monster>(); });
  UIObjectFactory::SetPackageItemExtension(root + "Unit_Bullet", [] { return std::make_shared<Bullet>(); });
  UIObjectFactory::SetPackageItemExtension(root + "Component", [] { return std::make_shared<AutoShooterUpComp>(); });
}

}  // namespace detail_AutoShooterGames

void RegisterAutoShooterItems() {
  detail_AutoShooterGames::RegisterGame<Mini3Hero, Mini3Monster, Mini3Bullet>("MiniGame3");
  detail_AutoShooterGames::RegisterGame<MiniGame12Hero, MiniGame12Monster, MiniGame12Bullet>("MiniGame12");
  detail_AutoShooterGames::RegisterGame<MiniGame20Hero, MiniGame20Monster, MiniGame20Bullet>("MiniGame20");
}

}  // namespace minigame
