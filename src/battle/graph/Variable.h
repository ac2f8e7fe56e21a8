// Named values of a blackboard. A variable keeps its own value until it is
// bound to a property mapping (a per-unit value store): from then on it reads
// and writes the mapping's value under its name, and a later binding only
// swaps the mapping, so one graph serves unit after unit.
//
//   auto v = std::make_shared<battle::graph::Variable<int>>("hp", 10);
//   v->BindMapping(unitStore);         // v->GetValue() now reads unitStore's "hp"
//   v->SetValue(3);
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/graph/GraphValue.h"

namespace battle::graph {

class VariableBase;
template <class T>
class Variable;

// The per-unit value store a graph's variables bind to.
class IPropertyMapping {
 public:
  virtual ~IPropertyMapping() = default;
  virtual bool IsSetuped() const = 0;
  virtual void SetSetuped(bool value) = 0;
  virtual bool IsPreset(std::string_view name) const = 0;
  // The stored variable of that name, created on first use; null when the
  // stored one holds another kind of value. What it hands out (a variable or
  // null) stays the answer for that name until the generation changes.
  virtual VariableBase* GetInternal(std::string_view name, ValueType type) = 0;
  // The stored variable of that name when it holds that kind, else null; creates nothing.
  virtual VariableBase* Find(std::string_view name, ValueType type) const = 0;
  virtual void AddValue(std::string_view name, float value) = 0;
  virtual void AddValue(std::string_view name, std::int32_t value) = 0;

  template <class T>
  T GetValue(std::string_view name);
  template <class T>
  void SetValue(std::string_view name, const T& value);

  // Unique in the process (never 0), renewed whenever the store lets its
  // variables go: a bound variable keeps the one it looked up while this stays.
  std::uint64_t generation() const { return generation_; }
  // Grows with every variable the store creates.
  std::uint64_t created() const { return created_; }

  // What the variables of one blackboard found here when it last bound them to
  // this store (Find, in the blackboard's order; null: none yet or another
  // kind). A shared graph binds to thousands of stores a frame: while the
  // blackboard, the generation and the store's variables are the same, a
  // binding takes these instead of looking each name up again.
  struct BoardLookups {
    std::uint64_t boardUid = 0;
    std::uint64_t boardVersion = 0;
    std::size_t boardSize = 0;
    std::uint64_t generation = 0;
    std::uint64_t created = 0;
    // Kept in the store's own record up to kInline variables (a graph's handful),
    // so a binding reads no further allocation.
    static constexpr std::size_t kInline = 8;
    std::size_t count = 0;
    VariableBase* inlineFound[kInline] = {};
    std::vector<VariableBase*> moreFound;
    void Clear() {
      count = 0;
      moreFound.clear();
    }
    void Push(VariableBase* v) {
      if (count < kInline)
        inlineFound[count] = v;
      else
        moreFound.push_back(v);
      ++count;
    }
    VariableBase* At(std::size_t i) const { return i < kInline ? inlineFound[i] : moreFound[i - kInline]; }
  };
  BoardLookups& boardLookups() { return boardLookups_; }

 protected:
  void NewGeneration() { generation_ = NextGeneration(); }
  void NoteCreated() { ++created_; }

 private:
  static std::uint64_t NextGeneration();
  std::uint64_t generation_ = NextGeneration();
  std::uint64_t created_ = 0;
  BoardLookups boardLookups_;
};

class VariableBase {
 public:
  explicit VariableBase(std::string name) : _name(std::move(name)) {}
  virtual ~VariableBase() = default;
  VariableBase(const VariableBase&) = delete;
  VariableBase& operator=(const VariableBase&) = delete;

  const std::string& name() const { return _name; }
  virtual ValueType varType() const = 0;
  // Bound to a property mapping (reads and writes go there).
  bool isDataBound() const { return store_ != nullptr; }
  // While the program runs: the mapping becomes `mapping` (held by the
  // variable); a variable with no accessors yet gets the mapping's as its accessors.
  void InitializePropertyBindingX(const std::shared_ptr<IPropertyMapping>& mapping, bool settoObj) {
    (void)settoObj;
    ownStore_ = mapping;
    Rebind(mapping.get());
  }
  // Binds to `store` for a blackboard that holds the store while this variable
  // is one of its own (the blackboard hands the hold over when it lets the
  // variable go, see KeepStore), with `found` (the store's Find of this
  // variable's name and kind, or null: looked up on first use) as its stored one.
  void BindThrough(IPropertyMapping* store, VariableBase* found) {
    if (ownStore_) ownStore_.reset();
    Rebind(store);
    if (found && store) {
      stored_ = found;
      storedGeneration_ = store->generation();
    }
  }
  // Takes a hold of its store when `holder` is the store it is bound to and it
  // holds none itself (a blackboard letting a bound variable go).
  void KeepStore(const std::shared_ptr<IPropertyMapping>& holder) {
    if (store_ && !ownStore_ && store_ == holder.get()) ownStore_ = holder;
  }
  void UnBind() {
    ownStore_.reset();
    store_ = nullptr;
    storedGeneration_ = 0;
  }
  // Back to the kind's default value (the variable's own value).
  virtual void ResetToDefault() = 0;
  // A new unbound variable with this one's name and own value.
  virtual std::shared_ptr<VariableBase> Clone() const = 0;
  // Takes the other's own value (same kind; otherwise nothing).
  virtual void CopyValueFrom(const VariableBase& other) = 0;
  virtual std::string ValueText() const = 0;
  // The value boxed (an absent object for lists and 2-vectors), and a boxed
  // write (false when the box holds another kind).
  virtual Object Boxed() const = 0;
  virtual bool SetBoxed(const Object& value) = 0;

  std::string _id;
  bool _isPublic = false;
  std::string _propertyPath;

  // Listeners of value changes; with any, a write of the current value changes nothing.
  std::vector<std::pair<int, std::function<void()>>> onValueChanged;
  int AddValueChanged(std::function<void()> listener) {
    onValueChanged.emplace_back(++lastListener_, std::move(listener));
    return lastListener_;
  }
  void RemoveValueChanged(int id) {
    std::erase_if(onValueChanged, [id](const auto& e) { return e.first == id; });
  }

 protected:
  std::string _name;
  int lastListener_ = 0;
  // The bound store (null: unbound): held by ownStore_ or by the blackboard that bound it.
  IPropertyMapping* store_ = nullptr;
  std::shared_ptr<IPropertyMapping> ownStore_;
  // The bound store's variable of this name (null: it holds another kind),
  // looked up once for each generation of the store: a graph reads and writes
  // its variables many times a start, and a lookup by name costs a hash.
  mutable VariableBase* stored_ = nullptr;
  // 0: nothing looked up since the binding.
  mutable std::uint64_t storedGeneration_ = 0;

 private:
  void Rebind(IPropertyMapping* store) {
    if (store_ != store) {
      store_ = store;
      storedGeneration_ = 0;
    }
  }
};

// The kinds an Object holds as themselves.
template <class T>
inline constexpr bool kBoxable =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, platform::Vector3>;

template <class T>
class Variable final : public VariableBase {
 public:
  explicit Variable(std::string name, T value = T{}) : VariableBase(std::move(name)), _value(std::move(value)) {}

  ValueType varType() const override { return KindOf<T>; }

  [[gnu::always_inline]] T GetValue() const {
    if (!store_) return _value;
    const Variable<T>* stored = Stored();
    return stored ? stored->_value : T{};
  }
  [[gnu::always_inline]] void SetValue(const T& v) {
    if (!onValueChanged.empty()) {
      SetValueTellingListeners(v);
      return;
    }
    _value = v;
    if (store_) StoreValue(v);
  }
  // The variable's own value, whatever it is bound to.
  T& Own() { return _value; }
  const T& Own() const { return _value; }

  void ResetToDefault() override { _value = T{}; }
  std::shared_ptr<VariableBase> Clone() const override {
    auto v = std::make_shared<Variable<T>>(_name, _value);
    v->_id = _id;
    v->_isPublic = _isPublic;
    v->_propertyPath = _propertyPath;
    return v;
  }
  void CopyValueFrom(const VariableBase& other) override {
    if (other.varType() == varType()) _value = static_cast<const Variable<T>&>(other)._value;
  }
  std::string ValueText() const override { return ValueToText<T>(GetValue()); }
  Object Boxed() const override {
    if constexpr (std::is_same_v<T, Object>) {
      return GetValue();
    } else if constexpr (kBoxable<T>) {
      Object o;
      o.v = GetValue();
      return o;
    } else {
      return {};
    }
  }
  bool SetBoxed(const Object& value) override {
    if constexpr (std::is_same_v<T, Object>) {
      SetValue(value);
      return true;
    } else if constexpr (kBoxable<T>) {
      if (const T* x = std::get_if<T>(&value.v)) {
        SetValue(*x);
        return true;
      }
      return false;
    } else {
      return false;
    }
  }

 private:
  [[gnu::noinline]] void SetValueTellingListeners(const T& v) {
    if (ValueEquals(v, GetValue())) return;
    _value = v;
    if (store_) StoreValue(v);
    for (auto listeners = onValueChanged; auto& [id, f] : listeners) f();
  }
  [[gnu::always_inline]] Variable<T>* Stored() const {
    if (storedGeneration_ != store_->generation()) LookUpStored();
    return static_cast<Variable<T>*>(stored_);
  }
  [[gnu::noinline]] void LookUpStored() const {
    stored_ = store_->GetInternal(_name, KindOf<T>);
    storedGeneration_ = store_->generation();
  }
  [[gnu::always_inline]] void StoreValue(const T& v) {
    if (Variable<T>* stored = Stored()) stored->_value = v;
  }

  T _value;
};

template <class T>
T IPropertyMapping::GetValue(std::string_view name) {
  VariableBase* v = GetInternal(name, KindOf<T>);
  return v ? static_cast<Variable<T>*>(v)->Own() : T{};
}

template <class T>
void IPropertyMapping::SetValue(std::string_view name, const T& value) {
  if (VariableBase* v = GetInternal(name, KindOf<T>)) static_cast<Variable<T>*>(v)->Own() = value;
}

// Makes a variable of a kind named at run time (a graph file's "$type").
std::shared_ptr<VariableBase> MakeVariable(ValueType type, std::string name);

}  // namespace battle::graph
