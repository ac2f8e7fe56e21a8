/*
 * Runs the two start sequences as coroutines that await each load before the next step and skip
 * hooks left empty. Start falls back to the shared DefaultSetup when Configure was not called.
 * Playground keeps its task for Sequence, while BattleExperience lets its own go.
 */
#include "battle/modes/BattleExperience.h"

#include <algorithm>

#include "battle/core/BattleInitData.h"
#include "core/GameAgent.h"
#include "data/params/BattleModes.h"

namespace battle {

Playground::Setup& Playground::DefaultSetup() {
  static Setup setup;
  return setup;
}

void Playground::Start() {
  if (!setup_) setup_ = DefaultSetup();
  sequence_.emplace(StartSequence());
}

platform::Task<> Playground::StartSequence() {
  // The copy keeps the hooks alive across the awaits, even if Configure is called meanwhile.
  const Setup setup = *setup_;
  std::vector<float>& speeds = config::ClientParameterTable::BattleSpeedList;
  // Changes the shared table: 8 becomes 5, 0.5 becomes 1.
  if (speeds.size() >= 2) speeds[1] = std::clamp(timeScale, 1.0f, 5.0f);
  if (!core::GameAgent::Default() && setup.createGameAgent) setup.createGameAgent();
  if (setup.initUI) co_await setup.initUI();
  if (setup.loadCommons) {
    co_await setup.loadCommons(true);
    co_await setup.loadCommons(false);
  }
  if (setup.setInitData) setup.setInitData(initData);
  if (setup.enterBattleScene) setup.enterBattleScene();
}

BattleExperience::Setup& BattleExperience::DefaultSetup() {
  static Setup setup;
  return setup;
}

void BattleExperience::Start() {
  if (!setup_) setup_ = DefaultSetup();
  StartImplt().Forget();
}

platform::Task<> BattleExperience::StartImplt() {
  // StartImplt is public, so it can run without Start having filled setup_.
  const Setup setup = setup_ ? *setup_ : DefaultSetup();
  if (setup.initUI) co_await setup.initUI();
  if (setup.loadPackageUntilSucceed) co_await setup.loadPackageUntilSucceed("Common");
  if (setup.loadCommons) co_await setup.loadCommons(true);
  if (setup.loadTables) co_await setup.loadTables(config::ClientParameterTable::BattleTables);
  if (setup.openDialog) setup.openDialog();
}

}  // namespace battle
