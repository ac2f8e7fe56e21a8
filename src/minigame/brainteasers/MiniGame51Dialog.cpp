/*
 * Turns taps on stakes into drawn ropes and judges the third connection. A tapped stake passes
 * itself and its number to the helper, which holds the first stake until a second arrives, then
 * records the pair, draws what the table lists for it and updates the moves left. The game's state
 * is static and so shared by whatever dialog is playing: Assign refills it, and OnClose lets go of
 * the ropes, the label and the selected stake. The result is shown after a delay tied to the
 * dialog's scope.
 */
#include "minigame/brainteasers/MiniGame51Dialog.h"

#include <algorithm>
#include <exception>

#include "config/MiniGame51LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

void MiniGame51Stake::ConstructFromResource() {
  _state = GetController("state");
  // _index is read at the tap, not at construction, so the number that Assign gives the stake
  // later is the one passed on.
  OnClick().Add([this](platform::EventContext&) { MiniGame51Helper::SetCurrentSelectItem(this, _index); });
}

void MiniGame51Stake::SetState(int state) { platform::uitk::SelectPage(_state, state); }

void MiniGame51Rope::ConstructFromResource() { _state = GetController("state"); }

void MiniGame51Rope::SetState(int state) { platform::uitk::SelectPage(_state, state); }

void MiniGame51Helper::Init() {
  _curStake = nullptr;
  _curIndex = 0;
  CurStep = 0;
  Ropes.clear();
  steps.clear();
  selectRopes.clear();
  RefreshStepTex();
}

void MiniGame51Helper::SetCurrentSelectItem(MiniGame51Stake* stake, int index) {
  // Refusing taps once CurStep reaches MaxStep keeps the label from falling below 0 and a fourth
  // rope out of the judged set.
  if (!stake || CurStep >= MaxStep) return;
  if (!_curStake) {
    _curStake = stake;
    _curIndex = index;
    stake->SetState(1);
    return;
  }
  if (_curStake == stake) {
    ResetState();
    return;
  }
  for (const MiniGame51Step& s : steps) {
    if ((s.step1 == _curStake && s.step2 == stake) || (s.step1 == stake && s.step2 == _curStake)) {
      ResetState();  // the pair is already connected: no move used
      return;
    }
  }
  // The order matters from here on: ShowRope needs _curIndex before ResetState zeroes it, and
  // CheckIsGameOver reads the ropes that ShowRope has just added.
  steps.push_back({_curStake, stake});
  ++CurStep;
  ShowRope(_curIndex, index);
  ResetState();
  RefreshStepTex();
  CheckIsGameOver();
}

void MiniGame51Helper::ResetState() {
  if (_curStake) _curStake->SetState(0);
  _curStake = nullptr;
  _curIndex = 0;
}

void MiniGame51Helper::ShowRope(int index1, int index2) {
  // The scan does not stop at the first match: each row listing both stakes adds its rope, so a
  // pair found in two rows adds two. The rope is recorded even when the widget has no object for
  // it.
  for (const config::MiniGame51Level& row : config::MiniGame51LevelTable::Instance().RawData()) {
    const auto has = [&](int n) { return std::find(row.Stake.begin(), row.Stake.end(), n) != row.Stake.end(); };
    if (!has(index1) || !has(index2)) continue;
    selectRopes.push_back(row.Rope);
    auto it = Ropes.find(row.Rope);
    if (it != Ropes.end() && it->second) it->second->SetState(0);
  }
}

void MiniGame51Helper::RefreshStepTex() {
  if (StepLabel) StepLabel->SetText(std::to_string(MaxStep - CurStep));
}

bool MiniGame51Helper::IsWinningSet(const std::vector<int>& drawn) {
  for (const std::vector<int>& set : winResults) {
    // Equal size plus containment is enough because no winning set repeats a rope: drawn 5, 3, 4
    // matches {4, 5, 3}, while 3, 3, 4 fails {1, 3, 4} for want of 1.
    if (set.size() != drawn.size()) continue;
    const bool all =
        std::all_of(set.begin(), set.end(), [&](int rope) { return std::find(drawn.begin(), drawn.end(), rope) != drawn.end(); });
    if (all) return true;
  }
  return false;
}

void MiniGame51Helper::CheckIsGameOver() {
  if (CurStep < MaxStep) return;
  IsGameOver = true;
  SetGameResult(IsWinningSet(selectRopes));
}

void MiniGame51Helper::SetGameResult(bool isWin) {
  IsGameOver = true;
  // A closed dialog's scope is cancelled, so no result is scheduled for it.
  if (Scope.IsCancellationRequested()) return;
  ShowResultAfter({.isWin = isWin,
                   .waits = {kResultDelaySeconds},
                   .scope = Scope,
                   .panel = ResultPanel,
                   .award = MiniGameAward,
                   .level = CurLevel});
}

void MiniGame51Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame51Stake::kUrl, [] { return std::make_shared<MiniGame51Stake>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame51Rope::kUrl, [] { return std::make_shared<MiniGame51Rope>(); });
}

platform::Task<bool> MiniGame51Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded() || !config::MiniGame51LevelTable::Instance().IsLoaded())
    co_await data::TableHelper::LoadTable<config::MiniGameAwardTable, config::MiniGame51LevelTable>();
  co_return true;
}

void MiniGame51Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame51Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (!widget) return;
  _levelLabel = dynamic_cast<platform::GTextField*>(widget->GetChild("levelLabel"));
  _step = dynamic_cast<platform::GTextField*>(widget->GetChild("step"));
}

void MiniGame51Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _levelLabel);
  // The level comes in as an index from 0, so index 1 is reported as level 2.
  _curLevel = level + 1;
  MiniGame51Helper::CurLevel = _curLevel;
  MiniGame51Helper::IsGameOver = false;
  MiniGame51Helper::ResultPanel = _resultPanel;
  MiniGame51Helper::MiniGameAward = miniGameAward();
  MiniGame51Helper::StepLabel = _step;
  MiniGame51Helper::Scope = Scope();
  // Init writes the moves left through StepLabel and empties Ropes, so it runs after the label is
  // set and before the ropes are collected.
  MiniGame51Helper::Init();
  if (!widget) return;
  for (int j = 1; j <= 6; ++j) {
    if (auto* rope = dynamic_cast<MiniGame51Rope*>(widget->GetChild("rope" + std::to_string(j)))) {
      // The keys must equal the table's Rope numbers, as ShowRope looks them up by that column.
      MiniGame51Helper::Ropes[j] = rope;
      rope->SetState(1);
    }
  }
  for (int i = 1; i <= 4; ++i) {
    if (auto* stake = dynamic_cast<MiniGame51Stake*>(widget->GetChild("stake" + std::to_string(i)))) stake->Assign(i);
  }
}

void MiniGame51Dialog::OnClose() {
  MiniGame51Helper::Ropes.clear();
  MiniGame51Helper::StepLabel = nullptr;
  MiniGame51Helper::_curStake = nullptr;
  MiniGameTemplateDialog::OnClose();
}

void MiniGame51Dialog::OnUpdate() {
  MiniGameTemplateDialog::OnUpdate();
  // The flag is set before the result is scheduled, so later frames do not schedule it again.
  if (!MiniGame51Helper::IsGameOver) MiniGame51Helper::CheckIsGameOver();
}

}  // namespace minigame
