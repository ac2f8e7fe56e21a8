/*
 * Plays number pop-ups as a chain of timed steps. Assign stops whatever was running, writes the
 * starting labels and either starts Roll at once or launches Run, which waits a second, switches
 * the controller page and then calls Roll. Roll drives a tween, hands each eased value to the
 * dialog's writer and, after a short hold, calls its end step. These steps outlast the call to
 * Assign, so they are guarded by a weak pointer to the dialog and, across the pause, by
 * generation_, which KillTweens advances.
 */
#include "player/PopulationPopups.h"

#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "data/params/Player.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "player/FightTipDialog.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialogManager.h"

namespace player {

CampNumberPopup::CampNumberPopup()
    : BEFORE_TEXT_COLOR("[color=#fffa71,#ffffff]{0}[/color]"),
      AFTER_UP_TEXT_COLOR("[color=#34f465,#84fe3c]+{0}[/color]"),
      AFTER_DOWN_TEXT_COLOR("[color=#e33b35,#ff7d6e]{0}[/color]") {
  SetOverrideAni(true);
}

CampNumberPopup::~CampNumberPopup() { KillTweens(); }

void CampNumberPopup::InitComponent() {
  UIDialog::InitComponent();
  // A second pass with _widget as the root binds the fields that lie inside it; without a _widget
  // it is skipped.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

void CampNumberPopup::KillTweens() {
  // A Run still in its pause holds no tween to kill, so the changed number is what makes it give
  // up when it wakes.
  ++generation_;
  if (roll_) roll_->Kill();
  if (end_) end_->Kill();
  roll_.reset();
  end_.reset();
}

void CampNumberPopup::SetText(platform::GTextField* field, const std::string& format, const std::string& value) {
  if (field) field->SetText(core::CompositeFormat::Format(format, value));
}

// Roll replaces roll_ without stopping the old tween, so KillTweens must have run since the last
// roll. The tween carries progress from 0 to 1: rolling 10 to 25, an eased progress of 0.75 writes
// 21.25.
void CampNumberPopup::Roll(float from, float to, std::function<void(float)> write, std::function<void()> end) {
  std::weak_ptr<UIDialog> weak = weak_from_this();
  roll_ = platform::GTween::To(0.0f, 1.0f, config::ClientParameterTable::FightUpTipTime);
  // Real time, so slowing or pausing the game's time scale does not hold up the count.
  roll_->SetIgnoreEngineTimeScale(true);
  // The writers capture a bare this; locking first keeps the dialog alive for the length of the
  // write. A hidden dialog skips the writes while the tween runs on.
  roll_->OnUpdate([weak, from, to, write](platform::Vector2 v) {
    auto self = weak.lock();
    if (!self || self->state != ui::State::Visible) return;
    write(from + (to - from) * detail_FightTipDialog::EaseOutQuad(v.x));
  });
  roll_->OnComplete([this, weak, end = std::move(end)] {
    // Tested before end_ is touched, since that member goes with the dialog.
    if (!weak.lock()) return;
    end_ = platform::GTween::DelayedCall(0.25, [weak, end] {
      if (weak.lock()) end();
    });
  });
}

// ---- PopulationDialog ----

void PopulationDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_beforeRating", _beforeRating, "GTextField");
  f.Control("_afterRatingUp", _afterRatingUp, "GTextField");
  f.Control("_afterRatingDown", _afterRatingDown, "GTextField");
  f.Control("_finish", _finish, "GTextField");
  f.Transition("_in", _in);
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void PopulationDialog::Assign(std::int64_t before, std::int64_t after) {
  KillTweens();
  beforeNum = before;
  afterNum = after;
  _isUp = core::ServerNumber::HeldDifference(after, before) > 0;
  if (_in) _in->Play();
  detail_FightTipDialog::SetPage(_state, 0);
  SetText(_beforeRating, BEFORE_TEXT_COLOR, std::to_string(before));
  if (_isUp)
    SetText(_afterRatingUp, AFTER_UP_TEXT_COLOR, UITextHelper::GetFight(core::ServerNumber::HeldDifference(after, before)));
  else
    SetText(_afterRatingDown, AFTER_DOWN_TEXT_COLOR, UITextHelper::GetFight(static_cast<std::int64_t>(0)));
  Run(generation_).Forget();
}

platform::Task<> PopulationDialog::Run(int generation) {
  std::weak_ptr<UIDialog> weak = weak_from_this();
  co_await platform::Delay(1.0);
  // The order matters: generation_ may be read only once the dialog is known to exist.
  if (!weak.lock() || generation != generation_) co_return;
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  Roll(
      static_cast<float>(beforeNum), static_cast<float>(afterNum),
      [this](float t) { SetText(_finish, BEFORE_TEXT_COLOR, UITextHelper::GetFight(static_cast<double>(t), "{0:f0}")); },
      [this] { Close(); });
}

// ---- PopulationGrowthTipDialog ----

void PopulationGrowthTipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_beforeLabel", _beforeLabel, "GTextField");
  f.Control("_afterLabel", _afterLabel, "GTextField");
  f.Transition("_in", _in);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void PopulationGrowthTipDialog::Assign(std::int64_t count) {
  KillTweens();
  _count = count;
  if (_in) _in->Play();
  SetText(_beforeLabel, BEFORE_TEXT_COLOR, UITextHelper::GetFight(count));
  SetText(_afterLabel, AFTER_UP_TEXT_COLOR, "0");
  const double total = static_cast<double>(count);
  Roll(
      0.0f, static_cast<float>(count),
      [this, total](float t) {
        // What leaves one label enters the other: with a count of 100 and t at 30 they count 70
        // and 30.
        SetText(_beforeLabel, AFTER_UP_TEXT_COLOR, UITextHelper::GetFight(total - t, "{0:f0}"));
        SetText(_afterLabel, AFTER_UP_TEXT_COLOR, UITextHelper::GetFight(static_cast<double>(t), "{0:f0}"));
      },
      [this] { Close(); });
}

// ---- TownRatingTipDialog ----

void TownRatingTipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_beforeRating", _beforeRating, "GTextField");
  f.Control("_afterRatingUp", _afterRatingUp, "GTextField");
  f.Control("_afterRatingDown", _afterRatingDown, "GTextField");
  f.Transition("_in", _in);
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void TownRatingTipDialog::Assign(std::int64_t before, std::int64_t after) {
  KillTweens();
  _before = before;
  _isUp = core::ServerNumber::HeldDifference(after, before) > 0;
  // The previous roll ended by hiding Content, so a reused dialog has to show it again.
  if (Content) Content->SetVisible(true);
  if (_in) _in->Play();
  detail_FightTipDialog::SetPage(_state, _isUp ? 0 : 1);
  SetText(_beforeRating, BEFORE_TEXT_COLOR, UITextHelper::GetFight(before));
  if (_isUp)
    SetText(_afterRatingUp, AFTER_UP_TEXT_COLOR, UITextHelper::GetFight(core::ServerNumber::HeldDifference(after, before)));
  else
    SetText(_afterRatingDown, AFTER_DOWN_TEXT_COLOR, UITextHelper::GetFight(core::ServerNumber::HeldDifference(after, before)));
  Run(generation_, after).Forget();
}

platform::Task<> TownRatingTipDialog::Run(int generation, std::int64_t after) {
  std::weak_ptr<UIDialog> weak = weak_from_this();
  co_await platform::Delay(1.0);
  if (!weak.lock() || generation != generation_) co_return;
  if (_state && _state->PageCount() > 2) _state->SetSelectedIndex(2);
  const double before = static_cast<double>(_before);
  // Only the difference passes through float, while the starting rating stays a double: from 10 to
  // 25 the roll covers 0 to 15, and t at 7.5 is added to 10.
  Roll(
      0.0f, static_cast<float>(core::ServerNumber::HeldDifference(after, _before)),
      [this, before](float t) { SetText(_beforeRating, BEFORE_TEXT_COLOR, UITextHelper::GetFight(before + t, "{0:f0}")); },
      [weak] {
        if (auto self = weak.lock(); self && self->Content) self->Content->SetVisible(false);
      });
}

}  // namespace player
