// Money drag: the scene of the level (door, toilet or washing machine) hides a target, and
// dragging the money ("moneyBtn") onto it wins at once. No timer, no wrong move, no losing.
// The level index picks the scene (index mod 3); the game takes part in mixed rows. Its
// base miniGameLevel stays 0, so its exit event carries level 0.
//
//   auto game = std::dynamic_pointer_cast<minigame::MiniGame31Dialog>(dialog);
//   game->Assign(31, 3);   // level number 4: the door scene
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace platform {
class Controller;
class GComponent;
class GLoader;
class GLoader3D;
class GObject;
class GTextField;
}  // namespace platform

namespace minigame {

// What the delayed ending of game 31 needs; Assign resets it.
class MiniGame31Helper {
 public:
  static inline std::int32_t CurLevel = -1;
  static inline std::weak_ptr<MiniGameResult> ResultPanel;
  static inline std::int32_t MiniGameAward = 0;
  static inline std::int32_t MiniGameId = 0;
  static inline platform::GLoader3D* changeVfx = nullptr;

  // One second later (unless the game's scope ended meanwhile): inside a mixed row the change
  // to the next game, or at its last game the win panel and the row's report; otherwise the
  // result panel and, for a level number above 0, the pass report.
  static void SetGameResult(bool isWin, platform::CancellationToken scope);

  static constexpr double kResultDelaySeconds = 1.0;
};

class MiniGame31Dialog : public MiniGameTemplateDialog {
 public:
  static constexpr int MAX_LEVEL = 3;

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  std::string BindClassName() const override { return "MiniGame31Dialog"; }

  // Follows the drag's touch (the money's centre under the finger) and wins when the money's
  // rectangle overlaps the target of the scene.
  void OnMoneyDragMove(platform::EventContext& context);
  // Any overlap of the two rectangles (x, y, width, height).
  static bool IsTouch(const platform::GObject* a, const platform::GObject* b);
  // The find, once: the money hidden, the "after" page, then the ending.
  void OnClickMoney();
  // The target of the scene shown: door, toilet or washing.
  platform::GObject* Target() const;

  platform::GComponent* widget = nullptr;
  platform::Controller* level = nullptr;
  platform::Controller* difference = nullptr;
  platform::GTextField* levelText = nullptr;
  platform::GObject* moneyBtn = nullptr;
  platform::GLoader* door = nullptr;
  platform::GLoader* toilet = nullptr;
  platform::GLoader* washing = nullptr;
  std::int32_t curLevel = 0;
  bool isWin = false;
};

}  // namespace minigame
