/*
 * Links the screen's controls to the static run state in MiniGame53Helper. Assign fills that state
 * and collects the planks, a tap takes the next plank from it, and OnUpdate polls it until no
 * plank is left. The result comes back through the Decide callback, which ends in Finish. While
 * holdsHelper_ is set, this dialog is the one that has to clear the shared state.
 */
#include "minigame/arcade/bridgetap/MiniGame53Dialog.h"

#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/arcade/bridgetap/MiniGame53Helper.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg53 {

MiniGame53Dialog::~MiniGame53Dialog() { ReleaseHelper(); }

platform::Task<bool> MiniGame53Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame53Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_click", _click, "GLoader");
  f.Control("_car", _car);
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame53Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { OnClickBg(); });
}

void MiniGame53Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _levelLabel);
  _curLevel = level + 1;
  MiniGame53Helper::CurLevel = _curLevel;
  MiniGame53Helper::IsGameOver = false;
  MiniGame53Helper::ResultPanel = _resultPanel;
  MiniGame53Helper::MiniGameAward = miniGameAward();
  MiniGame53Helper::Car = _car;
  MiniGame53Helper::Decide = [this](bool isWin) { Finish(isWin, ResultDelay::Tween(1.0)); };
  holdsHelper_ = true;
  MiniGame53Helper::Init();
  InitData();
  // Goes last: CheckIsGameOver takes an empty plank list for a finished bridge, so the list has to
  // be filled first.
  MiniGame53Helper::IsGameStart = true;
}

void MiniGame53Dialog::InitData() {
  for (int i = 1; i <= kPlanks; ++i) {
    platform::GObject* plank = _widget ? _widget->GetChild("bridge" + std::to_string(i)) : nullptr;
    // A gap in the numbers is passed over and does not end the search, so the taps needed equal
    // the planks found.
    if (!plank) continue;
    plank->SetVisible(false);
    MiniGame53Helper::Bridges.push_back(plank);
  }
}

void MiniGame53Dialog::OnClickBg() {
  if (!holdsHelper_ || IsClosed()) return;
  MiniGame53Helper::ClickBridge();
}

void MiniGame53Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (IsClosed()) return;
  if (MiniGame53Helper::IsGameStart && !MiniGame53Helper::IsGameOver) MiniGame53Helper::CheckIsGameOver();
}

void MiniGame53Dialog::ReleaseHelper() {
  // Both OnClose and the destructor come here. The flag makes the second call do nothing, so a
  // closed dialog destroyed later cannot wipe the state that a newer screen has assigned.
  if (!holdsHelper_) return;
  holdsHelper_ = false;
  MiniGame53Helper::Clear();
}

void MiniGame53Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  ReleaseHelper();
}

}  // namespace minigame::mg53
