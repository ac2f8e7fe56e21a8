#include "minigame/arcade/ArcadeGameDialog.h"

#include <string>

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
  const double tween = delay.tweenSeconds();
  auto show = [this, isWin, tween] {
    if (tween > 0) {
      Later(tween, [this, isWin] { ShowResult(isWin); });
    } else {
      ShowResult(isWin);
    }
  };
  if (delay.awaitSeconds() > 0) {
    Later(delay.awaitSeconds(), show);
  } else {
    show();
  }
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
