// The headless UI toolkit's objects: a GObject has a name, a visible flag and a
// disposed state; a GComponent holds named children. Objects made from a
// package remember their package item (UIPackage.h). Nothing is drawn: tests
// find children by name and read their state.
//
//   std::shared_ptr<platform::GObject> panel = platform::UIPackage::CreateObject("Hud", "HpBar");
//   panel->SetVisible(false);
//   panel->AsCom()->GetChild("title");
//   panel->Dispose();   // also disposes its children and leaves its parent
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GComponent;
struct PackageItem;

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
  bool IsDisposed() const { return disposed_; }

  // The component this object is a child of, or null.
  GComponent* Parent() const { return parent_; }
  void RemoveFromParent();
  // The package item this object was created from; null for objects built in code.
  const std::shared_ptr<const PackageItem>& GetPackageItem() const { return packageItem_; }

  // Leaves the parent and marks the object disposed; a component disposes its
  // children too. Repeated calls do nothing.
  virtual void Dispose();

  // This object as a component, or null.
  GComponent* AsCom();

 private:
  friend class GComponent;
  friend class UIPackage;

  std::string name_;
  GComponent* parent_ = nullptr;
  std::shared_ptr<const PackageItem> packageItem_;
  bool visible_ = true;
  bool disposed_ = false;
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
  // Appends the child (taken from its previous parent); a disposed child, the
  // component itself or one of its ancestors is refused with a logged error.
  void AddChild(std::shared_ptr<GObject> child);
  // Removes the child when it is one of ours; with dispose, disposes it. Returns
  // the child, or null when it was not ours.
  std::shared_ptr<GObject> RemoveChild(GObject* child, bool dispose = false);
  void RemoveChildren(bool dispose = false);

  void Dispose() override;

 private:
  std::vector<std::shared_ptr<GObject>> children_;
};

}  // namespace platform
