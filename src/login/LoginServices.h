// What the login screens and the home entry need of subsystems that come later
// (the idle battle behind the main screen, the music, the head widget, the memory
// watcher, the shader warm-up, the battle-pass reward state): slots filled at
// start-up by those libraries. An empty slot answers neutrally, so the screens run
// headless until their neighbours land.
//
//   login::LoginServices::Get().isMapLoaded = [] { return IdleManager::IsMapLoaded(); };
//   login::LoginServices::Get().playMusic("bgm_home");
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/tasks/Task.h"

namespace platform {
class GLoader;
}

namespace login {

struct LoginServices {
  // IdleManager.IsMapLoaded: the idle battle's map is ready. Empty: ready.
  std::function<bool()> isMapLoaded;
  // Switches the background music. Empty: logged.
  std::function<void(const std::string& name)> playMusic;
  // Puts the head widget (UnitHead) into the loader and shows the decoration. Empty: nothing.
  std::function<void(platform::GLoader& loader, const std::string& decoration)> showHead;
  // Creates the memory watcher of the home scene (MemoryWarning). Empty: nothing.
  std::function<void()> createMemoryWatcher;
  // Warms up the shaders before home. Empty: nothing to wait for.
  std::function<platform::Task<>()> warmUpShaders;
  // BattlePassHelper.GetRewardState(passId, row id). Empty: 0.
  std::function<std::int32_t(std::int32_t passId, std::int32_t rowId)> battlePassRewardState;

  static LoginServices& Get();
  // Every slot emptied (tests).
  static void Reset();
};

}  // namespace login
