/*
 * Runs a drag-and-drop merge board. Assign picks the goal and draws the waiting items, which then
 * live in the grid slots. A drag start rebuilds gridMap, and the move and end handlers read that
 * map while CheckCollide decides between fit, no fit and merge. A placed item is held by the drag
 * of the cells it covers and by edGrid, and its waiting slot is emptied so the next draw creates a
 * new item there. Assgin performs the win test, so both a draw and a merge can finish the level.
 * OnRefresh and OnNext go back through Assign for a fresh board.
 */
#include "minigame/boards/BagLikeDialog.h"

#include <algorithm>
#include <cmath>

#include "config/BackpackItemTable.h"
#include "config/BackpackLevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "config/SectionTable.h"
#include "config/SystemTipTable.h"
#include "data/TableHelper.h"
#include "data/params/MinigameBoards.h"
#include "minigame/framework/MiniGameHelper.h"
#include "modes/chapter/ChapterHelper.h"
#include "platform/engine/Random.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/GTweenerTool.h"

namespace minigame {

namespace detail_bag {

const config::BackpackItem* Kind(std::int32_t id) { return config::BackpackItemTable::Instance().Get(id); }

// The icons of a kind (none for an unknown kind).
int LevelCount(std::int32_t id) {
  const config::BackpackItem* kind = Kind(id);
  return kind ? static_cast<int>(kind->itemIcons.size()) : 0;
}

// Levels are 0-based here; an unknown kind or a level outside the icon list gives an empty string
// instead of an index past the end.
std::string IconOf(std::int32_t id, std::int32_t level) {
  const config::BackpackItem* kind = Kind(id);
  if (!kind || level < 0 || level >= static_cast<std::int32_t>(kind->itemIcons.size())) return {};
  return kind->itemIcons[static_cast<std::size_t>(level)];
}

// The MiniGameAward row at position `level` of the award id, or null.
const config::MiniGameAward* AwardRow(std::int32_t awardId, std::int32_t level) {
  const auto rows = config::MiniGameAwardTable::Instance().Get(awardId);
  if (level < 0 || level >= static_cast<std::int32_t>(rows.size())) return nullptr;
  return rows[static_cast<std::size_t>(level)];
}

}  // namespace detail_bag

void Dragable::ConstructFromResource() { icon = GetChild("icon"); }

void Dragable::Assgin(std::int32_t id, std::int32_t level, const std::vector<std::int32_t>& goal, platform::Controller* type,
                      std::int32_t awardID, std::int32_t curLevel) {
  icon = GetChild("icon");
  Id = id;
  Level = level;
  SetIcon(detail_bag::IconOf(id, level));
  // The goal pair is the kind and a 1-based level, hence Level + 1: goal {1, 2} is met by kind 1
  // at Level 1. The test runs on every call, so an item drawn at the goal level wins without a
  // merge.
  if (goal.size() >= 2 && Id == goal[0] && Level + 1 == goal[1]) {
    if (type && type->PageCount() > 1) type->SetSelectedIndex(1);
    MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, awardID, curLevel + 1);
  }
}

void BagItem::ConstructFromResource() { grid = GetController("grid"); }

void BagItem::SetState(int index) {
  if (!grid || index < 0 || index >= grid->PageCount()) return;
  grid->SetSelectedIndex(index);
}

// -1 stands for a cell without its controller, which no real page index can equal.
int BagItem::State() const { return grid ? grid->SelectedIndex() : -1; }

// Needed before the cells and items are created: Cell and DrawItems cast to these classes and skip
// whatever is not one of them.
void BagLikeHelper::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(Dragable::kUrl, [] { return std::make_shared<Dragable>(); });
  platform::UIObjectFactory::SetPackageItemExtension(BagItem::kUrl, [] { return std::make_shared<BagItem>(); });
}

// Takes the pivot point when the object is anchored there, else the middle of its box, and
// converts it through global coordinates into the list's own. Without a list the result stays
// global; a null object gives (0, 0).
platform::Vector2 BagLikeHelper::GetLocalCenter(const platform::GObject* obj, const platform::GObject* gridList) {
  if (!obj) return {};
  const platform::Vector2 local = obj->PivotAsAnchor()
                                      ? platform::Vector2{obj->Width() * obj->PivotX(), obj->Height() * obj->PivotY()}
                                      : platform::Vector2{obj->Width() / 2, obj->Height() / 2};
  const platform::Vector2 global = widget::GTweenerTool::LocalToGlobal(obj, local);
  return gridList ? widget::GTweenerTool::GlobalToLocal(gridList, global) : global;
}

// Offsets in pixels from the item's reference point to the middle of each cell it covers.
// Neighbouring cells are 110 apart, so an even side uses 55 either way and an odd side 0 and 110.
// Type 5 is two wide and three high, type 7 three wide and two high. An unknown kind counts as a
// single cell, so the list is never empty.
std::vector<platform::Vector2> BagLikeHelper::GetShapeOffsetsBasedOnCenter(std::int32_t itemId) {
  const config::BackpackItem* kind = detail_bag::Kind(itemId);
  switch (kind ? kind->itemType : 1) {
    case 2:
      return {{0, -55}, {0, 55}};
    case 3:
      return {{-55, 0}, {55, 0}};
    case 4:
      return {{-55, -55}, {55, -55}, {-55, 55}, {55, 55}};
    case 5:
      return {{-55, 0}, {55, 0}, {-55, -110}, {55, -110}, {-55, 110}, {55, 110}};
    case 6:
      return {{0, 0}, {110, 0}, {-110, 0}};
    case 7:
      return {{0, -55}, {0, 55}, {-110, -55}, {110, -55}, {-110, 55}, {110, 55}};
    // Three cells of a 2 x 2 block, without the lower left one.
    case 8:
      return {{-55, -55}, {55, -55}, {55, 55}};
    default:
      return {{0, 0}};
  }
}

// The upper edges are exclusive: 659 is inside, 660 is not.
bool BagLikeHelper::IsWithinGridBounds(float x, float y) { return x >= 0 && x < kBagSide && y >= 0 && y < kBagSide; }

// Row-major index, only meaningful for points that passed IsWithinGridBounds: x 660 in the first
// row would give 6, the first cell of the second row, and x -1 truncates to 0.
int BagLikeHelper::GetGridIndexByPos(float x, float y) {
  return static_cast<int>(std::trunc(x / GridSize)) + static_cast<int>(std::trunc(y / GridSize)) * GridWidth;
}

// Cells are laid out in steps of 111 x 112 although the lookup divides by 110. Index 7 is column
// 1, row 1, so its centre is (166, 167), and 166 / 110 and 167 / 110 both truncate back to 1.
platform::Vector2 BagLikeHelper::GetGridCenterByIndex(int index) {
  return {static_cast<float>((index % GridWidth) * 111 + 55), static_cast<float>((index / GridWidth) * 112 + 55)};
}

// Middle of the bounding box, not the average, so an L shape is centred on its full block: (55,
// 55), (166, 55) and (55, 167) give (110.5, 111). No points give (0, 0).
platform::Vector2 BagLikeHelper::GetGridCenter(const std::vector<platform::Vector2>& points) {
  if (points.empty()) return {};
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (const platform::Vector2& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {(minX + maxX) / 2, (minY + maxY) / 2};
}

// The centre is in list coordinates while SetXY works in those of the object's parent, so the
// point goes through global space. Without a list the centre is taken as global already.
void BagLikeHelper::MoveObjectToGridCenter(platform::GObject* obj, platform::Vector2 centre, const platform::GObject* list) {
  if (!obj) return;
  const platform::Vector2 global = list ? widget::GTweenerTool::LocalToGlobal(list, centre) : centre;
  const platform::Vector2 local = obj->Parent() ? widget::GTweenerTool::GlobalToLocal(obj->Parent(), global) : global;
  obj->SetXY(local.x, local.y);
}

// Tests the middle of each covered cell. A point outside the bag or on an occupied cell clears
// canDown; a merge can still raise it to 2 afterwards. The returned indices are all keys of
// gridMap, which the callers rely on when they dereference the entries.
std::vector<int> BagLikeHelper::CheckCollide(const Dragable& d, const platform::GObject* list,
                                             const std::map<int, BagItem*>& gridMap, int& canDown) {
  const platform::Vector2 c = GetLocalCenter(d.icon ? d.icon : static_cast<const platform::GObject*>(&d), list);
  const std::vector<platform::Vector2> offsets = GetShapeOffsetsBasedOnCenter(d.Id);
  canDown = 1;
  std::vector<int> covered;
  for (const platform::Vector2& o : offsets) {
    const float x = c.x + o.x, y = c.y + o.y;
    if (!IsWithinGridBounds(x, y)) {
      canDown = 0;
      continue;
    }
    const int k = GetGridIndexByPos(x, y);
    const auto it = gridMap.find(k);
    if (it == gridMap.end()) continue;
    covered.push_back(k);
    if (it->second && it->second->Occupied()) canDown = 0;
  }
  // A merge needs every part of the shape on a cell, so a partial cover ends here with the result
  // so far.
  if (covered.size() < offsets.size()) return covered;
  const bool allSame = std::all_of(covered.begin(), covered.end(), [&](int k) {
    const BagItem* cell = gridMap.at(k);
    return cell && cell->Occupied() && cell->Id() == d.Id && cell->Level() == d.Level;
  });
  // The next level must have an icon: with two icons, level 0 merges (1 < 2) but level 1 does not
  // (2 < 2) and stays refused because its cells are occupied.
  if (allSame && d.Level + 1 < detail_bag::LevelCount(d.Id)) canDown = 2;
  return covered;
}

// A missing row counts as not passed; OnNext tells that case from a locked section by looking the
// row up again.
bool BagLikeHelper::IsPassSection(std::int32_t awardId, std::int32_t level) {
  const config::MiniGameAward* row = detail_bag::AwardRow(awardId, level);
  return row && modes::ChapterHelper::CurSection() >= row->Section;
}

// Assign reads these tables synchronously, so they are loaded before the dialog reports ready.
// Tables already in memory are not loaded again.
platform::Task<bool> BagLikeDialog::WaitReady() {
  if (!config::BackpackItemTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::BackpackItemTable>();
  if (!config::BackpackLevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::BackpackLevelTable>();
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  const bool ready = co_await BoardGameDialog::WaitReady();
  co_return ready;
}

void BagLikeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", widget, "GComponent");
  BoardGameDialog::DescribeFields(f);
}

// The base call comes first because the lookups below need widget to be bound.
void BagLikeDialog::InitComponent() {
  BoardGameDialog::InitComponent();
  refreshbtn = ChildAs<platform::GButton>(widget, "refreshbtn");
  next = ChildAs<platform::GButton>(widget, "next");
  swap = ChildAs<platform::GButton>(widget, "swap");
  GridList = ChildAs<platform::GList>(widget, "GridList");
  number = ChildAs<platform::GTextField>(widget, "number");
  level = ChildAs<platform::GTextField>(widget, "level");
  icon = ChildAs<platform::GLoader>(widget, "icon");
  if (widget) state = widget->GetController("state");
  if (swap) swap->OnClick().Add([this](platform::EventContext&) { OnSwap(); });
  if (refreshbtn) refreshbtn->OnClick().Add([this](platform::EventContext&) { OnRefresh(); });
  if (next) next->OnClick().Add([this](platform::EventContext&) { OnNext(); });
}

void BagLikeDialog::OnOpen() {
  BoardGameDialog::OnOpen();
  if (GridList) GridList->SetNumItems(BagLikeHelper::TestCount);
  if (state && state->PageCount() > 0) state->SetSelectedIndex(0);
}

// Takes the position in the list, not the gridMap key, which is derived from the cell's
// coordinates.
BagItem* BagLikeDialog::Cell(int listIndex) const {
  return GridList ? dynamic_cast<BagItem*>(GridList->GetChildAt(listIndex)) : nullptr;
}

// Slots 0 to 2 map to the children grid1 to grid3; a missing child gives (0, 0).
platform::Vector2 BagLikeDialog::SlotPosition(int slot) const {
  platform::GObject* holder = widget ? widget->GetChild("grid" + std::to_string(slot + 1)) : nullptr;
  return holder ? platform::Vector2{holder->X(), holder->Y()} : platform::Vector2{};
}

void BagLikeDialog::Assign(std::int32_t gameId, std::int32_t levelIndex) {
  miniGameId = gameId;
  miniGameLevel = levelIndex;
  const std::int32_t total = data::ClientParameterFields::backPackRefreshTime;
  // refreshTimes starts at -1, so the opening draw brings it to 0 and costs nothing. With a total
  // of 10 the label then reads 10/10, ten re-draws follow, and at refreshTimes 10 the next call
  // stops here with the board unchanged.
  if (total - refreshTimes < 1) return;  // no re-draw left
  Level = levelIndex;
  // The goal has to be set before DrawItems, since each drawn item is tested against it.
  const config::MiniGameAward* row = detail_bag::AwardRow(miniGameAward(), Level);
  goalItem = row ? row->Goal : std::vector<std::int32_t>{};
  if (icon && goalItem.size() >= 2) icon->SetUrl(detail_bag::IconOf(goalItem[0], goalItem[1] - 1));
  DrawItems();
  ++refreshTimes;
  if (number) number->SetText(std::to_string(total - refreshTimes) + "/" + std::to_string(total));
  if (level) level->SetText(config::SystemTipTable::Instance().Get("BagLevelText", std::vector<int>{Level + 1}));
}

// Each slot picks its row independently, so the same row can come up more than once.
void BagLikeDialog::DrawItems() {
  const auto rows = config::BackpackLevelTable::Instance().Get(Level);
  for (int i = 0; i < 3; ++i) {
    if (rows.empty()) return;
    const auto pick = platform::Random::Range(0, static_cast<std::int32_t>(rows.size()));
    const config::BackpackLevel* row = rows[static_cast<std::size_t>(pick)];
    if (!row) continue;
    const platform::Vector2 pos = SlotPosition(i);
    std::shared_ptr<Dragable>& slot = grid[static_cast<std::size_t>(i)];
    // An item still waiting is reused and only gets a new kind and level; its drag handlers were
    // added at creation and must not be added twice.
    if (slot) {
      slot->SetXY(pos.x, pos.y);
      slot->Assgin(row->ItemLv, row->itemType - 1, goalItem, state, miniGameAward(), Level);
      continue;
    }
    auto item = std::dynamic_pointer_cast<Dragable>(platform::UIPackage::CreateObject("MiniGame", "Unit_BagItem"));
    if (!item || !widget) continue;
    widget->AddChild(item);
    // Despite the column names, ItemLv is passed as the kind and itemType as the 1-based level:
    // ItemLv 3 with itemType 1 makes kind 3 at level 0.
    item->Assgin(row->ItemLv, row->itemType - 1, goalItem, state, miniGameAward(), Level);
    item->SetXY(pos.x, pos.y);
    slot = item;
    item->SetDraggable(true);
    Dragable* d = item.get();
    item->OnDragStart().Add([this, d](platform::EventContext&) { OnDragStart(d); });
    item->OnDragMove().Add([this, d](platform::EventContext&) { OnDragMove(d); });
    item->OnDragEnd().Add([this, d](platform::EventContext&) { OnDragEnd(d); });
  }
}

// Keys come from the cells' current positions, so the map matches the indices CheckCollide
// computes. The pointers are not owning, and the map is refreshed only at a drag start.
void BagLikeDialog::RebuildGridMap() {
  gridMap.clear();
  for (int i = 0; i < BagLikeHelper::TestCount; ++i) {
    BagItem* cell = Cell(i);
    if (cell) gridMap[BagLikeHelper::GetGridIndexByPos(cell->X(), cell->Y())] = cell;
  }
}

std::shared_ptr<Dragable> BagLikeDialog::Shared(Dragable* d) const {
  return d ? std::dynamic_pointer_cast<Dragable>(d->shared_from_this()) : nullptr;
}

// Frees the cells under the item, so that it does not collide with itself while moving, and
// remembers where to return it.
void BagLikeDialog::OnDragStart(Dragable* d) {
  if (!d || IsClosed()) return;
  RebuildGridMap();
  int canDown = 0;
  const std::vector<int> covered = BagLikeHelper::CheckCollide(*d, GridList, gridMap, canDown);
  oldPos = {d->X(), d->Y()};
  for (int k : covered) {
    gridMap[k]->drag = nullptr;
    gridMap[k]->SetState(0);
  }
}

void BagLikeDialog::OnDragMove(Dragable* d) {
  if (d && !IsClosed()) CheckGrid(d, 1);
}

// Repaints the whole bag, which also wipes the highlight of the previous hover position.
// coverState 1 only previews; 2 commits, storing the item in the covered cells and registering it
// as placed.
void BagLikeDialog::CheckGrid(Dragable* d, int coverState) {
  int canDown = 0;
  const std::vector<int> covered = BagLikeHelper::CheckCollide(*d, GridList, gridMap, canDown);
  for (int i = 0; i < BagLikeHelper::TestCount; ++i) {
    BagItem* cell = Cell(i);
    if (!cell) continue;
    const int k = BagLikeHelper::GetGridIndexByPos(cell->X(), cell->Y());
    if (std::find(covered.begin(), covered.end(), k) != covered.end()) {
      // Page 3 marks an occupied cell under an item that cannot merge. A free cell shows
      // coverState even if another part of the shape does not fit, as when a domino hangs over the
      // edge.
      cell->SetState(cell->Occupied() && canDown != 2 ? 3 : coverState);
      if (coverState == 2) cell->drag = Shared(d);
    } else {
      cell->SetState(cell->Occupied() ? 2 : 0);
    }
  }
  if (coverState == 2 && canDown != 0) SetGridList(d);
}

void BagLikeDialog::OnDragEnd(Dragable* d) {
  if (!d || IsClosed()) return;
  int canDown = 0;
  const std::vector<int> covered = BagLikeHelper::CheckCollide(*d, GridList, gridMap, canDown);
  std::vector<platform::Vector2> points;
  for (int k : covered) {
    BagItem* cell = gridMap[k];
    points.push_back(BagLikeHelper::GetGridCenterByIndex(k));
    if (canDown != 0) {
      cell->SetState(2);
      // In a merge the cells keep the item already lying there, because that is the one that gains
      // the level.
      if (canDown == 1) cell->drag = Shared(d);
    } else {
      cell->SetState(cell->Occupied() ? 2 : 0);
    }
  }
  if (canDown == 0) {
    // The position is restored before CheckGrid, which works from it: an item that came from the
    // bag takes back the cells freed at the drag start, while one from a slot outside the bag
    // covers none and keeps its slot.
    d->SetXY(oldPos.x, oldPos.y);
    CheckGrid(d, 2);
  } else if (canDown == 1) {
    // Snaps to the middle of the covered cells: a drop at (150, 150) hits index 7 and moves to
    // (166, 167), and a domino on cells 0 and 1 lands at x 110.5.
    BagLikeHelper::MoveObjectToGridCenter(d, BagLikeHelper::GetGridCenter(points), GridList);
    SetGridList(d);
  } else {
    // Holds the item through Dispose and the SetGridList call below, which still uses it.
    const std::shared_ptr<Dragable> keep = Shared(d);
    d->Dispose();
    if (!covered.empty()) {
      if (const std::shared_ptr<Dragable>& under = gridMap[covered.front()]->drag)
        under->Assgin(under->Id, under->Level + 1, goalItem, state, miniGameAward(), Level);
    }
    // Empties the waiting slot of the merged item, so the next draw creates a new one instead of
    // reusing a disposed one.
    SetGridList(d);
  }
}

// Moves ownership from the waiting slot to edGrid. An item moved within the bag is already listed
// and is not added twice.
void BagLikeDialog::SetGridList(Dragable* d) {
  std::shared_ptr<Dragable> item = Shared(d);
  if (!item) return;
  if (std::find(edGrid.begin(), edGrid.end(), item) == edGrid.end()) edGrid.push_back(item);
  for (auto& slot : grid) {
    if (slot == item) slot = nullptr;
  }
}

void BagLikeDialog::OnRefresh() {
  for (auto it = edGrid.rbegin(); it != edGrid.rend(); ++it) {
    if (*it) (*it)->Dispose();
  }
  edGrid.clear();
  for (int i = 0; i < BagLikeHelper::TestCount; ++i) {
    if (BagItem* cell = Cell(i)) {
      cell->drag = nullptr;
      cell->SetState(0);
    }
  }
  // Back to the opening value before Assign, which would otherwise draw nothing once the re-draws
  // are used up.
  refreshTimes = -1;
  // The playing page is set before Assign because a drawn item may already meet the goal and
  // switch to the won page.
  if (state && state->PageCount() > 0) state->SetSelectedIndex(0);
  Assign(miniGameId, Level);
}

// Acts only if the next level has an award row. Its section must be reached to advance; otherwise
// a tip names the section required.
void BagLikeDialog::OnNext() {
  const std::int32_t award = miniGameAward();
  const std::int32_t L = Level;
  if (BagLikeHelper::IsPassSection(award, L + 1)) {
    const std::int32_t maxLevel = data::ClientParameterFields::backPackMaxLevel;
    // Page 0 means the goal is not met yet, so below the last level the button then does nothing.
    if (L < maxLevel && (!state || state->SelectedIndex() != 0)) {
      // Level changes before OnRefresh, which draws for it, while the report keeps the old value:
      // finishing level 0 reports 1.
      Level = L + 1;
      MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, award, L + 1);
      OnRefresh();
    } else if (L == maxLevel) {
      MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, award, L + 1);
      OnBtnBackClicked();
    }
    return;
  }
  const config::MiniGameAward* row = detail_bag::AwardRow(award, L + 1);
  if (!row) return;
  const config::Section* section = config::SectionTable::Instance().Get(row->Section);
  const std::string name = section ? section->Name : std::string{};
  ui::UIHelper::ShowTip(config::SystemTipTable::Instance().Get("DailyDungeonCondition", std::vector<std::string>{name})).Forget();
}

void BagLikeDialog::OnBtnBackClicked() { BackTask().Forget(); }

platform::Task<> BagLikeDialog::BackTask() {
  // The dialog may be gone by the time the awaited open finishes, so it is reached again through
  // the weak pointer, and only then closed.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The level choice the game was started from comes back as it stands, with no new row: a
  // mixed row chosen earlier (MixedGameId is never cleared) must not take its place. A game
  // started without one (the login's launch) opens it through the game's own row.
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  if (dialogs.GetDialog(kChooseDialog)) {
    co_await dialogs.Open(ui::UIHelper::GetConfig(kChooseDialog));
  } else {
    co_await MiniGameTemplateDialog::GotoGameAsync(miniGameId);
  }
  if (auto self = weak.lock()) self->Close();
}

}  // namespace minigame
