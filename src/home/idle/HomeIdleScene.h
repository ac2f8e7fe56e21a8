// The line-up screens' view of the idle battle (modes::IdleScene) over the home scene's idle
// world: they wait for it, clear its enemies and collector, and create or remove heroes per
// seat as the player edits a line-up. Installed at start-up.
//
//   modes::IdleScene::Install(std::make_shared<home::HomeIdleScene>());
#pragma once

#include "modes/lineup/IdleScene.h"

namespace home {

class HomeIdleScene final : public modes::IdleScene {
 public:
  platform::Task<> WaitWorld() override;
  std::optional<platform::Vector3> CameraPosition() override;
  void SetCameraPosition(const platform::Vector3& position) override;
  void ClearEnemies() override;
  void RemoveAllHero() override;
  void ResetMapRes(const std::string& bgRes) override;
  void SetCollectorVisible(bool visible) override;
  void SetGameVisible(std::int32_t tag, bool on) override;
  platform::Vector3 GetHeroPos(std::int32_t seat) override;
  void CreateHero(const modes::HeroRef& hero, std::int32_t seat) override;
  void RemoveHero(std::int32_t seat) override;
  bool HasModel(std::int32_t seat) override;
  void PlayIdle(std::int32_t seat) override;
  void PlaceModel(std::int32_t seat, const platform::Vector3& pos, int sortOrder) override;
  void Refresh(std::int32_t battleType, std::int32_t mapId, std::int32_t wallSkin) override;
};

}  // namespace home
