// One buff on a unit, a value record in the owner's buff list. The buff
// rules own its timing and stacking fields; the core knows the identity and
// process fields.
//
//   battle::BuffData& b = owner.buffList->Ref(i);
//   if (b.process) b.process->OnInterval(b, owner);
#pragma once

#include <cstdint>
#include <memory>

#include "battle/core/UID.h"

namespace battle {

class BuffProcess;
class GraphOwner;
class BatFSMMapping;
class IProcessConfig;
class IProcessBlackboard;
class StateDigest;

struct BuffData {
  UID uid;
  std::int32_t casterUID = 0;
  std::int32_t midCaster = 0;
  // The buff row's id; 0 for an empty record.
  std::int32_t id = 0;
  // BuffTag bits.
  std::int32_t tags = 0;
  BuffProcess* process = nullptr;
  std::shared_ptr<const IProcessConfig> processConfig;
  std::shared_ptr<IProcessBlackboard> processBlackboard;
  // The behaviour graph of a graph-driven buff, and the buff's value store
  // (made on first use) that the shared graph binds to.
  std::shared_ptr<GraphOwner> graphOwner;
  std::shared_ptr<BatFSMMapping> mapping;

  static void Reset(BuffData& buff) { buff = BuffData(); }

  void Digest(StateDigest& digest) const;
};

}  // namespace battle
