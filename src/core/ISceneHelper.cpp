/*
 * Converts scene types to names and back through one table, and gives the scene helper its default
 * behaviour on top of the engine's scene manager. Those names are also the keys for loading scenes
 * and recognising loaded ones. Current returns the helper in a shared slot, or a neutral instance
 * while the slot is empty; Install fills or empties that slot.
 */
#include "core/ISceneHelper.h"

#include <array>
#include <cctype>

#include "core/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Delay.h"

namespace core {

namespace detail_ISceneHelper {
// Indexed by the numeric value of SceneType, so the order must match the enum: Home is 2 and entry
// 2 is "Home".
constexpr std::array<std::string_view, 9> kNames = {"None",   "Boot", "Home", "Battle",          "Fake",
                                                    "Combat", "Evil", "Max",  "BattleExperience"};

std::shared_ptr<ISceneHelper>& Installed() {
  static std::shared_ptr<ISceneHelper> helper;
  return helper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter because tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}
}  // namespace detail_ISceneHelper

std::string_view SceneTypeName(SceneType type) {
  const auto i = static_cast<std::int32_t>(type);
  if (i < 0 || i >= static_cast<std::int32_t>(detail_ISceneHelper::kNames.size())) return {};
  return detail_ISceneHelper::kNames[static_cast<std::size_t>(i)];
}

std::optional<SceneType> ParseSceneType(std::string_view name, bool ignoreCase) {
  const auto& names = detail_ISceneHelper::kNames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (ignoreCase ? detail_ISceneHelper::EqualsIgnoreCase(names[i], name) : names[i] == name) {
      return static_cast<SceneType>(i);
    }
  }
  return std::nullopt;
}

SceneType ISceneHelper::GetCurSceneType() {
  const platform::Scene scene = platform::SceneManager::GetActiveScene();
  // A scene that is still loading counts as None, as does one whose name is not in the table.
  if (!scene.IsValid() || !scene.IsLoaded()) return SceneType::None;
  return ParseSceneType(scene.Name(), true).value_or(SceneType::None);
}

bool ISceneHelper::InScene(SceneType type) {
  const std::string_view name = SceneTypeName(type);
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i) {
    const platform::Scene scene = platform::SceneManager::GetSceneAt(i);
    // Looks at every loaded scene, not just the active one, and compares letter case exactly.
    if (scene.IsLoaded() && scene.Name() == name) return true;
  }
  return false;
}

platform::Task<> ISceneHelper::SwitchScene(SceneType type, platform::LoadSceneMode mode) {
  const std::string name(SceneTypeName(type));
  Log::Info("[SceneHelper] no scene helper installed: loading " + name + " directly");
  co_await platform::WaitFor(platform::SceneManager::LoadSceneAsync(name, mode));
}

ISceneHelper& ISceneHelper::Current() {
  static ISceneHelper neutral;
  auto& installed = detail_ISceneHelper::Installed();
  // The reference does not own the helper, so it should not be kept across an Install.
  return installed ? *installed : neutral;
}

void ISceneHelper::Install(std::shared_ptr<ISceneHelper> helper) { detail_ISceneHelper::Installed() = std::move(helper); }

}  // namespace core
