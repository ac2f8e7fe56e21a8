/*
 * Keeps a unit's named variables in an array sorted by name, and recycles whole stores through a
 * pool. Writers go through GetInternal, which creates a missing variable, while Find only looks.
 * Both give null when the name already holds another kind. Digest walks the array as it stands, so
 * its result depends on insertion keeping the order.
 */
#include "battle/graph/BatFSMMapping.h"

#include <algorithm>
#include <vector>

#include "battle/core/PoolHelper.h"
#include "battle/core/StateDigest.h"

namespace battle {

std::shared_ptr<BatFSMMapping> BatFSMMapping::Alloc() {
  std::unique_ptr<BatFSMMapping> m = PoolHelper::Get<BatFSMMapping>();
  // The deleter empties the store before pooling it, so a pooled store doesn't keep its variables
  // alive.
  return std::shared_ptr<BatFSMMapping>(m.release(), [](BatFSMMapping* p) {
    p->Reset();
    PoolHelper::Release(std::unique_ptr<BatFSMMapping>(p));
  });
}

// Empties the store at once, even if others still hold it; they then see an empty store. It goes
// back to the pool only when the last holder lets go.
void BatFSMMapping::Release(std::shared_ptr<BatFSMMapping>& mapping) {
  if (!mapping) return;
  mapping->Reset();
  mapping.reset();
}

void BatFSMMapping::Reset() {
  _dict.clear();
  // The variables bound to this store let go of the ones they looked up.
  NewGeneration();
  self = 0;
  isSetuped_ = true;
}

std::vector<BatFSMMapping::Entry>::const_iterator BatFSMMapping::FindName(std::string_view name) const {
  // Length and first letter before the text: most names differ there already.
  return std::find_if(_dict.begin(), _dict.end(), [name](const Entry& entry) {
    return entry.first.size() == name.size() && (name.empty() || entry.first.front() == name.front()) && entry.first == name;
  });
}

graph::VariableBase* BatFSMMapping::GetInternal(std::string_view name, graph::ValueType type) {
  auto it = FindName(name);
  if (it == _dict.end()) {
    // Finds the first name not less than the new one and inserts before it: "b" goes between "a"
    // and "c". Entries may move in the array, but the variables sit behind shared pointers, so
    // addresses already handed out stay valid.
    it = std::lower_bound(_dict.cbegin(), _dict.cend(), name,
                          [](const Entry& entry, std::string_view n) { return std::string_view(entry.first) < n; });
    it = _dict.emplace(it, std::string(name), graph::MakeVariable(type, std::string(name)));
    NoteCreated();
  }
  return it->second->varType() == type ? it->second.get() : nullptr;
}

graph::VariableBase* BatFSMMapping::Find(std::string_view name, graph::ValueType type) const {
  auto it = FindName(name);
  return it != _dict.end() && it->second->varType() == type ? it->second.get() : nullptr;
}

void BatFSMMapping::AddValue(std::string_view name, float value) {
  // A missing name is created first and then added to; a name of another kind is left alone.
  if (auto* v = static_cast<graph::Variable<float>*>(GetInternal(name, graph::ValueType::Float))) v->Own() += value;
}

void BatFSMMapping::AddValue(std::string_view name, std::int32_t value) {
  if (auto* v = static_cast<graph::Variable<std::int32_t>*>(GetInternal(name, graph::ValueType::Int))) v->Own() += value;
}

void BatFSMMapping::Digest(StateDigest& d) const {
  // The store is kept in name order.
  d.Add(static_cast<std::uint64_t>(_dict.size())).Add(self);
  for (const auto& [name, variable] : _dict) {
    const graph::VariableBase& v = *variable;
    d.Add(name).Add(static_cast<std::int32_t>(v.varType()));
    switch (v.varType()) {
      case graph::ValueType::Bool:
        d.Add(static_cast<const graph::Variable<bool>&>(v).Own());
        break;
      case graph::ValueType::Int:
        d.Add(static_cast<const graph::Variable<std::int32_t>&>(v).Own());
        break;
      case graph::ValueType::Float:
        d.Add(static_cast<const graph::Variable<float>&>(v).Own());
        break;
      case graph::ValueType::Double:
        d.Add(static_cast<const graph::Variable<double>&>(v).Own());
        break;
      default:
        // Kinds without a case of their own are digested by their text.
        d.Add(v.ValueText());
        break;
    }
  }
}

void DigestValueStore(StateDigest& d, const BatFSMMapping* store) {
  if (!store) {
    // Marks an absent store, which an empty one doesn't match: that adds its size and self.
    d.Add(static_cast<std::int32_t>(-1));
    return;
  }
  store->Digest(d);
}

}  // namespace battle
