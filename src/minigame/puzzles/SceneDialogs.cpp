/*
 * Plays short fixed scenes and turns the end of each into a won level. InitComponent looks up
 * controls by name and tolerates absent ones, Assign stores the level, and a tap or OnShow starts
 * the animation. Steps are chained through completion callbacks, or in one dialog through a
 * coroutine that waits for a counter to reach zero. The dialogs that create tweens keep them in a
 * SceneTweens, and their Close kills these before the base class closes.
 */
#include "minigame/puzzles/SceneDialogs.h"

#include <exception>
#include <vector>

#include "minigame/framework/MiniGameHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "widget/TextVar.h"

namespace minigame {

namespace detail_SceneDialogs {

// Accepts a null widget and returns null for it, so InitComponent can look up children without
// checking _widget each time. A dynamic_cast of that null is null again.
platform::GObject* Find(platform::GComponent* widget, std::string_view name) { return widget ? widget->GetChild(name) : nullptr; }

}  // namespace detail_SceneDialogs

using detail_SceneDialogs::Find;

// Keeps a shared reference and hands the same pointer back, so callers can chain OnUpdate and
// OnComplete on it. Finished tweens stay in the list until KillAll.
std::shared_ptr<platform::GTweener> SceneTweens::Add(std::shared_ptr<platform::GTweener> t) {
  tweens_.push_back(t);
  return t;
}

// Passing false stops each tween where it stands instead of finishing it, so the next step of a
// chained scene does not start. Clearing the list makes a second call, such as the one from the
// destructor, harmless.
void SceneTweens::KillAll() {
  for (auto& t : tweens_) {
    if (t) t->Kill(false);
  }
  tweens_.clear();
}

// ---- MiniGame42Dialog ----

void MiniGame42Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame42Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  role = Find(_widget, "role");
  weapon = Find(_widget, "weapon");
  enermy1 = Find(_widget, "enermy1");
  enermy2 = Find(_widget, "enermy2");
  click = Find(_widget, "click");
  levelLabel = dynamic_cast<platform::GTextField*>(Find(_widget, "levelLabel"));
  if (click) click->OnClick().Add([this](platform::EventContext&) { DoGameClick(); });
}

void MiniGame42Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, levelLabel);
  curLevel = level + 1;
}

void MiniGame42Dialog::Close() {
  tweens_.KillAll();
  MiniGameTemplateDialog::Close();
}

// Reads the position at the moment of the call; a missing enemy gives the zero vector.
platform::Vector2 MiniGame42Dialog::enermyPos1() const {
  return enermy1 ? platform::Vector2{enermy1->X(), enermy1->Y()} : platform::Vector2{};
}

platform::Vector2 MiniGame42Dialog::enermyPos2() const {
  return enermy2 ? platform::Vector2{enermy2->X(), enermy2->Y()} : platform::Vector2{};
}

void MiniGame42Dialog::DoGameClick() {
  // isMoving blocks taps while a script runs, so two scripts never move the same hero and weapon
  // at once.
  if (isMoving || IsClosed()) return;
  DoGameMove(showIndex);
}

// Runs three tweens of 0.3 s, each started by the completion of the one before. Index 1 takes the
// first enemy with the weapon 100 to the left of the hero; any other index takes the second with
// the weapon 100 to the right. With the hero at x 300, the weapon is thus carried at 200 or at
// 400.
void MiniGame42Dialog::DoGameMove(int index) {
  // Returning before isMoving is set keeps the dialog from locking when a control is absent.
  if (!role || !weapon) return;
  isMoving = true;
  platform::GObject* enemy = index == 1 ? enermy1 : enermy2;
  const float offset = index == 1 ? -kWeaponOffset : kWeaponOffset;
  // The target is copied once and captured by value, so all three steps aim at the same point even
  // after the enemy is hidden.
  const platform::Vector2 target = index == 1 ? enermyPos1() : enermyPos2();
  const platform::Vector2 from{role->X(), role->Y()};
  // 1. The hero lines up with the enemy, the weapon carried beside it.
  tweens_.Add(platform::GTween::To(from, platform::Vector2{from.x, target.y}, kStepSeconds))
      ->OnUpdate([this, offset](platform::Vector2 p) {
        role->SetXY(p.x, p.y);
        weapon->SetXY(role->X() + offset, p.y);
      })
      .OnComplete([this, enemy, index, target] {
        // 2. The weapon flies to the enemy.
        weapon->SetVisible(true);
        tweens_.Add(platform::GTween::To(platform::Vector2{weapon->X(), weapon->Y()}, target, kStepSeconds))
            ->OnUpdate([this](platform::Vector2 p) { weapon->SetXY(p.x, p.y); })
            .OnComplete([this, enemy, index, target] {
              // 3. Enemy and weapon gone, the hero takes the enemy's place.
              if (enemy) enemy->SetVisible(false);
              weapon->SetVisible(false);
              // The start point is read when this step begins, after the first tween has moved the
              // hero; reading it earlier would make him jump back.
              tweens_.Add(platform::GTween::To(platform::Vector2{role->X(), role->Y()}, target, kStepSeconds))
                  ->OnUpdate([this](platform::Vector2 p) { role->SetXY(p.x, p.y); })
                  .OnComplete([this, index] {
                    // After the first enemy the lock opens and the next tap runs index 2. After
                    // the second, isMoving stays true, so later taps cannot win again.
                    if (index == 1) {
                      isMoving = false;
                      showIndex = 2;
                    } else {
                      DoGameIsWin();
                    }
                  });
            });
      });
}

void MiniGame42Dialog::DoGameIsWin() { WinAndReport(); }

// ---- MiniGame43Dialog ----

void MiniGame43Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame43Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  state = _widget ? _widget->GetController("state") : nullptr;
  levelLabel = dynamic_cast<platform::GTextField*>(Find(_widget, "levelLabel"));
  circle = Find(_widget, "circle");
  item = Find(_widget, "item");
  click = dynamic_cast<platform::GButton*>(Find(_widget, "click"));
  if (click) click->OnClick().Add([this](platform::EventContext&) { OnClickArm(); });
}

void MiniGame43Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  // Sets the fields directly instead of going through AssignBase, because miniGameLevel has to
  // hold the number: level 0 is stored as 1. Refresh must follow, since it writes that value into
  // the label.
  miniGameId = gameId;
  miniGameLevel = level + 1;  // the level number, also in the exit event
  Refresh();
}

void MiniGame43Dialog::Close() {
  tweens_.KillAll();
  MiniGameTemplateDialog::Close();
}

void MiniGame43Dialog::Refresh() {
  if (state && state->PageCount() > 0) state->SetSelectedIndex(0);
  // The label's template variable "level" carries the level number.
  widget::SetTextVar(levelLabel, "level", std::to_string(miniGameLevel));
}

void MiniGame43Dialog::OnClickArm() {
  // Page 1 must exist before it is selected, so a controller with one page or none ignores the
  // tap.
  if (IsClosed() || !state || state->PageCount() <= 1) return;
  state->SetSelectedIndex(1);
  OnStateChanged();
}

void MiniGame43Dialog::OnStateChanged() {
  if (!state || state->SelectedIndex() != 1) return;
  // Both images turn from where they stand with the toolkit's default ease; the
  // result follows the turn of `item` (a plain second when the package lacks it).
  if (circle) tweens_.Add(circle->TweenRotate(kEndRotation, 1.0));
  if (item) {
    // The reference outlives this statement because Add stores a shared pointer to the tween in
    // tweens_.
    platform::GTweener& turn = *tweens_.Add(item->TweenRotate(kEndRotation, 1.0));
    turn.OnComplete([this] { SetGameResult(true); });
  } else {
    tweens_.Add(platform::GTween::DelayedCall(1.0, [this] { SetGameResult(true); }));
  }
}

void MiniGame43Dialog::SetGameResult(bool isWin) {
  // A second, then the result; a win reports the pass with the level number (one above the
  // zero-based level the game was opened with).
  ResultAfter(isWin, {1.0}, miniGameLevel);
}

// ---- MiniGame56Dialog ----

void MiniGame56Role::RegisterItem() {
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<MiniGame56Role>(); });
}

void MiniGame56Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame56Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  _levelLabel = dynamic_cast<platform::GTextField*>(Find(_widget, "levelLabel"));
  _role1 = dynamic_cast<platform::GComponent*>(Find(_widget, "role1"));
  _role2 = dynamic_cast<platform::GComponent*>(Find(_widget, "role2"));
  _car = Find(_widget, "car");
  _btnGo = dynamic_cast<platform::GButton*>(Find(_widget, "btnGo"));
  _num = dynamic_cast<platform::GTextField*>(Find(_widget, "num"));
  if (_btnGo) _btnGo->OnClick().Add([this](platform::EventContext&) { OnBtnGoClicked(); });
}

void MiniGame56Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _levelLabel);
  _curLevel = level + 1;
}

void MiniGame56Dialog::Close() {
  tweens_.KillAll();
  MiniGameTemplateDialog::Close();
}

void MiniGame56Dialog::OnBtnGoClicked() {
  // The scene runs as a detached task, so nothing awaits it here; RunScene watches the dialog's
  // scope itself.
  if (IsClosed()) return;
  RunScene().Forget();
}

// Moves the two figures to their end points in 2 s, then shifts figures and car downwards or
// upwards together in another 2 s, and reports the win. Each phase sets `pending` to its number of
// tweens, and each completion lowers it by one. The loop yields until it reaches zero.
platform::Task<> MiniGame56Dialog::RunScene() {
  if (!_role1 || !_role2 || !_car) co_return;
  // Hiding the button keeps a second tap from starting another scene over the running one.
  if (_btnGo) _btnGo->SetVisible(false);
  if (_num) _num->SetText("10000");
  // Closing the dialog kills the tweens, after which `pending` would never reach zero. The
  // cancellation check is what ends the waiting loops then.
  const platform::CancellationToken scope = Scope();
  // Captured by reference in the completion callbacks, so it has to live in the coroutine frame
  // for as long as those tweens can finish.
  int pending = 2;
  auto move = [&](platform::GObject* obj, platform::Vector2 to) {
    tweens_.Add(platform::GTween::To(platform::Vector2{obj->X(), obj->Y()}, to, kStepSeconds))
        ->OnUpdate([obj](platform::Vector2 p) { obj->SetXY(p.x, p.y); })
        .OnComplete([&pending] { --pending; });
  };
  move(_role1, {role1EndPos.x, role1EndPos.y});
  move(_role2, {role2EndPos.x, role2EndPos.y});
  while (pending > 0) {
    if (scope.IsCancellationRequested()) co_return;
    co_await platform::Yield();
  }
  if (scope.IsCancellationRequested()) co_return;
  // Taken before the car moves, so all three travel the same distance and keep their spacing. With
  // the car at y 1000, dy is 920: figures at 840 end at 1760 and the car at 1920.
  const float dy = endPosY - _car->Y();
  // Reset before the tweens are created, so that every completion counts down from 3.
  pending = 3;
  move(_role1, {_role1->X(), _role1->Y() + dy});
  move(_role2, {_role2->X(), _role2->Y() + dy});
  move(_car, {_car->X(), endPosY});
  while (pending > 0) {
    if (scope.IsCancellationRequested()) co_return;
    co_await platform::Yield();
  }
  // The last tween may finish in the same frame in which the scope is cancelled; the loop then
  // ends without checking, so the token is tested once more.
  if (scope.IsCancellationRequested()) co_return;
  SetGameResult(true);
}

void MiniGame56Dialog::SetGameResult(bool isWin) {
  if (IsClosed()) return;
  if (_resultPanel) _resultPanel->Show(isWin);
  // The report carries the level number, so a game opened with level 0 sends 1. It goes out
  // together with the panel, without the delay that ResultAfter gives the other scenes.
  if (isWin && _curLevel > 0) MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), _curLevel);
}

// ---- MiniGame66Dialog ----

void MiniGame66Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame66Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  _levelLabel = dynamic_cast<platform::GTextField*>(Find(_widget, "levelLabel"));
  _move = _widget ? _widget->GetTransition("move") : nullptr;
}

void MiniGame66Dialog::Assign(std::int32_t gameId, std::int32_t level) { AssignBase(gameId, level, _levelLabel); }

void MiniGame66Dialog::OnShow() {
  MiniGameTemplateDialog::OnShow();
  // The win hangs on the callback of the transition, so it follows the animation's real length
  // rather than a fixed time.
  if (_move) _move->Play([this] { SetGameResult(true); });
}

void MiniGame66Dialog::SetGameResult(bool isWin) {
  // The transition is not held in a SceneTweens, so its callback may come after the dialog has
  // closed; this check drops it.
  if (IsClosed()) return;
  _isGameOver = true;
  ResultAfter(isWin);
}

}  // namespace minigame
