// The gravity snake's screen: swipes on the playfield become moves of the shared logic, paced by
// a cooldown and a small queue; the renderers follow the logic's events; the end of a level
// shows the result panel at once and reports a won level.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "minigame/arcade/snake/MiniGame68Logic.h"
#include "minigame/arcade/snake/MiniGame68Renderers.h"

namespace platform {
class GTextField;
}  // namespace platform

namespace minigame::mg68 {

class MiniGame68Dialog : public ArcadeGameDialog {
 public:
  static constexpr float SwipeMinDistance = 30;

  ~MiniGame68Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnHide() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame68Dialog"; }

  void StartGame(std::int32_t level);
  void QueueMoveDirection(Direction direction);
  const std::deque<Direction>& InputBuffer() const { return inputBuffer; }
  MiniGame68MapRenderer* MapRenderer() const { return mapRenderer.get(); }
  MiniGame68SnakeRenderer* SnakeRenderer() const { return snakeRenderer.get(); }
  bool IsGameActive() const { return isGameActive; }

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _gameArea = nullptr;
  platform::GTextField* _level = nullptr;

 protected:
  // Without a result panel: an error, nothing shown or sent.
  void ShowResult(bool isWin) override;

 private:
  void OnGameComplete(bool isVictory);
  void OnTouchBegin(int touchId);
  void OnTouchEnd(int touchId);
  void TryMoveSnake(Direction direction);
  void AddToInputBuffer(Direction direction);
  bool CooledDown() const;
  void Unsubscribe();

  MiniGame68Logic* gameLogic = nullptr;
  std::unique_ptr<MiniGame68MapRenderer> mapRenderer;
  std::unique_ptr<MiniGame68SnakeRenderer> snakeRenderer;
  bool isInitialized = false;
  bool isGameActive = false;
  double lastMoveTime = 0;
  std::deque<Direction> inputBuffer;
  int maxBufferSize = MiniGame68GameConfig::MaxInputBufferSize;
  bool isTouching = false;
  float touchStartX = 0, touchStartY = 0;
  bool needCheckTrappedNextFrame = false;
  int completeSub_ = 0, appleSub_ = 0, movedSub_ = 0;
  int touchBeginId_ = 0, touchEndId_ = 0;
};

}  // namespace minigame::mg68
