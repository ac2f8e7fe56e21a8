// The run state of mini-game 53, the bridge tap, shared by its screen and kept past it: the
// planks of the bridge still hidden, the car, the level and the flags of the run. Assign resets
// it; the screen's close clears what pointed into the screen.
//
//   MiniGame53Helper::ClickBridge();       // a tap shows the next plank
//   MiniGame53Helper::CheckIsGameOver();   // per frame: the last plank laid sends the car off
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/uitk/GObject.h"
#include "platform/uitk/GTween.h"

namespace minigame {
class MiniGameResult;
}  // namespace minigame

namespace minigame::mg53 {

class MiniGame53Dialog;

class MiniGame53Helper {
 public:
  static constexpr float kCarDrive = 886;
  static constexpr double kCarDriveSeconds = 2.0;

  // -1 until the first Assign, then the 1-based level.
  static inline std::int32_t CurLevel = -1;
  static inline std::weak_ptr<MiniGameResult> ResultPanel;
  static inline std::int32_t MiniGameAward = 0;
  static inline bool IsGameStart = false;
  static inline bool IsGameOver = false;
  // The planks still hidden, in the order in which they appear.
  static inline std::vector<platform::GObject*> Bridges;
  static inline platform::GObject* Car = nullptr;
  // The car's drive across, while it runs.
  static inline std::shared_ptr<platform::GTweener> CarDrive;

  static void Init();
  // Shows the next hidden plank.
  static void ClickBridge();
  // With every plank laid, the car drives off and the level is won.
  static void CheckIsGameOver();
  static void SetGameResult(bool isWin);
  // The screen closed: nothing of it is held or moved any more.
  static void Clear();

 private:
  friend class MiniGame53Dialog;
  // The screen's decision of the result (its frame's end of a game); none without a screen.
  static inline std::function<void(bool)> Decide;
};

}  // namespace minigame::mg53
