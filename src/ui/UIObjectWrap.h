// The base of sub-widget wrappers: a view class around one control of class T,
// bound to it by name (UIControlBinding.h) and stepped with its owner. A wrapper
// owns its nested wrappers (it disposes them) but not its control, which goes
// with the screen's component tree. A wrapper made by hand comes from Create,
// which runs SetPayload once the object is whole (so InitComponent is the
// subclass's own); its maker updates and disposes it.
//
//   class HeroCell : public ui::UIObjectWrap<platform::GButton> {
//     void InitComponent() override { _name->SetText("..."); }
//     void DescribeFields(ui::BindFieldList& f) override { f.Control("_name", _name); }
//     std::string BindClassName() const override { return "HeroCell"; }
//     platform::GTextField* _name = nullptr;
//   };
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIControlBinding.h"

namespace ui {

namespace detail_UIObjectWrap {
// Drops every event listener of the control (clicks, drags, drops, list items, input).
void RemoveAllListeners(platform::GObject* control);
}  // namespace detail_UIObjectWrap

template <class T>
class UIObjectWrap : public IUIObjectWrap {
 public:
  // Stores the component as the content when it is a T (else none), binds this
  // wrapper's fields to it and runs InitComponent. True when the content is set.
  bool SetPayload(platform::GObject* component) override {
    content_ = dynamic_cast<T*>(component);
    UIControlBinding::BindFields(this, component);
    InitComponent();
    return content_ != nullptr;
  }
  std::string ContentType() const override { return T().TypeName(); }
  void AddChild(std::shared_ptr<IUIUpdate> child) override {
    if (child && std::find(children_.begin(), children_.end(), child) == children_.end()) children_.push_back(std::move(child));
  }
  // A child's step may add children: the pass walks the list as it was when it began.
  void Update() override {
    const std::vector<std::shared_ptr<IUIUpdate>> children = children_;
    for (const auto& c : children) {
      if (c) c->Update();
    }
  }
  // Disposes the nested wrappers depth first (plain updatable children are left
  // alone), then removes the listeners of the content (drags included). Children
  // and content stay.
  void Dispose() override {
    const std::vector<std::shared_ptr<IUIUpdate>> children = children_;
    for (const auto& c : children) {
      if (auto w = std::dynamic_pointer_cast<IUIObjectWrap>(c)) w->Dispose();
    }
    if (content_) detail_UIObjectWrap::RemoveAllListeners(content_);
  }
  virtual void InitComponent() {}
  T* Content() const { return content_; }
  void SetContent(T* content) { content_ = content; }
  // The content exists and its own visible flag is set (whatever its parents show).
  bool visible() const { return content_ != nullptr && content_->Visible(); }
  void SetVisible(bool v) {
    if (content_) content_->SetVisible(v);
  }
  // The content, where the toolkit expects the control.
  operator T*() const { return content_; }
  const std::vector<std::shared_ptr<IUIUpdate>>& Children() const { return children_; }

  // A wrapper of class W made by hand around `component`.
  template <class W>
  static std::shared_ptr<W> Create(platform::GObject* component) {
    auto w = std::make_shared<W>();
    w->SetPayload(component);
    return w;
  }

 private:
  T* content_ = nullptr;
  std::vector<std::shared_ptr<IUIUpdate>> children_;
};

}  // namespace ui
