// Sum-to-ten sliding grid: a 7 x 7 board of locked, open and cleared cells. An open number
// dragged along its row or column and dropped on another open number that makes 10 with it
// clears both; the target's locked neighbours open (10 minus the first open number of their
// row and column, or a random 1 to 8) and its open neighbours that touch no locked cell clear.
// Every cell opened once wins; the result shows a second later.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "minigame/boards/BoardGameDialog.h"
#include "platform/engine/Random.h"
#include "platform/engine/Vector.h"

namespace platform {
class Controller;
}  // namespace platform

namespace minigame {

// The game's opened numbers, from the engine's generator (platform::Random; tests seed it).
class MiniGame54Helper {
 public:
  // A number from 1 to 8: the lower bound included, the upper bound 9 excluded.
  static int RandomNumber() { return platform::Random::Range(1, 9); }
};

// The board's rules as plain data.
class SumTenBoard {
 public:
  static constexpr int kSize = 7;
  enum CellState : int { Locked = 0, Open = 1, Cleared = 2 };
  using Cell = std::pair<int, int>;  // row, column
  // The eight opening triples (row, column, number).
  static constexpr std::array<int, 24> kInitOpenGrid = {2, 2, 1, 2, 3, 2, 2, 4, 8, 3, 2, 6, 3, 3, 5, 3, 4, 4, 4, 2, 9, 4, 3, 5};

  using Grid = std::array<std::array<int, kSize>, kSize>;
  // The opening board.
  SumTenBoard();
  // A board in the middle of a game: each cell's state (0 locked, 1 open, 2 cleared) and number.
  SumTenBoard(const Grid& states, const Grid& values);
  CellState State(int row, int col) const { return state_[At(row)][At(col)]; }
  int Val(int row, int col) const { return val_[At(row)][At(col)]; }
  int LockCount() const { return lockCount_; }

  // The cell under a point of the board (cells 116 apart from the corner 42, 559), or none.
  static std::optional<Cell> HitTest(float x, float y);
  // The first open cell of the column, then the row, scanned together from index 0.
  std::optional<Cell> Find(int row, int col) const;
  // The drop of open `from` on `to`: when both are open, differ and add up to 10, both clear and
  // the target's neighbours react. True when the pair was made.
  bool Conflate(Cell from, Cell to, const std::function<int()>& random);
  bool Won() const { return lockCount_ == 0; }

 private:
  static std::size_t At(int i) { return static_cast<std::size_t>(i); }
  static bool Inside(int row, int col) { return row >= 0 && row < kSize && col >= 0 && col < kSize; }
  void UpdateGrid(int row, int col, const std::function<int()>& random);
  void CheckGridState(int row, int col);

  std::array<std::array<CellState, kSize>, kSize> state_{};
  std::array<std::array<int, kSize>, kSize> val_{};
  int lockCount_ = kSize * kSize;
};

// A board cell of "ui://MiniGame54/Unit_grid": "state" (0 locked, 1 open, 2 cleared), "title".
class MiniGame54Grid : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame54/Unit_grid";
  static void RegisterItem();
  void ConstructFromResource() override;
  int Val() const { return _val; }
  // 0 shows the cleared page and keeps the text; another value writes its text.
  void SetVal(int value);
  void SetPage(int page);
  int Page() const;

  int Row = 0;
  int Col = 0;
  platform::Controller* state = nullptr;
  platform::GTextField* title = nullptr;

 private:
  int _val = 0;
};

class MiniGame54Dialog : public BoardGameDialog {
 public:
  static constexpr double kResultSeconds = 1.0;

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  std::string BindClassName() const override { return "MiniGame54Dialog"; }

  void OnTouchBegin(platform::EventContext& context);
  void OnTouchMove(platform::EventContext& context);
  void OnTouchEnd(platform::EventContext& context);
  void CheckConflate(MiniGame54Grid* grid);
  void SetGameResult(bool isWin);
  MiniGame54Grid* Cell(int row, int col) const;

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  std::array<std::array<MiniGame54Grid*, SumTenBoard::kSize>, SumTenBoard::kSize> cells{};
  SumTenBoard board;
  std::int32_t _curLevel = 0;
  int _curTouchId = -1;
  platform::Vector2 _backUpGridPoint;
  platform::Vector2 _backUpTouchPoint;
  int _dirType = 0;
  MiniGame54Grid* _dragGrid = nullptr;

 private:
  void InitUI();
  void ShowBoard();
  platform::Vector2 TouchPoint(const platform::EventContext& context) const;
};

}  // namespace minigame
