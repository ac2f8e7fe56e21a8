/*
 * Runs a board puzzle in which painting a whole row or column has to reproduce a target pattern.
 * Assign resets the static helper state, reads the level row and fills both boards. A button press
 * goes through SetBlack or SetWhite to Paint, which changes the stone types at once and queues one
 * delayed PlayAni per stone. PlayAni compares the board with the target, and on a match it locks
 * input and starts the delay that raises IsWin. OnUpdate turns that flag into a single report. The
 * queued calls hold raw stone pointers, so they have to be killed before the stones go.
 */
#include "minigame/logic/MiniGame15Dialog.h"

#include "config/MiniGame15LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "config/SystemTipTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

// Has to run before a list creates stones from this URL. Otherwise the items are not QiZiItem
// objects and the casts in Assign yield null.
void QiZiItem::RegisterItem() {
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<QiZiItem>(); });
}

void QiZiItem::ConstructFromResource() {
  state = GetController("state");
  black = GetTransition("black");
  white = GetTransition("white");
}

// The type doubles as the page index of the state controller, so the pages must stand in the order
// empty, black, white. Type 0 only switches the page and plays no transition.
void QiZiItem::PlayAni(int type, bool checkWin) {
  if (state && type >= 0 && type < state->PageCount()) state->SetSelectedIndex(type);
  if (type == 2 && white) white->Play();
  if (type == 1 && black) black->Play();
  if (!checkWin) return;
  const std::vector<std::int32_t>& win = MiniGame15Helper::WinLst;
  const std::vector<QiZiItem*>& board = MiniGame15Helper::QiZiLst;
  for (std::size_t i = 0; i < win.size(); ++i) {
    // The test reads qiZiType, which Paint has already set for the whole line, and not the page on
    // show. A match can therefore be found while stones are still waiting for their animation. A
    // target longer than the board never matches.
    if (i >= board.size() || !board[i] || board[i]->qiZiType != win[i]) return;
  }
  // The later stones of the matching paint run this test too and match again. CanClick, cleared by
  // the first match, keeps them from queuing a second win call.
  if (!MiniGame15Helper::CanClick) return;  // matched already: one win delay only
  MiniGame15Helper::CanClick = false;
  MiniGame15Helper::Pending.push_back(
      platform::GTween::DelayedCall(MiniGame15Helper::WinDelay, [] { MiniGame15Helper::IsWin = true; }));
}

// Old calls are killed before the lists are cleared, so no call from the previous game can reach
// its stones or raise IsWin in the new one.
void MiniGame15Helper::Reset() {
  KillPending();
  WinLst.clear();
  QiZiLst.clear();
  CanClick = true;
  IsFinish = false;
  IsWin = false;
}

void MiniGame15Helper::KillPending() {
  for (auto& t : Pending) {
    // False stops the call without completing it, so a killed win delay does not set IsWin.
    if (t) t->Kill(false);
  }
  Pending.clear();
}

// The helper's lists are static and outlive the dialog, so the stone pointers and the calls that
// captured them are dropped here as well as in Close.
MiniGame15Dialog::~MiniGame15Dialog() {
  MiniGame15Helper::KillPending();
  MiniGame15Helper::QiZiLst.clear();
}

// Assign looks up its level row synchronously, so the table must be in memory by then. A table
// that is already loaded is kept as it is.
platform::Task<bool> MiniGame15Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame15LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame15LevelTable>();
  co_return true;
}

void MiniGame15Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame15Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (!widget) return;
  level = dynamic_cast<platform::GTextField*>(widget->GetChild("level"));
  state = widget->GetController("state");
  bigQiPan = dynamic_cast<platform::GComponent*>(widget->GetChild("bigQiPan"));
  smallQiPan = dynamic_cast<platform::GComponent*>(widget->GetChild("smallQiPan"));
  blackLst = dynamic_cast<platform::GList*>(widget->GetChild("blackLst"));
  whiteLst = dynamic_cast<platform::GList*>(widget->GetChild("whiteLst"));
  // Five buttons of each colour are wired whatever the level, because the board size is known only
  // in Assign. The child names count from 1 and the handlers from 0, so "black1" paints row 0.
  for (int i = 0; i < 5; ++i) {
    if (auto* b = dynamic_cast<platform::GButton*>(widget->GetChild("black" + std::to_string(i + 1))))
      b->OnClick().Add([this, i](platform::EventContext&) { SetBlack(i); });
    if (auto* w = dynamic_cast<platform::GButton*>(widget->GetChild("white" + std::to_string(i + 1))))
      w->OnClick().Add([this, i](platform::EventContext&) { SetWhite(i); });
  }
}

// The level index counts from 0 and the table rows from 1: index 0 reads row 1. The reset comes
// before the lookup, so a missing row leaves no stones, and SetBlack and SetWhite then do nothing.
void MiniGame15Dialog::Assign(std::int32_t gameId, std::int32_t levelIndex) {
  miniGameLevel = levelIndex;
  miniGameId = gameId;
  curLevel = levelIndex + 1;
  if (level) level->SetText(config::SystemTipTable::Instance().Get("BagLevelText", std::vector<int>{curLevel}));
  MiniGame15Helper::Reset();
  cfg = config::MiniGame15LevelTable::Instance().Get(curLevel);
  if (!cfg) {
    core::Log::Error("[MiniGame15] no MiniGame15Level row " + std::to_string(curLevel) + ": the board stays empty");
    return;
  }
  size = cfg->Size == 0 ? 3 : 5;
  if (state && cfg->Size >= 0 && cfg->Size < state->PageCount()) state->SetSelectedIndex(cfg->Size);
  // Must be set before the lists are filled, because the small board's renderer and the stone
  // count both read it.
  MiniGame15Helper::WinLst = cfg->InitPanel;
  // A wrong length is only logged. Both boards still get as many stones as InitPanel has values,
  // while rows and columns are computed from size.
  if (cfg->InitPanel.size() != static_cast<std::size_t>(size * size))
    core::Log::Error("[MiniGame15] level " + std::to_string(curLevel) + ": InitPanel holds " +
                     std::to_string(cfg->InitPanel.size()) + " values for a board of " + std::to_string(size * size));
  const int count = static_cast<int>(MiniGame15Helper::WinLst.size());
  auto* big = bigQiPan ? dynamic_cast<platform::GList*>(bigQiPan->GetChild("qiPan")) : nullptr;
  if (big) {
    big->SetItemRenderer([](int, platform::GObject* item) {
      auto* stone = dynamic_cast<QiZiItem*>(item);
      if (!stone) return;
      stone->SetQiZiType(0);
      if (stone->state && stone->state->PageCount() > 0) stone->state->SetSelectedIndex(0);
    });
    big->SetNumItems(count);
    // Child order gives the board index, row by row: on a 3 x 3 board, child 5 is row 1, column 2.
    for (int i = 0; i < big->NumChildren(); ++i) {
      if (auto* stone = dynamic_cast<QiZiItem*>(big->GetChildAt(i))) MiniGame15Helper::QiZiLst.push_back(stone);
    }
  }
  auto* small = smallQiPan ? dynamic_cast<platform::GList*>(smallQiPan->GetChild("qiPan")) : nullptr;
  if (small) {
    small->SetItemRenderer([](int i, platform::GObject* item) {
      auto* stone = dynamic_cast<QiZiItem*>(item);
      if (!stone || i >= static_cast<int>(MiniGame15Helper::WinLst.size())) return;
      stone->SetQiZiType(MiniGame15Helper::WinLst[static_cast<std::size_t>(i)]);
      // The target stones show their type without the win test, which concerns the big board
      // alone.
      stone->PlayAni(MiniGame15Helper::WinLst[static_cast<std::size_t>(i)], false);
    });
    small->SetNumItems(count);
  }
  if (blackLst) blackLst->SetNumItems(size);
  if (whiteLst) whiteLst->SetNumItems(size);
}

// The position in indexes sets the delay, so the caller's order is the order of the animation.
// With indexes 5, 4, 3 the stones animate after 0, 0.1 and 0.2 seconds, though all three types
// change now.
void MiniGame15Dialog::Paint(const std::vector<int>& indexes, int type) {
  for (std::size_t k = 0; k < indexes.size(); ++k) {
    const int i = indexes[k];
    if (i < 0 || i >= static_cast<int>(MiniGame15Helper::QiZiLst.size())) continue;
    QiZiItem* stone = MiniGame15Helper::QiZiLst[static_cast<std::size_t>(i)];
    if (!stone) continue;
    stone->SetQiZiType(type);
    // Killed with the dialog (Close), so the stone outlives every call.
    MiniGame15Helper::Pending.push_back(platform::GTween::DelayedCall(MiniGame15Helper::TimeInterval * static_cast<double>(k),
                                                                      [stone, type] { stone->PlayAni(type, true); }));
  }
}

void MiniGame15Dialog::SetBlack(int row) {
  if (!MiniGame15Helper::CanClick || MiniGame15Helper::QiZiLst.empty() || row < 0 || row >= size) return;
  std::vector<int> indexes;
  // Runs from the right end to the left: row 1 of a 3 x 3 board gives 5, 4, 3.
  for (int c = size - 1; c >= 0; --c) indexes.push_back(size * row + c);
  Paint(indexes, 1);
}

void MiniGame15Dialog::SetWhite(int column) {
  if (!MiniGame15Helper::CanClick || MiniGame15Helper::QiZiLst.empty() || column < 0 || column >= size) return;
  std::vector<int> indexes;
  // Runs from the bottom row up, one board width per step: column 0 of a 3 x 3 board gives 6, 3,
  // 0.
  for (int r = size - 1; r >= 0; --r) indexes.push_back(column + size * r);
  Paint(indexes, 2);
}

// The win call only raises a static flag, and the dialog picks it up here. IsFinish is set first,
// so later updates do not report the win again.
void MiniGame15Dialog::OnUpdate() {
  if (!MiniGame15Helper::IsWin || MiniGame15Helper::IsFinish || IsClosed()) return;
  MiniGame15Helper::IsFinish = true;
  if (curLevel > 0) WinAndReport();
}

// Calls are killed before the stones are forgotten and the base class closes. With CanClick false
// the buttons paint nothing until the next Assign, and clearing IsWin keeps a win that OnUpdate
// has not yet seen from being reported.
void MiniGame15Dialog::Close() {
  MiniGame15Helper::KillPending();
  MiniGame15Helper::QiZiLst.clear();
  MiniGame15Helper::CanClick = false;
  MiniGame15Helper::IsWin = false;
  MiniGame15Helper::WinLst.clear();
  MiniGameTemplateDialog::Close();
}

}  // namespace minigame
