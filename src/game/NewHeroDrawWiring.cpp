/*
 * Registers the treasure pot, diary, chance list and hub screens, adding a group's component
 * classes before its dialog types where it has any. It also fills one service slot with a lambda
 * that starts the coroutine opening the hero test line-up.
 */
#include "game/NewHeroDrawWiring.h"

#include <memory>
#include <utility>

#include "activity/ActivityServices.h"
#include "activity/draws/ActivityHeroProbabilityDialog.h"
#include "activity/draws/ActivityNewHeroDialog.h"
#include "activity/draws/ActivityNewHeroDiaryDialog.h"
#include "activity/draws/TreasureBowlDialog.h"
#include "activity/draws/TreasureBowlRecordDialog.h"
#include "game/DialogRegistry.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "net/messages/battle.pb.h"
#include "ui/UIHelper.h"

namespace game {
namespace detail_NewHeroDrawWiring {

// Opens the dialog by its row name, so its type must be registered by the time this runs, and sets
// the battle type only after the open has finished. A null dialog ends the task with nothing
// assigned.
platform::Task<> OpenHeroTestGroup() {
  std::shared_ptr<modes::HeroTestGroupDialog> dialog =
      co_await ui::UIHelper::OpenDialog<modes::HeroTestGroupDialog>("HeroTestGroupDialog");
  if (dialog) dialog->Assign(pbproto::BattleType::BattleHeroTest);
}

}  // namespace detail_NewHeroDrawWiring

void NewHeroDrawWiring::Install() {
  activity::RegisterTreasureBowlListComponents();
  for (ui::DialogType& type : activity::TreasureBowlListTypes()) DialogRegistry::Add(std::move(type));
  activity::RegisterTreasureBowlScreenComponents();
  for (ui::DialogType& type : activity::TreasureBowlScreenTypes()) DialogRegistry::Add(std::move(type));
  activity::RegisterNewHeroDiaryComponents();
  for (ui::DialogType& type : activity::NewHeroDiaryTypes()) DialogRegistry::Add(std::move(type));
  for (ui::DialogType& type : activity::ActivityHeroProbabilityDialogTypes()) DialogRegistry::Add(std::move(type));
  // Forget detaches the task, so the slot's caller does not wait for the dialog and gets no
  // result.
  activity::ActivityServices::Get().newHero.openHeroTestGroup = [] { detail_NewHeroDrawWiring::OpenHeroTestGroup().Forget(); };
  activity::RegisterNewHeroHubComponents();
  for (ui::DialogType& type : activity::NewHeroHubTypes()) DialogRegistry::Add(std::move(type));
}

}  // namespace game
