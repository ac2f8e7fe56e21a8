/*
 * Runs two real-time timers outside the battle scenes, one for the object pools and one for unused
 * assets, and turns a low-memory warning into a forced unload at once, leaving the work itself to
 * AssetHelper.
 */
#include "view/scene/MemoryWarning.h"

#include "core/Log.h"
#include "core/ObjectPoolMgr.h"
#include "core/Singleton.h"
#include "data/params/ViewScene.h"
#include "platform/engine/Time.h"
#include "view/scene/AssetHelper.h"
#include "view/scene/SceneHelper.h"

namespace view {

MemoryWarning& MemoryWarning::Instance() { return core::Singleton::Get<MemoryWarning>(); }

void MemoryWarning::Start() {
  isOn_ = true;
  platform::Object::DontDestroyOnLoad(&GetGameObject());
}

void MemoryWarning::OnWaringJS() {
  // The flag gates only the warning: the timers in Update run with it off too.
  if (!isOn_) return;
  core::Log::Info("[MemoryWarning] OnWaringed!");
  AssetHelper::TryUnload(true);
}

void MemoryWarning::Update() {
  // The stamps stand still in battle, so an overdue check runs in the first frame after it.
  if (SceneHelper::IsBattleScene(SceneHelper::GetCurSceneType())) return;
  const float now = platform::Time::RealtimeSinceStartup();
  if (now - objPoolTickTime_ > static_cast<float>(data::ClientParameterFields::ObjectPoolTickInterval)) {
    objPoolTickTime_ = now;
    AssetHelper::TickPool();
  }
  const int maxUnused = data::ClientParameterFields::MaxUnusedAssetsCount;
  // With the timer due, || skips the pop and the count stays; either trigger restarts the timer.
  if (now - assetsUnloadTickTime_ > static_cast<float>(data::ClientParameterFields::UnloadAssetsTickInterval) ||
      core::ObjectPoolMgr::trimStat().TryPopModelEmptyAccCount(maxUnused)) {
    assetsUnloadTickTime_ = now;
    AssetHelper::TickUnusedAssets(maxUnused);
  }
}

}  // namespace view
