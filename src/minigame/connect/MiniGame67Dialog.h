// The connection puzzle's screen: eight marker controls of the game area give the connection
// points, finger strokes on the game area become lines (MiniGame67LineRenderer), the rules
// (MiniGame67Logic) accept them and end the play, the water flow runs, and the result panel
// shows the outcome; a won level is reported. The renderer, flow, touch listeners and rule
// subscriptions are made when a level starts and dropped when the screen closes, so a screen
// opened again plays again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "minigame/connect/MiniGame67Config.h"
#include "minigame/connect/MiniGame67FlowAnimationManager.h"
#include "minigame/connect/MiniGame67LineRenderer.h"
#include "minigame/connect/MiniGame67Logic.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/engine/Vector.h"

namespace platform {
class GGraph;
class GTextField;
}  // namespace platform

namespace minigame {

class MiniGame67Dialog : public MiniGameTemplateDialog {
 public:
  MiniGame67Dialog() = default;
  ~MiniGame67Dialog() override;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void Close() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame67Dialog"; }

  void StartGame(std::int32_t level);
  void LoadConnectionPointsFromUI();
  void OnTouchBegin();
  void OnTouchMove();
  void OnTouchEnd();
  void OnFlowAnimationStart();
  void OnGameComplete(bool success);
  void ShowResultPanel(bool isWin);
  bool IsPositionInDrawingArea(platform::Vector2 localPos) const;
  platform::Vector2 ClampPositionToDrawingArea(platform::Vector2 localPos) const;
  // The stage position of touch 0 in the game area's coordinates.
  platform::Vector2 TouchInGameArea() const;

  const MiniGame67Config& config = MiniGame67Config::Instance();
  platform::GComponent* _widget = nullptr;
  platform::GComponent* _gameArea = nullptr;
  platform::GTextField* _level = nullptr;
  // The game's own back button inside _widget (it closes the screen plainly); the framework's
  // back button at the top level of the screen is MiniGameTemplateDialog::_btnBack.
  platform::GButton* _btnBack = nullptr;
  platform::GGraph* _junction1 = nullptr;
  platform::GGraph* _junction2 = nullptr;
  platform::GGraph* _junction3 = nullptr;
  platform::GGraph* _junction4 = nullptr;
  platform::GGraph* _source = nullptr;
  platform::GGraph* _target1 = nullptr;
  platform::GGraph* _target2 = nullptr;
  platform::GGraph* _target3 = nullptr;
  std::vector<platform::GGraph*> connectionGraphs;
  std::map<int, platform::Vector2> connectionPoints;
  MiniGame67Logic* gameLogic = nullptr;
  std::unique_ptr<MiniGame67LineRenderer> lineRenderer;
  std::unique_ptr<MiniGame67FlowAnimationManager> flowAnimationManager;
  bool isInitialized = false;
  bool isDragging = false;

 private:
  void InitGameSystems();
  void SetupButtonEvents();
  void SetupInputEvents();
  void TearDown();

  // Identifies this screen's subscriptions to the shared rule object.
  std::shared_ptr<int> subscription_;
  int beginId_ = 0;
  int moveId_ = 0;
  int endId_ = 0;
};

}  // namespace minigame
