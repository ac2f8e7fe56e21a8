#include "battle/graph/BatFSMMapping.h"

#include <algorithm>
#include <vector>

#include "battle/core/PoolHelper.h"
#include "battle/core/StateDigest.h"

namespace battle {

std::shared_ptr<BatFSMMapping> BatFSMMapping::Alloc() {
  std::unique_ptr<BatFSMMapping> m = PoolHelper::Get<BatFSMMapping>();
  return std::shared_ptr<BatFSMMapping>(m.release(), [](BatFSMMapping* p) {
    p->Reset();
    PoolHelper::Release(std::unique_ptr<BatFSMMapping>(p));
  });
}

void BatFSMMapping::Release(std::shared_ptr<BatFSMMapping>& mapping) {
  if (!mapping) return;
  mapping->Reset();
  mapping.reset();
}

void BatFSMMapping::Reset() {
  _dict.clear();
  self = 0;
  isSetuped_ = true;
}

graph::VariableBase* BatFSMMapping::GetInternal(std::string_view name, graph::ValueType type) {
  auto it = _dict.find(name);
  if (it == _dict.end()) it = _dict.emplace(std::string(name), graph::MakeVariable(type, std::string(name))).first;
  return it->second->varType() == type ? it->second.get() : nullptr;
}

void BatFSMMapping::AddValue(std::string_view name, float value) {
  if (auto* v = static_cast<graph::Variable<float>*>(GetInternal(name, graph::ValueType::Float))) v->Own() += value;
}

void BatFSMMapping::AddValue(std::string_view name, std::int32_t value) {
  if (auto* v = static_cast<graph::Variable<std::int32_t>*>(GetInternal(name, graph::ValueType::Int)))
    v->Own() += value;
}

void BatFSMMapping::Digest(StateDigest& d) const {
  std::vector<const std::pair<const std::string, std::shared_ptr<graph::VariableBase>>*> entries;
  entries.reserve(_dict.size());
  for (const auto& entry : _dict) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  d.Add(static_cast<std::uint64_t>(entries.size())).Add(self);
  for (const auto* entry : entries) {
    const graph::VariableBase& v = *entry->second;
    d.Add(entry->first).Add(static_cast<std::int32_t>(v.varType()));
    switch (v.varType()) {
      case graph::ValueType::Bool: d.Add(static_cast<const graph::Variable<bool>&>(v).Own()); break;
      case graph::ValueType::Int: d.Add(static_cast<const graph::Variable<std::int32_t>&>(v).Own()); break;
      case graph::ValueType::Float: d.Add(static_cast<const graph::Variable<float>&>(v).Own()); break;
      case graph::ValueType::Double: d.Add(static_cast<const graph::Variable<double>&>(v).Own()); break;
      default: d.Add(v.ValueText()); break;
    }
  }
}

void DigestValueStore(StateDigest& d, const BatFSMMapping* store) {
  if (!store) {
    d.Add(static_cast<std::int32_t>(-1));
    return;
  }
  store->Digest(d);
}

}  // namespace battle
