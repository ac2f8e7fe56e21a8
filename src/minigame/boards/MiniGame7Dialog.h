// Maze hunt: four arrows move a hero cell by cell through a fixed maze of 20 rows and 9
// columns (0 wall, 1 floor, 2 enemy); the level row places the hero and three enemies; walking
// onto an enemy's cell kills it, the third kill wins and reports once. The game's own back
// button closes the dialog directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigame/boards/BoardGameDialog.h"

namespace config {
class MiniGame7Level;
}  // namespace config

namespace platform {
class GButton;
class GLoader;
}  // namespace platform

namespace minigame {

// The maze and its moves as plain data.
struct MiniGame7Maze {
  static constexpr int kRows = 20;
  static constexpr int kCols = 9;
  using Grid = std::array<std::array<std::int32_t, kCols>, kRows>;
  // The maze every opening starts from (rows top to bottom).
  static const Grid kStart;
  // A move may enter the cell when it lies inside the maze and is no wall.
  static bool CanEnter(const Grid& map, int row, int col);
};

class MiniGame7Dialog : public BoardGameDialog {
 public:
  static constexpr const char* kEnemyUrl = "ui://MiniGame7/Role_2";
  static constexpr const char* kCorpseUrl = "ui://MiniGame7/Corpse_1";
  static constexpr int kStep = 98;  // pixels per cell edge

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameID, std::int32_t level) override;
  // The game's back button closes the dialog without the exit event.
  void OnBtnBackClicked() override;
  std::string BindClassName() const override { return "MiniGame7Dialog"; }

  void OnClickUp() { Move(-1, 0); }
  void OnClickDown() { Move(1, 0); }
  void OnClickLeft() { Move(0, -1); }
  void OnClickRight() { Move(0, 1); }
  void SetHeroPos();
  void SetEnemyPos(const config::MiniGame7Level& info);
  void ShowResult(bool isWin);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GButton* _btnUp = nullptr;
  platform::GButton* _btnDown = nullptr;
  platform::GButton* _btnLeft = nullptr;
  platform::GButton* _btnRight = nullptr;
  platform::GLoader* _hero = nullptr;
  std::array<platform::GLoader*, 3> _enemy{};
  std::int32_t curLevel = 0;
  std::int32_t killCount = 0;
  std::int32_t initX = 2;  // hero row
  std::int32_t initY = 4;  // hero column
  std::int32_t initScaleX = 1;
  std::int32_t initScaleY = 1;
  MiniGame7Maze::Grid mapBlock = MiniGame7Maze::kStart;
  std::array<std::int32_t, 10> mapBlockPositionChangeX{};
  std::array<std::int32_t, 21> mapBlockPositionChangeY{};

 private:
  void Move(int dRow, int dCol);
  void CheckKill();
};

}  // namespace minigame
