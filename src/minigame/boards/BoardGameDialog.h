// The common ground of the board games in this folder: a mini-game dialog that keeps the tweens
// it starts and kills them when it closes, and runs its delayed steps on the dialog's scope, so
// that nothing of a closed game moves, shows or reports afterwards.
//
//   Keep(platform::GTween::To(from, to, 0.3))->OnUpdate([tile](platform::Vector2 p) { tile->SetXY(p.x, p.y); });
//   Later(1.0, [this] { WinAndReport(); });   // skipped when the dialog closed meanwhile
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/GTween.h"

namespace minigame {

class BoardGameDialog : public MiniGameTemplateDialog {
 public:
  ~BoardGameDialog() override;
  void Close() override;
  void OnClose() override;

  // Tweens this game started that have neither completed nor been killed.
  int RunningTweens() const;

 protected:
  // Keeps the tween so that closing the dialog kills it; returns it.
  std::shared_ptr<platform::GTweener> Keep(std::shared_ptr<platform::GTweener> tween);
  // Runs `then` after `seconds` of game time unless the dialog closed meanwhile.
  void Later(double seconds, std::function<void()> then);
  void KillTweens();

 private:
  platform::Task<> LaterTask(double seconds, std::function<void()> then);
  std::vector<std::shared_ptr<platform::GTweener>> tweens_;
};

// A child of `com` of class T by name, or null (also for a null component).
template <class T>
T* ChildAs(platform::GComponent* com, std::string_view name) {
  return com ? dynamic_cast<T*>(com->GetChild(name)) : nullptr;
}

}  // namespace minigame
