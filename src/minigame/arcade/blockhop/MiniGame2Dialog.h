// The block hop game (mini-game 1): a row of nine blocks, some of them holes, under the player;
// the left button hops one block, the right button two, the row scrolls left so that the
// player keeps its place, and landing on a hole drops the player and starts a new run. Every
// hop scores the blocks advanced. There is no level, no result and no report. In the
// tutorial-game mode its back button leads into the first chapter battle instead of closing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/GTween.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GMovieClip;
class GTextField;
class Controller;
}  // namespace platform

namespace minigame {

enum class MiniGame2PlayerState : std::int32_t { Idle = 0, Jump1 = 1, Jump2 = 2, Dead = 3 };

// The run state the screen and its units share.
class MiniGame2Helper {
 public:
  static constexpr int BlockCount = 9;
  static constexpr float MoveX = 175;
  static constexpr float ChangeX = -40;
  static inline int Scores = 0;
};

// A block of the row ("ui://MiniGame2/Unit_Block"): solid (page 0 of "isNull") or a hole (page 1).
class MiniGame2Block : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame2/Unit_Block";
  void ConstructFromResource() override;
  void SetNull(bool isNull);
  bool IsNull() const { return blockNull; }
  void SetIndex(int index) { curIndex = index; }
  int Index() const { return curIndex; }

  platform::Controller* _isNull = nullptr;
  bool blockNull = false;
  int curIndex = 0;
};

// The player ("ui://MiniGame2/Unit_Player"): a controller page and a clip per pose.
class MiniGame2Player : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame2/Unit_Player";
  void ConstructFromResource() override;
  void SetPlayerState(MiniGame2PlayerState state);

  platform::Controller* _state = nullptr;
  platform::GMovieClip* _idle = nullptr;
  platform::GMovieClip* _jump1 = nullptr;
  platform::GMovieClip* _jump2 = nullptr;
  int curPosIndx = 1;
  MiniGame2PlayerState playerState = MiniGame2PlayerState::Idle;
};

class MiniGame2Dialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t GameId = 1;
  static constexpr std::int32_t GameLevel = 1;
  static constexpr float JumpHeight = 90;
  static constexpr float FallY = 2000;
  static constexpr double FallSeconds = 0.5;
  static constexpr double RecycleSeconds = 0.5;

  ~MiniGame2Dialog() override;
  static void RegisterItems();

  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClose() override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame2Dialog"; }

  // Starts or restarts a run.
  void Assign();
  // Closing has begun: no tween or delayed step of the game runs on.
  bool IsClosed() const { return scope_.IsCancellationRequested(); }
  void OnClickLeft();
  void OnClickRight();
  void OnClickBack();

  platform::GTextField* _txtScore = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::GButton* _btnLeft = nullptr;
  platform::GButton* _btnRight = nullptr;
  platform::Controller* _state = nullptr;
  MiniGame2Player* _player = nullptr;
  platform::Vector2 playerPos;
  std::vector<float> initPos;
  std::vector<MiniGame2Block*> blocks;

 private:
  void Jump(int step);
  platform::Task<> RecycleLater(int step);
  void Recycle();
  void Land(int target);
  std::shared_ptr<platform::GTweener> Keep(std::shared_ptr<platform::GTweener> tween);
  void KillTweens();
  void ShowScore();

  std::vector<std::shared_ptr<platform::GTweener>> tweens_;
  platform::CancellationTokenSource scope_;
};

}  // namespace minigame
