// The base of sub-widget wrappers: a view class around one control of class T,
// bound to it by name (UIControlBinding.h) and stepped with its owner.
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
    if (child && std::find(children_.begin(), children_.end(), child) == children_.end())
      children_.push_back(std::move(child));
  }
  void Update() override {
    for (auto& c : children_) {
      if (c) c->Update();
    }
  }
  void Dispose() override {
    for (auto& c : children_) {
      if (auto w = std::dynamic_pointer_cast<IUIObjectWrap>(c)) w->Dispose();
    }
    children_.clear();
  }
  virtual void InitComponent() {}
  T* Content() const { return content_; }

 private:
  T* content_ = nullptr;
  std::vector<std::shared_ptr<IUIUpdate>> children_;
};

}  // namespace ui
