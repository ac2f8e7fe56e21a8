// A task parameter: a literal value, or the name of a blackboard variable that
// it binds to on first use (by name and kind). The empty name means "none":
// reads give the literal, writes are ignored. Writing an unbound name that
// begins with "_" creates the variable; any other unbound name ignores writes.
//
//   battle::graph::BBParameter<int> p = 5;          // a literal
//   p.SetName("count");                             // now names a variable
//   p.SetBlackboard(&bb);
//   p.SetValue(p.GetValue() + 1);
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "battle/graph/Blackboard.h"

namespace battle::graph {

class BBParameterBase {
 public:
  virtual ~BBParameterBase() = default;

  // Null: a literal; empty: none; otherwise the variable's name.
  const std::optional<std::string>& name() const { return _name; }
  void SetName(std::optional<std::string> name) {
    _name = std::move(name);
    Unbind();
  }
  bool useBlackboard() const { return _name.has_value(); }
  bool isNone() const { return _name && _name->empty(); }
  Blackboard* bb() const { return _bb; }
  void SetBlackboard(Blackboard* bb) {
    _bb = bb;
    Unbind();
  }
  virtual ValueType varType() const = 0;
  virtual void Unbind() = 0;
  virtual VariableBase* varRef() const = 0;

 protected:
  std::optional<std::string> _name;
  Blackboard* _bb = nullptr;
};

template <class T>
class BBParameter final : public BBParameterBase {
 public:
  BBParameter() = default;
  BBParameter(T value) : _value(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  BBParameter(const BBParameter& o) : BBParameterBase(o), _value(o._value) {}
  BBParameter& operator=(const BBParameter& o) {
    _name = o._name;
    _bb = o._bb;
    _value = o._value;
    Unbind();
    return *this;
  }

  ValueType varType() const override { return KindOf<T>; }
  void Unbind() override {
    var_.reset();
    version_ = 0;
  }
  VariableBase* varRef() const override { return Bound(); }

  [[gnu::always_inline]] T GetValue() const {
    if (Variable<T>* v = Bound()) return v->GetValue();
    if constexpr (std::is_same_v<T, Object>) {
      // An object parameter reads a variable of any kind, boxed.
      if (VariableBase* any = AnyVariable()) return any->Boxed();
    }
    return _value;
  }
  T value() const { return GetValue(); }

  [[gnu::always_inline]] void SetValue(const T& v) {
    if (Variable<T>* var = Bound()) {
      var->SetValue(v);
      return;
    }
    SetUnbound(v);
  }

  // Creates (or finds) the named variable on `bb` and binds to it.
  Variable<T>* PromoteToVariable(Blackboard& bb) {
    Variable<T>* v = bb.GetVariableFast<T>(*_name, true);
    var_ = v;
    version_ = bb.version() + 1;
    return v;
  }

  // The literal itself.
  T& literal() { return _value; }

 private:
  // A write with no bound variable: an object parameter's variable of another kind, a
  // variable made for a "_" name, or the literal.
  [[gnu::noinline]] void SetUnbound(const T& v) {
    if constexpr (std::is_same_v<T, Object>) {
      if (VariableBase* any = AnyVariable()) {
        any->SetBoxed(v);
        return;
      }
    }
    if (_name) {
      if (_name->empty() || !_bb) {
        if (!_bb && !_name->empty()) _value = v;
        return;
      }
      if ((*_name)[0] == '_') {
        PromoteToVariable(*_bb)->SetValue(v);
      }
      return;
    }
    _value = v;
  }

  // The bound variable, found (again) when the blackboard changed since.
  [[gnu::always_inline]] Variable<T>* Bound() const {
    if (!_name || _name->empty() || !_bb) return nullptr;
    if (var_ && version_ == _bb->version() + 1) return *var_;
    return LookUp();
  }
  [[gnu::noinline]] Variable<T>* LookUp() const {
    Variable<T>* v = _bb->GetVariable<T>(*_name);
    if (!v) return nullptr;
    var_ = v;
    version_ = _bb->version() + 1;
    return v;
  }

  VariableBase* AnyVariable() const {
    if (!_name || _name->empty() || !_bb) return nullptr;
    return _bb->GetVariable(*_name);
  }

  T _value{};
  mutable std::optional<Variable<T>*> var_;
  mutable std::uint64_t version_ = 0;
};

}  // namespace battle::graph
