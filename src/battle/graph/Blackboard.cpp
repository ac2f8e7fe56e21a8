/*
 * Keeps a set of named, typed variables and ties them as a group to a property store. The map owns
 * the variables; order_ mirrors it as raw pointers in name order and is rebuilt after each add or
 * remove, so position i there matches position i in the store's cached lookups. Those lookups are
 * reused while the board's uid, version and variable count and the store's own counters stay the
 * same. A variable that leaves first takes its own hold of the bound store, because the board
 * holds it for the whole group.
 */
#include "battle/graph/Blackboard.h"

#include <algorithm>
#include <atomic>

namespace battle::graph {

// The first uid is 1. Relaxed order is enough, since only the uniqueness of the number matters.
std::uint64_t Blackboard::NextUid() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A use count above 1 means someone outside still shares the variable; it must hold the store
// itself before boundStore_ goes.
Blackboard::~Blackboard() {
  for (auto& [name, v] : _variables)
    if (v.use_count() > 1) LetGo(*v);
}

void Blackboard::NoteOrder() {
  order_.clear();
  order_.reserve(_variables.size());
  for (auto& [name, v] : _variables) order_.push_back(v.get());
}

VariableBase* Blackboard::GetVariable(std::string_view name, ValueType type) const {
  auto it = _variables.find(name);
  return it != _variables.end() && it->second->varType() == type ? it->second.get() : nullptr;
}

VariableBase* Blackboard::GetVariable(std::string_view name) const {
  auto it = _variables.find(name);
  return it != _variables.end() ? it->second.get() : nullptr;
}

VariableBase* Blackboard::GetVariableFast(std::string_view name, ValueType type, bool createIfNull) {
  if (VariableBase* v = GetVariable(name, type)) return v;
  if (!createIfNull) return nullptr;
  return AddVariable(MakeVariable(type, std::string(name)));
}

VariableBase* Blackboard::AddVariable(std::shared_ptr<VariableBase> variable) {
  VariableBase* raw = variable.get();
  auto [it, added] = _variables.try_emplace(raw->name(), variable);
  // A plain add leaves version_ alone, as there is no old variable to let go; the cached lookups
  // notice it through the changed size.
  if (!added) {
    LetGo(*it->second);
    it->second = std::move(variable);
    ++version_;
  }
  NoteOrder();
  // Listeners are called from a copy, so one may register or drop listeners during the call.
  for (auto listeners = onVariableAdded; auto& f : listeners) f(*raw);
  return raw;
}

bool Blackboard::RemoveVariable(std::string_view name) {
  auto it = _variables.find(name);
  if (it == _variables.end()) return false;
  // Held here so that the variable outlives its map entry until the listeners have seen it.
  std::shared_ptr<VariableBase> gone = std::move(it->second);
  _variables.erase(it);
  LetGo(*gone);
  NoteOrder();
  ++version_;
  for (auto listeners = onVariableRemoved; auto& f : listeners) f(*gone);
  return true;
}

void Blackboard::BindVariables(IPropertyMapping* mapping) {
  if (!mapping) {
    for (VariableBase* v : order_) v->UnBind();
    boundStore_.reset();
    return;
  }
  // The store's lookups for this blackboard hold while neither has changed its variables.
  IPropertyMapping::BoardLookups& lookups = mapping->boardLookups();
  if (lookups.boardUid != uid_ || lookups.boardVersion != version_ || lookups.boardSize != order_.size() ||
      lookups.generation != mapping->generation() || lookups.created != mapping->created()) {
    lookups.boardUid = uid_;
    lookups.boardVersion = version_;
    lookups.boardSize = order_.size();
    lookups.generation = mapping->generation();
    lookups.created = mapping->created();
    lookups.Clear();
    for (VariableBase* v : order_) lookups.Push(mapping->Find(v->name(), v->varType()));
  }
  const std::size_t n = order_.size();
  // The store's values are read and written right after the binding, each in a
  // record of its own: asked for together here, their loads overlap.
  for (std::size_t i = 0; i < n; ++i)
    if (VariableBase* found = lookups.At(i)) __builtin_prefetch(reinterpret_cast<const char*>(found) + sizeof(VariableBase));
  for (std::size_t i = 0; i < n; ++i) order_[i]->BindThrough(mapping, lookups.At(i));
}

void Blackboard::UnBind() {
  for (VariableBase* v : order_) v->UnBind();
  boundStore_.reset();
}

void Blackboard::OverwriteFrom(const Blackboard& source, bool removeMissing, const std::vector<std::string>& retainNames) {
  for (const auto& [name, src] : source._variables) {
    auto it = _variables.find(name);
    if (it != _variables.end() && it->second->varType() == src->varType()) {
      it->second->CopyValueFrom(*src);
    } else {
      AddVariable(src->Clone());
    }
  }
  if (!removeMissing) return;
  // Names are gathered first, because RemoveVariable erases from the map this loop walks.
  std::vector<std::string> gone;
  for (const auto& [name, v] : _variables) {
    if (source._variables.count(name) == 0 && std::find(retainNames.begin(), retainNames.end(), name) == retainNames.end())
      gone.push_back(name);
  }
  for (const auto& name : gone) RemoveVariable(name);
}

void Blackboard::CopyNewVariableFrom(const Blackboard& source) {
  for (const auto& [name, src] : source._variables)
    if (_variables.count(name) == 0) AddVariable(src->Clone());
}

}  // namespace battle::graph
