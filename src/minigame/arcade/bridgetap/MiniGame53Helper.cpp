/*
 * Treats the bridge as a queue of hidden planks: taps take from its front, and the per-frame check
 * reads an empty queue as the win.
 */
#include "minigame/arcade/bridgetap/MiniGame53Helper.h"

namespace minigame::mg53 {

void MiniGame53Helper::Init() { Bridges.clear(); }

void MiniGame53Helper::ClickBridge() {
  if (Bridges.empty()) return;
  Bridges.front()->SetVisible(true);
  Bridges.erase(Bridges.begin());
}

void MiniGame53Helper::CheckIsGameOver() {
  if (!Bridges.empty()) return;
  if (Car) {
    platform::GObject* car = Car;
    const platform::Vector2 from(car->X(), car->Y());
    CarDrive = platform::GTween::To(from, {from.x + kCarDrive, from.y}, kCarDriveSeconds);
    CarDrive->OnUpdate([car](platform::Vector2 p) { car->SetXY(p.x, p.y); });
  }
  SetGameResult(true);
}

void MiniGame53Helper::SetGameResult(bool isWin) {
  // Set before Decide is called; it stops the dialog's polling, so the drive and the result start
  // only once.
  IsGameOver = true;
  if (Decide) Decide(isWin);
}

void MiniGame53Helper::Clear() {
  // The tween's callback holds a raw pointer to the car, so it must stop before the screen's
  // objects go away.
  if (CarDrive) CarDrive->Kill();
  CarDrive.reset();
  Bridges.clear();
  Car = nullptr;
  Decide = nullptr;
  ResultPanel.reset();
  // A run left unfinished starts no check in the next screen before its Assign.
  IsGameStart = false;
}

}  // namespace minigame::mg53
