/*
 * Turns four rings by swipes and decides in each frame which of them are complete. InitComponent
 * gathers rings, transitions and marks; CheckResult then compares marks in screen coordinates,
 * taken from each ring's pose, and writes the turning permissions that OnSwipe reads. A swipe only
 * changes a rotation, and its effect on the rules shows in the next frame's check. Completion is
 * permanent, and the fourth one ends the game.
 */
#include "minigame/brainteasers/MiniGame49Dialog.h"

#include <cmath>
#include <exception>

#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/Transition.h"
#include "widget/GTweenerTool.h"

namespace minigame {

// Moves the point relative to the pivot, rotates it and moves it back. For a 200 x 200 ring at
// (300, 0) with pivot 0.5 and rotation 90, local (100, 0) gives dx 0 and dy -100, hence (500,
// 100).
platform::Vector2 MiniGame49RingPose::Point(platform::Vector2 local) const {
  const float px = width * pivotX, py = height * pivotY;
  const double a = rotation * 3.14159265358979323846 / 180.0;
  const double dx = local.x - px, dy = local.y - py;
  return {static_cast<float>(origin.x + px + dx * std::cos(a) - dy * std::sin(a)),
          static_cast<float>(origin.y + py + dx * std::sin(a) + dy * std::cos(a))};
}

// The sides stay upright at every rotation; only the anchor moves. With pivot 0 and the local
// origin at (300, 0), a 200 x 200 ring covers x 300..500 and y 0..200.
bool MiniGame49RingPose::Contains(platform::Vector2 p) const {
  const platform::Vector2 o = Point({0, 0});
  return p.x >= o.x - width * pivotX && p.x <= o.x + width * (1 - pivotX) && p.y >= o.y - height * pivotY &&
         p.y <= o.y + height * (1 - pivotY);
}

bool MiniGame49RingPose::Meet(platform::Vector2 a, platform::Vector2 b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  // Squares are compared, so no root is needed: offsets (30, 40) give 2500 and meet, (36, 36) give
  // 2592 and do not.
  return dx * dx + dy * dy <= static_cast<double>(kMeetDistance) * kMeetDistance;
}

MiniGame49Dialog::MiniGame49Dialog() = default;
// Defined here because the header only forward-declares SwipeGesture, and destroying gestures_
// needs the complete type.
MiniGame49Dialog::~MiniGame49Dialog() = default;

void MiniGame49Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame49Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (!widget) return;
  _levelLabel = dynamic_cast<platform::GTextField*>(widget->GetChild("levelLabel"));
  for (int n = 1; n <= 4; ++n) {
    auto* ring = dynamic_cast<platform::GComponent*>(widget->GetChild("c" + std::to_string(n)));
    // The three lists grow together even when a ring is missing, so one index means the same ring
    // in all of them.
    _list.push_back(ring);
    _transitionList.push_back(widget->GetTransition("c" + std::to_string(n) + "t"));
    _type.push_back(false);
    if (!ring) continue;
    auto swipe = std::make_unique<platform::SwipeGesture>(ring);
    // Moving the unique_ptr into gestures_ leaves the gesture at the same address, so this pointer
    // stays valid as the map key and in the callback.
    platform::SwipeGesture* raw = swipe.get();
    swipe->OnMove().Add([this, raw](platform::EventContext&) { OnSwipe(*raw); });
    _swipes[raw] = ring;
    gestures_.push_back(std::move(swipe));
    for (const char* kind : {"gap", "lock"}) {
      for (int k = 0; k < 2; ++k) {
        platform::GObject* mark = ring->GetChild(kind + std::to_string(k));
        if (mark) (std::string(kind) == "gap" ? _gapList : _lockList).push_back(mark);
      }
    }
  }
}

void MiniGame49Dialog::Assign(std::int32_t gameId, std::int32_t level) { AssignBase(gameId, level, _levelLabel); }

platform::SwipeGesture* MiniGame49Dialog::SwipeOf(int ring) const {
  for (const auto& [gesture, com] : _swipes) {
    if (ring >= 1 && ring <= static_cast<int>(_list.size()) && com == _list[ring - 1]) return gesture;
  }
  return nullptr;
}

MiniGame49RingPose MiniGame49Dialog::Pose(platform::GObject* ring) const {
  MiniGame49RingPose pose;
  if (!ring) return pose;
  pose.origin = ring->Parent() ? widget::GTweenerTool::LocalToGlobal(ring->Parent(), {ring->X(), ring->Y()})
                               : platform::Vector2{ring->X(), ring->Y()};
  pose.width = ring->Width();
  pose.height = ring->Height();
  pose.pivotX = ring->PivotX();
  pose.pivotY = ring->PivotY();
  pose.rotation = ring->Rotation();
  return pose;
}

platform::Vector2 MiniGame49Dialog::P(platform::GObject* o) const {
  if (!o) return {0, 0};
  for (platform::GComponent* ring : _list) {
    // A mark goes through its ring's pose, so its screen point follows the ring's rotation.
    if (ring && o->Parent() == ring) return Pose(ring).Point({o->X(), o->Y()});
  }
  return Pose(o).Point({0, 0});
}

void MiniGame49Dialog::OnSwipe(platform::SwipeGesture& swipe) {
  if (IsClosed()) return;
  auto it = _swipes.find(&swipe);
  if (it == _swipes.end()) return;
  auto can = _CanRota.find(it->second);
  // Before the first CheckResult the map is empty and swipes do nothing.
  if (can == _CanRota.end() || !can->second) return;
  const platform::Vector2 d = swipe.Delta();
  platform::GComponent* ring = it->second;
  // The length of the move counts, not its direction: (300, 400) and (-300, -400) are both 500
  // pixels and add 5 degrees.
  ring->SetRotation(ring->Rotation() + static_cast<float>(std::sqrt(d.x * d.x + d.y * d.y) / 100.0));
}

bool MiniGame49Dialog::CanLockBy(platform::GObject* comp, platform::GObject* locker) const {
  return comp && locker && Pose(comp).Contains(P(locker));
}

bool MiniGame49Dialog::CheckOut(platform::GObject* gap, platform::GObject* lockd) const {
  return gap && lockd && MiniGame49RingPose::Meet(P(gap), P(lockd));
}

void MiniGame49Dialog::CheckResult() {
  _CanRota.clear();
  for (platform::GComponent* ring : _list) {
    if (ring) _CanRota[ring] = true;
  }
  int count = 0;
  for (std::size_t i = 0; i < _list.size(); ++i) {
    platform::GComponent* ring = _list[i];
    platform::Transition* done = _transitionList[i];
    // A complete ring is counted without being tested again, so its transition plays once and its
    // permission stays true.
    if (_type[i] || (done && done->Playing())) {
      ++count;
      continue;
    }
    if (!ring) continue;
    bool ok = true;
    for (platform::GObject* g : _gapList) {
      if (g->Parent() != ring) continue;
      for (platform::GObject* l : _lockList) {
        // A foreign lock inside this ring but away from its gap prevents completion, yet leaves
        // the ring free to turn.
        if (l->Parent() != ring && CanLockBy(ring, l) && !CheckOut(g, l)) ok = false;
      }
    }
    for (platform::GObject* l : _lockList) {
      if (l->Parent() != ring) continue;
      for (platform::GObject* g : _gapList) {
        auto* other = g->Parent();
        if (other == ring || !CanLockBy(other, l) || CheckOut(g, l)) continue;
        // The ring that owns the caught lock is the one blocked. With its lock at (350, 50) and
        // the other ring's gap at (401, 50), 51 pixels apart, it cannot turn; the gap's ring must
        // be turned instead.
        _CanRota[ring] = false;
        ok = false;
      }
    }
    // A ring without marks fails no test and completes in the first pass.
    if (!ok) continue;
    if (done) done->Play();
    _type[i] = true;
    ++count;
  }
  if (count == 4) SetGameResult(true);
}

void MiniGame49Dialog::OnUpdate() {
  if (_isGameOver || IsClosed()) return;  // after the win the frame step stops entirely
  MiniGameTemplateDialog::OnUpdate();
  CheckResult();
}

void MiniGame49Dialog::SetGameResult(bool isWin) {
  // Set first, as this flag keeps OnUpdate from asking for the result again.
  _isGameOver = true;
  ResultAfter(isWin);
}

}  // namespace minigame
