#include "game/BattleExperienceWiring.h"

#include <string>
#include <vector>

#include "battle/modes/BattleExperience.h"
#include "data/TableHelper.h"
#include "game/DialogRegistry.h"
#include "game/GameStartup.h"
#include "modes/lineup/BattleExperienceDialog.h"
#include "ui/UIHelper.h"

namespace game {

namespace {

platform::Task<> InitUI() {
  // Built before the co_await: GCC 12 destroys aggregate temporaries of a co_await expression twice.
  const ui::UIStartupParams params = GameStartup::UIParams();
  const std::vector<ui::DialogType> dialogTypes = DialogRegistry::Types();
  co_await ui::UIHelper::Init(params, dialogTypes);
}

}  // namespace

void InstallBattleExperience() {
  battle::BattleExperience::Setup& setup = battle::BattleExperience::DefaultSetup();
  setup.initUI = [] { return InitUI(); };
  setup.loadPackageUntilSucceed = [](const std::string& package) { return ui::UIHelper::LoadPackageUntilSucceed(package); };
  setup.loadCommons = [](bool bootStage) { return ui::UIHelper::LoadCommons(bootStage); };
  setup.loadTables = [](const std::vector<std::string>& tables) { return data::TableHelper::LoadTables(tables); };
  setup.openDialog = [] { ui::UIHelper::OpenDialog<modes::BattleExperienceDialog>().Forget(); };
}

}  // namespace game
