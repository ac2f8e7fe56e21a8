// The stage battle's floor: the map's ground texture as one fixed picture of the map style's tile
// size at its offset (view::BackgroundMapComp in its fixed mode), drawn by a command buffer on the
// battle scene's engine camera before its opaque geometry. It is drawn once, when the battle
// starts; disposing takes the buffer off the camera and releases the texture. A battle without an
// engine camera (the idle battle, tests, the verifier) or a map without a texture gets none.
//
//   units.CreateBackgroundMap = battle::BattleBackground::Create;   // start-up
#pragma once

#include <memory>
#include <string>

#include "battle/units/UnitServices.h"
#include "platform/engine/Object.h"
#include "view/scene/BackgroundMapComp.h"

namespace battle {

class BattleWorld;

class BattleBackground final : public IBackgroundMap {
 public:
  static std::shared_ptr<IBackgroundMap> Create(BattleWorld& world, platform::Vector2 tileSize, platform::Vector2 offset,
                                                const std::string& tileRes);
  BattleBackground(platform::Camera& camera, platform::Vector2 tileSize, platform::Vector2 offset, const std::string& tileRes);
  void Dispose() override;
  const view::BackgroundMapComp& Map() const { return map_; }

 private:
  platform::Ref<platform::Camera> camera_;
  view::BackgroundMapComp map_;
};

}  // namespace battle
