// The scene switch as the lower libraries see it (session, start-up, SDK):
// scene types, the current scene, and the switches. The view library fills it
// at start-up with its SceneHelper; until then a neutral one loads engine
// scenes by name directly and logs what it was asked.
//
//   core::ISceneHelper::Current().SwitchScene(core::SceneType::Boot).Forget();
//   if (core::ISceneHelper::Current().GetCurSceneType() == core::SceneType::Home) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Scene.h"
#include "platform/tasks/Task.h"

namespace core {

// Every scene of the game; the scene asset is named exactly like the value.
enum class SceneType : std::int32_t {
  None = 0,
  Boot = 1,
  Home = 2,
  Battle = 3,
  Fake = 4,
  Combat = 5,
  Evil = 6,
  Max = 7,
  BattleExperience = 8,
};

// "Home", "Battle", ...; empty for a value outside the list.
std::string_view SceneTypeName(SceneType type);
// The value named `name` (letter case ignored when asked); none for any other text.
std::optional<SceneType> ParseSceneType(std::string_view name, bool ignoreCase);

class ISceneHelper {
 public:
  virtual ~ISceneHelper() = default;
  virtual SceneType GetCurSceneType();
  virtual bool InScene(SceneType type);
  // A scene load is in progress.
  virtual bool IsLoading() { return false; }
  virtual platform::Task<> SwitchScene(SceneType type, platform::LoadSceneMode mode);
  platform::Task<> SwitchScene(SceneType type) { return SwitchScene(type, platform::LoadSceneMode::Single); }
  // The return to the home scene (with its map resources preloaded).
  virtual platform::Task<> EnterHomeScene() { return SwitchScene(SceneType::Home); }

  // The installed scene helper, or the neutral one.
  static ISceneHelper& Current();
  // Null goes back to the neutral one.
  static void Install(std::shared_ptr<ISceneHelper> helper);
};

}  // namespace core
