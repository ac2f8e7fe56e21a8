// The start-up wiring of the shared dialogs and small entries: the pop-up limit from the
// client parameters, the entry handlers of the system pop-ups, the hero altar and the
// artifact contract, the shared dialog classes by row name, the dialog sounds, and the
// loading cover around the hero test battle. Called once from GameStartup::Install,
// after the hero test battle is installed.
//
//   game::InstallSharedDialogs();
#pragma once

#include "battle/core/BattleInitData.h"
#include "platform/tasks/Task.h"

namespace game {

void InstallSharedDialogs();

// The hero test battle under the loading cover: the cover opens as the switch starts and
// fades out once the battle scene has loaded (or the start gave up).
platform::Task<> StartHeroTestBattleUnderCover(battle::BattleInitData data);

}  // namespace game
