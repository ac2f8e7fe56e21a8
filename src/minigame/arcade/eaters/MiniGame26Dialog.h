// Mini-game 26, the fish eat-to-grow game: the player's fish stays in the middle while the
// joystick scrolls a 4000 x 4000 map of wandering fish (three sizes, by weight) and a few
// multiplier bubbles under it. Fish not larger than the player's stage are eaten for their
// points, a bubble multiplies the score, a larger fish eats the player. Stages rise at the
// level's thresholds (the reach grows 50 a stage); the target before the time is up wins, the
// result a second after the decision.
//
//   minigame::eaters::MiniGame26Dialog::RegisterItems();
//   dialog->Assign(26, 0);          // MiniGame25Level row 1
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "minigame/arcade/eaters/EaterMap.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GProgressBar;
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
}

namespace minigame {
class Joystick;
}

namespace minigame::eaters {

class MiniGame26FishNpc final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame26/Unit_fishnpc";
  static constexpr int _moveSpeed[3] = {40, 30, 20};
  ~MiniGame26FishNpc() override;
  void ConstructFromResource() override;
  void Assign(std::int32_t fishId, std::int32_t score);
  // Wanders sideways for ever: up to 200 either way at its size's speed.
  void Move();
  void PlayEatAnim(platform::Vector2 targetPos);
  // The eaten look, then out of the map and disposed.
  void Dead();
  void Dispose() override;
  std::int32_t FishId() const { return fishId_; }
  std::int32_t Score() const { return score_; }
  bool Wandering() const { return _tweener != nullptr; }

 private:
  void StopTween();
  platform::Transition* _anim = nullptr;
  platform::Controller* _icon = nullptr;
  std::shared_ptr<platform::GTweener> _tweener;
  std::int32_t fishId_ = 0;
  std::int32_t score_ = 0;
};

class MiniGame26Bubble final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame26/Unit_bubble";
  void ConstructFromResource() override;
  void Assign(std::int32_t multiple);
  std::int32_t Multiple() const { return multiple_; }

 private:
  platform::GTextField* _multipleLabel = nullptr;
  std::int32_t multiple_ = 1;
};

class MiniGame26Dialog final : public ArcadeGameDialog {
 public:
  static constexpr float Speed = 400;
  static void RegisterItems();

  ~MiniGame26Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame26Dialog"; }

  void OnJoystickBegin();
  void OnJoystickMove(float degrees);
  void OnJoystickEnd();

  std::int32_t Score() const { return _score; }
  std::int32_t PlayerStage() const { return _playerStage; }
  std::int32_t PlayerTarget() const { return _playerTarget; }
  float Reach() const { return 100.0f + 50.0f * static_cast<float>(_playerStage); }
  const std::vector<std::shared_ptr<MiniGame26FishNpc>>& Fish() const { return _fishNpc; }
  const std::vector<std::shared_ptr<MiniGame26Bubble>>& Bubbles() const { return _bubbles; }
  const MoveBoundary& Boundary() const { return _moveBoundary; }
  // The level could not be played (its row's lists): nothing was made.
  bool Refused() const { return refused_; }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _resRoot = nullptr;
  platform::GComponent* _player = nullptr;
  platform::GTextField* _scoreLabel = nullptr;
  platform::GProgressBar* _scoreBar = nullptr;
  platform::GTextField* _floatingScoreLabel = nullptr;
  std::shared_ptr<Joystick> _joystick;
  std::shared_ptr<widget::TimeFieldCountDown> _timer;

 private:
  void InitMoveBoundary();
  void InstantiateMapElements(std::vector<platform::Vector2> points, const std::vector<int>& objectSize);
  void CreateMultipleBubble(std::int32_t multiple, platform::Vector2 pos);
  void CheckCollision();
  void RefreshScore();
  void PlayFloatingScoreAnim(std::int32_t score);
  void PlayPlayerAnim();
  void SetGameResult(bool isWin);
  void ClearMap();

  platform::Controller* _playerState = nullptr;
  platform::Controller* _playerSize = nullptr;
  platform::Transition* _floating = nullptr;
  float _gameTime = 100;
  std::int32_t _curLevel = 0;
  std::int32_t _playerStage = 0;
  std::int32_t _score = 0;
  std::int32_t _target = 100;
  std::int32_t _playerTarget = 100;
  float _radius = 250;
  int _rejectNum = 15;
  platform::Vector2 _lastPos;
  bool _isPlayAnim = false;
  MoveBoundary _moveBoundary;
  platform::Vector2 _mapSize{4000, 4000};
  std::vector<int> _fishScore;
  std::vector<int> _playerStageTarget;
  std::vector<std::shared_ptr<MiniGame26FishNpc>> _fishNpc;
  std::vector<std::shared_ptr<MiniGame26Bubble>> _bubbles;
  bool _isTouching = false;
  platform::Vector2 _direction;
  bool playing_ = false;
  bool refused_ = false;
};

}  // namespace minigame::eaters
