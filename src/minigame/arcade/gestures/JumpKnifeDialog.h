// Mini-game 17, the two-tap knife: the first tap anywhere on the screen plays the playfield's
// first animation, the second its second, whose end wins the level; later taps play nothing. It
// cannot be lost.
#pragma once

#include <cstdint>
#include <string>

#include "minigame/arcade/ArcadeGameDialog.h"

namespace platform {
class GTextField;
class Transition;
}  // namespace platform

namespace minigame::gestures {

class JumpKnifeDialog : public ArcadeGameDialog {
 public:
  ~JumpKnifeDialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void Close() override;
  void OnClose() override;
  std::string BindClassName() const override { return "JumpKnifeDialog"; }

  // A tap anywhere on the screen.
  void Tap();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::Transition* _t0 = nullptr;
  platform::Transition* _t1 = nullptr;
  int Count = 0;

 private:
  void RemoveStageTap();
  int stageTap_ = 0;
};

}  // namespace minigame::gestures
