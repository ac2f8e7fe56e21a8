/*
 * Plays the sum-to-ten grid by keeping the rules in SumTenBoard and letting the screen follow it.
 * A touch picks an open cell, moves slide it along one axis, and the lift hands the drop to
 * Conflate. When a pair is made, ShowBoard copies the new states to the cells, and a lock count of
 * zero starts the delayed result. The cells on screen never decide a rule; only their position is
 * read, to find the drop target.
 */
#include "minigame/boards/MiniGame54Dialog.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "widget/GTweenerTool.h"

namespace minigame {

// Every cell starts locked with a count of 49, so the eight triples leave 41.
SumTenBoard::SumTenBoard() {
  for (std::size_t i = 0; i + 2 < kInitOpenGrid.size(); i += 3) {
    const int r = kInitOpenGrid[i], c = kInitOpenGrid[i + 1];
    val_[At(r)][At(c)] = kInitOpenGrid[i + 2];
    state_[At(r)][At(c)] = Open;
    --lockCount_;
  }
}

SumTenBoard::SumTenBoard(const Grid& states, const Grid& values) {
  lockCount_ = 0;
  for (std::size_t r = 0; r < kSize; ++r) {
    for (std::size_t c = 0; c < kSize; ++c) {
      // States outside 0 to 2 are pulled to the nearest end, so 5 becomes cleared and -1 locked.
      // Numbers are kept for open cells only.
      const int st = std::clamp(states[r][c], 0, 2);
      state_[r][c] = static_cast<CellState>(st);
      val_[r][c] = st == Open ? values[r][c] : 0;
      if (st == Locked) ++lockCount_;
    }
  }
}

std::optional<SumTenBoard::Cell> SumTenBoard::HitTest(float x, float y) {
  // Integer division rounds toward zero, so a point up to 115 above or left of the corner still
  // gives index 0: y = 460 gives -99 / 116 = 0, while x = -80 gives -122 / 116 = -1 and misses.
  const int row = (static_cast<int>(y) - 559) / 116;
  const int col = (static_cast<int>(x) - 42) / 116;
  if (!Inside(row, col)) return std::nullopt;
  return Cell{row, col};
}

std::optional<SumTenBoard::Cell> SumTenBoard::Find(int row, int col) const {
  // Each index tries the column before the row, so a column cell at index 2 beats a row cell at
  // index 2 but loses to a row cell at index 1.
  for (int i = 0; i < kSize; ++i) {
    if (i != row && State(i, col) == Open) return Cell{i, col};
    if (i != col && State(row, i) == Open) return Cell{row, i};
  }
  return std::nullopt;
}

bool SumTenBoard::Conflate(Cell from, Cell to, const std::function<int()>& random) {
  const auto [r1, c1] = from;
  const auto [r2, c2] = to;
  if (!Inside(r1, c1) || !Inside(r2, c2) || from == to) return false;
  if (State(r1, c1) != Open || State(r2, c2) != Open || Val(r1, c1) + Val(r2, c2) != 10) return false;
  // The source clears before the neighbours react; otherwise Find could still return it as the
  // partner of a cell that is just opening.
  val_[At(r1)][At(c1)] = 0;
  state_[At(r1)][At(c1)] = Cleared;
  UpdateGrid(r2, c2, random);
  return true;
}

void SumTenBoard::UpdateGrid(int row, int col, const std::function<int()>& random) {
  val_[At(row)][At(col)] = 0;
  state_[At(row)][At(col)] = Cleared;
  // Neighbours are handled row by row and see each other's changes: a cell opened early can be the
  // partner of a later one, and an open cell is judged while later neighbours are still locked.
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      const int r = row + dr, c = col + dc;
      if ((dr == 0 && dc == 0) || !Inside(r, c)) continue;
      if (State(r, c) == Open) {
        CheckGridState(r, c);
      } else if (State(r, c) == Locked) {
        const std::optional<Cell> partner = Find(r, c);
        state_[At(r)][At(c)] = Open;
        // An 8 found in the line gives 2; the random source is called only when the line holds no
        // open cell.
        val_[At(r)][At(c)] = partner ? 10 - Val(partner->first, partner->second) : random();
        --lockCount_;
      }
    }
  }
}

void SumTenBoard::CheckGridState(int row, int col) {
  const int sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : sides) {
    const int r = row + s[0], c = col + s[1];
    // One locked side is enough to keep the cell. Diagonals do not count, and neither does the
    // board's edge.
    if (Inside(r, c) && State(r, c) == Locked) return;
  }
  val_[At(row)][At(col)] = 0;
  state_[At(row)][At(col)] = Cleared;
}

void MiniGame54Grid::RegisterItem() {
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<MiniGame54Grid>(); });
}

void MiniGame54Grid::ConstructFromResource() {
  state = GetController("state");
  title = dynamic_cast<platform::GTextField*>(GetChild("title"));
}

void MiniGame54Grid::SetVal(int value) {
  // A new cell already holds 0, so SetVal(0) returns here without changing the page; ShowBoard
  // therefore sets the page itself as well.
  if (value == _val) return;
  _val = value;
  if (value == 0) {
    SetPage(SumTenBoard::Cleared);
  } else if (title) {
    title->SetText(std::to_string(value));
  }
}

void MiniGame54Grid::SetPage(int page) {
  if (state && page >= 0 && page < state->PageCount()) state->SetSelectedIndex(page);
}

int MiniGame54Grid::Page() const { return state ? state->SelectedIndex() : -1; }

platform::Task<bool> MiniGame54Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame54Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  BoardGameDialog::DescribeFields(f);
}

void MiniGame54Dialog::InitComponent() {
  BoardGameDialog::InitComponent();
  // The cells are looked up even without a widget, in which case they all stay null; the touch
  // listeners do need the widget.
  InitUI();
  if (!_widget) return;
  _widget->OnTouchBegin().Add([this](platform::EventContext& ctx) { OnTouchBegin(ctx); });
  _widget->OnTouchMove().Add([this](platform::EventContext& ctx) { OnTouchMove(ctx); });
  _widget->OnTouchEnd().Add([this](platform::EventContext& ctx) { OnTouchEnd(ctx); });
}

void MiniGame54Dialog::InitUI() {
  for (int r = 0; r < SumTenBoard::kSize; ++r) {
    for (int c = 0; c < SumTenBoard::kSize; ++c) {
      MiniGame54Grid* cell = ChildAs<MiniGame54Grid>(_widget, "grid_" + std::to_string(r) + "_" + std::to_string(c));
      cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cell;
      if (!cell) continue;
      // The cell remembers its board place because its position on screen changes during a drag.
      cell->Row = r;
      cell->Col = c;
      // ShowBoard passes over locked cells, so their page has to be set here.
      cell->SetPage(SumTenBoard::Locked);
    }
  }
  ShowBoard();
}

// The cells follow the board: numbers first, then the page of each cell's state.
void MiniGame54Dialog::ShowBoard() {
  for (int r = 0; r < SumTenBoard::kSize; ++r) {
    for (int c = 0; c < SumTenBoard::kSize; ++c) {
      MiniGame54Grid* cell = Cell(r, c);
      if (!cell) continue;
      if (board.State(r, c) == SumTenBoard::Open) {
        cell->SetVal(board.Val(r, c));
        cell->SetPage(SumTenBoard::Open);
      } else if (board.State(r, c) == SumTenBoard::Cleared) {
        cell->SetVal(0);
        cell->SetPage(SumTenBoard::Cleared);
      }
    }
  }
}

MiniGame54Grid* MiniGame54Dialog::Cell(int row, int col) const {
  if (row < 0 || row >= SumTenBoard::kSize || col < 0 || col >= SumTenBoard::kSize) return nullptr;
  return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void MiniGame54Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _levelLabel);
  // Levels arrive as an index from 0, so after this a valid level is at least 1, which
  // SetGameResult tests.
  _curLevel = level + 1;
}

platform::Vector2 MiniGame54Dialog::TouchPoint(const platform::EventContext& context) const {
  // The pointer form of any_cast gives null instead of throwing when the event carries no int;
  // touch 0 is then used.
  const int* id = std::any_cast<int>(&context.data);
  const auto [sx, sy] = platform::Stage::Inst().TouchPosition(id ? *id : 0);
  return widget::GTweenerTool::GlobalToLocal(_widget, {sx, sy});
}

void MiniGame54Dialog::OnTouchBegin(platform::EventContext& context) {
  if (_curTouchId >= 0 || IsClosed()) return;
  const int* id = std::any_cast<int>(&context.data);
  // The touch is claimed before the hit test, so a finger that lands beside the open cells also
  // keeps others out until a touch ends.
  _curTouchId = id ? *id : 0;
  const platform::Vector2 p = TouchPoint(context);
  const std::optional<SumTenBoard::Cell> hit = SumTenBoard::HitTest(p.x, p.y);
  if (!hit || board.State(hit->first, hit->second) != SumTenBoard::Open) return;
  MiniGame54Grid* cell = Cell(hit->first, hit->second);
  if (!cell) return;
  _backUpGridPoint = {cell->X(), cell->Y()};
  _backUpTouchPoint = p;
  _dragGrid = cell;
  _dirType = 0;
}

void MiniGame54Dialog::OnTouchMove(platform::EventContext& context) {
  const int* id = std::any_cast<int>(&context.data);
  if (!_dragGrid || !id || *id != _curTouchId) return;
  const platform::Vector2 p = TouchPoint(context);
  const float dx = p.x - _backUpTouchPoint.x, dy = p.y - _backUpTouchPoint.y;
  // The first move fixes the axis for the whole drag, 1 for horizontal and 2 for vertical. A tie
  // goes to vertical.
  if (_dirType == 0) _dirType = std::fabs(dx) > std::fabs(dy) ? 1 : 2;
  if (_dirType == 1) {
    _dragGrid->SetXY(_backUpGridPoint.x + dx, _dragGrid->Y());
  } else {
    _dragGrid->SetXY(_dragGrid->X(), _backUpGridPoint.y + dy);
  }
}

void MiniGame54Dialog::OnTouchEnd(platform::EventContext&) {
  _curTouchId = -1;
  if (!_dragGrid) return;
  // The drop is judged from the dragged position, so this must come before the cell is put back.
  CheckConflate(_dragGrid);
  _dragGrid->SetXY(_backUpGridPoint.x, _backUpGridPoint.y);
  _backUpGridPoint = {0, 0};
  _backUpTouchPoint = {0, 0};
  _dragGrid = nullptr;
  _dirType = 0;
}

void MiniGame54Dialog::CheckConflate(MiniGame54Grid* grid) {
  if (!grid || IsClosed()) return;
  // The cell's centre decides the target: cell (4, 3) dragged up by 116 has its centre at y = 965,
  // and (965 - 559) / 116 gives row 3.
  const std::optional<SumTenBoard::Cell> hit =
      SumTenBoard::HitTest(grid->X() + grid->Width() * grid->ScaleX() / 2, grid->Y() + grid->Height() * grid->ScaleY() / 2);
  if (!hit) return;
  if (!board.Conflate({grid->Row, grid->Col}, *hit, [] { return MiniGame54Helper::RandomNumber(); })) return;
  ShowBoard();
  if (board.Won()) SetGameResult(true);
}

void MiniGame54Dialog::SetGameResult(bool isWin) {
  // Later skips the step once the dialog has closed, so the captured this is not used by a closed
  // game.
  Later(kResultSeconds, [this, isWin] {
    if (!isWin) {
      ShowLose();
    } else if (_curLevel > 0) {
      // With no level assigned the panel is shown without a report.
      WinAndReport();
    } else if (_resultPanel) {
      _resultPanel->Show(true);
    }
  });
}

}  // namespace minigame
