/*
 * Plays a match-three board whose cleared groups turn into towers that shoot at enemies on a path.
 * The board rules work on a copy of the cells' states, and the dialog writes their results back
 * into the cells. Assign has to run first: it resets the state shared through MiniGame77Helper,
 * creates the panel and the cells and fills the board. After that OnUpdate moves enemies, fires
 * towers, moves bullets and checks for the end, while taps swap cells. A win or a loss turns
 * isGaming off, which stops the frame work.
 */
#include "minigame/shooters/MiniGame77Dialog.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameResult.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

namespace detail_MiniGame77Dialog {

// The y of the object's top edge on the stage, through its parents' positions, scales and turns.
float StageY(const platform::GObject& o) { return platform::LocalToGlobal(o, {0, 0}).y; }

// The upper bound is excluded, so the draw is 1, 2 or 3. State 4 is a tower, which a fill must not
// hand out.
std::int32_t RandomGem() { return MiniGameRandom::Range(1, 4); }

}  // namespace detail_MiniGame77Dialog

// ---- Board rules ----

bool MiniGame77Board::IsValidMatch(const States& s, int i1, int i2, int i3) {
  // Indexing the array checks no bounds, so the range test comes first. Testing one cell for a gem
  // is enough, since the other two must equal it.
  if (i1 < 0 || i2 < 0 || i3 < 0 || i1 >= kCells || i2 >= kCells || i3 >= kCells) return false;
  const std::int32_t a = s[static_cast<std::size_t>(i1)];
  return IsGem(a) && a == s[static_cast<std::size_t>(i2)] && a == s[static_cast<std::size_t>(i3)];
}

// Longer lines come out of overlapping triples: a row 11112 gives 0, 1, 2 and then 1, 2, 3, and
// add drops the repeats, leaving 0, 1, 2, 3. The order of the result matters, because GroupMatches
// starts its groups in it and GetCenterPosition settles ties by the order that follows.
std::vector<int> MiniGame77Board::FindMatches(const States& s) {
  std::vector<int> out;
  const auto add = [&out](int i) {
    if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
  };
  // Start columns end at 2, so a triple cannot run from the end of one row into the next.
  for (int row = 0; row < kSide; ++row)
    for (int col = 0; col + 2 < kSide; ++col) {
      const int i = row * kSide + col;
      if (IsValidMatch(s, i, i + 1, i + 2)) {
        add(i);
        add(i + 1);
        add(i + 2);
      }
    }
  for (int col = 0; col < kSide; ++col)
    for (int row = 0; row + 2 < kSide; ++row) {
      const int i = row * kSide + col;
      if (IsValidMatch(s, i, i + kSide, i + 2 * kSide)) {
        add(i);
        add(i + kSide);
        add(i + 2 * kSide);
      }
    }
  return out;
}

bool MiniGame77Board::IsAdjacent(int i1, int i2) {
  const int r1 = i1 / kSide, c1 = i1 % kSide, r2 = i2 / kSide, c2 = i2 % kSide;
  // Comparing rows and columns keeps cells 4 and 5 apart: their indices differ by one, but they
  // stand at (0, 4) and (1, 0).
  return (r1 == r2 && std::abs(c1 - c2) == 1) || (c1 == c2 && std::abs(r1 - r2) == 1);
}

std::vector<std::vector<int>> MiniGame77Board::GroupMatches(const std::vector<int>& matches) {
  std::vector<std::vector<int>> groups;
  std::vector<int> taken;
  const auto isTaken = [&taken](int i) { return std::find(taken.begin(), taken.end(), i) != taken.end(); };
  for (int start : matches) {
    if (isTaken(start)) continue;
    std::vector<int> group;
    std::deque<int> queue{start};
    // A cell is marked when it enters the queue, not when it leaves it; otherwise a cell beside
    // two queued ones would join the group twice.
    taken.push_back(start);
    while (!queue.empty()) {
      const int cell = queue.front();
      queue.pop_front();
      group.push_back(cell);
      for (int other : matches)
        if (!isTaken(other) && IsAdjacent(cell, other)) {
          taken.push_back(other);
          queue.push_back(other);
        }
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

int MiniGame77Board::GetCenterPosition(const std::vector<int>& group) {
  if (group.empty()) return -1;
  float rows = 0, cols = 0;
  for (int i : group) {
    rows += static_cast<float>(i / kSide);
    cols += static_cast<float>(i % kSide);
  }
  const float n = static_cast<float>(group.size());
  const float meanRow = rows / n, meanCol = cols / n;
  int best = group.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (int i : group) {
    const float dr = static_cast<float>(i / kSide) - meanRow, dc = static_cast<float>(i % kSide) - meanCol;
    const float d = std::sqrt(dr * dr + dc * dc);
    // The strict comparison keeps the first of equals. For cells 0 to 3 the mean column is 1.5, so
    // 1 and 2 are both 0.5 away and 1 stays.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// ---- Dialog ----

platform::Task<bool> MiniGame77Dialog::WaitReady() {
  // A table already loaded is not loaded again; otherwise the coroutine waits here and reports
  // ready only after the load returns.
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame77Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_resRoot", _resRoot, "GComponent");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame77Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  MiniGame77Helper::resultPanel = _resultPanel;
}

void MiniGame77Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level);
  MiniGame77Helper::miniGameId = gameId;
  MiniGame77Helper::miniGameAward = miniGameAward();
  // The level passed in counts from 0; the number shown to the player and sent after a win is one
  // higher.
  MiniGame77Helper::curLevel = level + 1;
  MiniGame77Helper::isGaming = true;
  _gameStartTime = platform::Time::RealtimeSinceStartup();
  if (_level) _level->SetText("关卡 " + std::to_string(level + 1));
  // Has to come before the panel and cells are made, since it empties the lists and counters that
  // play fills. It leaves isGaming alone, so the value set above survives.
  MiniGame77Helper::Reset();
  MiniGame77Helper::dialogRoot = _resRoot;
  MiniGame77Helper::gameDialog = this;
  auto made = platform::UIPackage::CreateObject("MiniGame77", "EnemyMovePanel");
  auto panel = std::dynamic_pointer_cast<Enemy77MovePanel>(made);
  _heroList = ChildAs<platform::GList>(_widget, "list");
  // Without these parts the level cannot run. A panel already made has no parent yet, so it is
  // disposed here, and isGaming goes back to false so that OnUpdate does nothing.
  if (!panel || !_resRoot || !_heroList) {
    if (made) made->Dispose();
    core::Log::Error("[MiniGame77] no enemy panel or board list: the level is not started");
    MiniGame77Helper::isGaming = false;
    return;
  }
  _enemyMovePanel = panel;
  MiniGame77Helper::enemyMovePanel = panel;
  _resRoot->AddChild(panel);
  ChainFrameHook::Attach(*this, panel);
  _heroList->RemoveChildren(true);
  _heroUnits.clear();
  // Cells are added in index order, so a position in _heroUnits is the cell index the board rules
  // use. Swaps exchange states and never reorder this vector.
  for (int i = 0; i < MiniGame77Board::kCells; ++i) {
    auto cell = std::dynamic_pointer_cast<Hero77Unit>(platform::UIPackage::CreateObjectFromURL(Hero77Unit::kUrl));
    if (!cell) {
      core::Log::Error("[MiniGame77] no board cell item Unit_Hero: the level is not started");
      MiniGame77Helper::isGaming = false;
      return;
    }
    cell->SetState(Hero77Unit::STATE_EMPTY);
    _heroUnits.push_back(cell);
    _heroList->AddChild(cell);
  }
  FillFullScreenGems();
  EnsureNoInitialMatches();
  // Centres the board and rests it on the bottom edge: on a map of 886 × 1920 a 500 × 500 list
  // goes to (193, 1420).
  _heroList->SetXY((MiniGame77Helper::MapWidth - _heroList->Width()) / 2, MiniGame77Helper::MapHeight - _heroList->Height());
  panel->SetXY(0, 0);
  panel->SetSize(MiniGame77Helper::MapWidth, 1320);
  panel->SetVisible(true);
  _gameStarted = true;
  _gameOver = false;
  _selectedUnit = nullptr;
  _selectedIndex = -1;
  panel->Reset();
}

MiniGame77Board::States MiniGame77Dialog::States() const {
  MiniGame77Board::States s{};
  // Both bounds are tested; places without a cell keep 0, which is no gem and so never matches.
  for (std::size_t i = 0; i < _heroUnits.size() && i < s.size(); ++i) s[i] = _heroUnits[i]->GetState();
  return s;
}

void MiniGame77Dialog::FillFullScreenGems() {
  for (const auto& cell : _heroUnits) cell->SetState(detail_MiniGame77Dialog::RandomGem());
}

// Redraws just the matched cells, without making towers. A redraw can itself complete a line,
// hence the repeated passes; the cap of ten makes sure the loop ends.
void MiniGame77Dialog::EnsureNoInitialMatches() {
  for (int pass = 0; pass < 10; ++pass) {
    const auto matches = MiniGame77Board::FindMatches(States());
    if (matches.empty()) return;
    for (int i : matches) _heroUnits[static_cast<std::size_t>(i)]->SetState(detail_MiniGame77Dialog::RandomGem());
  }
}

void MiniGame77Dialog::ProcessMatches(const std::vector<int>& matches) {
  if (matches.empty()) return;
  for (const auto& group : MiniGame77Board::GroupMatches(matches)) {
    // The centre is one of the group's own cells, so the group is emptied first and the tower set
    // afterwards; the other way round would wipe it. The refill below then passes over the tower,
    // because it is not empty.
    for (int i : group) _heroUnits[static_cast<std::size_t>(i)]->SetState(Hero77Unit::STATE_EMPTY);
    const int centre = MiniGame77Board::GetCenterPosition(group);
    if (centre >= 0) _heroUnits[static_cast<std::size_t>(centre)]->SetState(Hero77Unit::STATE_HERO);
  }
  FillEmptyPositions();
}

void MiniGame77Dialog::FillEmptyPositions() {
  for (const auto& cell : _heroUnits)
    if (cell->IsEmpty()) cell->SetState(detail_MiniGame77Dialog::RandomGem());
}

void MiniGame77Dialog::CheckForMatches() {
  // Refilled gems can form new lines, so the board is searched again after each pass. The loop
  // ends because a pass turns at least one gem cell into a tower, and towers neither match nor get
  // refilled.
  for (auto matches = MiniGame77Board::FindMatches(States()); !matches.empty(); matches = MiniGame77Board::FindMatches(States()))
    ProcessMatches(matches);
}

void MiniGame77Dialog::SwapUnits(int i1, int i2) {
  const int n = static_cast<int>(_heroUnits.size());
  if (i1 < 0 || i2 < 0 || i1 >= n || i2 >= n || !MiniGame77Board::IsAdjacent(i1, i2)) return;
  Hero77Unit& a = *_heroUnits[static_cast<std::size_t>(i1)];
  Hero77Unit& b = *_heroUnits[static_cast<std::size_t>(i2)];
  // Both states are read before either is written, or one would be lost. Towers can be swapped
  // too: SetState then lists the cell that receives the tower.
  const std::int32_t sa = a.GetState(), sb = b.GetState();
  a.SetState(sb);
  b.SetState(sa);
  CheckForMatches();
}

void MiniGame77Dialog::OnUnitClicked(Hero77Unit& unit) {
  const auto it = std::find_if(_heroUnits.begin(), _heroUnits.end(), [&unit](const auto& c) { return c.get() == &unit; });
  if (it == _heroUnits.end()) return;
  const int index = static_cast<int>(it - _heroUnits.begin());
  if (!_selectedUnit) {
    _selectedUnit = &unit;
    _selectedIndex = index;
    unit.ShowSelection(true);
    return;
  }
  // The selection is cleared before the swap, whatever the second tap hits. The same cell again
  // just deselects, and a cell that is no neighbour is turned down by SwapUnits without becoming
  // the new selection.
  Hero77Unit* selected = _selectedUnit;
  const int selectedIndex = _selectedIndex;
  selected->ShowSelection(false);
  _selectedUnit = nullptr;
  _selectedIndex = -1;
  if (selected != &unit) SwapUnits(selectedIndex, index);
}

void MiniGame77Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!MiniGame77Helper::isGaming || _gameOver || !_enemyMovePanel) return;
  _enemyMovePanel->UpdatePanel();
  // The loops run over copies because a step can change the shared lists: a bullet that hits or
  // expires erases itself. IsTower is tested since a listed cell may have given its tower away in
  // a swap. Towers go before bullets, so a new shot already moves in this frame.
  for (const auto& tower : std::vector(MiniGame77Helper::towerList))
    if (tower && tower->IsTower()) tower->Step();
  for (const auto& bullet : std::vector(MiniGame77Helper::bulletList))
    if (bullet) bullet->Step();
  for (const auto& enemy : std::vector(MiniGame77Helper::monsterList))
    if (enemy) enemy->Step();
  CheckGameOver();
}

void MiniGame77Dialog::CheckGameOver() {
  if (!_gameStarted || !_enemyMovePanel) return;
  if (platform::Time::RealtimeSinceStartup() - _gameStartTime <= 1.0f) return;
  // Groups count from 0, so above 9 means that ten have been sent. Kills are counted when
  // RemoveUnits takes a group away, so the win waits for that delayed removal. It is tested before
  // the loss and takes precedence if both hold.
  if (_enemyMovePanel->CurrentGroup() > 9 && MiniGame77Helper::totalEnemiesSpawned > 0 &&
      MiniGame77Helper::totalEnemiesKilled >= MiniGame77Helper::totalEnemiesSpawned && MiniGame77Helper::monsterList.empty()) {
    GameWin();
  } else if (CheckEnemyReachedHeroList() || _enemyMovePanel->_gameOver) {
    GameOver();
  }
}

bool MiniGame77Dialog::CheckEnemyReachedHeroList() const {
  if (!_heroList || MiniGame77Helper::monsterList.empty()) return false;
  const float edge = detail_MiniGame77Dialog::StageY(*_heroList);
  float nearest = std::numeric_limits<float>::max();
  for (const auto& enemy : MiniGame77Helper::monsterList) {
    if (!enemy || enemy->isDead) continue;
    // Positive while the enemy is above the edge. With the edge at 1420, an enemy at 1320 is 100
    // away and loses the game, while one at 1319 does not. If no live enemy is above, nearest
    // keeps its maximum and the answer is false.
    const float d = edge - detail_MiniGame77Dialog::StageY(*enemy);
    if (d > 0) nearest = std::min(nearest, d);
  }
  return nearest <= 100;
}

void MiniGame77Dialog::GameWin() {
  // Lets the first result stand, so the panel is shown and the pass request sent once per game.
  if (_gameOver) return;
  _gameOver = true;
  MiniGame77Helper::isGaming = false;
  if (_resultPanel) _resultPanel->Show(true);
  if (miniGameLevel + 1 > 0)
    MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), miniGameLevel + 1);
}

void MiniGame77Dialog::GameOver() {
  if (_gameOver) return;
  _gameOver = true;
  MiniGame77Helper::isGaming = false;
  if (_resultPanel) _resultPanel->Show(false);
}

void MiniGame77Dialog::OnClose() {
  // Cancels pending group removals and clears gameDialog, so a later tap on a cell no longer
  // reaches this dialog.
  MiniGame77Helper::Close();
  MiniGame77Helper::isGaming = false;
  _selectedUnit = nullptr;
  ArcadeGameDialog::OnClose();
}

}  // namespace minigame
