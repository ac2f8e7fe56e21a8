/*
 * Puts the battle's floor on the main camera. Create answers none unless it finds both a camera
 * and a texture name; the constructor then renders at once, and Dispose undoes it.
 */
#include "battle/view/BattleBackground.h"

#include "battle/core/BattleWorld.h"
#include "battle/units/CameraSystem.h"
#include "platform/engine/Camera.h"

namespace battle {

std::shared_ptr<IBackgroundMap> BattleBackground::Create(BattleWorld& world, platform::Vector2 tileSize, platform::Vector2 offset,
                                                         const std::string& tileRes) {
  // Each link may be missing, so they are tested in order before the engine camera is taken.
  platform::Camera* camera = world.camera && world.camera->mainCamera ? world.camera->mainCamera->engine.Get() : nullptr;
  if (!camera || tileRes.empty()) return nullptr;
  return std::make_shared<BattleBackground>(*camera, tileSize, offset, tileRes);
}

BattleBackground::BattleBackground(platform::Camera& camera, platform::Vector2 tileSize, platform::Vector2 offset,
                                   const std::string& tileRes)
    : camera_(&camera), map_(tileSize, platform::Vector3(0, 0, 0), tileRes, view::MapType::None, offset) {
  // The map's parameters are set up before the render call that draws with them.
  map_.MapParamInit();
  map_.RenderMap(&camera);
}

void BattleBackground::Dispose() {
  // The camera may have gone with its scene already.
  map_.ClearCmdBuffer(camera_.Get());
  map_.Dispose();
}

}  // namespace battle
