// Mini-game 77: a 5 × 5 board of three gem colours below a path of enemies. Swapping two
// neighbouring cells clears every line of three or more; each connected group of cleared gems
// leaves one tower (which shoots straight up once a second) and the board refills. Ten groups of
// three enemies and one more walk the path; destroying them all wins, an enemy within 100 above the
// board or at the path's end loses. No level table: every level plays the same.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "minigame/shooters/MiniGame77Units.h"

namespace platform {
class GList;
class GTextField;
}  // namespace platform

namespace minigame {

// The board rules on the cells' states alone (index = row × 5 + column).
class MiniGame77Board {
 public:
  static constexpr int kSide = 5;
  static constexpr int kCells = kSide * kSide;
  using States = std::array<std::int32_t, kCells>;

  static bool IsGem(std::int32_t state) { return state >= Hero77Unit::STATE_GREEN && state <= Hero77Unit::STATE_COLOR; }
  // All three below 25, all gems, all equal.
  static bool IsValidMatch(const States& s, int i1, int i2, int i3);
  // The matched cells without repeats: horizontal triples row by row, then vertical ones column by column.
  static std::vector<int> FindMatches(const States& s);
  // Connected groups of matched cells (side neighbours, any colour), breadth first, in start order.
  static std::vector<std::vector<int>> GroupMatches(const std::vector<int>& matches);
  // The cell nearest the group's mean row and column (the first of equals); -1 for none.
  static int GetCenterPosition(const std::vector<int>& group);
  static bool IsAdjacent(int i1, int i2);
};

class MiniGame77Dialog : public ArcadeGameDialog, public IMiniGame77Dialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame77Dialog"; }

  void OnUnitClicked(Hero77Unit& unit) override;
  MiniGame77Board::States States() const;
  void ProcessMatches(const std::vector<int>& matches);
  void FillEmptyPositions();
  void CheckForMatches();
  void SwapUnits(int i1, int i2);
  void FillFullScreenGems();
  void EnsureNoInitialMatches();
  void CheckGameOver();
  bool CheckEnemyReachedHeroList() const;
  void GameWin();
  void GameOver();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _resRoot = nullptr;
  std::shared_ptr<Enemy77MovePanel> _enemyMovePanel;
  platform::GList* _heroList = nullptr;
  std::vector<std::shared_ptr<Hero77Unit>> _heroUnits;
  bool _gameStarted = false;
  bool _gameOver = false;
  float _gameStartTime = 0;
  Hero77Unit* _selectedUnit = nullptr;
  int _selectedIndex = -1;
};

}  // namespace minigame
