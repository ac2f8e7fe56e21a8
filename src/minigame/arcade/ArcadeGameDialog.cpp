#include "minigame/arcade/ArcadeGameDialog.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

void ArcadeGameDialog::AssignLevel(std::int32_t gameId, std::int32_t level, platform::GTextField* levelText) {
  AssignBase(gameId, level, levelText);
  finished_ = false;
  won_ = false;
  levelMissing_ = false;
}

void ArcadeGameDialog::LevelRowMissing(std::string_view table) {
  levelMissing_ = true;
  core::Log::Error("[MiniGame] game " + std::to_string(miniGameId) + ": no " + std::string(table) + " row for level " +
                   std::to_string(curLevel()) + ", nothing started");
}

bool ArcadeGameDialog::Finish(bool isWin, ResultDelay delay) {
  if (finished_ || levelMissing_) return false;
  finished_ = true;
  won_ = isWin;
  if (IsClosed()) return true;
  // The framework's result step: the delays one after the other on the dialog's scope, then the
  // game's own ShowResult.
  std::vector<double> waits;
  for (const double seconds : {delay.awaitSeconds(), delay.tweenSeconds()}) {
    if (seconds > 0) waits.push_back(seconds);
  }
  ResultStep step = StepFor(isWin, std::move(waits));
  // The step asks the dialog's scope first: `this` is alive when it shows.
  step.show = [this](bool won) { ShowResult(won); };
  ShowResultAfter(std::move(step));
  return true;
}

void ArcadeGameDialog::ShowResult(bool isWin) {
  if (IsClosed()) return;
  if (isWin) {
    WinAndReport();
  } else {
    ShowLose();
  }
}

std::string LoadedItemUrl(const std::string& url, std::string_view game) {
  if (url.rfind("ui://", 0) == 0 && platform::UIPackage::GetItemByURL(url)) return url;
  core::Log::Error("[" + std::string(game) + "] refused picture \"" + url + "\": not an item of a loaded package");
  return {};
}

}  // namespace minigame
