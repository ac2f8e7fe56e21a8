// A blackboard: the named variables a graph's tasks read and write, with its
// kind (local, parent, camp, global) and its parent. Parameters bind to its
// variables by name and kind; `version` grows whenever a variable is removed or
// replaced, so bound parameters know to look again.
//
//   battle::graph::Blackboard bb;
//   bb.AddVariable<int>("count", 0);
//   bb.GetVariable<int>("count")->SetValue(2);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/graph/GraphEnums.h"
#include "battle/graph/Variable.h"

namespace battle::graph {

class Node;

class Blackboard {
 public:
  using VariableMap = std::map<std::string, std::shared_ptr<VariableBase>, std::less<>>;

  Blackboard() = default;
  ~Blackboard();
  Blackboard(const Blackboard&) = delete;
  Blackboard& operator=(const Blackboard&) = delete;

  BlackboardType bbType() const { return _bbType; }
  void SetBBType(BlackboardType t) { _bbType = t; }
  Blackboard* parent() const { return parent_; }
  // A blackboard never becomes its own parent (walking the parents would not end).
  void SetParent(Blackboard* p) { parent_ = p == this ? nullptr : p; }
  const VariableMap& variables() const { return _variables; }
  Node* runtimeNode = nullptr;
  std::uint64_t version() const { return version_; }
  // Unique in the process: tells a blackboard from an earlier one at the same address.
  std::uint64_t uid() const { return uid_; }

  // The variable of that name when it holds that kind, else null.
  VariableBase* GetVariable(std::string_view name, ValueType type) const;
  VariableBase* GetVariable(std::string_view name) const;
  template <class T>
  Variable<T>* GetVariable(std::string_view name) const {
    return static_cast<Variable<T>*>(GetVariable(name, KindOf<T>));
  }
  // The variable of that name and kind; otherwise, with `createIfNull`, a new
  // one of that kind at its default replaces whatever had the name (and is
  // announced); without, null.
  VariableBase* GetVariableFast(std::string_view name, ValueType type, bool createIfNull);
  template <class T>
  Variable<T>* GetVariableFast(std::string_view name, bool createIfNull) {
    return static_cast<Variable<T>*>(GetVariableFast(name, KindOf<T>, createIfNull));
  }

  // Adds (or replaces) a variable; announced as added.
  VariableBase* AddVariable(std::shared_ptr<VariableBase> variable);
  template <class T>
  Variable<T>* AddVariable(std::string name, T value = T{}) {
    return static_cast<Variable<T>*>(AddVariable(std::make_shared<Variable<T>>(std::move(name), std::move(value))));
  }
  bool RemoveVariable(std::string_view name);
  // Writes `value` into the variable of that name, creating it when none has
  // the name. A variable of the name holding another kind is left alone (false).
  template <class T>
  bool SetVariableValue(std::string_view name, const T& value) {
    VariableBase* v = GetVariable(name);
    if (!v) {
      AddVariable<T>(std::string(name), value);
      return true;
    }
    if (v->varType() != KindOf<T>) return false;
    static_cast<Variable<T>*>(v)->SetValue(value);
    return true;
  }

  // Every variable binds to `mapping` (InitializePropertyBindingX); the
  // blackboard holds the mapping once for all of them.
  void InitializePropertiesBindingX(const std::shared_ptr<IPropertyMapping>& mapping, bool settoObj) {
    (void)settoObj;
    if (mapping && boundStore_ != mapping) boundStore_ = mapping;
    BindVariables(mapping.get());
  }
  // The same for a store of a derived class, without a converted copy of its pointer.
  template <class M>
  void InitializePropertiesBindingX(const std::shared_ptr<M>& mapping, bool settoObj) {
    (void)settoObj;
    if (mapping && boundStore_ != mapping) boundStore_ = mapping;
    BindVariables(mapping.get());
  }
  // Every variable drops its binding.
  void UnBind();
  // Same-named variables of the same kind take the source's values, others are
  // replaced by copies of the source's; with `removeMissing`, variables the
  // source lacks go, except those named in `retainNames`.
  void OverwriteFrom(const Blackboard& source, bool removeMissing, const std::vector<std::string>& retainNames = {});
  // Adds a copy of every variable of the source whose name this one lacks.
  void CopyNewVariableFrom(const Blackboard& source);

  std::vector<std::function<void(VariableBase&)>> onVariableAdded;
  std::vector<std::function<void(VariableBase&)>> onVariableRemoved;

 private:
  // Binds every variable to `store` (null: unbinds them); the caller set boundStore_.
  void BindVariables(IPropertyMapping* store);
  // A variable leaves: it takes its own hold of the store it is bound to through this blackboard.
  void LetGo(VariableBase& variable) const { variable.KeepStore(boundStore_); }
  void NoteOrder();

  VariableMap _variables;
  // The variables in the map's order, for the binding's walk.
  std::vector<VariableBase*> order_;
  // The store the variables were last bound to through this blackboard.
  std::shared_ptr<IPropertyMapping> boundStore_;
  BlackboardType _bbType = BlackboardType::Local;
  Blackboard* parent_ = nullptr;
  std::uint64_t version_ = 0;
  static std::uint64_t NextUid();
  std::uint64_t uid_ = NextUid();
};

}  // namespace battle::graph
