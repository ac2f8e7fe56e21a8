#include "platform/uitk/GObject.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"

namespace platform {

GObject::~GObject() { Stage::Inst().ForgetFocus(this); }

bool GObject::Focused() const { return Stage::Inst().Focus() == this; }

void GObject::FocusIn() {
  if (!focusable_ || disposed_) return;
  Stage::Inst().SetFocus(this);
}

void GObject::FocusOut() {
  if (Focused()) Stage::Inst().SetFocus(nullptr);
}

void GObject::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(this);
}

void GObject::StartDrag(int touchId) {
  if (!draggable_ || disposed_) return;
  dragging_ = true;
  dragTouchId_ = touchId;
  touch::NoteDragStart(*this, touchId);
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  ctx.data = touchId;
  auto keep = weak_from_this().lock();
  onDragStart_.Call(ctx);
}

void GObject::RaiseTouch(EventListener& listener, int touchId) {
  if (disposed_ || !touchable_) return;
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  ctx.data = touchId;
  auto keep = weak_from_this().lock();
  listener.Call(ctx);
}

void GObject::DragTo(float x, float y) {
  if (!dragging_) return;
  SetXY(x, y);
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  auto keep = weak_from_this().lock();
  onDragMove_.Call(ctx);
}

void GObject::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  auto keep = weak_from_this().lock();
  onDragEnd_.Call(ctx);
}

void GObject::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Keep ourselves alive while the parent lets go of us.
  auto self = weak_from_this().lock();
  RemoveFromParent();
}

void GObject::SetGrayed(bool grayed) {
  grayed_ = grayed;
  GComponent* com = AsCom();
  if (!com) return;
  if (Controller* page = com->GetController("grayed")) {
    if (page->PageCount() > 1) page->SetSelectedIndex(grayed ? 1 : 0);
    return;
  }
  for (int i = 0; i < com->NumChildren(); ++i) com->GetChildAt(i)->SetGrayed(grayed);
}

GComponent* GObject::AsCom() { return dynamic_cast<GComponent*>(this); }

bool GObject::TakesTap() const {
  if (disposed_ || !Stage::Inst().Touchable()) return false;
  for (const GObject* o = this; o; o = o->parent_) {
    if (!o->visible_ || !o->touchable_) return false;
  }
  return true;
}

namespace detail_GObject {

// A tap on `item`, a child of `list` however it was added (made by the list, built from its
// design, added by code): a multiple selection takes its index in or out, then the list raises
// OnClickItem with the index.
void ItemClicked(GList& list, GObject& item, const EventContext& tap) {
  // A listener may dispose the list or take the item away.
  auto keep = list.weak_from_this().lock();
  EventContext itemCtx;
  itemCtx.sender = &list;
  itemCtx.initiator = tap.initiator;
  const int index = list.ChildIndexToItemIndex(list.GetChildIndex(&item));
  itemCtx.data = index;
  if (list.GetSelectionMode() == GList::SelectionMode::Multiple && index >= 0) {
    const std::vector<int>& selection = list.GetSelection();
    if (std::find(selection.begin(), selection.end(), index) == selection.end()) {
      list.AddSelection(index, false);
    } else {
      list.RemoveSelection(index);
    }
  }
  list.OnClickItem().Call(itemCtx);
}

void ReportClicksToList(GObject& item) {
  if (item.reportsToList_) return;
  item.reportsToList_ = true;
  // The tap goes to the list the item stands in when it is tapped: an item taken out, or moved
  // to another parent, reports to no list it left.
  item.OnClick().Add([raw = &item](EventContext& ctx) {
    if (auto* list = dynamic_cast<GList*>(raw->Parent())) ItemClicked(*list, *raw, ctx);
  });
}

}  // namespace detail_GObject

bool GObject::FireClick() {
  if (!TakesTap()) return false;
  // The tap moves the focus first, as the finger going down does: to this object or its
  // nearest focusable parent, else away from whatever held it.
  {
    auto keep = weak_from_this().lock();
    Stage::Inst().SetFocus(this);
    if (!TakesTap()) return true;
  }
  // A tap on an object with no click listener of its own reaches the nearest parent that has
  // one, as a touch's click bubbles up: a cell's picture taps its cell. The event's initiator
  // stays the object tapped.
  GObject* target = this;
  while (target && target->onClick_.IsEmpty()) target = target->parent_;
  if (!target) return true;
  auto keep = weak_from_this().lock();
  auto keepTarget = target->weak_from_this().lock();
  EventContext ctx;
  ctx.sender = target;
  ctx.initiator = this;
  target->onClick_.Call(ctx);
  return true;
}

bool GObject::IsOnStageVisible() const {
  for (const GObject* o = this; o; o = o->parent_) {
    if (!o->visible_) return false;
  }
  return true;
}

void GObject::MakeFullScreen() {
  fullScreen_ = true;
  SetSize(Stage::Inst().Width(), Stage::Inst().Height());
}

std::string GObject::ResourceURL() const { return packageItem_ ? packageItem_->URL() : std::string(); }

GComponent::~GComponent() {
  for (auto& child : children_) child->parent_ = nullptr;
}

GObject* GComponent::GetChildAt(int index) const {
  if (index < 0 || index >= NumChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

GObject* GComponent::GetChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

GObject* GComponent::GetChildByPath(std::string_view path) const {
  const GComponent* com = this;
  GObject* found = nullptr;
  while (true) {
    const auto dot = path.find('.');
    found = com->GetChild(path.substr(0, dot));
    if (!found || dot == std::string_view::npos) return found;
    com = found->AsCom();
    if (!com) return nullptr;
    path.remove_prefix(dot + 1);
  }
}

bool GComponent::IsAncestorOf(const GObject* obj) const {
  for (const GObject* o = obj; o; o = o->Parent()) {
    if (o == this) return true;
  }
  return false;
}

int GComponent::GetChildIndex(const GObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

void GComponent::SetChildIndex(GObject* child, int index) {
  const int from = GetChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, NumChildren() - 1);
  auto held = std::move(children_[static_cast<std::size_t>(from)]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(held));
}

Controller& GComponent::AddController(std::string name, std::vector<std::string> pages) {
  controllers_.push_back(std::make_unique<Controller>(this, std::move(name), std::move(pages)));
  return *controllers_.back();
}

Controller* GComponent::GetController(std::string_view name) const {
  for (const auto& c : controllers_) {
    if (c->Name() == name) return c.get();
  }
  return nullptr;
}

Transition& GComponent::AddTransition(std::string name, double duration) {
  transitions_.push_back(std::make_unique<Transition>(this, std::move(name), duration));
  return *transitions_.back();
}

Transition* GComponent::GetTransition(std::string_view name) const {
  for (const auto& t : transitions_) {
    if (t->Name() == name) return t.get();
  }
  return nullptr;
}

void GComponent::AddChild(std::shared_ptr<GObject> child) {
  if (!child) return;
  if (child->IsDisposed()) {
    Debug::LogError("[UI] AddChild: " + child->Name() + " is disposed");
    return;
  }
  for (GObject* p = this; p; p = p->Parent()) {
    if (p == child.get()) {
      Debug::LogError("[UI] AddChild: " + child->Name() + " cannot become a child of itself or its own descendant");
      return;
    }
  }
  if (child->parent_ == this) return;
  child->RemoveFromParent();
  child->parent_ = this;
  GObject* raw = child.get();
  children_.push_back(std::move(child));
  if (dynamic_cast<GList*>(this)) detail_GObject::ReportClicksToList(*raw);
}

std::shared_ptr<GObject> GComponent::RemoveChild(GObject* child, bool dispose) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::shared_ptr<GObject> removed = std::move(*it);
  children_.erase(it);
  removed->parent_ = nullptr;
  if (dispose) removed->Dispose();
  return removed;
}

void GComponent::RemoveChildren(bool dispose) {
  auto children = std::move(children_);
  children_.clear();
  for (auto& child : children) {
    child->parent_ = nullptr;
    if (dispose) child->Dispose();
  }
}

void GComponent::Dispose() {
  if (IsDisposed()) return;
  for (auto& t : transitions_) t->Stop(false);
  RemoveChildren(true);
  GObject::Dispose();
}

}  // namespace platform
