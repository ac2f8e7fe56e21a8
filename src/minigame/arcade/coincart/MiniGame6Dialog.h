// Mini-game 6: the player drives a cart up and down a track with two buttons (10 pixels a tap, or
// every frame while held). Passing y 980 upwards loads the heap (coins or crystals) once; reaching
// the goal line at y 460 unloads it into four piles, and one second later the level is won. It
// cannot be lost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigame/arcade/ArcadeGameDialog.h"

namespace platform {
class GButton;
class GLoader;
class GTextField;
class Transition;
}  // namespace platform

namespace minigame {

class MiniGame6Car : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame6/car";
  void ConstructFromResource() override;
  // "0" on the load counter, the load hidden.
  void Assign();
  void SetLoadPicture(const std::string& url);
  void SetLoadText(const std::string& text);
  void SetLoadVisible(bool visible);

  platform::GTextField* _showCount = nullptr;
  platform::GLoader* _car = nullptr;
  platform::GLoader* _gold = nullptr;
};

class MiniGame6Dialog : public ArcadeGameDialog {
 public:
  static constexpr float kStep = 10;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame6Dialog"; }

  bool CanMove(float y);
  void DriveUp();
  void DriveDown();
  // Loading below the heap's line, unloading at the goal, and the win a second later.
  void CheckArrival();
  // The heap's and piles' pictures of the kind: 1 coins, anything else crystals.
  static std::string Picture(std::int32_t resType, int use);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  MiniGame6Car* _car = nullptr;
  platform::GButton* _btnUp = nullptr;
  platform::GButton* _btnDown = nullptr;
  platform::GLoader* _coinHeap = nullptr;
  platform::Transition* _t1 = nullptr;
  platform::GTextField* _targetCoin = nullptr;
  std::int32_t resType = 1;
  std::int32_t targetCoinCount = 0;
  bool getCoin = false;
  bool getWin = false;
  float targetCoinY = 980;
  float targetWinY = 460;
  float endPosY = 1680;
  bool btnUpTouch = false;
  bool btnDownTouch = false;
};

void RegisterMiniGame6Items();

}  // namespace minigame
