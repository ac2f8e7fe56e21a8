// The scene components that start a battle without the server's start
// message: Playground, a developer scene that switches to the battle scene
// with start data prepared in the scene, and BattleExperience, the component
// of the battle-experience scene that loads what a battle needs and opens the
// battle-experience dialog. What they load and open belongs to the screens and
// the start-up code, given by each component's Setup (installed at start-up as
// the default, given directly by tests).
//
//   auto* pg = platform::GameObject::Create("Playground")->AddComponent<battle::Playground>();
//   pg->timeScale = 3;
//   pg->initData = std::make_shared<battle::BattleInitData>(data);
//   pg->Configure(setup);          // before its first frame
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace battle {

struct BattleInitData;

class Playground : public platform::Component {
 public:
  struct Setup {
    // Makes the game agent ("GameAgent", kept across scenes); called only when none exists.
    std::function<void()> createGameAgent;
    // UIHelper.Init, then LoadCommons(true) and LoadCommons(false).
    std::function<platform::Task<>()> initUI;
    std::function<platform::Task<>(bool bootStage)> loadCommons;
    // Stores the start data in the battle data node.
    std::function<void(std::shared_ptr<const BattleInitData>)> setInitData;
    // Switches to the battle scene, replacing the current one.
    std::function<void()> enterBattleScene;
  };
  static Setup& DefaultSetup();
  // Takes effect when the component starts.
  void Configure(Setup setup) { setup_ = std::move(setup); }

  // The battle speed the second entry of BattleSpeedList becomes (clamped to 1..5).
  float timeScale = 1;
  std::shared_ptr<BattleInitData> initData;

  void CheckBullet() {}
  void CheckNPC() {}

  // The start sequence, once started (none before).
  const std::optional<platform::Task<>>& Sequence() const { return sequence_; }

 protected:
  void Start() override;

 private:
  platform::Task<> StartSequence();

  std::optional<Setup> setup_;
  std::optional<platform::Task<>> sequence_;
};

class BattleExperience : public platform::Component {
 public:
  struct Setup {
    std::function<platform::Task<>()> initUI;
    // LoadPackageUntilSucceed("Common").
    std::function<platform::Task<>(const std::string& package)> loadPackageUntilSucceed;
    std::function<platform::Task<>(bool bootStage)> loadCommons;
    // TableHelper.LoadTables of the client parameter BattleTables.
    std::function<platform::Task<>(const std::vector<std::string>& tables)> loadTables;
    // Opens BattleExperienceDialog, not waiting for it.
    std::function<void()> openDialog;
  };
  static Setup& DefaultSetup();
  void Configure(Setup setup) { setup_ = std::move(setup); }

  // Loads and opens the dialog; an exception ends it (logged).
  platform::Task<> StartImplt();

 protected:
  void Start() override;

 private:
  std::optional<Setup> setup_;
};

// The battle scene components without behaviour of their own.
class BattleDebugPanel : public platform::Component {};

}  // namespace battle
