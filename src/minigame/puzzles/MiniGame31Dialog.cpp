/*
 * Runs a game of one move: the money follows the finger until its rectangle overlaps the target of
 * the current scene, which wins. InitComponent looks up the widget's children and hooks the drag;
 * Assign then sets the level and copies what the ending needs into MiniGame31Helper's static
 * fields. The ending reads those fields, so Assign has to come before any win.
 */
#include "minigame/puzzles/MiniGame31Dialog.h"

#include <vector>

#include "config/MiniGameAwardTable.h"
#include "config/SystemTipTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "widget/GTweenerTool.h"

namespace minigame {

namespace detail_MiniGame31 {

// Gives null for a null widget, a missing child or one of another type, so users of these fields
// test them first.
template <class T>
T* Child(platform::GComponent* widget, std::string_view name) {
  return widget ? dynamic_cast<T*>(widget->GetChild(name)) : nullptr;
}

}  // namespace detail_MiniGame31

void MiniGame31Helper::SetGameResult(bool isWin, platform::CancellationToken scope) {
  // With a scope that has already ended, no result is scheduled at all.
  if (scope.IsCancellationRequested()) return;
  ShowResultAfter({.isWin = isWin,
                   .waits = {kResultDelaySeconds},
                   .scope = scope,
                   .panel = ResultPanel,
                   .award = MiniGameAward,
                   .level = CurLevel,
                   .mixedGame = MiniGameId,
                   .changeVfx = changeVfx});
}

platform::Task<bool> MiniGame31Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame31Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame31Dialog::InitComponent() {
  using detail_MiniGame31::Child;
  MiniGameTemplateDialog::InitComponent();
  if (widget) {
    level = widget->GetController("level");
    difference = widget->GetController("difference");
  }
  levelText = Child<platform::GTextField>(widget, "levelText");
  moneyBtn = Child<platform::GObject>(widget, "moneyBtn");
  door = Child<platform::GLoader>(widget, "door");
  toilet = Child<platform::GLoader>(widget, "toilet");
  washing = Child<platform::GLoader>(widget, "washing");
  if (moneyBtn) {
    moneyBtn->SetDraggable(true);
    moneyBtn->OnDragMove().Add([this](platform::EventContext& ctx) { OnMoneyDragMove(ctx); });
  }
}

void MiniGame31Dialog::Assign(std::int32_t gameId, std::int32_t levelIndex) {
  miniGameId = gameId;  // miniGameLevel stays 0: the exit event reports level 0
  curLevel = levelIndex + 1;
  isWin = false;
  if (levelText) levelText->SetText(config::SystemTipTable::Instance().Get("BagLevelText", std::vector<int>{curLevel}));
  // The double modulo keeps the page within 0 to 2 even for a negative index: 3 gives 0, and -1
  // gives 2.
  if (level && level->PageCount() > 0) level->SetSelectedIndex(((levelIndex % MAX_LEVEL) + MAX_LEVEL) % MAX_LEVEL);
  if (difference && difference->PageCount() > 0) difference->SetSelectedIndex(0);
  MiniGame31Helper::CurLevel = curLevel;
  MiniGame31Helper::MiniGameAward = miniGameAward();
  MiniGame31Helper::MiniGameId = gameId;
  MiniGame31Helper::changeVfx = _changeVfx;
  MiniGame31Helper::ResultPanel = _resultPanel;
}

// Uses the same modulo as Assign, so target and page agree: level number 5 gives 4 mod 3 = 1, the
// toilet.
platform::GObject* MiniGame31Dialog::Target() const {
  switch ((((curLevel - 1) % MAX_LEVEL) + MAX_LEVEL) % MAX_LEVEL) {
    case 0:
      return door;
    case 1:
      return toilet;
    default:
      return washing;
  }
}

void MiniGame31Dialog::OnMoneyDragMove(platform::EventContext&) {
  if (!moneyBtn || !widget || isWin || IsClosed()) return;
  const auto [sx, sy] = platform::Stage::Inst().TouchPosition(moneyBtn->DragTouchId());
  const platform::Vector2 local = widget::GTweenerTool::GlobalToLocal(widget, {sx, sy});
  // Half the size is taken off to centre the money: a 50 x 50 item with the finger at (425, 120)
  // goes to (400, 95).
  moneyBtn->SetXY(local.x - moneyBtn->Width() / 2, local.y - moneyBtn->Height() / 2);
  if (IsTouch(moneyBtn, Target())) OnClickMoney();
}

bool MiniGame31Dialog::IsTouch(const platform::GObject* a, const platform::GObject* b) {
  if (!a || !b) return false;
  // The comparisons are strict, so edges that only meet do not count: money from 350 to 400 misses
  // a target starting at 400. Both objects must share a parent's coordinates.
  return a->X() < b->X() + b->Width() && b->X() < a->X() + a->Width() && a->Y() < b->Y() + b->Height() &&
         b->Y() < a->Y() + a->Height();
}

void MiniGame31Dialog::OnClickMoney() {
  if (isWin || IsClosed()) return;
  // Set first, so further drag events return early and the result is requested once.
  isWin = true;
  if (moneyBtn) {
    moneyBtn->StopDrag();
    moneyBtn->SetVisible(false);
  }
  if (difference && difference->PageCount() > 1) difference->SetSelectedIndex(1);
  MiniGame31Helper::SetGameResult(true, Scope());
}

}  // namespace minigame
