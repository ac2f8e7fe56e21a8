// The tour's battle-experience set-up: a hero of the offered list tapped into the team, its
// soldiers icon opening the hero's editor, an attribute row added and removed and added again and
// its value typed, the editor closed (which reads the typed values into the seated hero), and the
// seated hero tapped off the team again; then a hero seated once more, a map typed and fight tapped,
// which starts the battle of that map.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "battle/core/BattleWorld.h"
#include "battleui/BattleDialog.h"
#include "core/Log.h"
#include "modes/lineup/BattleExperienceDialog.h"
#include "modes/lineup/GroupTabs.h"
#include "net/messages/hero.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"

namespace client {

namespace detail_DemoScriptExperience {

constexpr const char* kTyped = "120";  // the added attribute's value, as the player types it
constexpr std::int32_t kFightMap = 101;  // the forest, the sample's first map
constexpr std::int32_t kSnakeMap = 105;  // the serpent's den: its map parameters lay the snake's path
constexpr const char* kSnakeSeason = "2";  // the great serpent's clan-boss season (boss type Snake)
constexpr int kSnakeElements = 4;          // the chain's head and three elements behind it

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, const char* what) {
  co_return co_await detail_DemoScript::WaitFor(done, what, {});
}

bool Fire(platform::GObject* control, const std::string& what) {
  const bool taken = control && control->FireClick();
  core::Log::Info("[Demo] tap " + what + (taken ? "" : " (not taken)"));
  return taken;
}

// The team cell showing a seated hero; null while none does.
modes::RoleLevel* SeatedCell(modes::BattleExperienceDialog& screen) {
  for (int i = 0; i < 5; ++i) {
    modes::RoleLevel* cell = screen.Area().Cell(i);
    if (cell && cell->Info()) return cell;
  }
  return nullptr;
}

// The first offered hero tapped into the team, waited for until a team cell shows it.
platform::Task<bool> SeatFirstOffered(modes::BattleExperienceDialog& exp, const char* what) {
  if (!exp._list || exp._list->NumChildren() < 1 || !Fire(exp._list->GetChildAt(0), "the first offered hero")) {
    core::Log::Error("[Demo] the battle-experience screen's first hero took no tap");
    co_return false;
  }
  co_return co_await WaitFor([&exp] { return SeatedCell(exp) != nullptr; }, what);
}

}  // namespace detail_DemoScriptExperience

platform::Task<bool> DemoScript::EditExperienceHero(std::shared_ptr<modes::BattleExperienceDialog> screen) {
  using namespace detail_DemoScriptExperience;
  modes::BattleExperienceDialog& exp = *screen;
  if (!co_await SeatFirstOffered(exp, "the first hero seated in the team")) co_return false;
  modes::RoleLevel* cell = SeatedCell(exp);
  const std::string uid = cell->Info()->HeroUid;
  if (!Fire(cell->soldiersClick, "the seated hero's soldiers icon")) co_return false;
  modes::EditorHeroInfoTip* editor = exp._heroinfo;
  if (!editor || !editor->Visible() || !editor->_heroinfo || editor->_heroinfo->HeroUid != uid) {
    core::Log::Error("[Demo] the seated hero's editor did not show hero " + uid);
    co_return false;
  }
  const std::size_t attributes = editor->_heroinfo->Attributes.size();
  if (!detail_DemoScript::Click(editor->_addBtn, "the editor's add button") ||
      !detail_DemoScript::Click(editor->_minusBtn, "the editor's minus button") ||
      !detail_DemoScript::Click(editor->_addBtn, "the editor's add button")) {
    co_return false;
  }
  const int rows = editor->_list ? editor->_list->NumChildren() : 0;
  auto* row = rows > 0 && editor->_list->GetChildAt(rows - 1) ? editor->_list->GetChildAt(rows - 1)->AsCom() : nullptr;
  auto* value = row ? dynamic_cast<platform::GTextInput*>(row->GetChild("value")) : nullptr;
  if (rows != static_cast<int>(attributes) + 1 || !value) {
    core::Log::Error("[Demo] the editor shows " + std::to_string(rows) + " attribute rows after an added one, not " +
                     std::to_string(attributes + 1));
    co_return false;
  }
  value->SetText(kTyped);
  if (!Fire(editor->_close, "the editor's close button")) co_return false;
  // The editor edits the line-up's own record of the hero.
  const modes::HeroRef edited = editor->_heroinfo;
  if (editor->Visible() || !edited || edited->Attributes.size() != attributes + 1 || edited->Attributes.back().Value != 120.0) {
    core::Log::Error("[Demo] the closed editor did not read the typed attribute into hero " + uid);
    co_return false;
  }
  if (!Fire(cell->select, "the seated hero")) co_return false;
  if (!co_await WaitFor([&exp] { return SeatedCell(exp) == nullptr; }, "the team empty again")) co_return false;
  core::Log::Info("[Demo] reach: battle-experience hero " + uid + " seated from the offered list, its editor's attribute rows " +
                  std::to_string(attributes) + " to " + std::to_string(attributes + 1) + " with " + kTyped +
                  " typed and read back, and taken off the team again");
  co_return true;
}

platform::Task<bool> DemoScript::FightExperienceBattle(std::shared_ptr<modes::BattleExperienceDialog> screen) {
  using namespace detail_DemoScriptExperience;
  modes::BattleExperienceDialog& exp = *screen;
  if (!co_await SeatFirstOffered(exp, "the first hero seated for the fight")) co_return false;
  if (!exp._param1) co_return detail_DemoScript::Shows(false, "the battle-experience screen's map field");
  exp._param1->Type(std::to_string(kFightMap));
  if (!Fire(exp._fightBtn, "fight on the battle-experience screen")) co_return false;
  screen.reset();
  std::shared_ptr<battle::BattleDialog> fight;
  auto fighting = [&fight] {
    fight = Visible<battle::BattleDialog>("BattleDialog");
    return fight && fight->World() && fight->World()->map.mapId == kFightMap;
  };
  if (!co_await WaitFor(fighting, "the battle-experience fight on the battle screen")) co_return false;
  core::Log::Info("[Demo] reach: battle-experience fight tapped with map " + std::to_string(kFightMap) +
                  " typed: its battle runs on the battle screen");
  co_return true;
}

platform::Task<bool> DemoScript::FightExperienceSnake(std::shared_ptr<modes::BattleExperienceDialog> screen) {
  using namespace detail_DemoScriptExperience;
  modes::BattleExperienceDialog& exp = *screen;
  if (!co_await SeatFirstOffered(exp, "the first hero seated for the snake")) co_return false;
  if (!exp._param1 || !exp._seaonId || !exp._battleType) {
    co_return detail_DemoScript::Shows(false, "the battle-experience screen's map, season and type fields");
  }
  const std::vector<std::string>& types = modes::BattleExperienceDialog::BattleTypeNames();
  int snake = -1;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (types[i] == "BattleSnake") snake = static_cast<int>(i);
  }
  if (snake < 0 || !exp._battleType->Pick(snake)) co_return detail_DemoScript::Shows(false, "the battle type BattleSnake");
  exp._seaonId->Type(kSnakeSeason);
  exp._param1->Type(std::to_string(kSnakeMap));
  if (!Fire(exp._fightBtn, "fight on the battle-experience screen with the clan boss's type")) co_return false;
  screen.reset();
  std::shared_ptr<battle::BattleDialog> fight;
  auto crawling = [&fight] {
    fight = Visible<battle::BattleDialog>("BattleDialog");
    const battle::BattleWorld* world = fight ? fight->World() : nullptr;
    return world && world->map.mapId == kSnakeMap && world->clanBossBuildData && world->enemyList.Count() >= kSnakeElements &&
           world->time > 3;
  };
  if (!co_await WaitFor(crawling, "the snake crawling in on the battle screen")) co_return false;
  core::Log::Info("[Demo] reach: battle-experience clan boss fight on map " + std::to_string(kSnakeMap) + ", season " +
                  kSnakeSeason + ": " + std::to_string(fight->World()->enemyList.Count()) + " elements of the snake");
  co_return true;
}

}  // namespace client
