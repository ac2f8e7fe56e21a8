// Pig pen push puzzle: a tap sends a pig straight ahead until something stops it (Pigsty). Every
// pig is pushed once; the level is won when every push succeeded and lost at the first that
// failed, each seen once the pig's run has ended. Taps are ignored while a pig runs.
//
//   minigame::Pig::RegisterItems();   // the eight pig items of "MiniGame24", once at start-up
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "minigame/logic/PigPen.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

// A pig of the package "MiniGame24"; a tap calls onClick until the pig has run.
class Pig : public platform::GComponent, public PigTile {
 public:
  // The package items built as this class.
  static const std::vector<std::string>& ItemUrls();
  static void RegisterItems();
  ~Pig() override { StopMove(); }

  void ConstructFromResource() override;
  void Assign(int pigId, int headRow, int headCol, int pigLength, PigDirection direction);
  void SetPushMethod(std::function<void(Pig*)> callback) { onClick = std::move(callback); }
  // Runs `distance` pixels in the facing direction; answers the run's duration in seconds.
  double Move(float distance);
  void Tap();
  // Stops the run where it is.
  void StopMove();

  bool isMove = false;
  std::function<void(Pig*)> onClick;

 private:
  std::shared_ptr<platform::GTweener> tween_;
};

class MiniGame24Dialog : public MiniGameTemplateDialog {
 public:
  static constexpr int TileSize = 96;
  static constexpr int PER_ROW_COUNT = 8;
  static constexpr int ROW_COUNT = 10;
  static constexpr int PADDING = 3;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  // Throws std::invalid_argument for a Map of other than 80 values and std::out_of_range for a
  // pig direction outside 1 to 4 (the launch task logs either).
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame24Dialog"; }

  bool IsPassLevel() const { return pigCfgNum >= 1 && pigsty && pigsty->Count >= pigCfgNum; }
  // The tap handler of every pig.
  void Push(Pig* pig);
  const std::vector<Pig*>& Pigs() const { return pigs_; }

  std::optional<Pigsty> pigsty;
  int pigCfgNum = 0;
  bool isGameOver = false;
  bool isFailed = false;
  double tweenTime = 0;
  platform::GComponent* floorRoot = nullptr;
  platform::GComponent* resRoot = nullptr;
  platform::GTextField* level = nullptr;
  std::vector<std::pair<int, int>> tilePos;

 private:
  void DrawBoard(const std::vector<std::int32_t>& levelMap, const std::vector<std::int32_t>& pos);
  void StopPigs();
  std::vector<Pig*> pigs_;
};

}  // namespace minigame
