// Mini-game 35, the wood cut: the player swipes the knife onto the wood; the moment the knife's
// position lies on the wood, the wood vanishes, the picture shows its cut form and the level is
// won. No timer, no score, no way to lose. Level n shows picture set n mod 3.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/uitk/SwipeGesture.h"

namespace platform {
class GLoader;
class GTextField;
}  // namespace platform

namespace minigame::mg35 {

class MiniGame35Dialog : public ArcadeGameDialog {
 public:
  static constexpr int kPictureSets = 3;

  ~MiniGame35Dialog() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame35Dialog"; }

  // The gesture's move: the knife goes to the touch point.
  void Swipe();
  // The point lies on the wood's rectangle, edges included.
  bool IsReachWood(float x, float y) const;
  // The wood is cut: hidden, the cut picture shown, the level won.
  void ShowResult();
  using ArcadeGameDialog::ShowResult;
  void SetGameResult(bool isWin);
  platform::SwipeGesture* Gesture() const { return _swipeGesture.get(); }
  // The picture of set `set` (0..2): "p1".."p3" uncut, "r1".."r3" cut.
  static std::string Picture(bool cut, int set);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GObject* _knife = nullptr;
  platform::GObject* _wood = nullptr;
  platform::GLoader* _icon = nullptr;
  int _trueLevel = 0;
  bool _isGameOver = false;

 private:
  std::unique_ptr<platform::SwipeGesture> _swipeGesture;
};

}  // namespace minigame::mg35
