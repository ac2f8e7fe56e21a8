// The per-unit value store that a shared battle graph binds to before each
// start: skills, buffs, bullets and enemies each own one (allocated on first
// use, released when the record is reset). A name holds one kind of value;
// a read or write of another kind gives the default and changes nothing.
//
//   std::shared_ptr<battle::BatFSMMapping> m = battle::BatFSMMapping::Alloc();
//   m->AddValue("n", 3);
//   int n = m->GetValue<int>("n");   // 3
//   battle::BatFSMMapping::Release(m);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/graph/Variable.h"

namespace battle {

class StateDigest;

class BatFSMMapping final : public graph::IPropertyMapping {
 public:
  BatFSMMapping() = default;

  // One from the battle pool; it goes back there when the last holder lets go.
  static std::shared_ptr<BatFSMMapping> Alloc();
  // Resets a non-null mapping and lets go of it.
  static void Release(std::shared_ptr<BatFSMMapping>& mapping);

  // Every stored variable goes; the store is empty again.
  void Reset();

  bool IsSetuped() const override { return isSetuped_; }
  void SetSetuped(bool value) override { isSetuped_ = value; }
  bool IsPreset(std::string_view) const override { return false; }
  graph::VariableBase* GetInternal(std::string_view name, graph::ValueType type) override;
  graph::VariableBase* Find(std::string_view name, graph::ValueType type) const override;
  void AddValue(std::string_view name, float value) override;
  void AddValue(std::string_view name, std::int32_t value) override;

  std::size_t size() const { return _dict.size(); }
  // The stored variables in name order: name, kind and value (numbers by their bits).
  void Digest(StateDigest& digest) const;

  std::int32_t self = 0;

 private:
  using Entry = std::pair<std::string, std::shared_ptr<graph::VariableBase>>;
  std::vector<Entry>::const_iterator FindName(std::string_view name) const;

  // In name order. A unit's store holds a handful of names and a graph start
  // looks several up in thousands of stores a frame: a short array read in
  // place costs less than a hash table's buckets and nodes.
  std::vector<Entry> _dict;
  bool isSetuped_ = true;
};

}  // namespace battle
