// Mini-game 18, the planet eater: a black hole stays in the middle while the joystick scrolls a
// 4000 x 4000 map of planets under it; while the stick is held the hole swallows planets whose
// kind is not above its stage and that lie in its elliptic mouth. The score raises the stage
// (at most one a swallow, four stages, each a wider mouth). The target before the time is up
// wins, the time running out loses; the result shows at once. Nothing is deadly.
//
//   minigame::eaters::MiniGame18Dialog::RegisterItems();
//   dialog->Assign(18, 0);          // MiniGame18Level row 1
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "minigame/arcade/eaters/EaterMap.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GLoader;
class GProgressBar;
class GTextField;
class Transition;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
}

namespace minigame {
class Joystick;
}

namespace minigame::eaters {

class PlanetItem final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame18/Unit_Planet";
  void ConstructFromResource() override;
  // The kind's image, "ui://MiniGame18/img_planet_{kind}".
  void Assign(std::int32_t planetId, std::int32_t score);
  // The swallowed look, then out of the map and disposed.
  void Dead();
  std::int32_t PlanetId() const { return planetId_; }
  std::int32_t Score() const { return score_; }

 private:
  platform::GLoader* _loader = nullptr;
  platform::Transition* _ani = nullptr;
  std::int32_t planetId_ = 0;
  std::int32_t score_ = 0;
};

class MiniGame18Dialog final : public ArcadeGameDialog {
 public:
  static constexpr float Speed = 400;
  static constexpr std::array<float, 4> _holeStageScale = {0.4f, 0.5f, 0.7f, 1.0f};
  static void RegisterItems();
  // Inside the circle of radius a and inside the ellipse of half-axes a, b around the centre.
  static bool InMouth(platform::Vector2 q, platform::Vector2 c, float a, float b);

  ~MiniGame18Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame18Dialog"; }

  void OnJoystickBegin() { _isTouching = true; }
  void OnJoystickMove(float degrees);
  void OnJoystickEnd() { _isTouching = false; }

  std::int32_t Score() const { return _score; }
  std::int32_t HoleStage() const { return _holeStage; }
  float MouthA() const { return _a; }
  float MouthB() const { return _b; }
  const std::vector<std::shared_ptr<PlanetItem>>& Planets() const { return _planets; }
  bool Refused() const { return refused_; }

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _resRoot = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GTextField* _scoreLabel = nullptr;
  platform::GTextField* _floatingScoreLabel = nullptr;
  platform::GProgressBar* _blackHole = nullptr;
  platform::GProgressBar* _scoreBar = nullptr;
  std::shared_ptr<Joystick> _joystick;
  std::shared_ptr<widget::TimeFieldCountDown> _timer;

 private:
  void InstantiateMapElements(const std::vector<platform::Vector2>& points, const std::vector<int>& configWeight);
  void RefreshUI();
  void RefreshScore();
  void EatPlant();
  void PlayFloatingScoreAni(std::int32_t score);
  void ClearMap();

  float _gameTime = 100;
  bool _isGameOver = false;
  std::int32_t _score = 0;
  std::int32_t _target = 100;
  std::int32_t _holeTarget = 100;
  std::int32_t _holeStage = 0;
  float _radius = 250;
  platform::Vector2 _mapSize{4000, 4000};
  int _rejectNum = 15;
  float _a = 0, _b = 0;
  float _aMax = 280, _bMax = 140;
  MoveBoundary _moveBoundary;
  std::vector<int> _planetScore;
  std::vector<int> _holeStageTarget;
  platform::Transition* _floating = nullptr;
  std::vector<std::shared_ptr<PlanetItem>> _planets;
  bool _isTouching = false;
  platform::Vector2 _direction;
  bool playing_ = false;
  bool refused_ = false;
};

}  // namespace minigame::eaters
