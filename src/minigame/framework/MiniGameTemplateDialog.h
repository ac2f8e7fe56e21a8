// The base of every mini-game dialog: the id and zero-based level it was assigned, the back
// button with the "mini_game" exit event, the result panel, the change effect between the
// games of a mixed row, and the game's scope: a cancellation token that ends with the dialog,
// so that no delay, effect wait or ending of a closed game runs on. GotoGame opens a game's
// level choice and, at a chosen level, the game itself.
//
//   class MiniGame13Dialog : public minigame::MiniGameTemplateDialog {
//     void Assign(std::int32_t gameId, std::int32_t level) override { AssignBase(gameId, level); ... }
//   };
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameResult.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "quest/model/MiniGameViews.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace minigame {

class MiniGameTemplateDialog : public ui::UIDialog, public quest::IMiniGameIn {
 public:
  ~MiniGameTemplateDialog() override;

  // The AwardId of the row of miniGameId; 0 without a row.
  std::int32_t miniGameAward() const;
  // The level number, index + 1.
  std::int32_t curLevel() const { return miniGameLevel + 1; }

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void OnClose() override;
  // The scope ends at once: an ending still waiting never reports after the player left.
  void Close() override;

  // Exit event; in the tutorial-game mode the level choice of the game (or of its mixed row)
  // opens again; then the dialog closes.
  virtual void OnBtnBackClicked();

  // Opens the level choice of the game (of the running mixed row while MixedGameId is set) and,
  // at the chosen level, the game's dialog, then sends the "mini_game" join event. Fire and forget.
  static void GotoGame(std::int32_t miniGameId);
  static platform::Task<> GotoGameAsync(std::int32_t miniGameId);
  // The same through the level-choice dialog of that name (a game with a choice of its own).
  static platform::Task<> GotoGameWithChoice(std::int32_t miniGameId, std::string chooseDialog);
  // The level chosen in the level choice: opens the game's dialog by name, assigns it and sends
  // the join event (under MixedGameId while a mixed row runs).
  static platform::Task<> OpenChosenGame(std::string name, std::int32_t miniGameId, std::int32_t level);
  // The start callback the level choice is handed (SetOnGoPack): OpenChosenGame of the game's
  // dialog `name` at the chosen level.
  static std::function<void(std::int32_t, std::int32_t)> ChosenGameOpener(std::string name, std::int32_t miniGameId);

  // Cancelled when the dialog closes: every wait of the game takes it.
  platform::CancellationToken Scope() const { return scope_.Token(); }
  bool IsClosed() const { return scope_.IsCancellationRequested(); }

  // The ending of a won level, as every game that can be part of a mixed row plays it: outside a
  // mixed row the win panel and the report under the game's own award; inside one the change to
  // the next game, or at the last game the win panel and the row's report. A closed dialog
  // reports nothing.
  void WinSequence();
  // The ending of a game that is never part of a mixed row: the win panel and the report.
  void WinAndReport();
  // The report of a won level under the game's own award, for a game that shows its result on a
  // panel of its own. A closed dialog reports nothing.
  void ReportWin();
  // The lose panel.
  void ShowLose();
  // The result step after a pause (ShowResultAfter on the dialog's scope and result panel): after
  // the waits the win or lose panel and, for a win, the report of `level` (the level number
  // unless given) under the game's award. A dialog closed or assigned another level meanwhile
  // shows and reports nothing.
  void ResultAfter(bool isWin, std::vector<double> waits = {0.5, 0.5});
  void ResultAfter(bool isWin, std::vector<double> waits, std::int32_t level);

  std::shared_ptr<MiniGameResult> _resultPanel;
  platform::GButton* _btnBack = nullptr;
  platform::GLoader3D* _changeVfx = nullptr;
  std::int32_t miniGameLevel = 0;
  std::int32_t miniGameId = 0;

 protected:
  // The result step of this dialog as ResultAfter runs it (its scope, panel, award and level
  // number, void once another level is assigned), for a frame that sets more of it.
  ResultStep StepFor(bool isWin, std::vector<double> waits);
  // What every Assign does first: the id and level stored and "BagLevelText" with the level
  // number written into `levelText` when given.
  void AssignBase(std::int32_t gameId, std::int32_t level, platform::GTextField* levelText = nullptr);

 private:
  platform::CancellationTokenSource scope_;
  // Counts the Assigns, so that a result still waiting belongs to the level it was decided in.
  std::int32_t assigns_ = 0;
};

}  // namespace minigame
