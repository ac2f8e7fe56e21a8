/*
 * Runs the maze hunt on a private copy of the fixed grid. Assign needs the level table that
 * WaitReady loads and the pixel tables and children that InitComponent prepares; it then places
 * the hero and afterwards the enemies. Each arrow goes through Move, which asks CanEnter, updates
 * the hero's cell and redraws it with SetHeroPos, which in turn lets CheckKill look at the cell
 * stepped on. The grid is what decides a kill, while the sprites only follow it.
 */
#include "minigame/boards/MiniGame7Dialog.h"

#include "config/MiniGame7LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {

// Holds only 0 and 1. The 2 of an enemy is written by SetEnemyPos into the dialog's own copy,
// mapBlock, so this constant stays the same for later openings. Each source line carries four
// rows, so row 15 ends the fourth line.
const MiniGame7Maze::Grid MiniGame7Maze::kStart = {{
    {0, 1, 1, 0, 0, 0, 1, 0, 0}, {0, 1, 1, 0, 0, 0, 1, 0, 1}, {1, 1, 0, 0, 0, 1, 1, 0, 1}, {1, 1, 1, 0, 1, 1, 1, 1, 1},
    {0, 0, 1, 0, 0, 1, 0, 0, 1}, {0, 1, 1, 1, 1, 1, 0, 1, 1}, {1, 0, 0, 1, 1, 1, 0, 1, 0}, {1, 0, 0, 1, 0, 1, 0, 1, 0},
    {1, 1, 1, 1, 1, 1, 0, 1, 0}, {0, 0, 1, 1, 1, 1, 0, 1, 0}, {1, 0, 1, 0, 0, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 0, 0},
    {1, 1, 0, 0, 1, 0, 1, 1, 1}, {0, 1, 1, 1, 1, 0, 1, 1, 0}, {0, 0, 1, 1, 0, 0, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 0}, {1, 0, 1, 1, 1, 1, 1, 1, 0}, {0, 0, 1, 1, 1, 1, 1, 0, 0},
}};

// The range test must come first, because a negative index cast to size_t would become huge. Any
// non-zero value may be entered, so an enemy cell (2) counts as open like floor (1).
bool MiniGame7Maze::CanEnter(const Grid& map, int row, int col) {
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) return false;
  return map[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != 0;
}

platform::Task<bool> MiniGame7Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame7LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame7LevelTable>();
  co_return true;
}

void MiniGame7Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  BoardGameDialog::DescribeFields(f);
}

// _widget must be bound before this runs, since the children are looked up under it. A child that
// is not found stays null, and the code below and in the placing methods skips it.
void MiniGame7Dialog::InitComponent() {
  BoardGameDialog::InitComponent();
  // Column and row numbers become pixel offsets of the cell's corner: column 4 gives 4 * 98 = 392.
  for (std::size_t i = 0; i < mapBlockPositionChangeX.size(); ++i)
    mapBlockPositionChangeX[i] = static_cast<std::int32_t>(i) * kStep;
  for (std::size_t i = 0; i < mapBlockPositionChangeY.size(); ++i)
    mapBlockPositionChangeY[i] = static_cast<std::int32_t>(i) * kStep;
  _level = ChildAs<platform::GTextField>(_widget, "level");
  _btnUp = ChildAs<platform::GButton>(_widget, "btnUp");
  _btnDown = ChildAs<platform::GButton>(_widget, "btnDown");
  _btnLeft = ChildAs<platform::GButton>(_widget, "btnLeft");
  _btnRight = ChildAs<platform::GButton>(_widget, "btnRight");
  _hero = ChildAs<platform::GLoader>(_widget, "hero");
  for (std::size_t i = 0; i < _enemy.size(); ++i)
    _enemy[i] = ChildAs<platform::GLoader>(_widget, "enemy" + std::to_string(i + 1));
  if (_btnUp) _btnUp->OnClick().Add([this](platform::EventContext&) { OnClickUp(); });
  if (_btnDown) _btnDown->OnClick().Add([this](platform::EventContext&) { OnClickDown(); });
  if (_btnLeft) _btnLeft->OnClick().Add([this](platform::EventContext&) { OnClickLeft(); });
  if (_btnRight) _btnRight->OnClick().Add([this](platform::EventContext&) { OnClickRight(); });
}

void MiniGame7Dialog::OnBtnBackClicked() { Close(); }

void MiniGame7Dialog::Assign(std::int32_t gameID, std::int32_t level) {
  AssignBase(gameID, level, _level);
  // The caller counts levels from 0 and the table from 1, so level 0 reads row 1.
  curLevel = level + 1;
  const auto rows = config::MiniGame7LevelTable::Instance().Get(curLevel);
  if (rows.empty() || !rows.front()) {
    core::Log::Error("[MiniGame7] no MiniGame7Level row " + std::to_string(curLevel));
    return;
  }
  const config::MiniGame7Level& info = *rows.front();
  // A shorter list leaves the field defaults, row 2 and column 4.
  if (info.HeroPos.size() >= 2) {
    initX = info.HeroPos[0];
    initY = info.HeroPos[1];
  }
  // The hero goes first on purpose. SetHeroPos ends in CheckKill, and no cell holds 2 yet, so an
  // enemy placed on the hero's start cell is not killed at once; it dies when the hero leaves and
  // comes back.
  SetHeroPos();
  SetEnemyPos(info);
}

void MiniGame7Dialog::SetHeroPos() {
  if (_hero) {
    // The scales are 1 or -1, so the sprite is mirrored to match the last move on each axis.
    _hero->SetScale(static_cast<float>(initScaleX), static_cast<float>(initScaleY));
    // The axes cross here: initY is the column and gives the horizontal offset, initX is the row
    // and gives the vertical one.
    if (initY >= 0 && initY < static_cast<int>(mapBlockPositionChangeX.size()) && initX >= 0 &&
        initX < static_cast<int>(mapBlockPositionChangeY.size()))
      _hero->SetXY(_hero->Width() / 2 + static_cast<float>(mapBlockPositionChangeX[static_cast<std::size_t>(initY)]),
                   _hero->Height() / 2 + static_cast<float>(mapBlockPositionChangeY[static_cast<std::size_t>(initX)]));
  }
  CheckKill();
}

void MiniGame7Dialog::SetEnemyPos(const config::MiniGame7Level& info) {
  const std::vector<std::int32_t>* positions[] = {&info.EnemyPos1, &info.EnemyPos2, &info.EnemyPos3};
  for (std::size_t n = 0; n < _enemy.size(); ++n) {
    if (_enemy[n]) _enemy[n]->SetUrl(kEnemyUrl);
    const std::vector<std::int32_t>& p = *positions[n];
    // An enemy without a full position marks no cell, so it can't be killed. The win needs three
    // marked cells, so the level row has to give three enemies on different cells.
    if (p.size() < 2) continue;
    const int r = p[0], c = p[1];
    if (r < 0 || r >= MiniGame7Maze::kRows || c < 0 || c >= MiniGame7Maze::kCols) {
      core::Log::Error("[MiniGame7] enemy " + std::to_string(n + 1) + " outside the maze");
      continue;
    }
    mapBlock[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 2;
    if (_enemy[n])
      _enemy[n]->SetXY(static_cast<float>(mapBlockPositionChangeX[static_cast<std::size_t>(c)]),
                       static_cast<float>(mapBlockPositionChangeY[static_cast<std::size_t>(r)]));
  }
}

void MiniGame7Dialog::Move(int dRow, int dCol) {
  if (IsClosed() || !MiniGame7Maze::CanEnter(mapBlock, initX + dRow, initY + dCol)) return;
  initX += dRow;
  initY += dCol;
  // Only the axis that moved changes its scale; a sideways step keeps the earlier vertical one.
  if (dRow != 0) initScaleY = dRow;
  if (dCol != 0) initScaleX = dCol;
  SetHeroPos();
}

void MiniGame7Dialog::CheckKill() {
  if (initX < 0 || initX >= MiniGame7Maze::kRows || initY < 0 || initY >= MiniGame7Maze::kCols) return;
  std::int32_t& cell = mapBlock[static_cast<std::size_t>(initX)][static_cast<std::size_t>(initY)];
  if (cell != 2) return;
  // The cell corner is computed afresh because the hero's own position is shifted by half its
  // size, whereas enemies stand exactly at the corner.
  const float x = static_cast<float>(mapBlockPositionChangeX[static_cast<std::size_t>(initY)]);
  const float y = static_cast<float>(mapBlockPositionChangeY[static_cast<std::size_t>(initX)]);
  for (platform::GLoader* enemy : _enemy) {
    if (!enemy) continue;
    const float dx = enemy->X() - x, dy = enemy->Y() - y;
    // Both sides come from the same offset tables, so the matching enemy differs by 0 and the
    // nearest other cell by 98 pixels.
    if (dx * dx + dy * dy < 1e-10f) {
      enemy->SetUrl(kCorpseUrl);
      break;
    }
  }
  ++killCount;
  if (killCount > 2) ShowResult(true);
  // Turning the cell into floor makes each enemy count once, however often the hero returns.
  cell = 1;
}

void MiniGame7Dialog::ShowResult(bool isWin) {
  if (isWin) {
    WinAndReport();
  } else {
    ShowLose();
  }
}

}  // namespace minigame
