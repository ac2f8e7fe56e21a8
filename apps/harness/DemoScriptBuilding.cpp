// The building board's loop: the login's board (testdata/server/session.json) holds a hut on cell 1,
// a mill on cell 2 and one being built on cell 3, and its shop offers a hut, a mill and a bigger
// hut already bought. The player opens the board from its main-screen entry, drags the shop's hut
// card onto the first free cell (the server builds it there, testdata/server/buildingboard.json),
// then drags the new hut onto the hut of cell 1, which merges them into a hut of the next level.
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/building/ActChoiSanDauDialog.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauGrid.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/Touches.h"
#include "ui/DragDropSpineManager.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptBuilding {

// The board's record of cell `pos`, or null.
const pbproto::WealthBuildingInfo* BuildingAt(std::int32_t pos) {
  core::GameAgent* agent = core::GameAgent::Default();
  const activity::ChoiSanDauData* data = agent ? &agent->Get<activity::ChoiSanDauData>() : nullptr;
  return data ? data->GetBuildInfo(pos) : nullptr;
}

// The finger goes down on `from` (a shop card or a cell's building), moves until the building it
// drags stands over the reference point of the cell `to`, and lifts there, a frame between each
// step; false (with an Error line) when no drag began.
platform::Task<bool> DragOnto(activity::ActChoiSanDauDialog& board, platform::GObject& from, activity::ChoiSanDauGrid& to,
                              const std::string& what) {
  const auto [x, y] = platform::touch::Centre(from);
  platform::touch::Down(from, x, y);
  co_await platform::Yield();
  platform::GLoader3D* agent = board.dragMgr ? board.dragMgr->dragAgent() : nullptr;
  if (!agent || !agent->IsDragging() || !board.widget) {
    core::Log::Error("[Demo] " + what + ": the finger on it began no drag");
    platform::touch::Up(from, x, y);
    co_return false;
  }
  // How far the dragged building's centre stands from the cell's reference point, on the stage.
  const platform::Vector2 aim = platform::LocalToGlobal(*board.widget, to.ReferencePoint(board.widget));
  const platform::Vector2 held = platform::LocalToGlobal(*board.widget, activity::CentreIn(*agent, board.widget));
  const float tx = x + (aim.x - held.x), ty = y + (aim.y - held.y);
  platform::touch::MoveTo(from, (x + tx) / 2, (y + ty) / 2);
  co_await platform::Yield();
  platform::touch::MoveTo(from, tx, ty);
  co_await platform::Yield();
  platform::touch::Up(from, tx, ty, &to);
  co_await platform::Yield();
  co_return true;
}

}  // namespace detail_DemoScriptBuilding

platform::Task<bool> DemoScript::BuildOnBoard() {
  using detail_DemoScript::WaitFor;
  using detail_DemoScriptBuilding::BuildingAt;
  using detail_DemoScriptBuilding::DragOnto;
  widget::SysFuncButton* entry =
      co_await detail_DemoScript::WaitSeasonEntry(config::SystemUnlockID::TemplateSeasonBox, "the building board's entry");
  if (!entry) co_return false;
  const std::int32_t season = entry->Impl()->Config()->Param.empty()
                                  ? 0
                                  : activity::ActivityTemplateHelper::FindSeasonId(entry->Impl()->Config()->Param[0]);
  if (!TapButton(entry, "the building board's entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::ActChoiSanDauDialog> board;
  activity::ActBuildShopItem* card = nullptr;
  activity::ChoiSanDauGrid* freeCell = nullptr;
  activity::ChoiSanDauGrid* twin = nullptr;
  auto shown = [&] {
    board = Visible<activity::ActChoiSanDauDialog>("ActChoiSanDauDialog");
    card = nullptr;
    freeCell = twin = nullptr;
    if (!board || !board->list || board->list->NumChildren() < 1) return false;
    card = dynamic_cast<activity::ActBuildShopItem*>(board->list->GetChildAt(0));
    for (activity::ChoiSanDauGrid* g : board->walk.grids) {
      if (!g || !g->Visible()) continue;
      if (!freeCell && g->isFree && !g->isBuilding) freeCell = g;
      if (!twin && g->PosId == 1 && !g->isFree && !g->isBuilding) twin = g;
    }
    return card && freeCell && twin;
  };
  auto boardState = [&] { return "dialog stack:" + DialogStack(); };
  if (!co_await WaitFor(shown, "the building board with its shop cards, a free cell and the hut of cell 1", boardState))
    co_return false;
  const std::int32_t freePos = freeCell->PosId;
  const std::string cardName = card->_name ? card->_name->Text() : std::string();

  // The shop's hut card onto the free cell: the server builds the hut there.
  if (!co_await DragOnto(*board, *card, *freeCell, "the shop's first card")) co_return false;
  auto built = [&] {
    const pbproto::WealthBuildingInfo* b = BuildingAt(freePos);
    return b && b->ID == 7 && b->Level == 1;
  };
  if (!co_await WaitFor(built, ("the hut built on cell " + std::to_string(freePos)).c_str(), boardState)) co_return false;

  // The new hut onto the hut of cell 1: the two merge into a hut of level 2 on cell 1.
  activity::ChoiSanDauGrid* newHut = nullptr;
  auto redrawn = [&] {
    board = Visible<activity::ActChoiSanDauDialog>("ActChoiSanDauDialog");
    newHut = twin = nullptr;
    if (!board) return false;
    for (activity::ChoiSanDauGrid* g : board->walk.grids) {
      if (!g) continue;
      if (g->PosId == freePos && !g->isFree && g->_drag) newHut = g;
      if (g->PosId == 1) twin = g;
    }
    return newHut && twin;
  };
  if (!co_await WaitFor(redrawn, "the board showing the new hut", boardState)) co_return false;
  if (!co_await DragOnto(*board, *newHut->_drag, *twin, "the new hut")) co_return false;
  auto merged = [&] {
    const pbproto::WealthBuildingInfo* b = BuildingAt(1);
    return b && b->ID == 7 && b->Level == 2 && !BuildingAt(freePos);
  };
  if (!co_await WaitFor(merged, "the two huts merged on cell 1", boardState)) co_return false;
  board.reset();
  core::Log::Info("[Demo] reach: building board's shop card built and merged: the card " + cardName +
                  " dragged onto the free cell " + std::to_string(freePos) +
                  " was built there, and the new hut dragged onto the hut of cell 1 made a hut of level 2");
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"ActChoiSanDauDialog", "ActivityTemplateTabWidget"}, "the building board", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
