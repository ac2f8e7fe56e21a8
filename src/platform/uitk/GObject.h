// The headless UI toolkit's objects: a GObject has a name, a visible flag,
// geometry, a touchable flag and a disposed state; a GComponent holds named
// children, controllers and transitions. Objects made from a package remember
// their package item (UIPackage.h). Nothing is drawn: tests find children by
// name or path and read their state.
//
//   std::shared_ptr<platform::GObject> panel = platform::UIPackage::CreateObject("Hud", "HpBar");
//   panel->SetVisible(false);
//   panel->AsCom()->GetChildByPath("frame.title");
//   panel->Dispose();   // also disposes its children and leaves its parent
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIEvent.h"

namespace platform {

class GComponent;
class GObject;
class Controller;
class Transition;
class GTweener;
struct PackageItem;

namespace detail_GObject {
// Hooks an object a list takes so that its click reports to the list it stands in.
void ReportClicksToList(GObject& item);
}  // namespace detail_GObject

class GObject : public std::enable_shared_from_this<GObject> {
 public:
  GObject() = default;
  explicit GObject(std::string name) : name_(std::move(name)) {}
  virtual ~GObject();
  GObject(const GObject&) = delete;
  GObject& operator=(const GObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  // Visible itself and every parent up to the root.
  bool IsOnStageVisible() const;
  bool IsDisposed() const { return disposed_; }
  // Taps reach the object (and its children) only while it is touchable.
  bool Touchable() const { return touchable_; }
  void SetTouchable(bool touchable) { touchable_ = touchable; }
  // The grey look. A component passes it on: with a "grayed" controller it
  // selects that controller's page 1 (0 when cleared), else every child
  // takes the same flag, as the toolkit draws a greyed component's children;
  // a loader passes it to the component it shows.
  bool Grayed() const { return grayed_; }
  virtual void SetGrayed(bool grayed);

  float X() const { return x_; }
  float Y() const { return y_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  float Alpha() const { return alpha_; }
  void SetXY(float x, float y) {
    x_ = x;
    y_ = y;
  }
  void SetSize(float width, float height) {
    width_ = width;
    height_ = height;
  }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // The drawn size is the size times the scale (1, 1 unless set).
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }
  void SetScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
  }
  // The turn about the pivot in degrees, clockwise on the screen (0 unless set).
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  // Turns the object from its rotation as the turn begins (after any delay) to
  // `endValue` degrees over `duration` seconds of game time (GTween.h: ease,
  // delay, pause, start and end calls). The tween holds the object weakly and
  // stops, without its end call, once the object is disposed or gone.
  std::shared_ptr<GTweener> TweenRotate(float endValue, double duration);
  // Kept at the size of the root it is added under (full-screen panels): takes the
  // stage's size now and again whenever the stage is resized while it is on it.
  void MakeFullScreen();
  bool FullScreen() const { return fullScreen_; }
  // The pivot as a share of the size (0..1 each way); when it is the anchor,
  // the position names the pivot's point instead of the top-left corner.
  float PivotX() const { return pivotX_; }
  float PivotY() const { return pivotY_; }
  bool PivotAsAnchor() const { return pivotAsAnchor_; }
  void SetPivot(float x, float y, bool asAnchor = false) {
    pivotX_ = x;
    pivotY_ = y;
    pivotAsAnchor_ = asAnchor;
  }
  // Drawn above siblings of a lower order.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Dragging: a draggable object follows touch `touchId` from StartDrag, which
  // raises OnDragStart; the touch's moves (DragTo) raise OnDragMove, its end
  // (EndDrag) stops the drag and raises OnDragEnd; StopDrag stops it without an event.
  bool Draggable() const { return draggable_; }
  void SetDraggable(bool on) { draggable_ = on; }
  void StartDrag(int touchId);
  void StopDrag() { dragging_ = false; }
  bool IsDragging() const { return dragging_; }
  int DragTouchId() const { return dragTouchId_; }
  void DragTo(float x, float y);
  void EndDrag();
  EventListener& OnDragStart() { return onDragStart_; }
  EventListener& OnDragMove() { return onDragMove_; }
  EventListener& OnDragEnd() { return onDragEnd_; }
  // Touches on the object: a finger goes down on it, moves, and lifts. The
  // context's data holds the touch id (int); its position is the stage's
  // TouchPosition of that id. Raised by the player (tests) through Touch*.
  EventListener& OnTouchBegin() { return onTouchBegin_; }
  EventListener& OnTouchMove() { return onTouchMove_; }
  EventListener& OnTouchEnd() { return onTouchEnd_; }
  void TouchBegin(int touchId) { RaiseTouch(onTouchBegin_, touchId); }
  void TouchMove(int touchId) { RaiseTouch(onTouchMove_, touchId); }
  void TouchEnd(int touchId) { RaiseTouch(onTouchEnd_, touchId); }
  // The designer's custom data text of the object (empty when none).
  const std::string& CustomData() const { return customData_; }
  void SetCustomData(std::string data) { customData_ = std::move(data); }

  // The component this object is a child of, or null.
  GComponent* Parent() const { return parent_; }
  void RemoveFromParent();
  // The package item this object was created from; null for objects built in code.
  const std::shared_ptr<const PackageItem>& GetPackageItem() const { return packageItem_; }
  // The "ui://" address of that item, or the empty text.
  std::string ResourceURL() const;

  // A tap on the object; a button also runs its own click handling first.
  EventListener& OnClick() { return onClick_; }
  // A tap as a touch reaches the object: nothing while the stage input is off, the object or a
  // parent is hidden or not touchable, or it is disposed; otherwise OnClick runs (a button plays
  // its click first, GButton::FireClick). True when the tap was taken.
  virtual bool FireClick();
  // Whether a tap would be taken now (the checks of FireClick).
  bool TakesTap() const;
  // Focus: one object of the stage holds it (Stage::Focus). A tap gives it to the tapped object,
  // or to its nearest focusable parent; a tap on anything else, or on an empty part of the
  // stage, takes it away. Each change raises OnFocusOut on the object that loses it, then
  // OnFocusIn on the one that gains it. Only focusable objects take it (text inputs are;
  // other objects once SetFocusable).
  bool Focusable() const { return focusable_; }
  void SetFocusable(bool on) { focusable_ = on; }
  bool Focused() const;
  // Takes the focus when the object is focusable and not disposed.
  void FocusIn();
  // Gives the focus up when the object holds it; then nothing holds it.
  void FocusOut();
  EventListener& OnFocusIn() { return onFocusIn_; }
  EventListener& OnFocusOut() { return onFocusOut_; }
  // Something was dropped on the object (DropOnTouchTarget, DragDropManager.h).
  EventListener& OnDrop() { return onDrop_; }

  // Leaves the parent and marks the object disposed; a component disposes its
  // children too. Repeated calls do nothing.
  virtual void Dispose();

  // This object as a component, or null.
  GComponent* AsCom();
  // The class name tests and error lines show ("GButton", "GTextField", ...).
  virtual const char* TypeName() const { return "GObject"; }

 private:
  friend class GComponent;
  friend class UIPackage;
  friend class Stage;
  friend void detail_GObject::ReportClicksToList(GObject& item);

  void RaiseTouch(EventListener& listener, int touchId);

  std::string name_;
  GComponent* parent_ = nullptr;
  std::shared_ptr<const PackageItem> packageItem_;
  EventListener onClick_;
  EventListener onDrop_;
  EventListener onDragStart_;
  EventListener onDragMove_;
  EventListener onDragEnd_;
  EventListener onTouchBegin_;
  EventListener onTouchMove_;
  EventListener onTouchEnd_;
  EventListener onFocusIn_;
  EventListener onFocusOut_;
  int sortingOrder_ = 0;
  int dragTouchId_ = -1;
  bool draggable_ = false;
  bool dragging_ = false;
  float x_ = 0, y_ = 0, width_ = 0, height_ = 0, alpha_ = 1;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  float pivotX_ = 0, pivotY_ = 0;
  bool pivotAsAnchor_ = false;
  std::string customData_;
  bool visible_ = true;
  bool touchable_ = true;
  bool focusable_ = false;
  bool grayed_ = false;
  bool disposed_ = false;
  bool fullScreen_ = false;
  // Its click reports to the list it stands in (hooked once, as a list first takes it).
  bool reportsToList_ = false;
};

class GComponent : public GObject {
 public:
  using GObject::GObject;
  ~GComponent() override;

  int NumChildren() const { return static_cast<int>(children_.size()); }
  // Null for an index out of range.
  GObject* GetChildAt(int index) const;
  // The first child with this name, or null.
  GObject* GetChild(std::string_view name) const;
  // A descendant by dotted path of child names ("frame.title"), or null.
  GObject* GetChildByPath(std::string_view path) const;
  int GetChildIndex(const GObject* child) const;
  // True when `obj` is this component or lies anywhere below it.
  bool IsAncestorOf(const GObject* obj) const;
  // Appends the child (taken from its previous parent); a disposed child, the
  // component itself or one of its ancestors is refused with a logged error.
  void AddChild(std::shared_ptr<GObject> child);
  // Moves one of our children to the index (clamped).
  void SetChildIndex(GObject* child, int index);
  // Removes the child when it is one of ours; with dispose, disposes it. Returns
  // the child, or null when it was not ours.
  std::shared_ptr<GObject> RemoveChild(GObject* child, bool dispose = false);
  void RemoveChildren(bool dispose = false);

  // Controllers and transitions of this component itself (not of its children).
  Controller& AddController(std::string name, std::vector<std::string> pages);
  Controller* GetController(std::string_view name) const;
  int NumControllers() const { return static_cast<int>(controllers_.size()); }
  Transition& AddTransition(std::string name, double duration);
  Transition* GetTransition(std::string_view name) const;

  // Draw-call batching: kept as a flag, nothing is drawn.
  bool FairyBatching() const { return fairyBatching_; }
  void SetFairyBatching(bool on) { fairyBatching_ = on; }

  void Dispose() override;
  const char* TypeName() const override { return "GComponent"; }

  // Called once after the component's children, controllers and transitions
  // were built from its package item: typed components find their parts here.
  virtual void ConstructFromResource() {}

 private:
  std::vector<std::shared_ptr<GObject>> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
  bool fairyBatching_ = false;
};

}  // namespace platform
