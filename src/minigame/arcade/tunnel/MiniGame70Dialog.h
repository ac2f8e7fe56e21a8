// The tunnel runner's screen: it owns the rules, the platform views and the renderer, ticks
// them in that order every frame, turns the next platform on the left and right buttons, lifts
// the runner's component with his height (50 pixels a unit), counts landings as the score and
// shows the result at the end (a won table level is reported). The level shows as "关卡 {0}".
//
//   dialog->Assign(70, 0);   // MiniGame70Level row 1, or the endless random row without one
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "minigame/arcade/tunnel/MiniGame70Logic.h"
#include "minigame/arcade/tunnel/MiniGame70Platforms.h"

namespace platform {
class GButton;
class GComponent;
class GObject;
class GTextField;
}  // namespace platform

namespace minigame::mg70 {

class MiniGame70Dialog final : public ArcadeGameDialog {
 public:
  MiniGame70Dialog();
  ~MiniGame70Dialog() override;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnHide() override;
  std::string BindClassName() const override { return "MiniGame70Dialog"; }

  void OnLeftButtonClicked();
  void OnRightButtonClicked();
  // Adds one to the score and shows it.
  void AddScore();
  void UpdateScoreDisplay();

  std::int32_t Score() const { return currentScore; }
  bool IsGameActive() const { return isGameActive; }
  bool IsInitialized() const { return isInitialized; }
  MiniGame70Logic& Logic() { return *gameLogic; }
  MiniGame70PlatformManager& PlatformManager() { return *platformManager; }
  MiniGame70Renderer& Renderer() { return *renderer; }

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _gameArea = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GButton* _btnLeft = nullptr;
  platform::GButton* _btnRight = nullptr;
  platform::GObject* _player = nullptr;

 private:
  void StartGame(std::int32_t level);
  void BindLogicEvents();
  void UnbindLogicEvents();
  void OnGameComplete(bool isVictory);
  void OnPlayerLanded();
  void OnPlatformRotation(float rotation);
  void OnPlayerPositionUpdate(platform::Vector3 position);
  void ShowResultPanel(bool isWin);

  std::unique_ptr<MiniGame70Logic> gameLogic;
  std::unique_ptr<MiniGame70PlatformManager> platformManager;
  std::unique_ptr<MiniGame70Renderer> renderer;
  bool isInitialized = false;
  bool isGameActive = false;
  float initialPlayerY = 0;
  std::int32_t currentScore = 0;
};

}  // namespace minigame::mg70
