/*
 * Runs the duel as a loop over curChoose: ShowProblems puts up the current question, an answer
 * reaches OnBtnAnswerClicked, and that either ends the duel or moves on to ShowProblems again. On
 * the player's turn the answer comes from a button tap; on the robot's turn ShowProblems starts a
 * coroutine that waits, draws an answer and hands it in itself. showRight holds whose turn it is
 * and isGaming whether answers are still judged. The coroutines stop through the dialog's Scope()
 * token. InitComponent must have bound the controls before Assign starts the first question.
 */
#include "minigame/brainteasers/MiniGame45Dialog.h"

#include <exception>

#include "config/MiniGame45LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {

platform::Task<bool> MiniGame45Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded() || !config::MiniGame45LevelTable::Instance().IsLoaded())
    co_await data::TableHelper::LoadTable<config::MiniGameAwardTable, config::MiniGame45LevelTable>();
  co_return true;
}

void MiniGame45Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame45Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (!widget) return;
  for (int i = 0; i < 3; ++i) {
    _btnAnswer[i] = dynamic_cast<platform::GButton*>(widget->GetChild("btnAnswer" + std::to_string(i + 1)));
    if (!_btnAnswer[i]) continue;
    // The handler holds the array index i, while answers are numbered from 1 as in the table,
    // hence i + 1.
    _btnAnswer[i]->OnClick().Add([this, i](platform::EventContext&) {
      if (showRight) OnBtnAnswerClicked(i + 1);  // during the robot's turn a tap does nothing
    });
  }
  _showText = dynamic_cast<platform::GTextField*>(widget->GetChild("showText"));
  _levelLabel = dynamic_cast<platform::GTextField*>(widget->GetChild("levelLabel"));
  _chat = widget->GetController("chat");
  _role1 = widget->GetController("role1");
  _role2 = widget->GetController("role2");
}

void MiniGame45Dialog::Assign(std::int32_t gameID, std::int32_t level) {
  AssignBase(gameID, level, _levelLabel);
  // Levels arrive counted from 0 and the table is keyed from 1, so level 0 reads row 1.
  curLevel = level + 1;
  curChoose = 1;
  answerRight = 0;
  showRight = false;
  isGaming = true;
  // Checking for question 3 covers 1 and 2 as well: it asks for 3 problems, 9 choices and 3
  // answers. Without them isGaming stays false, so no tap is judged.
  if (!HasQuestion(3)) {
    core::Log::Error("[MiniGame45] level " + std::to_string(curLevel) + " has no row of three questions");
    isGaming = false;
    return;
  }
  ShowProblems();
}

const config::MiniGame45Level* MiniGame45Dialog::Level() const {
  const config::MiniGame45LevelTable& levels = config::MiniGame45LevelTable::Instance();
  return levels.IsLoaded() ? levels.Get(curLevel) : nullptr;
}

bool MiniGame45Dialog::HasQuestion(int q) const {
  const config::MiniGame45Level* config = Level();
  return config && static_cast<int>(config->ShowProblem.size()) >= q && static_cast<int>(config->ShowChoose.size()) >= 3 * q &&
         static_cast<int>(config->Answer.size()) >= q;
}

void MiniGame45Dialog::ShowProblems() {
  if (!isGaming || IsClosed() || !HasQuestion(curChoose)) return;
  const int q = curChoose;
  const config::MiniGame45Level* config = Level();
  // Odd questions are the player's. This flag also opens the buttons to taps, so it is set before
  // the question is shown.
  showRight = q % 2 == 1;
  const int page = showRight ? 1 : 0;
  if (_chat && page < _chat->PageCount()) _chat->SetSelectedIndex(page);
  if (_showText) _showText->SetText(config->ShowProblem[q - 1]);
  for (int i = 0; i < 3; ++i) {
    // The choices of all questions lie in one list, three per question: for q = 2 the indices are
    // 3, 4 and 5.
    if (_btnAnswer[i]) _btnAnswer[i]->SetTitle(config->ShowChoose[3 * q - 3 + i]);
  }
  if (!showRight) OnRobotShow().Forget();
}

void MiniGame45Dialog::ShowPressed(platform::GButton* button) {
  if (!button) return;
  if (platform::Controller* look = button->GetController("button")) look->SetSelectedPage("down");
}

platform::Task<> MiniGame45Dialog::OnRobotShow() {
  const platform::CancellationToken scope = Scope();
  try {
    co_await platform::Delay(kRobotThinkSeconds, scope);
  } catch (const std::exception&) {
    co_return;  // the duel closed during the robot's turn
  }
  // Checked again after the wait, so a cancellation that did not surface as an exception still
  // keeps the coroutine off the buttons.
  if (scope.IsCancellationRequested()) co_return;
  // Drawn as 1 to 3, like the answers in the table; the button array needs one less.
  robotAnswer = MiniGameRandom::Range(1, 4);
  ShowPressed(_btnAnswer[robotAnswer - 1]);
  try {
    co_await platform::Delay(kRobotPressSeconds, scope);
  } catch (const std::exception&) {
    co_return;
  }
  if (scope.IsCancellationRequested()) co_return;
  if (platform::GButton* b = _btnAnswer[robotAnswer - 1]) {
    if (platform::Controller* look = b->GetController("button")) look->SetSelectedPage("up");
  }
  // Called directly, since the buttons' click handler drops everything while showRight is false.
  OnBtnAnswerClicked(robotAnswer);
}

void MiniGame45Dialog::OnBtnAnswerClicked(int index) {
  if (!isGaming || IsClosed() || !HasQuestion(curChoose)) return;
  const int q = curChoose;
  const config::MiniGame45Level* config = Level();
  if (index != config->Answer[q - 1]) {
    // A wrong answer by the player ends the duel, while one by the robot only shows its wrong look
    // and play goes on.
    if (showRight) {
      ShowFalseAppearance(_role2).Forget();
      ShowLose();
      isGaming = false;
    } else {
      ShowFalseAppearance(_role1).Forget();
    }
  } else if (showRight) {
    ++answerRight;
  }
  // Only questions 1 and 3 can raise the count, so two is reached at question 3 at the earliest.
  if (answerRight == 2) {
    showRight = false;  // the duel is over: no further answer counts
    isGaming = false;
    WinSequence();
    return;
  }
  ++curChoose;
  // After a loss this returns at once because isGaming is false, so the last question stays on
  // screen.
  ShowProblems();
}

platform::Task<> MiniGame45Dialog::ShowFalseAppearance(platform::Controller* role) {
  if (!role) co_return;
  if (role->PageCount() > 1) role->SetSelectedIndex(1);
  const platform::CancellationToken scope = Scope();
  try {
    co_await platform::Delay(kWrongLookSeconds, scope);
  } catch (const std::exception&) {
    co_return;  // the controller went with the dialog
  }
  if (scope.IsCancellationRequested()) co_return;
  if (role->PageCount() > 0) role->SetSelectedIndex(0);
}

}  // namespace minigame
