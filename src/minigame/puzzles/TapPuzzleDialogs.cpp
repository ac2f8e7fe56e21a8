/*
 * Wires two tap puzzles in which a tap turns a controller to page 1, sets a flag and calls
 * CheckWin, which acts once the needed flags are all set. WaitReady loads the award table,
 * InitComponent finds the controllers and adds the click handlers, and Assign stores the level to
 * report, one above the level passed in. The two differ at the end: MiniGame10Dialog sends its
 * report and shows the panel itself, while MiniGame13Dialog hands over to WinSequence.
 */
#include "minigame/puzzles/TapPuzzleDialogs.h"

#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"

#include <string_view>

namespace minigame {

namespace {

// Page 1 of the controller, when it has one.
void ShowChanged(platform::Controller* c) {
  // SetSelectedIndex(1) needs a second page. In game 10 the connection counts even when there is
  // no page to turn.
  if (c && c->PageCount() >= 2) c->SetSelectedIndex(1);
}

// The controllers live on the "widget" holder of the controls.
void FromWidget(platform::GComponent* widget, std::string_view name, platform::Controller*& field) {
  // Fills a field that is still null, so a controller already bound through DescribeFields is
  // kept.
  if (!field && widget) field = widget->GetController(name);
}

}  // namespace

void MiniGame10Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_pipe1", _pipe1, "GLoader");
  f.Control("_pipe2", _pipe2, "GLoader");
  f.Control("_pipe3", _pipe3, "GLoader");
  f.Control("_level", _level, "GTextField");
  f.Controller("_connect1", _connect1);
  f.Controller("_connect2", _connect2);
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame10Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  FromWidget(_widget, "connect1", _connect1);
  FromWidget(_widget, "connect2", _connect2);
  if (_pipe1) {
    _pipe1->OnClick().Add([this](platform::EventContext&) {
      ShowChanged(_connect1);
      isPipe1Complete = true;
      CheckWin();
    });
  }
  // Either pipe completes the second connection: both share one controller and one flag, so
  // tapping the two of them counts once.
  for (platform::GLoader* pipe : {_pipe2, _pipe3}) {
    if (!pipe) continue;
    pipe->OnClick().Add([this](platform::EventContext&) {
      ShowChanged(_connect2);
      isPipe2Complete = true;
      CheckWin();
    });
  }
}

void MiniGame10Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _level);
  curLevel = level + 1;
}

void MiniGame10Dialog::CheckWin() {
  // IsClosed stops a tap that lands while the dialog is closing from reporting a win.
  if (!isPipe1Complete || !isPipe2Complete || IsClosed()) return;
  MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), curLevel);
  if (_resultPanel) _resultPanel->Show(true);
}

void MiniGame13Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_level", _level, "GTextField");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_n138", _n138, "GLoader");
  f.Control("_n139", _n139, "GLoader");
  f.Control("_n140", _n140, "GLoader");
  f.Controller("_egg", _egg);
  f.Controller("_duck", _duck);
  f.Controller("_women", _women);
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame13Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  // These lookups must come before onTap, which hands the controller pointers to the handlers by
  // value; one found later would not reach them.
  FromWidget(_widget, "egg", _egg);
  FromWidget(_widget, "duck", _duck);
  FromWidget(_widget, "women", _women);
  auto onTap = [this](platform::GLoader* target, platform::Controller* figure, bool MiniGame13Dialog::*changed) {
    if (!target) return;
    target->OnClick().Add([this, figure, changed](platform::EventContext&) {
      // Unlike in game 10, the flag is set only together with a page change.
      if (figure && figure->PageCount() >= 2) {
        figure->SetSelectedIndex(1);
        this->*changed = true;
      }
      CheckWin();
    });
  };
  onTap(_n138, _egg, &MiniGame13Dialog::isEggChange);
  onTap(_n139, _duck, &MiniGame13Dialog::isDuckChange);
  onTap(_n140, _women, &MiniGame13Dialog::isWomenChange);
}

void MiniGame13Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _level);
  curLevel = level + 1;
}

void MiniGame13Dialog::CheckWin() {
  if (!isEggChange || !isDuckChange || !isWomenChange || isWin) return;
  // Set before the sequence starts, so a later tap stops at the check above and cannot start it
  // twice.
  isWin = true;
  WinSequence();
}

platform::Task<bool> MiniGame10Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

platform::Task<bool> MiniGame13Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

}  // namespace minigame
