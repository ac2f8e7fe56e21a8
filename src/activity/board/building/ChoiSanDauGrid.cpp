/*
 * Draws one cell of a 4 by 4 building board and walks the hero along a route of such cells. Assign
 * copies a building into a cell and derives its pages, price and countdown; the countdown's end
 * calls Assign again. For a walk, BuildGrids must run first, then SetGoals checks and draws the
 * route and puts the hero before its first cell, and UpdateHeroMove advances him frame by frame.
 * Reaching his target cell runs OnArrive, which collects the building's income, empties the cell
 * and sends him on. Cells are matched by PosId, while the hero's GridID counts steps along PosIds.
 */
#include "activity/board/building/ChoiSanDauGrid.h"

#include <cmath>

#include "activity/board/dice/MillionaireHero.h"
#include "activity/events/EventCellParts.h"
#include "activity/travel/BoardWidgets.h"
#include "config/ActivityWealthBuildingTable.h"
#include "config/ActivityWealthRoundTable.h"
#include "core/Log.h"
#include "home/DialogByName.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_ChoiSanDauGrid {

// A controller's page is set only when the page exists.
// Shows the effect, plays it from its start and hides it after `seconds`.
void PlayFor(platform::GLoader3D* vfx, double seconds, int& plays) {
  // A missing effect leaves `plays` unchanged, so the counter tells how many effects were really
  // started.
  if (!vfx) return;
  ui::PlayVFXOneShot(vfx, static_cast<float>(seconds));
  ++plays;
}

// Building 7 at level 2 with end time 0 gives "7_2_0". The cell is not part of the key, so a
// building moved elsewhere with the same three values does not play its effect again.
std::string EffectKey(std::int32_t id, std::int32_t level, std::int64_t endTime) {
  return std::to_string(id) + "_" + std::to_string(level) + "_" + std::to_string(endTime);
}

}  // namespace detail_ChoiSanDauGrid

namespace dg = detail_ChoiSanDauGrid;

// The coroutine lambda captures nothing and takes its values as parameters: parameters are copied
// into the coroutine frame, while captures would die with the temporary lambda at the first
// suspension. `opened` keeps the dialog alive while `show` runs.
void OpenChoiSanDauInfo(const std::string& dialog, const ActParam& actParam, std::function<void(IChoiSanDauInfoView&)> show) {
  [](std::string name, ActParam param, std::function<void(IChoiSanDauInfoView&)> f) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> opened = co_await home::DialogByName::Open(name, param);
    auto* view = dynamic_cast<IChoiSanDauInfoView*>(opened.get());
    // Two cases end here: no dialog opened, which stays silent, and a dialog that does not
    // implement the interface, which is logged.
    if (view == nullptr) {
      if (opened) core::Log::Error("[ChoiSanDau] " + name + " takes no building");
      co_return;
    }
    f(*view);
  }(dialog, actParam, std::move(show))
                                                                                           .Forget();
}

// The centre measured from the point that X and Y describe. With the pivot as anchor that point is
// the pivot, so a width of 100 gives 0 for pivot 0.5 and 50 for pivot 0; otherwise it is half the
// size.
platform::Vector2 LocalCentre(const platform::GObject& obj) {
  if (obj.PivotAsAnchor()) return {obj.Width() * (0.5f - obj.PivotX()), obj.Height() * (0.5f - obj.PivotY())};
  return {obj.Width() * 0.5f, obj.Height() * 0.5f};
}

// Adds up the positions from the object to just below `ancestor`, whose own position is left out.
// Only offsets are summed, not scale or rotation. A null ancestor sums up to the topmost parent.
platform::Vector2 CentreIn(const platform::GObject& obj, const platform::GObject* ancestor) {
  platform::Vector2 at = LocalCentre(obj);
  for (const platform::GObject* o = &obj; o != nullptr && o != ancestor; o = o->Parent()) {
    at.x += o->X();
    at.y += o->Y();
  }
  return at;
}

// ---- ChoiSanDauGrid ----

void ChoiSanDauGrid::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ChoiSanDauGrid>(); });
}

void ChoiSanDauGrid::ConstructFromResource() {
  // Binding comes first, because the handlers and effects below use the bound pointers.
  ui::UIControlBinding::BindFields(this, this);
  if (_time) _time->SetBaseFormat("");
  if (_drag) _drag->OnClick().Add([this](platform::EventContext&) { ShowDetail(); });
  if (_quick) _quick->OnClick().Add([this](platform::EventContext&) { ClickQuick(); });
  nes.clear();
  // A slot is pushed even when the child is missing, so that index side - 1 stays right for
  // PlaceHero, which falls back to the cell's centre on null.
  for (int i = 0; i < 4; ++i) nes.push_back(GetChild("ne" + std::to_string(i)));
  for (platform::GLoader3D* vfx : {_jianzaowancheng, _hechengwancheng}) {
    if (vfx) vfx->SetVisible(false);
  }
}

void ChoiSanDauGrid::DescribeFields(ui::BindFieldList& f) {
  f.Control("_floor", _floor, "GLoader");
  f.Control("_drag", _drag, "GLoader3D");
  f.Control("_build", _build, "GLoader3D");
  f.Control("_jianzaowancheng", _jianzaowancheng, "GLoader3D");
  f.Control("_hechengwancheng", _hechengwancheng, "GLoader3D");
  f.Controller("_state", _state);
  f.Controller("_price", _price);
  f.Controller("_construct", _construct);
  f.Controller("_route", _route);
  f.Controller("_Entrance", _Entrance);
  f.Controller("_dragCtr", _dragCtr);
  f.Control("_quick", _quick, "GButton");
  f.Control("_iconNum", _iconNum, "GTextField");
  f.Control("_NumAdd", _NumAdd, "GTextField");
  f.Wrap("_time", _time);
}

// Keeps its own copy of the building, so the caller's pointer need not outlive the call. Null
// data, a negative ID or a level of 0 or less empties the cell.
void ChoiSanDauGrid::Assign(const ActParam& actParam, std::int32_t posId, const pbproto::WealthBuildingInfo* data, bool isRoute) {
  PosId = posId;
  _actParam = actParam;
  _isRoute = isRoute;
  if (data) {
    _data = *data;
  } else {
    _data.reset();
  }
  if (!_data || _data->ID < 0 || _data->Level <= 0) {
    Reset();
    return;
  }
  // Must be cleared before the calls below: Table() answers null while the cell is free, and
  // SetConstruct and SetPriceNum would then find no row.
  isFree = false;
  std::int32_t max = 0;
  const config::ActivityWealthBuilding* row = ChoiSanDauHelper::GetBuildTable(actParam, _data->ID, _data->Level, max);
  if (row && _build) ui::UIHelper::LoadSpineModel(_build, row->Model, 1).Forget();
  if (row) platform::uitk::SelectPage(_dragCtr, row->BuildingID - 1);
  // GetBuildTable fills `max` with the highest level of the kind: with levels 1 and 2 in the
  // table, only level 2 counts as the maximum.
  isMax = row && row->Level == max;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // A building is finished in the very second of its EndTime, and an EndTime of 0 is finished from
  // the start. SetBuildingTime draws the same line.
  isBuilding = now < static_cast<std::int64_t>(_data->EndTime);
  SetConstruct(isBuilding ? 1 : 2);
  SetPriceNum();
  SetBuildingTime();
}

const config::ActivityWealthBuilding* ChoiSanDauGrid::Table() const {
  if (isFree || !_data) return nullptr;
  std::int32_t max = 0;
  return ChoiSanDauHelper::GetBuildTable(_actParam, _data->ID, _data->Level, max);
}

// Leaves _data in place; isFree alone makes Table() treat the cell as empty. `keepRoute` lets a
// building vanish without erasing the line drawn through its cell.
void ChoiSanDauGrid::ClearBuilding(bool keepRoute) {
  isMax = false;
  isFree = true;
  isBuilding = false;
  priceCount = 0;
  platform::uitk::SelectPage(_dragCtr, 0);
  platform::uitk::SelectPage(_state, 0);
  platform::uitk::SelectPage(_price, 0);
  platform::uitk::SelectPage(_construct, 0);
  if (!keepRoute) platform::uitk::SelectPage(_route, 0);
  // _data survives, so a countdown left running would call Assign at its end and bring the
  // building back.
  if (_time) _time->StopUpdate = true;
}

void ChoiSanDauGrid::Reset() { ClearBuilding(false); }

void ChoiSanDauGrid::BuildDisappear() { ClearBuilding(true); }

void ChoiSanDauGrid::SetConstruct(std::int32_t state) {
  // Without a row the page still changes, but no effect is played or recorded as played.
  if (!Table() || !_data) {
    platform::uitk::SelectPage(_construct, state);
    if (_jianzaowancheng) _jianzaowancheng->SetVisible(false);
    return;
  }
  const std::string key = dg::EffectKey(_data->ID, _data->Level, _data->EndTime);
  const std::int32_t played = player::UserLocalStorageHelper::GetInt(key, 0);
  if (state == 2) {
    // The same building one level lower with the same end time marks an upgrade. For "7_2_0", a
    // stored "7_1_0" plays _hechengwancheng; without it _jianzaowancheng plays. Either way "7_2_0"
    // is then stored, so the next redraw stays quiet.
    const std::int32_t previous =
        player::UserLocalStorageHelper::GetInt(dg::EffectKey(_data->ID, _data->Level - 1, _data->EndTime), 0);
    if (played == 0) {
      if (previous == 1) {
        dg::PlayFor(_hechengwancheng, kEffectTime, _hechengwanchengPlays);
      } else {
        dg::PlayFor(_jianzaowancheng, kEffectTime, _jianzaowanchengPlays);
      }
      player::UserLocalStorageHelper::SetInt(key, 1, core::DataValidityType::Today);
    }
  }
  platform::uitk::SelectPage(_construct, state);
}

void ChoiSanDauGrid::SetPriceNum() {
  const config::ActivityWealthBuilding* row = Table();
  if (!row || !_data) return;
  const config::ActivityWealthBuilding& table = *row;
  // Counted without the god's bonus, which only OnArrive adds. A Produce of 100 that growth and
  // neighbours raise to 160 selects page 2 and shows "+60"; with nothing added it would be page 1.
  // ShowScore switched off forces page 0.
  priceCount = ChoiSanDauHelper::CountPriceNum(&table, PosId, _data->Round, false, nullptr, _isRoute);
  if (_iconNum) _iconNum->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(table.Produce)));
  std::int32_t page = table.Produce > 0 ? 1 : 0;
  if (priceCount - table.Produce > 0) page = 2;
  if (!ChoiSanDauHelper::ShowScore) page = 0;
  SetPrice(page);
  if (_NumAdd) _NumAdd->SetText("+" + player::UITextHelper::GetMoney(priceCount - table.Produce));
}

void ChoiSanDauGrid::SetBuildingTime() {
  // Only while under construction: a countdown started at its very end would end again and
  // redraw the board every frame of that second.
  if (!_data || !_time || net::ServerTimeHelper::unixTime() >= static_cast<std::int64_t>(_data->EndTime)) return;
  // ClearBuilding may have set this flag, and UpdateTime skips the countdown as long as it is set.
  _time->StopUpdate = false;
  // Held weakly, so a countdown that ends after the cell is gone does nothing; the lock keeps the
  // cell alive while the callback runs.
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  _time->SetEndTime(_data->EndTime, [weak] {
    auto self = std::dynamic_pointer_cast<ChoiSanDauGrid>(weak.lock());
    if (!self || self->IsDisposed()) return;
    if (self->OnConstructEnd) self->OnConstructEnd();
    // Read after OnConstructEnd, so that data the hook has just assigned is what gets redrawn. It
    // is a copy because Assign overwrites _data from the pointer it is given.
    const std::optional<pbproto::WealthBuildingInfo> data = self->_data;
    self->Assign(self->_actParam, self->PosId, data ? &*data : nullptr, self->_isRoute);
  });
}

void ChoiSanDauGrid::UpdateTime() {
  if (_time && !_time->StopUpdate) _time->Update();
}

void ChoiSanDauGrid::SetPrice(std::int32_t state) { platform::uitk::SelectPage(_price, state); }
void ChoiSanDauGrid::SetState(std::int32_t state) { platform::uitk::SelectPage(_state, state); }
void ChoiSanDauGrid::SetRoute(std::int32_t state) { platform::uitk::SelectPage(_route, state); }
void ChoiSanDauGrid::SetEntrance(std::int32_t state) { platform::uitk::SelectPage(_Entrance, state); }

void ChoiSanDauGrid::ShowDetail() {
  // A building whose row a reload took away opens nothing.
  const config::ActivityWealthBuilding* table = Table();
  if (isBuilding || isFree || !table || !_data) return;
  // Copied because the dialog opens asynchronously, and the cell may be assigned another building
  // before it shows.
  const pbproto::WealthBuildingInfo data = *_data;
  OpenChoiSanDauInfo("ActChoiSanDetailsDialog", _actParam,
                     [data, table](IChoiSanDauInfoView& v) { v.ShowBuildingInfo(data, table); });
}

void ChoiSanDauGrid::ClickQuick() {
  const config::ActivityWealthBuilding* table = Table();
  // The counterpart of ShowDetail: this one needs a building still under construction, ShowDetail
  // a finished one.
  if (!isBuilding || !table || !_data) return;
  const pbproto::WealthBuildingInfo data = *_data;
  OpenChoiSanDauInfo("ActChoiSanQuickBuildDialog", _actParam,
                     [data, table](IChoiSanDauInfoView& v) { v.ShowBuildingInfo(data, table); });
}

// The floor's centre in `ancestor`'s coordinates, moved by the cell's own LocalCentre. PlaceHero
// adds the same shift, so the hero's starting point and his walking targets line up.
platform::Vector2 ChoiSanDauGrid::ReferencePoint(const platform::GObject* ancestor) const {
  platform::Vector2 at = _floor ? CentreIn(*_floor, ancestor) : CentreIn(*this, ancestor);
  const platform::Vector2 own = LocalCentre(*this);
  return {at.x + own.x, at.y + own.y};
}

ChoiSanDauDropArea ChoiSanDauGrid::DropArea(const platform::GObject* ancestor) const {
  const platform::Vector2 at = ReferencePoint(ancestor);
  const platform::GObject& shape = _floor ? static_cast<const platform::GObject&>(*_floor) : *this;
  return {PosId, at.x, at.y, shape.Width(), shape.Height()};
}

// Changes pages only; the building data and flags stay. A later Assign restores the construct and
// price pages, but not _state.
void ChoiSanDauGrid::SetDragStart() {
  SetState(0);
  platform::uitk::SelectPage(_construct, 0);
  SetPrice(0);
}

bool ChoiSanDauGrid::CheckCanDrag(bool haveFree) {
  (void)haveFree;
  return !isFree && !isBuilding && Table() != nullptr;
}

// ---- ChoiSanDauWalk ----

void ChoiSanDauWalk::BuildGrids(platform::GComponent* rootComponent) {
  root = rootComponent;
  grids.clear();
  if (root) {
    for (int i = 1; i <= 16; ++i) {
      if (auto* cell = dynamic_cast<ChoiSanDauGrid*>(root->GetChild("cell" + std::to_string(i)))) {
        // The position follows from the number of cells found so far: cell6, the sixth, has index
        // 5 and gets PosId 10001, which is column 1 of row 1.
        cell->PosId = ChoiSanDauHelper::IndexToPosId(static_cast<std::int32_t>(grids.size()));
        grids.push_back(cell);
      }
    }
  }
  // One zeroed entry for each possible route step; IsWalkable refuses routes longer than the same
  // kMaxRoute.
  MillionaireEventTip::PlayingSlots.assign(kMaxRoute, 0);
}

// Takes a step of the route, not a cell position: on the route 0, 1, 10001, step 2 is the cell at
// 10001. Past the end it returns null, which stops UpdateHeroMove.
ChoiSanDauGrid* ChoiSanDauWalk::GetGrid(std::int32_t gridID) const {
  if (gridID < 0 || static_cast<std::size_t>(gridID) >= PosIds.size()) return nullptr;
  return GridAt(PosIds[static_cast<std::size_t>(gridID)]);
}

ChoiSanDauGrid* ChoiSanDauWalk::GridAt(std::int32_t posId) const {
  for (ChoiSanDauGrid* g : grids) {
    if (g->PosId == posId) return g;
  }
  return nullptr;
}

bool ChoiSanDauWalk::IsWalkable(const std::vector<std::int32_t>& posList) {
  // DrawLine reads the second and the last but one cell, so a route needs at least two.
  if (posList.size() < 2 || posList.size() > kMaxRoute) {
    core::Log::Error("[ChoiSanDau] a route of " + std::to_string(posList.size()) + " cells is not walked");
    return false;
  }
  for (std::int32_t pos : posList) {
    if (pos < 0 || !ChoiSanDauHelper::inGrids(ChoiSanDauHelper::PosIdToVector2(pos))) {
      core::Log::Error("[ChoiSanDau] a route through " + std::to_string(pos) + " leaves the board: not walked");
      return false;
    }
  }
  return true;
}

// Inner cells get their shape from the cells before and after them; the two ends are handled
// separately below. The route is checked first, so a refused one leaves nothing half drawn.
void ChoiSanDauWalk::DrawLine(const pbproto::WealthComeInfo& come, bool showLine, bool DisppearBuild, bool showChoiSan) {
  const std::vector<std::int32_t>& route = come.PosList;
  if (!IsWalkable(route)) return;
  const std::size_t n = route.size();
  auto vec = [&](std::size_t i) { return ChoiSanDauHelper::PosIdToVector2(route[i]); };
  for (std::size_t i = 1; i + 1 < n; ++i) {
    std::int32_t side = 0;
    // `side` names the edge towards the third cell: going (0,0), (1,0), (1,1) gives shape 4 and
    // side 2.
    const std::int32_t shape = ChoiSanDauHelper::DetectShape(vec(i - 1), vec(i), vec(i + 1), side);
    ChoiSanDauGrid* cell = GridAt(route[i]);
    if (!cell) continue;
    if (showLine) cell->SetRoute(shape);
    if (DisppearBuild) {
      cell->BuildDisappear();
      // Runs for each inner cell in turn, so the hero ends up on the last inner one, at its edge
      // towards the final cell.
      if (showChoiSan) PlaceHero(*cell, side);
    }
  }
  for (std::size_t end : {std::size_t{0}, n - 1}) {
    const ChoiSanDauVec at = vec(end);
    ChoiSanDauVec outer(0, 0);
    // An end has only one route neighbour, so the first neighbour off the board stands in for the
    // other. For (0,0) that is (0,-1), and passing it last makes `side` the edge where the route
    // meets the outside.
    for (const ChoiSanDauVec& d : ChoiSanDauHelper::GetNeighBors()) {
      if (!ChoiSanDauHelper::inGrids(at + d)) {
        outer = at + d;
        break;
      }
    }
    const ChoiSanDauVec neighbour = vec(end == 0 ? 1 : n - 2);
    std::int32_t side = 0;
    const std::int32_t shape = ChoiSanDauHelper::DetectShape(neighbour, at, outer, side);
    ChoiSanDauGrid* cell = GridAt(route[end]);
    if (!cell) continue;
    if (showLine) cell->SetRoute(shape);
    if (DisppearBuild) cell->BuildDisappear();
    if (end == 0) {
      if (showChoiSan && !DisppearBuild) PlaceHero(*cell, side);
      cell->SetEntrance(side);
    }
  }
}

bool ChoiSanDauWalk::SetGoals(const pbproto::WealthComeInfo& come) {
  if (!IsWalkable(come.PosList)) return false;
  comeData = come;
  DrawLine(come, true, false, true);
  const std::int32_t seasonId = ChoiSanDauHelper::SeasonOf(actParam);
  // Stored when the walk starts, not when it ends, so the day stays marked even if the walk is cut
  // short. Season 41 on day 3 uses "41_ChoiSanDau_3".
  player::UserLocalStorageHelper::SetInt(ChoiSanDauHelper::WalkKey(seasonId, ChoiSanDauHelper::GetCurrentDay(actParam)), 1,
                                         core::DataValidityType::Permanent);
  PosIds = come.PosList;
  if (_hero) _hero->SetGoals(PosIds);
  ALLCount = 0;
  return true;
}

// Sides 1 to 4 select nes[0] to nes[3]; side 0 or a missing image uses the cell's centre. GridID
// becomes -1, so that the next move heads for step 0.
void ChoiSanDauWalk::PlaceHero(const ChoiSanDauGrid& cell, std::int32_t side) {
  if (!_hero) return;
  const platform::GObject* parent = _hero->Parent();
  const platform::GObject* image = side >= 1 && side <= 4 ? cell.nes[static_cast<std::size_t>(side - 1)] : nullptr;
  platform::Vector2 at = image ? CentreIn(*image, parent) : CentreIn(cell, parent);
  const platform::Vector2 own = LocalCentre(cell);
  _hero->SetXY(at.x + own.x, at.y + own.y);
  _hero->GridID = -1;
}

// Moves at most one route step per call, and distance left over is not carried on. TargetID is a
// cell position and a negative one means standing still; GridID is the last step reached.
void ChoiSanDauWalk::UpdateHeroMove(float deltaSeconds) {
  if (!_hero || _hero->TargetID < 0) return;
  const std::int32_t next = _hero->GridID + 1;
  ChoiSanDauGrid* cell = GetGrid(next);
  if (!cell) return;
  const platform::Vector2 target = cell->ReferencePoint(_hero->Parent());
  _hero->PlayAction("run", true);
  const float dx = target.x - _hero->X();
  const float dy = target.y - _hero->Y();
  const float distance = std::sqrt(dx * dx + dy * dy);
  const float step = FinalSpeed * deltaSeconds;
  float nx = target.x;
  float ny = target.y;
  if (distance > step && distance > 0) {
    nx = _hero->X() + dx / distance * step;
    ny = _hero->Y() + dy / distance * step;
  }
  const float rx = target.x - nx;
  const float ry = target.y - ny;
  // A squared rest of 2 or less, about 1.4 units, counts as arrival and snaps to the target. At
  // distance 10 with a step of 9, the rest is 1 and the cell is reached.
  if (rx * rx + ry * ry <= 2) {
    _hero->GridID = next;
    // A cell that is not the hero's target is passed without OnArrive.
    if (PosIds[static_cast<std::size_t>(next)] == _hero->TargetID) {
      _hero->PlayAction("idle", true);
      // Read before OnArrive, which may call Resume on the hero.
      const bool final = _hero->IsFinalGoal();
      OnArrive(next, final);
      if (final) _hero->TargetID = -1;
    }
    nx = target.x;
    ny = target.y;
  } else {
    _hero->SetFlip(_hero->X() > target.x);
  }
  _hero->SetXY(nx, ny);
}

void ChoiSanDauWalk::OnArrive(std::int32_t gridID, bool final) {
  core::Log::Trace("move " + std::to_string(gridID) + " " + (final ? "True" : "False"));
  std::int64_t income = 0;
  if (ChoiSanDauGrid* cell = GetGrid(gridID)) {
    const config::ActivityWealthBuilding* table = cell->FinishedTable();
    if (table && cell->_data) {
      // Priced before BuildDisappear marks the cell free. Here the god's bonus counts: 160 with
      // his 50 at a round rate of 2 makes 420.
      income = ChoiSanDauHelper::CountPriceNum(table, cell->PosId, cell->_data->Round, true, godRound, isRoute);
    }
    cell->BuildDisappear();
    if (income > 0) {
      if (auto tip = MillionaireEventTip::Create(gridID, root, cell, 0, 1)) tip->PlayExp(income);
    }
  }
  ALLCount += income;
  if (final) {
    // The closing effect plays only if the whole walk earned something.
    if (ALLCount >= 1) detail_ChoiSanDauGrid::PlayFor(_lipaozhuhe, kFinalEffectTime, _lipaozhuhePlays);
  } else if (_hero) {
    _hero->Resume();
  }
}

// Areas are in root's coordinates and keep the order of `grids`, which decides ties in
// TestCollide: of two equally near cells the first wins.
std::vector<ChoiSanDauDropArea> ChoiSanDauWalk::DropAreas() const {
  std::vector<ChoiSanDauDropArea> areas;
  areas.reserve(grids.size());
  for (const ChoiSanDauGrid* g : grids) areas.push_back(g->DropArea(root));
  return areas;
}

// Null means either no cell at that position or no finished building on it.
const config::ActivityWealthBuilding* ChoiSanDauWalk::FinishedAt(std::int32_t posId) const {
  const ChoiSanDauGrid* g = GridAt(posId);
  return g ? g->FinishedTable() : nullptr;
}

}  // namespace activity
