// Fills the empty fields of a view object (a dialog, a sub-widget wrapper or a
// custom component) from a UI component by name: a field "_title" receives the
// control "title" (case ignored) found anywhere below the root, breadth first.
// Controller and transition fields take the root's own of that name; wrapper
// fields get a new wrapper around the control. Fields are declared, in order,
// by the class's DescribeFields: its own first, then its base's.
//
//   void BagDialog::DescribeFields(ui::BindFieldList& f) {
//     f.Control("_title", _title);  f.Controller("_tab", _tab);  f.Wrap("_cell", _cell);
//     UIDialog::DescribeFields(f);
//   }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/uitk/GObject.h"

namespace ui {

class IUIUpdate;
class IUIObjectWrap;

// The per-frame step of a dialog's children.
class IUIUpdate {
 public:
  virtual ~IUIUpdate() = default;
  virtual void Update() = 0;
};

class BindFieldList;

// What binding fills: a class that names its bindable fields.
class IBindable {
 public:
  virtual ~IBindable() = default;
  virtual void DescribeFields(BindFieldList& fields) {}
  // The class name shown in binding errors.
  virtual std::string BindClassName() const = 0;
};

// A sub-widget wrapper around one control (UIObjectWrap.h).
class IUIObjectWrap : public IUIUpdate, public IBindable {
 public:
  // False when the component is not of the content class.
  virtual bool SetPayload(platform::GObject* component) = 0;
  virtual std::string ContentType() const = 0;
  virtual void AddChild(std::shared_ptr<IUIUpdate> child) = 0;
  virtual void Dispose() = 0;
};

class BindFieldList {
 public:
  enum class Kind { Controller, Transition, Control, Wrap };
  struct Field {
    std::string name;
    std::string typeName;
    Kind kind;
    std::function<bool()> isSet;
    // Control: stores the control when the field's class accepts it.
    std::function<bool(platform::GObject*)> accept;
    // Controller / transition: stores the root's own of that name.
    std::function<void(platform::GComponent&, std::string_view)> fromRoot;
    // Wrap: makes the wrapper, stores it, returns it.
    std::function<std::shared_ptr<IUIObjectWrap>()> makeWrap;
    bool isUpdate = false;  // the control also steps per frame (IUIUpdate)
    // Control: the control the field holds now, or null.
    std::function<platform::GObject*()> get;
  };

  void Controller(std::string name, platform::Controller*& field);
  void Transition(std::string name, platform::Transition*& field);

  // A control field of class T (a toolkit control or one of its subclasses).
  template <class T>
  void Control(std::string name, T*& field, std::string typeName = {}) {
    static_assert(std::is_base_of_v<platform::GObject, T>, "control fields hold toolkit objects");
    Field f{std::move(name), typeName.empty() ? "GObject" : std::move(typeName), Kind::Control, {}, {}, {}, {}, false, {}};
    f.isSet = [&field] { return field != nullptr; };
    f.accept = [&field](platform::GObject* o) {
      auto* t = dynamic_cast<T*>(o);
      if (t) field = t;
      return t != nullptr;
    };
    f.isUpdate = std::is_base_of_v<IUIUpdate, T>;
    f.get = [&field]() -> platform::GObject* { return field; };
    fields_.push_back(std::move(f));
  }

  // A wrapper field; W is made through its parameterless constructor.
  template <class W>
  void Wrap(std::string name, std::shared_ptr<W>& field) {
    static_assert(std::is_base_of_v<IUIObjectWrap, W>, "wrapper fields hold IUIObjectWrap classes");
    Field f{std::move(name), {}, Kind::Wrap, {}, {}, {}, {}, false, {}};
    f.isSet = [&field] { return field != nullptr; };
    f.makeWrap = [&field]() -> std::shared_ptr<IUIObjectWrap> {
      field = std::make_shared<W>();
      return field;
    };
    fields_.push_back(std::move(f));
  }

  std::vector<Field>& Fields() { return fields_; }
  void Clear() { fields_.clear(); }

 private:
  std::vector<Field> fields_;
};

class UIControlBinding {
 public:
  // Binds obj's empty fields to the controls below root (see above).
  static void BindFields(IBindable* obj, platform::GObject* root);
  // Every control below root, breadth first (root itself not included).
  static void GetAllControls(platform::GComponent& root, std::vector<platform::GObject*>& out);
  static void GetChildControls(platform::GComponent& parent, std::vector<platform::GObject*>& out);

  // Raised after every binding with all controls found below the root.
  using CustomDataHandler = std::function<void(const std::vector<platform::GObject*>&)>;
  static int AddCustomDataHandle(CustomDataHandler handler);
  static void RemoveCustomDataHandle(int id);
};

}  // namespace ui
