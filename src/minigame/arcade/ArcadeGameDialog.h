// The frame every arcade game dialog stands on: the common part of Assign (id, level and the
// "BagLevelText" label), the one decision of a game's end, and the result shown after the
// game's own delay, then the report of a won level. Everything that waits does so on the
// dialog's scope, and the tweens a game keeps die with the dialog, so that a game closed during
// its result delay shows and reports nothing.
//
//   void Assign(std::int32_t gameId, std::int32_t level) override {
//     AssignLevel(gameId, level, _level);
//     if (!row) return LevelRowMissing("MiniGame38Level");
//     ...
//   }
//   Finish(true, ResultDelay::AwaitThenTween(0.5, 0.5));   // the first decision stays
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "minigame/boards/BoardGameDialog.h"

namespace minigame {

// How long a game's result waits once the game is decided: two delays one after the other (the
// framework's result step awaits them on the dialog's scope), each in seconds of game time and
// each skipped when zero.
class ResultDelay {
 public:
  // Shown in the frame that decides.
  static ResultDelay None() { return ResultDelay(0, 0); }
  // A tween-timed delayed call.
  static ResultDelay Tween(double seconds) { return ResultDelay(0, seconds); }
  // An awaited delay, then a tween-timed delayed call.
  static ResultDelay AwaitThenTween(double awaitSeconds, double tweenSeconds) { return ResultDelay(awaitSeconds, tweenSeconds); }

  double awaitSeconds() const { return await_; }
  double tweenSeconds() const { return tween_; }

 private:
  ResultDelay(double awaitSeconds, double tweenSeconds) : await_(awaitSeconds), tween_(tweenSeconds) {}
  double await_;
  double tween_;
};

class ArcadeGameDialog : public BoardGameDialog {
 public:
  // The game has been decided (won or lost); its per-frame step stays idle from then on.
  bool IsFinished() const { return finished_; }
  // The decision, meaningful once finished.
  bool IsWon() const { return won_; }
  // The level row of the assigned level was missing: nothing was started.
  bool LevelMissing() const { return levelMissing_; }

 protected:
  // The common start of every Assign: id and level stored, the label (when bound) shows
  // "BagLevelText" with the level number, and the end state of an earlier run is cleared.
  void AssignLevel(std::int32_t gameId, std::int32_t level, platform::GTextField* levelText = nullptr);
  // A level row the game needs is missing: one error line, and the game stays unstarted and
  // unfinished, so that it never reports; the back button still leaves.
  void LevelRowMissing(std::string_view table);

  // Decides the game: the first call sets the finished flag and, after `delay` (the framework's
  // result step, minigame::ShowResultAfter), calls ShowResult: the result panel and, for a win
  // only, the report of the level number under the game's award. Later calls change nothing and
  // answer false, so the first result stays; a dialog closed or assigned another level during
  // the delay shows and reports nothing.
  bool Finish(bool isWin, ResultDelay delay);

  // Shows the decided result now: the panel, and the report of a win. Nothing on a closed dialog.
  virtual void ShowResult(bool isWin);

 private:
  bool finished_ = false;
  bool won_ = false;
  bool levelMissing_ = false;
};

// A picture address from table text, used only when it is "ui://<package>/<item>" of a loaded
// package; anything else logs one error line (under `game`) and answers empty.
std::string LoadedItemUrl(const std::string& url, std::string_view game);

}  // namespace minigame
