#include "minigame/framework/MiniGameResult.h"

#include "platform/uitk/Transition.h"

namespace minigame {

void MiniGameResult::DescribeFields(ui::BindFieldList& f) {
  f.Control("_iconLose", _iconLose, "GComponent");
  f.Control("_iconWin", _iconWin, "GComponent");
  f.Control("_btnBg", _btnBg, "GButton");
}

void MiniGameResult::Show(bool isWin) {
  if (!Content() || Content()->Visible()) return;
  SetVisible(true);
  if (_iconWin) _iconWin->SetVisible(isWin);
  if (_iconLose) _iconLose->SetVisible(!isWin);
  platform::GComponent* icon = isWin ? _iconWin : _iconLose;
  if (!icon) return;
  if (platform::Transition* in = icon->GetTransition("in")) {
    in->Stop(false);
    in->Play();
  }
}

}  // namespace minigame
