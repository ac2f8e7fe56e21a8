// The tour's moves past a screen's first show, where a player's next tap takes a branch the other
// loops leave: the carrot board's reorder, asked and confirmed. The harvest's carrot board opens
// from its tab bar with the server's new game; its reorder button (the login holds two reorder
// cards, item 2517) asks whether to reorder, the question's OK sends the reorder and plays its
// effect, and the server's answer (game2048.json) lays the same carrots on other cells, which the
// board shows; then its erase button (the login holds an eraser, item 2518) and a carrot's tap
// erase that carrot, told to the server once its vanish effect has played; then its four-stamina
// button turns to the game of cost 4, which the server's new game gave as over: its question's OK
// shows the final board, and the button again turns back to the running game.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/game2048/Carrot2048MainPlayDialog.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"

namespace client {

namespace detail_DemoScriptReach {

// The cells of the board's carrots, in order.
std::vector<std::int32_t> CarrotCells(const activity::Carrot2048MainPlayDialog& board) {
  std::vector<std::int32_t> cells;
  for (const auto& carrot : board._carrots) {
    if (carrot) cells.push_back(carrot->Index);
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

std::string Cells(const std::vector<std::int32_t>& cells) {
  std::string text;
  for (const std::int32_t cell : cells) text += (text.empty() ? "" : ",") + std::to_string(cell);
  return text;
}

}  // namespace detail_DemoScriptReach

platform::Task<bool> DemoScript::ReorderCarrotBoard() {
  using namespace detail_DemoScriptReach;
  using detail_DemoScript::WaitFor;
  const bool tabbed = co_await detail_DemoScript::OpenSeasonTab(config::SystemUnlockID::ActivityABO1, "harvest",
                                                                "Carrot2048MainPlayDialog", "carrot board");
  if (!tabbed) co_return false;
  std::shared_ptr<activity::Carrot2048MainPlayDialog> board;
  auto shown = [&] {
    board = Visible<activity::Carrot2048MainPlayDialog>("Carrot2048MainPlayDialog");
    return board && !board->_carrots.empty();
  };
  if (!co_await WaitFor(shown, "the harvest's carrot board with its carrots", {})) co_return false;
  const std::vector<std::int32_t> before = CarrotCells(*board);
  const int effects = board->_reorderVfxPlays;
  platform::GObject* reorder = board->_reorderBtn ? board->_reorderBtn->Content() : nullptr;
  if (!detail_DemoScript::Click(reorder, "the carrot board's reorder button")) co_return false;
  board.reset();
  const std::optional<std::string> question = co_await detail_DemoScript::ConfirmBox("MsgDialog", "the reorder's question");
  if (!question) co_return false;
  std::vector<std::int32_t> after;
  auto reordered = [&] {
    board = Visible<activity::Carrot2048MainPlayDialog>("Carrot2048MainPlayDialog");
    if (!board) return false;
    after = CarrotCells(*board);
    return after.size() == before.size() && after != before;
  };
  if (!co_await WaitFor(reordered, "the server's reordered board", [&] { return "cells " + Cells(after); })) co_return false;
  const bool played = board->_reorderVfxPlays > effects;
  core::Log::Info("[Demo] reach: carrot board reordered from its reorder button's question: the carrots on cells " +
                  Cells(before) + " moved to " + Cells(after) + (played ? ", the reorder effect played" : ", no effect"));
  // The eraser: its button turns the board to erase mode, where a carrot's tap vanishes it; after
  // its effect the server is told and the carrot leaves the board.
  platform::GObject* erase = board->_eraseBtn ? board->_eraseBtn->Content() : nullptr;
  if (!detail_DemoScript::Click(erase, "the carrot board's erase button")) co_return false;
  if (!co_await WaitFor([&] { return board->_playMode == activity::PlayMode::Erase; }, "the board's erase mode", {}))
    co_return false;
  const std::shared_ptr<activity::Carrot2048> first = board->_carrots.empty() ? nullptr : board->_carrots.front();
  const std::int32_t erasedCell = first ? first->Index : -1;
  if (!detail_DemoScript::TapControl(first ? first->Comp.get() : nullptr,
                                     ("the carrot on cell " + std::to_string(erasedCell)).c_str()))
    co_return false;
  std::vector<std::int32_t> left;
  auto erased = [&] {
    board = Visible<activity::Carrot2048MainPlayDialog>("Carrot2048MainPlayDialog");
    if (!board) return false;
    left = CarrotCells(*board);
    return board->_playMode == activity::PlayMode::Play && left.size() + 1 == after.size();
  };
  if (!co_await WaitFor(erased, "the erased carrot's effect and its leaving the board", [&] { return "cells " + Cells(left); }))
    co_return false;
  core::Log::Info("[Demo] reach: carrot board's eraser used from its erase button: the carrot on cell " +
                  std::to_string(erasedCell) + " vanished and its erase went to the server, the board holds cells " +
                  Cells(left));
  // The four-stamina board: its button turns the board to the game of cost 4, which the server's
  // new game gave as over, so the board asks how to go on; the question's OK shows the final
  // board, and the button again turns back to the game of cost 1, still running.
  auto settled = [&] {
    board = Visible<activity::Carrot2048MainPlayDialog>("Carrot2048MainPlayDialog");
    return board && board->IsMoveOver();
  };
  if (!co_await WaitFor(settled, "the server's answer to the erase, the board open to a move", {})) co_return false;
  platform::GObject* x4 = board->_costX4Btn ? board->_costX4Btn->Content() : nullptr;
  if (!detail_DemoScript::Click(x4, "the carrot board's four-stamina button")) co_return false;
  board.reset();
  const std::optional<std::string> over = co_await detail_DemoScript::ConfirmBox("MsgDialog", "the finished game's question");
  if (!over) co_return false;
  auto final = [&] {
    board = Visible<activity::Carrot2048MainPlayDialog>("Carrot2048MainPlayDialog");
    return board && board->_selectCost == 4 && board->_playMode == activity::PlayMode::Final;
  };
  if (!co_await WaitFor(final, "the finished game's final board", {})) co_return false;
  const std::size_t finalCarrots = board->_carrots.size();
  x4 = board->_costX4Btn ? board->_costX4Btn->Content() : nullptr;
  if (!detail_DemoScript::Click(x4, "the carrot board's four-stamina button, again")) co_return false;
  auto back = [&] {
    board = Visible<activity::Carrot2048MainPlayDialog>("Carrot2048MainPlayDialog");
    return board && board->_selectCost == 1 && board->_playMode == activity::PlayMode::Play && !board->_carrots.empty();
  };
  if (!co_await WaitFor(back, "the game of cost 1 back on the board", {})) co_return false;
  board.reset();
  core::Log::Info("[Demo] reach: carrot board's finished game of cost 4 from its four-stamina button: its question (\"" + *over +
                  "\") showed the final board of " + std::to_string(finalCarrots) +
                  " carrots, and the button again brought back the running game of cost 1");
  activity::ActivityTemplateHelper::CloseAllDialog(activity::ActivityTemplateHelper::FindSeasonId(1204), 0, false);
  auto home = detail_DemoScript::WaitHome({"Carrot2048MainPlayDialog", "ActivityTemplateTabWidget", "MsgDialog"},
                                          "the carrot board's reorder", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
