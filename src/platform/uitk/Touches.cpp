#include "platform/uitk/Touches.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/uitk/GObject.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/Stage.h"

namespace platform::touch {

namespace {

// Raises a touch event on the object and then on each parent, as a touch bubbles up. The chain
// is taken first: a listener may close the screen it stands on.
void Bubble(GObject& target, void (GObject::*raise)(int)) {
  std::vector<std::weak_ptr<GObject>> chain;
  std::vector<GObject*> unowned;  // an object no shared pointer holds (a stage root) is taken to stay
  for (GObject* o = &target; o; o = o->Parent()) {
    std::weak_ptr<GObject> w = o->weak_from_this();
    if (w.expired()) {
      unowned.push_back(o);
      chain.emplace_back();
    } else {
      chain.push_back(std::move(w));
      unowned.push_back(nullptr);
    }
  }
  for (std::size_t i = 0; i < chain.size(); ++i) {
    std::shared_ptr<GObject> o = chain[i].lock();
    GObject* at = o ? o.get() : unowned[i];
    if (at) (at->*raise)(0);
  }
}

// The drag each touch drives: its object, where the object stood at its start and where the
// touch stood then in the object's parent's coordinates.
struct Drag {
  std::weak_ptr<GObject> object;
  float x = 0, y = 0;
  Vector2 touch;
};

// A stage point in the coordinates the object's position is given in (its parent's, through the
// parent's position, pivot, scale and rotation); the stage's own for an object without a parent.
Vector2 InParent(const GObject& o, std::pair<float, float> stagePoint) {
  const Vector2 p{stagePoint.first, stagePoint.second};
  return o.Parent() ? GlobalToLocal(*o.Parent(), p) : p;
}

std::pair<float, float> OnStage(const GObject& o, Vector2 local) {
  const Vector2 p = LocalToGlobal(o, local);
  return {p.x, p.y};
}

std::map<int, Drag>& Drags() {
  static std::map<int, Drag> drags;
  return drags;
}

}  // namespace

void NoteDragStart(GObject& o, int touchId) {
  std::weak_ptr<GObject> self = o.weak_from_this();
  if (self.expired()) return;
  Drags()[touchId] = Drag{std::move(self), o.X(), o.Y(), InParent(o, Stage::Inst().TouchPosition(touchId))};
}

GObject* DraggedBy(int touchId) {
  auto it = Drags().find(touchId);
  if (it == Drags().end()) return nullptr;
  std::shared_ptr<GObject> o = it->second.object.lock();
  if (!o || o->IsDisposed() || !o->IsDragging() || o->DragTouchId() != touchId) {
    Drags().erase(it);
    return nullptr;
  }
  return o.get();
}

void Follow(int touchId) {
  GObject* o = DraggedBy(touchId);
  if (!o) return;
  const Drag from = Drags()[touchId];
  // The object stays under the finger on the stage: the touch's move is taken in the parent's
  // coordinates as they stand now, so a parent that moved since the drag began (a tab that
  // follows its own handle), or one scaled or turned, is taken out of the object's own move.
  const Vector2 at = InParent(*o, Stage::Inst().TouchPosition(touchId));
  auto keep = o->weak_from_this().lock();
  o->DragTo(from.x + (at.x - from.touch.x), from.y + (at.y - from.touch.y));
}

std::pair<float, float> Origin(const GObject& o) {
  if (o.PivotAsAnchor()) return OnStage(o, {o.PivotX() * o.Width(), o.PivotY() * o.Height()});
  return OnStage(o, {0, 0});
}

std::pair<float, float> Centre(const GObject& o) {
  if (o.PivotAsAnchor()) return Origin(o);
  return OnStage(o, {o.Width() / 2, o.Height() / 2});
}

void Down(GObject& target, float x, float y) {
  Stage& stage = Stage::Inst();
  if (!stage.Touchable()) return;
  auto keep = target.weak_from_this().lock();
  stage.SetTouchPosition(0, x, y);
  if (keep) stage.Touch(keep);
  Bubble(target, &GObject::TouchBegin);
  if (target.Draggable() && !target.IsDisposed()) target.StartDrag(0);
}

void MoveTo(GObject& target, float x, float y) {
  Stage& stage = Stage::Inst();
  if (!stage.Touchable()) return;
  auto keep = target.weak_from_this().lock();
  stage.TouchMove(x, y);
  Bubble(target, &GObject::TouchMove);
  Follow(0);
}

void Up(GObject& target, float x, float y, GObject* over) {
  Stage& stage = Stage::Inst();
  if (!stage.Touchable()) return;
  auto keep = target.weak_from_this().lock();
  if (over) {
    if (auto under = over->weak_from_this().lock()) stage.SetTouchTarget(under);
  }
  stage.TouchEnd(x, y);
  Bubble(target, &GObject::TouchEnd);
  if (GObject* dragged = DraggedBy(0)) {
    auto hold = dragged->weak_from_this().lock();
    dragged->EndDrag();
  }
}

}  // namespace platform::touch
