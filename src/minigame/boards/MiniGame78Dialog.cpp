/*
 * Runs a tile-swapping board in which emptied cells must form a path before a walker's time is up.
 * Assign fills _gridsColor from the level row and builds a tile per coloured cell; a second tap on
 * a neighbour swaps two tiles, and a delayed check removes groups or swaps back. Removed cells are
 * linked in _dsu, which OnUpdate polls each frame for the win before testing the time limit.
 * _gridsColor, _elements and each tile's Index describe the same board and must change together.
 * InitComponent has to run before Assign, since it finds widget and creates _dsu.
 */
#include "minigame/boards/MiniGame78Dialog.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "config/MiniGame78LevelTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

// Has to run before GenerateGrids creates tiles: the cast to EliminateElement there fails for a
// plain component, and the board stays empty.
void EliminateElement::RegisterItem() {
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<EliminateElement>(); });
}

// The callback member OnClick hides the base class event of the same name, hence the GObject:: in
// front. The handler id is kept so that Dispose can remove exactly this listener.
void EliminateElement::ConstructFromResource() {
  _state = GetController("state");
  tapId_ = GObject::OnClick().Add([this](platform::EventContext&) {
    if (OnClick) OnClick(this);
  });
}

// A state outside the controller's pages leaves the page as it was, while GridType still records
// the value.
void EliminateElement::Assign(int state) {
  if (_state && state >= 0 && state < _state->PageCount()) _state->SetSelectedIndex(state);
  GridType = state;
}

// Starts from the current scale, so a tap during a running tween continues without a jump. The
// weak pointer turns later updates into no-ops once the tile is gone; the caller passes the tween
// to Keep.
std::shared_ptr<platform::GTweener> EliminateElement::SetSelected(bool selected) {
  IsSelected = selected;
  const float to = selected ? 1.1f : 1.0f;
  auto tween = platform::GTween::To(ScaleX(), to, 0.2);
  std::weak_ptr<platform::GObject> self = weak_from_this();
  tween->OnUpdate([self](platform::Vector2 v) {
    if (auto tile = self.lock()) tile->SetScale(v.x, v.x);
  });
  return tween;
}

void EliminateElement::Dispose() {
  GObject::OnClick().Remove(tapId_);
  OnClick = nullptr;
  GComponent::Dispose();
}

MatchBoardRules::DSU::DSU(int count) : n(count), fa(static_cast<std::size_t>(count)) {
  for (int i = 0; i < count; ++i) fa[static_cast<std::size_t>(i)] = i;
}

// Walks up to the root, then points every cell on the way straight at it, so later lookups are
// short. With 3 under 9 and 9 under 15, Find(3) returns 15 and leaves 3 directly under 15. x must
// lie in 0..n-1, as there is no range check.
int MatchBoardRules::DSU::Find(int x) {
  int root = x;
  while (fa[static_cast<std::size_t>(root)] != root) root = fa[static_cast<std::size_t>(root)];
  while (fa[static_cast<std::size_t>(x)] != root) {
    const int next = fa[static_cast<std::size_t>(x)];
    fa[static_cast<std::size_t>(x)] = root;
    x = next;
  }
  return root;
}

// Joins the roots and not the cells themselves; moving x alone would leave the rest of its group
// behind.
void MatchBoardRules::DSU::Merge(int x, int y) {
  const int rx = Find(x), ry = Find(y);
  if (rx != ry) fa[static_cast<std::size_t>(rx)] = ry;
}

// Compares rows and columns because indices run on across row ends: 5 and 6 differ by one but are
// (0, 5) and (1, 0). A cell is not adjacent to itself.
bool MatchBoardRules::IsAdjacent(int index1, int index2) {
  const int r1 = index1 / kSide, c1 = index1 % kSide, r2 = index2 / kSide, c2 = index2 % kSide;
  return (r1 == r2 && std::abs(c1 - c2) == 1) || (c1 == c2 && std::abs(r1 - r2) == 1);
}

namespace detail_mg78 {

// The orthogonal neighbours of a cell inside the board.
std::vector<int> Neighbours(int index) {
  // The edge tests keep a neighbour from wrapping into another row: cell 14 gives 8, 20, 13 and
  // 15, the corner 0 just 6 and 1.
  const int side = MatchBoardRules::kSide;
  const int r = index / side, c = index % side;
  std::vector<int> out;
  if (r > 0) out.push_back(index - side);
  if (r < side - 1) out.push_back(index + side);
  if (c > 0) out.push_back(index - 1);
  if (c < side - 1) out.push_back(index + 1);
  return out;
}

}  // namespace detail_mg78

// Breadth-first search from the cell, which is itself the first entry of the result.
std::vector<int> MatchBoardRules::Group(const std::map<int, int>& gridsColor, int index) {
  const auto it = gridsColor.find(index);
  if (it == gridsColor.end()) return {};
  const int colour = it->second;
  std::vector<int> group{index};
  std::set<int> seen{index};
  std::deque<int> queue{index};
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    for (int n : detail_mg78::Neighbours(cell)) {
      const auto nt = gridsColor.find(n);
      // The insert comes last, so a cell is marked seen only if it has the right colour, and a
      // cell reached from two sides is queued once.
      if (nt == gridsColor.end() || nt->second != colour || !seen.insert(n).second) continue;
      group.push_back(n);
      queue.push_back(n);
    }
  }
  return group;
}

// The removed cells must already be erased from gridsColor, or neighbours removed in the same
// round would look occupied and stay unlinked. Cells emptied in earlier rounds are linked too,
// which lets a path grow over several swaps.
void MatchBoardRules::Link(DSU& dsu, std::vector<int> removed, const std::map<int, int>& gridsColor) {
  std::sort(removed.begin(), removed.end());
  for (int cell : removed) {
    for (int n : detail_mg78::Neighbours(cell)) {
      if (!gridsColor.contains(n)) dsu.Merge(cell, n);
    }
  }
}

// Takes a non-const DSU because Find shortens paths while it looks.
bool MatchBoardRules::PathCleared(DSU& dsu) {
  for (int a : {3, 4, 5})
    for (int b : {31, 32, 33})
      if (dsu.Find(a) == dsu.Find(b)) return true;
  return false;
}

platform::Task<bool> MiniGame78Dialog::WaitReady() {
  if (!config::MiniGame78LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame78LevelTable>();
  co_return true;
}

void MiniGame78Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", widget, "GComponent");
  BoardGameDialog::DescribeFields(f);
}

// PerformElimination uses _dsu without a null check, so it has to be created here; it starts with
// 36 unlinked cells.
void MiniGame78Dialog::InitComponent() {
  BoardGameDialog::InitComponent();
  _role = ChildAs<platform::GComponent>(widget, "role");
  _level = ChildAs<platform::GTextField>(widget, "level");
  if (widget) _state = widget->GetController("state");
  _elements.clear();
  _dsu = std::make_unique<MatchBoardRules::DSU>(MatchBoardRules::kCells);
}

// Levels count from 0 and table rows from 1, so level 0 reads row 1. A missing row is logged and
// leaves a board without tiles.
void MiniGame78Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _level);
  _curLevel = level + 1;
  _gridsColor.clear();
  const config::MiniGame78Level* row = config::MiniGame78LevelTable::Instance().Get(_curLevel);
  if (!row) core::Log::Error("[MiniGame78] no MiniGame78Level row " + std::to_string(_curLevel));
  if (row) {
    // Values past the 36th are ignored, and a shorter row leaves the remaining cells empty.
    for (std::size_t i = 0; i < row->grids.size() && i < static_cast<std::size_t>(MatchBoardRules::kCells); ++i)
      _gridsColor[static_cast<int>(i)] = row->grids[i];
  }
  assigned_ = true;
  // Old tiles go first, because GenerateGrids overwrites the pointers through which they are
  // disposed.
  TearDownTiles();
  GenerateGrids();
  InitRoleMovement();
}

// Tiles and their listeners are built whenever the dialog shows with a level: a dialog shown
// again after a hide gets back the tiles of the cells that still hold one.
void MiniGame78Dialog::OnShow() {
  BoardGameDialog::OnShow();
  // An empty list and a list of nulls both count as no tiles. One live tile is enough to skip the
  // rebuild, which would otherwise put a second set into widget.
  if (assigned_ && std::none_of(_elements.begin(), _elements.end(), [](auto* e) { return e != nullptr; })) GenerateGrids();
}

void MiniGame78Dialog::OnHide() {
  BoardGameDialog::OnHide();
  TearDownTiles();
}

// _gridsColor and _dsu are left alone, so OnShow can rebuild the same board. The selection is
// dropped because it points at a disposed tile.
void MiniGame78Dialog::TearDownTiles() {
  for (EliminateElement* e : _elements) {
    if (e) e->Dispose();
  }
  _elements.clear();
  _selectedElement = nullptr;
}

// The tile's own size is the grid step: for a 100 x 100 tile, cell 7 lies at (234 + 100, 946 +
// 100) = (334, 1046).
platform::Vector2 MiniGame78Dialog::GetUIPosition(int index, const platform::GObject* item) const {
  const float w = item ? item->Width() : 0, h = item ? item->Height() : 0;
  return {kInitPos.x + w * static_cast<float>(index % MatchBoardRules::kSide),
          kInitPos.y + h * static_cast<float>(index / MatchBoardRules::kSide)};
}

void MiniGame78Dialog::GenerateGrids() {
  if (!widget) return;
  _elements.assign(static_cast<std::size_t>(MatchBoardRules::kCells), nullptr);
  for (const auto& [i, colour] : _gridsColor) {
    std::shared_ptr<platform::GObject> obj = platform::UIPackage::CreateObject("MiniGame78", "Unit_item");
    auto element = std::dynamic_pointer_cast<EliminateElement>(obj);
    if (!element) {
      core::Log::Error("Wrong About Create base Object");
      return;
    }
    element->Index = i;
    element->Assign(colour);
    element->OnClick = [this](EliminateElement* e) { OnElementClick(e); };
    widget->AddChild(element);
    // Slips the tile beneath the child that was last before it was added: with three children the
    // tile makes four and goes to index 2, so the former last one stays on top. max covers a
    // widget that held nothing else.
    widget->SetChildIndex(element.get(), std::max(0, widget->NumChildren() - 2));
    const platform::Vector2 p = GetUIPosition(i, element.get());
    element->SetXY(p.x, p.y);
    _elements[static_cast<std::size_t>(i)] = element.get();
  }
}

void MiniGame78Dialog::OnElementClick(EliminateElement* element) {
  // _mutex shuts out taps between a swap and its check, when the board may still be changed back.
  if (_mutex || !element || IsClosed()) return;
  if (!_selectedElement) {
    _selectedElement = element;
    Keep(element->SetSelected(true));
  } else if (_selectedElement == element) {
    Keep(element->SetSelected(false));
    _selectedElement = nullptr;
  } else if (MatchBoardRules::IsAdjacent(_selectedElement->Index, element->Index)) {
    EliminateElement* selected = _selectedElement;
    SwapElements(selected, element);
    Keep(selected->SetSelected(false));
    _selectedElement = nullptr;
  } else {
    Keep(_selectedElement->SetSelected(false));
    _selectedElement = element;
    Keep(element->SetSelected(true));
  }
}

// Moves the picture alone; callers have already put the tile into its new cell in _gridsColor,
// _elements and Index.
void MiniGame78Dialog::MoveTo(EliminateElement* e, int index) {
  const platform::Vector2 to = GetUIPosition(index, e);
  std::weak_ptr<platform::GObject> tile = e->weak_from_this();
  Keep(platform::GTween::To(platform::Vector2{e->X(), e->Y()}, to, kSwapSeconds))->OnUpdate([tile](platform::Vector2 p) {
    if (auto t = tile.lock()) t->SetXY(p.x, p.y);
  });
}

// Both cells must hold a tile, since operator[] on _gridsColor would create an entry for an empty
// one. The board data changes at once, while the match check waits for the 0.3 s slide with _mutex
// held.
void MiniGame78Dialog::SwapElements(EliminateElement* e1, EliminateElement* e2) {
  _mutex = true;
  const int i1 = e1->Index, i2 = e2->Index;
  std::swap(_gridsColor[i1], _gridsColor[i2]);
  e1->Index = i2;
  e2->Index = i1;
  std::swap(_elements[static_cast<std::size_t>(i1)], _elements[static_cast<std::size_t>(i2)]);
  MoveTo(e1, i2);
  MoveTo(e2, i1);
  Later(kSwapSeconds, [this, e1, e2, i1, i2] { CheckAndEliminate(e1, e2, i1, i2); });
}

void MiniGame78Dialog::CheckAndEliminate(EliminateElement* e1, EliminateElement* e2, int index1, int index2) {
  // Tiles torn down by a hide meanwhile: nothing left to resolve.
  const auto live = [this](EliminateElement* e) { return std::find(_elements.begin(), _elements.end(), e) != _elements.end(); };
  if (!live(e1) || !live(e2)) {
    _mutex = false;
    return;
  }
  std::vector<int> eraseList;
  // Both calls are made before the test; joined directly with ||, a match at the first tile would
  // skip the group of the second.
  const bool first = CheckForMatches(e1->Index, eraseList);
  const bool second = CheckForMatches(e2->Index, eraseList);
  if (first || second) {
    PerformElimination(eraseList);
  } else {
    SwapBack(e1, e2, index1, index2);
  }
  // After SwapBack the tiles still slide for 0.3 s, but the board data is already restored, so
  // taps can be accepted.
  _mutex = false;
}

void MiniGame78Dialog::SwapBack(EliminateElement* e1, EliminateElement* e2, int index1, int index2) {
  std::swap(_gridsColor[index1], _gridsColor[index2]);
  e1->Index = index1;
  e2->Index = index2;
  std::swap(_elements[static_cast<std::size_t>(index1)], _elements[static_cast<std::size_t>(index2)]);
  MoveTo(e1, index1);
  MoveTo(e2, index2);
}

// The shape of the group does not matter, so an L of three counts. Cells already in eraseList are
// skipped, as both swapped tiles can belong to one group.
bool MiniGame78Dialog::CheckForMatches(int index, std::vector<int>& eraseList) const {
  const std::vector<int> group = MatchBoardRules::Group(_gridsColor, index);
  if (group.size() < 3) return false;
  for (int cell : group) {
    if (std::find(eraseList.begin(), eraseList.end(), cell) == eraseList.end()) eraseList.push_back(cell);
  }
  return true;
}

void MiniGame78Dialog::PerformElimination(std::vector<int> eraseList) {
  std::sort(eraseList.begin(), eraseList.end());
  for (auto it = eraseList.rbegin(); it != eraseList.rend(); ++it) {
    _gridsColor.erase(*it);
    // A reference to the slot, so that setting it to null clears the entry in _elements.
    EliminateElement*& e = _elements[static_cast<std::size_t>(*it)];
    if (e) {
      if (_selectedElement == e) _selectedElement = nullptr;
      e->Dispose();
      e = nullptr;
    }
  }
  // Runs after the whole loop, when all cells of this round are gone from _gridsColor.
  MatchBoardRules::Link(*_dsu, eraseList, _gridsColor);
}

void MiniGame78Dialog::InitRoleMovement() {
  _moveElapsed = 0;
  _moveInitialized = true;
  _isMovingRole = true;
  const float width = _role ? _role->Width() : 0;
  if (_role) _role->SetXY(kStart.x - width, kStart.y);
  // The walk ends with the right edge at x = 0, which puts the left edge at -width.
  _targetDisplayedX = -width;
  _slope = std::fabs(kEnd.x - kStart.x) > 0.000001f ? (kEnd.y - kStart.y) / (kEnd.x - kStart.x)
                                                    : std::numeric_limits<float>::quiet_NaN();
  // The speed is taken from kStart.x, though the left edge starts a width further left. At width
  // 100 that is -643 / 300, about -2.14 per second, for 543 to cover, so the walk ends after some
  // 253 s.
  _speedDisplayedX = (_targetDisplayedX - kStart.x) / MOVE_DURATION_SECONDS;
}

void MiniGame78Dialog::Walk(float dt) {
  if (_isGameOver || !_isMovingRole || !_role) return;
  _moveElapsed += dt;
  float x = _role->X() + dt * _speedDisplayedX;
  const bool reached = _speedDisplayedX < 0 ? x <= _targetDisplayedX : x >= _targetDisplayedX;
  if (reached || _moveElapsed >= MOVE_DURATION_SECONDS) {
    x = _targetDisplayedX;
    _isMovingRole = false;
  }
  const float width = _role->Width();
  float y;
  if (std::isnan(_slope)) {
    y = kStart.y + (kEnd.y - kStart.y) * std::clamp(_moveElapsed / MOVE_DURATION_SECONDS, 0.0f, 1.0f);
  } else {
    // The line is followed by the right edge. At width 100, x = 443 gives kStart.y = 368, and x =
    // -100 gives 368 + 169 = 537, which is kEnd.y.
    y = kStart.y + _slope * (x + width - kStart.x);
  }
  _role->SetXY(x, y);
}

void MiniGame78Dialog::OnUpdate() {
  BoardGameDialog::OnUpdate();
  if (_isGameOver || IsClosed()) return;
  if (!_moveInitialized && _role) InitRoleMovement();
  const float dt = platform::Time::DeltaTime();
  if (_isMovingRole) {
    Walk(dt);
  } else {
    _moveElapsed += dt;  // a walker of some width ends its line a little early
  }
  // Checked before the time limit, so a path completed in the last frame wins: SetGameResult
  // accepts the first result and ignores later ones.
  CheckGameResult();
  // The walk's 300 s are the time limit: the level is lost.
  if (!_isGameOver && _moveInitialized && _moveElapsed >= MOVE_DURATION_SECONDS) SetGameResult(false);
}

void MiniGame78Dialog::CheckGameResult() {
  if (!_dsu || !MatchBoardRules::PathCleared(*_dsu)) return;
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  SetGameResult(true);
}

// _isGameOver stops the walk, so the tween back to the start has the walker to itself. It takes
// 0.5 s and is done before the result appears at 0.6 s.
void MiniGame78Dialog::SetGameResult(bool ret) {
  if (_isGameOver) return;
  _isGameOver = true;
  if (_role) {
    platform::GComponent* role = _role;
    Keep(platform::GTween::To(platform::Vector2{role->X(), role->Y()}, platform::Vector2{kStart.x - role->Width(), kStart.y},
                              kWalkBackSeconds))
        ->OnUpdate([role](platform::Vector2 p) { role->SetXY(p.x, p.y); });
  }
  Later(kResultSeconds, [this, ret] {
    if (ret) {
      WinAndReport();
    } else {
      ShowLose();
    }
  });
}

}  // namespace minigame
