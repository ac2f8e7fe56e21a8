// The win-or-lose panel every mini-game shows at its end: one icon of the two, its "in"
// transition played, and a full-panel background whose tap leaves the game. Shown at most once:
// a shown result is never replaced.
//
//   _resultPanel->Show(true);   // the win icon; a later Show(false) changes nothing
#pragma once

#include <string>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace minigame {

class MiniGameResult : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // Nothing when the panel is already visible; otherwise the panel and exactly one icon shown
  // and that icon's "in" restarted.
  void Show(bool isWin);

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MiniGameResult"; }

  platform::GComponent* _iconLose = nullptr;
  platform::GComponent* _iconWin = nullptr;
  platform::GButton* _btnBg = nullptr;
};

}  // namespace minigame
