// The game entry: the first game code that runs. Once per process (Init) it
// installs the developer console pages, prepares the local account, starts the
// platform SDKs behind the privacy consent and sets the resolution; at every
// start (every entry of the boot scene) it runs the start-up task: a new game
// agent with the login node, the boot tables, the dialog framework, the login
// screen, and the hot update when the package runs from the asset host.
//
//   game::GameEntry::Start();      // the boot hands over here (core::Boot::Services().entryStart)
#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace game {

class GameEntry {
 public:
  static void Start();
};

class Entry {
 public:
  // The one-time initialisation has run. Never reset while the process lives.
  static inline bool IsInit = false;

  // Init, then the start-up task, not awaited.
  static void Start();
  static void Init();
  static platform::Task<> StartImpl();
  // The privacy gate in front of InitSDKImpl: a refusal quits the application.
  static void InitSDK();
  static void InitSDKImpl();
  static void CreateAgent();
  // Registers every table and loads the boot configuration's boot tables.
  static platform::Task<> LoadBootTables();
  // The remote error log's extra text: "TopUI: " and the top dialog's name.
  static std::string OnLogPost();
  // Tests: a process that has not initialised yet.
  static void ResetForTests();
};

}  // namespace game
