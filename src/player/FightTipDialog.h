// The power pop-up: the player's power before a change and the change rolling
// up from 0, opened by the profile node when a push changes the power. It plays
// its own transitions ("up" and "in" on each Assign, "out" after the roll) and,
// once the roll ends, only hides its content: the dialog stays open, and the
// next Assign shows it again and restarts the roll from the new values.
//
//   auto tip = co_await ui::UIHelper::OpenDialog<player::FightTipDialog>();
//   if (tip) tip->Assign(1000, 200);   // "1000" and "+" rolling to 200
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "ui/UIDialog.h"

namespace player {

class FightTipDialog : public ui::UIDialog {
 public:
  FightTipDialog() { SetOverrideAni(true); }
  ~FightTipDialog() override;

  // fight: the power before the change; change: after minus before.
  void Assign(std::int64_t fight, std::int64_t change);

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FightTipDialog"; }

  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GTextField* _num3 = nullptr;
  platform::Transition* _in = nullptr;
  platform::Transition* _up = nullptr;
  platform::Transition* _out = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  std::int64_t _fight = 0;
  std::int64_t _value = 0;

 private:
  void KillTweens();

  std::shared_ptr<platform::GTweener> roll_;
  std::shared_ptr<platform::GTweener> hide_;
};

// The shared steps of the number pop-ups.
namespace detail_FightTipDialog {
// Selects the page when the controller exists and has it.
void SetPage(platform::Controller* c, int page);
// Quadratic ease-out of a linear progress in [0, 1].
float EaseOutQuad(float t);
}  // namespace detail_FightTipDialog

}  // namespace player
