/*
 * Fills the power pop-up and animates the change from 0 to its full amount. Assign writes the
 * starting texts, plays the opening transitions and starts the roll tween; when that completes,
 * the closing transition plays and a delayed call hides the content. Both tweens are held as
 * members so that a new Assign or the destructor can stop them.
 */
#include "player/FightTipDialog.h"

#include <cmath>
#include <cstdlib>

#include "data/params/Player.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"

namespace player {

void detail_FightTipDialog::SetPage(platform::Controller* c, int page) {
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}

// Fast at first, slow at the end: t = 0.5 gives 0.75, so a change of 200 stands at 150 halfway
// through the roll.
float detail_FightTipDialog::EaseOutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

FightTipDialog::~FightTipDialog() { KillTweens(); }

void FightTipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num1", _num1, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Control("_num3", _num3, "GTextField");
  f.Transition("_in", _in);
  f.Transition("_up", _up);
  f.Transition("_out", _out);
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void FightTipDialog::InitComponent() {
  UIDialog::InitComponent();
  // The labels, transitions and pages may sit inside the child "widget".
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

// Stops the pending hide as well as the roll; otherwise a hide left from the previous Assign could
// blank the content the new one has just shown.
void FightTipDialog::KillTweens() {
  if (roll_) roll_->Kill();
  if (hide_) hide_->Kill();
  roll_.reset();
  hide_.reset();
}

void FightTipDialog::Assign(std::int64_t fight, std::int64_t change) {
  KillTweens();
  _fight = fight;
  _value = change;
  // A change of 0 takes the falling side: page 1, the _num3 label and a minus sign.
  const bool up = change > 0;
  const std::string sign = up ? "+" : "-";
  platform::GTextField* label = up ? _num2 : _num3;
  if (Content) Content->SetVisible(true);
  detail_FightTipDialog::SetPage(_state, up ? 0 : 1);
  if (_num1) _num1->SetText(UITextHelper::GetTipFight(static_cast<double>(fight)));
  if (label) label->SetText(sign + UITextHelper::GetTipFight(0));
  if (_up) _up->Play();
  if (_in) _in->Play();

  // Negated as a double, because the lowest int64 has no positive counterpart and negating it as
  // an integer would overflow.
  const float amount = static_cast<float>(change < 0 ? -static_cast<double>(change) : static_cast<double>(change));
  std::weak_ptr<UIDialog> weak = weak_from_this();
  roll_ = platform::GTween::To(0.0f, 1.0f, config::ClientParameterTable::FightUpTipTime);
  roll_->SetIgnoreEngineTimeScale(true);
  roll_->OnUpdate([weak, label, sign, amount](platform::Vector2 v) {
    auto self = weak.lock();
    // The label is a raw pointer, so it is touched only after the dialog is locked alive.
    if (!self || self->state != ui::State::Visible || !label) return;
    const float rolled = amount * detail_FightTipDialog::EaseOutQuad(v.x);
    label->SetText(sign + UITextHelper::GetTipFight(static_cast<double>(rolled)));
  });
  roll_->OnComplete([this, weak] {
    auto self = weak.lock();
    if (!self) return;
    if (_out) _out->Play();
    hide_ = platform::GTween::DelayedCall(config::ClientParameterTable::FightUpDelayClose, [weak] {
      auto dialog = weak.lock();
      if (dialog && dialog->Content) dialog->Content->SetVisible(false);
    });
  });
}

}  // namespace player
