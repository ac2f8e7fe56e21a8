#include "battle/graph/BatFSMMapping.h"

#include "battle/core/PoolHelper.h"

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

}  // namespace battle
