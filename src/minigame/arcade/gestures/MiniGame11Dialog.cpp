/*
 * Grows an object by tweening its size while a touch is held, and wins when a tween runs to its
 * end. Press starts a tween and shortens the duration for the next one, and Release kills it,
 * leaving the size reached as the start of the next press. The pointer to the current tween is the
 * shared state: it is empty whenever nothing grows.
 */
#include "minigame/arcade/gestures/MiniGame11Dialog.h"

#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "ui/UIControlBinding.h"

namespace minigame::gestures {

platform::Task<bool> MiniGame11Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame11Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_level", _level, "GTextField");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_award", _award);
  f.Control("_zuantou", _zuantou);
  f.Control("_bg", _bg);
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame11Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_zuantou) _zuantou->SetTouchable(true);
  if (_bg) {
    touchBegin_ = _bg->OnTouchBegin().Add([this](platform::EventContext&) { Press(); });
    touchEnd_ = _bg->OnTouchEnd().Add([this](platform::EventContext&) { Release(); });
  }
  _timer = kFirstHold;
}

void MiniGame11Dialog::Assign(std::int32_t gameId, std::int32_t level) { AssignLevel(gameId, level, _level); }

void MiniGame11Dialog::Press() {
  if (!_zuantou || IsClosed()) return;
  // A second finger's hold replaces the growth under way, so that a release always stops the drill.
  if (_tween) _tween->Kill();
  const platform::Vector2 from(_zuantou->Width(), _zuantou->Height());
  // Only the height changes, up to the prize's y. Without a prize the target is the present
  // height.
  const platform::Vector2 to(_zuantou->Width(), _award ? _award->Y() : from.y);
  platform::GObject* drill = _zuantou;
  _tween = Keep(platform::GTween::To(from, to, _timer));
  _tween->OnUpdate([drill](platform::Vector2 size) { drill->SetSize(size.x, size.y); });
  _tween->OnComplete([this] {
    // Cleared before finishing, so the finger's later release finds nothing to kill.
    _tween.reset();
    Finish(true, ResultDelay::None());
  });
  // Counted per press, however short: 3.5, 3.2, 2.9 and so on. After twelve presses it is -0.1,
  // and the thirteenth growth completes at once.
  _timer -= kHoldStep;
}

void MiniGame11Dialog::Release() {
  if (!_tween) return;
  _tween->Kill();
  _tween.reset();
}

void MiniGame11Dialog::RemoveTouchHandlers() {
  if (!_bg) return;
  if (touchBegin_) _bg->OnTouchBegin().Remove(touchBegin_);
  if (touchEnd_) _bg->OnTouchEnd().Remove(touchEnd_);
  touchBegin_ = touchEnd_ = 0;
}

void MiniGame11Dialog::Close() {
  ArcadeGameDialog::Close();
  RemoveTouchHandlers();
}

}  // namespace minigame::gestures
