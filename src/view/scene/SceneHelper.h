// The one entry point through which the client changes its engine scene, with
// the housekeeping tied to a switch (tweens killed, unused assets released,
// graphics settings applied again, the session torn down on the way back to
// the boot scene). Scene assets are named like the SceneType values.
// Static state, main thread only. Install() makes it core::ISceneHelper::Current().
//
//   co_await view::SceneHelper::SwitchScene(core::SceneType::Battle);
//   if (view::SceneHelper::InScene(core::SceneType::Home)) ...
//   co_await view::SceneHelper::EnterHomeScene();
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ISceneHelper.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Scene.h"
#include "platform/tasks/Task.h"

namespace view {

using core::SceneType;

class SceneHelper {
 public:
  // The scene asset name of a type ("Home"); empty for a value outside SceneType.
  static const std::string& GetSceneName(SceneType type);
  // The type of a loaded scene: cached per scene handle, else its name parsed
  // ignoring case (cached on success); None for a name that is no SceneType.
  static SceneType GetType(platform::Scene scene);
  static SceneType GetCurSceneType();
  // Some loaded scene has exactly the type's name.
  static bool InScene(SceneType type);
  // Ends in the first frame in which InScene(type) holds.
  static platform::Task<> WaitScene(SceneType type);
  // False while a load runs when `loadingAsHas`; else whether a scene of that name exists.
  static bool HasScene(SceneType type, bool loadingAsHas);
  // The guarded load through the asset manager. Asked while another load runs, it waits for that
  // one's end and then loads (the same scene in the same mode as the newest load asked, running
  // or waiting, is served by that one and ends at once); refused with an Error for a scene that no registry holds, retried a
  // core::RetryPace apart until it succeeds (each kind of failure logged once); a return to the
  // boot scene ends it, waiting or loading. UI input is blocked meanwhile.
  static platform::Task<> LoadScene(SceneType type, platform::LoadSceneMode mode);
  static platform::Task<> SwitchScene(SceneType type, platform::LoadSceneMode mode = platform::LoadSceneMode::Single);
  static void AddScene(SceneType type);
  static void RemoveScene(SceneType type);
  static bool IsBattleScene(SceneType type) { return type == SceneType::Battle || type == SceneType::Combat; }
  // The return home with the idle map's resources preloaded (up to 3 s of game time).
  static platform::Task<> EnterHomeScene();

  static SceneType LoadingType() { return loadingType_; }
  static bool IsLoading() { return loadingType_ != SceneType::None; }
  // The boot background's texture address, preloaded on the next switch to Boot.
  static inline std::string BootExtraBg;
  // The handle of that texture while the boot scene runs (tests read it).
  static const std::shared_ptr<platform::AssetHandle>& ExtraDispose() { return extraDispose_; }
  static const std::shared_ptr<platform::AssetHandle>& CacheMapResOP() { return cacheMapResOp_; }

  // Makes this the scene helper of the lower libraries.
  static void Install();
  // Back to the state at start (tests).
  static void Reset();
  // The scene names whose type is kept parsed.
  static std::size_t ParsedNameCount() { return nameToTypes_.size(); }

 private:
  static platform::Task<> PreloadMapRes();

  static inline std::vector<std::string> sceneNames_;
  // The parsed type of each scene name. By name, not by handle: a type follows from the name alone,
  // every load of a scene takes a new handle (a cache by handle grew with each battle, combat and
  // home load), and a handle can name another scene once the engine that made it is gone.
  static inline std::unordered_map<std::string, SceneType> nameToTypes_;
  static inline SceneType loadingType_ = SceneType::None;
  // The newest load asked while one runs (the running one when none waits): the one a request
  // for the same scene in the same mode is served by.
  static inline SceneType askedType_ = SceneType::None;
  static inline platform::LoadSceneMode askedMode_ = platform::LoadSceneMode::Single;
  // Moves on at each return to the boot scene: a load begun before it stops at its next step.
  static inline std::uint64_t loadEpoch_ = 0;
  static inline std::shared_ptr<platform::AssetHandle> extraDispose_;
  static inline std::shared_ptr<platform::AssetHandle> cacheMapResOp_;
};

}  // namespace view
