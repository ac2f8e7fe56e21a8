// The processes of one replay world: one instance of each of the fourteen
// process classes, made and initialised with the world when the factory is
// built, looked up by the class's simple name (the rows' Canvas values).
//
//   auto* link = world.ProcessFactory().Get<replay::LinkBuffProcess>("StretchLinkBuffProcess");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "replay/CombatProcesses.h"

namespace replay {

class ICombatWorld;

class ProcessFactory {
 public:
  explicit ProcessFactory(ICombatWorld& world);
  ~ProcessFactory();

  // The instance under that name (the family's own name when empty) when it is a T; else none.
  template <class T>
  T* Get(std::string_view name = {}) {
    auto it = _lookup.find(name.empty() ? SimpleName<T>() : name);
    return it == _lookup.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }
  // The simple name of a process family.
  template <class T>
  static std::string_view SimpleName();

 private:
  // Looked up by the rows' names without making a string per lookup.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::unique_ptr<IProcess>, NameHash, std::equal_to<>> _lookup;
};

#define REPLAY_PROCESS_NAME(T)                              \
  template <>                                               \
  inline std::string_view ProcessFactory::SimpleName<T>() { \
    return #T;                                              \
  }
REPLAY_PROCESS_NAME(BuffProcess)
REPLAY_PROCESS_NAME(LinkBuffProcess)
REPLAY_PROCESS_NAME(ReverseLinkBuffProcess)
REPLAY_PROCESS_NAME(StretchLinkBuffProcess)
REPLAY_PROCESS_NAME(BulletProcess)
REPLAY_PROCESS_NAME(LinkBulletProcess)
REPLAY_PROCESS_NAME(DirectionalLinkBulletProcess)
REPLAY_PROCESS_NAME(StretchLinkBulletProcess)
REPLAY_PROCESS_NAME(SwingBulletProcess)
REPLAY_PROCESS_NAME(HeroProcess)
REPLAY_PROCESS_NAME(NpcProcess)
REPLAY_PROCESS_NAME(SkillProcess)
REPLAY_PROCESS_NAME(ContinuousSkillProcess)
REPLAY_PROCESS_NAME(LongerSkillProcess)
#undef REPLAY_PROCESS_NAME

}  // namespace replay
